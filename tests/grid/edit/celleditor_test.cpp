// The in-place cell editor: opened by typed text of any script, a double click or input-method text (once, also
// when an input context hands the text in again as the editor takes the focus), sized by the cell's
// alignment and growing with its text; its keys, its commit with the wrap points, the pick lists, and the
// mouse wheel.
#include "../view/viewtesting.h"
#include "controls/hook/windowmessage.h"
#include "edittesting.h"
#include "grid/model/picklists.h"
#include "platform/cipher/verifier.h"
#include "tests/support/dialogscript.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWheelEvent>

using namespace Qt::StringLiterals;
using lattix::QGrid2ViewAccess;

namespace {

// Sends the press straight to the target and handles it before returning, so the checks that
// follow need no event loop and the target needs no real focus. The text is passed apart from the
// key code, because a QKeyEvent does not derive one from the other. No release event follows.
void sendKey(QWidget &target, Qt::Key key, const QString &text = {}, Qt::KeyboardModifiers modifiers = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&target, &press);
}

// A grid with its container's defaults, the default page and the main body's cell (3, 2) current.
void onCell32(lattix::QGrid2 &g)
{
    // Used by the tables that build a new grid for each case. GotFocus is what makes the main
    // body, rather than a band, the place that keys and double clicks act on, so a case can take
    // the cell out of play just by changing these flags afterwards.
    g.UserControl_InitProperties();
    g.ForceReset();
    g.GotFocus = true;
    g.setCurrentRow(3);
    g.setCurrentCol(2);
}

class CellEditor : public viewtesting::ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        grid.ForceReset();
        sizeAndPaint(1000, 1300);
        // The box list is emptied last, so a test that counts boxes sees just those raised by its
        // own steps.
        viewtesting::scripted().clearBoxes();
        focusOn(3, 2);
    }
    QTextEdit &editor() const { return QGrid2ViewAccess::text1(grid); }
    // In twips, like the column and row places it is compared with. The tolerance of 15 in the
    // geometry checks is one pixel, the finest step a widget's place can take.
    QRectF box() const { return lattix::geometryTwips(editor()); }
    float lineHeight() const { return QGrid2ViewAccess::editLineHeight(grid); }
    void focusOn(vb::Long row, vb::Long col)
    {
        grid.GotFocus = true;
        grid.setCurrentRow(row);
        grid.setCurrentCol(col);
    }
    // The key code is the upper-case form of the first character: "a" gives 0x41, which is
    // Qt::Key_A, and "7" stays 0x37, Qt::Key_7. The string must not be empty, since at(0) has
    // nothing to read then.
    void type(const QString &character) { sendKey(grid, Qt::Key(character.at(0).toUpper().unicode()), character); }
    // Shown, active and focused, so that the editor's taking of the focus is a real change of focus.
    void focusTheControl()
    {
        grid.show();
        grid.activateWindow();
        // Activation can arrive a few events late, so up to ten rounds are processed before going
        // on. The ASSERT at the end returns from this helper alone; a calling test carries on
        // after a failure here.
        for (int i = 0; i < 10 && !grid.isActiveWindow(); ++i)
            QCoreApplication::processEvents();
        grid.setFocus();
        ASSERT_TRUE(grid.hasFocus());
    }
    // Goes to the editor whether or not it has the focus, and carries no text, so the editor has
    // to know the key by its code and modifiers.
    void pressInEditor(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { sendKey(editor(), key, {}, modifiers); }
};

// ---- Opening with a typed key ----

TEST_F(CellEditor, ATypedKeyOpensTheEditorOverTheCellWithThatCharacterAlone)
{
    const auto changed = edittesting::record(&grid, &lattix::QGrid2::Changed);
    auto cell = grid.Cell(3, 2);
    // Three stored lines against one typed character let the test tell which of the two sets the
    // editor's height: it must be the old text, although the character replaces it in the editor.
    cell->setText(u"一\r\n二\r\n三"_s);
    cell->setAlignMent(32); // top left
    type(u"a"_s);
    EXPECT_FALSE(editor().isHidden());
    EXPECT_EQ(editor().toPlainText(), u"a"_s);
    EXPECT_EQ(editor().textCursor().position(), 1);
    EXPECT_FALSE(editor().textCursor().hasSelection());
    // Opening already counts as a change to the host, once, although the cell's own text is
    // untouched until the commit.
    EXPECT_EQ(changed->count(), 1);
    EXPECT_TRUE(QGrid2ViewAccess::focusRect(grid).isHidden());
    EXPECT_FALSE(QGrid2ViewAccess::editCommitted(grid));
    EXPECT_EQ(cell->Text(), u"一\r\n二\r\n三"_s); // nothing is stored before the commit

    // As high as the three old lines, 1 mm and half the side lines inside the column, 30 twips below the top.
    EXPECT_EQ(QGrid2ViewAccess::editLines(grid), 3);
    EXPECT_NEAR(box().height(), 3 * lineHeight(), 15);
    const double z = grid.ZoomFactor();
    const double px = 1.0 / 15;
    EXPECT_NEAR(box().left(), QGrid2ViewAccess::colLeft(grid, 2) + 56.7 * z + cell->LineWidthL / 2.0 / px * z, 15);
    // 113.4 is twice the 56.7 of the left edge, one margin for each side, and half of each side
    // line comes off as well. Both parts scale with the zoom.
    EXPECT_NEAR(box().width(),
                (grid.ColWidth(2) - 113.4) * z - (cell->LineWidthL + cell->LineWidthR) / 2.0 / px * z, 15);
    EXPECT_NEAR(box().top(), QGrid2ViewAccess::rowTop(grid, 3) + 30 * z + cell->LineWidthT / 2.0 / px * z, 15);
}

TEST_F(CellEditor, PrintableTextOfAnyScriptOpensTheEditorAsAnAsciiKeyDoes)
{
    const struct
    {
        const char *what;
        QString text;
        bool opens;
    } cases[] = {
        {"an ASCII letter", u"a"_s, true},
        {"a space", u" "_s, true},
        {"a Chinese character", u"中"_s, true},
        {"Chinese punctuation", u"，"_s, true},
        {"a full-width letter", u"Ａ"_s, true},
        {"an ideographic space", u"\u3000"_s, true},
        {"a Korean syllable", u"한"_s, true},
        {"a character beyond the basic plane", u"😀"_s, true},
        {"a Latin letter with an accent", u"é"_s, true},
        {"two characters in one key (a remote desktop)", u"张三"_s, true},
        {"Tab", u"\t"_s, false},
        {"Esc", u"\x1b"_s, false},
        {"Backspace", u"\b"_s, false},
        {"Delete", u"\x7f"_s, false},
        {"a control character past ASCII", u"\u0085"_s, false},
        {"a zero-width joiner", u"\u200d"_s, false},
        {"a line separator", u"\u2028"_s, false},
        {"a private-use character", u"\ue000"_s, false},
        {"half of a surrogate pair", QString(QChar(0xD83D)), false},
        {"a letter and a control character", u"a\t"_s, false},
        {"a key without text", QString(), false},
    };
    grid.Cell(3, 2)->setText(u"旧"_s);
    for (const auto &c : cases) {
        const auto changed = edittesting::record(&grid, &lattix::QGrid2::Changed);
        // The key code is the same unknown one in each case, so the text alone decides whether the
        // editor opens.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, {}, c.text);
        QApplication::sendEvent(&grid, &press);
        EXPECT_EQ(!editor().isHidden(), c.opens) << c.what;
        if (c.opens) {
            EXPECT_EQ(editor().toPlainText(), c.text) << c.what;
            // The caret counts UTF-16 units, not characters: the emoji is a surrogate pair, so its
            // caret stands at 2, just as after the two characters of 张三.
            EXPECT_EQ(editor().textCursor().position(), c.text.size()) << c.what;
            EXPECT_EQ(changed->count(), 1) << c.what;
        } else {
            EXPECT_TRUE(changed->isEmpty()) << c.what;
        }
        // Closes the editor before the next case, which would otherwise find it open. It is sent
        // after the refused texts too, where it must be harmless, and the old cell text must come
        // through both ways.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, {}, u"\x1b"_s);
        QApplication::sendEvent(&editor(), &escape);
        EXPECT_EQ(grid.Cell(3, 2)->Text(), u"旧"_s) << c.what;
    }
}

TEST_F(CellEditor, ATypedChineseCharacterIsCommittedIntoTheCell)
{
    const auto committed = edittesting::record(&grid, &lattix::QGrid2::CellTextChange);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, {}, u"张"_s);
    QApplication::sendEvent(&grid, &press);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, {}, u"\r"_s);
    QApplication::sendEvent(&editor(), &enter);
    EXPECT_EQ(grid.Cell(3, 2)->Text(), u"张"_s);
    ASSERT_EQ(committed->count(), 1);
    // The event carries the row, the column and the new text, in that order.
    EXPECT_EQ(committed->first(), (QVariantList{3, 2, u"张"_s}));
    EXPECT_EQ(grid.CurrentRow(), 4); // Enter went on down, as after an ASCII key
}

TEST_F(CellEditor, KeysOutsideAnEditableMainBodyCellOpenNothing)
{
    const struct
    {
        const char *why;
        std::function<void(lattix::QGrid2 &)> state;
        QString key;
    } cases[] = {
        {"drawing mode", [](lattix::QGrid2 &g) { g.IsDrawing = true; }, u"a"_s},
        {"the sub-title band focused", [](lattix::QGrid2 &g) { g.GotFocus = false; g.SubGotFocus = true; }, u"a"_s},
        {"no current cell", [](lattix::QGrid2 &g) { g.setCurrentCol(0); }, u"a"_s},
        {"a locked table", [](lattix::QGrid2 &g) { g.setTableLocked(true); }, u"a"_s},
        {"a locked cell", [](lattix::QGrid2 &g) { g.Cell(3, 2)->Locked = true; }, u"a"_s},
        {"a Chinese character in drawing mode", [](lattix::QGrid2 &g) { g.IsDrawing = true; }, u"中"_s},
    };
    for (const auto &c : cases) {
        // A new grid for each case, because a lock or the drawing mode left over from one would
        // keep the editor shut in the next and hide a failure there.
        lattix::QGrid2 g;
        onCell32(g);
        c.state(g);
        // The code is Key_A even for the Chinese character; only the text and the grid's state
        // differ between cases.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, {}, c.key);
        QApplication::sendEvent(&g, &press);
        EXPECT_TRUE(QGrid2ViewAccess::text1(g).isHidden()) << c.why;
    }
}

// A protected cell asks for its password before the editor opens; a signature whose signer's password is given
// is cancelled instead, and the host hears of the emptied cell as of any text change.
TEST_F(CellEditor, AProtectedCellOpensOnlyByItsPasswordAndACancelledSignatureTellsTheHost)
{
    auto cell = grid.Cell(3, 2);
    cell->Encrypted = true;
    cell->setAlreadyEncrypt(true);
    cell->setPassword(u"pw"_s);
    cell->setPasswordType(lattix::ToEdit);
    // The answers are scripted before the key is sent, because the password dialog comes up while
    // that key is still being handled. The script lives for one key press only.
    const auto typeWith = [&](const QString &password) {
        testsupport::DialogScript script;
        script.then(testsupport::DialogScript::typeAndClick({{u"txtPassword"_s, password}}, u"cmdOK"_s));
        type(u"a"_s);
    };
    // A wrong password leaves the cell protected and the editor shut, yet does not use up the
    // cell: the next key asks again and the right password opens it.
    typeWith(u"wrong"_s);
    EXPECT_TRUE(editor().isHidden());
    typeWith(u"pw"_s);
    EXPECT_FALSE(editor().isHidden());
    pressInEditor(Qt::Key_Escape);

    const QString signer = cipher::makeVerifier(u"sig"_s); // a signed item keeps its signer's verifier
    grid.CellPasswords->Add(signer, u"李四"_s);
    auto signedCell = grid.Cell(4, 2);
    signedCell->Encrypted = true;
    signedCell->setAlreadyEncrypt(true);
    signedCell->setPasswordVerifier(signer);
    // The password type picks the outcome of a correct password: ToEdit above opens the editor,
    // toSign here clears the signature and opens nothing.
    signedCell->setPasswordType(lattix::toSign);
    signedCell->setText(u"李四"_s);
    focusOn(4, 2);
    const auto textChanges = edittesting::record(&grid, &lattix::QGrid2::CellTextChange);
    typeWith(u"sig"_s);
    EXPECT_TRUE(editor().isHidden());
    EXPECT_FALSE(signedCell->AlreadyEncrypt());
    EXPECT_EQ(signedCell->Text(), QString());
    ASSERT_EQ(textChanges->count(), 1);
    EXPECT_EQ(textChanges->takeFirst(), (QVariantList{4, 2, QString()}));
}

TEST_F(CellEditor, AKeyOnAMergedCellOpensTheEditorOverTheWholeRange)
{
    auto range = viewtesting::addBodyRange(grid, 2, 2, 4, 3, u"旧"_s);
    // Colours hold blue in the high byte and red in the low one, so 0x80FFFF is red FF, green FF,
    // blue 80, the QColor expected of the editor below.
    range->setBackColor(0x80FFFF);
    range->setAlignMent(37); // centred both ways
    // Row 3, column 3 lies inside the range but is not its first cell, so an editor placed by the
    // current cell instead of by the range would miss the left edge of column 2.
    focusOn(3, 3);
    type(u"x"_s);
    const double z = grid.ZoomFactor();
    const float width = grid.ColWidth(2) + grid.ColWidth(3);
    EXPECT_NEAR(range->RangeWidth, width, 0.01);
    EXPECT_NEAR(range->RangeHeight, grid.RowHeight(2) + grid.RowHeight(3) + grid.RowHeight(4), 0.01);
    EXPECT_NEAR(box().left(), QGrid2ViewAccess::colLeft(grid, 2) + 56.7 * z + range->LineWidthL * 15 / 2.0 * z, 15);
    // One line of text is far lower than the three rows, so it is the middle of the editor, not
    // its top, that has to meet the middle of the range.
    EXPECT_NEAR(box().center().y(), QGrid2ViewAccess::rowTop(grid, 2) + range->RangeHeight * z / 2, 15);
    EXPECT_EQ(QGrid2ViewAccess::editVAlign(grid), 1);
    EXPECT_EQ(editor().palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x80));
    EXPECT_EQ(editor().document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

TEST_F(CellEditor, AWhiteCellGivesTheEditorThePageColour)
{
    grid.setBackColor(0xE0F0F0);
    // White counts as having no colour of its own, so the page's colour shows through. 0xE0F0F0
    // has its bytes in blue, green, red order and becomes QColor(F0, F0, E0).
    grid.Cell(3, 2)->setBackColor(0xFFFFFF);
    type(u"a"_s);
    EXPECT_EQ(editor().palette().color(QPalette::Base), QColor(0xF0, 0xF0, 0xE0));
}

// A bottom-aligned cell keeps the editor's lower edge 30 twips (zoomed, plus half the bottom line) above the
// row's bottom; a growing editor then grows upwards.
TEST_F(CellEditor, TheEditorGrowsByWholeLinesAwayFromItsAlignedEdgeAndNeverShrinks)
{
    grid.setZoomFactor(1.0f);
    auto cell = grid.Cell(3, 2);
    cell->setAlignMent(40);
    type(u"a"_s);
    const double z = grid.ZoomFactor();
    const double rowBottom = QGrid2ViewAccess::rowTop(grid, 3) + grid.RowHeight(3) * z;
    EXPECT_EQ(QGrid2ViewAccess::editVAlign(grid), 2);
    // The two half line widths pull against each other: with equal top and bottom lines they
    // cancel, and the lower edge lies just 30 twips times the zoom above the row's bottom.
    EXPECT_NEAR(box().bottom(), rowBottom - (30 + cell->LineWidthB * 15 / 2.0 - cell->LineWidthT * 15 / 2.0) * z, 15);
    const QRectF opened = box();

    // Far too many wide characters for one line of the column. Setting the text directly, without
    // keys, shows that the growth follows the text and not the key handling.
    editor().setPlainText(QString(40, u'宽'));
    // Adding 0.5 before the cut rounds the height to the nearest whole line, so a pixel of
    // rounding in the box does not lose one.
    const int lines = int(box().height() / lineHeight() + 0.5);
    ASSERT_GE(lines, 3);
    EXPECT_NEAR(box().bottom(), opened.bottom(), 15);
    // The box opened one line high, so at three lines its top has risen by two line heights while
    // the bottom has stayed.
    EXPECT_NEAR(box().top(), opened.top() - (lines - 1) * lineHeight(), 15);

    // One short character would fit on a single line, but the height must still be the largest the
    // text has needed since the opening.
    editor().setPlainText(u"短"_s);
    EXPECT_NEAR(box().height(), lines * lineHeight(), 15);
}

// ---- Keys inside the editor and the commit ----

TEST_F(CellEditor, EnterCommitsTheTextAndMovesTheFocusDown)
{
    const auto committed = edittesting::record(&grid, &lattix::QGrid2::CellTextChange);
    const auto moved = edittesting::record(&grid, &lattix::QGrid2::CellPosChanged);
    // The first character goes through the grid and opens the editor; the rest goes into the
    // editor itself. The commit must hold both.
    type(u"7"_s);
    editor().insertPlainText(u"5吨"_s);
    pressInEditor(Qt::Key_Return);
    EXPECT_TRUE(editor().isHidden());
    EXPECT_EQ(grid.Cell(3, 2)->Text(), u"75吨"_s);
    ASSERT_EQ(committed->count(), 1);
    EXPECT_EQ(committed->at(0), (QVariantList{3, 2, u"75吨"_s}));
    EXPECT_EQ(grid.CurrentRow(), 4);
    EXPECT_EQ(moved->count(), 1);
    EXPECT_FALSE(QGrid2ViewAccess::focusRect(grid).isHidden());
    EXPECT_TRUE(QGrid2ViewAccess::editCommitted(grid));

    QGrid2ViewAccess::editorLostFocus(grid); // the focus leaving afterwards commits nothing again
    EXPECT_EQ(committed->count(), 1);
}

TEST_F(CellEditor, EnterMovesBelowAMergedRangeAndIntoOneAtItsFirstCell)
{
    const auto moved = edittesting::record(&grid, &lattix::QGrid2::CellPosChanged);
    // The ranges take rows 3 to 4 and 5 to 6, so Enter from the first has to land on row 4 + 1 =
    // 5, which is the first row of the second.
    viewtesting::addBodyRange(grid, 3, 2, 4, 3, QString());
    auto below = viewtesting::addBodyRange(grid, 5, 2, 6, 3, QString());
    focusOn(3, 3);
    // 13 is the code of Enter, given here to the grid itself with no editor open: the move does
    // not depend on there having been an edit.
    QGrid2ViewAccess::keyPress(grid, 13);
    EXPECT_EQ(grid.CurrentRow(), 5);
    EXPECT_EQ(grid.CurrentCol(), 2); // the range's first cell
    EXPECT_EQ(grid.CurrentRanID, below->RangeID);
    EXPECT_EQ((QList<vb::Long>{grid.CurrentFromRow, grid.CurrentFromCol, grid.CurrentToRow, grid.CurrentToCol}),
              (QList<vb::Long>{5, 2, 6, 3}));
    // From the range in rows 5 to 6 the next row is 7. That cell belongs to no range, so the
    // current range number goes back to 0.
    QGrid2ViewAccess::keyPress(grid, 13);
    EXPECT_EQ(grid.CurrentRow(), 7);
    EXPECT_EQ(grid.CurrentRanID, 0);

    focusOn(36, 4); // the last row: the focus stays and the event still comes
    QGrid2ViewAccess::keyPress(grid, 13);
    EXPECT_EQ(grid.CurrentRow(), 36);
    // One event for each of the three Enters. The recorder listens from the start, so this also
    // shows that setting the current cell through focusOn sends none.
    EXPECT_EQ(moved->count(), 3);
}

TEST_F(CellEditor, EnterNearTheWindowsBottomScrollsTheNewCellIntoView)
{
    // Small enough to need a vertical bar, so that the cell below row 20 starts out of view.
    sizeAndPaint(700, 500);
    const QScrollBar &v = QGrid2ViewAccess::vBar(grid);
    ASSERT_FALSE(v.isHidden());
    const int before = v.value();
    focusOn(20, 2);
    QGrid2ViewAccess::keyPress(grid, 13);
    EXPECT_GT(v.value(), before);
    const QRectF frame = lattix::geometryTwips(QGrid2ViewAccess::focusRect(grid));
    const float pageTop = QGrid2ViewAccess::placement(grid).pageTop;
    // A visible horizontal bar covers the lowest 250 twips of the control, and the view ends above
    // it.
    const double bar = QGrid2ViewAccess::hBar(grid).isHidden() ? 0 : 250;
    // The scroll brings the frame just into view with a margin of 100 twips and no further. In a
    // control 7500 twips high with the horizontal bar shown, the frame's bottom lands at 7500 -
    // 250 - 100 = 7150.
    EXPECT_NEAR(pageTop + frame.bottom() + 100, lattix::heightTwips(grid) - bar, 15);
}

// Alt+Enter breaks the line in the main body; the stored text has CR LF at every line the editor shows,
// wrapped or broken.
TEST_F(CellEditor, TheCommittedTextBreaksWhereTheEditorShowsANewLine)
{
    type(u"a"_s);
    pressInEditor(Qt::Key_Return, Qt::AltModifier);
    editor().insertPlainText(u"b"_s);
    EXPECT_EQ(editor().toPlainText(), u"a\nb"_s);
    const QString wrapping = QString(30, u'长');
    editor().insertPlainText(wrapping);
    pressInEditor(Qt::Key_Return);
    const QStringList lines = grid.Cell(3, 2)->Text().split(u"\r\n"_s);
    // One line for the "a" before the Alt+Enter, and at least two for the rest, because thirty
    // wide characters do not fit the column on one line.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], u"a"_s);
    // Where the lines wrap depends on the font, so the pieces are joined again: the commit may add
    // breaks but must neither drop nor add a character.
    EXPECT_EQ(lines.mid(1).join(QString()), u"b"_s + wrapping);
    EXPECT_EQ(grid.Cell(3, 2)->nTexts()->Count(), lines.size());
}

TEST_F(CellEditor, AltEnterInABandCellInsertsNothing)
{
    // The two flags together move the focus from the main body to the sub-title band; the double
    // click then acts on that band's own current row and column.
    grid.GotFocus = false;
    grid.SubGotFocus = true;
    grid.SubCurrentRow = 1;
    grid.SubCurrentCol = 1;
    QGrid2ViewAccess::dblClick(grid);
    ASSERT_FALSE(editor().isHidden());
    const QString before = editor().toPlainText();
    pressInEditor(Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(editor().toPlainText(), before);
}

TEST_F(CellEditor, EscDropsTheEditAndTheCellKeepsItsOldText)
{
    const auto committed = edittesting::record(&grid, &lattix::QGrid2::CellTextChange);
    // Text set by code is not an edit: the recorder already listens here, and it must still be
    // empty at the end of the test.
    grid.Cell(3, 2)->setText(u"原值"_s);
    type(u"x"_s);
    pressInEditor(Qt::Key_Escape);
    EXPECT_TRUE(editor().isHidden());
    EXPECT_TRUE(QGrid2ViewAccess::editCommitted(grid)); // nothing left for a press or a print to commit
    QGrid2ViewAccess::editorLostFocus(grid);
    EXPECT_EQ(grid.Cell(3, 2)->Text(), u"原值"_s);
    EXPECT_TRUE(committed->isEmpty());
}

TEST_F(CellEditor, RightCommitsOnlyAtTheEndOfTheTextAndLeftOnlyAtItsStart)
{
    const auto committed = edittesting::record(&grid, &lattix::QGrid2::CellTextChange);
    type(u"a"_s);
    editor().insertPlainText(u"bc"_s);
    // The caret goes from 3 to 2 in "abc". The first Right takes it to 3 and must stay in the
    // editor; the second finds it already at the end and commits.
    editor().moveCursor(QTextCursor::Left);
    pressInEditor(Qt::Key_Right); // inside the text: only the caret moves
    EXPECT_FALSE(editor().isHidden());
    EXPECT_TRUE(committed->isEmpty());
    pressInEditor(Qt::Key_Right);
    EXPECT_TRUE(editor().isHidden());
    EXPECT_EQ(grid.Cell(3, 2)->Text(), u"abc"_s);

    type(u"z"_s);
    // The caret stands at 1 after the typed character, so the first Left takes it to 0 and the
    // second one, with nowhere left to go, commits.
    pressInEditor(Qt::Key_Left); // the caret is after the character
    EXPECT_FALSE(editor().isHidden());
    pressInEditor(Qt::Key_Left);
    EXPECT_TRUE(editor().isHidden());
    EXPECT_EQ(committed->count(), 2);
}

TEST_F(CellEditor, LosingTheFocusCommitsUnlessAPickListIsOpen)
{
    const auto committed = edittesting::record(&grid, &lattix::QGrid2::CellTextChange);
    const auto left = edittesting::record(&grid, &lattix::QGrid2::TextNonEditted);
    type(u"q"_s);
    // Taking a value from a list moves the focus out of the editor. A commit at that moment would
    // close the editor before the choice reached it, so an open list has to hold the commit back.
    QGrid2ViewAccess::lstRiQi(grid).show();
    QGrid2ViewAccess::editorLostFocus(grid);
    EXPECT_FALSE(editor().isHidden());
    EXPECT_TRUE(committed->isEmpty());
    QGrid2ViewAccess::lstRiQi(grid).hide();
    QGrid2ViewAccess::editorLostFocus(grid);
    EXPECT_TRUE(editor().isHidden());
    EXPECT_EQ(grid.Cell(3, 2)->Text(), u"q"_s);
    // The first loss of focus, with the list open, must not announce the end of the edit either;
    // only the second one does.
    EXPECT_EQ(left->count(), 1);
}

// Text the files cannot hold reaches the cell as typed, and a box names the characters a save would refuse.
TEST_F(CellEditor, TextTheFilesCannotHoldIsCommittedWithABoxNamingItsCharacters)
{
    // The second case repeats one character and the box names it once, in the order of first
    // appearance. The last holds a character stored as a surrogate pair, which must be named whole
    // and not as two halves.
    const struct
    {
        QString text;
        QString named; // empty: no box
    } cases[] = {
        {u"泵站"_s, {}},
        {u"泵😀한😀"_s, u"“😀”“한”"_s},
        {u"张𠀀"_s, u"“𠀀”"_s},
    };
    for (const auto &c : cases) {
        viewtesting::scripted().clearBoxes();
        const auto committed = edittesting::record(&grid, &lattix::QGrid2::CellTextChange);
        // The Enter of the case before moved the current cell down to row 4, so the cell has to be
        // chosen again.
        focusOn(3, 2);
        type(u"a"_s);
        // The typed "a" is just the means of opening the editor; this replaces it with the text
        // under test.
        editor().setPlainText(c.text);
        pressInEditor(Qt::Key_Return);
        EXPECT_TRUE(editor().isHidden());
        EXPECT_EQ(grid.Cell(3, 2)->Text(), c.text) << "kept as typed, for the user to change";
        ASSERT_EQ(committed->size(), 1);
        EXPECT_EQ(committed->at(0).at(2).toString(), c.text);
        const QList<ui::MessageBox> &boxes = viewtesting::scripted().boxes();
        if (c.named.isEmpty()) {
            EXPECT_TRUE(boxes.isEmpty()) << c.text.toStdString();
            continue;
        }
        ASSERT_EQ(boxes.size(), 1) << c.text.toStdString();
        EXPECT_EQ(boxes[0], (ui::MessageBox{c.named + u" 不在 GBK 字符集内，文件不能保存。文字已留在单元格中，请在保存前改掉。"_s,
                                            ui::Icon::Exclamation, ui::Buttons::Ok, u"警告"_s}));
    }
}

// ---- Double click and pick lists ----

TEST_F(CellEditor, ADoubleClickOpensTheCellsOwnTextSelected)
{
    grid.Cell(3, 2)->setText(u"已有"_s);
    QGrid2ViewAccess::dblClick(grid);
    EXPECT_EQ(editor().toPlainText(), u"已有"_s);
    // Selected whole, so the next typed character replaces the old text while an arrow key can
    // still keep it.
    EXPECT_EQ(editor().textCursor().selectedText(), u"已有"_s);
    EXPECT_TRUE(QGrid2ViewAccess::lstHege(grid).isHidden());
}

TEST_F(CellEditor, ADoubleClickOnABandCellOpensAOneLineEditorAcrossIt)
{
    grid.GotFocus = false;
    grid.FootGotFocus = true;
    grid.FootCurrentRow = 1;
    grid.FootCurrentCol = 2;
    grid.FootCell(1, 2)->setText(u"制表人"_s);
    QGrid2ViewAccess::dblClick(grid);
    EXPECT_EQ(editor().toPlainText(), u"制表人"_s);
    // Unlike in the main body, the text of a band cell is not selected: the caret waits behind its
    // three characters.
    EXPECT_FALSE(editor().textCursor().hasSelection());
    EXPECT_EQ(editor().textCursor().position(), 3);
    EXPECT_NEAR(box().height(), lineHeight(), 1);
    EXPECT_EQ(editor().palette().color(QPalette::Base), QColor(204, 204, 204)); // the band's shade

    const auto committed = edittesting::record(&grid, &lattix::QGrid2::FootCellTextChange);
    pressInEditor(Qt::Key_Return);
    EXPECT_EQ(committed->count(), 1);
    EXPECT_EQ(grid.CurrentRow(), 3); // Enter moves only the main body's cell
}

TEST_F(CellEditor, ADoubleClickOpensNothingWhereNothingMayBeEdited)
{
    const struct
    {
        const char *why;
        std::function<void(lattix::QGrid2 &)> state;
    } cases[] = {
        {"a locked table", [](lattix::QGrid2 &g) { g.setTableLocked(true); }},
        {"drawing mode", [](lattix::QGrid2 &g) { g.IsDrawing = true; }},
        {"no current cell", [](lattix::QGrid2 &g) { g.setCurrentRow(0); g.TitleGotFocus = true; }},
        {"a locked range", [](lattix::QGrid2 &g) { viewtesting::addBodyRange(g, 3, 1, 3, 2, {})->Locked = true; }},
        {"the title line without CanEditTableTitle", [](lattix::QGrid2 &g) {
             g.GotFocus = false;
             g.TitleGotFocus = true;
             g.CanEditTableTitle = false;
         }},
    };
    for (const auto &c : cases) {
        lattix::QGrid2 g;
        onCell32(g);
        c.state(g);
        QGrid2ViewAccess::dblClick(g);
        EXPECT_TRUE(QGrid2ViewAccess::text1(g).isHidden()) << c.why;
    }
}

TEST_F(CellEditor, ThePickListLinesUpWithTheEditorAndAChoiceIsCommittedAsItStands)
{
    const auto committed = edittesting::record(&grid, &lattix::QGrid2::CellTextChange);
    // Narrower than the list's fixed 2955 twips, so the list has to stick out on one side; with
    // right alignment the right edges meet and it reaches out to the left.
    grid.setColWidth(2, 1000);
    auto cell = grid.Cell(3, 2);
    cell->FlagDay = 2;
    cell->setAlignMent(34); // top right
    QGrid2ViewAccess::dblClick(grid);
    QListWidget &phrases = QGrid2ViewAccess::lstHege(grid);
    ASSERT_FALSE(phrases.isHidden());
    const QRectF list = lattix::geometryTwips(phrases);
    EXPECT_NEAR(list.width(), 2955, 15);
    EXPECT_NEAR(list.right(), box().right(), 15);
    EXPECT_NEAR(list.top(), box().bottom() + 60, 15);

    pressInEditor(Qt::Key_Escape);
    grid.setColWidth(2, 4000); // wide enough for the phrase on one line
    QGrid2ViewAccess::dblClick(grid);
    // The row counts from 0. The check on the phrase below keeps the test honest if the list is
    // ever reordered.
    phrases.setCurrentRow(32);
    ASSERT_EQ(phrases.currentItem()->text(), u"不经检查，符合设计要求。"_s);
    // Emitting the signal stands in for a click on the item, so the test does not depend on where
    // the item is drawn.
    Q_EMIT phrases.itemClicked(phrases.currentItem());
    EXPECT_TRUE(phrases.isHidden());
    EXPECT_EQ(cell->Text(), u"不经检查，符合设计要求。"_s);
    // The Escape after the first opening committed nothing, so the choice from the list is the
    // only commit.
    EXPECT_EQ(committed->count(), 1);
    EXPECT_FALSE(editor().isHidden()); // it stays until the next press
}

TEST_F(CellEditor, APickListWithoutRoomBelowStandsOnTopOfTheEditor)
{
    // Row 36 is the last one, so there is no room under the editor. Above it the list touches the
    // editor, without the gap of 60 twips it keeps below.
    focusOn(36, 1);
    grid.Cell(36, 1)->FlagDay = 2;
    grid.Cell(36, 1)->setAlignMent(37);
    QGrid2ViewAccess::dblClick(grid);
    const QRectF list = lattix::geometryTwips(QGrid2ViewAccess::lstHege(grid));
    EXPECT_NEAR(list.bottom(), box().top(), 15);
    EXPECT_NEAR(list.center().x(), box().center().x(), 15);
}

TEST_F(CellEditor, TheUnitListShowsOnlyWhenThereAreNames)
{
    grid.Cell(3, 2)->FlagDay = 3;
    QGrid2ViewAccess::dblClick(grid);
    EXPECT_FALSE(editor().isHidden());
    EXPECT_TRUE(QGrid2ViewAccess::lstUnit(grid).isHidden());
    grid.AddUnit(u"某某路桥公司"_s);
    // The editor is still open from the first double click. The second one looks at the names
    // afresh and finds the one just added.
    QGrid2ViewAccess::dblClick(grid);
    EXPECT_FALSE(QGrid2ViewAccess::lstUnit(grid).isHidden());
    EXPECT_GE(lattix::geometryTwips(QGrid2ViewAccess::lstUnit(grid)).width(), 4000 - 15);
}

TEST(CellEditorDates, TheDateListHoldsTheDayTheControlWasMadeInSixForms)
{
    // The date is passed in, so the result does not depend on the day of the run. A month and a
    // day of one digit each are needed to tell the forms apart: 03/05 and 3/5 differ, while 11/12
    // would read the same in both.
    lattix::QGrid2 g(nullptr, QDate(2026, 3, 5));
    QStringList shown;
    const QListWidget &dates = QGrid2ViewAccess::lstRiQi(g);
    for (int i = 0; i < dates.count(); ++i)
        shown << dates.item(i)->text();
    EXPECT_EQ(shown, (QStringList{u"2026/03/05"_s, u"2026/3/5"_s, u"2026.03.05"_s, u"2026.3.5"_s, u"2026年3月5日"_s,
                                  u"2026年03月05日"_s}));
    EXPECT_EQ(QGrid2ViewAccess::lstHege(g).count(), 50);
    EXPECT_EQ(QGrid2ViewAccess::lstHege(g).item(0)->text(), u"合格。"_s);
    EXPECT_EQ(QGrid2ViewAccess::lstHege(g).item(49)->text(), u"经抽检，不满足设计及规范要求。"_s);
}

// ---- Input-method text ----

TEST_F(CellEditor, InputMethodTextReachesTheCell)
{
    const auto committed = edittesting::record(&grid, &lattix::QGrid2::CellTextChange);
    grid.Cell(3, 2)->setText(u"一\r\n二"_s);
    grid.Cell(3, 2)->FlagDay = 1; // no list for input-method text
    QInputMethodEvent composed;
    composed.setCommitString(u"水泥"_s);
    QApplication::sendEvent(&grid, &composed);
    ASSERT_FALSE(editor().isHidden());
    EXPECT_EQ(editor().toPlainText(), u"水泥"_s);
    EXPECT_EQ(editor().textCursor().position(), 2);
    // The height again comes from the two lines the cell held before, not from the composed text,
    // as with a typed key.
    EXPECT_EQ(QGrid2ViewAccess::editLines(grid), 2);
    EXPECT_TRUE(QGrid2ViewAccess::lstRiQi(grid).isHidden());
    pressInEditor(Qt::Key_Return);
    EXPECT_EQ(grid.Cell(3, 2)->Text(), u"水泥"_s);
    EXPECT_EQ(committed->count(), 1);
}

// An input context that behaves as ibus does: it sends its finished text to the focus object, and when the
// focus is about to leave the control it commits once more the text it still shows, forgetting that text
// only after the delivery returns. A control that opens its editor again on that delivery meets it again at
// every opening; the context stops after a few, so such a control fails the test instead of running out of
// stack.
class RedeliveringInputContext : public QObject
{
public:
    // The filter sees the control's events before the control does. The control is held by
    // reference and must outlive this object.
    explicit RedeliveringInputContext(QWidget &control) : m_control(control) { control.installEventFilter(this); }
    void show(const QString &composed) { m_shown = composed; }
    void commit(const QString &text)
    {
        // The order matters: the delivery makes the control open its editor, the focus starts to
        // leave, and eventFilter runs inside this very call. Clearing m_shown first would leave it
        // nothing to send again.
        deliver(text);
        m_shown.clear();
    }
    int redeliveries() const { return m_redeliveries; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_control && event->type() == QEvent::FocusAboutToChange && !m_shown.isEmpty() &&
            m_redeliveries < maxRedeliveries) {
            // Counted before the delivery, because the delivery may cause another change of focus
            // and come back in here; counting afterwards would let the nesting run past the limit.
            ++m_redeliveries;
            deliver(m_shown);
            m_shown.clear();
        }
        // The event is only watched, never held back, so the change of focus goes on as usual.
        return false;
    }

private:
    static constexpr int maxRedeliveries = 8;
    static void deliver(const QString &text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        // At FocusAboutToChange the focus has not moved yet, so the text still reaches the control
        // and not the editor. There must be a focus object, which is why the test focuses the
        // control first.
        QCoreApplication::sendEvent(QApplication::focusObject(), &event);
    }
    QWidget &m_control;
    QString m_shown;
    int m_redeliveries = 0;
};

TEST_F(CellEditor, InputMethodTextHandedInAgainDuringTheFocusChangeOpensTheEditorOnceWithTheTextOnce)
{
    const struct
    {
        const char *what;
        QString shown;
    } cases[] = {
        {"the committed text again", u"张"_s},
        {"the spelling it showed while composing", u"zhang"_s},
    };
    grid.Cell(3, 2)->setText(u"旧"_s);
    for (const auto &c : cases) {
        // Needed in each round: without the focus on the grid there would be no focus to leave it,
        // and the second delivery would not happen.
        focusTheControl();
        const auto committed = edittesting::record(&grid, &lattix::QGrid2::CellTextChange);
        const auto editing = edittesting::record(&grid, &lattix::QGrid2::TextEditted);
        // Counts how often the editor's text is set. A second opening with the same text would
        // look right at the end, and only this count would show it.
        int fills = 0;
        const auto filled = QObject::connect(&editor(), &QTextEdit::textChanged, [&] { ++fills; });
        RedeliveringInputContext context(grid);
        context.show(c.shown);
        context.commit(u"张"_s);
        // The lambda refers to fills, which ends with this round, while the editor lives on into
        // the next.
        QObject::disconnect(filled);

        EXPECT_EQ(context.redeliveries(), 1) << c.what; // the delivery did come during the focus change
        EXPECT_FALSE(editor().isHidden()) << c.what;
        EXPECT_EQ(editor().toPlainText(), u"张"_s) << c.what;
        EXPECT_EQ(fills, 1) << c.what;
        EXPECT_EQ(editing->count(), 1) << c.what;
        EXPECT_TRUE(editor().hasFocus()) << c.what;
        EXPECT_EQ(editor().textCursor().position(), 1) << c.what;

        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, {}, u"\r"_s);
        QApplication::sendEvent(&editor(), &enter);
        EXPECT_EQ(grid.Cell(3, 2)->Text(), u"张"_s) << c.what;
        EXPECT_EQ(committed->count(), 1) << c.what;
        // Puts back what the Enter changed, the text and the current row, so that the second case
        // starts from the same cell as the first.
        grid.Cell(3, 2)->setText(u"旧"_s);
        grid.setCurrentRow(3);
    }
}

TEST_F(CellEditor, AnEmptyCompositionOpensNothingAndEmptiesNothing)
{
    grid.Cell(3, 2)->setText(u"保留"_s);
    grid.ChineseCharIn(QString());
    EXPECT_TRUE(editor().isHidden());
    QGrid2ViewAccess::winMsg(grid, snarel::WindowMessage::ImeComposition, 0); // no result string
    EXPECT_TRUE(editor().isHidden());
    EXPECT_EQ(grid.Cell(3, 2)->Text(), u"保留"_s);
}

TEST_F(CellEditor, InputMethodTextOutsideTheMainBodyOpensNothing)
{
    grid.GotFocus = false;
    grid.TitleGotFocus = true;
    // Called directly, with text that would open the editor in the main body, so only the focused
    // band can be the reason that nothing opens.
    grid.ChineseCharIn(u"标题"_s);
    EXPECT_TRUE(editor().isHidden());
}

// ---- The mouse wheel ----

TEST_F(CellEditor, AWheelNotchScrollsAFixedDistanceAndStopsAtTheEnds)
{
    // A large page in a small control gives the vertical bar a range, so that the notch has
    // somewhere to go.
    grid.setZoomFactor(2.0f);
    sizeAndPaint(600, 500);
    QScrollBar &v = QGrid2ViewAccess::vBar(grid);
    ASSERT_FALSE(v.isHidden());
    // A notch moves 340.2 twips, six times the 56.7 that make 1 mm, converted to bar units by the
    // vertical scale. It is rounded as the control's Long values are, not cut off.
    const int units = int(vb::cLng(340.2 / QGrid2ViewAccess::scrollScaleV(grid)));
    v.setValue(0);
    // The message carries the wheel's turn in its high word, 120 for one notch, hence the shift by
    // 16. Negative is towards the user and moves the page down.
    QGrid2ViewAccess::winMsg(grid, snarel::WindowMessage::MouseWheel, -120 << 16); // towards the user
    EXPECT_EQ(v.value(), units);
    QGrid2ViewAccess::winMsg(grid, snarel::WindowMessage::MouseWheel, 120 << 16);
    EXPECT_EQ(v.value(), 0);
    QGrid2ViewAccess::winMsg(grid, snarel::WindowMessage::MouseWheel, 120 << 16);
    EXPECT_EQ(v.value(), 0);
    v.setValue(v.maximum());
    // MouseWheel counts the other way from the message: a positive value goes down. It takes a
    // variable by reference, so a plain number cannot be passed.
    qint16 down = 1;
    grid.MouseWheel(down);
    EXPECT_EQ(v.value(), v.maximum());

    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), {}, QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase,
                      false);
    // The same notch as a Qt event: an angle of 120 is one notch away from the user, so the bar
    // leaves its maximum by the same number of units as with the message.
    QApplication::sendEvent(&grid, &wheel);
    EXPECT_EQ(v.value(), v.maximum() - units);
}

TEST_F(CellEditor, TheWheelMovesTheHorizontalBarOnlyWhenItIsTheOneShown)
{
    // Narrow but tall, so the page overflows sideways only and the horizontal bar is the one on
    // show.
    sizeAndPaint(500, 1300);
    QScrollBar &h = QGrid2ViewAccess::hBar(grid);
    ASSERT_TRUE(QGrid2ViewAccess::vBar(grid).isHidden());
    ASSERT_FALSE(h.isHidden());
    h.setValue(0);
    qint16 right = 1;
    grid.MouseWheel(right);
    // Sideways a notch covers 567 twips, or 10 mm, more than the 340.2 of the vertical bar.
    EXPECT_EQ(h.value(), int(vb::cLng(567 / QGrid2ViewAccess::scrollScaleH(grid))));

    sizeAndPaint(1000, 1300); // neither bar
    ASSERT_TRUE(h.isHidden());
    grid.MouseWheel(right);
    // With no bar to move, the notch has to pass quietly, without an error box.
    EXPECT_TRUE(boxes().isEmpty());
}

} // namespace
