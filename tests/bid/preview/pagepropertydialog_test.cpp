// The page-settings dialogs: the tenths of a millimetre they show and take, what OK keeps and refuses, the two
// layouts.
#include "bid/preview/pagepropertydialog.h"

#include "grid/view/twips.h"
#include "platform/ui/scriptedservice.h"
#include "platform/widgets/updown.h"
#include "tests/support/dialogscript.h"
#include "tests/support/testpaths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstring>

using namespace Qt::StringLiterals;
using bidpreview::PagePropertyDialog;

namespace {

// The float's raw bytes in the machine's own order. Comparing them demands the same bits, where a
// comparison with a tolerance would let a differently rounded value pass.
QByteArray bytesOf(float value)
{
    QByteArray bytes(sizeof value, '\0');
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

// A dialog filled by its caller and loaded, as exec() loads it.
struct Loaded
{
    explicit Loaded(PagePropertyDialog::Form form = PagePropertyDialog::Form::ManProperty) : dialog(form)
    {
        dialog.TitleFontBold = true;
        dialog.TitleFontSize = 18;
        dialog.SubTitleFontSize = 10.5f;
        dialog.MainFontBold = false;
        dialog.MainFontSize = 12;
        dialog.OffsetL = 1000;
        dialog.OffsetT = 1134;
        dialog.HeTongDuan = u"三"_s;
        // Comes last because it carries the fields into the controls; a field set after it would
        // not be shown.
        dialog.Form_Load();
    }
    PagePropertyDialog dialog;
};

TEST(OffsetText, WholeTenthsWithAHalfRoundedUp)
{
    // A tenth of a millimetre is 5.67 twips, and the cases lie close to the halves. 2.8 twips are
    // 0.494 tenths and show 0, while 2.84 are 0.501 and show 1. Below zero, -14.17 is -2.499 and
    // gives -2, but -14.2 is -2.504 and gives -3. The -2.0 twips must show "0" without a minus
    // sign.
    const struct
    {
        float twips;
        const char16_t *shown;
    } cases[] = {{1134, u"200"}, {1000, u"176"}, {0, u"0"}, {2.8f, u"0"}, {2.84f, u"1"},
                 {-14.17f, u"-2"}, {-14.2f, u"-3"}, {14.17f, u"2"}, {-2.0f, u"0"}};
    for (const auto &c : cases)
        EXPECT_EQ(bidpreview::offsetText(c.twips), QString::fromUtf16(c.shown)) << c.twips;
}

TEST(PagePropertyDialog, LoadingShowsTheFieldsAndFullListsAtEveryShowing)
{
    Loaded loaded;
    PagePropertyDialog &d = loaded.dialog;
    // The second load after the one in Loaded: the lists must be filled afresh, or the counts
    // below would be 50 and not 25.
    d.Form_Load();
    EXPECT_FALSE(d.OK);
    EXPECT_TRUE(d.chkTitleBold->isChecked());
    EXPECT_FALSE(d.chkMainBold->isChecked());
    EXPECT_EQ(d.cboTitleSize->currentText(), u"18"_s);
    // 10.5 is not among the whole sizes of the list, so the box must be able to show a text of its
    // own.
    EXPECT_EQ(d.cboSubSize->currentText(), u"10.5"_s);
    EXPECT_EQ(d.txtOffsetL->text(), u"176"_s);
    EXPECT_EQ(d.txtOffsetT->text(), u"200"_s);
    EXPECT_EQ(d.cboHeTongDuan->currentText(), u"三"_s);
    for (QComboBox *sizes : {d.cboTitleSize, d.cboSubSize, d.cboMainSize}) {
        // The sizes 6 to 30 in whole steps make 25 entries.
        ASSERT_EQ(sizes->count(), 25);
        EXPECT_EQ(sizes->itemText(0), u"6"_s);
        EXPECT_EQ(sizes->itemText(24), u"30"_s);
    }
    ASSERT_EQ(d.cboHeTongDuan->count(), 25);
    EXPECT_EQ(d.cboHeTongDuan->itemText(0), u"一"_s);
    EXPECT_EQ(d.cboHeTongDuan->itemText(24), u"二十五"_s);
}

TEST(PagePropertyDialog, OkTakesTenthsTimesFiveSixtySevenInDoubleRoundedOnce)
{
    Loaded loaded;
    PagePropertyDialog &d = loaded.dialog;
    // OK reads the boxes back even when nobody touched them. The 1000 twips were shown as 176
    // tenths and return as 176 x 5.67 = 997.92, so a plain OK can shift an offset slightly. 1134
    // is exactly 200 tenths and comes back unchanged.
    d.cmdOK_Click();
    EXPECT_TRUE(d.OK);
    // The bytes of the float nearest to 997.92, lowest byte first. The product is formed in double
    // and rounded to float once; working in float throughout could end on a neighbouring value.
    EXPECT_EQ(bytesOf(d.OffsetL), QByteArray("\xE1\x7A\x79\x44", 4)); // 997.92
    EXPECT_EQ(d.OffsetT, 1134.0f);
    d.Form_Load();
    // Fractions of a tenth and negative offsets are taken as typed: 12.5 gives 70.875 twips.
    d.txtOffsetL->setText(u"12.5"_s);
    d.txtOffsetT->setText(u"-20"_s);
    d.cmdOK_Click();
    EXPECT_EQ(d.OffsetL, float(12.5 * 5.67));
    EXPECT_EQ(d.OffsetT, float(-20 * 5.67));
}

TEST(PagePropertyDialog, OkKeepsTheCallersValueForWhatIsNoUsableNumber)
{
    // A refused offset leaves exactly 1000, not the 997.92 that the displayed 176 would give. Zero
    // is a valid offset but no valid size. 1e40 and 1e39 are numbers, yet larger than a float can
    // hold. "&H10" is read as hexadecimal 16, and blanks around a size do no harm.
    const struct
    {
        const char16_t *offset;
        const char16_t *size;
        float offsetTaken;
        float sizeTaken;
    } cases[] = {
        {u"", u"abc", 1000, 12},      {u"-", u"0", 1000, 12},     {u"1e40", u"-3", 1000, 12},
        {u"1a", u"1e39", 1000, 12},   {u"200", u"40", 1134, 40},  {u"0", u"10.5", 0, 10.5f},
        {u"&H10", u" 9 ", float(16 * 5.67), 9},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.offset).toStdString() + " / " + QString::fromUtf16(c.size).toStdString());
        // Must exist before the texts are set: "1a" raises the warning while it is being entered,
        // and the scripted service takes that message in place of a real box.
        ui::ScriptedService scripted;
        Loaded loaded;
        PagePropertyDialog &d = loaded.dialog;
        d.txtOffsetL->setText(QString::fromUtf16(c.offset));
        d.cboMainSize->setEditText(QString::fromUtf16(c.size));
        d.cmdOK_Click();
        // A refused entry does not stop OK. The dialog still reports success, with the caller's
        // old value in that field.
        EXPECT_TRUE(d.OK);
        EXPECT_EQ(d.OffsetL, c.offsetTaken);
        EXPECT_EQ(d.MainFontSize, c.sizeTaken);
        EXPECT_EQ(d.OffsetT, 1134.0f);
    }
}

// What OK takes is what a grid page and its files take: a font up to the grid's largest, offsets no more than
// a page side either way once the top one has its base back (6000 tenths are 34020 twips; the top's 5860 and
// -6140 reach that with the base of 140 tenths).
TEST(PagePropertyDialog, OkKeepsTheCallersValueBeyondWhatAGridPageTakes)
{
    // The first and third cases stand on the limits for the offsets, the second and fourth one
    // tenth beyond them. Each field is judged by itself: in the third case both offsets are taken
    // while the size 1e9 is refused, and in the fourth it is the other way round. The size 0.5
    // passes, so a size need not reach the smallest entry of the list.
    const struct
    {
        const char16_t *left;
        const char16_t *top;
        const char16_t *size;
        float leftTaken;
        float topTaken;
        float sizeTaken;
    } cases[] = {
        {u"6000", u"5860", u"1701", float(6000 * 5.67), float(5860 * 5.67), 1701},
        {u"6001", u"5861", u"1702", 1000, 1134, 12},
        {u"-6000", u"-6140", u"1e9", float(-6000 * 5.67), float(-6140 * 5.67), 12},
        {u"-6001", u"-6141", u"0.5", 1000, 1134, 0.5f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.left).toStdString());
        Loaded loaded;
        PagePropertyDialog &d = loaded.dialog;
        d.txtOffsetL->setText(QString::fromUtf16(c.left));
        d.txtOffsetT->setText(QString::fromUtf16(c.top));
        d.cboMainSize->setEditText(QString::fromUtf16(c.size));
        d.cmdOK_Click();
        EXPECT_EQ(d.OffsetL, c.leftTaken);
        EXPECT_EQ(d.OffsetT, c.topTaken);
        EXPECT_EQ(d.MainFontSize, c.sizeTaken);
    }
}

TEST(PagePropertyDialog, BoldFlagsAndTheNumeralAreTakenAsTheyStand)
{
    // One numeral from the list, one that is not in it and an empty one: OK passes on the text
    // without checking it.
    for (const QString &numeral : {u"二十五"_s, u"第三"_s, QString()}) {
        Loaded loaded;
        PagePropertyDialog &d = loaded.dialog;
        // Index 24 is the twenty-fifth entry, picked from the list as a user would do it. The
        // others are typed.
        if (numeral == u"二十五"_s)
            d.cboHeTongDuan->setCurrentIndex(24);
        else
            d.cboHeTongDuan->setEditText(numeral);
        d.chkTitleBold->setChecked(false);
        d.chkSubBold->setChecked(true);
        d.cmdOK_Click();
        EXPECT_EQ(d.HeTongDuan, numeral);
        EXPECT_FALSE(d.TitleFontBold);
        EXPECT_TRUE(d.SubTitleFontBold);
    }
}

TEST(PagePropertyDialog, TypingANonNumberWarnsAndSelectsTheText)
{
    Loaded loaded;
    PagePropertyDialog &d = loaded.dialog;
    for (QLineEdit *box : {d.txtOffsetL, d.txtOffsetT}) {
        // A new service for each box, so that the count of messages starts at zero again.
        ui::ScriptedService scripted;
        // Stages on the way to a number must pass in silence. Someone who types -1.5 goes through
        // a lone minus sign, and clearing the box leaves it empty.
        for (const QString &typing : {u"-"_s, u"."_s, u"+"_s, QString(), u"1"_s, u"-1.5"_s})
            box->setText(typing);
        EXPECT_TRUE(scripted.boxes().isEmpty());
        box->setText(u"1a"_s);
        // Ends the test if no message came, because front() needs a list that is not empty.
        ASSERT_EQ(scripted.boxes().size(), 1);
        EXPECT_EQ(scripted.boxes().front(),
                  (ui::MessageBox{u"请输入数字！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s}));
        // With the whole text selected, the next key typed replaces the wrong entry.
        EXPECT_EQ(box->selectedText(), u"1a"_s);
    }
}

TEST(PagePropertyDialog, CancelTheCloseBoxEnterAndEscLeaveOkFalseAndTheFieldsAsSet)
{
    // Changes an offset, a size and a flag, so that a field written too early shows up. Had OK
    // been pressed, 300 tenths would give 1701 twips in place of the 1000.
    const auto edit = [](PagePropertyDialog &d) {
        d.txtOffsetL->setText(u"300"_s);
        d.cboTitleSize->setEditText(u"20"_s);
        d.chkTitleBold->setChecked(false);
    };
    const std::function<void(PagePropertyDialog &)> endings[] = {
        [](PagePropertyDialog &d) { d.cmdCancel->click(); },
        [](PagePropertyDialog &d) { d.close(); },
        [](PagePropertyDialog &d) {
            // A QDialog by itself closes on Esc and may press a default button on Enter. Here the
            // dialog has to stay open for all three keys, so Cancel must end it afterwards or
            // exec() would not return.
            for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                QApplication::sendEvent(&d, &press);
                EXPECT_TRUE(d.isVisible()) << key;
            }
            d.cmdCancel->click();
        },
    };
    for (const auto &ending : endings) {
        PagePropertyDialog d(PagePropertyDialog::Form::QGProperty);
        d.OffsetL = 1000;
        d.TitleFontSize = 18;
        d.TitleFontBold = true;
        d.OK = true; // left from an earlier use
        // The script has to be ready before exec(), which blocks in its own event loop until the
        // dialog closes. The edits and the ending run from inside that loop.
        testsupport::DialogScript script;
        script.then(testsupport::DialogScript::as<PagePropertyDialog>([&](PagePropertyDialog &shown) {
            edit(shown);
            ending(shown);
        }));
        d.exec();
        // The true set above must be gone, or a cancelled dialog would look confirmed to a caller
        // that uses it again.
        EXPECT_FALSE(d.OK);
        EXPECT_EQ(d.OffsetL, 1000.0f);
        EXPECT_EQ(d.TitleFontSize, 18.0f);
        EXPECT_TRUE(d.TitleFontBold);
    }
}

TEST(PagePropertyDialog, TheTwoLayouts)
{
    // Finds a child by its object name and gives its place in twips. A missing child fails the
    // expectation and yields an empty rectangle, so the test can go on.
    const auto at = [](const PagePropertyDialog &d, const QString &name) {
        const QWidget *widget = d.findChild<QWidget *>(name);
        EXPECT_TRUE(widget) << qPrintable(name);
        return widget ? lattix::geometryTwips(*widget) : QRectF();
    };
    PagePropertyDialog man(PagePropertyDialog::Form::ManProperty);
    PagePropertyDialog qg(PagePropertyDialog::Form::QGProperty);
    EXPECT_EQ(man.windowTitle(), u"页面属性"_s);
    EXPECT_EQ(qg.windowTitle(), u"属性"_s);
    EXPECT_EQ(man.objectName(), u"frmManProperty"_s);
    EXPECT_EQ(qg.objectName(), u"frmQGProperty"_s);
    EXPECT_EQ(man.size(), QSize(379, 230));
    EXPECT_EQ(qg.size(), QSize(364, 267));
    // Only one layout has this label. The pointer is null in the other, and code for both has to
    // check it.
    EXPECT_EQ(man.Label5, nullptr);
    ASSERT_NE(qg.Label5, nullptr);
    EXPECT_EQ(qg.Label5->text(), u"注：该设置将应用到所有其它表格。"_s);
    EXPECT_EQ(at(man, u"txtOffsetL"_s), QRectF(2520, 1500, 2055, 300));
    EXPECT_EQ(at(qg, u"txtOffsetL"_s), QRectF(2460, 1860, 2055, 300));
    EXPECT_EQ(at(man, u"cmdOK"_s), QRectF(3600, 3000, 1215, 300));
    EXPECT_EQ(at(qg, u"cboHeTongDuan"_s), QRectF(2460, 2700, 2295, 300));
    EXPECT_EQ(man.cmdOK->text(), u"确定(&O)"_s);
    EXPECT_EQ(man.cmdCancel->text(), u"取消(&C)"_s);
    for (const PagePropertyDialog *d : {&man, &qg}) {
        // Qt makes push buttons in a dialog autoDefault unless told otherwise, and Enter would
        // then press one. Both properties must be off for Enter to do nothing.
        EXPECT_FALSE(d->cmdOK->isDefault() || d->cmdOK->autoDefault());
        EXPECT_FALSE(d->cmdCancel->isDefault() || d->cmdCancel->autoDefault());
    }

    // Follows the focus chain from the first expected name and notes each listed widget when it is
    // first met. Widgets not listed, such as the inner edits of the combo boxes, are passed over.
    // The chain is a ring, so the limit of 200 steps ends the walk when a name is missing.
    const auto tabOrder = [](PagePropertyDialog &d, const QStringList &names) {
        QStringList order;
        QWidget *widget = d.findChild<QWidget *>(names.front());
        for (int step = 0; step < 200 && order.size() < names.size(); ++step) {
            if (names.contains(widget->objectName()) && !order.contains(widget->objectName()))
                order << widget->objectName();
            widget = widget->nextInFocusChain();
        }
        return order;
    };
    const QStringList manOrder{u"chkTitleBold"_s, u"cboTitleSize"_s, u"chkSubBold"_s, u"cboSubSize"_s,
                               u"chkMainBold"_s,  u"cboMainSize"_s,  u"txtOffsetL"_s, u"txtOffsetT"_s,
                               u"udOffsetT"_s,    u"udOffsetL"_s,    u"cmdOK"_s,      u"cmdCancel"_s,
                               u"cboHeTongDuan"_s};
    // Here the numeral comes first, and the order then runs backwards from Cancel up to the
    // title's flag, with the two up-down controls last.
    const QStringList qgOrder{u"cboHeTongDuan"_s, u"cmdCancel"_s,  u"cmdOK"_s,       u"txtOffsetT"_s,
                              u"txtOffsetL"_s,    u"cboMainSize"_s, u"chkMainBold"_s, u"cboSubSize"_s,
                              u"chkSubBold"_s,    u"cboTitleSize"_s, u"chkTitleBold"_s, u"udOffsetT"_s,
                              u"udOffsetL"_s};
    EXPECT_EQ(tabOrder(man, manOrder), manOrder);
    EXPECT_EQ(tabOrder(qg, qgOrder), qgOrder);

    // Left to look at.
    for (PagePropertyDialog *d : {&man, &qg}) {
        d->TitleFontSize = 18;
        d->SubTitleFontSize = 10.5f;
        d->MainFontSize = 12;
        d->OffsetL = 1134;
        d->HeTongDuan = u"一"_s;
        d->Form_Load();
        d->show();
        // The object name differs between the layouts, so each gets a picture of its own.
        d->grab().save(testpaths::outputFile(d->objectName() + u".png"_s));
        d->hide();
    }
}

} // namespace
