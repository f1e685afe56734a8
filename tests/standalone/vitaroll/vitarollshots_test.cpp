// Vitaroll's main window with a filled resume, saved and opened again, left as a picture to look at
// (build-test/test-output/vitaroll-resume.png). scripts/page-program-shots.sh runs it on a real X server.
#include "vitarollfixture.h"


using namespace Qt::StringLiterals;

namespace {

using VitarollShots = VitarollProgram;

TEST_F(VitarollShots, AFilledResumeReopened)
{
    ASSERT_TRUE(start());
    window().PageSettings.HeTongDuan = u"二"_s;
    addPersons(2);
    struct Typed
    {
        vb::Long row, col;
        QString text;
    };
    const Typed typed[] = {
        {1, 2, u"张建国"_s},   {1, 7, u"46"_s},          {1, 10, u"道路工程"_s},  {2, 2, u"高级工程师"_s},
        {2, 7, u"项目经理"_s}, {2, 10, u"项目经理"_s},   {3, 2, u"1998"_s},       {3, 4, u"7"_s},
        {3, 6, u"长安大学"_s}, {3, 8, u"公路与城市道路"_s}, {3, 11, u"四年"_s},
        {6, 1, u"1998-2003"_s}, {6, 2, u"西汉高速公路第三合同段"_s}, {6, 8, u"技术员"_s}, {6, 10, u"已完工"_s},
        {7, 1, u"2003-2010"_s}, {7, 2, u"京珠高速公路粤境段"_s}, {7, 8, u"总工程师"_s}, {7, 10, u"优良"_s},
        {8, 1, u"2010-2026"_s}, {8, 2, u"沪昆高速公路改扩建"_s}, {8, 8, u"项目经理"_s}, {8, 10, u"在建"_s},
    };
    clickNode(u"RenYuan1"_s);
    for (const Typed &t : typed)
        window().QG_CellTextChange(t.row, t.col, t.text);
    reopen(saveAs(u"resume.QRY"_s));
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(cellText(1, 2), u"张建国"_s);
    EXPECT_TRUE(shoot(u"vitaroll-resume.png"_s));
}

} // namespace
