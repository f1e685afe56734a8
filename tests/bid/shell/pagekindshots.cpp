// Left as images to look at (scripts/page-kind-shots.sh takes them under Xvfb): the main window with a new bid,
// showing a filled person page, then a filled machinery page, then the slope diagram with its band, each as
// the node click shows it.
#include "bid/shell/basepaths.h"
#include "bid/shell/commandlock.h"
#include "bid/shell/documentwindows.h"
#include "bid/shell/frmmain.h"

#include "baset/maps/pagemaps.h"
#include "bid/document/frmchild.h"
#include "bid/document/zoompercent.h"
#include "bid/files/newbid.h"
#include "controls/frame/orvanxpframe.h"
#include "charts/barchart/hengdao.h"
#include "charts/curve/managecurve.h"
#include "charts/slope/xielv.h"
#include "grid/view/qgrid2.h"
#include "platform/toolbar/commandbars.h"
#include "platform/ui/scriptedservice.h"
#include "platform/widgets/splitterbar.h"
#include "tests/support/testpaths.h"

#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using biddocument::frmChild;
namespace kind = bidmodel::PageClasses;

namespace {

// Texts a filled page shows, by the model field a value cell holds.
QString sampleText(const QString &field, int line)
{
    static const QHash<QString, QString> texts{
        {u"Name"_s, u"张建国"_s},           {u"Age"_s, u"45"_s},
        {u"CurrentPost"_s, u"项目经理"_s},  {u"GeneralPost"_s, u"项目经理"_s},
        {u"Title"_s, u"高级工程师"_s},      {u"CurrentMajor"_s, u"路基路面"_s},
        {u"GraduateSchool"_s, u"长安大学"_s}, {u"SchoolMajor"_s, u"道路与桥梁工程"_s},
        {u"GraduateYear"_s, u"1998"_s},     {u"GraduateMonth"_s, u"7"_s},
        {u"SchoolingLenth"_s, u"4"_s},      {u"BeginEndYear"_s, u"2015.3-2018.6"_s},
        {u"ProjectName"_s, u"XX高速公路第三合同段"_s}, {u"ProjectPost"_s, u"项目副经理"_s},
        {u"Remark"_s, u"优良"_s},           {u"MC"_s, u"挖掘机"_s},
        {u"XingHao"_s, u"PC200"_s},         {u"ShuLiang"_s, u"2"_s},
        {u"ChangPai"_s, u"小松"_s},         {u"GongLv"_s, u"110kW"_s},
        {u"XinJiuChengDu"_s, u"九成新"_s},  {u"JinChangShiJian"_s, u"2026.3"_s},
        {u"YongYou"_s, u"√"_s},             {u"DanWei"_s, u"台"_s},
    };
    if (line > 3)
        return {};
    return texts.value(field);
}

void fillPage(frmChild &window, vb::Long pageKind)
{
    window.QG->TableID = 1;
    window.QG->ShowFocusRect(false);
    for (const pagemaps::ValueCell &cell : pagemaps::pageMap(pagemaps::PageKind(pageKind)).cells) {
        const QString text = sampleText(cell.field, cell.line);
        if (!text.isEmpty() && (pageKind != kind::JiXie || cell.row <= 6))
            window.QG->setCellText(cell.row, cell.col, text);
    }
}

// A node click of another kind: the kind first, the template and its settings, the page, then the switch.
void showKind(frmChild &window, vb::Long pageKind)
{
    window.CurClass = pageKind;
    if (bidmodel::isGridKind(pageKind)) {
        window.LoadQG(pageKind);
        fillPage(window, pageKind);
    }
    window.SwitchPageKind(pageKind);
    window.PreClass = pageKind;
}

void shoot(QWidget &window, const QString &name)
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(testpaths::outputFile(name)));
}

TEST(PageKindShots, APersonPageAMachineryPageAndTheSlopeDiagram)
{
    ui::ScriptedService service;
    bidshell::setBasePaths(QFileInfo(QStringLiteral(QUENDA_BASET_DIR)).path());
    bidshell::BandShownFlags() = {};
    bidshell::frmMain main;
    main.resize(1280, 800);
    main.FillZoomLists();
    main.show();
    frmChild *window = bidshell::newDocumentWindow(main);
    window->setCaption(u"新建文件1"_s);
    auto bid = std::make_unique<biddocument::BidDocument>();
    bidfiles::fillNewBid(*bid);
    window->takeDocument(std::move(bid));
    for (QWidget *widget : std::initializer_list<QWidget *>{window->Frame[0], window->Frame[1], window->VBar,
                                                             window->HBar, window->Frame1, window->QG})
        widget->show();
    window->CanUnlaodMe = true;
    // As a new bid's builder leaves the chart zoom boxes.
    main.ABar->tool(u"XLZoom"_s).setText(biddocument::zoomPercentText(window->XL->ZoomFactor()));
    main.ABar->tool(u"GLZoom"_s).setText(biddocument::zoomPercentText(window->GL->ZoomFactor()));
    main.ABar->tool(u"ZTZoom"_s).setText(biddocument::zoomPercentText(window->ZT->ZoomFactor()));
    window->CurClass = kind::RenYuan;
    window->parentWidget()->showMaximized();
    bidshell::UpdateBars(main);

    window->PreClass = kind::XieLv; // so that the person page is switched to as from another kind
    showKind(*window, kind::RenYuan);
    shoot(main, u"pagekinds-1-person.png"_s);
    showKind(*window, kind::JiXie);
    shoot(main, u"pagekinds-2-machinery.png"_s);
    showKind(*window, kind::XieLv);
    shoot(main, u"pagekinds-3-slope.png"_s);
    EXPECT_TRUE(main.ABar->band(u"barXL"_s).isVisible());
    EXPECT_FALSE(main.ABar->band(u"barQG"_s).isVisible());

    window->setIsDirty(false);
    bidshell::BandShownFlags() = {};
}

} // namespace
