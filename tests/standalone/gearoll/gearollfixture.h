#pragma once

#include "standalone/gearoll/gearoll.h"
#include "standalone/shell/frmchild.h"
#include "standalone/shell/frmmain.h"
#include "standalone/shell/program.h"

#include "bid/shell/inifile.h"
#include "bid/shell/recentfiles.h"
#include "grid/view/qgrid2.h"

#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"
#include "platform/ui/scriptedservice.h"
#include "platform/widgets/commondialog.h"
#include "platform/widgets/tree.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The text of a main-body cell of the grid.
inline QString cellText(const lattix::QGrid2 &grid, vb::Long row, vb::Long col)
{
    const auto cell = grid.Cells->Item((row - 1) * grid.Cols() + col);
    return cell ? cell->Text() : QString();
}

// Gearoll started in a folder of its own, with the build's templates in Baset beside it; message boxes and
// file dialogs answered from scripts.
class GearollProgram : public testing::Test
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

    // Baset beside the program, with the templates but those left out; the library is never there.
    void placeBaset(const QStringList &leftOut = {}) const
    {
        QDir(m_dir.path()).mkdir(QStringLiteral("Baset"));
        for (const QString &name : {QStringLiteral("Mach.111"), QStringLiteral("Mach.333")}) {
            if (!leftOut.contains(name))
                QFile::copy(QStringLiteral(QUENDA_BASET_DIR "/") + name, m_dir.filePath(QStringLiteral("Baset/") + name));
        }
    }
    bool start(const QString &commandLine = {})
    {
        placeBaset();
        return standaloneshell::Main(gearoll::descriptor(), m_dir.path(), commandLine);
    }
    standaloneshell::frmMain &main() const { return *standaloneshell::mainForm(); }
    standaloneshell::frmChild *active() const { return main().activeWindow<standaloneshell::frmChild>(); }
    QList<standaloneshell::frmChild *> windows() const
    {
        QList<standaloneshell::frmChild *> found;
        for (QMdiSubWindow *sub : main().documents().subWindowList()) {
            if (auto *window = qobject_cast<standaloneshell::frmChild *>(sub->widget()))
                found << window;
        }
        return found;
    }
    // A click on the component's tool of that name.
    void click(const QString &name) { main().OnToolCommand(main().ABar->tool(name)); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const ui::MessageBox &box : m_ui.boxes())
            texts << box.text;
        return texts;
    }

    QTemporaryDir m_dir;
    ui::ScriptedService m_ui;
    widgets::ScriptedPicker m_picker;
};
