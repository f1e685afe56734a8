/*
 * Tests how a zoom typed into a toolbar box or set by a fit command spreads, and which toolbar
 * bands may show for the current page. A real main window holds a new bid's document window, while
 * a scripted service records the message boxes. Input goes mostly through OnZoomChange() and
 * OnToolCommand(); the result is read in up to four places: the grid or chart, the window's
 * ZoomFactor, the page kind's settings and the box's text. Tests that need a document call
 * openWindow() first, since backOf() and zoomsOfAllBacks() follow the pointer it sets.
 */
#include "bid/shell/zoomboxes.h"

#include "bid/shell/basepaths.h"
#include "bid/shell/commandlock.h"
#include "bid/shell/documentwindows.h"
#include "bid/shell/frmmain.h"

#include "bid/document/frmchild.h"
#include "bid/document/zoompercent.h"
#include "bid/files/newbid.h"
#include "charts/barchart/hengdao.h"
#include "charts/curve/managecurve.h"
#include "charts/slope/xielv.h"
#include "controls/frame/orvanxpframe.h"
#include "grid/view/qgrid2.h"
#include "platform/toolbar/commandbars.h"
#include "platform/ui/scriptedservice.h"
#include "platform/widgets/splitterbar.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace bidshell;
using biddocument::frmChild;
namespace kind = bidmodel::PageClasses;

namespace {

const QStringList zoomBoxes{u"QGZoom"_s, u"TBZoom"_s, u"GLZoom"_s, u"XLZoom"_s, u"ZTZoom"_s};
const QStringList shownBands{u"barStandard"_s, u"barQG"_s, u"barXL"_s, u"barGL"_s, u"barZT"_s, u"barTB"_s};

class ZoomBoxes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The flags outlive a test, being reached through a free function, so they are cleared
        // here and again in TearDown.
        BandShownFlags() = {};
        // The build's Baset folder is the base folder of a program beside it.
        setBasePaths(QFileInfo(QStringLiteral(QUENDA_BASET_DIR)).path());
        main.resize(1200, 800);
        main.show();
    }
    void TearDown() override
    {
        if (window)
            window->setIsDirty(false);
        BandShownFlags() = {};
    }

    // A new bid's window made active, showing a page of the kind as the node click leaves it.
    frmChild *openWindow(vb::Long pageKind)
    {
        window = newDocumentWindow(main);
        window->setCaption(u"新建文件1"_s);
        bidfiles::fillNewBid(window->document());
        for (QWidget *widget : std::initializer_list<QWidget *>{window->Frame[0], window->Frame[1], window->VBar,
                                                                 window->HBar, window->Frame1, window->QG})
            widget->show();
        window->CanUnlaodMe = true;
        window->parentWidget()->showMaximized();
        // Commands and zoom changes act on the active document, so the new window's MDI frame has
        // to be made the active one.
        main.documents().setActiveSubWindow(qobject_cast<QMdiSubWindow *>(window->parentWidget()));
        // CurClass is set before the two loading calls and PreClass after them, so that the
        // previous kind ends up equal to the current one, as on a page already shown.
        window->CurClass = pageKind;
        window->LoadQG(pageKind);
        window->SwitchPageKind(pageKind);
        window->PreClass = pageKind;
        service.clearBoxes();
        return window;
    }

    toolbar::Tool &box(const QString &name) { return main.ABar->tool(name); }
    // Text typed into a zoom box, as the component reports it.
    void type(const QString &combo, const QString &text)
    {
        // Setting the text does not by itself apply a zoom, so the handler is called as well.
        box(combo).setText(text);
        main.OnZoomChange(box(combo));
    }
    void click(const QString &command) { main.OnToolCommand(box(command)); }
    bidmodel::PageBack &backOf(const QString &key) { return *window->PageBacks().Item(key); }
    QList<float> zoomsOfAllBacks() const
    {
        QList<float> zooms;
        for (const auto &back : window->PageBacks())
            zooms << back->ZoomFactor;
        return zooms;
    }

    // Members are built in this order, so the service stands before the main window is constructed
    // and is destroyed after it, and is there for boxes raised at either end.
    ui::ScriptedService service;
    frmMain main;
    frmChild *window = nullptr;
};

TEST_F(ZoomBoxes, EachListReads50To300InStepsOf25)
{
    main.FillZoomLists();
    const QStringList expected{u"50"_s,  u"75"_s,  u"100"_s, u"125"_s, u"150"_s, u"175"_s,
                               u"200"_s, u"225"_s, u"250"_s, u"275"_s, u"300"_s};
    for (const QString &name : zoomBoxes)
        EXPECT_EQ(box(name).items(), expected) << qPrintable(name);
}

TEST_F(ZoomBoxes, APercentOutside1To400IsRefusedAndTheBoxShowsTheZoomAgain)
{
    openWindow(kind::JiXie);
    window->QG->setZoomFactor(0.894f);
    window->XL->setZoomFactor(0.75f);
    const QList<float> backs = zoomsOfAllBacks();
    const ui::MessageBox refusal{u"该数字必须在 1 到 400 之间，请输入属于上述区域的数字！"_s, ui::Icon::Information,
                                 ui::Buttons::Ok, u"提示"_s};
    // The typed fraction counts: cut to a whole number, 400.5 would pass as 400. 1e60 is beyond a
    // float's range, about 3.4e38, and must be refused like the rest.
    const struct
    {
        QString combo;
        QString typed;
        QString shownAgain;
    } cases[] = {
        {u"QGZoom"_s, u"0"_s, u"89.4"_s},     {u"QGZoom"_s, u"0.5"_s, u"89.4"_s}, {u"QGZoom"_s, u"400.5"_s, u"89.4"_s},
        {u"QGZoom"_s, u"-20"_s, u"89.4"_s},   {u"QGZoom"_s, u"1e60"_s, u"89.4"_s}, {u"XLZoom"_s, u"0"_s, u"75"_s},
        {u"XLZoom"_s, u"401"_s, u"75"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.combo + u' ' + c.typed));
        service.clearBoxes();
        type(c.combo, c.typed);
        ASSERT_EQ(service.boxes().size(), 1);
        EXPECT_EQ(service.boxes().front(), refusal);
        EXPECT_EQ(box(c.combo).text(), c.shownAgain);
        EXPECT_FLOAT_EQ(window->QG->ZoomFactor(), 0.894f);
        EXPECT_FLOAT_EQ(window->XL->ZoomFactor(), 0.75f);
        EXPECT_EQ(zoomsOfAllBacks(), backs);
    }
}

TEST_F(ZoomBoxes, TheEdgesAreTakenIntoTheGridTheDocumentAndTheKindsSettings)
{
    openWindow(kind::YiQi);
    type(u"QGZoom"_s, u"1"_s);
    EXPECT_TRUE(service.boxes().isEmpty());
    EXPECT_FLOAT_EQ(window->QG->ZoomFactor(), 0.01f);
    EXPECT_FLOAT_EQ(window->ZoomFactor, 0.01f);
    EXPECT_FLOAT_EQ(backOf(u"YiQi"_s).ZoomFactor, 0.01f);
    EXPECT_EQ(box(u"QGZoom"_s).text(), u"1"_s);

    type(u"QGZoom"_s, u"150"_s);
    EXPECT_FLOAT_EQ(backOf(u"YiQi"_s).ZoomFactor, 1.5f);
    EXPECT_EQ(box(u"QGZoom"_s).text(), u"150"_s);

    // 400 is taken; the grid caps it to what its page allows, and the box, the page and the bid say so alike.
    type(u"QGZoom"_s, u"400"_s);
    // No box has been cleared since the window opened, so the count of one also shows that 150
    // raised none. This box is the warning about the cap, not the refusal of a number out of
    // range.
    ASSERT_EQ(service.boxes().size(), 1);
    EXPECT_EQ(service.boxes().front().title, u"警告"_s);
    const float capped = window->QG->ZoomFactor();
    EXPECT_LT(capped, 4.0f);
    EXPECT_EQ(window->ZoomFactor, capped);
    EXPECT_EQ(backOf(u"YiQi"_s).ZoomFactor, capped);
    EXPECT_EQ(box(u"QGZoom"_s).text(), biddocument::zoomPercentText(capped));
}

TEST_F(ZoomBoxes, LettersChangeNothingAndShowNothing)
{
    openWindow(kind::RenYuan);
    const float zoom = window->QG->ZoomFactor();
    for (const QString &combo : {u"QGZoom"_s, u"XLZoom"_s, u"GLZoom"_s, u"ZTZoom"_s}) {
        type(combo, u"abc"_s);
        // Unlike a refused number, letters stay in the box and the old zoom is not written back
        // over them.
        EXPECT_EQ(box(combo).text(), u"abc"_s);
    }
    EXPECT_TRUE(service.boxes().isEmpty());
    EXPECT_EQ(window->QG->ZoomFactor(), zoom);
}

// Typing a chart's percent reaches the chart control and stops there, whereas the chart commands
// further down also write the window's zoom and the settings.
TEST_F(ZoomBoxes, AChartBoxChangesOnlyItsChart)
{
    openWindow(kind::XieLv);
    const float windowZoom = window->ZoomFactor;
    const float gridZoom = window->QG->ZoomFactor();
    const QList<float> backs = zoomsOfAllBacks();
    const struct
    {
        QString combo;
        charts::ChartControl *chart;
    } cases[] = {{u"XLZoom"_s, window->XL}, {u"GLZoom"_s, window->GL}, {u"ZTZoom"_s, window->ZT}};
    for (const auto &c : cases) {
        type(c.combo, u"150"_s);
        EXPECT_FLOAT_EQ(c.chart->ZoomFactor(), 1.5f) << qPrintable(c.combo);
    }
    EXPECT_EQ(window->ZoomFactor, windowZoom);
    EXPECT_EQ(window->QG->ZoomFactor(), gridZoom);
    EXPECT_EQ(zoomsOfAllBacks(), backs) << "the slope diagram's settings keep their zoom";
}

TEST_F(ZoomBoxes, ATypedZoomArrivesThroughTheBoxOnTheToolbar)
{
    openWindow(kind::RenYuan);
    auto *combo = main.ABar->band(u"barQG"_s).toolBar()->findChild<QComboBox *>(u"QGZoom"_s);
    ASSERT_TRUE(combo);
    combo->lineEdit()->setText(u"120"_s);
    // setText() does not emit editingFinished(), so the signal is sent by hand, standing for Enter
    // or leaving the field.
    Q_EMIT combo->lineEdit()->editingFinished();
    EXPECT_FLOAT_EQ(window->QG->ZoomFactor(), 1.2f);
    EXPECT_FLOAT_EQ(backOf(u"RenYuan"_s).ZoomFactor, 1.2f);
}

// The window writes the zoom into the box when it loads a kind; that text must not come back as a typed zoom.
TEST_F(ZoomBoxes, TheProgramsOwnTextInABoxIsNoTypedZoom)
{
    openWindow(kind::RenYuan);
    window->QG->setZoomFactor(0.5f);
    backOf(u"JiXie"_s).ZoomFactor = 0.894f;
    window->CurClass = kind::JiXie;
    window->LoadQG(kind::JiXie);
    QApplication::processEvents();
    auto *combo = main.ABar->band(u"barQG"_s).toolBar()->findChild<QComboBox *>(u"QGZoom"_s);
    ASSERT_TRUE(combo);
    // The load writes whole percents: 0.894 × 100 = 89.4 appears as 89. Taken back as typed input
    // that would make 0.89, hence the exact comparisons below.
    EXPECT_EQ(combo->currentText(), u"89"_s);
    EXPECT_EQ(window->QG->ZoomFactor(), 0.894f) << "not 0.89 read back from the box";
    EXPECT_EQ(backOf(u"JiXie"_s).ZoomFactor, 0.894f);
    window->QG->setZoomFactor(0.5f);
    // Text set on the tool without a call of OnZoomChange(): the grid must stay at 0.5 and not go
    // to 1.2.
    main.ABar->tool(u"QGZoom"_s).setText(u"120"_s);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(window->QG->ZoomFactor(), 0.5f);
}

TEST_F(ZoomBoxes, ActualSizeOnTheWeightPageSetsItsSettingsTo1AndTheBoxTo100)
{
    openWindow(kind::TiaoJia);
    const QList<float> before = zoomsOfAllBacks();
    click(u"FitPageQG"_s);
    EXPECT_EQ(backOf(u"TiaoJia"_s).ZoomFactor, 1.0f);
    EXPECT_EQ(window->ZoomFactor, 1.0f);
    EXPECT_EQ(window->QG->ZoomFactor(), 1.0f);
    EXPECT_EQ(box(u"QGZoom"_s).text(), u"100"_s);
    EXPECT_TRUE(window->QG->PaintMe);
    const QList<float> after = zoomsOfAllBacks();
    for (qsizetype i = 0; i < before.size(); ++i) {
        // Page kinds count from 1 in the order of the settings, list indexes from 0, so the weight
        // page's own entry sits at its number less one and is skipped.
        if (i != kind::TiaoJia - 1) {
            EXPECT_EQ(after[i], before[i]) << i;
        }
    }
}

TEST_F(ZoomBoxes, FitsTakeTheControlsZoomIntoTheDocumentTheSettingsAndTheBox)
{
    openWindow(kind::ZhouQi);
    for (const QString &command : {u"FitHeightQG"_s, u"FitWidthQG"_s}) {
        // Set back before each command, so that the second cannot pass on the zoom the first left.
        window->QG->setZoomFactor(0.3f);
        click(command);
        // The fitted zoom depends on the sizes of page and window, so no number is expected: it
        // has to move from 0.3 and then agree in each place.
        const float fitted = window->QG->ZoomFactor();
        EXPECT_NE(fitted, 0.3f) << qPrintable(command);
        EXPECT_EQ(window->ZoomFactor, fitted);
        EXPECT_EQ(backOf(u"ZhouQi"_s).ZoomFactor, fitted);
        EXPECT_EQ(box(u"QGZoom"_s).text(), biddocument::zoomPercentText(fitted));
        EXPECT_TRUE(window->QG->PaintMe);
    }
}

TEST_F(ZoomBoxes, TheChartCommandsWriteTheirChartsSettings)
{
    openWindow(kind::QuXian);
    // The suffix builds the names: FitWidth and XL give the command FitWidthXL, XL and Zoom give
    // the box XLZoom. The key picks the settings. The page shown stays the same throughout, so the
    // command decides which settings are written.
    const struct
    {
        QString suffix;
        charts::ChartControl *chart;
        QString key;
    } cases[] = {{u"XL"_s, window->XL, u"XieLv"_s}, {u"GL"_s, window->GL, u"QuXian"_s}, {u"ZT"_s, window->ZT, u"ZongTi"_s}};
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.suffix));
        c.chart->setZoomFactor(0.3f);
        click(u"FitWidth"_s + c.suffix);
        const float fitted = c.chart->ZoomFactor();
        EXPECT_NE(fitted, 0.3f);
        EXPECT_EQ(window->ZoomFactor, fitted);
        EXPECT_EQ(backOf(c.key).ZoomFactor, fitted);
        EXPECT_EQ(box(c.suffix + u"Zoom"_s).text(), biddocument::zoomPercentText(fitted));

        click(u"FitPage"_s + c.suffix);
        EXPECT_EQ(c.chart->ZoomFactor(), 1.0f);
        EXPECT_EQ(backOf(c.key).ZoomFactor, 1.0f);
        EXPECT_EQ(box(c.suffix + u"Zoom"_s).text(), u"100"_s);

        click(u"FitHeight"_s + c.suffix);
        EXPECT_EQ(backOf(c.key).ZoomFactor, c.chart->ZoomFactor());
    }
}

TEST_F(ZoomBoxes, TheGridsCommandsOnAChartPageWriteNoSettings)
{
    openWindow(kind::ZongTi);
    const QList<float> before = zoomsOfAllBacks();
    // The grid goes to 1.0 even on a chart's page, but there the zoom goes into no page's
    // settings, unlike on the weight page above.
    click(u"FitPageQG"_s);
    EXPECT_EQ(window->QG->ZoomFactor(), 1.0f);
    EXPECT_EQ(zoomsOfAllBacks(), before);
}

TEST_F(ZoomBoxes, WithoutADocumentTheZoomsDoNothing)
{
    // With a document open, 0 would be refused and overwritten; here no box comes and the text
    // stays as typed.
    box(u"QGZoom"_s).setText(u"0"_s);
    main.OnZoomChange(box(u"QGZoom"_s));
    click(u"FitPageQG"_s);
    EXPECT_TRUE(service.boxes().isEmpty());
    EXPECT_EQ(box(u"QGZoom"_s).text(), u"0"_s);
}

TEST_F(ZoomBoxes, ABandAboutToShowIsHiddenAgainUnlessItFitsThePageShown)
{
    const struct
    {
        vb::Long pageKind;
        QString fitting; // the page-control band that may show
    } cases[] = {{kind::RenYuan, u"barQG"_s}, {kind::TiaoJia, u"barQG"_s}, {kind::ZhouQi, u"barQG"_s},
                 {kind::XieLv, u"barXL"_s},   {kind::QuXian, u"barGL"_s},  {kind::ZongTi, u"barZT"_s},
                 {kind::JiGou, QString()}};
    openWindow(kind::RenYuan);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pageKind);
        // CurClass alone is changed, with no reload, so the check has to go by its value at the
        // moment a band is shown.
        window->CurClass = c.pageKind;
        for (const QString &band : shownBands) {
            main.ABar->band(band).setVisible(false);
            main.ABar->band(band).setVisible(true);
            // For XieLv, barXL matches and stays while barQG, barGL and barZT are hidden; for
            // JiGou the fitting name is empty and all four are hidden.
            const bool pageControlBand = band != u"barStandard"_s && band != u"barTB"_s;
            EXPECT_EQ(main.ABar->band(band).isVisible(), !pageControlBand || band == c.fitting) << qPrintable(band);
        }
    }
}

TEST_F(ZoomBoxes, WithoutADocumentTheStandardAndPageControlBandsStayHidden)
{
    for (const QString &band : shownBands) {
        main.ABar->band(band).setVisible(true);
        EXPECT_EQ(main.ABar->band(band).isVisible(), band == u"barTB"_s) << qPrintable(band);
    }
}

TEST_F(ZoomBoxes, WhileTheBandsAreRestoredTheCheckHidesNothing)
{
    openWindow(kind::RenYuan);
    BandShownFlags() = {true, true, false, false};
    // What the band-show handler left of a band at the moment it was shown.
    QStringList shownThen;
    // Direct slots run in the order of connection, so a handler connected earlier has already had
    // its turn when this one looks at the band.
    QObject::connect(main.ABar, &toolbar::CommandBars::bandOpened, &main, [&](toolbar::Band *band) {
        if (band->isVisible())
            shownThen << band->name();
    });
    main.ABar->band(u"barXL"_s).setVisible(false);
    UpdateBars(main);
    EXPECT_TRUE(shownThen.contains(u"barXL"_s)) << "the slope band was not hidden under the guard";

    // The same band shown outside UpdateBars() is hidden again, so the guard has to be lifted once
    // the restoring is done.
    shownThen.clear();
    main.ABar->band(u"barXL"_s).setVisible(false);
    main.ABar->band(u"barXL"_s).setVisible(true);
    EXPECT_FALSE(shownThen.contains(u"barXL"_s));
    EXPECT_FALSE(main.ABar->band(u"barXL"_s).isVisible());
}

} // namespace
