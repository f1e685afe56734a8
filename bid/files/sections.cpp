/*
 * Turns each part of a bid's model into its stored section and back. Writers put a count first and
 * then the items, each with its own rows behind it; readers bound that count, check every item's
 * ID or key and build the result aside, handing it over as the last step. Paged kinds share two
 * template pairs, one for pages stored as two bare numbers and one for pages with a full record,
 * and a Numbering object decides whether stored IDs are kept or replaced. The Save and Load
 * routines at the end run these stream routines on a named file.
 */
#include "bid/files/sections.h"

#include "bid/files/fileframe.h"
#include "bid/files/records.h"
#include "bid/files/sectionfile.h"
#include "bid/model/nextid.h"
#include "bid/model/tablekind.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace bidfiles {

using binfile::Stream;
using detail::getItemCount;
using detail::runSection;

namespace {

// The fewest bytes one stored item can take: its fixed bytes with empty texts and no rows.
constexpr qint64 minPageBackBytes = 2 + 36;
// ID takes 4 bytes, twelve empty texts 2 each and IsFirst 2, which makes 30; the work-experience
// count adds 4. With 100 bytes behind the person count, getItemCount accepts at most 100 / 34 = 2
// persons. These minimums must follow the record layouts: one set too high would refuse intact
// files.
constexpr qint64 minPersonBytes = 30 + 4;
// The page's ID and its row count.
constexpr qint64 minBarePageBytes = 4 + 4;
// ID 4, two empty texts 4, a Tag with a type code but no value 2, RowCount 4.
constexpr qint64 minYongKuanPageBytes = 14;
// ID 4, six empty texts 12, a Tag without a value 2, RowCount 4.
constexpr qint64 minFenBaoPageBytes = 22;

// Writes no count of its own: the caller must have stored it just before, or as the last field of
// the page record, since the readers expect it there.
template <typename Rows>
void writeRows(Stream &s, const Rows &rows)
{
    for (const auto &row : rows)
        writeRecord(s, *row);
}

// The first count rows in collection order take the stored rows; the caller has checked count against them.
template <typename Rows>
void readRows(Stream &s, Rows &rows, vb::Long count)
{
    // Item counts from 1 here. A count of 0 leaves the rows as they are and the stream where it
    // stands.
    for (int j = 1; j <= count; ++j)
        readRecord(s, *rows.Item(j));
}

// A row count stored before the rows, bounded by the rows the item has, so every stored row lands on one.
template <typename Rows>
void readCountedRows(Stream &s, Rows &rows, const QString &what)
{
    // The limit is the number of rows the new item already has, so rows are filled and none is
    // added. On a page made with 20 rows a stored 21 is refused, while a stored 5 fills the first
    // five.
    readRows(s, rows, detail::getStoredCount(s, rows.Count(), what));
}

// How a reader numbers what it reads. Kept: each person or page keeps its stored ID, and a stored ID met twice
// refuses the section. Renumbered (an import): each takes the next ID after the counter, in file order.
class Numbering
{
public:
    // The null counter is what selects this mode in idFor; the text needs a %1 for the ID.
    static Numbering kept(const QString &repeated) { return Numbering(nullptr, repeated); }
    // Holds the address of the caller's counter, so the counter must outlive this object and moves
    // with each ID issued.
    static Numbering renumbered(vb::Long &counter) { return Numbering(&counter, {}); }

    // The ID of the item whose record starts at `at`, given the collection read so far.
    template <typename Items>
    vb::Long idFor(const Stream &s, qint64 at, vb::Long storedId, const Items &fresh) const
    {
        if (!m_counter) {
            // The lookup sees just the items added so far, so the second of two equal IDs is the
            // one reported, at the start of its own record.
            if (fresh.Item(storedId))
                s.failAt(at, m_repeated.arg(storedId));
            return storedId;
        }
        *m_counter = bidmodel::nextID(*m_counter);
        // The stored ID plays no part here. With IDs issued upwards by nextID, the items are told
        // apart even where the file repeats an ID.
        return *m_counter;
    }

private:
    Numbering(vb::Long *counter, QString repeated) : m_counter(counter), m_repeated(std::move(repeated)) {}

    // Null when stored IDs are kept; otherwise the caller's counter, changed through the pointer
    // even though idFor is const.
    vb::Long *m_counter;
    // Message for a repeated ID; empty and unused when renumbering.
    QString m_repeated;
};

const QString repeatedPage = u"页编号 %1 重复"_s;

// Machinery, instrument and land-use pages: the page as two bare Longs, its ID and its row count, then the rows.
template <typename Pages, auto rowsOf>
void writeBarePages(Stream &s, const Pages &pages)
{
    s.putLong(pages.Count());
    for (const auto &page : pages) {
        const auto &rows = (*page).*rowsOf;
        s.putLong(page->ID);
        s.putLong(rows.Count());
        writeRows(s, rows);
    }
}

// The pages grow in a local collection, so an exception on a bad count, ID or row leaves the
// caller's collection untouched. The member pointer rowsOf selects which rows of the page are
// filled, which lets three page kinds share this code.
template <typename Pages, auto rowsOf>
void readBarePages(Stream &s, Pages &pages, const Numbering &numbering)
{
    Pages fresh;
    const vb::Long count = getItemCount(s, minBarePageBytes, detail::limits::pagesPerKind, u"页数"_s);
    for (vb::Long i = 0; i < count; ++i) {
        // Taken before getLong moves the stream, so that a repeated ID is reported where it is
        // stored.
        const qint64 at = s.position();
        const auto page = fresh.Add(numbering.idFor(s, at, s.getLong(), fresh));
        readCountedRows(s, (*page).*rowsOf, u"行数"_s);
    }
    pages = std::move(fresh);
}

// Fund-use and subcontractor pages: a page record ending in the row count, then the rows.
template <typename Pages, typename PageRecord, auto rowsOf>
void writeRecordPages(Stream &s, const Pages &pages)
{
    s.putLong(pages.Count());
    for (const auto &page : pages) {
        writeRecord(s, PageRecord::of(*page));
        writeRows(s, (*page).*rowsOf);
    }
}

// Differs from readBarePages in that the row count arrives inside the page record. It can be
// checked only after the whole record has been read and the page exists to tell how many rows it
// has.
template <typename Pages, typename PageRecord, auto rowsOf>
void readRecordPages(Stream &s, Pages &pages, qint64 minPageBytes, const Numbering &numbering)
{
    Pages fresh;
    const vb::Long count = getItemCount(s, minPageBytes, detail::limits::pagesPerKind, u"页数"_s);
    for (vb::Long i = 0; i < count; ++i) {
        const qint64 at = s.position();
        PageRecord record;
        readRecord(s, record);
        // Must come before applyTo, which copies the ID as well: otherwise an import would put the
        // stored ID back over the newly issued one.
        record.ID = numbering.idFor(s, at, record.ID, fresh);
        const auto page = fresh.Add(record.ID);
        record.applyTo(*page);
        // RowCount is the record's last field and 4 bytes long, so a refusal names the position 4
        // bytes back from where the stream now stands.
        auto &rows = (*page).*rowsOf;
        // A count of 0 or less reads no row, as for the bare row counts.
        if (record.RowCount > rows.Count())
            s.failAt(s.position() - 4, u"行数 %1 超出范围（最多 %2）"_s.arg(record.RowCount).arg(rows.Count()));
        readRows(s, rows, std::max<vb::Long>(record.RowCount, 0));
    }
    pages = std::move(fresh);
}

} // namespace

// ---- page settings

void writePageBacks(Stream &s, const bidmodel::PageBacks &pageBacks)
{
    s.putLong(pageBacks.Count());
    for (const auto &entry : pageBacks) {
        writeRecord(s, PageBackKeyRecord{entry->Key});
        writeRecord(s, SoleFileHeader::of(*entry));
    }
}

// Works in two passes: the first reads all entries and refuses empty or repeated keys, the second
// checks the values of each header. The caller's settings are replaced after both have succeeded.
void readPageBacks(Stream &s, bidmodel::PageBacks &pageBacks)
{
    // A document holds one entry per table kind.
    constexpr vb::Long kinds = bidmodel::PageClasses::Last;
    bidmodel::PageBacks fresh;
    const vb::Long count = getItemCount(s, minPageBackBytes, kinds, u"页面设置数"_s);
    // Each header is kept with its own start, because checkPageSettings reports a bad field
    // relative to that position.
    std::vector<std::pair<qint64, SoleFileHeader>> headers;
    for (vb::Long i = 0; i < count; ++i) {
        const qint64 at = s.position();
        const auto key = readRecord<PageBackKeyRecord>(s);
        if (key.Key.isEmpty() || fresh.Item(key.Key))
            s.failAt(at, u"页面设置关键字“%1”为空或重复"_s.arg(key.Key));
        // Not the same as at, since the key before it varies in length: a key of two GBK bytes
        // puts the header 4 bytes further on.
        const qint64 headerAt = s.position();
        headers.emplace_back(headerAt, readRecord<SoleFileHeader>(s));
        // Add sets the key and applyTo leaves it alone, so the two together fill the entry.
        headers.back().second.applyTo(*fresh.Add(key.Key));
    }
    // The values once the section stands whole: a broken section is named as such first.
    for (const auto &[at, header] : headers)
        checkPageSettings(s, at, header);
    pageBacks = std::move(fresh);
}

// ---- persons

void writeRenYuans(Stream &s, const bidmodel::RenYuans &persons)
{
    s.putLong(persons.Count());
    for (const auto &person : persons)
        writePerson(s, *person);
}

// The line count is stored apart from the person's record, unlike the fund-use and subcontractor
// pages, whose records end in it.
void writePerson(Stream &s, const bidmodel::RenYuan &person)
{
    writeRecord(s, RenYuanRecord::of(person));
    s.putLong(person.JingLis.Count());
    writeRows(s, person.JingLis);
}

namespace {

const QString repeatedPerson = u"人员编号 %1 重复"_s;

// Adds the person before its work-experience lines are read, so a failure in the lines leaves a
// half-filled person in persons. Callers therefore pass a collection they can throw away.
bidmodel::RenYuans::Pointer readNumberedPerson(Stream &s, bidmodel::RenYuans &persons, const Numbering &numbering)
{
    const qint64 at = s.position();
    auto record = readRecord<RenYuanRecord>(s);
    // Settled before both Add and applyTo use it, so the collection and the person agree on the
    // ID.
    record.ID = numbering.idFor(s, at, record.ID, persons);
    const auto person = persons.Add(record.ID, record.Name, record.IsFirst, {}, {}, {});
    record.applyTo(*person);
    readCountedRows(s, person->JingLis, u"工作经历行数"_s);
    return person;
}

// Shared by loading and importing; numbering is the sole difference between them.
void readPersons(Stream &s, bidmodel::RenYuans &persons, const Numbering &numbering)
{
    bidmodel::RenYuans fresh;
    const vb::Long count = getItemCount(s, minPersonBytes, detail::limits::persons, u"人员数"_s);
    for (vb::Long i = 0; i < count; ++i)
        readNumberedPerson(s, fresh, numbering);
    persons = std::move(fresh);
}

} // namespace

// Repeats are looked for in the persons passed in, so calls that build up one collection also
// refuse an ID met in an earlier call.
bidmodel::RenYuans::Pointer readPerson(Stream &s, bidmodel::RenYuans &persons)
{
    return readNumberedPerson(s, persons, Numbering::kept(repeatedPerson));
}

void readRenYuans(Stream &s, bidmodel::RenYuans &persons)
{
    readPersons(s, persons, Numbering::kept(repeatedPerson));
}

// Counter advances while persons are read, before it is known whether the section is whole.
void importRenYuans(Stream &s, bidmodel::RenYuans &persons, vb::Long &Counter)
{
    readPersons(s, persons, Numbering::renumbered(Counter));
}

// ---- pages of the paged kinds

void writeMachinePages(Stream &s, const bidmodel::MachinePages &pages)
{
    writeBarePages<bidmodel::MachinePages, &bidmodel::MachinePage::cJiXies>(s, pages);
}

void readMachinePages(Stream &s, bidmodel::MachinePages &pages)
{
    readBarePages<bidmodel::MachinePages, &bidmodel::MachinePage::cJiXies>(s, pages, Numbering::kept(repeatedPage));
}

void importMachinePages(Stream &s, bidmodel::MachinePages &pages, vb::Long &Counter)
{
    readBarePages<bidmodel::MachinePages, &bidmodel::MachinePage::cJiXies>(s, pages, Numbering::renumbered(Counter));
}

void writeYiQiPages(Stream &s, const bidmodel::YiQiPages &pages)
{
    writeBarePages<bidmodel::YiQiPages, &bidmodel::YiQiPage::cYiQis>(s, pages);
}

void readYiQiPages(Stream &s, bidmodel::YiQiPages &pages)
{
    readBarePages<bidmodel::YiQiPages, &bidmodel::YiQiPage::cYiQis>(s, pages, Numbering::kept(repeatedPage));
}

void importYiQiPages(Stream &s, bidmodel::YiQiPages &pages, vb::Long &Counter)
{
    readBarePages<bidmodel::YiQiPages, &bidmodel::YiQiPage::cYiQis>(s, pages, Numbering::renumbered(Counter));
}

void writeYongDiPages(Stream &s, const bidmodel::YongDiPages &pages)
{
    writeBarePages<bidmodel::YongDiPages, &bidmodel::YongDiPage::YongDis>(s, pages);
}

void readYongDiPages(Stream &s, bidmodel::YongDiPages &pages)
{
    readBarePages<bidmodel::YongDiPages, &bidmodel::YongDiPage::YongDis>(s, pages, Numbering::kept(repeatedPage));
}

void importYongDiPages(Stream &s, bidmodel::YongDiPages &pages, vb::Long &Counter)
{
    readBarePages<bidmodel::YongDiPages, &bidmodel::YongDiPage::YongDis>(s, pages, Numbering::renumbered(Counter));
}

void writeYongKuanPages(Stream &s, const bidmodel::YongKuanPages &pages)
{
    writeRecordPages<bidmodel::YongKuanPages, YongKuanPageRecord, &bidmodel::YongKuanPage::YongKuans>(s, pages);
}

void readYongKuanPages(Stream &s, bidmodel::YongKuanPages &pages)
{
    readRecordPages<bidmodel::YongKuanPages, YongKuanPageRecord, &bidmodel::YongKuanPage::YongKuans>(
        s, pages, minYongKuanPageBytes, Numbering::kept(repeatedPage));
}

void importYongKuanPages(Stream &s, bidmodel::YongKuanPages &pages, vb::Long &Counter)
{
    readRecordPages<bidmodel::YongKuanPages, YongKuanPageRecord, &bidmodel::YongKuanPage::YongKuans>(
        s, pages, minYongKuanPageBytes, Numbering::renumbered(Counter));
}

void writeFenBaoPages(Stream &s, const bidmodel::FenBaoPages &pages)
{
    writeRecordPages<bidmodel::FenBaoPages, FenBaoPageRecord, &bidmodel::FenBaoPage::FenBaos>(s, pages);
}

void readFenBaoPages(Stream &s, bidmodel::FenBaoPages &pages)
{
    readRecordPages<bidmodel::FenBaoPages, FenBaoPageRecord, &bidmodel::FenBaoPage::FenBaos>(
        s, pages, minFenBaoPageBytes, Numbering::kept(repeatedPage));
}

void importFenBaoPages(Stream &s, bidmodel::FenBaoPages &pages, vb::Long &Counter)
{
    readRecordPages<bidmodel::FenBaoPages, FenBaoPageRecord, &bidmodel::FenBaoPage::FenBaos>(
        s, pages, minFenBaoPageBytes, Numbering::renumbered(Counter));
}

// ---- the one-page kinds

void writeXiShu(Stream &s, const bidmodel::XiShu &weights) { writeRecord(s, weights); }

// The record is read into a temporary first, so a failure midway leaves weights unchanged.
void readXiShu(Stream &s, bidmodel::XiShu &weights) { weights = readRecord<XiShuRecord>(s); }

// Writer and reader must both skip the spare byte; if one did not, the second set would be read
// one byte off.
void writeXiShuPair(Stream &s, const bidmodel::XiShu &zhaoBiao, const bidmodel::XiShu &touBiao)
{
    writeXiShu(s, zhaoBiao);
    skipSpareByte(s);
    writeXiShu(s, touBiao);
}

// Two locals are needed because readXiShu straight into the parameters would already have changed
// zhaoBiao when the second set fails.
void readXiShuPair(Stream &s, bidmodel::XiShu &zhaoBiao, bidmodel::XiShu &touBiao)
{
    bidmodel::XiShu first;
    bidmodel::XiShu second;
    readXiShu(s, first);
    skipSpareByte(s);
    readXiShu(s, second);
    zhaoBiao = first;
    touBiao = second;
}

void writeJiQi(Stream &s, const bidmodel::JiQi &index) { writeRecord(s, index); }

void readJiQi(Stream &s, bidmodel::JiQi &index) { index = readRecord<JiQiRecord>(s); }

// There is one page of this kind, so no page count precedes its ID.
void writeZhouQiPage(Stream &s, const bidmodel::ZhouQiPage &page)
{
    s.putLong(page.ID);
    s.putLong(page.ZhouQis.Count());
    writeRows(s, page.ZhouQis);
}

// The page must already have its rows: their number is the limit for the stored count, so a page
// without rows accepts no positive count. Rows wait in a vector until all are read, since they go
// into the existing row objects and could not be taken back.
void readZhouQiPage(Stream &s, bidmodel::ZhouQiPage &page)
{
    const vb::Long id = s.getLong();
    const vb::Long count = detail::getStoredCount(s, page.ZhouQis.Count(), u"行数"_s);
    std::vector<ZhouQiRecord> rows;
    for (vb::Long j = 0; j < count; ++j)
        rows.push_back(readRecord<ZhouQiRecord>(s));
    // From here on nothing more is read from the stream. Stored row 1 sits at index 0 of the
    // vector and goes to Item(1), copied whole with its ID and Tag.
    page.ID = id;
    for (int j = 1; j <= count; ++j)
        *page.ZhouQis.Item(j) = rows[size_t(j - 1)];
}

// ---- on files

namespace {

// Returns the Position for the next section. An empty page collection saved at 1 takes bytes 1 to
// 4 and gives 6, leaving byte 5 as the spare one.
template <typename Model, typename Write>
vb::Long save(const Model &model, const QString &fileName, vb::Long position, Write write)
{
    return runSection(fileName, position, true, [&](Stream &s) { write(s, model); });
}

// The next position is returned on success only; on a FormatError runSection adds the file name
// and no position comes back, so a chain of loads stops there.
template <typename Model, typename Read>
vb::Long load(Model &model, const QString &fileName, vb::Long position, Read read)
{
    return runSection(fileName, position, false, [&](Stream &s) { read(s, model); });
}

} // namespace

// writePageBacks is passed by name, which works while it has a single signature; an overload would
// leave the template argument undecided. The same goes for the routines below.
vb::Long SavePageBacks(const bidmodel::PageBacks &PageBacks, const QString &FileName, vb::Long Position)
{
    return save(PageBacks, FileName, Position, writePageBacks);
}

vb::Long LoadPageBacks(bidmodel::PageBacks &PageBacks, const QString &FileName, vb::Long Position)
{
    return load(PageBacks, FileName, Position, readPageBacks);
}

vb::Long SaveRenYuans(const bidmodel::RenYuans &RenYuans, const QString &FileName, vb::Long Position)
{
    return save(RenYuans, FileName, Position, writeRenYuans);
}

vb::Long LoadRenYuans(bidmodel::RenYuans &RenYuans, const QString &FileName, vb::Long Position)
{
    return load(RenYuans, FileName, Position, readRenYuans);
}

vb::Long SaveMachinePages(const bidmodel::MachinePages &MachinePages, const QString &FileName, vb::Long Position)
{
    return save(MachinePages, FileName, Position, writeMachinePages);
}

vb::Long LoadMachinePages(bidmodel::MachinePages &MachinePages, const QString &FileName, vb::Long Position)
{
    return load(MachinePages, FileName, Position, readMachinePages);
}

vb::Long SaveYiQiPages(const bidmodel::YiQiPages &YiQiPages, const QString &FileName, vb::Long Position)
{
    return save(YiQiPages, FileName, Position, writeYiQiPages);
}

// Position must be the one that saving or loading the section before it returned, as nothing
// stored marks which kind of section begins there.
vb::Long LoadYiQiPages(bidmodel::YiQiPages &YiQiPages, const QString &FileName, vb::Long Position)
{
    return load(YiQiPages, FileName, Position, readYiQiPages);
}

vb::Long SaveYongKuanPages(const bidmodel::YongKuanPages &YongKuanPages, const QString &FileName,
                           vb::Long Position)
{
    return save(YongKuanPages, FileName, Position, writeYongKuanPages);
}

vb::Long LoadYongKuanPages(bidmodel::YongKuanPages &YongKuanPages, const QString &FileName, vb::Long Position)
{
    return load(YongKuanPages, FileName, Position, readYongKuanPages);
}

vb::Long SaveYongDiPages(const bidmodel::YongDiPages &YongDiPages, const QString &FileName, vb::Long Position)
{
    return save(YongDiPages, FileName, Position, writeYongDiPages);
}

vb::Long LoadYongDiPages(bidmodel::YongDiPages &YongDiPages, const QString &FileName, vb::Long Position)
{
    return load(YongDiPages, FileName, Position, readYongDiPages);
}

vb::Long SaveFenBaoPages(const bidmodel::FenBaoPages &FenBaoPages, const QString &FileName, vb::Long Position)
{
    return save(FenBaoPages, FileName, Position, writeFenBaoPages);
}

vb::Long LoadFenBaoPages(bidmodel::FenBaoPages &FenBaoPages, const QString &FileName, vb::Long Position)
{
    return load(FenBaoPages, FileName, Position, readFenBaoPages);
}

// Stores one set. Saving a second set at the returned position gives the same layout as
// writeXiShuPair.
vb::Long SaveXiShu(const bidmodel::XiShu &XiShu, const QString &FileName, vb::Long Position)
{
    return save(XiShu, FileName, Position, writeXiShu);
}

vb::Long LoadXiShu(bidmodel::XiShu &XiShu, const QString &FileName, vb::Long Position)
{
    return load(XiShu, FileName, Position, readXiShu);
}

vb::Long SaveJiQi(const bidmodel::JiQi &JiQi, const QString &FileName, vb::Long Position)
{
    return save(JiQi, FileName, Position, writeJiQi);
}

vb::Long LoadJiQi(bidmodel::JiQi &JiQi, const QString &FileName, vb::Long Position)
{
    return load(JiQi, FileName, Position, readJiQi);
}

vb::Long SaveZhouQiPage(const bidmodel::ZhouQiPage &ZhouQiPage, const QString &FileName, vb::Long Position)
{
    return save(ZhouQiPage, FileName, Position, writeZhouQiPage);
}

// Fills the rows ZhouQiPage already has, so the page is set up with its rows before this call.
vb::Long LoadZhouQiPage(bidmodel::ZhouQiPage &ZhouQiPage, const QString &FileName, vb::Long Position)
{
    return load(ZhouQiPage, FileName, Position, readZhouQiPage);
}

} // namespace bidfiles
