#pragma once

#include "standalone/curvella/curvella.h"
#include "standalone/inclina/inclina.h"
#include "standalone/planora/planora.h"
#include "standalone/shell/chartvariant.h"
#include "standalone/shell/chartwindow.h"
#include "standalone/shell/frmmain.h"

#include "charts/common/chartcontrol.h"

#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"
#include "platform/ui/scriptedservice.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
        window->showChart();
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
