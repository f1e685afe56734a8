// The screen's layout: the layout pass ChangeRc, which lays the page out at the current zoom (pagelayout.h)
// and hands the result to the public values, and the hit tests FindColAt and FindRowAt, which map a display
// point back to a main-body column or row.
#include "grid/view/qgrid2.h"

#include "grid/model/ntexts.h"
#include "platform/ui/service.h"
#include "platform/vb/error.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

vb::Single single(double value)
{
    return vb::Single(value);
}

vb::Long half(vb::Long lo, vb::Long hi)
{
    return vb::Long(std::floor((double(lo) + double(hi)) / 2));
}

// The bisection shared by both hit tests. edge(k) gives the display span of column or row k, false when
// there is none; such a probe counts as a miss and, in the bisection, as lying before the point.
template <typename Span>
vb::Long bisect(vb::Single at, vb::Long lo, vb::Long hi, vb::Long count, vb::Single lowEdge,
                vb::Single highEdge, Span span)
{
    if (hi > count) hi = count;
    if (at <= lowEdge) return lo;
    if (at >= highEdge) return hi;
    const auto inside = [&](vb::Long k) {
        vb::Single start = 0;
        vb::Single end = 0;
        return span(k, start, end) && start < at && at < end;
    };
    if (inside(lo)) return lo;
    if (inside(hi)) return hi;
    if (lo > hi) std::swap(lo, hi);
    vb::Long mid = half(lo, hi);
    while (!inside(mid) && qint64(hi) - lo > 2) {
        vb::Single start = 0;
        vb::Single end = 0;
        if (!span(mid, start, end) || at > start)
            lo = mid;
        else
            hi = mid;
        mid = half(lo, hi);
    }
    return mid;
}

} // namespace

void QGrid2::ChangeRc()
{
    try {
        const ui::BusyPointer busy;
        publishLayout(layOut(page(), m_zoomFactor));
        LayoutDirty = false;
    } catch (const vb::RuntimeError &error) {
        const QString source = error.source().isEmpty() ? u"Lattix"_s : error.source();
        ui::messageBox(u"部件发生异常！\r\n"_s + error.description() + u"\r\n\r\n"_s + source,
                       ui::Icon::Information, ui::Buttons::Ok, u"Errer Code:ChangeRc"_s);
    } catch (const std::exception &error) {
        ui::messageBox(u"部件发生异常！\r\n"_s + QString::fromLocal8Bit(error.what()) + u"\r\n\r\nLattix"_s,
                       ui::Icon::Information, ui::Buttons::Ok, u"Errer Code:ChangeRc"_s);
    }
}

void QGrid2::publishLayout(const PageLayout &layout)
{
    m_screenLayout = layout;
    for (vb::Long c = 1; c <= m_cols; ++c)
        ColList->Item(c)->Left = layout.bodyColLeft(c);
    for (vb::Long r = 1; r <= m_rows; ++r)
        RowList->Item(r)->Top = layout.bodyRowTop(r);
    // The bands' columns all take the band's display width, their rows the band's row height.
    setSubColWidth(layout.SubColWidth);
    for (vb::Long i = 1; i <= m_subCols; ++i) {
        lattix::Col &col = *SubColList->Item(i);
        col.Left = layout.subCol(i);
        col.Width = SubColWidth();
    }
    for (vb::Long i = 1; i <= m_subRows; ++i) {
        lattix::Row &row = *SubRowList->Item(i);
        row.Top = layout.subRow(i);
        row.Height = m_subRowHeight;
    }
    setFootColWidth(layout.FootColWidth);
    for (vb::Long i = 1; i <= m_footCols; ++i) {
        lattix::Col &col = *FootColList->Item(i);
        col.Left = layout.footCol(i);
        col.Width = FootColWidth();
    }
    for (vb::Long i = 1; i <= m_footRows; ++i) {
        lattix::Row &row = *FootRowList->Item(i);
        row.Top = layout.footRow(i);
        row.Height = m_footRowHeight;
    }
}

vb::Long QGrid2::FindColAt(vb::Single X, vb::Long Lo, vb::Long Hi)
{
    const vb::Single zoom = m_zoomFactor;
    const PageLayout &l = m_screenLayout;
    return bisect(X, Lo, Hi, m_cols, l.BodyLeft, l.BodyRight,
                  [&](vb::Long k, vb::Single &start, vb::Single &end) {
                      const std::shared_ptr<lattix::Col> col = ColList ? ColList->Item(k) : nullptr;
                      if (!col) return false;
                      start = col->Left;
                      end = single(double(col->Left) + double(col->Width) * zoom);
                      return true;
                  });
}

vb::Long QGrid2::FindRowAt(vb::Single Y, vb::Long Lo, vb::Long Hi)
{
    const vb::Single zoom = m_zoomFactor;
    const PageLayout &l = m_screenLayout;
    return bisect(Y, Lo, Hi, m_rows, l.BodyTop, l.BodyBottom,
                  [&](vb::Long k, vb::Single &start, vb::Single &end) {
                      const std::shared_ptr<lattix::Row> row = RowList ? RowList->Item(k) : nullptr;
                      if (!row) return false;
                      start = row->Top;
                      end = single(double(row->Top) + double(row->Height) * zoom);
                      return true;
                  });
}

std::shared_ptr<lattix::nTexts> QGrid2::MakeText(const QString &Text)
{
    try {
        auto lines = std::make_shared<lattix::nTexts>();
        lines->Clear();
        for (const QString &line : Text.split(u"\r\n"_s))
            lines->Add(line);
        return lines;
    } catch (const std::exception &error) {
        ui::showControlError(u"MakeText"_s, error);
        return nullptr;
    }
}

} // namespace lattix
