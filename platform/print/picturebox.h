#pragma once

#include "platform/gdi/imagesurface.h"

#include <QWidget>

namespace print {

// A picture box as controls print onto it (a preview page): a persistent image at the box's resolution
// that keeps what is drawn on it until Cls. The image follows the box's size.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr, int dpi = gdi::screenDpi);

    // Drawing on it shows at the next repaint, which this schedules.
    gdi::DrawingContext &hdc();
    const QImage &image() const { return m_surface.image(); }
    int dpi() const { return m_dpi; }

    Q_INVOKABLE gdi::Color BackColor() const { return m_surface.background(); }
    Q_INVOKABLE void setBackColor(gdi::Color color);
    // Wipes the picture to BackColor.
    Q_INVOKABLE void Cls();
    // 3 pixels, 1 twips, 6 millimetres; drawing is in pixels whatever the mode.
    Q_INVOKABLE qint16 ScaleMode() const { return m_scaleMode; }
    Q_INVOKABLE void setScaleMode(qint16 mode) { m_scaleMode = mode; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_dpi;
    gdi::ImageSurface m_surface;
    qint16 m_scaleMode = 1;
};

} // namespace print
