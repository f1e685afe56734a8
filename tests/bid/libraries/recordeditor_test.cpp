/*
 * Drives the person, machinery and instrument library windows together with their record editors,
 * then compares what the grid shows, what the edited record holds and what the library and its
 * list keep. Cell edits are simulated by emitting the grid's own signals, and commands by clicking
 * named buttons. Some tests use an editor directly through its window; others queue a script in a
 * DialogScript and then click a window command that opens the editor. The script has to be queued
 * before that click, because it runs while the dialog is up.
 */
#include "bid/libraries/librarywindow.h"
#include "bid/libraries/recordeditor.h"

#include "grid/view/qgrid2.h"
#include "platform/ui/scriptedservice.h"
#include "tests/support/dialogscript.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace bidlibraries;

namespace {

// QUENDA_BASET_DIR must expand to a plain string literal, since QStringLiteral joins a prefix to
// it.
QString basetFile(const QString &name) { return QStringLiteral(QUENDA_BASET_DIR) + u"/"_s + name; }

// The text a main-body cell shows: its own, or its merged range's.
QString shown(lattix::QGrid2 &grid, int row, int col)
{
    const auto cell = grid.Cell(row, col);
    // A missing cell yields a marker text, so a comparison fails readably instead of dereferencing
    // null.
    if (!cell)
        return u"<none>"_s;
    if (cell->Merged)
        return grid.MergedRanges->Item(cell->MergedRangeID)->Text();
    return cell->Text();
}

// The script of an editor that the library window shows modally.
template <typename Editor>
testsupport::DialogScript::Script onEditor(std::function<void(Editor &)> script)
{
    // The script is captured by value because it runs later, after onEditor has returned.
    return [script](QDialog &dialog) {
        auto *editor = dynamic_cast<Editor *>(&dialog);
        if (!editor) {
            ADD_FAILURE() << "unexpected dialog " << qPrintable(dialog.objectName());
            // A dialog of the wrong type is closed here as well as reported; left open, its modal
            // loop would keep the test waiting.
            dialog.done(QDialog::Rejected);
            return;
        }
        script(*editor);
    };
}

class RecordEditorTest : public testing::Test
{
protected:
    // Declared first because the windows below build their library paths from it. Members are
    // destroyed in reverse order, so the directory also outlasts the windows.
    QTemporaryDir m_dir;
    ui::ScriptedService m_ui;
    frmRenYuanModel m_persons{m_dir.filePath(u"Staff.000"_s), basetFile(u"Staff.333"_s)};
    frmJiXieModel m_machinery{m_dir.filePath(u"Mach.000"_s), basetFile(u"Mach.333"_s)};
    frmYiQiModel m_instruments{m_dir.filePath(u"YiQi.000"_s), basetFile(u"YiQi.333"_s)};
};

} // namespace

// Each mapped field is filled with its own cell position, so a field shown in the wrong cell is
// noticed: the one for row 21, column 10 must read "21,10" there.
TEST_F(RecordEditorTest, ShowingAPersonWritesEveryMappedCellAndNothingBack)
{
    frmEditMan &editor = m_persons.editor();
    bidmodel::RenYuan &person = editor.RenYuan();
    int written = 0;
    for (const pagemaps::ValueCell &cell : pagemaps::editorMap(pagemaps::PageKind::Person).cells) {
        *PersonLibraryKind::fieldAt(person, cell) = u"%1,%2"_s.arg(cell.row).arg(cell.col);
        ++written;
    }
    // Pins the size of the map. Without it both loops would also pass over an empty or shortened
    // map.
    EXPECT_EQ(written, 76);
    // Cleared just before showing, so a flag found set afterwards can only come from ShowRenYuan.
    m_persons.IsDirty = false;
    editor.ShowRenYuan();
    for (const pagemaps::ValueCell &cell : pagemaps::editorMap(pagemaps::PageKind::Person).cells)
        EXPECT_EQ(shown(editor.QG(), cell.row, cell.col), u"%1,%2"_s.arg(cell.row).arg(cell.col));
    EXPECT_FALSE(m_persons.IsDirty);
    // The editor's record is its own; filling and showing it adds no person to the library.
    EXPECT_EQ(m_persons.RenYuans().Count(), 0);

    // An empty record empties every mapped cell.
    bidmodel::CopyRenYuan(bidmodel::RenYuan{}, person);
    editor.ShowRenYuan();
    EXPECT_EQ(shown(editor.QG(), 21, 10), QString());
    EXPECT_EQ(editor.windowTitle(), u"编辑人员"_s);
}

TEST_F(RecordEditorTest, CommittedCellsReachOnlyTheirFields)
{
    frmEditMan &editor = m_persons.editor();
    lattix::QGrid2 &grid = editor.QG();
    Q_EMIT grid.CellTextChange(1, 2, u" 赵六 "_s);
    Q_EMIT grid.CellTextChange(1, 3, u"标签"_s);
    Q_EMIT grid.CellTextChange(4, 1, u"表头"_s);
    Q_EMIT grid.CellTextChange(6, 1, u"2001-2003"_s);
    Q_EMIT grid.CellTextChange(21, 10, u"末行"_s);
    Q_EMIT grid.CellTextChange(22, 1, u"越界"_s);
    Q_EMIT grid.CellTextChange(3, 9, u"硕士，"_s);
    const bidmodel::RenYuan &person = editor.RenYuan();
    EXPECT_EQ(person.Name, u" 赵六 "_s) << "stored as reported";
    EXPECT_EQ(person.JingLis.Item(1)->BeginEndYear, u"2001-2003"_s);
    EXPECT_EQ(person.JingLis.Item(16)->Remark, u"末行"_s);
    EXPECT_EQ(person.SchoolMajorTag, u"硕士，"_s);
    EXPECT_EQ(person.Title, QString());
    for (int line = 2; line <= 15; ++line)
        EXPECT_TRUE(person.JingLis.Item(line)->BeginEndYear.isEmpty());

    // The machine's fields lie in row 4, columns 1 to 10. The other three edits hit the row above,
    // the row below and the column just past the end, and none may land in a field.
    frmEditJiXie &machine = m_machinery.editor();
    Q_EMIT machine.QG().CellTextChange(4, 9, u"九成新"_s);
    Q_EMIT machine.QG().CellTextChange(3, 1, u"表头"_s);
    Q_EMIT machine.QG().CellTextChange(5, 1, u"下一行"_s);
    Q_EMIT machine.QG().CellTextChange(4, 11, u"表外"_s);
    EXPECT_EQ(machine.cJiXie().XinJiuChengDu, u"九成新"_s);
    EXPECT_EQ(machine.cJiXie().MC, QString());

    frmEditYiQi &instrument = m_instruments.editor();
    // Column 1 shows a dash and is not an input: the 7 typed there must not reach Index, and the
    // next showing replaces it.
    Q_EMIT instrument.QG().CellTextChange(2, 1, u"7"_s);
    Q_EMIT instrument.QG().CellTextChange(2, 6, u"借用"_s);
    EXPECT_EQ(instrument.cYiQi().BeiZhu, u"借用"_s);
    EXPECT_EQ(instrument.cYiQi().Index, QString());
    instrument.ShowYiQi();
    EXPECT_EQ(shown(instrument.QG(), 2, 1), u"-"_s) << "every showing writes the dash again";
}

// The editor works on its own record, so text typed before a cancel reaches neither the library
// entry nor its list row, while the dirty flag stays set.
TEST_F(RecordEditorTest, CancelKeepsTheEntryButFlagsTheLibrary)
{
    bidmodel::RenYuan original;
    original.Name = u"钱七"_s;
    m_persons.AddMan(original);
    m_persons.IsDirty = false;
    // The edit command opens the selected entry, so the row is selected before the click.
    m_persons.LV().ListItems().Item(1)->setSelected(true);
    testsupport::DialogScript dialogs;
    dialogs.then(onEditor<frmEditMan>([](frmEditMan &editor) {
        EXPECT_EQ(editor.RenYuan().Name, u"钱七"_s);
        Q_EMIT editor.QG().CellTextChange(1, 2, u"改名"_s);
        Q_EMIT editor.QG().Changed();
        editor.button(u"cmdCancel"_s)->click();
    }));
    m_persons.click(u"cmdEdit"_s);
    // Proves that the script ran; an editor that never opened would leave the name unchanged too.
    EXPECT_EQ(dialogs.shown(), 1);
    EXPECT_EQ(m_persons.RenYuans().Item(1)->Name, u"钱七"_s);
    EXPECT_EQ(m_persons.LV().ListItems().Item(1)->ListSubItems().Item(u"Name"_s)->Text(), u"钱七"_s);
    EXPECT_TRUE(m_persons.IsDirty);
}

// One dialog serves three persons. The add command makes person 1, the first cmdAddNext finishes
// it and makes person 2, the second writes the new name into person 2 and makes person 3, and
// cmdOK finishes that one. IDCount therefore ends at 3 and the last person is the selected row.
TEST_F(RecordEditorTest, AddNextTwiceMakesConsecutivePersonsAndWritesTheFirst)
{
    testsupport::DialogScript dialogs;
    dialogs.then(onEditor<frmEditMan>([](frmEditMan &editor) {
        EXPECT_EQ(editor.RenYuan().Name, u"新添人员"_s);
        editor.button(u"cmdAddNext"_s)->click();
        Q_EMIT editor.QG().CellTextChange(1, 2, u"第二人"_s);
        editor.button(u"cmdAddNext"_s)->click();
        editor.button(u"cmdOK"_s)->click();
    }));
    m_persons.click(u"cmdAdd"_s);
    EXPECT_EQ(m_persons.IDCount, 3);
    EXPECT_EQ(m_persons.RenYuans().Item(2)->Name, u"第二人"_s);
    EXPECT_EQ(m_persons.RenYuans().Item(3)->Name, u"新添人员"_s);
    EXPECT_EQ(m_persons.RenYuans().Item(3)->GraduateSchool, u"（学校）"_s);
    EXPECT_EQ(m_persons.LV().SelectedItem()->Key(), u"RenYuan3"_s);
    EXPECT_EQ(m_persons.LV().ListItems().Item(u"RenYuan2"_s)->ListSubItems().Item(u"Name"_s)->Text(), u"第二人"_s);
    EXPECT_TRUE(m_persons.IsDirty);
}

// Starting at 1.0, two steps up give 1.25 and 1.5, and four steps down give 1.25, 1.0, 0.75 and
// 0.5. The button for the step that would leave the range is disabled at each end, and is enabled
// again once the zoom moves away.
TEST_F(RecordEditorTest, ZoomStepsAQuarterBetweenAHalfAndOneAndAHalf)
{
    frmEditMan &editor = m_persons.editor();
    // The button named cmdZoomOut is the one that enlarges, as its caption confirms, and cmdZoomIn
    // shrinks.
    QPushButton *larger = editor.button(u"cmdZoomOut"_s);
    QPushButton *smaller = editor.button(u"cmdZoomIn"_s);
    EXPECT_EQ(larger->text(), u"页面放大"_s);
    EXPECT_TRUE(larger->isEnabled());
    larger->click();
    EXPECT_FLOAT_EQ(editor.QG().ZoomFactor(), 1.25f);
    larger->click();
    EXPECT_FLOAT_EQ(editor.zoomValue(), 1.5f);
    EXPECT_FALSE(larger->isEnabled());
    for (int i = 0; i < 4; ++i)
        smaller->click();
    EXPECT_FLOAT_EQ(editor.zoomValue(), 0.5f);
    EXPECT_FALSE(smaller->isEnabled());
    EXPECT_TRUE(larger->isEnabled());
    EXPECT_EQ(m_machinery.editor().button(u"cmdZoomOut"_s), nullptr) << "only the person editor zooms";
}

TEST_F(RecordEditorTest, InstrumentAddNextNumbersItsName)
{
    bidmodel::cYiQi first;
    first.MC = u"水准仪"_s;
    m_instruments.AddYiQi(first);
    // Set apart from the number of entries, so that the next number, 12, must come from IDCount
    // and not from a count of one.
    m_instruments.IDCount = 11;
    m_instruments.LV().ListItems().Item(1)->setSelected(true);
    testsupport::DialogScript dialogs;
    dialogs.then(onEditor<frmEditYiQi>([](frmEditYiQi &editor) {
        EXPECT_EQ(editor.cYiQi().MC, u"水准仪"_s);
        editor.button(u"cmdAddNext"_s)->click();
        EXPECT_EQ(editor.cYiQi().MC, u"新添仪器12"_s);
        EXPECT_EQ(shown(editor.QG(), 2, 2), u"新添仪器12"_s);
        EXPECT_EQ(shown(editor.QG(), 2, 1), u"-"_s);
        // The new entry joined the library when cmdAddNext was clicked, so this cancel does not
        // take it out again.
        editor.button(u"cmdCancel"_s)->click();
    }));
    m_instruments.click(u"cmdEdit"_s);
    const auto entry = m_instruments.cYiQis().Item(u"12"_s);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Index, u"12"_s);
    const auto row = m_instruments.LV().ListItems().Item(u"YiQi12"_s);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->Selected());
    EXPECT_EQ(row->ListSubItems().Item(u"MC"_s)->Text(), u"新添仪器12"_s);

    // The window's own add command names its entry without the number.
    dialogs.then(onEditor<frmEditYiQi>([](frmEditYiQi &editor) { editor.button(u"cmdCancel"_s)->click(); }));
    m_instruments.click(u"cmdAdd"_s);
    EXPECT_EQ(m_instruments.cYiQis().Item(u"13"_s)->MC, u"新添仪器"_s);
}

TEST_F(RecordEditorTest, FinishingAMachineWritesEveryFieldIntoItsRowAndTheCloseBoxFinishes)
{
    testsupport::DialogScript dialogs;
    // Listed in column order: column 1 belongs to fields[0] and column 10 to fields[9].
    const QStringList fields{u"MC"_s,     u"XingHao"_s, u"GongLv"_s, u"ChangPai"_s,      u"ShuLiang"_s,
                             u"YongYou"_s, u"XinGou"_s,  u"ZuLin"_s,  u"XinJiuChengDu"_s, u"JinChangShiJian"_s};
    dialogs.then(onEditor<frmEditJiXie>([](frmEditJiXie &editor) {
        for (int col = 1; col <= 10; ++col)
            Q_EMIT editor.QG().CellTextChange(4, col, u"值%1"_s.arg(col));
        editor.button(u"cmdOK"_s)->click();
    }));
    m_machinery.click(u"cmdAdd"_s);
    const auto row = m_machinery.LV().ListItems().Item(u"JiXie1"_s);
    // The entry stays held to the end of the test. Later text seen through it shows that finishing
    // an edit writes into the existing entry and does not replace it.
    const auto entry = m_machinery.cJiXies().Item(u"1"_s);
    for (int col = 1; col <= 10; ++col) {
        EXPECT_EQ(row->ListSubItems().Item(fields[col - 1])->Text(), u"值%1"_s.arg(col));
        EXPECT_EQ(bidmodel::textOf(*entry, fields[col - 1]), u"值%1"_s.arg(col));
    }
    EXPECT_EQ(row->Text(), u"1"_s);
    EXPECT_EQ(entry->Index, 1);

    // The close box finishes the edit while the program runs.
    dialogs.then(onEditor<frmEditJiXie>([](frmEditJiXie &editor) {
        Q_EMIT editor.QG().CellTextChange(4, 1, u"关闭时写回"_s);
        editor.close();
        EXPECT_FALSE(editor.isVisible());
    }));
    m_machinery.click(u"cmdEdit"_s);
    EXPECT_EQ(entry->MC, u"关闭时写回"_s);

    // At the program's end it unloads without writing back.
    frmEditJiXie &editor = m_machinery.editor();
    editor.IsLast = true;
    Q_EMIT editor.QG().CellTextChange(4, 1, u"不写回"_s);
    // Sent by hand rather than through close(), so that the event can be asked afterwards whether
    // the editor let the close go ahead.
    QCloseEvent close;
    QApplication::sendEvent(&editor, &close);
    EXPECT_TRUE(close.isAccepted());
    EXPECT_EQ(entry->MC, u"关闭时写回"_s);
}
