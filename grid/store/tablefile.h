#pragma once

#include "grid/model/gridpage.h"
#include "platform/ui/service.h"
#include "platform/vb/numeric.h"
#include "platform/vb/variant.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

// The grid table file: one grid page whole, written by SaveData and read by LoadData and LoadDataNoPainting.
// Layout: the page's photo as a Windows BMP file (the head, L bytes long, its length in its own header), nine
// zero bytes, then the packed records from 1-based position L + 10 (tablerecords.h and the two routines below).
//
// The reader reads into a fresh page and never touches the page it starts from; the control swaps the result
// in only when the whole file is good. Damage is a binfile::FormatError naming the 1-based byte position.
namespace lattix::tablefile {

// The most a table file may hold: a photo as large as a page at screen resolution is under 16 MiB, the
// records of a real page a few hundred KiB. A larger file is refused before it is read.
constexpr qint64 maxFileBytes = 32 * 1024 * 1024;

// What the file holds besides the page: the fields the control keeps for its host and the drawing-object
// counters (the last ID issued for lines, circles, triangles, rectangles and text objects, in that order).
struct TableInfo
{
    vb::Long TableID = 0;
    vb::Variant TableTag;
    QString FileTitle;
    bool CanEditTableTitle = true;
    bool CanEditHighwayName = false;
    vb::Single Score = 0;
    bool Passed = true;
    std::array<vb::Long, 5> objectCounters{-1, -1, -1, -1, -1};

    bool operator==(const TableInfo &) const = default;
};

struct Signer
{
    QString Password;
    QString SignName;
};

struct Unit
{
    QString UnitName;
    QString ContractNo;
    vb::Variant Tag;
};

struct Content
{
    // The page read. Fields the file does not hold (the main, sub-title and foot fonts, the colours of the
    // band texts, BorderColor, ShadeColor, the table lock) come from the page the reader started from, and
    // so do its signer registry and organisation names: the file's signers and names are listed below for
    // the control to add.
    GridPage page;
    TableInfo info;
    QList<Signer> signers;
    QList<Unit> units;
    // Values that a property setter refuses or corrects (a fixed count above the count, a margin that does
    // not fit, a zoom too large for the page), handled as the setter does; its messages, to be shown once
    // the page is in place.
    QList<ui::MessageBox> notices;
    qint64 startPosition = 0; // 1-based position of the first record: L + 10
    qint64 endPosition = 0;   // 1-based position behind the last record
};

// The file of a page. Throws vb::RuntimeError for a value that has no stored form (a picture that cannot be
// saved, a number beyond its field, a text over 65535 bytes).
QByteArray write(const GridPage &page, const TableInfo &info);

// The 1-based position where the records of a file begin (L + 10), from its head's own length; 0 when the
// bytes begin with no BMP header.
qint64 recordsStart(const QByteArray &bytes);

// Reads a file's bytes against the page it replaces. Throws binfile::FormatError for damage: a head that is
// no BMP picture or a picture larger than a page, a file cut short, a count beyond what the page or the rest
// of the file can hold, a value outside the page's bounds, a cell or range outside its region, two ranges
// or objects under one key, merge marks that do not match the ranges, an unknown variant type.
Content read(const QByteArray &bytes, const GridPage &base);

// The file at path read whole against base: a file larger than maxFileBytes is refused before it is read
// (binfile::FormatError at position 1), a file that cannot be opened fails as binfile's open does. start, when
// given, takes the records' position as soon as the head is known, for the message of a later failure.
Content readFile(const QString &path, const GridPage &base, qint64 *start = nullptr);

} // namespace lattix::tablefile
