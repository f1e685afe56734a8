/*
 * Builds the table that ties toolbar tool names to actions on the active document's grid and
 * charts. The table is made once, on the first request, so its handlers keep no window: they look
 * the active one up at the moment a tool is used and then reach the chart through a member
 * pointer. Drawing tools only arm flags on the chart control, while the other commands call
 * straight into the grid window or the chart.
 */
#include "bid/shell/pagecontrolcommands.h"

#include "bid/shell/commandlock.h"
#include "bid/shell/frmmain.h"

#include "bid/document/frmchild.h"

#include "charts/barchart/hengdao.h"
#include "charts/curve/managecurve.h"
#include "charts/slope/xielv.h"
#include "grid/view/qgrid2.h"

#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"

#include <array>

using namespace Qt::StringLiterals;

namespace bidshell {

namespace {

using biddocument::frmChild;

frmChild *activeBid(frmMain &main)
{
    return qobject_cast<frmChild *>(activeDocumentWindow(main));
}

// A command on the active document window.
ToolCommand onBid(const QString &name, void (*action)(frmChild &))
{
    // The action is a plain function pointer copied into the handler, so the command stays valid
    // after the call that built it and works for whichever document is active later.
    return {name, [action](frmMain &main, toolbar::Tool &) {
                if (frmChild *window = activeBid(main))
                    action(*window);
            }};
}

// The slope diagram's work classes: the tool's name and the flag it arms, in the order the flags are set.
struct WorkClass
{
    QString tool;
    bool slopix::XieLv::*flag;
};
// One table serves both to register the tools and to arm their flags, so a new work class needs
// just a row here. The tool name must match the toolbar's exactly, since arming compares the two.
const std::array<WorkClass, 9> &workClasses()
{
    static const std::array<WorkClass, 9> classes{{
        {u"ZhunBei"_s, &slopix::XieLv::DrawingZhunBei},
        {u"LuJi"_s, &slopix::XieLv::DrawingLuJi},
        {u"JiCeng"_s, &slopix::XieLv::DrawingJiCeng},
        {u"MianCeng"_s, &slopix::XieLv::DrawingMianCeng},
        {u"FangHu"_s, &slopix::XieLv::DrawingFangHu},
        {u"TongDao"_s, &slopix::XieLv::DrawingTongDao},
        {u"QiaoLiangXiaBu"_s, &slopix::XieLv::DrawingQiaoLiangXiaBu},
        {u"QiaoLiangShangBu"_s, &slopix::XieLv::DrawingQiaoLiangShangBu},
        {u"SuiDao"_s, &slopix::XieLv::DrawingSuiDao},
    }};
    return classes;
}

// A slope-diagram drawing tool: its check mark set and exactly its work class armed.
void armWorkClass(frmMain &main, toolbar::Tool &tool)
{
    tool.setChecked(true);
    frmChild *window = activeBid(main);
    if (!window)
        return;
    slopix::XieLv &XL = *window->XL;
    XL.IsDrawing = true;
    // Writing the whole set, not just the chosen flag, disarms the class used before: with the
    // tool "LuJi", DrawingLuJi becomes true and the other eight false.
    for (const WorkClass &workClass : workClasses())
        XL.*workClass.flag = workClass.tool == tool.name();
}

// The five line commands of one chart: suffix "XL", "GL" or "ZT", the document's control of that chart.
template <typename Chart> void appendChartEditing(QList<ToolCommand> &commands, const QString &suffix,
                                                  Chart *frmChild::*chart)
{
    // Copy is the one that decides whether there is something to paste.
    commands.append({u"Copy"_s + suffix, [chart, suffix](frmMain &main, toolbar::Tool &) {
                         frmChild *window = activeBid(main);
                         if (!window)
                             return;
                         // The result goes to Paste both ways: after "CopyGL" a true enables
                         // "PasteGL" and a false disables it again.
                         const bool copied = (window->*chart)->Copy();
                         main.ABar->tool(u"Paste"_s + suffix).setEnabled(copied);
                     }});
    // Wraps a call on the chart as a tool handler. The member pointer is resolved against the
    // active window on each use, so one handler serves every document.
    const auto act = [chart](void (*action)(Chart &)) {
        return [chart, action](frmMain &main, toolbar::Tool &) {
            if (frmChild *window = activeBid(main))
                action(*(window->*chart));
        };
    };
    commands.append({u"Paste"_s + suffix, act([](Chart &c) { c.Paste(); })});
    commands.append({u"Delete"_s + suffix, act([](Chart &c) { c.DeleteLine(); })});
    commands.append({u"ObjProperty"_s + suffix, act([](Chart &c) { c.SetLineProperty(); })});
    commands.append({u"Refresh"_s + suffix, act([](Chart &c) { c.ForceRefresh(); })});
    commands.append({u"Set"_s + suffix, act([](Chart &c) { c.SetBackProperty(); })});
    // The same dialog call as the "Set" command above, reached under a second tool name.
    commands.append({u"PageProperty"_s + suffix, act([](Chart &c) { c.SetBackProperty(); })});
}

QList<ToolCommand> makeCommands()
{
    QList<ToolCommand> commands{
        onBid(u"SetQG"_s, [](frmChild &window) { window.SetAllBackProperty(); }),
        onBid(u"BackPropertyQG"_s, [](frmChild &window) { window.SetBackProperty(); }),
        onBid(u"RefreshQG"_s, [](frmChild &window) { window.RefreshPage(); }),
    };
    for (const WorkClass &workClass : workClasses())
        commands.append({workClass.tool, armWorkClass});
    commands.append({u"Spline"_s, [](frmMain &main, toolbar::Tool &tool) {
                         tool.setChecked(true);
                         if (frmChild *window = activeBid(main)) {
                             window->GL->IsDrawing = true;
                             window->GL->DrawingSpline = true;
                         }
                     }});
    commands.append({u"HengDao"_s, [](frmMain &main, toolbar::Tool &tool) {
                         tool.setChecked(true);
                         if (frmChild *window = activeBid(main)) {
                             window->ZT->IsDrawing = true;
                             window->ZT->DrawingLine = true;
                         }
                     }});
    // Each call adds seven commands whose names end in the suffix, such as "CopyXL" to
    // "PagePropertyXL"; the suffix and the member must name the same chart.
    appendChartEditing(commands, u"XL"_s, &frmChild::XL);
    appendChartEditing(commands, u"GL"_s, &frmChild::GL);
    appendChartEditing(commands, u"ZT"_s, &frmChild::ZT);
    return commands;
}

} // namespace

const QList<ToolCommand> &pageControlCommands()
{
    // The list lives until the program ends, so callers may keep the reference.
    static const QList<ToolCommand> commands = makeCommands();
    return commands;
}

} // namespace bidshell
