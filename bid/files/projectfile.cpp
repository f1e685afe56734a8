#include "bid/files/projectfile.h"

#include "bid/files/fileframe.h"
#include "bid/files/sections.h"
#include "bid/files/treesections.h"

#include "platform/binfile/file.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace bidfiles {

using binfile::Stream;

namespace {

namespace k = bidmodel::PageClasses;

// The position after a section that ends just before the stream's position, one spare byte on.
vb::Long nextAfter(const Stream &s) { return vb::toLong(s.position() + 1); }

// A chart's stream at position of the file; the control's answer must lie behind its start.
vb::Long saveChart(const ChartStreamCalls &chart, const QString &fileName, vb::Long position)
{
    const vb::Long next = chart.SaveData(fileName, position);
    if (next <= position)
        throw vb::RuntimeError(vb::ErrorNumber::InvalidPropertyValue,
                               u"图表数据的结束位置 %1 不在开始位置 %2 之后"_s.arg(next).arg(position), {});
    return next;
}

vb::Long loadChart(const ChartStreamCalls &chart, const QString &fileName, vb::Long position, qint64 fileSize)
{
    const vb::Long next = chart.LoadData(fileName, position);
    if (next == -1)
        throw ChartStreamRefused(fileName);
    // A stream ends inside the file; the section after it starts at most one spare byte past the end.
    if (next <= position || next > fileSize + 2)
        throw binfile::FormatError(binfile::ErrorNumber::InvalidFileFormat,
                                   u"图表数据的结束位置 %1 超出范围"_s.arg(next), position, fileName);
    return next;
}

// A section of the model: written from the bid, read into a fresh one.
struct ModelSection
{
    void (*write)(Stream &, const BidData &);
    void (*read)(Stream &, BidData &);
};

template <auto member, auto write, auto read>
constexpr ModelSection section()
{
    return {[](Stream &s, const BidData &bid) { write(s, bid.*member); },
            [](Stream &s, BidData &bid) { read(s, bid.*member); }};
}

// Sections 1 to 11, in file order: all that stands before the first chart's stream.
constexpr ModelSection leadingSections[] = {
    section<&BidData::PageBacks, writePageBacks, readPageBacks>(),
    section<&BidData::RenYuans, writeRenYuans, readRenYuans>(),
    section<&BidData::MachinePages, writeMachinePages, readMachinePages>(),
    section<&BidData::YiQiPages, writeYiQiPages, readYiQiPages>(),
    section<&BidData::YongKuanPages, writeYongKuanPages, readYongKuanPages>(),
    section<&BidData::YongDiPages, writeYongDiPages, readYongDiPages>(),
    section<&BidData::FenBaoPages, writeFenBaoPages, readFenBaoPages>(),
    section<&BidData::TeShuFenBaoPages, writeFenBaoPages, readFenBaoPages>(),
    section<&BidData::ZhaoBiaoXiShu, writeXiShu, readXiShu>(),
    section<&BidData::TouBiaoXiShu, writeXiShu, readXiShu>(),
    section<&BidData::JiQi, writeJiQi, readJiQi>(),
};

// Continues the temporary file at position: reads what is there, runs write on it and writes it back.
template <typename Write>
vb::Long continueFile(const QString &fileName, vb::Long position, Write &&write)
{
    binfile::File file = binfile::File::openForWriting(fileName);
    Stream &s = file.stream();
    s.seek(position);
    write(s);
    const vb::Long next = nextAfter(s);
    file.close();
    return next;
}

} // namespace

void saveProjectFile(BidData &bid, const ProjectCharts &charts, const QString &path)
{
    for (bidmodel::PageClass kind = k::RenYuan; kind <= k::TeShu; ++kind) {
        if (!bid.PageBacks.Item(bidmodel::PageKindKey(kind)))
            throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet);
    }
    for (bidmodel::PageClass kind = k::RenYuan; kind <= k::TeShu; ++kind)
        bid.PageBacks.Item(bidmodel::PageKindKey(kind))->PageCount = *counterOf(bid, kind);

    binfile::SafeSave save(path);
    const QString &file = save.tempPath();

    // Sections 1 to 11 in one go, then each chart writes into the file as it stands.
    QByteArray bytes;
    vb::Long next = 0;
    {
        Stream s(bytes);
        writeFrame(s, FileKinds::Project);
        for (const ModelSection &section : leadingSections) {
            if (&section != leadingSections)
                skipSpareByte(s);
            section.write(s, bid);
        }
        next = nextAfter(s);
    }
    binfile::writeWholeFile(file, bytes);
    next = saveChart(charts.XL, file, next);
    next = saveChart(charts.GL, file, next);
    next = continueFile(file, next, [&](Stream &s) { writeZhouQiPage(s, bid.ZhouQiPage); });
    next = saveChart(charts.ZT, file, next);
    continueFile(file, next, [&](Stream &s) {
        writeTreeNodes(s, bid.Tr0);
        skipSpareByte(s);
        writeTreeNodes(s, bid.Tr1);
    });
    save.commit();
}

namespace {

// The counters from the settings, each at least the largest ID in use and each with room for the next page.
void takeCounters(BidData &bid, const QString &path)
{
    for (bidmodel::PageClass kind = k::RenYuan; kind <= k::TeShu; ++kind) {
        const QString key = bidmodel::PageKindKey(kind);
        const auto settings = bid.PageBacks.Item(key);
        if (!settings)
            throw binfile::FormatError(binfile::ErrorNumber::InvalidFileFormat,
                                       u"页面设置中没有“%1”"_s.arg(key), dataPosition, path);
        vb::Long counter = settings->PageCount;
        withPages(bid, kind, [&](const auto &pages) {
            for (const auto &page : pages)
                counter = std::max(counter, page->ID);
        });
        checkPageCounterRoom(counter, path);
        *counterOf(bid, kind) = counter;
    }
}

} // namespace

std::unique_ptr<BidData> loadProjectFile(const QString &path, const ProjectCharts &charts,
                                         std::shared_ptr<widgets::ImageList> images)
{
    auto bid = std::make_unique<BidData>(std::move(images));
    loadProjectFile(path, charts, *bid);
    return bid;
}

void loadProjectFile(const QString &path, const ProjectCharts &charts, BidData &bid)
{
    binfile::File file = binfile::File::openForReading(path);
    checkFileKind(file.bytes(), FileKinds::Project, path);
    const qint64 size = file.bytes().size();
    Stream &s = file.stream();
    try {
        s.seek(dataPosition);
        for (const ModelSection &section : leadingSections) {
            if (&section != leadingSections)
                skipSpareByte(s);
            section.read(s, bid);
        }
        vb::Long next = nextAfter(s);
        next = loadChart(charts.XL, path, next, size);
        next = loadChart(charts.GL, path, next, size);
        s.seek(next);
        readZhouQiPage(s, bid.ZhouQiPage);
        next = loadChart(charts.ZT, path, nextAfter(s), size);
        s.seek(next);
        readTreeNodes(s, bid.Tr0);
        skipSpareByte(s);
        readTreeNodes(s, bid.Tr1);
    } catch (const binfile::FormatError &error) {
        if (error.fileName().isEmpty())
            throw error.inFile(path);
        throw;
    }
    takeCounters(bid, path);
}

} // namespace bidfiles
