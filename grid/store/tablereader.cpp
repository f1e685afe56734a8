// Reads a grid table file into a fresh page. Every count is bounded by what the page and the rest of the file
// can hold before anything is made for it, and every value is checked against the page's bounds: a value no
// writer can produce is damage; a value a setter refuses or corrects is handled as the setter does.
#include "grid/model/gridinvariants.h"
#include "grid/model/objectref.h"
#include "grid/model/pagebounds.h"
#include "grid/store/tablefile.h"
#include "grid/store/tablerecords.h"

#include "platform/binfile/boundedsingle.h"
#include "platform/binfile/file.h"
#include "platform/codepage/codepage.h"

#include <QFileInfo>
#include <QtEndian>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace lattix::tablefile {

namespace {

// The gap lies between the picture and the records. The reader steps over it without looking at
// its contents.
constexpr qint64 gapBytes = 9;
// About 1 cm (1440 / 2.54 twips). readOffsets applies it to the left and top margins; the right
// and bottom ones may go down to 0.
constexpr vb::Single marginFloorTwips = 567;
// Also what makes the fixed reads in readHead possible: the last one takes four bytes from offset
// 22 and so ends exactly at byte 26.
constexpr qint64 bmpHeaderBytes = 26; // file header and the picture size of the smallest info header

// ---- The head picture ----

[[noreturn]] void failAt(qint64 position, const QString &problem)
{
    throw binfile::FormatError(binfile::ErrorNumber::InvalidFileFormat, problem, position);
}

// What is wrong with a drawing object's coordinate or size that is no place on the page; empty if it is one.
QString placeProblem(vb::Single value, const QString &what)
{
    return binfile::singleProblem(value, -bounds::maxPageOffsetTwips, bounds::maxPageOffsetTwips, what);
}

// Offsets here count from 0, while the positions given to failAt count from 1. Neither helper
// checks the length, so the caller must know that the bytes are there.
quint32 u32At(const QByteArray &bytes, qint64 offset) { return qFromLittleEndian<quint32>(bytes.constData() + offset); }
quint16 u16At(const QByteArray &bytes, qint64 offset) { return qFromLittleEndian<quint16>(bytes.constData() + offset); }

// The head's length, from its own BMP header, and its picture, decoded only when its size fits a page.
qint64 readHead(const QByteArray &bytes, QImage &photo)
{
    if (bytes.size() < bmpHeaderBytes || bytes[0] != 'B' || bytes[1] != 'M')
        failAt(1, u"文件头不是 BMP 图片，不是表格文件"_s);
    const qint64 length = u32At(bytes, 2);
    // The picture must leave room for the gap: in a file of 100 bytes it may be at most 91 bytes
    // long. The length field is at offset 2, hence position 3 in the message.
    if (length < bmpHeaderBytes || length > bytes.size() - gapBytes)
        failAt(3, u"文件头图片长度 %1 与文件长度 %2 不符"_s.arg(length).arg(bytes.size()));
    qint64 width = 0;
    qint64 height = 0;
    // This header holds width and height as unsigned 16-bit numbers at offsets 18 and 20; the
    // later ones hold signed 32-bit numbers at 18 and 22.
    if (u32At(bytes, 14) == 12) { // the old, 16-bit picture header
        width = u16At(bytes, 18);
        height = u16At(bytes, 20);
    } else {
        width = qint32(u32At(bytes, 18));
        // A BMP stored from the top row down has a negative height. It is widened to 64 bits
        // first, because the absolute value of the smallest 32-bit number does not fit in 32 bits.
        height = std::abs(qint64(qint32(u32At(bytes, 22))));
    }
    // Tested on the header alone, before decoding, so that a short file claiming a huge picture
    // does not make the decoder reserve memory for it.
    if (width < 1 || height < 1 || width > bounds::maxPhotoSidePixels || height > bounds::maxPhotoSidePixels)
        failAt(19, u"文件头图片尺寸 %1 x %2 像素超出页面（最大 %3 x %3）"_s.arg(width).arg(height)
                       .arg(bounds::maxPhotoSidePixels));
    // The decoder sees only the picture's own bytes, not the gap and the records behind it.
    photo = QImage::fromData(QByteArrayView(bytes.constData(), length), "BMP");
    if (photo.isNull())
        failAt(1, u"文件头图片已损坏"_s);
    return length;
}

// ---- Reading with checks ----

class Reader
{
public:
    // g refers to the page inside out, so whatever is read goes straight into the result.
    Reader(binfile::Stream &stream, Content &out) : s(stream), out(out), g(out.page) {}

    void readAll();

private:
    vb::Single number(const QString &what)
    {
        // Sets no finite limit. The callers judge the value themselves, because their rules are
        // not a plain closed range: readPage wants more than 0, readOffsets compares with other
        // margins.
        constexpr double any = std::numeric_limits<double>::infinity();
        return binfile::getSingleWithin(s, -any, any, what);
    }

    vb::Single within(const QString &what, double low, double high)
    {
        return binfile::getSingleWithin(s, low, high, what);
    }

    vb::Single height(const QString &what) { return within(what, 0, bounds::maxRowHeightTwips); }
    vb::Single fontSize() { return within(u"字号"_s, 0, bounds::maxFontPoints); }

    vb::Long penWidth(const QString &what)
    {
        // Taken before the read, so that the message points at the start of the field and not
        // behind it. The other checks that keep a position do the same.
        const qint64 at = s.position();
        const vb::Long value = s.getLong();
        if (value < 0 || value > bounds::maxPenWidthPixels)
            s.failAt(at, u"%1 %2 超出范围（0 到 %3）"_s.arg(what).arg(value).arg(bounds::maxPenWidthPixels));
        return value;
    }

    // A password key holds only single-byte characters, as its setter demands.
    void checkKey(const QString &key, qint64 at)
    {
        // Goes by whole code points, so a character stored as a surrogate pair is judged once, as
        // itself, and not as two halves.
        for (const char32_t character : key.toUcs4()) {
            if (codepage::isDoubleByte(character))
                s.failAt(at, u"密钥含有汉字"_s);
        }
    }

    QString key()
    {
        const qint64 at = s.position();
        QString value = s.getString();
        checkKey(value, at);
        return value;
    }

    // A Long count of items behind it, each at least minItemBytes long: refused when above cap or more than
    // the rest of the file holds.
    vb::Long count(const QString &what, qint64 minItemBytes, qint64 cap)
    {
        // The 4 bytes are the count itself, which is still unread. With 104 bytes left and items
        // of at least 20 bytes, (104 - 4) / 20 allows 5 items.
        const qint64 fits = std::max<qint64>(0, s.remaining() - 4) / minItemBytes;
        // The Long maximum takes part in the minimum so that the conversion to Long cannot
        // overflow, whatever the other two limits are.
        return s.getCount(vb::Long(std::min({fits, cap, qint64(std::numeric_limits<vb::Long>::max())})), what);
    }

    void notice(const QString &text, const QString &title)
    {
        // The message is only collected. The reader goes on, and the caller shows it once the page
        // is in place.
        out.notices.append({text, ui::Icon::Critical, ui::Buttons::Ok, title});
    }

    void readPage();
    void readTableInfo();
    void readBandLine(vb::Single &heightTwips, QString &text, vb::Long &color, gdi::Font &font);
    void readDimensions();
    void readOffsets();
    void readRowsAndCols();
    void readCells(const std::shared_ptr<Cells> &cells, vb::Long R, vb::Long C, bool body, const QString &region);
    void readItem(CellBase &item, const ItemRecord &r, bool body, qint64 at);
    void readRanges(const std::shared_ptr<MergedRanges> &ranges, const std::shared_ptr<Cells> &cells,
                    const std::shared_ptr<Rows> &rows, const std::shared_ptr<Cols> &cols, vb::Long R, vb::Long C,
                    bool body, const QString &region);
    template <typename Objects, typename Record = ShapeRecord>
    void readObjects(Objects &objects, vb::Long &counter, const QString &what);
    void readSignersAndUnits();

    binfile::Stream &s;
    Content &out;
    GridPage &g;
};

// The calls follow the order of the file, and later steps also lean on earlier ones: margins need
// the page size, cells need the counts and pen widths, and ranges are checked against the finished
// cells, rows and columns. Moving a call breaks the reading position and may break these too.
void Reader::readAll()
{
    readPage();
    readTableInfo();
    g.PrintSubShade = s.getBoolean();
    g.PrintFootShade = s.getBoolean();
    readBandLine(g.m_highWayHeight, g.m_highWayTitle, g.m_highWayColor, g.m_highWayFont);
    readBandLine(g.m_titleHeight, g.m_title, g.m_titleColor, g.m_titleFont);
    // Both widths must be known before the main body is read, because applyEdges copies them into
    // each cell and range.
    g.m_borderLineWidth = penWidth(u"外框线宽"_s);
    g.m_insideLineWidth = penWidth(u"内线线宽"_s);
    readDimensions();
    readOffsets();
    readRowsAndCols();
    readCells(g.SubCells, g.m_subRows, g.m_subCols, false, u"副标题区"_s);
    readCells(g.Cells, g.m_rows, g.m_cols, true, u"表体"_s);
    readCells(g.FootCells, g.m_footRows, g.m_footCols, false, u"表尾区"_s);
    readRanges(g.MergedRanges, g.Cells, g.RowList, g.ColList, g.m_rows, g.m_cols, true, u"表体"_s);
    readRanges(g.SubRanges, g.SubCells, g.SubRowList, g.SubColList, g.m_subRows, g.m_subCols, false,
               u"副标题区"_s);
    readRanges(g.FootRanges, g.FootCells, g.FootRowList, g.FootColList, g.m_footRows, g.m_footCols, false,
               u"表尾区"_s);
    readObjects(*g.LLines, out.info.objectCounters[0], u"直线"_s);
    readObjects(*g.CCircles, out.info.objectCounters[1], u"圆"_s);
    readObjects(*g.TTriangles, out.info.objectCounters[2], u"三角形"_s);
    readObjects(*g.RRectangles, out.info.objectCounters[3], u"矩形"_s);
    // The record type is named here because the template otherwise assumes ShapeRecord, which has
    // no text fields.
    readObjects<TextPots, TextPotRecord>(*g.TextPots, out.info.objectCounters[4], u"文字对象"_s);
    readSignersAndUnits();
    // The foot band's colour is stored before the sub-title band's, the reverse of the order used
    // for the bands elsewhere in the file.
    const vb::Long footShade = s.getLong();
    const vb::Long subShade = s.getLong();
    // Black is no shading colour, as the setters have it.
    g.m_subShadeColor = subShade == 0 ? vb::rgb(204, 204, 204) : subShade;
    g.m_footShadeColor = footShade == 0 ? vb::rgb(204, 204, 204) : footShade;
    g.m_showPhoto = s.getBoolean();
    // The photo's corner is a place on the page.
    g.m_photoX = within(u"照片位置"_s, -bounds::maxPageOffsetTwips, bounds::maxPageOffsetTwips);
    g.m_photoY = within(u"照片位置"_s, -bounds::maxPageOffsetTwips, bounds::maxPageOffsetTwips);
}

void Reader::readPage()
{
    for (vb::Single GridPage::*side : {&GridPage::m_pageWidth, &GridPage::m_pageHeight}) {
        const qint64 at = s.position();
        const vb::Single value = number(u"页面尺寸"_s);
        // Written as a negation so that NaN, for which every comparison is false, is refused as
        // well.
        if (!(value > 0) || value > bounds::maxPageSideTwips)
            s.failAt(at, u"页面尺寸 %1 超出范围（大于 0，至多 %2 缇）"_s.arg(value).arg(bounds::maxPageSideTwips));
        g.*side = value;
    }
    const qint64 at = s.position();
    g.m_zoomFactor = number(u"显示比例"_s);
    // The negation catches NaN here too.
    if (!(g.m_zoomFactor > 0))
        s.failAt(at, u"显示比例 %1 不是正数"_s.arg(g.m_zoomFactor));
    g.m_gridColor = s.getLong();
    g.m_backColor = s.getLong();
    g.m_backColorBk = s.getLong();
    g.Orientation = s.getInteger();
}

void Reader::readTableInfo()
{
    TableInfo &info = out.info;
    info.TableID = s.getLong();
    info.TableTag = s.getVariant();
    info.FileTitle = s.getString();
    g.TablePage = s.getLong();
    g.PrintPage = s.getBoolean();
    info.CanEditTableTitle = s.getBoolean();
    info.CanEditHighwayName = s.getBoolean();
    info.Score = s.getSingle();
    info.Passed = s.getBoolean();
    g.m_passwordKey = key();
    g.m_password = s.getString();
    g.Encrypted = s.getBoolean();
}

void Reader::readBandLine(vb::Single &heightTwips, QString &text, vb::Long &color, gdi::Font &font)
{
    // Serves the highway line and the title line, which are stored in the same form. Height and
    // font size are checked against limits; text, colour and font name are taken as they come.
    heightTwips = height(u"行高"_s);
    text = s.getString();
    color = s.getLong();
    font.name = s.getString();
    font.size = fontSize();
    font.bold = s.getBoolean();
    font.italic = s.getBoolean();
    font.strikethrough = s.getBoolean();
    font.underline = s.getBoolean();
}

void Reader::readDimensions()
{
    // All eight counts are read before any is judged, so a failure in one of them is reported at
    // the start of the group.
    const qint64 at = s.position();
    vb::Long counts[8];
    for (vb::Long &n : counts)
        n = s.getLong();
    // The three regions store columns before rows, but the fixed counts come rows first. The names
    // must stay in this order.
    const auto [subCols, subRows, cols, rows, footCols, footRows, fixedRows, fixedCols] = counts;
    for (const auto &[r, c, name] : {std::tuple{subRows, subCols, u"副标题区"_s}, {rows, cols, u"表体"_s},
                                     {footRows, footCols, u"表尾区"_s}}) {
        // Has to come before the products below and before any count is stored in the page.
        if (!bounds::countsFit(r, c))
            s.failAt(at, u"%1 %2 行 %3 列超出一页所能容纳"_s.arg(name).arg(r).arg(c));
    }
    g.m_subRowHeight = height(u"副标题区行高"_s);
    g.m_footRowHeight = height(u"表尾区行高"_s);

    // The rest of the file must hold a record for every row, column and cell before any is made.
    const qint64 cells = qint64(subRows) * subCols + qint64(rows) * cols + qint64(footRows) * footCols;
    // The 16 bytes are the four margins, and each main-body row or column takes 8 (a number and a
    // size). Rows and columns of the bands are not stored, so only their cells count. A 10 x 5
    // body without bands needs 16 + 15 * 8 = 136 bytes plus 50 cell records. The products are
    // 64-bit so that they do not overflow.
    const qint64 needed = 16 + (qint64(rows) + cols) * 8 + cells * minimumBytes<CellRecord>();
    if (needed > s.remaining())
        s.failAt(at, u"行列数（表体 %1 x %2，单元格共 %3 个）超出文件所含数据"_s.arg(rows).arg(cols).arg(cells));

    g.m_subCols = subCols;
    g.m_subRows = subRows;
    g.m_cols = cols;
    g.m_rows = rows;
    g.m_footCols = footCols;
    g.m_footRows = footRows;
    if (rows > 0 && cols > 0)
        g.IsEmpty = false;
    // Too many fixed rows is not damage: the page's field stays as it is, a message is noted and
    // reading goes on. Fixed columns are treated alike.
    if (fixedRows > rows)
        notice(u"固定行数不能大于总行数！"_s, u"无效属性值"_s);
    else
        g.m_fixedRows = fixedRows;
    if (fixedCols > cols)
        notice(u"固定列数不能大于总列数！"_s, u"无效属性值"_s);
    else
        g.m_fixedCols = fixedCols;
}

void Reader::readOffsets()
{
    // In the setters' order, each checked against the margins in force when it is set.
    const struct
    {
        vb::Single GridPage::*field;
        vb::Single GridPage::*side;
        vb::Single GridPage::*opposite;
        vb::Single floor;
        const char16_t *refusal;
    } margins[] = {
        {&GridPage::m_offsetL, &GridPage::m_pageWidth, &GridPage::m_offsetR, marginFloorTwips,
         u"该数值不能大于页面宽度与右边距的差值！"},
        {&GridPage::m_offsetT, &GridPage::m_pageHeight, &GridPage::m_offsetB, marginFloorTwips,
         u"该数值不能大于页面高度与底边距的差值！"},
        {&GridPage::m_offsetR, &GridPage::m_pageWidth, &GridPage::m_offsetL, 0,
         u"该数值不能大于页面宽度与左边距的差值！"},
        {&GridPage::m_offsetB, &GridPage::m_pageHeight, &GridPage::m_offsetT, 0,
         u"该数值不能大于页面高度与顶边距的差值！"},
    };
    // Left and top are checked against the right and bottom margins of the starting page, since
    // those of the file come later; right and bottom are then checked against the new left and
    // top. Example: page width 12000 and old right margin 1000 allow a left margin up to 11000. A
    // stored 300 is raised to 567, after which the right margin may be at most 11433.
    for (const auto &m : margins) {
        const vb::Single value = number(u"页边距"_s);
        // A margin that is too large is refused and the field keeps its value, while one that is
        // too small is raised to its floor without a message.
        if (value > g.*m.side - g.*m.opposite)
            notice(QString::fromUtf16(m.refusal), u"无效属性值"_s);
        else
            g.*m.field = std::max(value, m.floor);
    }
}

// Rows and columns in the order stored; a number the file leaves out keeps the default size.
void Reader::readRowsAndCols()
{
    auto &rows = object(g.RowList);
    for (vb::Long i = 0; i < g.m_rows; ++i) {
        const qint64 at = s.position();
        const vb::Long n = s.getLong();
        const vb::Single h = height(u"行高"_s);
        if (n < 1 || n > g.m_rows)
            s.failAt(at, u"行号 %1 超出表体（1 到 %2）"_s.arg(n).arg(g.m_rows));
        // A number that occurs twice sets the same row again, so the last height wins. With three
        // rows stored as 1, 1, 3, row 1 gets the second height and row 2 is added with the default
        // height in the loop below.
        auto row = rows.Item(n);
        (row ? *row : *rows.Add(n, h)).Height = h;
    }
    for (vb::Long n = 1; n <= g.m_rows; ++n) {
        if (!rows.Item(n))
            rows.Add(n, defaults::rowHeight);
    }
    auto &cols = object(g.ColList);
    for (vb::Long i = 0; i < g.m_cols; ++i) {
        const qint64 at = s.position();
        const vb::Long n = s.getLong();
        const vb::Single w = within(u"列宽"_s, 0, bounds::maxColWidthTwips);
        if (n < 1 || n > g.m_cols)
            s.failAt(at, u"列号 %1 超出表体（1 到 %2）"_s.arg(n).arg(g.m_cols));
        // Repeated column numbers are handled as for rows: the last width stands, and the gap left
        // elsewhere is filled below.
        auto col = cols.Item(n);
        (col ? *col : *cols.Add(n, w)).Width = w;
    }
    for (vb::Long n = 1; n <= g.m_cols; ++n) {
        if (!cols.Item(n))
            cols.Add(n, defaults::colWidth);
    }
    // The bands' rows and columns take their sizes from the band and the layout.
    for (const auto &[list, count] : {std::pair{g.SubRowList, g.m_subRows}, {g.FootRowList, g.m_footRows}}) {
        for (vb::Long n = 1; n <= count; ++n)
            list->Add(n, defaults::rowHeight);
    }
    for (const auto &[list, count] : {std::pair{g.SubColList, g.m_subCols}, {g.FootColList, g.m_footCols}}) {
        for (vb::Long n = 1; n <= count; ++n)
            list->Add(n, defaults::colWidth);
    }
}

// The edge rule of the main body: border width on the table's outer edges, inside width elsewhere.
void applyEdges(CellBase &item, const GridPage &g, vb::Long r1, vb::Long c1, vb::Long r2, vb::Long c2)
{
    // A range passes its first and last row and column, a single cell passes its own twice. In a
    // table of 5 columns, a range over columns 2 to 5 gets the inside width on its left and the
    // border width on its right.
    item.LineWidthL = c1 == 1 ? g.m_borderLineWidth : g.m_insideLineWidth;
    item.LineWidthT = r1 == 1 ? g.m_borderLineWidth : g.m_insideLineWidth;
    item.LineWidthR = c2 == g.m_cols ? g.m_borderLineWidth : g.m_insideLineWidth;
    item.LineWidthB = r2 == g.m_rows ? g.m_borderLineWidth : g.m_insideLineWidth;
}

void Reader::readItem(CellBase &item, const ItemRecord &r, bool body, qint64 at)
{
    // Both checks come before the first setter, and they report the start of the record, since the
    // record has been read whole by now. The finite test is needed for NaN, which would pass the
    // two comparisons.
    if (!std::isfinite(r.FontSize) || r.FontSize < 0 || r.FontSize > bounds::maxFontPoints)
        s.failAt(at, u"字号 %1 超出范围"_s.arg(r.FontSize));
    checkKey(r.PasswordKey, at);
    item.setAlignMent(r.AlignMent);
    item.setBackColor(r.BackColor);
    item.setForeColor(r.ForeColor);
    item.setFontName(r.FontName);
    item.setFontSize(r.FontSize);
    item.setFontBold(r.FontBold);
    item.setFontItalic(r.FontItalic);
    item.setFontStrikethru(r.FontStrikethru);
    item.setFontUnderline(r.FontUnderline);
    item.setText(r.Text);
    item.TagFlag = r.TagFlag;
    item.TagString = r.TagString;
    item.TagMax = r.TagMax;
    item.TagMin = r.TagMin;
    item.TagMethod = r.TagMethod;
    // Line locks are taken over for the main body only; in a band the stored values are read and
    // dropped.
    if (body) {
        item.setRightLineLocked(r.RightLineLocked);
        item.setBottomLineLocked(r.BottomLineLocked);
    }
    item.Locked = r.Locked;
    item.Encrypted = r.Encrypted;
    item.setPasswordKey(r.PasswordKey);
    item.setPasswordVerifier(r.Password);
    item.setPasswordType(r.PasswordType);
    item.setAlreadyEncrypt(r.AlreadyEncrypt);
    item.FlagDay = r.FlagDay;
    item.TagWeight = r.TagWeight;
    item.TagScore = r.TagScore;
    item.TagPassed = r.TagPassed;
    item.setLeftDiagonal(r.LeftDiagonal);
    item.setRightDiagonal(r.RightDiagonal);
}

// The cells in the order stored, which is the collection's order; a position the file leaves out gets a
// new cell as the count setters make it.
void Reader::readCells(const std::shared_ptr<Cells> &cellList, vb::Long R, vb::Long C, bool body,
                       const QString &region)
{
    auto &cells = object(cellList);
    // Used both for positions found in the file and for those it leaves out, so that either kind
    // of cell gets its place and, in the main body, its edge widths in the same way.
    const auto make = [&](vb::Long row, vb::Long col) {
        auto cell = cells.Add(cellKey(row, col, C));
        cell->Row = row;
        cell->Col = col;
        if (body)
            applyEdges(*cell, g, row, col, row, col);
        return cell;
    };
    // Widened before multiplying, so that the product cannot overflow a Long.
    const qint64 records = qint64(R) * C;
    for (qint64 i = 0; i < records; ++i) {
        const qint64 at = s.position();
        const CellRecord r = getRecord<CellRecord>(s);
        // Comes before cellKey, so that a key is only ever formed from a position inside the
        // region.
        if (r.Row < 1 || r.Row > R || r.Col < 1 || r.Col > C)
            s.failAt(at, u"%1单元格 (%2, %3) 不在 %4 行 %5 列之内"_s.arg(region).arg(r.Row).arg(r.Col).arg(R).arg(C));
        // A second record for the same position overwrites the first cell's values instead of
        // adding a cell.
        auto cell = cells.Item(cellKey(r.Row, r.Col, C));
        if (!cell)
            cell = make(r.Row, r.Col);
        readItem(*cell, r, body, at);
        // The merge marks are taken on trust at this point; readRanges compares them with the
        // ranges once those are loaded.
        cell->Merged = r.Merged;
        cell->MergedRangeID = r.MergedRangeID;
    }
    // Every position was checked and repeats share a cell, so equal numbers mean that no position
    // is missing. In a 2 x 3 region, six records with one repeat make five cells, and the pass
    // below adds the sixth.
    if (cells.Count() == records)
        return;
    for (vb::Long row = 1; row <= R; ++row) {
        for (vb::Long col = 1; col <= C; ++col) {
            // In a band the last column is tested first: a band with a single column is therefore
            // aligned right, although that column is also the first.
            if (!cells.Item(cellKey(row, col, C)))
                make(row, col)->setAlignMent(body ? defaults::alignment
                                                  : col == C ? CellRightCenter
                                                  : col == 1 ? CellLeftCenter
                                                             : defaults::alignment);
        }
    }
}

void Reader::readRanges(const std::shared_ptr<MergedRanges> &rangeList, const std::shared_ptr<Cells> &cells,
                        const std::shared_ptr<Rows> &rows, const std::shared_ptr<Cols> &cols, vb::Long R, vb::Long C,
                        bool body, const QString &region)
{
    auto &ranges = object(rangeList);
    const qint64 listAt = s.position();
    // Ranges do not overlap: a region holds at most one range a cell.
    const vb::Long n = count(region + u"合并区域数"_s, minimumBytes<RangeRecord>(), qint64(R) * C);
    for (vb::Long i = 0; i < n; ++i) {
        const qint64 at = s.position();
        const RangeRecord r = getRecord<RangeRecord>(s);
        // Together these tests bound all four numbers: the beginnings are at least 1, the ends at
        // most R and C, and no beginning lies behind its end. A range of one cell passes.
        if (r.BeginRow < 1 || r.BeginCol < 1 || r.EndRow > R || r.EndCol > C || r.BeginRow > r.EndRow
            || r.BeginCol > r.EndCol)
            s.failAt(at, u"%1合并区域 (%2, %3)-(%4, %5) 不在 %6 行 %7 列之内"_s.arg(region)
                             .arg(r.BeginRow).arg(r.BeginCol).arg(r.EndRow).arg(r.EndCol).arg(R).arg(C));
        const vb::Long key = cellKey(r.BeginRow, r.BeginCol, C);
        // Ranges are keyed by their top left cell, so two that begin at the same cell collide
        // here. Other disagreements are left to checkRegion.
        if (ranges.Item(key))
            s.failAt(at, u"%1有两个合并区域起于 (%2, %3)"_s.arg(region).arg(r.BeginRow).arg(r.BeginCol));
        auto range = ranges.Add(key);
        readItem(*range, r, body, at);
        range->BeginRow = r.BeginRow;
        range->BeginCol = r.BeginCol;
        range->EndRow = r.EndRow;
        range->EndCol = r.EndCol;
        if (body)
            applyEdges(*range, g, r.BeginRow, r.BeginCol, r.EndRow, r.EndCol);
    }
    // Runs only after the whole list is in, because cells and ranges can be compared only when
    // both are complete.
    const QStringList problems = checkRegion(region, *cells, ranges, *rows, *cols, R, C);
    // A mismatch need not belong to one record, so the position given is that of the list, and
    // only the first problem is named.
    if (!problems.isEmpty())
        s.failAt(listAt, u"合并单元格与合并区域不符：%1"_s.arg(problems.first()));
}

// An object list: the counter, the count, then the objects under their IDs, their positions numbers and
// their pens and fonts within the page's bounds.
template <typename Objects, typename Record>
void Reader::readObjects(Objects &objects, vb::Long &counter, const QString &what)
{
    counter = s.getLong();
    // No limit follows from the page for these lists, so the length of the rest of the file is
    // what bounds the count.
    const vb::Long n = count(what + u"数"_s, minimumBytes<Record>(), std::numeric_limits<vb::Long>::max());
    for (vb::Long i = 0; i < n; ++i) {
        const qint64 at = s.position();
        const Record r = getRecord<Record>(s);
        const QString object = u"%1 %2 "_s.arg(what).arg(r.ID);
        // Shapes have two points and a pen, text objects a corner, a size and a font. The choice
        // is made at compile time because neither record has the other's fields.
        if constexpr (std::is_same_v<Record, ShapeRecord>) {
            for (const vb::Single v : {r.X1, r.Y1, r.X2, r.Y2}) {
                if (!bounds::isPagePlace(v))
                    s.failAt(at, placeProblem(v, object + u"的坐标"_s));
            }
            if (r.LineWidth < 0 || r.LineWidth > bounds::maxPenWidthPixels)
                s.failAt(at, object + u"的线宽 %1 超出范围"_s.arg(r.LineWidth));
        } else {
            for (const vb::Single v : {r.X, r.Y, r.Height, r.Width}) {
                if (!bounds::isPagePlace(v))
                    s.failAt(at, placeProblem(v, object + u"的位置"_s));
            }
            if (!std::isfinite(r.FontSize) || r.FontSize < 0 || r.FontSize > bounds::maxFontPoints)
                s.failAt(at, object + u"的字号 %1 超出范围"_s.arg(r.FontSize));
        }
        // Tested before Add, so that a repeated ID is reported as damage and does not touch the
        // object already read.
        if (objects.Item(r.ID))
            s.failAt(at, u"两个%1的编号都是 %2"_s.arg(what).arg(r.ID));
        // Assigns only the record part of the new object, which takes over all stored fields at
        // once. A field added to the record needs no change here.
        static_cast<Record &>(*objects.Add(r.ID)) = r;
    }
}

void Reader::readSignersAndUnits()
{
    const vb::Long signers = count(u"签名人数"_s, minimumBytes<SignerRecord>(), std::numeric_limits<vb::Long>::max());
    for (vb::Long i = 0; i < signers; ++i) {
        const SignerRecord r = getRecord<SignerRecord>(s);
        // Goes into the list in out and not into the registry, which still belongs to the starting
        // page: a later failure must leave that page unchanged.
        out.signers.append({r.Password, r.SignName});
    }
    const vb::Long units = count(u"单位名称数"_s, minimumBytes<UnitRecord>(), std::numeric_limits<vb::Long>::max());
    for (vb::Long i = 0; i < units; ++i) {
        UnitRecord r = getRecord<UnitRecord>(s);
        out.units.append({r.UnitName, r.ContractNo, r.Tag});
    }
}

} // namespace

qint64 recordsStart(const QByteArray &bytes)
{
    if (bytes.size() < bmpHeaderBytes || bytes[0] != 'B' || bytes[1] != 'M')
        return 0;
    // A picture of 1000 bytes and the gap take positions 1 to 1009, so the records begin at 1010.
    // The length is not compared with the file, so the result may lie behind its end; readHead
    // makes that check.
    return qint64(u32At(bytes, 2)) + gapBytes + 1;
}

Content read(const QByteArray &bytes, const GridPage &base)
{
    Content out;
    // The copy brings over the fields the file does not hold. Its lists are held through pointers,
    // so each list that the reader fills must be replaced below before reading starts; one left
    // out would be filled in the starting page too.
    out.page = base;
    GridPage &g = out.page;
    // Everything the file holds is made anew; the registry and the names stay the base page's.
    g.Cells = std::make_shared<Cells>();
    g.SubCells = std::make_shared<Cells>();
    g.FootCells = std::make_shared<Cells>();
    g.MergedRanges = std::make_shared<MergedRanges>();
    g.SubRanges = std::make_shared<MergedRanges>();
    g.FootRanges = std::make_shared<MergedRanges>();
    g.RowList = std::make_shared<Rows>();
    g.SubRowList = std::make_shared<Rows>();
    g.FootRowList = std::make_shared<Rows>();
    g.ColList = std::make_shared<Cols>();
    g.SubColList = std::make_shared<Cols>();
    g.FootColList = std::make_shared<Cols>();
    g.LLines = std::make_shared<LLines>();
    g.CCircles = std::make_shared<CCircles>();
    g.TTriangles = std::make_shared<TTriangles>();
    g.RRectangles = std::make_shared<RRectangles>();
    g.TextPots = std::make_shared<TextPots>();

    // readFile makes this check from the file's size, but read can also be called directly with
    // bytes.
    if (bytes.size() > maxFileBytes)
        failAt(1, u"文件长度 %1 字节超出表格文件所能有的 %2 字节"_s.arg(bytes.size()).arg(maxFileBytes));
    // Fails before any record is read if the head is bad, and its length is what tells where the
    // records start.
    const qint64 head = readHead(bytes, g.m_photoPicture);
    out.startPosition = head + gapBytes + 1;

    QByteArray records = bytes; // shares the data: the stream only reads
    binfile::Stream stream(records);
    stream.seek(out.startPosition);
    Reader(stream, out).readAll();
    // Reading ends with the last known field; bytes that follow are not looked at, and this
    // position lets the caller tell.
    out.endPosition = stream.position();
    return out;
}

Content readFile(const QString &path, const GridPage &base, qint64 *start)
{
    const QFileInfo info(path);
    // The size comes from the directory entry, so a file that is too large is never loaded. A path
    // that is no file skips this test and is left for the open below to report.
    if (info.isFile() && info.size() > maxFileBytes) {
        throw binfile::FormatError(binfile::ErrorNumber::InvalidFileFormat,
                                   u"文件长度 %1 字节超出表格文件所能有的 %2 字节"_s.arg(info.size()).arg(maxFileBytes),
                                   1);
    }
    const binfile::File file = binfile::File::openForReading(path);
    // Set before read is called, so that the caller still has the value when read throws. It is 0
    // when the bytes do not begin with a BMP header.
    if (start)
        *start = recordsStart(file.bytes());
    return read(file.bytes(), base);
}

} // namespace lattix::tablefile
