#pragma once

#include "standalone/shell/frmchild.h"
#include "standalone/shell/frmmain.h"
#include "standalone/shell/program.h"
#include "standalone/shell/programdescriptor.h"

#include "bid/shell/recentfiles.h"
#include "grid/model/cells.h"
#include "grid/model/mergedranges.h"
#include "grid/view/qgrid2.h"

#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"
#include "platform/ui/scriptedservice.h"
#include "platform/widgets/commondialog.h"
#include "platform/widgets/tree.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A paged-table program started in a folder of its own, with the build's base files (QUENDA_BASET_DIR) in
// Baset beside it; message boxes and file dialogs answered from scripts. The program is the test's descriptor.
namespace testsupport {

class StandaloneProgram
{
public:
    explicit StandaloneProgram(const standaloneshell::ProgramDescriptor &program) : m_program(program)
    {
        EXPECT_TRUE(m_dir.isValid());
        bidshell::RecentFileList.Clear();
        bidshell::OpenDocumentSet.Clear();
    }
    ~StandaloneProgram()
    {
        standaloneshell::endForms();
        bidshell::RecentFileList.Clear();
        bidshell::OpenDocumentSet.Clear();
    }
    StandaloneProgram(const StandaloneProgram &) = delete;
    StandaloneProgram &operator=(const StandaloneProgram &) = delete;

    // Baset beside the program with those of the build's base files named.
    void placeBaset(const QStringList &names) const
    {
        QDir(m_dir.path()).mkdir(QStringLiteral("Baset"));
        for (const QString &name : names)
            QFile::copy(QStringLiteral(QUENDA_BASET_DIR "/") + name, m_dir.filePath(QStringLiteral("Baset/") + name));
    }
    // Started with the files it requires in Baset.
    bool start(const QString &commandLine = {})
    {
        placeBaset(m_program.requiredBaseFiles);
        return standaloneshell::Main(m_program, m_dir.path(), commandLine);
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
    // The text a window's grid shows at the main-body cell (row, col): the cell's, or its merged range's.
    static QString cellText(const standaloneshell::frmChild &window, int row, int col)
    {
        const auto cell = window.QG->Cell(row, col);
        if (!cell)
            return {};
        if (cell->Merged)
            return window.QG->MergedRanges->Item(cell->MergedRangeID)->Text();
        return cell->Text();
    }

    const standaloneshell::ProgramDescriptor &m_program;
    QTemporaryDir m_dir;
    ui::ScriptedService m_ui;
    widgets::ScriptedPicker m_picker;
};

} // namespace testsupport
