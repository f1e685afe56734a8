/*
 * Lays out the menus, toolbar and popups of the machinery program as one list of bands. Tools that
 * appear in several places are made once as constants and copied into the bands, so their names
 * and captions agree. The menu bars hold openers that refer to popup bands by name.
 */
#include "standalone/gearoll/gearoll.h"

using namespace Qt::StringLiterals;
using toolbar::BandKind;
using toolbar::BandLayout;
using toolbar::ToolKind;
using toolbar::ToolLayout;
using toolbar::bandOpener;
using toolbar::button;
using toolbar::separator;

namespace gearoll {

namespace {

} // namespace

// Returns a fresh list at each call; nothing is kept between calls.
QList<BandLayout> bands()
{
    const ToolLayout newTool = button(u"New"_s, u"新建(&N)"_s, u"新建文档"_s);
    const ToolLayout open = button(u"Open"_s, u"打开(&O)"_s, u"打开文档"_s);
    const ToolLayout save = button(u"Save"_s, u"保存(&S)"_s, u"保存当前文档"_s);
    const ToolLayout exit = button(u"Exit"_s, u"退出"_s, u"退出系统"_s);
    const ToolLayout preview = button(u"Preview"_s, u"打印预览(&V)"_s);
    const ToolLayout refresh = button(u"Refresh"_s, u"刷新(&F)"_s, u"刷新"_s);
    // Used in both popups: Popup, which works on pages, and Popup1, which puts it after the
    // command for a sole entry.
    const ToolLayout addPage = button(u"AddPageToModel"_s, u"添加本页至机械库(&P)"_s, u"添加本页至机械库"_s);

    // Built ahead of the table because its Recent1 to Recent6 entries come from a loop, which a
    // braced list can't hold.
    QList<ToolLayout> childFile{newTool, open, save, button(u"SaveAs"_s, u"另存为(&A)"_s, u"另存为"_s), separator,
                                button(u"Print"_s, u"打印(&P)"_s, u"打印当前文档"_s), preview, separator};
    // The recent files: hidden until the recent list gives them a path as caption.
    for (int i = 1; i <= 6; ++i)
        childFile.append({u"Recent"_s + QString::number(i), {}, {}, ToolKind::Button, {}, false});
    // The recent entries stand between the separator that ends the list above and this one, with
    // Exit last.
    childFile << separator << exit;

    // An opener's last argument must match a band's name in this list: MainFile opens MainmnuFile
    // and mnuFile opens ChildmnuFile. Renaming a band means changing its opener as well. The two
    // file menus differ: the parent window's has only new, open and exit, while the child window's
    // adds saving, printing and the recent files.
    return {
        {u"mnuMain"_s, u"父窗口菜单"_s, BandKind::MenuBar, {bandOpener(u"MainFile"_s, u"文件(&F)"_s, u"MainmnuFile"_s)}},
        {u"MainmnuFile"_s, {}, BandKind::Popup, {newTool, open, separator, exit}},
        {u"ChildmnuFile"_s, {}, BandKind::Popup, childFile},
        {u"barStandard"_s, u"标准工具栏"_s, BandKind::Toolbar,
         {newTool, open, save, separator, button(u"PrintDir"_s, u"打印(&P)"_s, u"打印当前文档"_s), preview, separator, refresh,
          button(u"SetBackProperty"_s, u"表格属性(&T)"_s), {u"Zoom"_s, u"缩放(&Z)"_s, u"缩放"_s, ToolKind::Combo, {}, true}}},
        {u"mnuChild"_s, u"子窗口菜单"_s, BandKind::MenuBar,
         {bandOpener(u"mnuFile"_s, u"文件(&F)"_s, u"ChildmnuFile"_s), bandOpener(u"mnuWindowOpener"_s, u"窗口(&W)"_s, u"mnuWindow"_s),
          bandOpener(u"mnuHelpOpener"_s, u"帮助(&H)"_s, u"mnuHelp"_s)}},
        {u"mnuWindow"_s, u"窗口(&W)"_s, BandKind::Popup,
         {button(u"TileH"_s, u"横向平铺(&H)"_s, u"横向平铺"_s), button(u"TileV"_s, u"纵向平铺(&V)"_s, u"纵向平铺"_s),
          button(u"TileCascade"_s, u"层叠(&C)"_s, u"层叠"_s), {u"WindowList"_s, {}, {}, ToolKind::WindowList, {}, true}}},
        {u"mnuHelp"_s, u"帮助(&H)"_s, BandKind::Popup,
         {button(u"HelpAbout"_s, u"关于(&A)"_s, u"关于"_s), button(u"HelpContent"_s, u"内容(&C)"_s, u"内容"_s)}},
        {u"Popup"_s, u"右键菜单"_s, BandKind::Popup,
         {addPage, button(u"AddAllToModel"_s, u"全部添加到机械库(&T)"_s, u"全部添加到机械库"_s),
          button(u"ManageModel"_s, u"机械库管理(&M)"_s, u"机械库管理"_s), separator, button(u"Delete"_s, u"删除(&D)"_s, u"删除"_s),
          button(u"DeleteAllJieXie"_s, u"全部删除(&E)"_s, u"全部删除"_s), separator,
          button(u"PrintAll"_s, u"全部打印(&R)"_s, u"全部打印"_s), separator, button(u"Up"_s, u"向上移(&U)"_s, u"向上移"_s),
          button(u"Down"_s, u"向下移(&D)"_s, u"向下移"_s)}},
        {u"Popup1"_s, u"右键菜单"_s, BandKind::Popup,
         {button(u"AddSoleToModel"_s, u"添加至机械库(&A)"_s, u"添加至机械库"_s), addPage, separator, refresh, separator,
          button(u"SetBackProperty"_s, u"页面属性(&T)"_s)}},
    };
}

} // namespace gearoll
