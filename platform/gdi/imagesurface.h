#pragma once

#include "platform/gdi/drawingcontext.h"

#include <QImage>
#include <QSize>

#include <memory>

namespace gdi {

// A persistent picture, as a picture box keeps what is drawn on it: an image in device pixels with a drawing
// context that stays open on it. What is drawn stays until clear() or the next drawing over it. Resizing keeps
// what lies inside the new size and gives the new area the background colour; the context stays the same
// object, with its pen, brush, font, text colour, position and clip, so a reference to it survives a resize.
class ImageSurface
{
public:
    explicit ImageSurface(QSize size = QSize(1, 1), Color background = 0xFFFFFF, int dpi = screenDpi);
    ~ImageSurface();
    ImageSurface(const ImageSurface &) = delete;
    ImageSurface &operator=(const ImageSurface &) = delete;

    DrawingContext &context();
    const QImage &image() const { return m_image; }
    QSize size() const { return m_image.size(); }

    Color background() const { return m_background; }
    void setBackground(Color color) { m_background = color; }
    // The whole picture becomes the background colour.
    void clear();
    void resize(QSize size);

    // How what the context draws combines with the picture, numbered as a control's DrawMode: 1 black,
    // 2 not merge pen, 3 mask not pen, 4 not copy pen, 5 mask pen not, 6 invert, 7 XOR pen, 8 not mask pen,
    // 9 mask pen, 10 not XOR pen, 11 no operation, 12 merge not pen, 13 copy pen, 14 merge pen not, 15 merge pen,
    // 16 white. Other numbers are run-time error 380.
    int drawMode() const { return m_drawMode; }
    void setDrawMode(int mode);

private:
    class Context;
    void begin();
    void end();

    QImage m_image;
    Color m_background;
    int m_drawMode = 13;
    std::unique_ptr<Context> m_context;
};

} // namespace gdi
