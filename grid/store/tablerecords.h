#pragma once

#include "grid/model/drawingobjects.h"
#include "platform/binfile/fieldio.h"
#include "platform/vb/numeric.h"
#include "platform/vb/variant.h"

#include <QString>

// The packed records of the grid table file whose fields go to and from the model one by one: the fields in
// file order, each record's transfer() naming them once for the writer and the reader. The fixed records of
// the page (page, table info, band lines, dimensions, margins, photo) are written field by field in
// tablewriter.cpp and read with their checks in tablereader.cpp.
namespace lattix::tablefile {

// The fields a cell record and a merged-range record share; the position fields and the merge marks differ.
struct ItemRecord
{
    vb::Integer AlignMent = 0;
    vb::Long BackColor = 0;
    vb::Long ForeColor = 0;
    QString FontName;
    vb::Single FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontStrikethru = false;
    bool FontUnderline = false;
    QString Text;
    bool RightLineLocked = false;
    bool BottomLineLocked = false;
    vb::Integer TagFlag = 0;
    QString TagString;
    vb::Single TagMin = 0;
    vb::Single TagMax = 0;
    QString TagMethod;
    bool Locked = false;
    bool Encrypted = false;
    QString PasswordKey;
    QString Password; // the item's password as the model holds it
    vb::Integer PasswordType = 0;
    bool AlreadyEncrypt = false;
    vb::Integer FlagDay = 0;
    vb::Single TagWeight = 0;
    vb::Single TagScore = 0;
    bool TagPassed = false;
    bool LeftDiagonal = false;
    bool RightDiagonal = false;
};

struct CellRecord : ItemRecord
{
    vb::Long Row = 0;
    vb::Long Col = 0;
    bool Merged = false;
    vb::Long MergedRangeID = 0;
};

struct RangeRecord : ItemRecord
{
    vb::Long BeginRow = 0;
    vb::Long BeginCol = 0;
    vb::Long EndRow = 0;
    vb::Long EndCol = 0;
};

// The drawing objects are their own records: the same fields in the same order.
using ShapeRecord = ShapeObject;
using TextPotRecord = TextPot;

struct SignerRecord
{
    QString Password; // as the signer registry holds it
    QString SignName;
};

struct UnitRecord
{
    QString UnitName;
    QString ContractNo;
    vb::Variant Tag;
};

namespace detail {

template <typename Io, typename Item>
void transferFont(Io &io, Item &r)
{
    io(r.FontName);
    io(r.FontSize);
    io(r.FontBold);
    io(r.FontItalic);
    io(r.FontStrikethru);
    io(r.FontUnderline);
}

// From Text to the end: the same in both item records.
template <typename Io, typename Item>
void transferItemTail(Io &io, Item &r)
{
    io(r.Text);
    io(r.RightLineLocked);
    io(r.BottomLineLocked);
    io(r.TagFlag);
    io(r.TagString);
    io(r.TagMin);
    io(r.TagMax);
    io(r.TagMethod);
    io(r.Locked);
    io(r.Encrypted);
    io(r.PasswordKey);
    io(r.Password);
    io(r.PasswordType);
    io(r.AlreadyEncrypt);
    io(r.FlagDay);
    io(r.TagWeight);
    io(r.TagScore);
    io(r.TagPassed);
    io(r.LeftDiagonal);
    io(r.RightDiagonal);
}

} // namespace detail

template <typename Io, typename R>
    requires std::is_same_v<std::remove_const_t<R>, CellRecord>
void transfer(Io &io, R &r)
{
    io(r.AlignMent);
    io(r.BackColor);
    io(r.ForeColor);
    io(r.Row);
    io(r.Col);
    detail::transferFont(io, r);
    io(r.Merged);
    io(r.MergedRangeID);
    detail::transferItemTail(io, r);
}

template <typename Io, typename R>
    requires std::is_same_v<std::remove_const_t<R>, RangeRecord>
void transfer(Io &io, R &r)
{
    io(r.AlignMent);
    io(r.BackColor);
    io(r.ForeColor);
    io(r.BeginRow);
    io(r.BeginCol);
    io(r.EndRow);
    io(r.EndCol);
    detail::transferFont(io, r);
    detail::transferItemTail(io, r);
}

template <typename Io, typename R>
    requires std::is_base_of_v<ShapeRecord, std::remove_const_t<R>>
void transfer(Io &io, R &r)
{
    io(r.ID);
    io(r.X1);
    io(r.Y1);
    io(r.X2);
    io(r.Y2);
    io(r.ForeColor);
    io(r.DrawMode);
    io(r.LineWidth);
    io(r.Tag);
}

template <typename Io, typename R>
    requires std::is_same_v<std::remove_const_t<R>, TextPotRecord>
void transfer(Io &io, R &r)
{
    io(r.ID);
    io(r.Text);
    io(r.X);
    io(r.Y);
    io(r.Height);
    io(r.Width);
    io(r.ForeColor);
    io(r.FontName);
    io(r.FontSize);
    io(r.FontUnderline);
    io(r.FontBold);
    io(r.FontItalic);
    io(r.FontStrikethru);
    io(r.Tag);
}

template <typename Io, typename R>
    requires std::is_same_v<std::remove_const_t<R>, SignerRecord>
void transfer(Io &io, R &r)
{
    io(r.Password);
    io(r.SignName);
}

template <typename Io, typename R>
    requires std::is_same_v<std::remove_const_t<R>, UnitRecord>
void transfer(Io &io, R &r)
{
    io(r.UnitName);
    io(r.ContractNo);
    io(r.Tag);
}

template <typename Record>
void putRecord(binfile::Stream &stream, const Record &record)
{
    binfile::FieldWriter writer{stream};
    transfer(writer, record);
}

template <typename Record>
Record getRecord(binfile::Stream &stream)
{
    Record record;
    binfile::FieldReader reader{stream};
    transfer(reader, record);
    return record;
}

// The fewest bytes a record of the kind takes in a file: every text empty, every variant Empty.
template <typename Record>
qint64 minimumBytes()
{
    QByteArray bytes;
    binfile::Stream stream(bytes);
    putRecord(stream, Record{});
    return bytes.size();
}

} // namespace lattix::tablefile
