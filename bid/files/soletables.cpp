/*
 * Moves one kind of table between a bid and its own file. Exports pair the kind's settings, as a
 * header, with a section writer and hand both to saveSoleTableFile. Imports mostly read into local
 * objects and change the bid afterwards; the period table is the exception, since its reader works
 * on the bid's page directly. Paged kinds are dispatched on their collection type through
 * withPages, one-page kinds by a switch, and chart kinds go straight to the control's stream
 * calls.
 */
#include "bid/files/soletables.h"

#include "bid/files/fileframe.h"
#include "bid/files/pagenodes.h"
#include "bid/files/records.h"
#include "bid/files/sectionfile.h"
#include "bid/files/sections.h"
#include "bid/files/solefile.h"
#include "bid/files/treesections.h"
#include "bid/model/pagesettingfields.h"

#include <type_traits>

using namespace Qt::StringLiterals;

namespace bidfiles {

using binfile::Stream;

namespace {

namespace k = bidmodel::PageClasses;

// Hands out a mutable reference even from a const bid, which importers write through and exporters
// only copy from. It is valid only while the settings object lives, so don't keep it beyond the
// operation.
bidmodel::PageBack &settingsOf(const BidData &bid, bidmodel::PageClass kind)
{
    const auto settings = bid.PageBacks.Item(bidmodel::PageKindKey(kind));
    if (!settings)
        throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet);
    return *settings;
}

// Works on a separate header object, so setting PageCount here leaves the bid's own settings
// alone.
SoleFileHeader headerOf(const BidData &bid, bidmodel::PageClass kind, vb::Long pageCount)
{
    SoleFileHeader header = SoleFileHeader::of(settingsOf(bid, kind));
    header.PageCount = pageCount;
    return header;
}

// Being noreturn, it can close a switch default or a failed test with no return or break after it.
[[noreturn]] void refuseKind(bidmodel::PageClass kind)
{
    throw vb::RuntimeError(vb::ErrorNumber::InvalidCall, u"表类 %1 没有这种单表文件"_s.arg(kind), {});
}

// ---- the paged kinds: the section of each collection, written and read for an import

void writeSection(Stream &s, const bidmodel::RenYuans &persons) { writeRenYuans(s, persons); }
void writeSection(Stream &s, const bidmodel::MachinePages &pages) { writeMachinePages(s, pages); }
void writeSection(Stream &s, const bidmodel::YiQiPages &pages) { writeYiQiPages(s, pages); }
void writeSection(Stream &s, const bidmodel::YongKuanPages &pages) { writeYongKuanPages(s, pages); }
void writeSection(Stream &s, const bidmodel::YongDiPages &pages) { writeYongDiPages(s, pages); }
void writeSection(Stream &s, const bidmodel::FenBaoPages &pages) { writeFenBaoPages(s, pages); }

// These overloads mirror writeSection: the generic lambdas and importPages choose one by
// collection type, so a new paged collection needs one in both sets. The counter goes by reference
// because the reader issues the new IDs from it.
void importSection(Stream &s, bidmodel::RenYuans &persons, vb::Long &counter)
{
    importRenYuans(s, persons, counter);
}
void importSection(Stream &s, bidmodel::MachinePages &pages, vb::Long &counter)
{
    importMachinePages(s, pages, counter);
}
void importSection(Stream &s, bidmodel::YiQiPages &pages, vb::Long &counter) { importYiQiPages(s, pages, counter); }
void importSection(Stream &s, bidmodel::YongKuanPages &pages, vb::Long &counter)
{
    importYongKuanPages(s, pages, counter);
}
void importSection(Stream &s, bidmodel::YongDiPages &pages, vb::Long &counter)
{
    importYongDiPages(s, pages, counter);
}
void importSection(Stream &s, bidmodel::FenBaoPages &pages, vb::Long &counter)
{
    importFenBaoPages(s, pages, counter);
}

// The test is made at compile time, so each collection instantiates only its own branch. A
// person's node shows the name; a page with ID 12 shows the kind's stem followed by 12.
template <typename Pages>
QString nodeText(const PageNodeLook &look, const typename Pages::Pointer &item)
{
    if constexpr (std::is_same_v<Pages, bidmodel::RenYuans>)
        return item->Name;
    else
        return look.textStem + QString::number(item->ID);
}

// Reads the file whole, checks that all of it fits the bid, then appends it at once.
template <typename Pages>
vb::Long importPages(BidData &bid, bidmodel::PageClass kind, Pages &target, const QString &path)
{
    const QString key = bidmodel::PageKindKey(kind);
    // Dereferenced without a test, so each kind that reaches importPages must have a look; the
    // same holds for counterOf below.
    const PageNodeLook &look = *pageNodeLook(kind);
    bidmodel::PageBack &settings = settingsOf(bid, kind);
    // The group node is looked up before the file is opened, because the new nodes are added under
    // it by key once the bid is already changing.
    widgets::TreeNodes &nodes = treeOf(bid, kind).Nodes();
    if (!nodes.Item(key))
        throw vb::RuntimeError(widgets::ErrorNumber::ElementNotFound, u"找不到节点“%1”"_s.arg(key), {});

    // A working copy: with the counter at 7, three items read become 8, 9 and 10. It is stored
    // back only after everything is added, so a refused file uses up no IDs.
    vb::Long counter = *counterOf(bid, kind);
    Pages fresh;
    qint64 sectionAt = 0;
    const SoleFileHeader header = loadSoleTableFile(path, soleFileKind(kind), [&](Stream &s) {
        // Kept so that the limit error below, raised after the stream is done, can still name
        // where the section starts.
        sectionAt = s.position();
        importSection(s, fresh, counter);
    });

    // What the bid's own file readers accept, so the bid can always be opened again.
    const vb::Long most = kind == k::RenYuan ? detail::limits::persons : detail::limits::pagesPerKind;
    // Counts what the bid holds together with what was read. If the limit were 100, 98 held and 3
    // read would make 101 and be refused, while 2 read would just fit.
    if (target.Count() + fresh.Count() > most)
        throw binfile::FormatError(binfile::ErrorNumber::InvalidFileFormat,
                                   u"导入后共 %1 项，超出范围（最多 %2）"_s.arg(target.Count() + fresh.Count()).arg(most),
                                   sectionAt, path);
    // A pass of its own over all items, before the first is added: a collision at the third must
    // not leave the first two in the bid.
    for (const auto &item : fresh) {
        if (target.Item(item->ID))
            throw vb::RuntimeError(vb::ErrorNumber::DuplicateKey, u"编号 %1 已被使用"_s.arg(item->ID), {});
        if (nodes.Item(key + QString::number(item->ID)))
            throw vb::RuntimeError(widgets::ErrorNumber::KeyNotUnique,
                                   u"节点“%1%2”已经存在"_s.arg(key).arg(item->ID), {});
    }

    // The bid keeps its own zoom and PageCount.
    bidmodel::copyPageSettings(header, settings);
    // Collection and tree grow together, in file order. The node key is the group key followed by
    // the ID, the same form the collision check above looked for.
    for (const auto &item : fresh) {
        target.Adopt(item);
        nodes.Add(key, widgets::Relationship::Child, key + QString::number(item->ID), nodeText<Pages>(look, item),
                  look.image, look.selectedImage)
            ->setTag(vb::Variant(item->ID));
    }
    *counterOf(bid, kind) = counter;
    return fresh.Count();
}

} // namespace

void exportPagedKind(const BidData &bid, bidmodel::PageClass kind, const QString &path)
{
    // withPages calls the lambda with the kind's collection; a false result means the kind has
    // none, and it is refused.
    const bool paged = withPages(bid, kind, [&](const auto &pages) {
        const QString key = bidmodel::PageKindKey(kind);
        // Found before the save starts, so a missing group node fails without touching the target
        // file.
        const auto group = treeOf(bid, kind).Nodes().Item(key);
        if (!group)
            throw vb::RuntimeError(widgets::ErrorNumber::ElementNotFound, u"找不到节点“%1”"_s.arg(key), {});
        saveSoleTableFile(path, soleFileKind(kind), headerOf(bid, kind, *counterOf(bid, kind)), [&](Stream &s) {
            writeSection(s, pages);
            skipSpareByte(s);
            writeNodeBranch(s, *group);
        });
    });
    if (!paged)
        refuseKind(kind);
}

vb::Long importPagedKind(BidData &bid, bidmodel::PageClass kind, const QString &path)
{
    vb::Long added = 0;
    // The lambda carries the count out through added, since withPages itself only tells whether
    // the kind is paged.
    if (!withPages(bid, kind, [&](auto &pages) { added = importPages(bid, kind, pages, path); }))
        refuseKind(kind);
    return added;
}

void exportOnePageKind(const BidData &bid, bidmodel::PageClass kind, const QString &path)
{
    // Only chosen here and run inside saveSoleTableFile, so an unsupported kind is refused before
    // any file is made. The captures are references, which is enough because the call ends before
    // this function does.
    std::function<void(Stream &)> write;
    switch (kind) {
    case k::TiaoJia:
        write = [&](Stream &s) { writeXiShuPair(s, bid.ZhaoBiaoXiShu, bid.TouBiaoXiShu); };
        break;
    case k::JiQi: write = [&](Stream &s) { writeJiQi(s, bid.JiQi); }; break;
    case k::ZhouQi: write = [&](Stream &s) { writeZhouQiPage(s, bid.ZhouQiPage); }; break;
    default: refuseKind(kind);
    }
    saveSoleTableFile(path, soleFileKind(kind), headerOf(bid, kind, 0), write);
}

void importOnePageKind(BidData &bid, bidmodel::PageClass kind, const QString &path)
{
    // Fetched first, so missing settings throw before the period table's reader can change any
    // rows.
    bidmodel::PageBack &settings = settingsOf(bid, kind);
    bidmodel::XiShu zhaoBiao;
    bidmodel::XiShu touBiao;
    bidmodel::JiQi index;
    std::function<void(Stream &)> read;
    std::function<void()> apply;
    switch (kind) {
    case k::TiaoJia:
        // Both sets land in locals; apply copies them to the bid together, so a failure in the
        // second cannot leave only the first replaced.
        read = [&](Stream &s) { readXiShuPair(s, zhaoBiao, touBiao); };
        apply = [&] {
            bid.ZhaoBiaoXiShu = zhaoBiao;
            bid.TouBiaoXiShu = touBiao;
        };
        break;
    case k::JiQi:
        read = [&](Stream &s) { readJiQi(s, index); };
        apply = [&] { bid.JiQi = index; };
        break;
    case k::ZhouQi:
        // The last read, and all or nothing itself: the rows change only when the whole table has been read.
        read = [&](Stream &s) { readZhouQiPage(s, bid.ZhouQiPage); };
        apply = [] {};
        break;
    default: refuseKind(kind);
    }
    // Throws when the file is refused, and then neither apply nor the settings copy below runs.
    const SoleFileHeader header = loadSoleTableFile(path, soleFileKind(kind), read);
    apply();
    // The bid keeps its own zoom and PageCount.
    bidmodel::copyPageSettings(header, settings);
}

namespace {

// Evaluated as an argument of the save or load call, so a kind other than the three charts is
// refused before the file is opened.
vb::Long chartFileKind(bidmodel::PageClass kind)
{
    if (kind != k::XieLv && kind != k::QuXian && kind != k::ZongTi)
        refuseKind(kind);
    return soleFileKind(kind);
}

} // namespace

void exportChart(bidmodel::PageClass kind, const ChartStreamCalls &chart, const QString &path)
{
    saveChartFile(path, chartFileKind(kind), chart);
}

// No bid takes part: the stream goes directly into the control, which reports a refusal through
// LoadData's result.
void importChart(bidmodel::PageClass kind, const ChartStreamCalls &chart, const QString &path)
{
    loadChartFile(path, chartFileKind(kind), chart);
}

} // namespace bidfiles
