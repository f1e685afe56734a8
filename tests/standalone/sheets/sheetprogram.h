#pragma once

#include "sheetfixture.h"

#include "standalone/shell/fileprocedures.h"
#include "standalone/shell/frmmain.h"
#include "standalone/shell/program.h"
#include "standalone/shell/sheetwindow.h"

#include "bid/shell/inifile.h"
#include "bid/shell/recentfiles.h"

#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"
#include "platform/ui/scriptedservice.h"
#include "platform/widgets/commondialog.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

// A single-sheet program started in a folder of its own, with its template in Baset beside it; message boxes
// and file dialogs answered from scripts.
class SheetProgram : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        bidshell::RecentFileList.Clear();
        bidshell::OpenDocumentSet.Clear();
    }
    void TearDown() override
    {
        standaloneshell::endForms();
        bidshell::RecentFileList.Clear();
        bidshell::OpenDocumentSet.Clear();
    }

    bool start(const standaloneshell::ProgramDescriptor &program, const QString &commandLine = {})
    {
        QDir(m_dir.path()).mkdir(QStringLiteral("Baset"));
        QFile::copy(QStringLiteral(QUENDA_BASET_DIR "/") + program.templateFile,
                    m_dir.filePath(QStringLiteral("Baset/") + program.templateFile));
        return standaloneshell::Main(program, m_dir.path(), commandLine);
    }
    standaloneshell::frmMain &main() const { return *standaloneshell::mainForm(); }
    standaloneshell::SheetWindow *active() const { return main().activeWindow<standaloneshell::SheetWindow>(); }
    QList<standaloneshell::SheetWindow *> windows() const
    {
        QList<standaloneshell::SheetWindow *> found;
        for (QMdiSubWindow *sub : main().documents().subWindowList()) {
            if (auto *window = qobject_cast<standaloneshell::SheetWindow *>(sub->widget()))
                found << window;
        }
        return found;
    }
    void click(const QString &name) { main().OnToolCommand(main().ABar->tool(name)); }
    toolbar::Tool &zoomBox() const { return main().ABar->tool(QStringLiteral("Zoom")); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Saves the active document under name and closes its window; the saved path.
    QString saveAndClose(const QString &name)
    {
        standaloneshell::SheetWindow &window = *active();
        m_picker.answerFile(path(name));
        click(QStringLiteral("Save"));
        const QString saved = window.Caption();
        window.parentWidget()->close();
        return saved;
    }
    // Opens path in a new window; the window, or nullptr when none opened.
    standaloneshell::SheetWindow *open(QString path)
    {
        const auto before = windows().size();
        standaloneshell::FileOpenProc(main(), path);
        return windows().size() > before ? active() : nullptr;
    }

    QTemporaryDir m_dir;
    ui::ScriptedService m_ui;
    widgets::ScriptedPicker m_picker;
};
