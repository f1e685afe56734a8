// The row count stored before a page's rows, for every page kind: fewer rows than the page has fill the
// first ones and leave the rest as a new page has them; one more than the page has is refused at the count.
#include "bid/files/records.h"
#include "bid/files/sections.h"

#include "tests/support/bytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace bidfiles;
using namespace bidmodel;
using binfile::Stream;
using testbytes::written;

namespace {

// An odd start: sections chain with one spare byte between them, so they start at odd and even positions alike.
constexpr vb::Long start = 151;

// The text the stored row j carries in its marked field.
QString marker(int j) { return u"存%1"_s.arg(j); }

// The readers' targets, each already holding something of its own (page or person 1, a changed period row).
struct Bid
{
    Bid()
    {
        persons.Add(1, u"原有"_s, true, {}, {}, {});
        machines.Add(1)->cJiXies.Item(1)->MC = u"原有"_s;
        instruments.Add(1)->cYiQis.Item(1)->MC = u"原有"_s;
        fundUse.Add(1)->TouBiaoJia = u"原有"_s;
        landUse.Add(1)->YongDis.Item(1)->YongTu = u"原有"_s;
        subcontractors.Add(1)->Title = u"原有"_s;
        period.ZhouQis.Item(1)->XiangMu = u"原有"_s;
    }
    RenYuans persons;
    MachinePages machines;
    YiQiPages instruments;
    YongKuanPages fundUse;
    YongDiPages landUse;
    FenBaoPages subcontractors;
    ZhouQiPage period;
};

struct RowCountCase
{
    const char *name;
    int fixedRows;
    qint64 countAt; // where the row count stands within the section, counted from 0
    // A section of one page (or person) with ID 9, the row count declared and that many rows stored.
    std::function<QByteArray(vb::Long declared)> section;
    std::function<vb::Long(Bid &, const QString &path)> load;
    // The marked field of row j of the page read (of the period table itself), or of a new page.
    std::function<QString(const Bid &, int j)> readRow;
    std::function<QString(int j)> newRow;
    // The whole target as its writer stores it, to show that a refused section changed nothing.
    std::function<QByteArray(const Bid &)> snapshot;
};

void PrintTo(const RowCountCase &c, std::ostream *os) { *os << c.name; }

template <typename Row>
Row markedRow(int j, QString Row::*field)
{
    Row row{};
    row.ID = j;
    row.*field = marker(j);
    return row;
}

// Every page kind: the bare pages (ID and count as two Longs), the pages whose record ends in the count,
// the persons (the count of work-experience lines after the person) and the period table.
const RowCountCase cases[] = {
    {"MachineryPages", MachinePage::fixedRows, 8,
     [](vb::Long declared) {
         return written([&](Stream &s) {
             s.putLong(1);
             s.putLong(9);
             s.putLong(declared);
             for (int j = 1; j <= declared; ++j) {
                 cJiXie row = markedRow(j, &cJiXie::MC);
                 row.Index = j;
                 writeRecord(s, row);
             }
         });
     },
     [](Bid &b, const QString &path) { return LoadMachinePages(b.machines, path, start); },
     [](const Bid &b, int j) { return b.machines.Item(9)->cJiXies.Item(j)->MC; },
     [](int j) { return MachinePage().cJiXies.Item(j)->MC; },
     [](const Bid &b) { return written([&](Stream &s) { writeMachinePages(s, b.machines); }); }},
    {"InstrumentPages", YiQiPage::fixedRows, 8,
     [](vb::Long declared) {
         return written([&](Stream &s) {
             s.putLong(1);
             s.putLong(9);
             s.putLong(declared);
             for (int j = 1; j <= declared; ++j)
                 writeRecord(s, markedRow(j, &cYiQi::MC));
         });
     },
     [](Bid &b, const QString &path) { return LoadYiQiPages(b.instruments, path, start); },
     [](const Bid &b, int j) { return b.instruments.Item(9)->cYiQis.Item(j)->MC; },
     [](int j) { return YiQiPage().cYiQis.Item(j)->MC; },
     [](const Bid &b) { return written([&](Stream &s) { writeYiQiPages(s, b.instruments); }); }},
    {"LandUsePages", YongDiPage::fixedRows, 8,
     [](vb::Long declared) {
         return written([&](Stream &s) {
             s.putLong(1);
             s.putLong(9);
             s.putLong(declared);
             for (int j = 1; j <= declared; ++j)
                 writeRecord(s, markedRow(j, &YongDi::YongTu));
         });
     },
     [](Bid &b, const QString &path) { return LoadYongDiPages(b.landUse, path, start); },
     [](const Bid &b, int j) { return b.landUse.Item(9)->YongDis.Item(j)->YongTu; },
     [](int j) { return YongDiPage().YongDis.Item(j)->YongTu; },
     [](const Bid &b) { return written([&](Stream &s) { writeYongDiPages(s, b.landUse); }); }},
    {"FundUsePages", YongKuanPage::fixedRows, 4 + 10,
     [](vb::Long declared) {
         return written([&](Stream &s) {
             s.putLong(1);
             YongKuanPageRecord page;
             page.ID = 9;
             page.RowCount = declared;
             writeRecord(s, page);
             for (int j = 1; j <= declared; ++j)
                 writeRecord(s, markedRow(j, &YongKuan::ShiJian));
         });
     },
     [](Bid &b, const QString &path) { return LoadYongKuanPages(b.fundUse, path, start); },
     [](const Bid &b, int j) { return b.fundUse.Item(9)->YongKuans.Item(j)->ShiJian; },
     [](int j) { return YongKuanPage().YongKuans.Item(j)->ShiJian; },
     [](const Bid &b) { return written([&](Stream &s) { writeYongKuanPages(s, b.fundUse); }); }},
    {"SubcontractorPages", FenBaoPage::fixedRows, 4 + 18,
     [](vb::Long declared) {
         return written([&](Stream &s) {
             s.putLong(1);
             FenBaoPageRecord page;
             page.ID = 9;
             page.RowCount = declared;
             writeRecord(s, page);
             for (int j = 1; j <= declared; ++j)
                 writeRecord(s, markedRow(j, &FenBao::NeiRong));
         });
     },
     [](Bid &b, const QString &path) { return LoadFenBaoPages(b.subcontractors, path, start); },
     [](const Bid &b, int j) { return b.subcontractors.Item(9)->FenBaos.Item(j)->NeiRong; },
     [](int j) { return FenBaoPage().FenBaos.Item(j)->NeiRong; },
     [](const Bid &b) { return written([&](Stream &s) { writeFenBaoPages(s, b.subcontractors); }); }},
    {"WorkExperienceOfAPerson", RenYuan::fixedLines, 4 + 30,
     [](vb::Long declared) {
         return written([&](Stream &s) {
             s.putLong(1);
             RenYuanRecord person;
             person.ID = 9;
             writeRecord(s, person);
             s.putLong(declared);
             for (int j = 1; j <= declared; ++j) {
                 JingLi line;
                 line.ProjectName = marker(j);
                 writeRecord(s, line);
             }
         });
     },
     [](Bid &b, const QString &path) { return LoadRenYuans(b.persons, path, start); },
     [](const Bid &b, int j) { return b.persons.Item(9)->JingLis.Item(j)->ProjectName; },
     [](int j) { return RenYuan().JingLis.Item(j)->ProjectName; },
     [](const Bid &b) { return written([&](Stream &s) { writeRenYuans(s, b.persons); }); }},
    {"PeriodTable", ZhouQiPage::fixedRows, 4,
     [](vb::Long declared) {
         return written([&](Stream &s) {
             s.putLong(9);
             s.putLong(declared);
             for (int j = 1; j <= declared; ++j)
                 writeRecord(s, markedRow(j, &ZhouQi::XiangMu));
         });
     },
     [](Bid &b, const QString &path) { return LoadZhouQiPage(b.period, path, start); },
     [](const Bid &b, int j) { return b.period.ZhouQis.Item(j)->XiangMu; },
     // Rows the section leaves alone keep what the page held before: here the presets, row 1 aside.
     [](int j) { return j == 1 ? u"原有"_s : ZhouQiPage().ZhouQis.Item(j)->XiangMu; },
     [](const Bid &b) { return written([&](Stream &s) { writeZhouQiPage(s, b.period); }); }},
};

class StoredRowCount : public testing::TestWithParam<RowCountCase>
{
protected:
    void place(const QByteArray &section) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(start - 1, '\0') + section);
    }
    QString path() const { return dir.filePath(u"bid.bdx"_s); }

    QTemporaryDir dir;
    Bid bid;
};

TEST_P(StoredRowCount, FewerRowsFillTheFirstAndLeaveTheRestAsTheyWere)
{
    const RowCountCase &c = GetParam();
    for (const int stored : {0, 2, c.fixedRows - 1}) {
        Bid target;
        const QByteArray section = c.section(stored);
        place(section);
        ASSERT_EQ(c.load(target, path()), start + section.size() + 1) << stored << " rows";
        for (int j = 1; j <= c.fixedRows; ++j)
            EXPECT_EQ(c.readRow(target, j), j <= stored ? marker(j) : c.newRow(j)) << stored << " rows, row " << j;
    }
}

TEST_P(StoredRowCount, OneRowMoreThanThePageHasIsRefusedAtTheCount)
{
    const RowCountCase &c = GetParam();
    const QByteArray before = c.snapshot(bid);
    place(c.section(c.fixedRows + 1));
    try {
        c.load(bid, path());
        ADD_FAILURE() << "a surplus row must be refused";
    } catch (const binfile::FormatError &e) {
        EXPECT_EQ(e.position(), start + c.countAt);
        EXPECT_EQ(e.fileName(), path());
        EXPECT_TRUE(e.description().contains(u"第 %1 字节"_s.arg(start + c.countAt)))
            << e.description().toStdString();
    }
    EXPECT_EQ(c.snapshot(bid), before) << "the model is left as it was";

    // Exactly the page's rows is the most a section may hold.
    place(c.section(c.fixedRows));
    EXPECT_NO_THROW(c.load(bid, path()));
    EXPECT_EQ(c.readRow(bid, c.fixedRows), marker(c.fixedRows));
}

INSTANTIATE_TEST_SUITE_P(PageKinds, StoredRowCount, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<RowCountCase> &info) { return info.param.name; });

} // namespace
