/*
 * Keeps seven paged-table programs in one table and turns a program's row into the values the
 * shell runs on. pagedProgramDescriptor finds the row, copies its plain values, looks up the file
 * kind, root key, node pictures and page settings by the row's table kind, and calls
 * pagedProgramBands for the menus, toolbar and popups. The bands are built largely from tool
 * names, which namedTool turns into captioned tools, so small differences between programs are
 * settled there and in the row's trailing fields. The table is shared and only read; bands and
 * descriptors are returned by value.
 */
#include "standalone/shell/pagedprograms.h"

#include "standalone/shell/frmchild.h"
#include "standalone/shell/toolcommands.h"

#include "baset/maps/pagesettings.h"
#include "bid/files/fileframe.h"
#include "bid/files/pagenodes.h"
#include "bid/model/tablekind.h"

using namespace Qt::StringLiterals;
// The band tables are written in the toolbar's own terms.
using namespace toolbar;

namespace standaloneshell {

namespace {

namespace k = bidmodel::PageClasses;

// One program's values. The popups list tool names, "-" a separator.
struct ProgramRow
{
    // The key rowOf searches by. The rows need not follow the order of the enum, but the first one
    // doubles as the fallback.
    PagedProgram program;
    QString name;    // the program's, in boxes
    QString caption; // the main window's where it is not the name
    QString iniFile;
    QStringList requiredFiles;
    QString templateFile;
    bidmodel::PageClass kind; // the table kind: file kind, root key, node pictures, page settings
    QString extension;
    QString filterWord;
    QString frameTitle;
    QString rootText;
    // Must also stand in popup and in namedTool's caption list: the descriptor hangs its command
    // on this name, and a name without a caption shows as its raw text.
    QString deleteAll;    // the delete-all command's tool name
    // Joined into captions as it stands, so 机械库 gives 机械库管理(&M). Whether it is empty also decides
    // the SetBackProperty caption on the grid's popup.
    QString libraryWord;  // "人员库", "仪器库"; empty without a library
    QStringList popup;    // the page tree's
    QStringList popup1;   // the grid's
    // Where a program's forms name or show things otherwise: PrintAll's caption, PrintAll on the file menu,
    // each menu and popup tool's caption as its tip, the two file menus' openers.
    QString printAllCaption{};
    // The trailing fields have defaults, so a row may stop after popup1. A row that sets the last
    // one must spell out all those before it, as the Gearoll row does.
    bool printAllOnFileMenu = true;
    bool captionTips = false;
    QString mainFileOpener = u"mnuFile"_s;
    QString childFileOpener = u"mnuChildFile"_s;
};

// The grid popup of the programs with no row or page commands for a library. The table copies it
// when first built, so rows() must not run before this file's own statics are initialised.
const QStringList documentPopup1{u"Refresh"_s, u"-"_s, u"SetBackProperty"_s};

// Hands out a reference to the one table, so the rows that rowOf returns stay valid while the
// program runs.
const QList<ProgramRow> &rows()
{
    // Built on the first call and only read after that. The initialisers are positional, so {} has
    // to hold the place of an empty caption or library word.
    static const QList<ProgramRow> table{
        {PagedProgram::Vitaroll, u"Vitaroll"_s, u"Vitaroll表"_s, u"Ini222.ini"_s, {u"Staff.111"_s, u"Staff.222"_s, u"Staff.333"_s},
         u"Staff.111"_s, k::RenYuan, u"QRY"_s, u"Vitaroll"_s, u"Vitaroll"_s, u"表2 拟在本合同工程任职的Vitaroll表"_s,
         u"DeleteAllMan"_s, u"人员库"_s,
         {u"AddToModel"_s, u"AddAllToModel"_s, u"ManageModel"_s, u"-"_s, u"Delete"_s, u"DeleteAllMan"_s, u"-"_s,
          u"PrintAll"_s, u"-"_s, u"Up"_s, u"Down"_s},
         documentPopup1},
        {PagedProgram::Gaugery, u"Gaugery"_s, {}, u"Ini444.ini"_s, {u"YiQi.111"_s, u"YiQi.333"_s}, u"YiQi.111"_s, k::YiQi,
         u"QYQ"_s, u"Gaugery"_s, u"主要试验测量质检仪器"_s, u"表4 拟配备本合同工程主要的材料试验、测量、质检仪器设备表"_s,
         u"DeleteAllPage"_s, u"仪器库"_s,
         {u"AddPageToModel"_s, u"AddAllToModel"_s, u"ManageModel"_s, u"-"_s, u"Delete"_s, u"DeleteAllPage"_s, u"-"_s,
          u"Up"_s, u"Down"_s, u"-"_s, u"PrintAll"_s},
         {u"AddSoleToModel"_s, u"AddPageToModel"_s, u"-"_s, u"Refresh"_s, u"-"_s, u"SetBackProperty"_s}},
        {PagedProgram::Fundara, u"Fundara"_s, {}, u"Ini555.ini"_s, {u"YongKuan.111"_s}, u"YongKuan.111"_s, k::YongKuan,
         u"QYK"_s, u"Fundara"_s, u"表5 Fundara"_s, u"表5 Fundara"_s, u"DeleteAllPage"_s, {},
         {u"Delete"_s, u"DeleteAllPage"_s, u"-"_s, u"Up"_s, u"Down"_s, u"-"_s, u"PrintAll"_s}, documentPopup1},
        {PagedProgram::Plotara, u"Plotara"_s, {}, u"Ini666.ini"_s, {u"YongDi.111"_s}, u"YongDi.111"_s, k::YongDi, u"QYD"_s,
         u"Plotara"_s, u"表6 Plotara"_s, u"表6 Plotara"_s, u"DeleteAllPage"_s, {},
         {u"Delete"_s, u"DeleteAllPage"_s, u"-"_s, u"Up"_s, u"Down"_s, u"-"_s, u"PrintAll"_s}, documentPopup1},
        {PagedProgram::Subrana, u"Subrana"_s, {}, u"Ini888.ini"_s, {u"FenBaoT.111"_s}, u"FenBaoT.111"_s, k::TeShu,
         u"QFBT"_s, u"Subrana"_s, u"表8 Subrana"_s, u"表8 Subrana"_s, u"DeleteAllPage"_s, {},
         {u"PrintAll"_s, u"-"_s, u"Delete"_s, u"DeleteAllPage"_s, u"-"_s, u"Up"_s, u"Down"_s}, documentPopup1},
        {PagedProgram::Subrix, u"Subrix"_s, {}, u"Ini777.ini"_s, {u"FenBao.111"_s}, u"FenBao.111"_s, k::FenBao, u"QFB"_s,
         u"Subrix"_s, u"表7 Subrix"_s, u"表7 Subrix"_s, u"DeleteAllPage"_s, {},
         {u"PrintAll"_s, u"-"_s, u"Delete"_s, u"DeleteAllPage"_s, u"-"_s, u"Up"_s, u"Down"_s}, documentPopup1},
        {PagedProgram::Gearoll, u"Gearoll"_s, {}, u"Ini333.ini"_s, {u"Mach.111"_s, u"Mach.333"_s}, u"Mach.111"_s, k::JiXie,
         u"QJX"_s, u"Gearoll"_s, u"Gearoll"_s, u"表3 拟投入本合同工程的Gearoll表"_s, u"DeleteAllJieXie"_s, u"机械库"_s,
         {u"AddPageToModel"_s, u"AddAllToModel"_s, u"ManageModel"_s, u"-"_s, u"Delete"_s, u"DeleteAllJieXie"_s, u"-"_s,
          u"PrintAll"_s, u"-"_s, u"Up"_s, u"Down"_s},
         {u"AddSoleToModel"_s, u"AddPageToModel"_s, u"-"_s, u"Refresh"_s, u"-"_s, u"SetBackProperty"_s},
         u"全部打印(&R)"_s, false, true, u"MainFile"_s, u"mnuFile"_s},
    };
    return table;
}

const ProgramRow &rowOf(PagedProgram program)
{
    for (const ProgramRow &row : rows()) {
        if (row.program == program)
            return row;
    }
    // A value without a row gets the Vitaroll row, so a new enumerator needs its own row or it
    // starts with another program's files and captions.
    return rows().first();
}

// A menu or popup tool as the program's forms show it: with its caption, without the access key, as its tip
// where the row says so.
ToolLayout tipped(const ProgramRow &row, ToolLayout tool)
{
    // The access key is the tail from the last "(&": 全部打印(&R) gives the tip 全部打印. Without such a
    // tail lastIndexOf gives -1, and left(-1) returns the whole caption. A tip already set, as on
    // Refresh, is kept.
    if (row.captionTips && tool.tip.isEmpty())
        tool.tip = tool.caption.left(tool.caption.lastIndexOf(u"(&"_s));
    return tool;
}

// A tool of a popup or menu by its name, with the program's caption where the programs differ.
ToolLayout namedTool(const ProgramRow &row, const QString &name, bool onGridPopup)
{
    const bool persons = row.program == PagedProgram::Vitaroll;
    const bool withLibrary = !row.libraryWord.isEmpty();
    if (name == u"-"_s)
        return toolbar::separator;
    // The only place where onGridPopup counts: with a library the grid's popup says 页面属性 while the
    // toolbar says 表格属性; without one both say 表格属性. This tool gets no tip, even where captionTips
    // is set.
    if (name == u"SetBackProperty"_s)
        return button(name, onGridPopup && withLibrary ? u"页面属性(&T)"_s : u"表格属性(&T)"_s);
    // Has to come before the general PrintAll case, which would match first and lose the row's own
    // caption.
    if (name == u"PrintAll"_s && !row.printAllCaption.isEmpty())
        return tipped(row, button(name, row.printAllCaption));
    if (name == u"PrintAll"_s)
        return tipped(row, button(name, persons ? u"打印全部(&T)"_s : u"打印全部(&R)"_s));
    // Vitaroll gets 全部添加至人员库(&T), Gearoll gets 全部添加到机械库(&T).
    if (name == u"AddAllToModel"_s)
        return tipped(row, button(name, (persons ? u"全部添加至"_s : u"全部添加到"_s) + row.libraryWord + u"(&T)"_s));
    if (name == u"ManageModel"_s)
        return tipped(row, button(name, row.libraryWord + u"管理(&M)"_s));
    if (name == u"AddSoleToModel"_s)
        return tipped(row, button(name, u"添加至"_s + row.libraryWord + u"(&A)"_s));
    if (name == u"AddPageToModel"_s)
        return tipped(row, button(name, u"添加本页至"_s + row.libraryWord + u"(&P)"_s));
    // Captions that do not depend on the row. The three delete-all names share one caption,
    // because the programs name that command differently.
    static const QList<std::pair<QString, QString>> captions{
        {u"Refresh"_s, u"刷新(&F)"_s},
        {u"Delete"_s, u"删除(&D)"_s},
        {u"DeleteAllMan"_s, u"全部删除(&E)"_s},
        {u"DeleteAllPage"_s, u"全部删除(&E)"_s},
        {u"DeleteAllJieXie"_s, u"全部删除(&E)"_s},
        {u"Up"_s, u"向上移(&U)"_s},
        {u"Down"_s, u"向下移(&D)"_s},
        {u"AddToModel"_s, u"添加到人员库(&A)"_s},
    };
    // Refresh brings its own tip in every program; the others pass an empty one, which tipped
    // fills where the row asks for it.
    for (const auto &[known, caption] : captions) {
        if (known == name)
            return tipped(row, button(name, caption, name == u"Refresh"_s ? u"刷新"_s : QString()));
    }
    // An unlisted name still gives a tool, with the name itself as its caption.
    return button(name, name);
}

// Keeps the order of names and makes one tool for each, so every "-" in the list becomes a
// separator of its own.
QList<ToolLayout> namedTools(const ProgramRow &row, const QStringList &names, bool onGridPopup)
{
    QList<ToolLayout> tools;
    for (const QString &name : names)
        tools.append(namedTool(row, name, onGridPopup));
    return tools;
}

} // namespace

// Names tie the bands together: an opener holds the name of the popup it drops, so that name must
// match a band in the returned list. Tools that appear in several bands are built once and copied,
// which keeps their captions and tips alike.
QList<BandLayout> pagedProgramBands(PagedProgram program)
{
    const ProgramRow &row = rowOf(program);
    const ToolLayout newTool = button(u"New"_s, u"新建(&N)"_s, u"新建文档"_s);
    const ToolLayout open = button(u"Open"_s, u"打开(&O)"_s, u"打开文档"_s);
    const ToolLayout save = button(u"Save"_s, u"保存(&S)"_s, u"保存当前文档"_s);
    const ToolLayout exit = button(u"Exit"_s, u"退出"_s, u"退出系统"_s);
    const ToolLayout preview = button(u"Preview"_s, u"打印预览(&V)"_s);
    const ToolLayout separator = toolbar::separator;

    // Put together first because its length varies: 17 entries in the end with PrintAll, 16 for
    // Gearoll, whose row leaves it out.
    QList<ToolLayout> childFile{newTool, open, save, tipped(row, button(u"SaveAs"_s, u"另存为(&A)"_s)), separator,
                                button(u"Print"_s, u"打印(&P)"_s, u"打印当前文档"_s), preview};
    if (row.printAllOnFileMenu)
        childFile << namedTool(row, u"PrintAll"_s, false);
    childFile << separator;
    // The recent files: hidden until the recent list gives them a path as caption.
    for (int i = 1; i <= 6; ++i)
        childFile.append({u"Recent"_s + QString::number(i), {}, {}, ToolKind::Button, {}, false});
    childFile << separator << exit;

    // The file menus' opener names come from the row, but the popups they drop are called
    // MainmnuFile and ChildmnuFile in every program.
    return {
        {u"mnuMain"_s, u"父窗口菜单"_s, BandKind::MenuBar, {bandOpener(row.mainFileOpener, u"文件(&F)"_s, u"MainmnuFile"_s)}},
        {u"MainmnuFile"_s, {}, BandKind::Popup, {newTool, open, separator, exit}},
        {u"mnuChild"_s, u"子窗口菜单"_s, BandKind::MenuBar,
         {bandOpener(row.childFileOpener, u"文件(&F)"_s, u"ChildmnuFile"_s),
          bandOpener(u"mnuWindowOpener"_s, u"窗口(&W)"_s, u"mnuWindow"_s),
          bandOpener(u"mnuHelpOpener"_s, u"帮助(&H)"_s, u"mnuHelp"_s)}},
        {u"ChildmnuFile"_s, {}, BandKind::Popup, childFile},
        {u"barStandard"_s, u"标准工具栏"_s, BandKind::Toolbar,
         {newTool, open, save, separator, button(u"PrintDir"_s, u"打印(&P)"_s, u"打印当前文档"_s), preview, separator,
          namedTool(row, u"Refresh"_s, false), namedTool(row, u"SetBackProperty"_s, false),
          {u"Zoom"_s, u"缩放(&Z)"_s, u"缩放"_s, ToolKind::Combo, {}, true}}},
        {u"mnuWindow"_s, u"窗口(&W)"_s, BandKind::Popup,
         {tipped(row, button(u"TileH"_s, u"横向平铺(&H)"_s)), tipped(row, button(u"TileV"_s, u"纵向平铺(&V)"_s)),
          tipped(row, button(u"TileCascade"_s, u"层叠(&C)"_s)), {u"WindowList"_s, {}, {}, ToolKind::WindowList, {}, true}}},
        {u"mnuHelp"_s, u"帮助(&H)"_s, BandKind::Popup,
         {tipped(row, button(u"HelpAbout"_s, u"关于(&A)"_s)), tipped(row, button(u"HelpContent"_s, u"内容(&C)"_s))}},
        {u"Popup"_s, u"右键菜单"_s, BandKind::Popup, namedTools(row, row.popup, false)},
        {u"Popup1"_s, u"右键菜单"_s, BandKind::Popup, namedTools(row, row.popup1, true)},
    };
}

// newKind is only handed on, not called, so no kind adapter is made here.
ProgramDescriptor pagedProgramDescriptor(PagedProgram which, std::function<std::unique_ptr<PagedKind>()> newKind)
{
    const ProgramRow &row = rowOf(which);
    ProgramDescriptor program;
    program.name = row.name;
    program.caption = row.caption;
    program.iniFileName = row.iniFile;
    program.requiredBaseFiles = row.requiredFiles;
    program.templateFile = row.templateFile;
    program.fileKind = bidfiles::soleFileKind(row.kind);
    // The last argument fills both %2 places: Vitaroll gets Vitaroll文件(*.QRY)|*.QRY.
    program.fileFilter = u"%1文件(*.%2)|*.%2"_s.arg(row.filterWord, row.extension);
    program.defaultExt = row.extension;
    program.frameTitle = row.frameTitle;
    program.rootKey = bidmodel::PageKindKey(row.kind);
    program.rootText = row.rootText;
    // This pointer and the one for the page settings are used without a test, so a kind put in the
    // table must have an entry in both lookups.
    const bidfiles::PageNodeLook &look = *bidfiles::pageNodeLook(row.kind);
    program.pageImage = look.image;
    program.selectedPageImage = look.selectedImage;
    const pagemaps::PageSettings &settings = *pagemaps::defaultPageSettings(pagemaps::PageKind(row.kind));
    program.titleFontSize = settings.titleFontSize;
    program.subTitleFontSize = settings.subTitleFontSize;
    program.mainFontSize = settings.mainFontSize;
    program.offsetT = settings.offsetTTwips;
    program.offsetL = settings.offsetLTwips;
    program.bands = pagedProgramBands(which);
    // The tool name varies by row, yet DeleteAllMan, DeleteAllPage and DeleteAllJieXie all end in
    // the same DeleteAllPages of the active window.
    program.commands = {onActiveWindow(row.deleteAll, [](frmChild &window) { window.DeleteAllPages(); })};
    program.newKind = std::move(newKind);
    return program;
}

} // namespace standaloneshell
