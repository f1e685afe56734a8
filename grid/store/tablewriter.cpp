// Writes a page as a grid table file: the head picture, nine zero bytes, then every record in file order.
#include "grid/model/objectref.h"
#include "grid/store/tablefile.h"
#include "grid/store/tablerecords.h"

#include <QBuffer>

using namespace Qt::StringLiterals;

namespace lattix::tablefile {

namespace {

constexpr int invalidPicture = 481;
constexpr int gapBytes = 9;

// Encodes the photo as BMP into memory. A null image or a failed encode raises error 481, and
// since this is the first step of write(), no record has been produced by then.
QByteArray headPicture(const QImage &photo)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (photo.isNull() || !photo.save(&buffer, "BMP"))
        throw vb::RuntimeError(invalidPicture, u"图片无效，不能保存"_s, {});
    return bytes;
}

// Both heading lines of the page share this layout. The font goes out in the order that
// transferFont uses for item records: name, size, bold, italic, strikethrough, underline.
void putBandLine(binfile::Stream &s, vb::Single height, const QString &text, vb::Long color, const gdi::Font &font)
{
    s.putSingle(height);
    s.putString(text);
    s.putLong(color);
    s.putString(font.name);
    s.putSingle(vb::Single(font.size));
    s.putBoolean(font.bold);
    s.putBoolean(font.italic);
    s.putBoolean(font.strikethrough);
    s.putBoolean(font.underline);
}

// Fills the fields that cells and merged ranges share; the caller adds the position fields. The
// order of assignments here has no effect on the file, because transfer() in tablerecords.h fixes
// the byte order.
void fillItem(ItemRecord &r, const CellBase &item, bool lineLocks)
{
    r.AlignMent = vb::toInteger(item.AlignMent());
    r.BackColor = item.BackColor();
    r.ForeColor = item.ForeColor();
    r.FontName = item.FontName();
    r.FontSize = item.FontSize();
    r.FontBold = item.FontBold();
    r.FontItalic = item.FontItalic();
    r.FontStrikethru = item.FontStrikethru();
    r.FontUnderline = item.FontUnderline();
    r.Text = item.Text();
    // The bands draw every inside line: their records carry no line locks.
    r.RightLineLocked = lineLocks && item.RightLineLocked();
    r.BottomLineLocked = lineLocks && item.BottomLineLocked();
    r.TagFlag = item.TagFlag;
    r.TagString = item.TagString;
    r.TagMin = item.TagMin;
    r.TagMax = item.TagMax;
    r.TagMethod = item.TagMethod;
    r.Locked = item.Locked;
    r.Encrypted = item.Encrypted;
    r.PasswordKey = item.PasswordKey();
    r.Password = item.Password();
    r.PasswordType = vb::toInteger(item.PasswordType());
    r.AlreadyEncrypt = item.AlreadyEncrypt();
    r.FlagDay = item.FlagDay;
    r.TagWeight = item.TagWeight;
    r.TagScore = item.TagScore;
    r.TagPassed = item.TagPassed;
    r.LeftDiagonal = item.LeftDiagonal();
    r.RightDiagonal = item.RightDiagonal();
}

// No count goes ahead of the cells, unlike putRanges, so nothing at this point in the bytes tells
// how many records follow.
void putCells(binfile::Stream &s, const Cells &cells, bool lineLocks)
{
    for (const auto &cell : cells) {
        CellRecord r;
        fillItem(r, *cell, lineLocks);
        // Set after fillItem, yet written between ForeColor and the font fields, as transfer() for
        // CellRecord orders them.
        r.Row = cell->Row;
        r.Col = cell->Col;
        r.Merged = cell->Merged;
        r.MergedRangeID = cell->MergedRangeID;
        putRecord(s, r);
    }
}

void putRanges(binfile::Stream &s, const MergedRanges &ranges, bool lineLocks)
{
    s.putLong(ranges.Count());
    for (const auto &range : ranges) {
        RangeRecord r;
        fillItem(r, *range, lineLocks);
        r.BeginRow = range->BeginRow;
        r.BeginCol = range->BeginCol;
        r.EndRow = range->EndRow;
        r.EndCol = range->EndCol;
        putRecord(s, r);
    }
}

// An object list: the grid's counter of the kind, the count, then the objects, each its own record.
template <typename Objects>
void putObjects(binfile::Stream &s, vb::Long counter, const Objects &objects)
{
    // The counter comes from the caller and is stored apart from the number of objects; the two
    // are not compared.
    s.putLong(counter);
    s.putLong(objects.Count());
    for (const auto &object : objects)
        putRecord(s, *object);
}

} // namespace

// Builds the whole file in memory and returns it. No names go with the fields, so a value is known
// by its position alone: adding, dropping or moving one put call shifts everything after it for
// the reader.
QByteArray write(const GridPage &g, const TableInfo &info)
{
    QByteArray bytes = headPicture(g.m_photoPicture);
    bytes.append(gapBytes, '\0');
    binfile::Stream s(bytes);
    // Stream positions count from 1, so the first free byte is size + 1: a picture of 1000 bytes
    // plus the gap gives 1009, and writing starts at 1010.
    s.seek(bytes.size() + 1);

    s.putSingle(g.m_pageWidth);
    s.putSingle(g.m_pageHeight);
    s.putSingle(g.m_zoomFactor);
    s.putLong(g.m_gridColor);
    s.putLong(g.m_backColor);
    s.putLong(g.m_backColorBk);
    s.putInteger(g.Orientation);

    s.putLong(info.TableID);
    s.putVariant(info.TableTag);
    s.putString(info.FileTitle);
    // Values of the page and of info alternate here because file order decides, not where a value
    // is kept.
    s.putLong(g.TablePage);
    s.putBoolean(g.PrintPage);
    s.putBoolean(info.CanEditTableTitle);
    s.putBoolean(info.CanEditHighwayName);
    s.putSingle(info.Score);
    s.putBoolean(info.Passed);
    s.putString(g.m_passwordKey);
    s.putString(g.m_password);
    s.putBoolean(g.Encrypted);

    s.putBoolean(g.PrintSubShade);
    s.putBoolean(g.PrintFootShade);
    putBandLine(s, g.m_highWayHeight, g.m_highWayTitle, g.m_highWayColor, g.m_highWayFont);
    putBandLine(s, g.m_titleHeight, g.m_title, g.m_titleColor, g.m_titleFont);
    s.putLong(g.m_borderLineWidth);
    s.putLong(g.m_insideLineWidth);

    // The three sections put columns before rows, but the fixed counts put rows before columns.
    // All are Longs, so a swapped pair would still compile and leave the file the same length.
    for (const vb::Long count : {g.m_subCols, g.m_subRows, g.m_cols, g.m_rows, g.m_footCols, g.m_footRows,
                                 g.m_fixedRows, g.m_fixedCols})
        s.putLong(count);
    s.putSingle(g.m_subRowHeight);
    s.putSingle(g.m_footRowHeight);
    for (const vb::Single offset : {g.m_offsetL, g.m_offsetT, g.m_offsetR, g.m_offsetB})
        s.putSingle(offset);

    // Neither list has a count ahead of it. Each entry is a Long and a Single, 8 bytes, so rows
    // and columns look alike in the file.
    for (const auto &row : object(g.RowList)) {
        s.putLong(row->Row);
        s.putSingle(row->Height);
    }
    for (const auto &col : object(g.ColList)) {
        s.putLong(col->Col);
        s.putSingle(col->Width);
    }

    putCells(s, object(g.SubCells), false);
    putCells(s, object(g.Cells), true);
    putCells(s, object(g.FootCells), false);
    // The ranges start with the body, while the cells above start with the sub band. Line locks
    // are kept for the body in both groups.
    putRanges(s, object(g.MergedRanges), true);
    putRanges(s, object(g.SubRanges), false);
    putRanges(s, object(g.FootRanges), false);

    // The index into objectCounters must match the kind written beside it: 0 lines, 1 circles, 2
    // triangles, 3 rectangles, 4 text pots.
    putObjects(s, info.objectCounters[0], object(g.LLines));
    putObjects(s, info.objectCounters[1], object(g.CCircles));
    putObjects(s, info.objectCounters[2], object(g.TTriangles));
    putObjects(s, info.objectCounters[3], object(g.RRectangles));
    putObjects(s, info.objectCounters[4], object(g.TextPots));

    const auto &signers = object(g.CellPasswords);
    s.putLong(signers.Count());
    // Filled by position, and both fields are strings, so a swapped pair would compile; the
    // password goes first.
    for (const auto &signer : signers)
        putRecord(s, SignerRecord{signer->Password, signer->SignName});
    const auto &units = object(g.cUnits);
    s.putLong(units.Count());
    for (const auto &unit : units)
        putRecord(s, UnitRecord{unit->UnitName, unit->ContractNo, unit->Tag});

    // The foot colour goes before the sub colour, the reverse of the two shade flags written
    // earlier.
    s.putLong(g.m_footShadeColor);
    s.putLong(g.m_subShadeColor);
    s.putBoolean(g.m_showPhoto);
    s.putSingle(g.m_photoX);
    s.putSingle(g.m_photoY);
    return bytes;
}

} // namespace lattix::tablefile
