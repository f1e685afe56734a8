/*
 * Builds the paged-table programs' menus, toolbar and popups as plain data. Tools that appear in
 * several bands are made once and copied into each list. A menu-bar tool names the popup band it
 * opens, so that string has to match a band name in the same table. The program's variant fills
 * the tree popup, starts the grid popup and sets two captions.
 */
#include "standalone/shell/pagedbands.h"

#include <QHash>

using namespace Qt::StringLiterals;
using toolbar::BandKind;
using toolbar::ToolKind;
using toolbar::ToolLayout;

namespace standaloneshell {

namespace {

// The third string is the name of the band to drop down, not a tip; the tip stays empty.
ToolLayout opener(const QString &name, const QString &caption, const QString &band)
{
    return {name, caption, {}, ToolKind::SubBand, band, true};
}

} // namespace

ToolLayout pagedTool(const QString &name, const QString &caption, const QString &tip)
{
    return {name, caption, tip, ToolKind::Button, {}, true};
}

ToolLayout treeTool(const QString &name, const PagedBands &variant)
{
    // Built on the first call and shared by later ones. "DeleteAllMan" and "DeleteAllPage" read
    // the same in the menu, so only the tool name tells them apart.
    static const QHash<QString, QString> captions{
        {u"Delete"_s, u"删除(&D)"_s},        {u"DeleteAllMan"_s, u"全部删除(&E)"_s},
        {u"DeleteAllPage"_s, u"全部删除(&E)"_s}, {u"Up"_s, u"向上移(&U)"_s},
        {u"Down"_s, u"向下移(&D)"_s},
    };
    // Tested before the lookup because this caption comes from the variant and the table has no
    // entry for it.
    if (name == u"PrintAll"_s)
        return pagedTool(name, variant.printAllCaption);
    // "Up" gives a button reading "向上移(&U)" without a tip. A name missing from the table raises no
    // error: QHash::value returns an empty string and the tool has no caption.
    return pagedTool(name, captions.value(name));
}

QList<toolbar::BandLayout> pagedTableBands(const PagedBands &variant)
{
    const ToolLayout newTool = pagedTool(u"New"_s, u"新建(&N)"_s, u"新建文档"_s);
    const ToolLayout open = pagedTool(u"Open"_s, u"打开(&O)"_s, u"打开文档"_s);
    const ToolLayout save = pagedTool(u"Save"_s, u"保存(&S)"_s, u"保存当前文档"_s);
    const ToolLayout exit = pagedTool(u"Exit"_s, u"退出"_s, u"退出系统"_s);
    const ToolLayout preview = pagedTool(u"Preview"_s, u"打印预览(&V)"_s);
    const ToolLayout refresh = pagedTool(u"Refresh"_s, u"刷新(&F)"_s, u"刷新"_s);
    const ToolLayout &sep = toolbar::separator;

    QList<ToolLayout> childFile{newTool,
                                open,
                                save,
                                pagedTool(u"SaveAs"_s, u"另存为(&A)"_s, u"另存为"_s),
                                sep,
                                pagedTool(u"Print"_s, u"打印(&P)"_s, u"打印当前文档"_s),
                                preview,
                                treeTool(u"PrintAll"_s, variant),
                                sep};
    // The recent files: hidden until the recent list gives them a path as caption.
    for (int i = 1; i <= 6; ++i)
        childFile.append({u"Recent"_s + QString::number(i), {}, {}, ToolKind::Button, {}, false});
    // Added after the six recent tools, so "Exit" stays last however many of them are visible.
    childFile << sep << exit;

    // Works on a copy, leaving the variant's list as given. With an empty head the popup simply
    // starts at "Refresh".
    QList<ToolLayout> popup1 = variant.popup1Head;
    popup1 << refresh << sep << pagedTool(u"SetBackProperty"_s, variant.pageSettingsCaption);

    // Bands are found by name: GridWindow asks for "Popup1", so renaming it here means changing it
    // there too. The file menu's "Print" and the toolbar's "PrintDir" share caption and tip but
    // are separate commands.
    return {
        {u"mnuMain"_s, u"父窗口菜单"_s, BandKind::MenuBar, {opener(u"mnuFile"_s, u"文件(&F)"_s, u"MainmnuFile"_s)}},
        {u"MainmnuFile"_s, {}, BandKind::Popup, {newTool, open, sep, exit}},
        {u"mnuChild"_s, u"子窗口菜单"_s, BandKind::MenuBar,
         {opener(u"mnuChildFile"_s, u"文件(&F)"_s, u"ChildmnuFile"_s),
          opener(u"mnuWindowOpener"_s, u"窗口(&W)"_s, u"mnuWindow"_s),
          opener(u"mnuHelpOpener"_s, u"帮助(&H)"_s, u"mnuHelp"_s)}},
        {u"ChildmnuFile"_s, {}, BandKind::Popup, childFile},
        {u"barStandard"_s, u"标准工具栏"_s, BandKind::Toolbar,
         {newTool, open, save, sep, pagedTool(u"PrintDir"_s, u"打印(&P)"_s, u"打印当前文档"_s), preview, sep, refresh,
          pagedTool(u"SetBackProperty"_s, u"表格属性(&T)"_s),
          {u"Zoom"_s, u"缩放(&Z)"_s, u"缩放"_s, ToolKind::Combo, {}, true}}},
        {u"mnuWindow"_s, u"窗口(&W)"_s, BandKind::Popup,
         {pagedTool(u"TileH"_s, u"横向平铺(&H)"_s, u"横向平铺"_s), pagedTool(u"TileV"_s, u"纵向平铺(&V)"_s, u"纵向平铺"_s),
          pagedTool(u"TileCascade"_s, u"层叠(&C)"_s, u"层叠"_s), {u"WindowList"_s, {}, {}, ToolKind::WindowList, {}, true}}},
        {u"mnuHelp"_s, u"帮助(&H)"_s, BandKind::Popup,
         {pagedTool(u"HelpAbout"_s, u"关于(&A)"_s, u"关于"_s), pagedTool(u"HelpContent"_s, u"内容(&C)"_s, u"内容"_s)}},
        {u"Popup"_s, u"右键菜单"_s, BandKind::Popup, variant.popup},
        {u"Popup1"_s, u"右键菜单"_s, BandKind::Popup, popup1},
    };
}

} // namespace standaloneshell
