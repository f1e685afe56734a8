#pragma once

// A small grid table file laid out by hand, field by field, from the record tables of the format: a 1 x 1
// pixel photo, a body of 1 row and 2 columns with one merged range, no band cells, one line object, one
// signer and one organisation name.
#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstring>

namespace tablefilebytes {

class Builder
{
public:
    Builder &i16(qint16 v) { return raw(qToLittleEndian(v)); }
    Builder &i32(qint32 v) { return raw(qToLittleEndian(v)); }
    Builder &u32(quint32 v) { return raw(qToLittleEndian(v)); }
    Builder &f32(float v)
    {
        quint32 bits;
        std::memcpy(&bits, &v, 4);
        return u32(bits);
    }
    Builder &boolean(bool v) { return i16(v ? -1 : 0); }
    // A text of GBK bytes after its 16-bit count.
    Builder &text(const QByteArray &gbk)
    {
        i16(qint16(gbk.size()));
        bytes.append(gbk);
        return *this;
    }
    Builder &zeros(int n)
    {
        bytes.append(n, '\0');
        return *this;
    }
    QByteArray bytes;

private:
    template <typename T>
    Builder &raw(T v)
    {
        bytes.append(reinterpret_cast<const char *>(&v), sizeof v);
        return *this;
    }
};

// "合并" and "张三" in GBK.
inline QByteArray gbkMerged() { return QByteArray::fromHex("bacfb2a2"); }
inline QByteArray gbkZhangSan() { return QByteArray::fromHex("d5c5c8fd"); }

// Where the fields that the damage tests change lie, as 0-based offsets.
struct Offsets
{
    int recordsStart = 0;  // L + 9
    int tableTag = 0;      // the TableTag variant's type code
    int dimensions = 0;    // DimensionRecord
    int rowRecords = 0;
    int bodyRangeCount = 0;
    int subRangeCount = 0;
    int lineCount = 0;     // the Long count of the line list
    int lineRecord = 0;
    int signerCount = 0;
    int unitCount = 0;
    int photoRecord = 0;
};

inline void cell(Builder &b, qint32 row, qint32 col, bool merged, qint32 rangeId, const QByteArray &text)
{
    b.i16(37).i32(0xFFFFFF).i32(0).i32(row).i32(col);          // AlignMent, BackColor, ForeColor, Row, Col
    b.text("\xcb\xce\xcc\xe5").f32(12);                          // FontName 宋体, FontSize
    b.boolean(false).boolean(false).boolean(false).boolean(false); // bold, italic, strikethru, underline
    b.boolean(merged).i32(rangeId);                              // Merged, MergedRangeID
    b.text(text).boolean(false).boolean(false);                  // Text, RightLineLocked, BottomLineLocked
    b.i16(-1).text({}).f32(0).f32(0).text({});                   // TagFlag, TagString, TagMin, TagMax, TagMethod
    b.boolean(col == 1).boolean(false).text("Tuvak").text({});   // Locked, Encrypted, PasswordKey, password
    b.i16(0).boolean(false).i16(0).f32(0).f32(0);                // PasswordType, AlreadyEncrypt, FlagDay, weight, score
    b.boolean(false).boolean(false).boolean(false);              // TagPassed, LeftDiagonal, RightDiagonal
}

inline QByteArray smallFile(Offsets *where = nullptr)
{
    Offsets at;
    Builder b;
    // The head: a 1 x 1 pixel BMP of 24 bits, 58 bytes.
    b.bytes.append("BM");
    b.u32(58).u32(0).u32(54);                                     // file size, reserved, pixel offset
    b.u32(40).i32(1).i32(1).i16(1).i16(24).u32(0).u32(4);        // info header: size, w, h, planes, bits, BI_RGB, image size
    b.i32(3780).i32(3780).u32(0).u32(0);                         // 96 dpi, no palette
    b.bytes.append("\x30\x20\x10\x00", 4);                        // one pixel (blue, green, red) and the row's padding
    b.zeros(9);                                                   // the gap
    at.recordsStart = int(b.bytes.size());
    b.f32(11907).f32(16839.9f).f32(1).i32(0xCCCCCC).i32(0xFFFFFF).i32(0x666666).i16(1); // PageRecord
    b.i32(5);                                                     // TableID
    at.tableTag = int(b.bytes.size());
    b.i16(3).i32(99);                                             // TableTag: a Long
    b.text("T").i32(1).boolean(false);                            // FileTitle, TablePage, PrintPage
    b.boolean(true).boolean(false).f32(0).boolean(true);         // CanEditTableTitle, CanEditHighwayName, Score, Passed
    b.text("Tuvak").text({}).boolean(false);                      // PasswordKey, password, Encrypted
    b.boolean(true).boolean(false);                               // ShadeFlagRecord
    b.f32(340.2f).text("H").i32(0).text("\xba\xda\xcc\xe5").f32(12) // highway: height, text, colour, 黑体, size
        .boolean(false).boolean(false).boolean(false).boolean(false);
    b.f32(453.6f).text("T").i32(0).text("\xba\xda\xcc\xe5").f32(20) // title line
        .boolean(true).boolean(false).boolean(false).boolean(false);
    b.i32(2).i32(1);                                              // LineWidthRecord: border, inside
    at.dimensions = int(b.bytes.size());
    b.i32(0).i32(0).i32(2).i32(1).i32(0).i32(0).i32(0).i32(1);   // SubCols, SubRows, Cols, Rows, FootCols, FootRows, FixedRows, FixedCols
    b.f32(340.2f).f32(453.6f);                                    // SubRowHeight, FootRowHeight
    b.f32(1134).f32(2268).f32(1134).f32(1134);                    // OffsetRecord
    at.rowRecords = int(b.bytes.size());
    b.i32(1).f32(340.2f);                                         // RowRecord
    b.i32(1).f32(1100).i32(2).f32(1100);                          // ColRecords
    cell(b, 1, 1, true, 1, gbkMerged());                          // CellRecords of the body
    cell(b, 1, 2, true, 1, {});
    at.bodyRangeCount = int(b.bytes.size());
    b.i32(1);                                                     // MergedRanges: one RangeRecord
    b.i16(37).i32(0xFFFFFF).i32(0).i32(1).i32(1).i32(1).i32(2);  // AlignMent, colours, BeginRow, BeginCol, EndRow, EndCol
    b.text("\xcb\xce\xcc\xe5").f32(12).boolean(true).boolean(false).boolean(false).boolean(false);
    b.text(gbkMerged()).boolean(false).boolean(false);
    b.i16(-1).text({}).f32(0).f32(0).text({});
    b.boolean(true).boolean(false).text("Tuvak").text({});
    b.i16(0).boolean(false).i16(0).f32(0).f32(0).boolean(false).boolean(false).boolean(true);
    at.subRangeCount = int(b.bytes.size());
    b.i32(0).i32(0);                                              // SubRanges, FootRanges
    b.i32(7);                                                     // lines: ID counter
    at.lineCount = int(b.bytes.size());
    b.i32(1);
    at.lineRecord = int(b.bytes.size());
    b.i32(7).f32(100).f32(200).f32(300).f32(400).i32(0xFF).i32(1).i32(2).i16(0); // ShapeRecord, Tag Empty
    for (int kind = 0; kind < 4; ++kind)                          // circles, triangles, rectangles, text objects
        b.i32(-1).i32(0);
    at.signerCount = int(b.bytes.size());
    b.i32(1).text("v1").text(gbkZhangSan());                      // signer list
    at.unitCount = int(b.bytes.size());
    b.i32(1).text("U").text("C-1").i16(8).text("tag");            // organisation names, Tag a String
    b.i32(0xDDDDDD).i32(0xEEEEEE);                                // ShadeColorRecord: foot, sub
    at.photoRecord = int(b.bytes.size());
    b.boolean(false).f32(0).f32(0);                               // PhotoRecord
    if (where)
        *where = at;
    return b.bytes;
}

} // namespace tablefilebytes
