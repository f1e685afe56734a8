// The bands and tools of the chart programs: one table, read with the program's variant where the three
// differ (the drawing toolbar and menu, the line popup).
#include "standalone/shell/chartvariant.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
// The band tables are written in the toolbar's own terms.
using namespace toolbar;

namespace standaloneshell {

namespace {

// The drawing tools, their tips the caption without its access key.
QList<ToolLayout> drawingTools(const ChartVariant &variant)
{
    QList<ToolLayout> tools;
    for (const DrawingTool &drawing : variant.drawingTools) {
        QString tip = drawing.caption;
        // Cuts an access key of one character at the very end: "路基填筑(&L)" gives the tip "路基填筑". A
        // caption without such an ending is used whole.
        tip.remove(QRegularExpression(u"\\(&.\\)$"_s));
        tools.append(button(drawing.name, drawing.caption, tip));
    }
    return tools;
}

} // namespace

// Gives the document side the names it needs to find the chart and its tools. These are plain
// strings, so they must stay equal to the names chartBands gives the bands and tools.
biddocument::ChartToolNames chartToolNames(const ChartVariant &variant)
{
    QStringList drawing;
    for (const DrawingTool &tool : variant.drawingTools)
        drawing.append(tool.name);
    // Popup is the line popup and Popup1 the one with paste, refresh and the chart's settings. The
    // three names after them are commands of the line popup; Paste, which stands in both popups,
    // is not among them.
    return {
        variant.controlName, u"Popup"_s, u"Popup1"_s, {u"Copy"_s, u"Delete"_s, u"SetProperty"_s}, drawing};
}

// Builds the complete list of bands anew at each call. Tools used more than once are made first
// and copied in, which keeps their names, captions and tips the same wherever they appear.
QList<BandLayout> chartBands(const ChartVariant &variant)
{
    const ToolLayout newTool = button(u"New"_s, u"新建(&N)"_s, u"新建文档"_s);
    const ToolLayout open = button(u"Open"_s, u"打开(&O)"_s, u"打开文档"_s);
    const ToolLayout save = button(u"Save"_s, u"保存(&S)"_s, u"保存当前文档"_s);
    const ToolLayout exit = button(u"Exit"_s, u"退出"_s, u"退出系统"_s);
    const ToolLayout preview = button(u"Preview"_s, u"打印预览(&V)"_s);
    const ToolLayout refresh = button(u"Refresh"_s, u"刷新(&F)"_s, u"刷新"_s);
    // Stands on the toolbar and in Popup1, and in the line popup only if the variant asks for it.
    const ToolLayout backProperty = button(u"SetBackProperty"_s, u"表格属性(&T)"_s);
    const ToolLayout paste = button(u"Paste"_s, u"粘贴(&P)"_s, u"粘贴"_s);

    // Built ahead of the table because its Recent1 to Recent6 entries come from a loop.
    QList<ToolLayout> childFile{newTool, open,
                                save,    button(u"SaveAs"_s, u"另存为(&A)"_s, u"另存为"_s),
                                separator,     button(u"Print"_s, u"打印(&P)"_s, u"打印当前文档"_s),
                                preview, separator};
    // The recent files: hidden until the recent list gives them a path as caption.
    for (int i = 1; i <= 6; ++i)
        childFile.append({u"Recent"_s + QString::number(i), {}, {}, ToolKind::Button, {}, false});
    childFile << separator << exit;

    // The caption of SetProperty comes from the variant, since the programs name their lines
    // differently: a slope in one, a bar in another. The command's name stays the same, so one
    // handler serves them.
    QList<ToolLayout> linePopup{button(u"Copy"_s, u"复制(&C)"_s, u"复制"_s), paste,
                                button(u"Delete"_s, u"删除(&D)"_s, u"删除"_s), separator,
                                button(u"SetProperty"_s, variant.linePropertyCaption)};
    if (variant.backPropertyOnLinePopup) linePopup.append(backProperty);

    // Openers find their popup by band name: mnuPaintOpener opens mnuPaint and mnuFile opens
    // ChildmnuFile, so a band and its opener must be renamed together. Paint and mnuPaint are
    // filled from the same variant and so offer the same drawing tools in the same order, one as a
    // toolbar and the other as a menu.
    return {
        {u"mnuMain"_s,
         u"父窗口菜单"_s,
         BandKind::MenuBar,
         {bandOpener(u"MainFile"_s, u"文件(&F)"_s, u"MainmnuFile"_s)}},
        {u"MainmnuFile"_s, {}, BandKind::Popup, {newTool, open, separator, exit}},
        {u"mnuChild"_s,
         u"子窗口菜单"_s,
         BandKind::MenuBar,
         {bandOpener(u"mnuFile"_s, u"文件(&F)"_s, u"ChildmnuFile"_s),
          bandOpener(u"mnuPaintOpener"_s, u"绘图(&P)"_s, u"mnuPaint"_s),
          bandOpener(u"mnuWindowOpener"_s, u"窗口(&W)"_s, u"mnuWindow"_s),
          bandOpener(u"mnuHelpOpener"_s, u"帮助(&H)"_s, u"mnuHelp"_s)}},
        {u"ChildmnuFile"_s, {}, BandKind::Popup, childFile},
        {u"barStandard"_s,
         u"标准工具栏"_s,
         BandKind::Toolbar,
         {newTool,
          open,
          save,
          separator,
          button(u"PrintDir"_s, u"打印(&P)"_s, u"打印当前文档"_s),
          preview,
          separator,
          refresh,
          backProperty,
          {u"Zoom"_s, u"缩放(&Z)"_s, u"缩放"_s, ToolKind::Combo, {}, true}}},
        {u"Paint"_s, u"绘图工具栏"_s, BandKind::Toolbar, drawingTools(variant)},
        {u"mnuPaint"_s, u"绘图(&P)"_s, BandKind::Popup, drawingTools(variant)},
        {u"mnuWindow"_s,
         u"窗口(&W)"_s,
         BandKind::Popup,
         {button(u"TileH"_s, u"横向平铺(&H)"_s, u"横向平铺"_s),
          button(u"TileV"_s, u"纵向平铺(&V)"_s, u"纵向平铺"_s),
          button(u"TileCascade"_s, u"层叠(&C)"_s, u"层叠"_s),
          {u"WindowList"_s, {}, {}, ToolKind::WindowList, {}, true}}},
        {u"mnuHelp"_s,
         u"帮助(&H)"_s,
         BandKind::Popup,
         {button(u"HelpAbout"_s, u"关于(&A)"_s, u"关于"_s), button(u"HelpContent"_s, u"内容(&C)"_s, u"内容"_s)}},
        {u"Popup"_s, u"右键菜单"_s, BandKind::Popup, linePopup},
        {u"Popup1"_s, u"右键菜单"_s, BandKind::Popup, {paste, separator, refresh, backProperty}},
    };
}

} // namespace standaloneshell
