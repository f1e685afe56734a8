#pragma once

#include "platform/gdi/imagesurface.h"

#include <QWidget>

namespace lattix {

// A ruler of the grid: a borderless picture box that keeps what is drawn on it, 330 twips thick. It reports
// the mouse in twips of the strip (whole pixels x 15), moves without a button included; it takes no focus.
class RulerStrip : public QWidget
{
    Q_OBJECT
public:
    explicit RulerStrip(QWidget *parent = nullptr);

    // The drawing context on the picture, as large as the strip is now.
    gdi::DrawingContext &hDC();
    const QImage &image() const { return m_surface.image(); }

Q_SIGNALS:
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    gdi::ImageSurface m_surface;
};

} // namespace lattix
