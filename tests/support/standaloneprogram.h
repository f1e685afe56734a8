#pragma once

#include "standalone/shell/fileprocedures.h"
#include "standalone/shell/frmchild.h"
#include "standalone/shell/frmmain.h"
#include "standalone/shell/program.h"
#include "standalone/shell/programdescriptor.h"
#include "standalone/shell/toolcommands.h"

#include "bid/shell/inifile.h"
#include "bid/shell/recentfiles.h"
#include "grid/model/cells.h"
#include "grid/model/mergedranges.h"
#include "grid/view/cellregion.h"
#include "grid/view/qgrid2.h"

#include "tests/support/programfolder.h"
#include "tests/support/testpaths.h"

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
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A paged-table program in a folder of its own (ProgramFolder); the program is the test's descriptor. A
// fixture holds one, or derives from it beside testing::Test; the helpers work on the active window.
namespace testsupport {

class StandaloneProgram : public ProgramFolder<standaloneshell::frmChild>
{
public:
    explicit StandaloneProgram(const standaloneshell::ProgramDescriptor &program) : m_program(program) {}

    // Started with the files it requires in Baset.
    bool start(const QString &commandLine = {})
    {
        placeBaset(m_program.requiredBaseFiles);
        return standaloneshell::Main(m_program, m_dir.path(), commandLine);
    }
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
        if (!cell) return {};
        if (cell->Merged) return window.QG->MergedRanges->Item(cell->MergedRangeID)->Text();
        return cell->Text();
    }

    // The active window, its page tree and its grid.
    standaloneshell::frmChild &window() const { return *active(); }
    widgets::TreeNodes &nodes() const { return window().tree().Nodes(); }
    QStringList childKeys() const
    {
        QStringList keys;
        for (const widgets::TreeNode *node : nodes().Item(m_program.rootKey)->childNodes())
            keys << node->Key();
        return keys;
    }
    void select(const QString &key) const { window().tree().setSelectedItem(nodes().Item(key).get()); }
    void clickNode(const QString &key) const
    {
        select(key);
        window().Tr2_NodeClick(*nodes().Item(key));
    }
    QString cellText(int row, int col) const { return cellText(window(), row, col); }
    // The text the sub-title row shows at col: its cell's, or its merged range's.
    QString subCellText(vb::Long col) const
    {
        const lattix::CellRegion region = lattix::subRegion(*window().QG);
        const auto cell = region.cells.Item(region.key(1, col));
        if (!cell) return {};
        const auto range = cell->MergedRangeID != 0 ? region.ranges.Item(cell->MergedRangeID) : nullptr;
        return range ? range->Text() : cell->Text();
    }

    // Saves the active window under name in the test's folder; its caption.
    QString saveAs(const QString &name)
    {
        m_picker.answerFile(path(name));
        click(QStringLiteral("Save"));
        return window().Caption();
    }
    // Closes the active window (unchanged) and opens savedPath again.
    void reopen(const QString &savedPath)
    {
        window().parentWidget()->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QString again = savedPath;
        standaloneshell::FileOpenProc(main(), again);
    }
    // Opening path: True when a new window holds it; otherwise the "不可识别的文件格式！" box was the only
    // one when foreign.
    bool opens(const QString &filePath, bool foreign = false)
    {
        m_ui.clearBoxes();
        bidshell::OpenDocumentSet.Clear();
        const auto count = windows().size();
        QString name = filePath;
        standaloneshell::FileOpenProc(main(), name);
        if (foreign) {
            EXPECT_EQ(m_ui.boxes().size(), 1);
            if (!m_ui.boxes().isEmpty()) {
                EXPECT_EQ(m_ui.boxes()[0],
                          (ui::MessageBox{QStringLiteral("不可识别的文件格式！"), ui::Icon::Critical,
                                          ui::Buttons::Ok, QStringLiteral("不能打开文件…")}));
            }
        }
        return windows().size() == count + 1;
    }
    // Starting in a folder whose Baset lacks leftOut of the required files: whether the program started, with
    // the fatal message alone when it did not. The program is ended again.
    bool startsWithout(const QStringList &leftOut)
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("Baset"));
        for (const QString &name : m_program.requiredBaseFiles) {
            if (!leftOut.contains(name))
                QFile::copy(QStringLiteral(QUENDA_BASET_DIR "/") + name,
                            dir.filePath(QStringLiteral("Baset/") + name));
        }
        m_ui.clearBoxes();
        const bool started = standaloneshell::Main(m_program, dir.path(), {});
        if (started) {
            EXPECT_TRUE(m_ui.boxes().isEmpty());
            EXPECT_EQ(bidshell::IniFilePath, dir.filePath(m_program.iniFileName));
        } else {
            EXPECT_EQ(m_ui.boxes().size(), 1);
            if (!m_ui.boxes().isEmpty()) {
                EXPECT_EQ(
                    m_ui.boxes()[0],
                    (ui::MessageBox{QStringLiteral("系统运行所需文件已被移走或删除，系统无法正常运行！"),
                                    ui::Icon::Critical, ui::Buttons::Ok, QStringLiteral("致命错误")}));
            }
            EXPECT_EQ(standaloneshell::mainForm(), nullptr);
        }
        standaloneshell::endForms();
        return started;
    }

    // The main window at 1240 x 760 with the active document maximised, left in test-output as fileName.
    bool shoot(const QString &fileName) const
    {
        main().resize(1240, 760);
        main().move(10, 10);
        window().parentWidget()->showMaximized();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        return main().grab().save(testpaths::outputFile(fileName));
    }

    // The program's band table: a band's tool names ("—" a separator) and a tool's caption on a band.
    const toolbar::BandLayout *bandLayout(const QString &name) const
    {
        for (const toolbar::BandLayout &band : m_program.bands) {
            if (band.name == name) return &band;
        }
        return nullptr;
    }
    QStringList toolNames(const QString &band) const
    {
        QStringList names;
        if (const toolbar::BandLayout *layout = bandLayout(band)) {
            for (const toolbar::ToolLayout &tool : layout->tools)
                names << (tool.isSeparator() ? QStringLiteral("—") : tool.name);
        }
        return names;
    }
    QString captionOn(const QString &band, const QString &tool) const
    {
        if (const toolbar::BandLayout *layout = bandLayout(band)) {
            for (const toolbar::ToolLayout &entry : layout->tools) {
                if (entry.name == tool) return entry.caption;
            }
        }
        return {};
    }
    // The command names: the shell's, then the program's.
    QStringList commandNames() const
    {
        QStringList names;
        for (const auto &command : standaloneshell::sharedToolCommands())
            names << command.name;
        for (const auto &command : m_program.commands)
            names << command.name;
        return names;
    }
    // Every command tool of every band has a command row.
    void expectEveryToolHasACommand() const
    {
        const QStringList names = commandNames();
        for (const toolbar::BandLayout &band : m_program.bands) {
            for (const toolbar::ToolLayout &tool : band.tools) {
                if (!tool.isSeparator() && tool.kind == toolbar::ToolKind::Button) {
                    EXPECT_TRUE(names.contains(tool.name)) << tool.name.toStdString();
                }
            }
        }
    }

    const standaloneshell::ProgramDescriptor &m_program;
};

} // namespace testsupport
