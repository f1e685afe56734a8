/*
 * Keeps an off-screen picture that is drawn on through a single context, with a choice of 16
 * raster draw modes. The context stays the same object while the image under it is cleared or
 * replaced, so a reference to it remains usable. A painter is open on the image between begin and
 * end; each drawing call first copies the current selections to the inner context, then forwards.
 * Code that fills, swaps or destroys the image must call end first, and begin afterwards if
 * drawing is to go on.
 */
#include "platform/gdi/imagesurface.h"

#include "platform/gdi/paintercontext.h"
#include "platform/vb/error.h"

#include <QPainter>

#include <optional>
#include <utility>

namespace gdi {

namespace {

// The pen is the source and the picture the destination. Mode 7, for instance, XORs the two, so
// drawing the same shape twice restores the picture, while mode 11 leaves it untouched.
QPainter::CompositionMode compositionMode(int drawMode)
{
    switch (drawMode) {
    case 1:
        return QPainter::RasterOp_ClearDestination;
    case 2:
        return QPainter::RasterOp_NotSourceAndNotDestination;
    case 3:
        return QPainter::RasterOp_NotSourceAndDestination;
    case 4:
        return QPainter::RasterOp_NotSource;
    case 5:
        return QPainter::RasterOp_SourceAndNotDestination;
    case 6:
        return QPainter::RasterOp_NotDestination;
    case 7:
        return QPainter::RasterOp_SourceXorDestination;
    case 8:
        return QPainter::RasterOp_NotSourceOrNotDestination;
    case 9:
        return QPainter::RasterOp_SourceAndDestination;
    case 10:
        return QPainter::RasterOp_NotSourceXorDestination;
    case 11:
        return QPainter::CompositionMode_Destination;
    case 12:
        return QPainter::RasterOp_NotSourceOrDestination;
    case 14:
        return QPainter::RasterOp_SourceOrNotDestination;
    case 15:
        return QPainter::RasterOp_SourceOrDestination;
    case 16:
        return QPainter::RasterOp_SetDestination;
    default:
        return QPainter::CompositionMode_SourceOver; // 13, copy pen (nothing is antialiased)
    }
}

} // namespace

// The context handed out: it keeps the selections itself and passes each call to a painter context on the
// current image, which is made anew whenever the image is replaced.
class ImageSurface::Context : public DrawingContext
{
public:
    explicit Context(int dpi) : DrawingContext(dpi) {}

    void attach(QImage &image, int drawMode)
    {
        // The inner context is built on the painter, so it is dropped before the painter ends.
        m_inner.reset();
        if (m_painter.isActive())
            m_painter.end();
        if (image.isNull())
            return;
        m_painter.begin(&image);
        m_inner.emplace(m_painter, dpi());
        // QPainter::begin resets the painter's state, so the draw mode and any clip have to be
        // applied again after each attach.
        m_painter.setCompositionMode(compositionMode(drawMode));
        if (m_clip)
            m_inner->setClipRect(*m_clip);
    }
    void detach()
    {
        m_inner.reset();
        if (m_painter.isActive())
            m_painter.end();
    }
    void setDrawMode(int drawMode)
    {
        if (m_painter.isActive())
            m_painter.setCompositionMode(compositionMode(drawMode));
    }

    void LineTo(int x, int y) override
    {
        if (sync())
            m_inner->LineTo(x, y);
        // The position moves even when no image is attached, so that a following line still starts
        // at the right point.
        moveCurrentPosition(QPoint(x, y));
    }
    void Rectangle(int left, int top, int right, int bottom) override
    {
        if (sync())
            m_inner->Rectangle(left, top, right, bottom);
    }
    void FillRect(const Rect &rect, const Brush &brush) override
    {
        if (sync())
            m_inner->FillRect(rect, brush);
    }
    void FrameRect(const Rect &rect, const Brush &brush) override
    {
        if (sync())
            m_inner->FrameRect(rect, brush);
    }
    void Ellipse(int left, int top, int right, int bottom) override
    {
        if (sync())
            m_inner->Ellipse(left, top, right, bottom);
    }
    void Polygon(const QList<QPoint> &points, FillMode mode) override
    {
        if (sync())
            m_inner->Polygon(points, mode);
    }
    void Polyline(const QList<QPoint> &points) override
    {
        if (sync())
            m_inner->Polyline(points);
    }
    void SetPixel(int x, int y, Color color) override
    {
        if (sync())
            m_inner->SetPixel(x, y, color);
    }
    void PaintPicture(const QImage &picture, const Rect &destination) override
    {
        if (sync())
            m_inner->PaintPicture(picture, destination);
    }
    int DrawText(const QString &text, Rect &rect, int flags, int byteCount) override
    {
        if (!sync()) {
            // Without an image a measured text takes no room: a box of 5, 7, 90, 40 becomes 5, 7,
            // 5, 7.
            if (flags & TextFlag::CalcRect)
                rect = {rect.left, rect.top, rect.left, rect.top};
            return 0;
        }
        return m_inner->DrawText(text, rect, flags, byteCount);
    }
    void setClipRect(const Rect &rect) override
    {
        // Kept here as well as passed on, so that a clip set while detached takes effect at the
        // next attach.
        m_clip = rect;
        if (m_inner)
            m_inner->setClipRect(rect);
    }
    void resetClip() override
    {
        m_clip.reset();
        if (m_inner)
            m_inner->resetClip();
    }

private:
    // The selection setters are not virtual, so the inner context cannot notice a change;
    // everything selected is copied across before each call. False means that there is no image to
    // draw on.
    bool sync()
    {
        if (!m_inner)
            return false;
        m_inner->setPen(pen());
        m_inner->setBrush(brush());
        m_inner->setFont(font());
        m_inner->setTextColor(textColor());
        m_inner->MoveTo(currentPosition().x(), currentPosition().y());
        return true;
    }

    // Declared before m_inner because members are destroyed in reverse order: the inner context
    // goes while its painter still exists.
    QPainter m_painter;
    std::optional<PainterContext> m_inner;
    std::optional<Rect> m_clip;
};

// A QImage without width or height is null and cannot be painted on, so each side is at least 1: 0
// by 40 becomes 1 by 40.
ImageSurface::ImageSurface(QSize size, Color background, int dpi)
    : m_image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32), m_background(background),
      m_context(std::make_unique<Context>(dpi))
{
    m_image.fill(toQColor(m_background));
    begin();
}

// The painter has to end before the image it paints on is destroyed.
ImageSurface::~ImageSurface() { end(); }

DrawingContext &ImageSurface::context() { return *m_context; }

void ImageSurface::begin() { m_context->attach(m_image, m_drawMode); }

void ImageSurface::end() { m_context->detach(); }

void ImageSurface::clear()
{
    end();
    // The fill covers the whole image whatever the clip; begin then puts the clip and draw mode
    // back.
    m_image.fill(toQColor(m_background));
    begin();
}

// The picture stays at the top left: going from 100 by 50 to 120 by 40 adds 20 background columns
// and cuts off 10 rows.
void ImageSurface::resize(QSize size)
{
    size = size.expandedTo(QSize(1, 1));
    if (size == m_image.size())
        return;
    end();
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(toQColor(m_background));
    {
        // The inner block ends this painter before the new image is moved into place.
        QPainter copy(&resized);
        copy.drawImage(0, 0, m_image);
    }
    m_image = std::move(resized); // shared with no other copy, so the painter never detaches it
    begin();
}

void ImageSurface::setDrawMode(int mode)
{
    // Checked before anything is stored, so a refused mode leaves the previous one in force.
    if (mode < 1 || mode > 16)
        throw vb::RuntimeError(vb::ErrorNumber::InvalidPropertyValue);
    m_drawMode = mode;
    m_context->setDrawMode(mode);
}

} // namespace gdi
