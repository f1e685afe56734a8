#pragma once

#include "bid/shell/basepaths.h"
#include "bid/shell/commandlock.h"
#include "bid/shell/frmmain.h"
#include "bid/shell/inifile.h"
#include "bid/shell/recentfiles.h"

#include "bid/document/frmchild.h"
#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"
#include "platform/ui/scriptedservice.h"
#include "platform/widgets/commondialog.h"

#include <QFileInfo>
#include <QSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The main window shown at a given size, with the build's Baset, an ini file of its own, scripted boxes and file
// dialogs, and the program-wide lists and band flags empty before and after each test.
class MainWindowTest : public ::testing::Test
{
protected:
    explicit MainWindowTest(QSize windowSize = {1000, 700}) : m_windowSize(windowSize) {}

    void SetUp() override
    {
        bidshell::setBasePaths(QFileInfo(QStringLiteral(QUENDA_BASET_DIR)).path());
        bidshell::IniFilePath = dir.filePath(QStringLiteral("Ini000.ini"));
        clearShellState();
        main.resize(m_windowSize);
        main.show();
    }
    void TearDown() override { clearShellState(); }

    void click(const QString &tool) { main.OnToolCommand(main.ABar->tool(tool)); }
    biddocument::frmChild *active() const
    {
        return qobject_cast<biddocument::frmChild *>(bidshell::activeDocumentWindow(main));
    }

    QTemporaryDir dir;
    ui::ScriptedService service;
    widgets::ScriptedPicker picker;
    bidshell::frmMain main;

private:
    static void clearShellState()
    {
        bidshell::RecentFileList.Clear();
        bidshell::OpenDocumentSet.Clear();
        bidshell::BandShownFlags() = {};
    }

    QSize m_windowSize;
};
