#pragma once

#include "platform/gdi/imagesurface.h"

#include <QWidget>

namespace lattix {

// A ruler of the grid: a borderless picture box that keeps what is drawn on it, 330 twips thick.
class RulerStrip : public QWidget
{
    Q_OBJECT
public:
    explicit RulerStrip(QWidget *parent = nullptr);

    // The drawing context on the picture, as large as the strip is now.
    gdi::DrawingContext &hDC();
    const QImage &image() const { return m_surface.image(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    gdi::ImageSurface m_surface;
};

} // namespace lattix
