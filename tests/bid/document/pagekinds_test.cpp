/*
 * Checks what a window does when another kind of page comes up. Two steps are involved: load
 * fetches the kind's template and page settings, and SwitchPageKind swaps the visible control and
 * its tool band, judging by PreClass what is shown now. SwitchPageKind leaves PreClass alone, so
 * the tests set it themselves between switches. The host object records band calls, band positions
 * and tool texts, which the tests then compare.
 */
#include "tests/bid/document/pagewindow.h"

#include "bid/document/zoompercent.h"
#include "bid/model/tablekind.h"
#include "charts/barchart/hengdao.h"
#include "charts/curve/managecurve.h"
#include "charts/slope/xielv.h"
#include "grid/model/cells.h"

#include "platform/automation/dispatch.h"
#include "platform/widgets/splitterbar.h"

using namespace Qt::StringLiterals;
namespace kind = bidmodel::PageClasses;

namespace {

using PageKinds = PageWindow;

// Distinct settings for a kind, so that a test sees whose settings the window took.
void giveSettings(bidmodel::PageBack &back, float zoom, float offsetT, const QString &contract)
{
    back.ZoomFactor = zoom;
    back.TitleFontBold = true;
    back.TitleFontSize = 17;
    back.SubTitleFontBold = true;
    back.SubTitleFontSize = 11;
    back.MainFontBold = true;
    back.MainFontSize = 9;
    back.OffsetL = 900;
    back.OffsetT = offsetT;
    back.HeTongDuan = contract;
}

TEST_F(PageKinds, FromPersonsToMachineryTheMachineryTemplateAndSettingsComeAndTheGridBandReturnsBesideTheSplitter)
{
    giveSettings(backOf(u"JiXie"_s), 0.8f, 1500, u"七"_s);
    host.bandShown = {{u"barXL"_s, true}, {u"barGL"_s, false}};
    ASSERT_EQ(child->PreClass, kind::RenYuan);

    load(kind::JiXie);
    child->SwitchPageKind(kind::JiXie);

    EXPECT_EQ(host.basePathsAsked, QStringList{u"Mach.111"_s});
    EXPECT_TRUE(child->QG->Title().contains(u"机械"_s)) << qPrintable(child->QG->Title());
    EXPECT_FLOAT_EQ(child->ZoomFactor, 0.8f);
    EXPECT_FLOAT_EQ(child->OffsetT, 1500.0f);
    EXPECT_FLOAT_EQ(child->OffsetL, 900.0f);
    EXPECT_TRUE(child->TitleFontBold);
    EXPECT_FLOAT_EQ(child->MainFontSize, 9.0f);
    EXPECT_EQ(child->HeTongDuan, u"七"_s);
    EXPECT_FLOAT_EQ(child->QG->ZoomFactor(), 0.8f);
    // The contract text is wrapped on its way to the sheet: 七 from the settings becomes 第七合同段.
    EXPECT_EQ(child->QG->SubCells->Item(2)->Text(), u"第七合同段"_s);
    EXPECT_EQ(host.toolText[u"QGZoom"_s], u"80"_s);

    // Both kinds use the grid, yet its band is hidden and shown again rather than left alone, with
    // a layout after each step. The band is placed anew on the way, 200 to the right of the
    // splitter. The chart bands keep the state given above.
    EXPECT_EQ(host.calls, QStringList({u"hide barQG"_s, u"layout"_s, u"show barQG"_s, u"layout"_s}));
    const std::pair<int, int> beside{child->VBar->Left() + 200, 1200};
    EXPECT_EQ(host.bandPosition[u"barQG"_s], beside);
    EXPECT_TRUE(child->QG->isVisible());
    EXPECT_EQ(host.bandShown, (std::map<QString, bool>{{u"barQG"_s, true}, {u"barXL"_s, true}, {u"barGL"_s, false}}));
    EXPECT_EQ(child->PreClass, kind::RenYuan); // the caller's to set
}

TEST_F(PageKinds, FromTheGridToEachChartTheGridAndItsBandGoAndTheChartWithItsBandComes)
{
    const struct
    {
        vb::Long chartKind;
        QWidget *(*control)(biddocument::frmChild &);
        QString band;
    } cases[] = {
        {kind::XieLv, [](biddocument::frmChild &w) -> QWidget * { return w.XL; }, u"barXL"_s},
        {kind::QuXian, [](biddocument::frmChild &w) -> QWidget * { return w.GL; }, u"barGL"_s},
        {kind::ZongTi, [](biddocument::frmChild &w) -> QWidget * { return w.ZT; }, u"barZT"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.band));
        // The round before ended with PreClass naming its chart, so the start state is set up
        // again.
        child->PreClass = kind::TiaoJia;
        child->QG->show();
        host.calls.clear();
        host.bandShown.clear();
        child->QG->setCellText(2, 2, u"留下"_s);

        child->SwitchPageKind(c.chartKind);

        EXPECT_FALSE(child->QG->isVisible());
        EXPECT_TRUE(c.control(*child)->isVisible());
        EXPECT_EQ(host.calls, QStringList({u"hide barQG"_s, u"layout"_s, u"show "_s + c.band, u"layout"_s}));
        EXPECT_EQ(host.bandShown, (std::map<QString, bool>{{u"barQG"_s, false}, {c.band, true}}));
        EXPECT_EQ(child->QG->Cell(2, 2)->Text(), u"留下"_s); // the grid keeps its last page

        // And back: the chart goes, the grid comes.
        child->PreClass = c.chartKind;
        child->SwitchPageKind(kind::JiQi);
        EXPECT_FALSE(c.control(*child)->isVisible());
        EXPECT_TRUE(child->QG->isVisible());
        EXPECT_EQ(host.bandShown[c.band], false);
        EXPECT_EQ(host.bandShown[u"barQG"_s], true);
    }
}

TEST_F(PageKinds, TheKindAlreadyShownChangesNothing)
{
    // PreClass equals the kind asked for, so the switch touches neither band, layout nor control.
    child->PreClass = kind::JiXie;
    const auto positions = host.bandPosition;
    child->SwitchPageKind(kind::JiXie);
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_TRUE(host.bandShown.empty());
    EXPECT_EQ(host.bandPosition, positions);
    EXPECT_TRUE(child->QG->isVisible());
}

TEST_F(PageKinds, AKindWithoutAControlOnlyHidesTheOneShown)
{
    // Neither JiGou nor 0 has a control, so just the hiding half runs: two host calls instead of
    // four.
    for (const vb::Long other : {vb::Long(kind::JiGou), vb::Long(0)}) {
        child->PreClass = kind::RenYuan;
        child->QG->show();
        host.calls.clear();
        child->SwitchPageKind(other);
        EXPECT_EQ(host.calls, QStringList({u"hide barQG"_s, u"layout"_s}));
        EXPECT_FALSE(child->QG->isVisible());
    }
    // Hiding a kind without a control does nothing.
    host.calls.clear();
    child->PreClass = kind::JiGou;
    child->SwitchPageKind(kind::XieLv);
    EXPECT_EQ(host.calls, QStringList({u"show barXL"_s, u"layout"_s}));
}

TEST_F(PageKinds, WithThePaneHiddenTheBandLandsAt160)
{
    child->HideFrame();
    // A hidden pane puts the splitter at -40, and the usual distance of 200 gives -40 + 200 = 160.
    ASSERT_EQ(child->VBar->Left(), -40);
    child->SwitchPageKind(kind::XieLv);
    const std::pair<int, int> at160{160, 1200};
    EXPECT_EQ(host.bandPosition[u"barXL"_s], at160);
}

TEST_F(PageKinds, TheZoomBoxShowsTheNearestWholePercent)
{
    // Rounding goes to the nearest percent, not down: 0.894 gives 89 and 0.896 gives 90. The plain
    // 0.9 matters as well, since a float holds it slightly below 0.9 and cutting off the fraction
    // could show 89.
    const struct
    {
        float zoom;
        QString shown;
    } cases[] = {{0.9f, u"90"_s}, {0.75f, u"75"_s}, {0.894f, u"89"_s}, {0.896f, u"90"_s}, {1.0f, u"100"_s}};
    for (const auto &c : cases) {
        backOf(u"YiQi"_s).ZoomFactor = c.zoom;
        load(kind::YiQi);
        EXPECT_EQ(host.toolText[u"QGZoom"_s], c.shown) << c.zoom;
    }
}

TEST_F(PageKinds, AChartKindLoadsNothingAndStillShowsTheWindowsZoom)
{
    // A chart kind asks for no template and leaves the grid's title, so the zoom box shows the
    // window's own 0.6.
    child->ZoomFactor = 0.6f;
    const QString title = child->QG->Title();
    load(kind::QuXian);
    EXPECT_TRUE(host.basePathsAsked.isEmpty());
    EXPECT_EQ(child->QG->Title(), title);
    EXPECT_EQ(host.toolText[u"QGZoom"_s], u"60"_s);
}

TEST_F(PageKinds, AFailedTemplateLoadIsTheGridsToReportAndTheSettingsStillApply)
{
    // The folder does not exist, so the template load ends in a message box, not an exception. The
    // zoom and contract text of the kind are applied regardless.
    host.basetFolder = u"/nonexistent/Baset"_s;
    giveSettings(backOf(u"YongDi"_s), 0.7f, 1600, u"二"_s);
    service.clearBoxes();
    load(kind::YongDi);
    EXPECT_FALSE(service.boxes().isEmpty());
    EXPECT_FLOAT_EQ(child->ZoomFactor, 0.7f);
    EXPECT_FLOAT_EQ(child->QG->ZoomFactor(), 0.7f);
    EXPECT_EQ(child->HeTongDuan, u"二"_s);
    EXPECT_EQ(host.toolText[u"QGZoom"_s], u"70"_s);
}

TEST_F(PageKinds, AKindWithoutPageSettingsIsAnErrorForTheCaller)
{
    // Without an entry for the kind, loading raises ObjectNotSet, and the error passes through to
    // the caller.
    child->PageBacks().Remove(u"FenBao"_s);
    try {
        load(kind::FenBao);
        ADD_FAILURE() << "no error";
    } catch (const vb::RuntimeError &error) {
        EXPECT_EQ(error.number(), vb::ErrorNumber::ObjectNotSet);
    }
}

TEST_F(PageKinds, AZoomTheGridCapsIsKeptCappedSoItsWarningComesOnce)
{
    backOf(u"ZhouQi"_s).ZoomFactor = 9;
    service.clearBoxes();
    load(kind::ZhouQi);
    ASSERT_EQ(service.boxes().size(), 1);
    EXPECT_EQ(service.boxes().front().title, u"警告"_s);
    const float capped = child->QG->ZoomFactor();
    EXPECT_LT(capped, 9.0f);
    EXPECT_EQ(child->ZoomFactor, capped);
    // The capped value is written back to the stored settings, not just to the window. If 9 stayed
    // there, the second load would be capped again and repeat the warning.
    EXPECT_EQ(backOf(u"ZhouQi"_s).ZoomFactor, capped);
    EXPECT_EQ(host.toolText[u"QGZoom"_s], biddocument::zoomPercentText(capped));

    service.clearBoxes();
    load(kind::ZhouQi);
    EXPECT_TRUE(service.boxes().isEmpty());
}

TEST_F(PageKinds, LoadQGIsReachedByName)
{
    giveSettings(backOf(u"TeShu"_s), 0.85f, 1450, u"四"_s);
    child->CurClass = kind::TeShu;
    // The method is looked up by its text name at run time, so renaming it in the dispatch
    // interface breaks such callers without a compile error.
    automation::callMethod(*child, biddocument::frmChild::dispatchInterface(), u"LoadQG"_s, {QVariant(8)});
    EXPECT_EQ(host.basePathsAsked, QStringList{u"FenBaoT.111"_s});
    EXPECT_EQ(child->HeTongDuan, u"四"_s);
}

} // namespace
