// Where the main body sits on the page and how large its rows and columns are: the four margins, the row
// heights and column widths, the band row heights and column widths, and the current main-body cell.
#include "grid/model/objectref.h"
#include "grid/model/pagedimensions.h"
#include "grid/view/qgrid2.h"

#include "platform/ui/service.h"

using namespace Qt::StringLiterals;

namespace lattix {

void showRefusal(const ValueRefusal &refusal)
{
    ui::messageBox(refusal.text, ui::Icon::Critical, ui::Buttons::Ok, refusal.caption);
}

// A margin put: the page's operation, its refusal shown, the layout marked stale. Left and top repaint.
template <typename Put>
void QGrid2::putDimension(const QString &name, bool repaint, Put put)
{
    // A throw from the page operation ends in a box titled with the property name and goes no
    // further, so the caller of a setter gets no sign that the value was not taken.
    try {
        if (const Refused refused = put(static_cast<GridPage &>(*this))) {
            showRefusal(*refused);
            // Leaving here skips the change notice and the stale mark, so a refused value causes
            // no new layout pass.
            return;
        }
        Q_EMIT propertyChanged(name);
        // Set ahead of the repaint, so that a paint started below already finds the layout stale.
        LayoutDirty = true;
        if (repaint)
            repaintIfPainting();
    } catch (const std::exception &error) {
        ui::showControlError(u"Let "_s + name, error);
    }
}

void QGrid2::setOffsetL(vb::Single value)
{
    // The namespace has to be spelled out: inside the class the bare name finds this member, not
    // the page operation.
    putDimension(u"OffsetL"_s, true, [value](GridPage &page) { return lattix::setOffsetL(page, value); });
}

void QGrid2::setOffsetT(vb::Single value)
{
    putDimension(u"OffsetT"_s, true, [value](GridPage &page) { return lattix::setOffsetT(page, value); });
}

void QGrid2::setOffsetR(vb::Single value)
{
    // No repaint is asked for; the stale mark alone is left for a later paint.
    putDimension(u"OffsetR"_s, false, [value](GridPage &page) { return lattix::setOffsetR(page, value); });
}

void QGrid2::setOffsetB(vb::Single value)
{
    putDimension(u"OffsetB"_s, false, [value](GridPage &page) { return lattix::setOffsetB(page, value); });
}

vb::Single QGrid2::RowHeight(vb::Long Row) const { return object(object(RowList).Item(Row)).Height; }

vb::Single QGrid2::ColWidth(vb::Long Col) const { return object(object(ColList).Item(Col)).Width; }

void QGrid2::setRowHeight(vb::Long Row, vb::Single value)
{
    // The notice carries only the property name, so a listener is not told which row changed.
    putDimension(u"RowHeight"_s, true, [Row, value](GridPage &page) { return lattix::setRowHeight(page, Row, value); });
}

void QGrid2::setColWidth(vb::Long Col, vb::Single value)
{
    putDimension(u"ColWidth"_s, true, [Col, value](GridPage &page) { return lattix::setColWidth(page, Col, value); });
}

void QGrid2::setCurrentRow(vb::Long value)
{
    // Stored as given: moving the current cell neither marks the layout stale nor repaints.
    m_currentRow = value;
    Q_EMIT propertyChanged(u"CurrentRow"_s);
}

void QGrid2::setCurrentCol(vb::Long value)
{
    m_currentCol = value;
    Q_EMIT propertyChanged(u"CurrentCol"_s);
}

void QGrid2::setSubRowHeight(vb::Single value)
{
    // The band sizes do not pass through putDimension, so no page operation checks or refuses the
    // value here.
    m_subRowHeight = value;
    Q_EMIT propertyChanged(u"SubRowHeight"_s);
    LayoutDirty = true;
    repaintIfPainting();
}

void QGrid2::setFootRowHeight(vb::Single value)
{
    m_footRowHeight = value;
    Q_EMIT propertyChanged(u"FootRowHeight"_s);
    LayoutDirty = true;
    repaintIfPainting();
}

void QGrid2::setSubColWidth(vb::Single value)
{
    // Unlike the band row heights, a new band column width waits for a later paint.
    m_subColWidth = value;
    Q_EMIT propertyChanged(u"SubColWidth"_s);
    LayoutDirty = true;
}

void QGrid2::setFootColWidth(vb::Single value)
{
    m_footColWidth = value;
    Q_EMIT propertyChanged(u"FootColWidth"_s);
    LayoutDirty = true;
}

} // namespace lattix
