/*
 * Builds the menus, toolbar and grid popup for programs whose document is a single sheet. The
 * layout is the same for each such program, so nothing is passed in, and it has neither a tree
 * popup nor a print-all tool. Tools shown in several bands are made once and copied into each.
 */
#include "standalone/shell/sheetbands.h"

using namespace Qt::StringLiterals;
using toolbar::BandKind;
using toolbar::ToolKind;
using toolbar::ToolLayout;
using toolbar::bandOpener;
using toolbar::button;
using toolbar::separator;

namespace standaloneshell {

namespace {

// A menu bar entry that drops another band. The name given in band must match one in the list
// sheetProgramBands returns, or the entry has nothing to open.
ToolLayout menuOpener(const QString &name, const QString &caption, const QString &band)
{
    // The empty third value is the tip. The last one makes the tool visible; the recent-file tools
    // below pass false there.
    return {name, caption, {}, ToolKind::SubBand, band, true};
}

} // namespace

QList<toolbar::BandLayout> sheetProgramBands()
{
    const ToolLayout &separator = toolbar::separator;
    const ToolLayout newTool = button(u"New"_s, u"新建(&N)"_s, u"新建文档"_s);
    const ToolLayout open = button(u"Open"_s, u"打开(&O)"_s, u"打开文档"_s);
    const ToolLayout save = button(u"Save"_s, u"保存(&S)"_s, u"保存当前文档"_s);
    const ToolLayout exit = button(u"Exit"_s, u"退出"_s, u"退出系统"_s);
    const ToolLayout preview = button(u"Preview"_s, u"打印预览(&V)"_s);
    const ToolLayout refresh = button(u"Refresh"_s, u"刷新(&F)"_s, u"刷新"_s);
    const ToolLayout settings = button(u"SetBackProperty"_s, u"表格属性(&T)"_s);

    // Sixteen entries in the end: eight here, six recent files, then a separator and exit. Print
    // here and PrintDir on the toolbar are separate tool names with the same caption and tip.
    QList<ToolLayout> childFile{newTool, open, save, button(u"SaveAs"_s, u"另存为(&A)"_s, u"另存为"_s), separator,
                                button(u"Print"_s, u"打印(&P)"_s, u"打印当前文档"_s), preview, separator};
    // The recent files: hidden until the recent list gives them a path as caption.
    for (int i = 1; i <= 6; ++i)
        childFile.append({u"Recent"_s + QString::number(i), {}, {}, ToolKind::Button, {}, false});
    childFile << separator << exit;

    // MainFile drops MainmnuFile, which holds just new, open and exit, while mnuFile drops the
    // full ChildmnuFile list built above.
    return {
        {u"mnuMain"_s, u"父窗口菜单"_s, BandKind::MenuBar,
         {menuOpener(u"MainFile"_s, u"文件(&F)"_s, u"MainmnuFile"_s)}},
        {u"MainmnuFile"_s, {}, BandKind::Popup, {newTool, open, separator, exit}},
        {u"mnuChild"_s, u"子窗口菜单"_s, BandKind::MenuBar,
         {menuOpener(u"mnuFile"_s, u"文件(&F)"_s, u"ChildmnuFile"_s),
          menuOpener(u"mnuWindowOpener"_s, u"窗口(&W)"_s, u"mnuWindow"_s),
          menuOpener(u"mnuHelpOpener"_s, u"帮助(&H)"_s, u"mnuHelp"_s)}},
        {u"ChildmnuFile"_s, {}, BandKind::Popup, childFile},
        {u"mnuWindow"_s, u"窗口(&W)"_s, BandKind::Popup,
         {button(u"TileH"_s, u"横向平铺(&H)"_s, u"横向平铺"_s), button(u"TileV"_s, u"纵向平铺(&V)"_s, u"纵向平铺"_s),
          button(u"TileCascade"_s, u"层叠(&C)"_s, u"层叠"_s),
          {u"WindowList"_s, {}, {}, ToolKind::WindowList, {}, true}}},
        {u"mnuHelp"_s, u"帮助(&H)"_s, BandKind::Popup,
         {button(u"HelpAbout"_s, u"关于(&A)"_s, u"关于"_s), button(u"HelpContent"_s, u"内容(&C)"_s, u"内容"_s)}},
        {u"barStandard"_s, u"标准工具栏"_s, BandKind::Toolbar,
         {newTool, open, save, separator, button(u"PrintDir"_s, u"打印(&P)"_s, u"打印当前文档"_s), preview, separator, refresh,
          settings, {u"Zoom"_s, u"缩放(&Z)"_s, u"缩放"_s, ToolKind::Combo, {}, true}}},
        {u"Popup1"_s, u"右键菜单"_s, BandKind::Popup, {refresh, separator, settings}},
    };
}

} // namespace standaloneshell
