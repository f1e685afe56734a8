// Fitting the zoom to the control and centring the table block on the page. Centring changes the left and
// top margins through their setters and carries every drawing object along by the change the setters
// really made, so the objects keep their place relative to the table.
#include "grid/model/objectref.h"
#include "grid/view/qgrid2.h"

#include "grid/view/pageplacement.h"
#include "grid/view/twips.h"
#include "platform/ui/service.h"
#include "platform/vb/error.h"

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

// Single-precision division as the original's: by zero is run-time error 11.
double divided(double value, double by)
{
    if (by == 0)
        throw vb::RuntimeError(vb::ErrorNumber::DivisionByZero);
    return value / by;
}

// PaintMe is switched on again however the centring ends: a failed centring must not leave the control
// refusing to repaint.
struct PaintingOffScope
{
    bool &paintMe;
    explicit PaintingOffScope(bool &flag) : paintMe(flag) { paintMe = false; }
    ~PaintingOffScope() { paintMe = true; }
};

} // namespace

void QGrid2::MoveFitWidth()
{
    try {
        setZoomFactor(vb::Single(divided(widthTwips(*this) - placement::fitMargin, m_pageWidth)));
    } catch (const std::exception &error) {
        ui::showControlError(u"MoveFitWidth"_s, error);
    }
}

void QGrid2::MoveFitHeight()
{
    try {
        setZoomFactor(vb::Single(divided(heightTwips(*this) - placement::fitMargin, m_pageHeight)));
    } catch (const std::exception &error) {
        ui::showControlError(u"MoveFitHeight"_s, error);
    }
}

void QGrid2::MoveFitPage()
{
    try {
        const vb::Single across = vb::Single(divided(widthTwips(*this) - placement::fitMargin, m_pageWidth));
        const vb::Single down = vb::Single(divided(heightTwips(*this) - placement::fitMargin, m_pageHeight));
        setZoomFactor(down < across ? down : across);
    } catch (const std::exception &error) {
        ui::showControlError(u"MoveFitPage"_s, error);
    }
}

void QGrid2::shiftDrawingObjects(vb::Single dx, vb::Single dy)
{
    const auto shift = [&](const auto &objects) {
        for (const auto &item : object(objects)) {
            item->X1 = vb::Single(item->X1 + dx);
            item->X2 = vb::Single(item->X2 + dx);
            item->Y1 = vb::Single(item->Y1 + dy);
            item->Y2 = vb::Single(item->Y2 + dy);
        }
    };
    shift(LLines);
    shift(CCircles);
    shift(TTriangles);
    shift(RRectangles);
    for (const auto &text : object(TextPots)) {
        text->X = vb::Single(text->X + dx);
        text->Y = vb::Single(text->Y + dy);
    }
}

// The margin's setter may refuse the value or raise it to its least; the objects follow what it applied.
void QGrid2::setMarginCarryingObjects(Qt::Orientation axis, vb::Single value)
{
    const bool h = axis == Qt::Horizontal;
    const vb::Single old = h ? m_offsetL : m_offsetT;
    if (h)
        setOffsetL(value);
    else
        setOffsetT(value);
    const vb::Single delta = vb::Single((h ? m_offsetL : m_offsetT) - old);
    if (delta != 0)
        shiftDrawingObjects(h ? delta : 0, h ? 0 : delta);
}

// The sub-title band, the foot band and the two title lines share the body's left and right edges, so the
// body's width alone is centred across.
vb::Single QGrid2::centredOffsetL() const
{
    const PageLayout &l = m_screenLayout;
    return vb::Single((double(m_pageWidth) - divided(double(l.BodyRight) - l.BodyLeft, m_zoomFactor)) / 2);
}

// The block from the highway line's top to the foot band's bottom is centred down the page; the bands
// count as they stand, also a band without columns that the layout gives no height.
vb::Single QGrid2::centredOffsetT() const
{
    const double foot = double(m_footRowHeight) * m_footRows;
    const vb::Single bands =
        vb::Single(double(m_subRowHeight) * m_subRows + foot + double(m_titleHeight) + m_highWayHeight);
    const double body = divided(double(m_screenLayout.BodyBottom) - m_screenLayout.BodyTop, m_zoomFactor);
    return vb::Single((double(m_pageHeight) - body + bands) / 2 - foot);
}

void QGrid2::MoveHor()
{
    try {
        {
            const PaintingOffScope paintingOff(PaintMe);
            setMarginCarryingObjects(Qt::Horizontal, centredOffsetL());
        }
        UserControl_Paint();
    } catch (const std::exception &error) {
        ui::showControlError(u"MoveHor"_s, error);
    }
}

void QGrid2::MoveVer()
{
    try {
        {
            const PaintingOffScope paintingOff(PaintMe);
            setMarginCarryingObjects(Qt::Vertical, centredOffsetT());
        }
        UserControl_Paint();
    } catch (const std::exception &error) {
        ui::showControlError(u"MoveVer"_s, error);
    }
}

void QGrid2::MoveCenter()
{
    try {
        {
            const PaintingOffScope paintingOff(PaintMe);
            const vb::Single left = centredOffsetL();
            const vb::Single top = centredOffsetT();
            setMarginCarryingObjects(Qt::Horizontal, left);
            setMarginCarryingObjects(Qt::Vertical, top);
        }
        UserControl_Paint();
    } catch (const std::exception &error) {
        ui::showControlError(u"MoveCenter"_s, error);
    }
}

} // namespace lattix
