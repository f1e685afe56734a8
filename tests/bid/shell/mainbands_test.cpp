/*
 * Compares the command bands of the main window with a written table and checks which menu is
 * current and what clicks raise. expectedBands gives one text for each band, shownEntries builds
 * the same kind of text from the live Qt actions, and the first test compares the two. The text
 * format is thus a contract between both functions, down to the spaces. Each test builds its own
 * frmMain, and those that need the document menu first add a sub-window and register the menu for
 * its widget.
 */
#include "bid/shell/frmmain.h"
#include "platform/toolbar/commandbars.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every band as the user meets it: its entries in order, "—" for a separator, each entry its tool's name and
// caption, then "[tip]", "> band" for an entry that opens a band, "(combo)" and "(hidden)" where they apply.
const QList<std::pair<QString, QString>> &expectedBands()
{
    // One arg() call replaces every %1: QG gives FitPageQG, FitHeightQG and FitWidthQG. barXL
    // cannot use this template because it lists FitWidthXL before FitHeightXL, nor can barTB,
    // whose entries have no captions.
    static const QString fits = u"FitPage%1 实际大小(&O) | FitHeight%1 适合高度(&H) | FitWidth%1 适合宽度(&W)"_s;
    // Stops at Insert without a separator because the bands go on differently: PopupYiQi follows
    // directly with Up, while PopupRenYuan, PopupJiXie and PopupOther put a separator in between.
    static const QString popupTail = u"Delete 删除(&D) | DeleteGroup 删除本组(&G) | Insert 插入(&I)"_s;
    // The order of the rows matters: transferMenu walks them from top to bottom, so they must
    // stand as the entries do in mnuExport and mnuInport.
    static const QString kinds[][3] = {
        {u"RenYuan"_s, u"Vitaroll(&R)"_s}, {u"JiXie"_s, u"Gearoll(&X)"_s}, {u"YiQi"_s, u"Gaugery(&Y)"_s},
        {u"YongKuan"_s, u"合同用款估算(&O)"_s}, {u"YongDi"_s, u"临时用地(&N)"_s}, {u"FenBao"_s, u"Subrix(&F)"_s},
        {u"TeShu"_s, u"Subrana(&T)"_s}, {u"TiaoJia"_s, u"调价公式权重系数(&I)"_s}, {u"JiQi"_s, u"材料基期价格表(&Q)"_s},
        {u"XieLv"_s, u"Inclina(&E)"_s}, {u"GuanLi"_s, u"Curvella(&G)"_s},
        {u"ZhouQi"_s, u"分项工程生产率和施工周期(&Z)"_s}, {u"ZongTi"_s, u"Planora(&B)"_s}};
    // With the prefix Save, the first row becomes "SaveRenYuanFile Vitaroll(&R) [导出到文件]". The
    // lambda can use kinds without a capture because the array is static.
    static const auto transferMenu = [](const QString &prefix, const QString &tip) {
        QStringList entries;
        for (const auto &kind : kinds)
            entries << prefix + kind[0] + u"File "_s + kind[1] + u" ["_s + tip + u']';
        return entries.join(u" | "_s);
    };
    static const auto inPopup = [](const QString &kind) {
        return u"Load%1File 从文件导入(&I) | Save%1File 导出到文件(&E)"_s.arg(kind);
    };
    // lineProperty is appended after arg() has run, so only the suffix is substituted. The pair
    // holds the text of popup 1, then that of popup 2.
    static const auto chartPopups = [](const QString &suffix, const QString &lineProperty) {
        return std::pair{u"Copy%1 复制(&C) | Delete%1 删除(&D) | — | ObjProperty%1 "_s.arg(suffix) + lineProperty,
                         u"Paste%1 粘贴(&P) | — | Refresh%1 刷新(&R) | PageProperty%1 表格属性(&B)"_s.arg(suffix)};
    };
    // The order of the rows is checked too, so a new band belongs where CommandBars lists it. An
    // entry without a caption leaves two spaces before what follows, as in "Recent1  (hidden)", or
    // a trailing space at the end, as in "Arrow "; trimming them breaks the comparison. The empty
    // texts of TBPopup1 and TBPopup2 equal the join of no entries.
    static const QList<std::pair<QString, QString>> bands{
        {u"barStandard"_s, u"FileNew 新建(&N) | FileOpen 打开(&O) | FileSave 保存(&S) | — | FileExport 导出(&E) | — | "
                           u"Print 打印(P) [打印当前文档] | FilePrintPreview 打印预览(&V) | — | HideList 隐藏列表(&H)"_s},
        {u"barQG"_s, fits.arg(u"QG"_s) + u" | QGZoom 页面缩放(&T) (combo)"_s},
        {u"barXL"_s, u"FitPageXL 实际大小(&O) | FitWidthXL 适合宽度(&W) | FitHeightXL 适合高度(&H) | "
                     u"XLZoom 页面缩放(&T) (combo) | — | ZhunBei 施工准备(&Z) | LuJi 路基填筑(&L) | JiCeng 路面基层(&J) | "
                     u"MianCeng 路面面层(&M) | FangHu 防护及排水(&P) | TongDao 涵洞及通道(&T) | "
                     u"QiaoLiangXiaBu 桥梁下部工程(&X) | QiaoLiangShangBu 桥梁上部工程(&S) | SuiDao 隧道(&S)"_s},
        {u"barGL"_s, fits.arg(u"GL"_s) + u" | GLZoom 页面缩放(&T) (combo) | — | Spline 曲线(&S) [绘制曲线]"_s},
        {u"barZT"_s, fits.arg(u"ZT"_s) + u" | ZTZoom 页面缩放(&T) (combo) | — | HengDao 横道线(&H)"_s},
        {u"barTB"_s, u"FitPageTB  | FitHeightTB  | FitWidthTB  | TBZoom  (combo) | Rect  | Rhombus  | Arrow "_s},
        {u"MainMenu"_s, u"MainFile 文件(&F) > MainmnuFile"_s},
        {u"ChileMenu"_s, u"mnuFile 文件(&F) > ChildmnuFile | mnuSettings 设置(&S) > mnuSettings | "
                         u"mnuModel 模板管理(&M) > mnuModel | mnuExport 导出(&E) > mnuExport | "
                         u"mnuInport 导入(&I) > mnuInport | mnuWindow 窗口(&W) > mnuWindow | mnuHelp 帮助(&H) > mnuHelp"_s},
        {u"MainmnuFile"_s, u"FileNew 新建(&N) | FileOpen 打开(&O) | — | FileExit 退出(&X)"_s},
        {u"ChildmnuFile"_s, u"FileNew 新建(&N) | FileOpen 打开(&O) | — | FileSave 保存(&S) | FileSaveAs 另存为(&A) | — | "
                            u"FileExport 导出(&E) | — | mnuPrint 打印(&P) | FilePrintPreview 打印预览(&V) | — | "
                            u"PrintAll 打印全部(&A) | — | Recent1  (hidden) | Recent2  (hidden) | Recent3  (hidden) | "
                            u"Recent4  (hidden) | Recent5  (hidden) | Recent6  (hidden) | — | FileExit 退出(&X)"_s},
        {u"mnuSettings"_s, u"SetXL Inclina属性(&X) | SetGL Curvella属性(&G) | SetZT Planora属性(&Z) | SetQG 其它表格(&O)"_s},
        {u"mnuModel"_s, u"ManageRenYuan 人员库管理(&R) | ManageJiXie 机械库管理(&J) | ManageYiQi 仪器库管理(&Y) | — | "
                        u"AllToRenYuan 所有人员添加到人员库(&A) | AllToJiXie 所有机械添加到机械库(&I) | "
                        u"AllToYiQi 所有仪器添加到仪器库(&L)"_s},
        {u"mnuExport"_s, transferMenu(u"Save"_s, u"导出到文件"_s)},
        {u"mnuInport"_s, transferMenu(u"Load"_s, u"从文件导入"_s)},
        {u"mnuWindow"_s, u"TileH 横向平铺(&H) | TileV 纵向平铺(&V) | Casacade 层叠(&C) | WindowList  (hidden)"_s},
        {u"mnuHelp"_s, u"HelpAbout 关于(&A) | HelpContent 内容(&C)"_s},
        {u"QGPopupRenYuan"_s, u"ToRenYuan 添加到人员库(&R) [当前内容添加到人员库] | — | RefreshQG 刷新(&R) | "
                              u"BackPropertyQG 页面属性(&B)"_s},
        {u"QGPopupJiXie"_s, u"ToJiXie 本行添加到机械库(&J) | PageToJiXie 本页添加到机械库(&P) | — | RefreshQG 刷新(&R) | "
                            u"BackPropertyQG 页面属性(&B)"_s},
        {u"QGPopupYiQi"_s, u"ToYiQi 本行添加到仪器库(&Y) | PageToYiQi 本页添加到仪器库(&G) | — | RefreshQG 刷新(&R) | "
                           u"BackPropertyQG 页面属性(&B)"_s},
        {u"QGPopupOther"_s, u"RefreshQG 刷新(&R) | BackPropertyQG 页面属性(&B)"_s},
        {u"PopupRenYuan"_s, u"ToRenYuan 添加到人员库(&R) | AllToRenYuan 全部添加到人员库(&A) | — | "
                            u"FromRenYuan 从人员库载入(&R) | ManageRenYuan 人员库管理(&R) | LoadRenYuanFile 从文件导入(&I) | — | "_s +
                                popupTail + u" | — | Up 向上移(&U) | Down 向下移(&O) | — | PrintGroup 打印本组(&G)"_s},
        {u"PopupJiXie"_s, u"PageToJiXie 本页添加到机械库(&P) | AllToJiXie 全部添加到机械库(&I) | — | "
                          u"FromJiXie 从机械库载入(&J) | ManageJiXie 机械库管理(&J) | LoadJiXieFile 从文件导入(&I) | — | "_s +
                              popupTail + u" | — | Up 向上移(&U) | Down 向下移(&O) | — | PrintGroup 打印本组(&G)"_s},
        {u"PopupYiQi"_s, u"ToYiQi 添加到仪器库(&Y) | AllToYiQi 全部添加到仪器库(&L) | — | "
                         u"FromYiQi 从仪器库载入(&Y) | ManageYiQi 仪器库管理(&Y) | LoadYiQiFile 从文件导入(&I) | — | "_s +
                             popupTail + u" | Up 向上移(&U) | Down 向下移(&O) | — | PrintGroup 打印本组(&G)"_s},
        {u"PopupOther"_s, popupTail + u" | — | Up 向上移(&U) | Down 向下移(&O) | — | PrintGroup 打印本组(&G)"_s},
        {u"InPopupRenYuan"_s, inPopup(u"RenYuan"_s) + u" | — | FromRenYuan 从人员库载入(&R)"_s},
        {u"InPopupJiXie"_s, inPopup(u"JiXie"_s) + u" | — | FromJiXie 从机械库载入(&J)"_s},
        {u"InPopupYiQi"_s, inPopup(u"YiQi"_s) + u" | — | FromYiQi 从仪器库载入(&Y)"_s},
        {u"InPopupYongKuan"_s, inPopup(u"YongKuan"_s)},
        {u"InPopupYongDi"_s, inPopup(u"YongDi"_s)},
        {u"InPopupFenBao"_s, inPopup(u"FenBao"_s)},
        {u"InPopupTeShu"_s, inPopup(u"TeShu"_s)},
        {u"InPopupTiaoJia"_s, inPopup(u"TiaoJia"_s)},
        {u"InPopupJiQi"_s, inPopup(u"JiQi"_s)},
        {u"InPopupZhouQi"_s, inPopup(u"ZhouQi"_s)},
        {u"InPopupXL"_s, inPopup(u"XieLv"_s)},
        {u"InPopupGL"_s, inPopup(u"GuanLi"_s)},
        {u"InPopupZT"_s, inPopup(u"ZongTi"_s)},
        {u"XLPopup1"_s, chartPopups(u"XL"_s, u"斜率属性(&P)"_s).first},
        {u"XLPopup2"_s, chartPopups(u"XL"_s, u"斜率属性(&P)"_s).second},
        {u"GLPopup1"_s, chartPopups(u"GL"_s, u"曲线属性(&P)"_s).first},
        {u"GLPopup2"_s, chartPopups(u"GL"_s, u"曲线属性(&P)"_s).second},
        {u"ZTPopup1"_s, chartPopups(u"ZT"_s, u"线条属性(&P)"_s).first},
        {u"ZTPopup2"_s, chartPopups(u"ZT"_s, u"线条属性(&P)"_s).second},
        {u"TBPopup1"_s, {}},
        {u"TBPopup2"_s, {}},
        {u"PopupJiGou"_s, u"FromJiGou  | LoadJiGouFile  | SaveJiGouFile "_s},
    };
    return bands;
}

// The entries of a band as the widgets on screen hold them.
QString shownEntries(const bidshell::frmMain &main, toolbar::Band &band, const QList<QAction *> &actions)
{
    QStringList entries;
    for (QAction *action : actions) {
        if (action->isSeparator()) {
            entries << u"—"_s;
            continue;
        }
        // The action's object name is the key to its tool. Kind and tip are read from the tool,
        // caption and visibility from the action, so both sides are covered.
        const toolbar::Tool &tool = band.tool(action->objectName());
        QString entry = action->objectName() + u' ';
        if (tool.kind() == toolbar::ToolKind::Combo) {
            // A combo's caption is the label inside the widget the toolbar made for the action.
            // This needs band.toolBar(), so a combo can be described on a toolbar band only.
            entry += band.toolBar()->widgetForAction(action)->findChild<QLabel *>()->text() + u" (combo)"_s;
        } else {
            entry += action->text();
            // The tip is read from the tool because QAction::toolTip falls back to the caption
            // when none is set, which would make every entry seem to have one. A tip that exists
            // must have reached the action unchanged.
            if (!tool.tipText().isEmpty()) {
                entry += u" ["_s + tool.tipText() + u']';
                EXPECT_EQ(action->toolTip(), tool.tipText());
            }
        }
        if (action->menu()) {
            const QString opened = action->menu()->objectName();
            // Comparing the pointers proves that the entry opens the very menu the band owns, and
            // not another one with the same object name.
            EXPECT_EQ(main.ABar->band(opened).menu(), action->menu());
            entry += u" > "_s + opened;
        }
        if (!action->isVisible())
            entry += u" (hidden)"_s;
        entries << entry;
    }
    return entries.join(u" | "_s);
}

TEST(MainWindowBands, EveryBandHoldsItsToolsInOrderWithCaptionsTipsAndSeparators)
{
    bidshell::frmMain main;
    // A plain widget is document enough for the menu switch. The sub-window takes ownership of it,
    // so nothing is deleted here.
    QMdiSubWindow *document = main.documents().addSubWindow(new QWidget);
    main.ABar->registerChildMenu(document->widget(), u"ChileMenu"_s);

    QStringList names;
    for (const toolbar::Band *band : main.ABar->bands())
        names << band->name();
    QStringList expectedNames;
    for (const auto &[name, entries] : expectedBands())
        expectedNames << name;
    // The loop below visits only expected names, so without this comparison an additional band
    // would go unnoticed. It also fixes the order.
    EXPECT_EQ(names, expectedNames);

    for (const auto &[name, expected] : expectedBands()) {
        toolbar::Band &band = main.ABar->band(name);
        QList<QAction *> actions;
        if (band.toolBar()) {
            actions = band.toolBar()->actions();
        } else if (band.menu()) {
            actions = band.menu()->actions();
        } else {
            // A band with neither toolbar nor menu appears in the menu bar, and only while it is
            // current. The matching window is therefore activated before the actions are read: the
            // document for ChileMenu, none for MainMenu.
            main.documents().setActiveSubWindow(name == u"ChileMenu"_s ? document : nullptr);
            EXPECT_EQ(main.ABar->currentMenu(), &band);
            actions = main.menuBar()->actions();
        }
        EXPECT_EQ(shownEntries(main, band, actions), expected) << qPrintable(name);
    }
}

TEST(MainWindowBands, TheMainWindowIsCaptionedAndShowsNoToolbarBeforeADocument)
{
    bidshell::frmMain main;
    // A toolbar's isVisible() is false as long as its window is hidden, so without show() the
    // toolbar check below would pass whatever the toolbar's own state.
    main.show();
    EXPECT_EQ(main.windowTitle(), u"Tendara之商务"_s);
    EXPECT_EQ(main.ABar->currentMenu()->name(), u"MainMenu"_s);
    for (toolbar::Band *band : main.ABar->bands()) {
        if (band->toolBar()) {
            EXPECT_FALSE(band->isVisible()) << qPrintable(band->name());
            EXPECT_FALSE(band->toolBar()->isVisible()) << qPrintable(band->name());
        }
    }
}

TEST(MainWindowBands, OneToolOnTwoBandsRaisesOneClickWithOneName)
{
    bidshell::frmMain main;
    // Pointers are recorded instead of names, so that one shared tool can be told from two tools
    // of the same name.
    QList<const toolbar::Tool *> clicked;
    QObject::connect(main.ABar, &toolbar::CommandBars::toolClicked,
                     [&clicked](toolbar::Tool *tool) { clicked << tool; });
    for (const QString &band : {u"PopupRenYuan"_s, u"mnuModel"_s}) {
        for (QAction *action : main.ABar->band(band).menu()->actions()) {
            if (action->objectName() == u"AllToRenYuan"_s)
                action->trigger();
        }
    }
    // Fatal because the list is indexed below. An entry missing from one band would give 1, a
    // signal raised twice for one action 3.
    ASSERT_EQ(clicked.size(), 2);
    EXPECT_EQ(clicked[0], &main.ABar->tool(u"AllToRenYuan"_s));
    EXPECT_EQ(clicked[1], clicked[0]);
}

TEST(MainWindowBands, TheSubmenuEntriesOpenTheirBandsAndRunNoCommand)
{
    bidshell::frmMain main;
    QMdiSubWindow *document = main.documents().addSubWindow(new QWidget);
    main.ABar->registerChildMenu(document->widget(), u"ChileMenu"_s);
    // The menu bar must hold ChileMenu before its actions are read. With no active document it
    // would hold the single MainFile entry of MainMenu, and the count of seven would fail.
    main.documents().setActiveSubWindow(document);
    int clicks = 0;
    QObject::connect(main.ABar, &toolbar::CommandBars::toolClicked, [&clicks] { ++clicks; });
    const QList<QAction *> entries = main.menuBar()->actions();
    ASSERT_EQ(entries.size(), 7);
    for (QAction *entry : entries) {
        ASSERT_TRUE(entry->menu()) << qPrintable(entry->objectName());
        // Both ways into a command are tried, the Qt action and the handler called with the
        // entry's tool, and neither may raise toolClicked.
        entry->trigger();
        main.OnToolCommand(main.ABar->tool(entry->objectName()));
    }
    EXPECT_EQ(clicks, 0);
}

} // namespace
