/*
 * Turns the sheet state held by an XlsxWorkbook into an xlsx file through libxlsxwriter. save()
 * has XlsxFile build the workbook at a temporary path: its constructor opens the book with one
 * worksheet, write() copies sizes, merges and cells, and close() produces the file, after which
 * the save is committed. Formats are created on first use and shared between cells that look
 * alike. A library error on the way becomes a vb::RuntimeError, so the commit is not reached.
 */
#include "platform/workbook/xlsxworkbook.h"

#include "platform/binfile/file.h"
#include "platform/vb/error.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <xlsxwriter.h>

using namespace Qt::StringLiterals;

namespace workbook {
namespace {

constexpr int maxSheetNameLength = 31;

// The two sides order the bytes differently: gdi::Color has red in the lowest byte, libxlsxwriter
// in the highest. Pure red 0x0000FF thus becomes 0xFF0000, while green stays in the middle.
lxw_color_t toLxwColor(gdi::Color color)
{
    const lxw_color_t rgb = lxw_color_t((color & 0xFF) << 16 | (color & 0xFF00) | ((color >> 16) & 0xFF));
    // libxlsxwriter reads 0 as "no colour"; black has its own value.
    return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : rgb;
}

uint8_t toLxwBorder(const BorderLine &line)
{
    return line.weight == BorderWeight::Hairline ? LXW_BORDER_HAIR : LXW_BORDER_THIN;
}

// The file format writes a character it cannot hold as _xHHHH_ (libxlsxwriter does so for control characters); a
// text that holds such a sequence itself keeps it by writing the sequence's underscore as _x005F_.
QByteArray cellText(const QString &text)
{
    // The lookahead takes only the underscore, so one shared by two sequences is still seen by
    // both: _x0041_x0042_ becomes _x005F_x0041_x005F_x0042_, and the last underscore stays because
    // no sequence starts there.
    static const QRegularExpression escapeStart(u"_(?=x[0-9A-Fa-f]{4}_)"_s);
    QString escaped = text;
    escaped.replace(escapeStart, u"_x005F_"_s);
    return escaped.toUtf8();
}

// A text that names every part of a format, so that equal formats share one entry of the workbook.
QString formatKey(const CellFormat &format)
{
    // Parts that are not set add nothing, and the letter before each part keeps them apart:
    // centred text on a grey rgb(204,204,204) fill gives h1;p13421772;. A property added to
    // CellFormat must be added here too, or cells that differ only in it would share one format.
    QString key;
    if (format.font) {
        const gdi::Font &font = *format.font;
        // Seventeen significant digits tell any two different doubles apart, so sizes that are
        // merely close do not fall together. The font colour is part of the font's section because
        // describe() applies it only together with a font.
        key += u"f%1|%2|%3%4%5%6|%7;"_s.arg(font.name, QString::number(font.size, 'g', 17))
                   .arg(int(font.bold))
                   .arg(int(font.italic))
                   .arg(int(font.underline))
                   .arg(int(font.strikethrough))
                   .arg(format.fontColor);
    }
    if (format.horizontal)
        key += u"h%1;"_s.arg(int(*format.horizontal));
    if (format.vertical)
        key += u"v%1;"_s.arg(int(*format.vertical));
    if (format.fill)
        key += u"p%1;"_s.arg(*format.fill);
    for (std::size_t side = 0; side < format.borders.size(); ++side) {
        if (const auto &line = format.borders[side])
            key += u"b%1:%2:%3;"_s.arg(side).arg(int(line->weight)).arg(line->color);
    }
    return key;
}

// The libxlsxwriter workbook of one save; freed on every way out.
class XlsxFile
{
public:
    XlsxFile(const QString &path, const QString &sheetName) : m_path(path)
    {
        m_book = workbook_new(QFile::encodeName(path).constData());
        if (!m_book)
            fail(LXW_ERROR_MEMORY_MALLOC_FAILED);
        m_sheet = workbook_add_worksheet(m_book, sheetName.toUtf8().constData());
        if (!m_sheet)
            fail(LXW_ERROR_PARAMETER_VALIDATION);
    }
    ~XlsxFile()
    {
        // This matters when write() throws and close() is never reached: the book is released
        // without a file being produced. After close() the pointer is null and there is nothing
        // left to free.
        if (m_book)
            lxw_workbook_free(m_book);
    }
    // The object owns the book through a bare pointer, and a copy would free it a second time.
    XlsxFile(const XlsxFile &) = delete;
    XlsxFile &operator=(const XlsxFile &) = delete;

    void write(const SheetState &state)
    {
        // The state counts rows and columns from 1, libxlsxwriter from 0, hence the subtraction
        // here and in the loops below.
        for (const auto &[column, width] : state.columnWidths())
            check(worksheet_set_column(m_sheet, lxw_col_t(column - 1), lxw_col_t(column - 1), width, nullptr));
        for (const auto &[row, points] : state.rowHeights())
            check(worksheet_set_row(m_sheet, lxw_row_t(row - 1), points, nullptr));
        // Merging writes to the cells of the block itself, an empty text at the top left and
        // blanks elsewhere. It therefore has to come before the cells, whose texts and formats
        // then replace those entries; the other way round the merge would wipe them.
        for (const CellRange &range : state.merges())
            check(worksheet_merge_range(m_sheet, lxw_row_t(range.firstRow - 1), lxw_col_t(range.firstColumn - 1),
                                        lxw_row_t(range.lastRow - 1), lxw_col_t(range.lastColumn - 1), "",
                                        nullptr));
        for (const auto &[key, cell] : state.cells()) {
            const auto row = lxw_row_t(key.first - 1);
            const auto column = lxw_col_t(key.second - 1);
            lxw_format *format = formatFor(cell.format);
            // Text is written as a string whatever it looks like, so 007 keeps its zeros. A cell
            // without text is written only if it has a format, to keep its fill or borders; one
            // with neither, such as a cell whose border was cleared, is left out.
            if (!cell.text.isEmpty())
                check(worksheet_write_string(m_sheet, row, column, cellText(cell.text).constData(), format));
            else if (format)
                check(worksheet_write_blank(m_sheet, row, column, format));
        }
    }

    void close()
    {
        const lxw_error error = workbook_close(m_book); // frees the workbook whatever the outcome
        // Cleared before the check, which may throw; the destructor would otherwise free the book
        // again.
        m_book = nullptr;
        check(error);
    }

private:
    void check(lxw_error error) const
    {
        if (error != LXW_NO_ERROR)
            fail(error);
    }

    [[noreturn]] void fail(lxw_error error) const
    {
        throw vb::RuntimeError(vb::ErrorNumber::PathFileAccessError,
                               u"无法写入工作簿：%1（%2）"_s.arg(m_path, QString::fromUtf8(lxw_strerror(error))),
                               u"workbook"_s);
    }

    lxw_format *formatFor(const CellFormat &cellFormat)
    {
        // No format at all stands for the workbook's default and saves an entry for plain cells.
        if (cellFormat.isDefault())
            return nullptr;
        const QString key = formatKey(cellFormat);
        // value() gives a null pointer for an unknown key, which leads on to creating the format.
        // The book owns the formats, so the map's pointers are good only as long as the book and
        // are not freed here.
        if (lxw_format *known = m_formats.value(key))
            return known;
        lxw_format *format = workbook_add_format(m_book);
        if (!format)
            fail(LXW_ERROR_MEMORY_MALLOC_FAILED);
        describe(format, cellFormat);
        m_formats.insert(key, format);
        return format;
    }

    static void describe(lxw_format *format, const CellFormat &cellFormat)
    {
        if (const auto &font = cellFormat.font) {
            format_set_font_name(format, font->name.toUtf8().constData());
            format_set_font_size(format, font->size);
            if (font->bold)
                format_set_bold(format);
            if (font->italic)
                format_set_italic(format);
            if (font->underline)
                format_set_underline(format, LXW_UNDERLINE_SINGLE);
            if (font->strikethrough)
                format_set_font_strikeout(format);
            format_set_font_color(format, toLxwColor(cellFormat.fontColor));
        }
        if (const auto horizontal = cellFormat.horizontal) {
            // Indexed by the enumerator's number, so the order must follow HorizontalAlignment:
            // Left, Center, Right. The vertical table below depends on VerticalAlignment in the
            // same way.
            static constexpr uint8_t values[] = {LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
            format_set_align(format, values[int(*horizontal)]);
        }
        if (const auto vertical = cellFormat.vertical) {
            static constexpr uint8_t values[] = {LXW_ALIGN_VERTICAL_TOP, LXW_ALIGN_VERTICAL_CENTER,
                                                 LXW_ALIGN_VERTICAL_BOTTOM};
            format_set_align(format, values[int(*vertical)]);
        }
        if (const auto fill = cellFormat.fill) {
            // With a solid pattern and no foreground colour set, libxlsxwriter fills the cell with
            // the background colour.
            format_set_pattern(format, LXW_PATTERN_SOLID);
            format_set_bg_color(format, toLxwColor(*fill));
        }
        describeBorders(format, cellFormat.borders);
    }

    static void describeBorders(lxw_format *format,
                                const std::array<std::optional<BorderLine>, cellSideCount> &borders)
    {
        using SetStyle = void (*)(lxw_format *, uint8_t);
        using SetColor = void (*)(lxw_format *, lxw_color_t);
        struct Side { CellSide side; SetStyle style; SetColor color; };
        // Each row pairs a side with its two setters, so the order of the rows is free. The
        // diagonals are missing because the library sets them through a direction type instead of
        // per side.
        static constexpr Side sides[] = {
            {CellSide::Left, format_set_left, format_set_left_color},
            {CellSide::Top, format_set_top, format_set_top_color},
            {CellSide::Bottom, format_set_bottom, format_set_bottom_color},
            {CellSide::Right, format_set_right, format_set_right_color},
        };
        for (const Side &side : sides) {
            if (const auto &line = borders[std::size_t(side.side)]) {
                side.style(format, toLxwBorder(*line));
                side.color(format, toLxwColor(line->color));
            }
        }
        // A cell has one diagonal line style, drawn in one or both directions.
        const auto &down = borders[std::size_t(CellSide::DiagonalDown)];
        const auto &up = borders[std::size_t(CellSide::DiagonalUp)];
        if (down || up) {
            // If both directions are set, the line going down supplies weight and colour for both:
            // a red hairline down and a thin black line up come out as two red hairlines.
            const BorderLine &line = down ? *down : *up;
            format_set_diag_type(format, down && up ? LXW_DIAGONAL_BORDER_UP_DOWN
                                         : down     ? LXW_DIAGONAL_BORDER_DOWN
                                                    : LXW_DIAGONAL_BORDER_UP);
            format_set_diag_border(format, toLxwBorder(line));
            format_set_diag_color(format, toLxwColor(line.color));
        }
    }

    QString m_path;
    lxw_workbook *m_book = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    QHash<QString, lxw_format *> m_formats;
};

} // namespace

bool XlsxWorkbook::setSheetName(const QString &name)
{
    // These are the characters that spreadsheet programs do not allow in a sheet name; an
    // apostrophe is refused only at either end. A refused name leaves the earlier one in force, so
    // the caller has to look at the result.
    static const QString forbidden = u":\\/?*[]"_s;
    const bool refused = name.isEmpty() || name.size() > maxSheetNameLength || name.startsWith(u'\'')
        || name.endsWith(u'\'') || std::any_of(name.begin(), name.end(), [](QChar c) { return forbidden.contains(c); });
    if (refused)
        return false;
    m_sheetName = name;
    return true;
}

void XlsxWorkbook::save(const QString &path) const
{
    if (!path.endsWith(u".xlsx"_s, Qt::CaseInsensitive))
        throw vb::RuntimeError(vb::ErrorNumber::BadFileNameOrNumber,
                               u"工作簿文件名须以“.xlsx”结尾：%1"_s.arg(path), u"workbook"_s);
    // Declared before file, so it is destroyed after it: the book is released before the temporary
    // path is given up.
    binfile::SafeSave safeSave(path);
    XlsxFile file(safeSave.tempPath(), m_sheetName);
    file.write(m_sheet);
    // The file is produced only here, so the commit has to follow it. If close() throws, the
    // commit is skipped.
    file.close();
    safeSave.commit();
}

} // namespace workbook
