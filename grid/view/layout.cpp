// The step from the page model, kept in page twips at zoom 1, to the display twips of the page surface: the
// layout pass ChangeRc, which places every region, row and column at the current zoom, and the hit tests
// FindColAt and FindRowAt, which map a display point back to a main-body column or row.
//
// Every product is formed in double precision and stored as a float, and the running positions are floats,
// so each step is reduced to single precision before the next one, as the stored layouts expect.
#include "grid/model/qgrid2.h"

#include "grid/model/ntexts.h"
#include "platform/ui/service.h"
#include "platform/vb/error.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

vb::Single single(double value) { return vb::Single(value); }

// Run-time error 91: a row or column that the count promises is not in its list.
template <typename T>
T &present(const std::shared_ptr<T> &item)
{
    if (!item)
        throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet, u"Lattix"_s);
    return *item;
}

vb::Long half(vb::Long lo, vb::Long hi)
{
    return vb::Long(std::floor((double(lo) + double(hi)) / 2));
}

// The bisection shared by both hit tests. edge(k) gives the display span of column or row k, false when
// there is none; such a probe counts as a miss and, in the bisection, as lying before the point.
template <typename Span>
vb::Long bisect(vb::Single at, vb::Long lo, vb::Long hi, vb::Long count, vb::Single lowEdge, vb::Single highEdge,
                Span span)
{
    if (hi > count)
        hi = count;
    if (at <= lowEdge)
        return lo;
    if (at >= highEdge)
        return hi;
    const auto inside = [&](vb::Long k) {
        vb::Single start = 0;
        vb::Single end = 0;
        return span(k, start, end) && start < at && at < end;
    };
    if (inside(lo))
        return lo;
    if (inside(hi))
        return hi;
    if (lo > hi)
        std::swap(lo, hi);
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
        const vb::Single zoom = m_zoomFactor;

        // Main body, columns then rows, from the top-left margin.
        vb::Single x = single(double(m_offsetL) * zoom);
        if (m_cols != 0) {
            BodyLeft = x;
        } else {
            BodyLeft = 0;
            BodyRight = 0;
        }
        for (vb::Long c = 1; c <= m_cols; ++c) {
            lattix::Col &col = present(ColList->Item(c));
            col.Left = x;
            x = single(double(x) + double(col.Width) * zoom);
        }
        if (m_cols > 0) {
            const lattix::Col &last = present(ColList->Item(m_cols));
            BodyRight = single(double(last.Left) + double(last.Width) * zoom);
        }

        vb::Single y = single(double(m_offsetT) * zoom);
        if (m_rows != 0) {
            BodyTop = y;
        } else {
            BodyTop = 0;
            BodyBottom = 0;
        }
        for (vb::Long r = 1; r <= m_rows; ++r) {
            lattix::Row &row = present(RowList->Item(r));
            row.Top = y;
            y = single(double(y) + double(row.Height) * zoom);
        }
        if (m_rows > 0) {
            const lattix::Row &last = present(RowList->Item(m_rows));
            BodyBottom = single(double(last.Top) + double(last.Height) * zoom);
        }

        // Sub-title band, directly above the body, its columns sharing the body's width equally.
        SubLeft = BodyLeft;
        SubRight = BodyRight;
        SubBottom = BodyTop;
        if (m_subRows != 0 && m_subCols != 0)
            SubTop = single(double(BodyTop) - double(m_subRowHeight) * m_subRows * zoom);
        else
            SubTop = BodyTop;
        setSubColWidth(m_subCols >= 1 ? single((double(BodyRight) - BodyLeft) / m_subCols) : 0);
        for (vb::Long i = 1; i <= m_subCols; ++i) {
            lattix::Col &col = present(SubColList->Item(i));
            col.Left = single(double(SubColWidth()) * (i - 1) + SubLeft);
            col.Width = SubColWidth();
        }
        for (vb::Long i = 1; i <= m_subRows; ++i) {
            lattix::Row &row = present(SubRowList->Item(i));
            row.Top = single(double(m_subRowHeight) * (i - 1) * zoom + SubTop);
            row.Height = m_subRowHeight;
        }

        // Title and highway lines, stacked upwards from the band whatever their texts.
        TitleTop = single(double(SubTop) - double(TitleHeight()) * zoom);
        HighWayTop = single(double(TitleTop) - double(HighWayHeight()) * zoom);

        // Foot band, directly below the body.
        FootLeft = BodyLeft;
        FootRight = BodyRight;
        FootTop = BodyBottom;
        if (m_footRows != 0 && m_footCols != 0)
            FootBottom = single(double(m_footRowHeight) * m_footRows * zoom + BodyBottom);
        else
            FootBottom = BodyBottom;
        setFootColWidth(m_footCols != 0 ? single((double(BodyRight) - BodyLeft) / m_footCols) : 0);
        for (vb::Long i = 1; i <= m_footCols; ++i) {
            lattix::Col &col = present(FootColList->Item(i));
            col.Left = single(double(FootColWidth()) * (i - 1) + FootLeft);
            col.Width = FootColWidth();
        }
        for (vb::Long i = 1; i <= m_footRows; ++i) {
            lattix::Row &row = present(FootRowList->Item(i));
            row.Top = single(double(m_footRowHeight) * (i - 1) * zoom + FootTop);
            row.Height = m_footRowHeight;
        }

        LayoutDirty = false;
    } catch (const vb::RuntimeError &error) {
        const QString source = error.source().isEmpty() ? u"Lattix"_s : error.source();
        ui::messageBox(u"部件发生异常！\r\n"_s + error.description() + u"\r\n\r\n"_s + source, ui::Icon::Information,
                       ui::Buttons::Ok, u"Errer Code:ChangeRc"_s);
    } catch (const std::exception &error) {
        ui::messageBox(u"部件发生异常！\r\n"_s + QString::fromLocal8Bit(error.what()) + u"\r\n\r\nLattix"_s,
                       ui::Icon::Information, ui::Buttons::Ok, u"Errer Code:ChangeRc"_s);
    }
}

vb::Long QGrid2::FindColAt(vb::Single X, vb::Long Lo, vb::Long Hi)
{
    const vb::Single zoom = m_zoomFactor;
    return bisect(X, Lo, Hi, m_cols, BodyLeft, BodyRight, [&](vb::Long k, vb::Single &start, vb::Single &end) {
        const std::shared_ptr<lattix::Col> col = ColList ? ColList->Item(k) : nullptr;
        if (!col)
            return false;
        start = col->Left;
        end = single(double(col->Left) + double(col->Width) * zoom);
        return true;
    });
}

vb::Long QGrid2::FindRowAt(vb::Single Y, vb::Long Lo, vb::Long Hi)
{
    const vb::Single zoom = m_zoomFactor;
    return bisect(Y, Lo, Hi, m_rows, BodyTop, BodyBottom, [&](vb::Long k, vb::Single &start, vb::Single &end) {
        const std::shared_ptr<lattix::Row> row = RowList ? RowList->Item(k) : nullptr;
        if (!row)
            return false;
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
