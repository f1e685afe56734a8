#pragma once

#include "standalone/shell/frmmain.h"
#include "standalone/shell/program.h"

#include "bid/shell/recentfiles.h"

#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"
#include "platform/ui/scriptedservice.h"
#include "platform/widgets/commondialog.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A standalone program run in a folder of its own, with the build's base files (QUENDA_BASET_DIR) in Baset
// beside it; message boxes and file dialogs answered from scripts. The open and recent lists start and end
// empty, and the program's forms are ended with the fixture. Window is the program's kind of document window.
namespace testsupport {

template <typename Window> class ProgramFolder
{
public:
    ProgramFolder()
    {
        EXPECT_TRUE(m_dir.isValid());
        bidshell::RecentFileList.Clear();
        bidshell::OpenDocumentSet.Clear();
    }
    ~ProgramFolder()
    {
        standaloneshell::endForms();
        bidshell::RecentFileList.Clear();
        bidshell::OpenDocumentSet.Clear();
    }
    ProgramFolder(const ProgramFolder &) = delete;
    ProgramFolder &operator=(const ProgramFolder &) = delete;

    // Baset beside the program with those of the build's base files named.
    void placeBaset(const QStringList &names) const
    {
        QDir(m_dir.path()).mkdir(QStringLiteral("Baset"));
        for (const QString &name : names)
            QFile::copy(QStringLiteral(QUENDA_BASET_DIR "/") + name,
                        m_dir.filePath(QStringLiteral("Baset/") + name));
    }
    standaloneshell::frmMain &main() const { return *standaloneshell::mainForm(); }
    Window *active() const { return main().template activeWindow<Window>(); }
    QList<Window *> windows() const
    {
        QList<Window *> found;
        for (QMdiSubWindow *sub : main().documents().subWindowList()) {
            if (auto *window = qobject_cast<Window *>(sub->widget())) found << window;
        }
        return found;
    }
    // A click on the component's tool of that name.
    void click(const QString &name) { main().OnToolCommand(main().ABar->tool(name)); }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    ui::ScriptedService m_ui;
    widgets::ScriptedPicker m_picker;
};

} // namespace testsupport
