/*
 * Builds the menus, toolbars and popups of the main window as plain data: a list of bands, each
 * with a name, a caption, a kind and its tools. makeBands writes many bands out in full and takes
 * the repeating ones from small helpers; mainWindowBands runs it once and hands out the same list
 * from then on. A clicked tool is known by its name, which frmMain::OnToolCommand compares with
 * the command table, so one name may stand in several bands and do the same in each.
 */
#include "bid/shell/mainbands.h"

using namespace Qt::StringLiterals;
using toolbar::BandKind;
using toolbar::BandLayout;
using toolbar::ToolKind;
using toolbar::ToolLayout;
using toolbar::bandOpener;
using toolbar::button;
using toolbar::separator;

namespace bidshell {

namespace {

// The fields go by position, so their order must follow ToolLayout. The last one is the flag that
// the Recent entries in makeBands give as false to stay hidden; a zoom box starts visible.
ToolLayout combo(const QString &name, const QString &caption = {})
{
    return {name, caption, {}, ToolKind::Combo, {}, true};
}

// The single-table kinds in menu order: export tool, import tool, caption in the export and import menus.
struct TableKindTools
{
    QString save;
    QString load;
    // Shown in both menus. The letter after & is the access key, so each row needs one that the
    // others do not use, as R, X and Y in the first three.
    QString caption;
};

const QList<TableKindTools> &tableKindTools()
{
    // A row added here appears in both menus at once, and both its tool names need an entry in the
    // command table, or its clicks do nothing.
    static const QList<TableKindTools> kinds{
        {u"SaveRenYuanFile"_s, u"LoadRenYuanFile"_s, u"Vitaroll(&R)"_s},
        {u"SaveJiXieFile"_s, u"LoadJiXieFile"_s, u"Gearoll(&X)"_s},
        {u"SaveYiQiFile"_s, u"LoadYiQiFile"_s, u"Gaugery(&Y)"_s},
        {u"SaveYongKuanFile"_s, u"LoadYongKuanFile"_s, u"合同用款估算(&O)"_s},
        {u"SaveYongDiFile"_s, u"LoadYongDiFile"_s, u"临时用地(&N)"_s},
        {u"SaveFenBaoFile"_s, u"LoadFenBaoFile"_s, u"Subrix(&F)"_s},
        {u"SaveTeShuFile"_s, u"LoadTeShuFile"_s, u"Subrana(&T)"_s},
        {u"SaveTiaoJiaFile"_s, u"LoadTiaoJiaFile"_s, u"调价公式权重系数(&I)"_s},
        {u"SaveJiQiFile"_s, u"LoadJiQiFile"_s, u"材料基期价格表(&Q)"_s},
        {u"SaveXieLvFile"_s, u"LoadXieLvFile"_s, u"Inclina(&E)"_s},
        {u"SaveGuanLiFile"_s, u"LoadGuanLiFile"_s, u"Curvella(&G)"_s},
        {u"SaveZhouQiFile"_s, u"LoadZhouQiFile"_s, u"分项工程生产率和施工周期(&Z)"_s},
        {u"SaveZongTiFile"_s, u"LoadZongTiFile"_s, u"Planora(&B)"_s},
    };
    return kinds;
}

// The export menu, or the import menu: the same captions in the same order.
QList<ToolLayout> transferMenu(bool exports)
{
    QList<ToolLayout> tools;
    // The first row puts SaveRenYuanFile into the export menu and LoadRenYuanFile into the import
    // menu, both under its one caption.
    for (const TableKindTools &kind : tableKindTools()) {
        tools.append(exports ? button(kind.save, kind.caption, u"导出到文件"_s)
                             : button(kind.load, kind.caption, u"从文件导入"_s));
    }
    return tools;
}

// A page-kind toolbar: actual size, the two fits in the band's own order, the zoom box, then its own tools.
BandLayout pageBand(const QString &band, const QString &caption, const QString &suffix, bool heightFirst,
                  const QList<ToolLayout> &own = {})
{
    // Tool names are built from the suffix: QG gives FitPageQG, FitHeightQG and FitWidthQG, but
    // QGZoom for the box, with the suffix in front. Code that looks for one of these tools must
    // build its name the same way.
    const ToolLayout height = button(u"FitHeight"_s + suffix, u"适合高度(&H)"_s);
    const ToolLayout width = button(u"FitWidth"_s + suffix, u"适合宽度(&W)"_s);
    // Only the two fits change places: barXL, which passes false, shows width before height, and
    // the other three page bands show height first.
    QList<ToolLayout> tools{button(u"FitPage"_s + suffix, u"实际大小(&O)"_s), heightFirst ? height : width,
                          heightFirst ? width : height, combo(suffix + u"Zoom"_s, u"页面缩放(&T)"_s)};
    // The separator comes only with tools behind it, so barQG, which has none of its own, does not
    // end in one.
    if (!own.isEmpty())
        tools << separator << own;
    return {band, caption, BandKind::Toolbar, tools};
}

// A kind's import and export tools in the popup of its group node (and of every node of the one-page kinds).
QList<ToolLayout> transferTools(const QString &load, const QString &save)
{
    // The load name is the first argument here, while TableKindTools lists the save name first.
    // Both are strings, so the compiler would accept them swapped, and the import entry would then
    // run the export command.
    return {button(load, u"从文件导入(&I)"_s), button(save, u"导出到文件(&E)"_s)};
}

// The two popups of a chart page: on a line and on the background.
QList<BandLayout> chartPopups(const QString &suffix, const QString &lineProperty)
{
    // XL gives the bands XLPopup1 and XLPopup2 with tools such as CopyXL, PasteXL and
    // PagePropertyXL. The caption of the line's property entry is passed in because it differs
    // from chart to chart.
    return {
        {suffix + u"Popup1"_s, {}, BandKind::Popup,
         {button(u"Copy"_s + suffix, u"复制(&C)"_s), button(u"Delete"_s + suffix, u"删除(&D)"_s), separator,
          button(u"ObjProperty"_s + suffix, lineProperty)}},
        {suffix + u"Popup2"_s, {}, BandKind::Popup,
         {button(u"Paste"_s + suffix, u"粘贴(&P)"_s), separator, button(u"Refresh"_s + suffix, u"刷新(&R)"_s),
          button(u"PageProperty"_s + suffix, u"表格属性(&B)"_s)}},
    };
}

// Fills the list in stages: toolbars and menu bars, the File menu of the document windows, the
// remaining menus and popups, the chart popups, and last those of the organisation chart. The File
// menu stands apart because its recent entries come from a loop, which a braced list cannot hold.
QList<BandLayout> makeBands()
{
    // Written once so that name and caption stay alike in each popup that uses them; the layouts
    // are values, so each band holds its own copy.
    const ToolLayout deleteTool = button(u"Delete"_s, u"删除(&D)"_s);
    const ToolLayout deleteGroupTool = button(u"DeleteGroup"_s, u"删除本组(&G)"_s);
    const ToolLayout insertTool = button(u"Insert"_s, u"插入(&I)"_s);
    const ToolLayout upTool = button(u"Up"_s, u"向上移(&U)"_s);
    const ToolLayout downTool = button(u"Down"_s, u"向下移(&O)"_s);
    const ToolLayout printGroupTool = button(u"PrintGroup"_s, u"打印本组(&G)"_s);
    // This tool and the next one end each of the four grid popups, and QGPopupOther holds nothing
    // else.
    const ToolLayout refreshQG = button(u"RefreshQG"_s, u"刷新(&R)"_s);
    const ToolLayout backPropertyQG = button(u"BackPropertyQG"_s, u"页面属性(&B)"_s);

    // MainMenu opens a File menu with new, open and exit only, while ChileMenu opens the full set
    // of seven menus. The last argument of bandOpener names the band to open and must match a band
    // in this list; the opener's own name is separate, so mnuFile opens ChildmnuFile, while
    // mnuSettings opens a band of its own name.
    QList<BandLayout> bands{
        {u"barStandard"_s, u"标准工具栏"_s, BandKind::Toolbar,
         {button(u"FileNew"_s, u"新建(&N)"_s), button(u"FileOpen"_s, u"打开(&O)"_s), button(u"FileSave"_s, u"保存(&S)"_s), separator,
          button(u"FileExport"_s, u"导出(&E)"_s), separator, button(u"Print"_s, u"打印(P)"_s, u"打印当前文档"_s),
          button(u"FilePrintPreview"_s, u"打印预览(&V)"_s), separator, button(u"HideList"_s, u"隐藏列表(&H)"_s)}},
        pageBand(u"barQG"_s, u"附表"_s, u"QG"_s, true),
        pageBand(u"barXL"_s, u"Inclina"_s, u"XL"_s, false,
                 {button(u"ZhunBei"_s, u"施工准备(&Z)"_s), button(u"LuJi"_s, u"路基填筑(&L)"_s),
                  button(u"JiCeng"_s, u"路面基层(&J)"_s), button(u"MianCeng"_s, u"路面面层(&M)"_s),
                  button(u"FangHu"_s, u"防护及排水(&P)"_s), button(u"TongDao"_s, u"涵洞及通道(&T)"_s),
                  button(u"QiaoLiangXiaBu"_s, u"桥梁下部工程(&X)"_s), button(u"QiaoLiangShangBu"_s, u"桥梁上部工程(&S)"_s),
                  button(u"SuiDao"_s, u"隧道(&S)"_s)}),
        pageBand(u"barGL"_s, u"管理曲线"_s, u"GL"_s, true, {button(u"Spline"_s, u"曲线(&S)"_s, u"绘制曲线"_s)}),
        pageBand(u"barZT"_s, u"横道图"_s, u"ZT"_s, true, {button(u"HengDao"_s, u"横道线(&H)"_s)}),
        // The organisation chart's band: no command handles its tools and it is never shown.
        {u"barTB"_s, u"机构框图"_s, BandKind::Toolbar,
         {button(u"FitPageTB"_s), button(u"FitHeightTB"_s), button(u"FitWidthTB"_s), combo(u"TBZoom"_s), button(u"Rect"_s),
          button(u"Rhombus"_s), button(u"Arrow"_s)}},

        {u"MainMenu"_s, u"主窗口菜单"_s, BandKind::MenuBar, {bandOpener(u"MainFile"_s, u"文件(&F)"_s, u"MainmnuFile"_s)}},
        {u"ChileMenu"_s, {}, BandKind::MenuBar,
         {bandOpener(u"mnuFile"_s, u"文件(&F)"_s, u"ChildmnuFile"_s), bandOpener(u"mnuSettings"_s, u"设置(&S)"_s, u"mnuSettings"_s),
          bandOpener(u"mnuModel"_s, u"模板管理(&M)"_s, u"mnuModel"_s), bandOpener(u"mnuExport"_s, u"导出(&E)"_s, u"mnuExport"_s),
          bandOpener(u"mnuInport"_s, u"导入(&I)"_s, u"mnuInport"_s), bandOpener(u"mnuWindow"_s, u"窗口(&W)"_s, u"mnuWindow"_s),
          bandOpener(u"mnuHelp"_s, u"帮助(&H)"_s, u"mnuHelp"_s)}},
        {u"MainmnuFile"_s, u"主文件菜单"_s, BandKind::Popup,
         {button(u"FileNew"_s, u"新建(&N)"_s), button(u"FileOpen"_s, u"打开(&O)"_s), separator, button(u"FileExit"_s, u"退出(&X)"_s)}},
    };

    // The recent-file entries stay hidden until the recent list captions them.
    QList<ToolLayout> recent;
    // Makes Recent1 to Recent6. The number of entries is fixed here, so a seventh path would have
    // no entry to appear in.
    for (int k = 1; k <= 6; ++k)
        recent.append({u"Recent%1"_s.arg(k), {}, {}, ToolKind::Button, {}, false});
    // The list's type is written out because << needs a QList on its left, not a bare braced list.
    // Printing is called mnuPrint here and Print on the standard toolbar, so each of the two names
    // needs its own command.
    bands.append({u"ChildmnuFile"_s, u"子文件菜单"_s, BandKind::Popup,
                  QList<ToolLayout>{button(u"FileNew"_s, u"新建(&N)"_s), button(u"FileOpen"_s, u"打开(&O)"_s), separator,
                                  button(u"FileSave"_s, u"保存(&S)"_s), button(u"FileSaveAs"_s, u"另存为(&A)"_s), separator,
                                  button(u"FileExport"_s, u"导出(&E)"_s), separator, button(u"mnuPrint"_s, u"打印(&P)"_s),
                                  button(u"FilePrintPreview"_s, u"打印预览(&V)"_s), separator,
                                  button(u"PrintAll"_s, u"打印全部(&A)"_s), separator}
                      << recent << separator << button(u"FileExit"_s, u"退出(&X)"_s)});
    // Popup names join a prefix and a kind: QGPopupJiXie belongs to the grid, PopupJiXie to a page
    // node, InPopupJiXie to a group node. Their tools differ: the grid's has ToJiXie for one row,
    // the page node's only PageToJiXie and AllToJiXie. PopupOther and QGPopupOther hold just the
    // tools that suit no kind in particular. For the charts the band takes the short suffix and
    // its tools the long name, so InPopupXL holds LoadXieLvFile.
    bands.append({
        {u"mnuSettings"_s, {}, BandKind::Popup,
         {button(u"SetXL"_s, u"Inclina属性(&X)"_s), button(u"SetGL"_s, u"Curvella属性(&G)"_s),
          button(u"SetZT"_s, u"Planora属性(&Z)"_s), button(u"SetQG"_s, u"其它表格(&O)"_s)}},
        {u"mnuModel"_s, {}, BandKind::Popup,
         {button(u"ManageRenYuan"_s, u"人员库管理(&R)"_s), button(u"ManageJiXie"_s, u"机械库管理(&J)"_s),
          button(u"ManageYiQi"_s, u"仪器库管理(&Y)"_s), separator, button(u"AllToRenYuan"_s, u"所有人员添加到人员库(&A)"_s),
          button(u"AllToJiXie"_s, u"所有机械添加到机械库(&I)"_s), button(u"AllToYiQi"_s, u"所有仪器添加到仪器库(&L)"_s)}},
        {u"mnuExport"_s, {}, BandKind::Popup, transferMenu(true)},
        {u"mnuInport"_s, {}, BandKind::Popup, transferMenu(false)},
        {u"mnuWindow"_s, u"窗口菜单"_s, BandKind::Popup,
         {button(u"TileH"_s, u"横向平铺(&H)"_s), button(u"TileV"_s, u"纵向平铺(&V)"_s), button(u"Casacade"_s, u"层叠(&C)"_s),
          {u"WindowList"_s, {}, {}, ToolKind::WindowList, {}, true}}},
        {u"mnuHelp"_s, u"帮助菜单"_s, BandKind::Popup,
         {button(u"HelpAbout"_s, u"关于(&A)"_s), button(u"HelpContent"_s, u"内容(&C)"_s)}},

        // The grid's popups, by page kind.
        {u"QGPopupRenYuan"_s, {}, BandKind::Popup,
         {button(u"ToRenYuan"_s, u"添加到人员库(&R)"_s, u"当前内容添加到人员库"_s), separator, refreshQG, backPropertyQG}},
        {u"QGPopupJiXie"_s, {}, BandKind::Popup,
         {button(u"ToJiXie"_s, u"本行添加到机械库(&J)"_s), button(u"PageToJiXie"_s, u"本页添加到机械库(&P)"_s), separator,
          refreshQG, backPropertyQG}},
        {u"QGPopupYiQi"_s, {}, BandKind::Popup,
         {button(u"ToYiQi"_s, u"本行添加到仪器库(&Y)"_s), button(u"PageToYiQi"_s, u"本页添加到仪器库(&G)"_s), separator,
          refreshQG, backPropertyQG}},
        {u"QGPopupOther"_s, {}, BandKind::Popup, {refreshQG, backPropertyQG}},

        // The page trees' popups on a page node.
        {u"PopupRenYuan"_s, {}, BandKind::Popup,
         {button(u"ToRenYuan"_s, u"添加到人员库(&R)"_s), button(u"AllToRenYuan"_s, u"全部添加到人员库(&A)"_s), separator,
          button(u"FromRenYuan"_s, u"从人员库载入(&R)"_s), button(u"ManageRenYuan"_s, u"人员库管理(&R)"_s),
          button(u"LoadRenYuanFile"_s, u"从文件导入(&I)"_s), separator, deleteTool, deleteGroupTool, insertTool, separator, upTool,
          downTool, separator, printGroupTool}},
        {u"PopupJiXie"_s, {}, BandKind::Popup,
         {button(u"PageToJiXie"_s, u"本页添加到机械库(&P)"_s), button(u"AllToJiXie"_s, u"全部添加到机械库(&I)"_s), separator,
          button(u"FromJiXie"_s, u"从机械库载入(&J)"_s), button(u"ManageJiXie"_s, u"机械库管理(&J)"_s),
          button(u"LoadJiXieFile"_s, u"从文件导入(&I)"_s), separator, deleteTool, deleteGroupTool, insertTool, separator, upTool,
          downTool, separator, printGroupTool}},
        {u"PopupYiQi"_s, {}, BandKind::Popup,
         {button(u"ToYiQi"_s, u"添加到仪器库(&Y)"_s), button(u"AllToYiQi"_s, u"全部添加到仪器库(&L)"_s), separator,
          button(u"FromYiQi"_s, u"从仪器库载入(&Y)"_s), button(u"ManageYiQi"_s, u"仪器库管理(&Y)"_s),
          button(u"LoadYiQiFile"_s, u"从文件导入(&I)"_s), separator, deleteTool, deleteGroupTool, insertTool, upTool, downTool,
          separator, printGroupTool}},
        {u"PopupOther"_s, {}, BandKind::Popup,
         {deleteTool, deleteGroupTool, insertTool, separator, upTool, downTool, separator, printGroupTool}},

        // The page trees' popups on a group node, and on every node of the one-page kinds.
        {u"InPopupRenYuan"_s, {}, BandKind::Popup,
         transferTools(u"LoadRenYuanFile"_s, u"SaveRenYuanFile"_s) << separator << button(u"FromRenYuan"_s, u"从人员库载入(&R)"_s)},
        {u"InPopupJiXie"_s, {}, BandKind::Popup,
         transferTools(u"LoadJiXieFile"_s, u"SaveJiXieFile"_s) << separator << button(u"FromJiXie"_s, u"从机械库载入(&J)"_s)},
        {u"InPopupYiQi"_s, {}, BandKind::Popup,
         transferTools(u"LoadYiQiFile"_s, u"SaveYiQiFile"_s) << separator << button(u"FromYiQi"_s, u"从仪器库载入(&Y)"_s)},
        {u"InPopupYongKuan"_s, {}, BandKind::Popup, transferTools(u"LoadYongKuanFile"_s, u"SaveYongKuanFile"_s)},
        {u"InPopupYongDi"_s, {}, BandKind::Popup, transferTools(u"LoadYongDiFile"_s, u"SaveYongDiFile"_s)},
        {u"InPopupFenBao"_s, {}, BandKind::Popup, transferTools(u"LoadFenBaoFile"_s, u"SaveFenBaoFile"_s)},
        {u"InPopupTeShu"_s, {}, BandKind::Popup, transferTools(u"LoadTeShuFile"_s, u"SaveTeShuFile"_s)},
        {u"InPopupTiaoJia"_s, {}, BandKind::Popup, transferTools(u"LoadTiaoJiaFile"_s, u"SaveTiaoJiaFile"_s)},
        {u"InPopupJiQi"_s, {}, BandKind::Popup, transferTools(u"LoadJiQiFile"_s, u"SaveJiQiFile"_s)},
        {u"InPopupZhouQi"_s, {}, BandKind::Popup, transferTools(u"LoadZhouQiFile"_s, u"SaveZhouQiFile"_s)},
        {u"InPopupXL"_s, {}, BandKind::Popup, transferTools(u"LoadXieLvFile"_s, u"SaveXieLvFile"_s)},
        {u"InPopupGL"_s, {}, BandKind::Popup, transferTools(u"LoadGuanLiFile"_s, u"SaveGuanLiFile"_s)},
        {u"InPopupZT"_s, {}, BandKind::Popup, transferTools(u"LoadZongTiFile"_s, u"SaveZongTiFile"_s)},
    });

    // The chart pages' popups.
    bands << chartPopups(u"XL"_s, u"斜率属性(&P)"_s) << chartPopups(u"GL"_s, u"曲线属性(&P)"_s)
          << chartPopups(u"ZT"_s, u"线条属性(&P)"_s);

    // The organisation chart's popups: no command handles their tools and no page shows them.
    bands.append({
        {u"TBPopup1"_s, {}, BandKind::Popup, {}},
        {u"TBPopup2"_s, {}, BandKind::Popup, {}},
        {u"PopupJiGou"_s, {}, BandKind::Popup, {button(u"FromJiGou"_s), button(u"LoadJiGouFile"_s), button(u"SaveJiGouFile"_s)}},
    });
    return bands;
}

} // namespace

const QList<BandLayout> &mainWindowBands()
{
    // Made at the first call and kept until the program ends, so the reference stays good for as
    // long as the window's command bars need it.
    static const QList<BandLayout> bands = makeBands();
    return bands;
}

} // namespace bidshell
