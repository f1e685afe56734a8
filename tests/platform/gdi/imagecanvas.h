/*
 * Ties an image, its painter and a drawing context together; finish() ends the drawing and empties
 * dc, so later calls may only read pixels.
 */
#pragma once

#include "platform/gdi/paintercontext.h"

#include <QImage>
#include <QPainter>

// A white image with a drawing context on it, for pixel tests.
struct ImageCanvas
{
    explicit ImageCanvas(int width = 40, int height = 40) : image(width, height, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        painter.begin(&image);
        dc = std::make_unique<gdi::PainterContext>(painter);
    }

    const QImage &finish()
    {
        dc.reset();
        painter.end();
        return image;
    }

    bool isPainted(int x, int y) const { return image.pixel(x, y) != qRgb(255, 255, 255); }

    // Declared first, so that it is destroyed after the painter.
    QImage image;
    QPainter painter;
    std::unique_ptr<gdi::PainterContext> dc;
};
