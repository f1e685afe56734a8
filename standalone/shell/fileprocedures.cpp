#include "standalone/shell/fileprocedures.h"

#include "standalone/shell/documentfile.h"
#include "standalone/shell/frmchild.h"
#include "standalone/shell/frmmain.h"
#include "standalone/shell/pagedkind.h"
#include "standalone/shell/programdescriptor.h"

#include "bid/document/zoompercent.h"
#include "bid/files/fileframe.h"
#include "bid/shell/basepaths.h"
#include "bid/shell/filecommands.h"
#include "bid/shell/frmsplash.h"
#include "bid/shell/recentfiles.h"
#include "bid/shell/startup.h"
#include "grid/view/qgrid2.h"

#include "platform/binfile/filelock.h"
#include "platform/toolbar/band.h"
#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"
#include "platform/ui/service.h"
#include "platform/vb/error.h"
#include "platform/widgets/tree.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <optional>

using namespace Qt::StringLiterals;

namespace standaloneshell {

namespace {

// Untitled documents made so far in this run; never goes down.
vb::Long UntitledCounter = 0;

constexpr int recentTools = 6;

// The hold of one file procedure: the hourglass, the menu and toolbar component disabled and the window
// worked on refusing to close. All three come back on every way out, or earlier with release(), so a failure
// is reported with the program usable again.
class FileProcedureHold
{
public:
    explicit FileProcedureHold(frmMain &main, frmChild *window = nullptr) : m_main(main)
    {
        m_busy.emplace();
        m_main.ABar->setEnabled(false);
        hold(window);
    }
    ~FileProcedureHold() { release(); }
    FileProcedureHold(const FileProcedureHold &) = delete;
    FileProcedureHold &operator=(const FileProcedureHold &) = delete;

    void hold(frmChild *window)
    {
        m_window = window;
        if (window)
            window->CanUnlaodMe = false;
    }
    void release() noexcept
    {
        if (m_released)
            return;
        m_released = true;
        m_busy.reset();
        m_main.ABar->setEnabled(true);
        if (m_window)
            m_window->CanUnlaodMe = true;
    }

private:
    frmMain &m_main;
    QPointer<frmChild> m_window;
    std::optional<ui::BusyPointer> m_busy;
    bool m_released = false;
};

void unloadSplash()
{
    bidshell::frmSplash &splash = bidshell::splashForm();
    splash.hide();
    splash.CanUnloadAbout = true;
}

// A window that was never shown, or a half-built one: gone with its MDI frame, asking nothing.
void discardWindow(frmChild *window)
{
    if (!window)
        return;
    window->CanUnlaodMe = true;
    QWidget *frame = window->parentWidget();
    if (auto *subWindow = qobject_cast<QMdiSubWindow *>(frame))
        subWindow->mdiArea()->removeSubWindow(subWindow);
    if (frame)
        delete frame;
    else
        delete window;
}

// The path joins the open documents and, when new to it, the front of the recent list.
void rememberPath(frmMain &main, const QString &path)
{
    if (!bidshell::OpenDocumentSet.Item(path))
        bidshell::OpenDocumentSet.Add(path);
    if (!bidshell::RecentFileList.Item(path)) {
        bidshell::RecentFileList.Add(path);
        RefreshRecentMenu(main);
    }
}

// "已经打开！": the path is the document of another window.
bool refuseOpenElsewhere(const QString &path, const frmChild *window)
{
    if (!bidshell::OpenDocumentSet.Item(path) || (window && window->Caption() == path))
        return false;
    ui::messageBox(u"文件： "_s + u"\r\n\r\n"_s + path + u"\r\n\r\n"_s + u"已经打开！"_s);
    return true;
}

void showWindow(frmChild &window)
{
    if (QWidget *frame = window.parentWidget())
        frame->showMaximized();
    window.show();
}

} // namespace

QString templatePath(const ProgramDescriptor &program)
{
    return bidshell::basePath(program.templateFile);
}

frmChild *newDocumentWindow(frmMain &main, std::unique_ptr<PagedKind> kind, std::unique_ptr<widgets::Tree> tree)
{
    auto *window = new frmChild(main, std::move(kind), std::move(tree));
    QMdiSubWindow *subWindow = main.documents().addSubWindow(window);
    subWindow->setAttribute(Qt::WA_DeleteOnClose);
    subWindow->hide();
    window->Form_Load();
    return window;
}

void forgetOpenDocument(const QString &path)
{
    if (bidshell::OpenDocumentSet.Item(path))
        bidshell::OpenDocumentSet.Remove(path);
}

void UpdateStandardBar(frmMain &main)
{
    main.ABar->band(u"barStandard"_s).setVisible(HasActiveChild(main));
}

void RefreshRecentMenu(frmMain &main)
{
    while (bidshell::RecentFileList.Count() > recentTools)
        bidshell::RecentFileList.Remove(bidshell::RecentFileList.Count());
    for (int i = 1; i <= recentTools; ++i) {
        toolbar::Tool &tool = main.ABar->tool(u"Recent"_s + QString::number(i));
        const auto entry = bidshell::RecentFileList.Item(i);
        if (!entry || entry->FileName.isEmpty()) {
            tool.setVisible(false);
        } else {
            tool.setCaption(entry->FileName);
            tool.setVisible(true);
        }
    }
    main.ABar->recalcLayout();
}

void OpenRecentFile(frmMain &main, toolbar::Tool &tool)
{
    QString path = tool.caption();
    if (path.isEmpty()) {
        tool.setVisible(false);
        return;
    }
    const frmChild *active = main.activeChild();
    if (active && active->Caption() == path) {
        ui::messageBox(u"文件["_s + path + u"]已经打开！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s);
        return;
    }
    if (QFileInfo(path).isFile()) {
        FileOpenProc(main, path);
        return;
    }
    ui::messageBox(u"文件["_s + path + u"]已被移走或删除，找不到该文件！"_s, ui::Icon::Critical, ui::Buttons::Ok,
                   u"警告"_s);
    main.ABar->tool(tool.name()).setVisible(false);
    for (const auto &entry : bidshell::RecentFileList) {
        if (entry->FileName == path)
            entry->FileName.clear();
    }
}

// ---- new

void FileNewProc(frmMain &main)
{
    const ProgramDescriptor &program = main.program();
    FileProcedureHold hold(main);
    frmChild *window = nullptr;
    try {
        window = newDocumentWindow(main, program.newKind(), newPageTree(program));
        hold.hold(window);
        ++UntitledCounter;
        window->setCaption(u"无标题文件"_s + QString::number(UntitledCounter));
        window->tree().Nodes().Add(program.rootKey, program.rootText, 1, 1);
        QString path = templatePath(program);
        window->QG->LoadData(path);
        bidmodel::PageBack &settings = window->PageSettings;
        settings.TitleFontBold = false;
        settings.SubTitleFontBold = false;
        settings.MainFontBold = false;
        settings.TitleFontSize = program.titleFontSize;
        settings.SubTitleFontSize = program.subTitleFontSize;
        settings.MainFontSize = program.mainFontSize;
        settings.OffsetT = program.offsetT;
        settings.OffsetL = program.offsetL;
        settings.HeTongDuan.clear();
        window->showControls();
        window->IsDirty = false;
        hold.release();
        showWindow(*window);
        UpdateStandardBar(main);
        unloadSplash();
    } catch (const std::exception &error) {
        unloadSplash();
        hold.release();
        ui::showCommandError(u"FileNewProc"_s, error);
        discardWindow(window);
    }
}

// ---- open

bool FileOpen(frmMain &main, const QString &path)
{
    const ProgramDescriptor &program = main.program();
    FileProcedureHold hold(main);
    DocumentContent content;
    try {
        const binfile::FileLock lock(path);
        content = readDocumentFile(path, program);
    } catch (const bidfiles::ForeignFileKind &) {
        hold.release();
        ui::messageBox(u"不可识别的文件格式！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"不能打开文件…"_s);
        return false;
    } catch (const std::exception &error) {
        hold.release();
        ui::showCommandError(u"FileOpen"_s, error);
        return false;
    }

    frmChild *window = nullptr;
    try {
        const bidfiles::SoleFileHeader &header = content.header;
        window = newDocumentWindow(main, std::move(content.kind), std::move(content.tree));
        hold.hold(window);
        header.applyTo(window->PageSettings);
        QString templateFile = templatePath(program);
        window->QG->LoadDataNoPainting(templateFile);
        window->QG->TableID = 0;
        window->QG->PaintMe = false;
        window->QG->setZoomFactor(header.ZoomFactor);
        main.showZoom(window->QG->ZoomFactor());
        window->QG->PaintMe = true;
        window->RefreshPage();
        const auto root = window->tree().Nodes().Item(program.rootKey);
        if (window->kind().pageTotal() > 0 && root && root->Child()) {
            const auto first = root->Child();
            window->tree().setSelectedItem(first.get());
            window->ShowPage(first->Tag().isEmpty() ? 0 : first->Tag().toLong());
        }
        window->showControls();
        window->IsDirty = false;
        window->setCaption(path);
        hold.release();
        showWindow(*window);
        UpdateStandardBar(main);
        return true;
    } catch (const std::exception &error) {
        hold.release();
        discardWindow(window);
        ui::showCommandError(u"FileOpen"_s, error);
        return false;
    }
}

void FileOpenProc(frmMain &main, QString &path)
{
    try {
        if (path.isEmpty()) {
            widgets::CommonDialog &dialog = main.DLG;
            dialog.DialogTitle = u"打开文件"_s;
            dialog.FileName.clear();
            dialog.Filter = main.program().fileFilter;
            dialog.Flags = widgets::FileFlags::HideReadOnly | widgets::FileFlags::PathMustExist |
                           widgets::FileFlags::FileMustExist;
            dialog.CancelError = true;
            try {
                dialog.ShowOpen();
            } catch (const vb::RuntimeError &error) {
                if (error.number() == vb::ErrorNumber::DialogCancelled)
                    return;
                throw;
            }
            path = dialog.FileName;
            ui::service().processEvents();
        }
        if (path.size() >= 2 && path.startsWith(u'"') && path.endsWith(u'"'))
            path = path.mid(1, path.size() - 2);
        path = bidshell::canonicalPath(path);
        if (refuseOpenElsewhere(path, nullptr))
            return;
        if (FileOpen(main, path))
            rememberPath(main, path);
    } catch (const std::exception &error) {
        ui::showCommandError(u"FileOpenProc"_s, error);
    }
}

// ---- save

QString GetSaveFileName(frmMain &main)
{
    try {
        widgets::CommonDialog &dialog = main.DLG;
        dialog.DialogTitle = u"保存文件"_s;
        dialog.Filter = main.program().fileFilter;
        dialog.DefaultExt = main.program().defaultExt;
        dialog.FileName.clear();
        dialog.Flags = widgets::FileFlags::OverwritePrompt | widgets::FileFlags::HideReadOnly |
                       widgets::FileFlags::PathMustExist;
        dialog.CancelError = true;
        dialog.ShowSave();
        ui::service().processEvents();
        return bidshell::canonicalPath(dialog.FileName);
    } catch (const vb::RuntimeError &error) {
        if (error.number() != vb::ErrorNumber::DialogCancelled)
            ui::showCommandError(u"GetSaveFileName"_s, error);
    } catch (const std::exception &error) {
        ui::showCommandError(u"GetSaveFileName"_s, error);
    }
    return {};
}

bool FileSave(frmMain &main, const QString &path, frmChild &window)
{
    FileProcedureHold hold(main, &window);
    try {
        bidfiles::SoleFileHeader header = bidfiles::SoleFileHeader::of(window.PageSettings);
        header.PageCount = window.kind().PageCounter;
        header.ZoomFactor = window.QG->ZoomFactor();
        const binfile::FileLock lock(path);
        writeDocumentFile(path, main.program(), header, window.kind(), window.tree());
    } catch (const std::exception &error) {
        hold.release();
        ui::showCommandError(u"FileSave"_s, error);
        return false;
    }
    // Named as the lists keep it, now that the file exists.
    window.setCaption(bidshell::canonicalPath(path));
    window.IsDirty = false;
    return true;
}

bool FileSaveProc(frmMain &main, const QString &caption, frmChild &window)
{
    const QString path = caption.startsWith(u"无标题"_s) ? GetSaveFileName(main) : caption;
    if (path.isEmpty() || refuseOpenElsewhere(path, &window) || !FileSave(main, path, window))
        return false;
    rememberPath(main, window.Caption());
    return true;
}

bool FileSaveAsProc(frmMain &main, frmChild &window)
{
    const QString path = GetSaveFileName(main);
    if (path.isEmpty() || refuseOpenElsewhere(path, &window))
        return false;
    const QString oldPath = window.Caption();
    if (!FileSave(main, path, window))
        return false;
    // The window no longer holds its old file: that file may be opened again.
    if (oldPath != window.Caption())
        forgetOpenDocument(oldPath);
    rememberPath(main, window.Caption());
    return true;
}

} // namespace standaloneshell
