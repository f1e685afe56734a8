// Gaugery's main window with a filled instrument page, saved and opened again, left as a picture to look at
// (build-test/test-output/gaugery-instruments.png). scripts/page-program-shots.sh runs it on a real X server.
#include "gaugeryfixture.h"


using namespace Qt::StringLiterals;

namespace {

using GaugeryShots = GaugeryProgram;

TEST_F(GaugeryShots, AFilledInstrumentPageReopened)
{
    ASSERT_TRUE(start());
    window().PageSettings.HeTongDuan = u"二"_s;
    addPages(2);
    clickNode(u"YiQi1"_s);
    const QStringList instruments{u"全站仪"_s, u"水准仪"_s, u"压力试验机"_s, u"万能材料试验机"_s, u"核子密度仪"_s,
                                  u"路面平整度仪"_s, u"混凝土振动台"_s};
    for (int i = 0; i < instruments.size(); ++i) {
        const vb::Long row = i + 2;
        window().QG_CellTextChange(row, 1, QString::number(i + 1));
        window().QG_CellTextChange(row, 2, instruments[i]);
        window().QG_CellTextChange(row, 3, u"TS-%1"_s.arg(100 + 10 * i));
        window().QG_CellTextChange(row, 4, u"台"_s);
        window().QG_CellTextChange(row, 5, QString::number(1 + i % 3));
        window().QG_CellTextChange(row, 6, i % 2 ? u"租赁"_s : u"自有"_s);
    }
    reopen(saveAs(u"instruments.QYQ"_s));
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(cellText(4, 2), u"压力试验机"_s);
    EXPECT_TRUE(shoot(u"gaugery-instruments.png"_s));
}

} // namespace
