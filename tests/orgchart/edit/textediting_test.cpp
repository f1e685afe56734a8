/*
 * Exercises in-place text editing on the chart: a press in a box opens a QTextEdit over it, typed
 * text waits in that editor, and some later step either writes it into the box or drops it.
 * EditingChart builds a shown chart with one box, open() starts the edit, and the helpers send key
 * and input method events straight to the editor. Enter, ForceTextValidate and loss of focus
 * commit; Esc, Delete and LoadData drop. Checks on focus need an active window and are skipped
 * where the platform gives none.
 */
#include "editfixture.h"

#include "orgchart/view/pagedrawing.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/recordingcontext.h"
#include "platform/gdi/textlayout.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using editfixture::EditChart;

namespace {

// sendEvent delivers the press at once to the given widget, whichever widget has the focus, so
// these tests also run where no window can be activated. No release is sent.
void key(QWidget &target, int code, Qt::KeyboardModifiers modifiers = {})
{
    QKeyEvent press(QEvent::KeyPress, code, modifiers);
    QCoreApplication::sendEvent(&target, &press);
}

// Typing through the input method, as a Chinese input method commits its text.
void typeThroughInputMethod(QWidget &target, const QString &text)
{
    // The first character arrives as uncommitted preedit text; the commit that follows replaces
    // it, so it must not turn up twice in the result.
    QInputMethodEvent preedit(text.left(1), {});
    QCoreApplication::sendEvent(&target, &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(&target, &commit);
}

// A shown control with a box whose text an editor opens on.
struct EditingChart : EditChart
{
    QLineEdit elsewhere;
    std::shared_ptr<scrivo::TextCap> b;

    explicit EditingChart(float zoom = 1) : EditChart(zoom)
    {
        // As a member of the derived struct, this line edit is destroyed before the base part and
        // takes itself out of its parent's child list, so the parent does not delete it a second
        // time.
        elsewhere.setParent(&chart);
        elsewhere.setGeometry(0, 0, 10, 10);
        chart.show();
        chart.activateWindow();
        // Activation comes through the event loop and some platforms refuse it, so the wait ends
        // after ten rounds instead of hanging.
        for (int i = 0; i < 10 && !chart.isActiveWindow(); ++i)
            QCoreApplication::processEvents();
        b = addBox(1, 100, 100, 120, 60);
        b->Text = u"项目"_s;
        b->LineCount = 1;
        chart.ForceRefresh();
        // Drops what the setup itself raised, so that a test can compare the whole list with the
        // events of its own edit.
        events.clear();
    }
    QTextEdit &editor() { return chart.textEditor(); }
    void open()
    {
        // (160, 130) is the middle of the box, 100 + 120 / 2 and 100 + 60 / 2. A press is given in
        // zoomed pixels, so at zoom 1.5 it lands at (240, 195).
        press(QPointF(160, 130) * chart.ZoomFactor());
        QCoreApplication::processEvents();
    }
};

TEST(TextEditing, TheEditorOpensOverTheTextInTheBoxFontAtTheZoom)
{
    EditingChart e(1.5f);
    e.b->AlignMent = scrivo::AlignRight;
    e.open();
    EXPECT_FALSE(e.editor().isHidden());
    EXPECT_EQ(e.editor().toPlainText(), u"项目"_s);
    // 12 points at zoom 1.5 make 18 points, and 18 * 96 / 72 = 24 pixels.
    EXPECT_EQ(e.editor().font().pixelSize(), 24); // 18 points
    EXPECT_EQ(e.editor().font(), gdi::toQFont(scrivo::textCapFont(*e.b, 1.5f), gdi::screenDpi));
    EXPECT_EQ(e.editor().document()->defaultTextOption().alignment(), Qt::AlignRight);
    EXPECT_EQ(e.chart.paperCursor(), 110);
    EXPECT_EQ(e.chart.CurObjID, 1);
    EXPECT_FALSE(e.chart.textHandle(0).isHidden());
}

TEST(TextEditing, ChineseTypedThroughTheInputMethodIsCommittedByEnterWithItsWrappedLineCount)
{
    EditingChart e;
    e.open();
    e.editor().selectAll();
    typeThroughInputMethod(e.editor(), u"工程技术部质量检测部安全环保部"_s);
    // Change is raised while the text is still only in the editor, before Enter commits it.
    EXPECT_TRUE(e.events.contains(u"Change"_s));
    key(e.editor(), Qt::Key_Return);
    EXPECT_TRUE(e.editor().isHidden());
    EXPECT_EQ(e.b->Text, u"工程技术部质量检测部安全环保部"_s);
    // Fifteen 12-point characters do not fit one line of a box 120 pixels wide.
    EXPECT_GE(e.b->LineCount, 2);
    // The exact count depends on the installed font, so it is compared with a fresh wrap in the
    // editor's own font and width; both outlive the hiding of the editor.
    EXPECT_EQ(e.b->LineCount, scrivo::wrappedLineCount(e.b->Text, e.editor().font(), e.editor().viewport()->width()));
}

// The lines the box draws its text in: the text drawn once, measured in the font and box it was drawn in.
int drawnLines(scrivo::TextCap box)
{
    // The box is taken by value, so whatever drawing does to it, such as to its LineCount, cannot
    // reach the box under test.
    gdi::RecordingContext dc(gdi::screenDpi);
    scrivo::DrawTextCap(dc, box, {1, 1, 1, 1, 1});
    const QList<gdi::DrawCall> texts = dc.callsOf(gdi::DrawCall::Op::DrawText);
    // No text has -1 lines, so a missing or second DrawText call fails the caller's comparison.
    if (texts.size() != 1)
        return -1;
    const gdi::DrawCall &call = texts.first();
    return int(gdi::textlayout::lines(gdi::toQFont(call.font, dc.dpi()), gdi::textlayout::prepare(call.text, call.flags, -1),
                                      call.flags, call.rect.width())
                   .size());
}

// Latin letters take half an em each as the box draws them, however narrow the stand-in face draws "i": the
// count the box keeps is that of the lines it draws, so its text stands centred.
TEST(TextEditing, TheCommittedLineCountIsThatOfTheDrawnLines)
{
    EditingChart e;
    e.open();
    e.editor().selectAll();
    // At 8 pixels a letter each word is 80 pixels and fits, but both with the blank take 21 * 8 =
    // 168, more than the box's 120: two lines.
    typeThroughInputMethod(e.editor(), u"iiiiiiiiii iiiiiiiiii"_s);
    e.chart.ForceTextValidate();
    EXPECT_EQ(e.b->LineCount, 2);
    EXPECT_EQ(e.b->LineCount, drawnLines(*e.b));
}

// The caret is put between the two letters, so a break added at the end of the text would show.
// The editor holds a bare \n, while the committed text carries \r\n.
TEST(TextEditing, AltEnterBreaksTheLineAtTheCaretAndOtherShiftStatesInsertNothing)
{
    EditingChart e;
    e.b->Text = u"ab"_s;
    e.open();
    QTextCursor caret = e.editor().textCursor();
    caret.setPosition(1);
    e.editor().setTextCursor(caret);
    key(e.editor(), Qt::Key_Return, Qt::AltModifier | Qt::ShiftModifier);
    key(e.editor(), Qt::Key_Return, Qt::AltModifier | Qt::ControlModifier);
    EXPECT_EQ(e.editor().toPlainText(), u"ab"_s);
    key(e.editor(), Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(e.editor().toPlainText(), u"a\nb"_s);
    EXPECT_EQ(e.editor().textCursor().position(), 2);
    EXPECT_FALSE(e.editor().isHidden());
    e.chart.ForceTextValidate();
    EXPECT_EQ(e.b->Text, u"a\r\nb"_s);
    EXPECT_EQ(e.b->LineCount, 2);
}

TEST(TextEditing, EscDropsTheEdit)
{
    EditingChart e;
    e.open();
    typeThroughInputMethod(e.editor(), u"改"_s);
    key(e.editor(), Qt::Key_Escape);
    EXPECT_TRUE(e.editor().isHidden());
    EXPECT_EQ(e.b->Text, u"项目"_s);
    EXPECT_EQ(e.b->LineCount, 1);
    // A refresh can commit an edit that is still pending, so the text is checked again after one.
    e.chart.ForceRefresh();
    EXPECT_EQ(e.b->Text, u"项目"_s);
}

// The box spans 100 to 160 vertically. Three lines of 16 pixels need 48 and fit when centred on
// 130, but six need 96 and would start at 82, so the editor keeps the size it had.
TEST(TextEditing, TheEditorGrowsCentredWhileTheTextHasMoreLinesThanBefore)
{
    EditingChart e;
    e.open();
    const QRect start = e.editor().geometry();
    e.editor().setPlainText(u"一"_s);
    EXPECT_EQ(e.editor().geometry(), start);
    e.editor().setPlainText(u"一\n二\n三"_s);
    const QRect grown = e.editor().geometry();
    EXPECT_LT(grown.top(), start.top());
    EXPECT_EQ(grown.height(), 3 * 16); // three 12-point lines
    e.editor().setPlainText(u"一\n二\n三\n四\n五\n六"_s);
    EXPECT_EQ(e.editor().geometry(), grown); // would reach above the box
}

TEST(TextEditing, LosingTheFocusCommitsWhatWasTyped)
{
    EditingChart e;
    e.open();
    if (!e.editor().hasFocus())
        GTEST_SKIP() << "the platform gives no window focus";
    EXPECT_EQ(e.events.first(), u"TextEditted"_s);
    e.editor().moveCursor(QTextCursor::End);
    typeThroughInputMethod(e.editor(), u"部"_s);
    e.elsewhere.setFocus();
    EXPECT_TRUE(e.editor().isHidden());
    EXPECT_EQ(e.b->Text, u"项目部"_s);
    EXPECT_EQ(e.events.last(), u"TextNonEditted"_s);
}

// Enter and Esc end the edit and give the focus back to the page: the host hears TextNonEditted, and the next
// edit raises TextEditted again.
TEST(TextEditing, EnterAndEscGiveTheFocusBackToThePage)
{
    // Each code gets a new chart, so the event list starts empty. Nothing is typed, hence exactly
    // two events and no Change between them.
    for (const int code : {Qt::Key_Return, Qt::Key_Escape}) {
        EditingChart e;
        e.open();
        if (!e.editor().hasFocus())
            GTEST_SKIP() << "the platform gives no window focus";
        key(e.editor(), code);
        EXPECT_TRUE(e.editor().isHidden()) << code;
        EXPECT_FALSE(e.editor().hasFocus()) << code;
        EXPECT_TRUE(e.paper().hasFocus()) << code;
        EXPECT_EQ(e.events, (QStringList{u"TextEditted"_s, u"TextNonEditted"_s})) << code;
        e.open();
        EXPECT_EQ(e.events.last(), u"TextEditted"_s) << code;
    }
}

TEST(TextEditing, DeletingTheEditedBoxDropsItsEditor)
{
    EditingChart e;
    e.open();
    typeThroughInputMethod(e.editor(), u"部"_s);
    // The press that opened the editor also made the box the current object, which is what Delete
    // acts on. The refresh afterwards must find no edit left to write into the removed box.
    e.chart.Delete();
    EXPECT_TRUE(e.editor().isHidden());
    EXPECT_EQ(e.chart.MixedObjs->Count(), 0);
    e.chart.ForceRefresh();
    EXPECT_TRUE(e.ui.boxes().isEmpty());
}

TEST(TextEditing, LoadingOverAnOpenEditDropsIt)
{
    EditingChart e;
    QTemporaryDir dir;
    const QString file = dir.filePath(u"chart.bin"_s);
    e.b->Text = u"旧"_s;
    // Saved before the edit opens, so the file holds the old text and anything typed later can
    // come only from the editor.
    ASSERT_GT(e.chart.SaveData(file, 1), 0);
    e.open();
    typeThroughInputMethod(e.editor(), u"新"_s);
    ASSERT_GT(e.chart.LoadData(file, 1), 0);
    EXPECT_TRUE(e.editor().isHidden());
    EXPECT_EQ(e.box(1)->Text, u"旧"_s);
    // Loading makes new objects. The fixture's pointer keeps the old box alive, so its address
    // cannot be reused and its text can still be checked for a late commit.
    EXPECT_NE(e.box(1), e.b);
    EXPECT_FALSE(e.b->Text.contains(u"新"_s));
    EXPECT_TRUE(e.ui.boxes().isEmpty());
}

TEST(TextEditing, ForceTextValidateLeavesANoteEditAndNothingRunning)
{
    EditingChart e;
    e.chart.ForceTextValidate();
    EXPECT_TRUE(e.events.isEmpty());
    const float fy = e.chart.PixelsPerMMY();
    // The offset, the three heights and the extra 3 are added up in millimetres and then turned
    // into pixels, which puts the press just below the main area.
    const float noteY = (e.chart.OffsetT() + e.chart.TitleHeight() + e.chart.SubHeight() + e.chart.MainHeight() + 3) * fy;
    e.press({(e.chart.OffsetL() + 20) * e.chart.PixelsPerMMX(), noteY});
    QTextEdit &note = e.chart.noteEditor();
    ASSERT_FALSE(note.isHidden());
    note.moveCursor(QTextCursor::End);
    // In the note Enter breaks the line and leaves the editor open, unlike in a box.
    key(note, Qt::Key_Return);
    typeThroughInputMethod(note, u"注"_s);
    e.chart.ForceTextValidate();
    EXPECT_FALSE(note.isHidden());
    const QString typed = note.toPlainText();
    EXPECT_TRUE(typed.endsWith(u"\n注"_s));
    e.chart.ForceRefresh(); // a repaint commits the note
    EXPECT_TRUE(note.isHidden());
    EXPECT_EQ(e.chart.Tip(), QString(typed).replace(u"\n"_s, u"\r\n"_s));
}

} // namespace
