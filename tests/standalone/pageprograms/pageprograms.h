#pragma once

#include "standalone/fundara/fundara.h"
#include "standalone/fundara/fundusekind.h"
#include "standalone/plotara/landusekind.h"
#include "standalone/plotara/plotara.h"
#include "standalone/subrana/subrana.h"
#include "standalone/subrix/subcontractorkind.h"
#include "standalone/subrix/subrix.h"

#include "baset/maps/pagemaps.h"
#include "tests/support/standaloneprogram.h"

#include <ostream>

// The four programs whose pages are a bid collection filled through its page map: what tells them apart.
struct PageProgramCase
{
    const char *name;
    const standaloneshell::ProgramDescriptor &(*descriptor)();
    QString rootKey;
    QString rootText;
    QString nodeStem; // a page node's text before its ID
    QString extension;
    pagemaps::PageKind kind;
    // A preset text of a new page and the cell that shows it.
    int presetRow;
    int presetCol;
    QString preset;

    friend void PrintTo(const PageProgramCase &c, std::ostream *os) { *os << c.name; }
};

inline const PageProgramCase pageProgramCases[] = {
    {"Fundara", &fundara::descriptor, QStringLiteral("YongKuan"), QStringLiteral("表5 Fundara"),
     QStringLiteral("用款估算页"), QStringLiteral("QYK"), pagemaps::PageKind::FundUse, 24, 1, QStringLiteral("小   计")},
    {"Plotara", &plotara::descriptor, QStringLiteral("YongDi"), QStringLiteral("表6 Plotara"),
     QStringLiteral("临时用地页"), QStringLiteral("QYD"), pagemaps::PageKind::LandUse, 19, 1, QStringLiteral("租用面积合计")},
    {"Subrana", &subrana::descriptor, QStringLiteral("TeShu"), QStringLiteral("表8 Subrana"),
     QStringLiteral("特殊分包页"), QStringLiteral("QFBT"), pagemaps::PageKind::SpecialSubcontractor, 33, 1, QStringLiteral("分包值合计")},
    {"Subrix", &subrix::descriptor, QStringLiteral("FenBao"), QStringLiteral("表7 Subrix"),
     QStringLiteral("分包页"), QStringLiteral("QFB"), pagemaps::PageKind::Subcontractor, 33, 1, QStringLiteral("分包值合计")},
};

// One of the four programs, started on its new untitled document.
class PageProgram : public testing::TestWithParam<PageProgramCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(p.start());
        ASSERT_TRUE(p.active());
    }
    standaloneshell::frmChild &window() const { return p.window(); }
    widgets::TreeNodes &nodes() const { return p.nodes(); }
    QString pageKey(int ID) const { return GetParam().rootKey + QString::number(ID); }
    QStringList childKeys() const { return p.childKeys(); }
    void select(const QString &key) const { p.select(key); }
    QString cellText(int row, int col) const { return p.cellText(row, col); }

    testsupport::StandaloneProgram p{GetParam().descriptor()};
};

inline std::string programName(const testing::TestParamInfo<PageProgramCase> &info)
{
    return info.param.name;
}
