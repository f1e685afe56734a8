#pragma once

#include "standalone/curvella/curvella.h"
#include "standalone/inclina/inclina.h"
#include "standalone/planora/planora.h"
#include "standalone/shell/chartvariant.h"
#include "standalone/shell/chartwindow.h"
#include "standalone/shell/fileprocedures.h"
#include "standalone/shell/frmmain.h"
#include "standalone/shell/program.h"

#include "tests/charts/mousesession.h"

#include "bid/shell/recentfiles.h"
#include "charts/common/editablechart.h"

#include "charts/common/chartcontrol.h"

#include "platform/toolbar/band.h"
#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"
#include "platform/ui/scriptedservice.h"
#include "platform/widgets/commondialog.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

#include <memory>

// The three chart programs by name, for tables of cases.
struct ChartProgram
{
    const char *name;
    const standaloneshell::ProgramDescriptor &(*descriptor)();
    const standaloneshell::ChartVariant &(*variant)();
    const char *kindBytes; // the file's kind number at byte 168, as hex
};

inline const ChartProgram chartPrograms[] = {
    {"Inclina", inclina::descriptor, inclina::variant, "e28f0d00"},
    {"Curvella", curvella::descriptor, curvella::variant, "e38f0d00"},
    {"Planora", planora::descriptor, planora::variant, "e48f0d00"},
};

inline void PrintTo(const ChartProgram &program, std::ostream *os)
{
    *os << program.name;
}

inline std::string chartProgramName(const testing::TestParamInfo<ChartProgram> &info)
{
    return info.param.name;
}

// A chart program's main window, without its start-up, and its chart windows made and shown by hand; message
// boxes answered from a script.
class ChartWindows : public testing::Test
{
protected:
    void open(const ChartProgram &program)
    {
        m_program = &program;
        m_main = std::make_unique<standaloneshell::frmMain>(program.descriptor());
        m_main->resize(900, 700);
        m_main->show();
    }
    void TearDown() override { m_main.reset(); }

    // A new chart window in the main window's area, shown and active.
    standaloneshell::ChartWindow &addWindow()
    {
        auto *window = new standaloneshell::ChartWindow(*m_main, m_program->variant());
        QMdiSubWindow *sub = m_main->documents().addSubWindow(window);
        window->Form_Load();
        window->newDocument();
        window->CanUnlaodMe = true;
        sub->showMaximized();
        window->show();
        m_main->documents().setActiveSubWindow(sub);
        return *window;
    }

    standaloneshell::frmMain &main() const { return *m_main; }
    toolbar::Tool &tool(const QString &name) const { return m_main->ABar->tool(name); }
    void click(const QString &name) { m_main->OnToolCommand(tool(name)); }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    const ChartProgram *m_program = nullptr;
    std::unique_ptr<standaloneshell::frmMain> m_main;
    QTemporaryDir m_dir;
    ui::ScriptedService m_ui;
};

// A chart program started as a user starts it, in a folder of its own; message boxes and file dialogs
// answered from scripts.
class ChartProgramRun : public testing::TestWithParam<ChartProgram>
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
    bool start(const QString &commandLine = {})
    {
        return standaloneshell::Main(GetParam().descriptor(), m_dir.path(), commandLine);
    }
    standaloneshell::frmMain &main() const { return *standaloneshell::mainForm(); }
    standaloneshell::ChartWindow *active() const
    {
        return main().activeWindow<standaloneshell::ChartWindow>();
    }
    QList<standaloneshell::ChartWindow *> windows() const
    {
        QList<standaloneshell::ChartWindow *> found;
        for (QMdiSubWindow *sub : main().documents().subWindowList()) {
            if (auto *window = qobject_cast<standaloneshell::ChartWindow *>(sub->widget())) found << window;
        }
        return found;
    }
    toolbar::Tool &tool(const QString &name) const { return main().ABar->tool(name); }
    void click(const QString &name) { main().OnToolCommand(tool(name)); }
    bool bandShown(const QString &name) const { return main().ABar->band(name).isVisible(); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString extension() const { return GetParam().descriptor().defaultExt; }
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const ui::MessageBox &box : m_ui.boxes())
            texts << box.text;
        return texts;
    }
    // A line drawn with a drawing tool (the program's first by default), as a user draws it.
    void drawLine(standaloneshell::ChartWindow &window,
                  const QList<QPointF> &points = {{200, 260}, {420, 260}}, QString toolName = {})
    {
        click(toolName.isEmpty() ? GetParam().variant().drawingTools.first().name : toolName);
        chartstest::MouseSession session(static_cast<charts::EditableChart &>(*window.chart));
        session.clickLine(points);
    }
    // The active window saved through "Save" under name and the program's extension, the save dialog answered.
    void saveAs(const QString &name)
    {
        m_picker.answerFile(path(name + u"."_s + extension()));
        click(u"Save"_s);
    }
    // Every window closed without its question.
    void closeAll()
    {
        for (standaloneshell::ChartWindow *window : windows()) {
            window->IsDirty = false;
            window->parentWidget()->close();
        }
    }

    QTemporaryDir m_dir;
    ui::ScriptedService m_ui;
    widgets::ScriptedPicker m_picker;
};
