// Opening the in-place editor Text1 over a cell or merged range and growing it as the text wraps. The editor
// lies 56.7 twips (1 mm) plus half the side line inside the block, as many lines high as the item's present
// text (at least the lines of the entered text), placed by the item's vertical alignment; it grows by whole
// lines, away from the edge its alignment keeps, and never shrinks during one edit.
#include "grid/view/qgrid2.h"

#include "grid/model/objectref.h"
#include "grid/view/boxshape.h"
#include "grid/view/cellregion.h"
#include "grid/view/celltextedit.h"
#include "grid/view/rangesize.h"
#include "grid/view/twips.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/zoomedsize.h"
#include "platform/gdi/textlayout.h"

#include <QScopedValueRollback>
#include <QTextDocument>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

constexpr vb::Long white = 0xFFFFFF;
constexpr double insetTwips = 56.7;
constexpr double offsetTwips = 30;

void setColours(QTextEdit &editor, vb::Long fore, vb::Long back)
{
    QPalette colours = editor.palette();
    colours.setColor(QPalette::Text, gdi::toQColor(gdi::Color(fore)));
    colours.setColor(QPalette::Base, gdi::toQColor(gdi::Color(back)));
    editor.setPalette(colours);
}

// The alignment remainder 0 left, 1 centre, 2 right; any other leaves the editor's alignment.
void setAlignment(QTextEdit &editor, vb::Long alignment)
{
    static constexpr Qt::Alignment byRemainder[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const vb::Long remainder = alignment % 4;
    if (remainder < 0 || remainder > 2) return;
    QTextOption option = editor.document()->defaultTextOption();
    option.setAlignment(byRemainder[remainder]);
    editor.document()->setDefaultTextOption(option);
}

gdi::Font itemFont(const CellBase &item, double zoom)
{
    return {item.FontName(),    gdi::zoomedPointSize(item.FontSize(), zoom),
            item.FontBold(),    item.FontItalic(),
            item.FontUnderline(), item.FontStrikethru()};
}

QString editorForm(const QString &text)
{
    QString plain = text;
    return plain.replace(u"\r\n"_s, u"\n"_s);
}

} // namespace

void QGrid2::takeEditorFont(const gdi::Font &font)
{
    const double reported = gdi::realisedPointSize(font.size);
    QFont editorFont = gdi::toQFont(
        gdi::Font{font.name, reported, font.bold, font.italic, font.underline, font.strikethrough}, gdi::screenDpi);
    editorFont.setPixelSize(std::max(1, gdi::pixelHeight(reported, gdi::screenDpi)));
    Text1->setFont(editorFont);
    setEditorLineHeight(reported);
}

void QGrid2::setEditorLineHeight(double reportedPoints)
{
    const QRectF was = geometryTwips(*Text1);
    moveTwips(*Text1, was.x(), was.y(), was.width(), reportedPoints * 20);
    EditLineHeight = vb::Single(geometryTwips(*Text1).height());
}

QStringList QGrid2::editorLines() const
{
    return gdi::textlayout::wrapLines(Text1->toPlainText(), Text1->font(), Text1->width());
}

QRectF QGrid2::bodyEditorBox(const CellBase &item, vb::Long row, vb::Long col, double W, double H)
{
    const double Z = m_zoomFactor;
    const double pxX = PixelsPerTwipX;
    const double pxY = PixelsPerTwipY;
    const double lines = double(EditLineHeight) * EditLines;
    const vb::Long alignment = item.AlignMent();
    double v = 0;
    if (alignment > 38) {
        v = (H - item.LineWidthB / 2.0 / pxY - offsetTwips) * Z - lines;
        EditVAlign = 2;
    } else if (alignment >= 35) {
        v = (H * Z - lines) / 2;
        EditVAlign = 1;
    } else {
        v = offsetTwips * Z;
        EditVAlign = 0;
    }
    const double left = object(object(ColList).Item(col)).Left;
    const double top = object(object(RowList).Item(row)).Top;
    return {left + insetTwips * Z + item.LineWidthL / 2.0 / pxX * Z, top + v + item.LineWidthT / 2.0 / pxY * Z,
            (W - 2 * insetTwips) * Z - (item.LineWidthL + item.LineWidthR) / 2.0 / pxX * Z, lines};
}

// An input context may hand its finished text to the control once more while the editor takes the focus
// (ibus commits the text it still shows when the focus leaves the control), and again on every opening that
// delivery starts; an opening under way takes none, so the editor opens once with the text once.
void QGrid2::openBodyEditor(EditorEntry entry, const QString &text)
{
    if (EditorOpening) return;
    const QScopedValueRollback opening(EditorOpening, true);
    if (!bodyEditAllowed()) return;
    const CellRegion region = bodyRegion(*this);
    lattix::Cell &cell = region.cell(CurrentRow(), CurrentCol());
    lattix::MergedRange *range =
        cell.MergedRangeID != 0 ? &object(region.ranges.Item(cell.MergedRangeID)) : nullptr;
    CellBase &item = range ? static_cast<CellBase &>(*range) : cell;
    if (item.Locked) return;
    if (passEditorGate(region, item) == EditGate::Closed) return;

    const double Z = m_zoomFactor;
    EditArmed = false;
    takeEditorFont(itemFont(item, Z));
    const vb::Long oldLines = std::max<vb::Long>(1, item.lineCount());

    vb::Long row = CurrentRow();
    vb::Long col = CurrentCol();
    double W = object(object(ColList).Item(col)).Width;
    double H = object(object(RowList).Item(row)).Height;
    if (range) {
        measureBodyRange(*range, object(ColList), object(RowList), Z);
        row = range->BeginRow;
        col = range->BeginCol;
        W = range->RangeWidth;
        H = range->RangeHeight;
    }

    // The width first, so that the entered text wraps as it will be shown; then the height of its lines.
    EditLines = oldLines;
    const QRectF first = bodyEditorBox(item, row, col, W, H);
    moveTwips(*Text1, first.x(), first.y(), first.width(), first.height());
    const QString entered = entry == EditorEntry::DoubleClick ? item.Text() : text;
    Text1->setPlainText(editorForm(entered));
    if (entry == EditorEntry::InputMethod) EditLines = std::max<vb::Long>(oldLines, vb::Long(editorLines().size()));
    const QRectF box = bodyEditorBox(item, row, col, W, H);
    moveTwips(*Text1, box.x(), box.y(), box.width(), box.height());
    Text1->show();
    Text1->raise();
    EditTop = vb::Single(geometryTwips(*Text1).y());
    setColours(*Text1, item.ForeColor(), item.BackColor() == white ? m_backColor : item.BackColor());
    FocusRect1->hide();
    EditCommitted = false;
    EditorValidated = false;
    EditRow = CurrentRow();
    EditCol = CurrentCol();
    setAlignment(*Text1, item.AlignMent());

    if (entry == EditorEntry::TypedKey) Q_EMIT Changed();
    Text1->setFocus();
    if (entry == EditorEntry::DoubleClick)
        Text1->selectAll();
    else
        Text1->moveCursor(QTextCursor::End);
    EditArmed = true;
}

// A band's editor is one line high, centred in the band cell or range and as wide as it, with the caret at
// the end; its background is the band's shade while the band is printed shaded.
void QGrid2::openBandEditor(const CellRegion &region, CellBase &item, vb::Long row, vb::Long col)
{
    const bool sub = region.kind == CellRegion::Sub;
    const std::shared_ptr<lattix::Rows> &rowList = sub ? SubRowList : FootRowList;
    const std::shared_ptr<lattix::Cols> &colList = sub ? SubColList : FootColList;
    const vb::Single rowHeight = sub ? m_subRowHeight : m_footRowHeight;
    const vb::Single colWidth = sub ? m_subColWidth : m_footColWidth;
    const double Z = m_zoomFactor;

    FocusRect1->hide();
    EditArmed = false;
    takeEditorFont(itemFont(item, Z));
    EditLines = 1;
    EditVAlign = 1;
    double H = rowHeight;
    double W = 0;
    if (auto *range = qobject_cast<lattix::MergedRange *>(&item)) {
        range->RangeHeight = vb::Single(double(rowHeight) * (double(range->EndRow) - range->BeginRow + 1));
        range->RangeWidth = vb::Single(double(colWidth) * (double(range->EndCol) - range->BeginCol + 1));
        row = range->BeginRow;
        col = range->BeginCol;
        H = range->RangeHeight;
        W = range->RangeWidth;
    } else {
        W = object(object(colList).Item(col)).Width;
    }
    const double v = (H * Z - EditLineHeight) / 2;
    moveTwips(*Text1, object(object(colList).Item(col)).Left, object(object(rowList).Item(row)).Top + v, W,
              EditLineHeight);
    Text1->show();
    Text1->raise();
    EditTop = vb::Single(geometryTwips(*Text1).y());
    const bool shaded = sub ? PrintSubShade : PrintFootShade;
    setColours(*Text1, item.ForeColor(), shaded ? (sub ? m_subShadeColor : m_footShadeColor) : m_backColor);
    EditCommitted = false;
    EditorValidated = false;
    setAlignment(*Text1, item.AlignMent());
    Text1->setPlainText(editorForm(item.Text()));
    Text1->setFocus();
    Text1->moveCursor(QTextCursor::End);
    EditArmed = true;
}

// Growth: only upwards of the largest size this edit reached, so deleting lines never shrinks the editor.
void QGrid2::Text1_Change()
{
    if (!EditArmed) return;
    const vb::Long lines = vb::Long(editorLines().size());
    if (lines > EditLines) {
        const double height = double(EditLineHeight) * lines;
        const QRectF now = geometryTwips(*Text1);
        if (height > now.height() + 0.5) {
            const double grown = double(EditLineHeight) * (lines - EditLines);
            const double top = EditVAlign == 0 ? double(EditTop)
                               : EditVAlign == 1 ? EditTop - grown / 2
                                                 : EditTop - grown;
            moveTwips(*Text1, now.x(), top, now.width(), height);
        }
    }
    Q_EMIT Changed();
}

} // namespace lattix
