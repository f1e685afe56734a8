// The two repaints of the control: DrawRect, the normal one, and DrawRectPaste, the paste command's, which
// draws no rulers. Both paint onto Back1's image and show it; a failure ends the
// painting where it is and is reported in the control's box, with what was drawn left on the surface.
#include "grid/view/qgrid2.h"

#include "grid/view/back.h"
#include "grid/view/boxshape.h"
#include "grid/view/pagepainter.h"
#include "grid/view/rulerstrip.h"
#include "grid/view/twips.h"
#include "platform/ui/service.h"
#include "platform/vb/error.h"

#include <QLabel>
#include <QScopeGuard>

#include <new>
#include <utility>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

struct Failure
{
    QString number; // empty when the failure carries no run-time error number
    QString description;
    QString source;
};

Failure failureOf(const std::exception &error)
{
    if (const auto *runtime = dynamic_cast<const vb::RuntimeError *>(&error))
        return {QString::number(runtime->number()), runtime->description(),
                runtime->source().isEmpty() ? u"Lattix"_s : runtime->source()};
    if (dynamic_cast<const std::bad_alloc *>(&error))
        return {QString::number(vb::ErrorNumber::OutOfMemory),
                vb::runtimeErrorText(vb::ErrorNumber::OutOfMemory), u"Lattix"_s};
    return {QString(), QString::fromLocal8Bit(error.what()), u"Lattix"_s};
}

} // namespace

PaintOptions QGrid2::screenPaintOptions() const
{
    PaintOptions options;
    options.pixelsPerTwipX = PixelsPerTwipX;
    options.pixelsPerTwipY = PixelsPerTwipY;
    options.factor = m_zoomFactor;
    options.surfaceWidthTwips = widthTwips(*Back1);
    options.surfaceHeightTwips = heightTwips(*Back1);
    return options;
}

// The page at the screen layout onto a context of the surface's resolution; the surface's own context has
// its sheet laid down by the surface. Every merged range drawn takes the size it is drawn at. Given an area
// of the surface, only that area is drawn again, sheet and all, exactly as a whole repaint draws it there.
void QGrid2::paintScreenPage(gdi::DrawingContext &target, const gdi::Rect &area)
{
    const ui::BusyPointer busy;
    Back1->setBackColor(m_backColor);
    Back1->setBackColorBk(m_backColorBk);
    Back1->setShadeColor(m_shadeColor);
    Back1->setBorderColor(m_borderColor);
    const bool surface = &target == &Back1->hDC();
    const bool partial = !area.isEmpty();
    if (!partial) {
        if (surface) Back1->Paint();
        Shape1->hide();
    }
    std::vector<RangeSize> sizes;
    PaintOptions options = screenPaintOptions();
    options.drawSheet = !surface || partial;
    options.rangeSizes = &sizes;
    options.visible = area;
    const auto publish = qScopeGuard([&] {
        for (const RangeSize &size : sizes) {
            size.range->RangeWidth = size.width;
            size.range->RangeHeight = size.height;
        }
    });
    if (partial) target.setClipRect(area);
    const auto unclip = qScopeGuard([&] {
        if (partial) target.resetClip();
    });
    PagePainter(page(), m_screenLayout, target, options).paint();
}

void QGrid2::repaintSurfaceArea(const gdi::Rect &area)
{
    if (area.isEmpty()) return;
    if (m_repaintHolds > 0) {
        m_heldRepaint = m_heldRepaint.isEmpty() ? area : m_heldRepaint.united(area);
        return;
    }
    paintScreenPage(Back1->hDC(), area);
    Back1->Refresh();
}

void QGrid2::releaseRepaints()
{
    if (m_repaintHolds == 0 || --m_repaintHolds > 0) return;
    const gdi::Rect area = std::exchange(m_heldRepaint, gdi::Rect());
    try {
        // A layout waiting for its pass repaints the whole page anyway.
        if (!LayoutDirty) repaintSurfaceArea(area);
    } catch (const std::exception &error) {
        ui::showControlError(u"ShowMainCellText"_s, error);
    }
}

void QGrid2::DrawRect()
{
    try {
        paintScreenPage(Back1->hDC());
        if (DrawingRuler) {
            DrawRuler();
        } else {
            imgRuler->hide();
            rH->hide();
            rV->hide();
        }
        Back1->Refresh();
    } catch (const std::exception &error) {
        const Failure failure = failureOf(error);
        Back1->Refresh();
        ui::messageBox(u"部件发生异常！\r\n"_s + failure.source + u"\r\n"_s + failure.number +
                           failure.description,
                       ui::Icon::Information, ui::Buttons::Ok, u"Errer Code:DrawRect"_s);
    }
}

void QGrid2::DrawRectPaste()
{
    try {
        update(); // the control's own surface is cleared; the page lies on Back1
        paintScreenPage(Back1->hDC());
        Back1->Refresh();
    } catch (const std::exception &error) {
        const Failure failure = failureOf(error);
        Back1->Refresh();
        ui::messageBox(u"部件发生异常！\r\n\r\n"_s + failure.number + failure.description,
                       ui::Icon::Information, ui::Buttons::Ok, u"Errer Code:DrawRectPaste"_s);
    }
}

} // namespace lattix
