// The password dialogs alone: what each returns, what it refuses and that a refusal keeps it open.
#include "grid/model/gridinvariants.h"
#include "grid/store/passworddialogs.h"
#include "grid/view/twips.h"
#include "tests/grid/model/gridtesting.h"
#include "tests/support/dialogscript.h"

#include <QKeyEvent>
#include <QLabel>

using namespace Qt::StringLiterals;
using gridtesting::scripted;
using testsupport::DialogScript;

namespace {

using DialogTest = gridtesting::BoxTest;

// These texts have to match the dialogs' boxes character for character, since the tests compare
// whole message boxes.
const QString charRefusal = u"请不要在密码中输入汉字或其他特殊符号，谢谢合作！"_s;
const QString mismatch = u"密码不一致，请重新输入！"_s;
const QString emptyRefusal = u"密码不能为空！"_s;

// Text, icon, button and title all take part in the comparison, so a box with the right text but
// another icon still fails.
ui::MessageBox warning(const QString &text)
{
    return {text, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s};
}

// Clicks OK and records whether the dialog stayed open; then cancels it if it did.
struct OkOutcome
{
    bool stayedOpen = false;
};
// The script runs later, inside exec(). The entries are therefore copied into the lambda, while
// outcome is held by reference and has to outlive the exec() call.
DialogScript::Script typeOkThenCancel(QList<std::pair<QString, QString>> entries, OkOutcome &outcome)
{
    return [entries, &outcome](QDialog &dialog) {
        DialogScript::type(dialog, entries);
        DialogScript::click(dialog, u"cmdOK"_s);
        // Read between the two clicks: after Cancel the dialog is closed in either case and the
        // answer would be lost.
        outcome.stayedOpen = dialog.isVisible();
        // A refused dialog has to be cancelled here, otherwise exec() would keep waiting and the
        // test would hang.
        if (outcome.stayedOpen) DialogScript::click(dialog, u"cmdCancel"_s);
    };
}

// One row of the table: what is typed in the two fields, whether OK accepts it, and the boxes
// expected in the order they appear.
struct SetCase
{
    const char16_t *password, *confirm;
    bool ok;
    QList<ui::MessageBox> boxes;
};

// Parameterised tests need a fixture class with the parameter interface, which the plain
// DialogTest alias does not have.
class SetPasswordDialog : public gridtesting::BoxTest, public testing::WithParamInterface<SetCase>
{
};

TEST_P(SetPasswordDialog, AcceptsOnlyAMatchingSingleByteNonEmptyPassword)
{
    const SetCase c = GetParam();
    lattix::frmSetTablePassword form;
    OkOutcome outcome;
    DialogScript script;
    // Queued before exec(), because exec() returns only once the dialog has closed.
    script.then(typeOkThenCancel({{u"txtPassWord"_s, QString::fromUtf16(c.password)},
                                  {u"txtConfirm"_s, QString::fromUtf16(c.confirm)}},
                                 outcome));
    form.exec();
    EXPECT_EQ(form.OK, c.ok);
    EXPECT_EQ(outcome.stayedOpen, !c.ok);
    // Password is compared for accepted input only; the test makes no claim about its value after
    // a refusal.
    if (c.ok) {
        EXPECT_EQ(form.Password, QString::fromUtf16(c.password));
    }
    EXPECT_EQ(boxes(), c.boxes);
}

// The second case differs from the first in one capital letter, so it also pins that the
// comparison respects case. In the third, 甲 and 乙 bring one box each and x brings none, which
// makes two.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetPasswordDialog,
    testing::Values(SetCase{u"Ab1", u"Ab1", true, {}}, SetCase{u"Ab1", u"ab1", false, {warning(mismatch)}},
                    // every double-byte character is told; the confirmation is not compared
                    SetCase{u"甲x乙", u"", false, {warning(charRefusal), warning(charRefusal)}},
                    // no empty password protects anything
                    SetCase{u"", u"", false, {warning(emptyRefusal)}}));

// A Chinese character is refused with the box the other password dialogs show, and the prompt stays open
// with its text selected for retyping; Cancel closes it with OK False.
TEST_F(DialogTest, ThePasswordPromptRefusesAChineseCharacterAndStaysOpen)
{
    // The first row is accepted, the second refused with one box for its one Chinese character,
    // and the third cancels a text that OK would have taken.
    struct
    {
        const char16_t *typed;
        bool cancel, ok;
        QList<ui::MessageBox> boxes;
    } cases[] = {{u"pw", false, true, {}},
                 {u"p甲", false, false, {warning(charRefusal)}},
                 {u"pw", true, false, {}}};
    for (const auto &c : cases) {
        // The rows share one fixture, so boxes from the row before would otherwise be counted
        // again.
        scripted().clearBoxes();
        lattix::frmPassword form;
        // A value set beforehand shows that a refused or cancelled prompt leaves Password alone,
        // and that only an accepted one replaces it.
        form.Password = u"earlier"_s;
        OkOutcome outcome;
        DialogScript script;
        // Here Cancel is clicked without trying OK first, so outcome is never written and keeps
        // its false; the stayedOpen check below allows for that with !c.cancel.
        if (c.cancel)
            script.then(DialogScript::typeAndClick({{u"txtPassWord"_s, QString::fromUtf16(c.typed)}}, u"cmdCancel"_s));
        else
            script.then(typeOkThenCancel({{u"txtPassWord"_s, QString::fromUtf16(c.typed)}}, outcome));
        form.exec();
        EXPECT_EQ(form.OK, c.ok);
        EXPECT_EQ(outcome.stayedOpen, !c.cancel && !c.ok);
        EXPECT_EQ(form.Password, c.ok ? QString::fromUtf16(c.typed) : u"earlier"_s);
        EXPECT_EQ(boxes(), c.boxes);
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(DialogTest, TheModifyDialogWalksOnlyTheNewPassword)
{
    {
        // txtPassWord takes the old password and txtConfirm the new one. The old one is Chinese
        // here and still accepted without a box, which shows that the character check leaves it
        // out.
        lattix::frmModifyTablePassword form;
        DialogScript script;
        script.then(DialogScript::typeAndClick({{u"txtPassWord"_s, u"旧"_s}, {u"txtConfirm"_s, u"new"_s}},
                                               u"cmdOK"_s));
        form.exec();
        EXPECT_TRUE(form.OK);
        EXPECT_EQ(form.Password, u"旧"_s);
        EXPECT_EQ(form.NewPassword, u"new"_s);
        EXPECT_TRUE(boxes().isEmpty());
    }
    // The old password is plain in both rounds, so the single box can only come from the new one:
    // first a Chinese character, then nothing at all.
    for (const auto &[typed, refusal] :
         {std::pair{u"新"_s, charRefusal}, std::pair{QString(), emptyRefusal}}) {
        scripted().clearBoxes();
        lattix::frmModifyTablePassword form;
        OkOutcome outcome;
        DialogScript script;
        script.then(typeOkThenCancel({{u"txtPassWord"_s, u"old"_s}, {u"txtConfirm"_s, typed}}, outcome));
        form.exec();
        EXPECT_TRUE(outcome.stayedOpen);
        EXPECT_FALSE(form.OK);
        EXPECT_EQ(boxes(), QList<ui::MessageBox>{warning(refusal)});
    }
}

TEST_F(DialogTest, TheTablePasswordDialogRefusesChineseAndStaysOpen)
{
    lattix::frmTablePassword form;
    form.showExplanation(lattix::frmTablePassword::Explanation::Cell);
    QString selected;
    bool stayedOpen = false;
    DialogScript script;
    // One script covers both the refusal and the second try, since the dialog stays open within a
    // single exec().
    script.then([&](QDialog &dialog) {
        DialogScript::type(dialog, {{u"txtPassword"_s, u"ab汉字"_s}});
        DialogScript::click(dialog, u"cmdOK"_s);
        stayedOpen = dialog.isVisible();
        // Read before the retyping below changes the selection. The whole text is expected to be
        // selected, including the acceptable "ab" at its start.
        selected = dialog.findChild<QLineEdit *>(u"txtPassword"_s)->selectedText();
        // typeAndClick only builds a script; the trailing (dialog) runs it at once on the open
        // dialog.
        DialogScript::typeAndClick({{u"txtPassword"_s, u"ab"_s}}, u"cmdOK"_s)(dialog);
    });
    form.exec();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(selected, u"ab汉字"_s);
    // Two Chinese characters but one box, unlike the dialog that sets a password, and with its own
    // text, icon and title. The extra parentheses keep the commas within the braces from splitting
    // the macro's arguments.
    EXPECT_EQ(boxes(), (QList<ui::MessageBox>{{u"请不要在密码字符串中使用汉字，谢谢合作！"_s,
                                               ui::Icon::Information, ui::Buttons::Ok, u"提示消息"_s}}));
    EXPECT_EQ(form.Password, u"ab"_s);
}

TEST_F(DialogTest, ACancelledOrClosedTablePasswordDialogGivesTheEmptyText)
{
    lattix::frmTablePassword form;
    DialogScript script;
    // Three scripts for three showings of the same form, taken in this order: OK, Cancel, and
    // closing the window.
    script.then(DialogScript::typeAndClick({{u"txtPassword"_s, u"first"_s}}, u"cmdOK"_s))
        .then([](QDialog &dialog) {
            // the box starts empty at every showing
            EXPECT_TRUE(dialog.findChild<QLineEdit *>(u"txtPassword"_s)->text().isEmpty());
            DialogScript::typeAndClick({{u"txtPassword"_s, u"typed"_s}}, u"cmdCancel"_s)(dialog);
        })
        .then([](QDialog &dialog) {
            DialogScript::type(dialog, {{u"txtPassword"_s, u"typed"_s}});
            dialog.close();
        });
    form.exec();
    EXPECT_EQ(form.Password, u"first"_s);
    form.exec();
    EXPECT_TRUE(form.Password.isEmpty());
    // Set again because Cancel has just emptied it; without this the last check would pass even if
    // closing the window changed nothing.
    form.Password = u"first"_s;
    form.exec();
    EXPECT_TRUE(form.Password.isEmpty());
}

TEST_F(DialogTest, EscAnswersNoDialogAndEnterPressesOk)
{
    lattix::frmPassword form;
    bool openAfterEsc = false;
    DialogScript script;
    // No button is clicked in this script: the dialog can only end through the Enter key, so a
    // dialog that ignored it would stay in exec().
    script.then([&](QDialog &dialog) {
        DialogScript::type(dialog, {{u"txtPassWord"_s, u"pw"_s}});
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent delivers at once, so the visibility read on the next line already reflects the
        // key, and the event may live on the stack.
        QApplication::sendEvent(&dialog, &esc);
        openAfterEsc = dialog.isVisible();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &enter);
    });
    form.exec();
    EXPECT_TRUE(openAfterEsc);
    EXPECT_TRUE(form.OK);
    EXPECT_EQ(form.Password, u"pw"_s);
}

// Needs no fixture, as no dialog is run with exec() and no box is expected.
TEST(PasswordDialogLayout, SizesCaptionsAndTheExplanationAtTheTop)
{
    lattix::frmSetTablePassword set;
    lattix::frmPassword prompt;
    lattix::frmModifyTablePassword modify;
    lattix::frmTablePassword table;
    // Widths and heights are in twips and pass through twipsToPixels, so the comparison holds at
    // the screen's resolution.
    const struct
    {
        QDialog *dialog;
        QString caption;
        int width, height;
    } cases[] = {{&set, u"设置密码"_s, 5070, 1425},
                 {&prompt, u"输入密码"_s, 5085, 930},
                 {&modify, u"修改表格密码"_s, 5100, 1455},
                 {&table, u"输入密码"_s, 5115, 1770}};
    for (const auto &c : cases) {
        EXPECT_EQ(c.dialog->windowTitle(), c.caption);
        EXPECT_EQ(c.dialog->width(), lattix::twipsToPixels(c.width));
        // the table password dialog grows where the face in use needs more room for its explanation
        if (c.dialog == &table)
            EXPECT_GE(c.dialog->height(), lattix::twipsToPixels(c.height));
        else
            EXPECT_EQ(c.dialog->height(), lattix::twipsToPixels(c.height));
        for (auto *box : c.dialog->findChildren<QLineEdit *>())
            EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    }
    // The three explanations share one place at the top, so choosing Sign has to hide the other
    // two.
    table.showExplanation(lattix::frmTablePassword::Explanation::Sign);
    // A child reports itself visible only while its window is shown, so the labels cannot be
    // checked before this.
    table.show();
    QApplication::processEvents();
    for (const auto &[name, shown] :
         {std::pair{u"lblTablePassword"_s, false}, std::pair{u"lblSignPassword"_s, true},
          std::pair{u"lblCellPassword"_s, false}}) {
        auto *label = table.findChild<QLabel *>(name);
        EXPECT_EQ(label->isVisible(), shown) << qPrintable(name);
        EXPECT_EQ(lattix::geometryTwips(*label).topLeft(), QPointF(120, 120)) << qPrintable(name);
        // The height the wrapped text needs at this width must fit into the label, and the next
        // check keeps the label above the text box. Both apply to the hidden labels too.
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << qPrintable(name);
        EXPECT_LE(label->geometry().bottom(), table.findChild<QLineEdit *>(u"txtPassword"_s)->y());
    }
    table.hide();
}

} // namespace
