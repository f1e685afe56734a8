// Table, cell and range passwords, signatures and the signer registry, driven through their dialogs.
#include "../edit/edittesting.h"
#include "../view/viewtesting.h"
#include "tablefiletesting.h"

#include "grid/store/itemprotection.h"
#include "grid/store/tablefile.h"
#include "platform/automation/dispatch.h"
#include "platform/cipher/verifier.h"
#include "tests/support/dialogscript.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using gridtesting::scripted;
using lattix::CellBase;
using testsupport::DialogScript;
using Region = lattix::PagePainter::Region;

namespace {

// Tests compare whole lists of expected boxes with what was shown, so the order and number of
// boxes count as well as the text, icon, buttons and title built here.
ui::MessageBox warning(const QString &text)
{
    return {text, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s};
}
ui::MessageBox notice(const QString &text)
{
    return {text, ui::Icon::Information, ui::Buttons::Ok, u"消息"_s};
}

// Fills the single password field and confirms. The field is txtPassWord; the dialogs opened by
// LoadData and by the editing gate name theirs txtPassword, so tests of those spell the step out.
DialogScript::Script prompt(const QString &password)
{
    return DialogScript::typeAndClick({{u"txtPassWord"_s, password}}, u"cmdOK"_s);
}
// For dialogs that set a new password: both fields get the same text. ModifyTablePassword uses the
// same two fields as old and new password, so its test fills them separately.
DialogScript::Script twice(const QString &password)
{
    return DialogScript::typeAndClick({{u"txtPassWord"_s, password}, {u"txtConfirm"_s, password}},
                                      u"cmdOK"_s);
}
DialogScript::Script cancel()
{
    return [](QDialog &dialog) { DialogScript::click(dialog, u"cmdCancel"_s); };
}

// Fixture for tests that call the grid's commands directly. The helpers write focus and selection
// fields in place of user input, and dialogs are answered by scripts queued beforehand, because a
// dialog opens and closes inside the command under test.
class Protection : public gridtesting::GridTest
{
protected:
    // The base set-up runs first, so a Changed raised while it prepares the grid is not counted.
    void SetUp() override
    {
        GridTest::SetUp();
        QObject::connect(&grid, &lattix::QGrid2::Changed, [this] { ++changes; });
    }
    // Sets the selection but not the current cell, which is enough for commands that walk the
    // selection: EncryptEdit, DeEncrypt and the batch password.
    void selectBody(vb::Long fromRow, vb::Long fromCol, vb::Long toRow, vb::Long toCol)
    {
        grid.GotFocus = true;
        grid.CurrentFromRow = fromRow;
        grid.CurrentFromCol = fromCol;
        grid.CurrentToRow = toRow;
        grid.CurrentToCol = toCol;
    }
    // A one-cell selection that is also the current cell, as commands on the current item need,
    // such as MakeCellRangePassword, Sign and CancelSign.
    void focusBody(vb::Long row, vb::Long col)
    {
        selectBody(row, col, row, col);
        grid.setCurrentRow(row);
        grid.setCurrentCol(col);
    }
    // GotFocus has to be turned off as well, since it marks the body as the focused part.
    // focusBody does not do the reverse: it leaves FootGotFocus as it was.
    void focusFoot(vb::Long row, vb::Long col)
    {
        grid.GotFocus = false;
        grid.FootGotFocus = true;
        grid.FootCurrentRow = grid.FootCurrentFromRow = grid.FootCurrentToRow = row;
        grid.FootCurrentCol = grid.FootCurrentFromCol = grid.FootCurrentToCol = col;
    }
    // An item with an edit password in force.
    static void protect(CellBase &item, const QString &password)
    {
        // Three separate states are set: Encrypted marks the item, AlreadyEncrypt says a password
        // is in force, and the type tells an edit password from a signature. Tests that need a
        // marked item without a password set Encrypted alone.
        item.Encrypted = true;
        item.setAlreadyEncrypt(true);
        item.setPassword(password);
        item.setPasswordType(lattix::ToEdit);
    }
    // Leaves AlreadyEncrypt alone, so on a fresh item the box is still unsigned. Tests that need a
    // signed one set that flag afterwards.
    static void makeSignatureBox(CellBase &item)
    {
        item.Encrypted = true;
        item.setPasswordType(lattix::toSign);
    }
    // The verifier is the registry key and comes first; the name is the value. The clear password
    // never reaches the registry.
    void addSigner(const QString &name, const QString &password)
    {
        grid.CellPasswords->Add(cipher::makeVerifier(password), name);
    }
    // Running total of Changed since set-up. It is never reset, so later expectations in a test
    // include the earlier signals.
    int changes = 0;
};

// ---- Table password ----

TEST_F(Protection, ATablePasswordIsSetRemovedAndChangedAsAVerifier)
{
    DialogScript script;
    // The answer must be queued before the command, which does not return until its dialog has
    // been dealt with.
    script.then(twice(u"Abc1"_s));
    grid.SetTablePassword();
    EXPECT_TRUE(grid.Encrypted);
    EXPECT_TRUE(cipher::isVerifier(grid.Password()));
    EXPECT_TRUE(cipher::verify(grid.Password(), u"Abc1"_s));
    EXPECT_EQ(changes, 1);

    // already protected: nothing shown, nothing raised
    grid.SetTablePassword();
    EXPECT_EQ(changes, 1);

    // Here txtPassWord takes the old password and txtConfirm the new one. The first attempt
    // differs from the real password in letter case alone, which is enough to be refused.
    script
        .then(DialogScript::typeAndClick({{u"txtPassWord"_s, u"abc1"_s}, {u"txtConfirm"_s, u"New2"_s}},
                                         u"cmdOK"_s))
        .then(DialogScript::typeAndClick({{u"txtPassWord"_s, u"Abc1"_s}, {u"txtConfirm"_s, u"New2"_s}},
                                         u"cmdOK"_s));
    grid.ModifyTablePassword(); // wrong old password: silent
    EXPECT_TRUE(cipher::verify(grid.Password(), u"Abc1"_s));
    EXPECT_TRUE(boxes().isEmpty());
    grid.ModifyTablePassword();
    EXPECT_TRUE(cipher::verify(grid.Password(), u"New2"_s));
    // One box after two attempts: the success notice belongs to the second, and the refused one
    // added nothing.
    EXPECT_EQ(boxes(), QList<ui::MessageBox>{notice(u"密码修改成功！"_s)});
    EXPECT_EQ(changes, 2);

    // Three dialogs for three calls: the replaced password, a cancel, then the current password.
    // The first two leave the count at 2 and the third brings it to 3.
    script.then(prompt(u"Abc1"_s)).then(cancel()).then(prompt(u"New2"_s));
    grid.CancelTablePassword(); // the old password no longer opens it
    grid.CancelTablePassword();
    EXPECT_TRUE(grid.Encrypted);
    EXPECT_EQ(changes, 2);
    grid.CancelTablePassword();
    EXPECT_FALSE(grid.Encrypted);
    EXPECT_TRUE(grid.Password().isEmpty()); // removal clears it
    EXPECT_EQ(changes, 3);
}

TEST_F(Protection, UnprotectedTablesRefuseRemovalAndChangeAndACancelledSetChangesNothing)
{
    // No script is queued yet, as both commands must refuse before opening a password dialog. Each
    // has its own wording, so the two expected texts differ.
    grid.CancelTablePassword();
    grid.ModifyTablePassword();
    EXPECT_EQ(boxes(), (QList<ui::MessageBox>{notice(u"表格未加密！"_s), notice(u"表格尚未加密！"_s)}));
    DialogScript script;
    script.then(cancel());
    grid.SetTablePassword();
    EXPECT_FALSE(grid.Encrypted);
    EXPECT_EQ(changes, 0);
}

TEST_F(Protection, ThePasswordPropertyRefusesChineseAndKeepsOnlyAVerifier)
{
    // Goes through the dispatch interface as a host would, which also produces the property
    // notification checked below. Setting the password this way does not raise Changed, unlike
    // SetTablePassword.
    automation::putProperty(grid, lattix::QGrid2::dispatchInterface(), u"Password"_s, u"latin"_s, {});
    const QString verifier = grid.Password();
    EXPECT_TRUE(cipher::verify(verifier, u"latin"_s));
    EXPECT_TRUE(notified.contains(u"Password"_s));
    // A refused value must leave the earlier verifier untouched, not clear it, so the stored
    // string is compared before and after.
    grid.setPassword(u"密码"_s);
    EXPECT_EQ(grid.Password(), verifier);
    EXPECT_EQ(boxes(), (QList<ui::MessageBox>{{u"请不要在密码中使用汉字，谢谢合作！"_s, ui::Icon::Information,
                                               ui::Buttons::Ok, u"提示消息"_s}}));
    EXPECT_EQ(changes, 0);
}

// ---- The table file ----

TEST_F(Protection, AProtectedTableFileHoldsOnlyVerifiersAndOpensWithTheRightPassword)
{
    DialogScript script;
    // Three kinds of password go into one file: table, cell and signer. They have distinct texts
    // so that the byte search below can tell which one leaked.
    script.then(twice(u"TablePw"_s));
    grid.SetTablePassword();
    protect(*grid.Cell(1, 1), u"CellPw"_s);
    addSigner(u"张三"_s, u"SignerPw"_s);
    QTemporaryDir dir;
    QString file = dir.filePath(u"t.grd"_s);
    ASSERT_GT(grid.SaveData(file), 0);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // The list holds C strings; the declared loop type converts each to a QByteArray, which
    // contains() searches for in the raw file bytes.
    for (const QByteArray clear : {"TablePw", "CellPw", "SignerPw"})
        EXPECT_FALSE(bytes.contains(clear)) << clear.constData();

    // Each pair is what is typed and what LoadData returns. A wrong letter case and an empty entry
    // give 0; the right password gives the file size plus 2, so a file of 500 bytes gives 502.
    for (const auto &[typed, result] : {std::pair{u"tablepw"_s, 0}, std::pair{QString(), 0},
                                        std::pair{u"TablePw"_s, int(bytes.size() + 2)}}) {
        // A new grid for each attempt, so nothing from an earlier load can make a later one look
        // right.
        lattix::QGrid2 other;
        other.UserControl_InitProperties();
        int invalid = 0;
        QObject::connect(&other, &lattix::QGrid2::TablePasswordInvalid, [&] { ++invalid; });
        // Recording has to start before LoadData, because the signers are announced while the file
        // is being read.
        const auto signers = edittesting::record(&other, &lattix::QGrid2::FireAddSigner);
        script.then(DialogScript::typeAndClick({{u"txtPassword"_s, typed}}, u"cmdOK"_s));
        EXPECT_EQ(other.LoadData(file), result) << qPrintable(typed);
        // TablePasswordInvalid is raised once for a refused password and not at all for the right
        // one.
        EXPECT_EQ(invalid, result == 0 ? 1 : 0);
        EXPECT_EQ(other.Encrypted, result != 0);
        if (result == 0) continue;
        EXPECT_TRUE(cipher::verify(other.Password(), u"TablePw"_s));
        // The cell password survives the round trip as something that can still be checked, and
        // the check still tells letter cases apart.
        EXPECT_TRUE(lattix::passwordOpens(*other.Cell(1, 1), u"CellPw"_s));
        EXPECT_FALSE(lattix::passwordOpens(*other.Cell(1, 1), u"cellpw"_s));
        ASSERT_EQ(signers->size(), 1);
        EXPECT_EQ(signers->at(0).at(1).toString(), u"张三"_s);
        EXPECT_TRUE(lattix::signerByPassword(*other.CellPasswords, u"SignerPw"_s));
    }
}

// ---- Cell and range edit passwords ----

TEST_F(Protection, EncryptEditMarksTheSelectionAndTellsEachRefusedCell)
{
    grid.setRows(3);
    auto range = viewtesting::addBodyRange(grid, 2, 2, 3, 3, QString());
    // The range covers four of the nine selected cells and already has a password in force, so it
    // must be refused, not just marked again.
    protect(*range, u"pw"_s);
    grid.Cell(1, 2)->Locked = true;
    makeSignatureBox(*grid.Cell(1, 3)); // an unsigned signature box becomes an edit item
    selectBody(1, 1, 3, 3);
    grid.EncryptEdit();
    const QString rangeMessage = u"列的合并单元格已经加密，请先清除该合并单元格的密码！"_s;
    // Boxes follow the walk row by row. The range is refused once for each of its four cells, and
    // the message gives the visited cell, such as row 2 column 3, not the range's first cell.
    EXPECT_EQ(boxes(), (QList<ui::MessageBox>{warning(u"单元格已经被锁定，拒绝操作！"_s),
                                              warning(u"正文表格起始行列号位于第2行第2"_s + rangeMessage),
                                              warning(u"正文表格起始行列号位于第2行第3"_s + rangeMessage),
                                              warning(u"正文表格起始行列号位于第3行第2"_s + rangeMessage),
                                              warning(u"正文表格起始行列号位于第3行第3"_s + rangeMessage)}));
    // The cells left over from the nine: not locked and not in the range. Marking gives them the
    // edit type but no password, so AlreadyEncrypt stays false until one is set.
    for (const auto &[row, col] : {std::pair{1, 1}, {1, 3}, {2, 1}, {3, 1}}) {
        EXPECT_TRUE(grid.Cell(row, col)->Encrypted) << row << col;
        EXPECT_EQ(grid.Cell(row, col)->PasswordType(), lattix::ToEdit);
        EXPECT_FALSE(grid.Cell(row, col)->AlreadyEncrypt());
    }
    EXPECT_FALSE(grid.Cell(1, 2)->Encrypted);
    // Marking alone does not raise Changed; setting a password on the current item does.
    EXPECT_EQ(changes, 0);
}

// Every selected cell beside a merged range is visited; the range is decided once.
TEST_F(Protection, DeEncryptUnmarksEveryCellBesideAMergedRange)
{
    auto range = viewtesting::addBodyRange(grid, 1, 1, 2, 2, QString());
    range->Encrypted = true;
    grid.Cell(1, 3)->Encrypted = true;
    grid.Cell(2, 3)->Encrypted = true;
    grid.Cell(2, 3)->Locked = true; // not looked at
    // Six cells are selected: four belong to the range and two stand to its right in column 3.
    selectBody(1, 1, 2, 3);
    grid.DeEncrypt();
    EXPECT_FALSE(range->Encrypted);
    EXPECT_FALSE(grid.Cell(1, 3)->Encrypted);
    EXPECT_FALSE(grid.Cell(2, 3)->Encrypted);
    // The range loses its mark at the first of its cells. If the other three were judged again,
    // they would find it unmarked and each add a refusal box.
    EXPECT_TRUE(boxes().isEmpty());

    protect(*grid.Cell(1, 3), u"pw"_s);
    grid.DeEncrypt();
    // Three boxes for six cells: the range, now unmarked; cell (1,3), with a password in force;
    // and cell (2,3), also unmarked. The lock on (2,3) does not alter its message.
    EXPECT_EQ(boxes(), (QList<ui::MessageBox>{
                           warning(u"非加密单元格类型，拒绝操作！"_s),
                           warning(u"正文表格位于第1行第3列的单元格已经加密，请先清除该单元格的密码！"_s),
                           warning(u"非加密单元格类型，拒绝操作！"_s)}));
    EXPECT_TRUE(grid.Cell(1, 3)->AlreadyEncrypt());
}

TEST_F(Protection, ACurrentItemGetsAPasswordAndLosesItWithTheRightOne)
{
    focusBody(2, 2);
    CellBase &cell = *grid.Cell(2, 2);
    DialogScript script;
    // One dialog per call: the empty entry is refused with a box and leaves the cell unmarked,
    // then the second call succeeds. A body cell is asked for its password once, without a
    // confirmation.
    script.then(prompt(QString())).then(prompt(u"pw"_s));
    grid.MakeCellRangePassword(); // no empty password
    EXPECT_EQ(boxes(), QList<ui::MessageBox>{warning(u"密码不能为空！"_s)});
    EXPECT_FALSE(cell.Encrypted);
    grid.MakeCellRangePassword();
    EXPECT_TRUE(cell.Encrypted && cell.AlreadyEncrypt());
    EXPECT_EQ(cell.PasswordType(), lattix::ToEdit);
    EXPECT_TRUE(cipher::isVerifier(cell.Password()));
    EXPECT_TRUE(lattix::passwordOpens(cell, u"pw"_s));
    EXPECT_EQ(changes, 1);

    scripted().clearBoxes();
    // With No the command ends at the question, so no password dialog is queued for this call.
    scripted().answer(ui::Answer::No);
    grid.MakeCellRangePassword();
    scripted().answer(ui::Answer::Yes);
    script.then(prompt(u"PW"_s));
    grid.MakeCellRangePassword();
    EXPECT_TRUE(cell.AlreadyEncrypt());
    EXPECT_EQ(changes, 1);
    // Both boxes are the question, one per call. The wrong password, PW for pw, is refused without
    // a box of its own.
    EXPECT_EQ(boxes().size(), 2);
    EXPECT_EQ(boxes()[0], (ui::MessageBox{u"已经加密！是否要取消加密？"_s, ui::Icon::Information,
                                          ui::Buttons::YesNo, u"消息"_s}));

    scripted().answer(ui::Answer::Yes);
    script.then(prompt(u"pw"_s));
    grid.MakeCellRangePassword();
    EXPECT_FALSE(cell.Encrypted || cell.AlreadyEncrypt());
    EXPECT_TRUE(cell.Password().isEmpty()); // removal clears the verifier
    EXPECT_EQ(changes, 2);
}

TEST_F(Protection, FootItemsAskTwiceForACellAndACancelledRangeRaisesNoChanged)
{
    grid.setFootCols(3);
    // The range takes columns 2 and 3 of foot row 1 and leaves (1,1) as an ordinary cell, so one
    // row covers both cases.
    auto range = viewtesting::addBandRange(*grid.FootCells, *grid.FootRanges, 3, 1, 2, 1, 3, QString());
    focusFoot(1, 1);
    DialogScript script;
    script.then([](QDialog &dialog) {
        // A single foot cell is given its password in the two-field form that also serves the
        // table password, so a confirmation has to be typed. The range below gets the one-field
        // form.
        EXPECT_EQ(dialog.objectName(), u"frmSetTablePassword"_s);
        twice(u"foot"_s)(dialog);
    });
    grid.MakeCellRangePassword();
    EXPECT_TRUE(lattix::passwordOpens(*grid.FootCell(1, 1), u"foot"_s));
    EXPECT_EQ(changes, 1);

    // Column 3 is the far end of the range, so the command has to find the range from a cell other
    // than its first.
    focusFoot(1, 3);
    script.then([](QDialog &dialog) {
        EXPECT_EQ(dialog.objectName(), u"frmPassword"_s);
        DialogScript::click(dialog, u"cmdCancel"_s);
    });
    grid.MakeCellRangePassword();
    EXPECT_FALSE(range->Encrypted);
    EXPECT_EQ(changes, 1);
}

TEST_F(Protection, RemovingASignatureByItsPasswordClearsTheSignersName)
{
    addSigner(u"李四"_s, u"sig"_s);
    CellBase &cell = *grid.Cell(1, 1);
    makeSignatureBox(cell);
    focusBody(1, 1);
    DialogScript script;
    // The first answer signs and the second removes the signature; each raises Changed once,
    // giving the 2 checked at the end.
    script.then(prompt(u"sig"_s)).then(prompt(u"sig"_s));
    grid.Sign();
    EXPECT_EQ(cell.Text(), u"李四"_s);
    grid.CancelCellRangePassword();
    EXPECT_TRUE(cell.Text().isEmpty());
    EXPECT_TRUE(cell.Password().isEmpty());
    // This command takes away the signature mark too, leaving an ordinary cell. CancelSign, in
    // contrast, leaves an empty signature box that can be signed again.
    EXPECT_FALSE(cell.Encrypted || cell.AlreadyEncrypt());
    EXPECT_EQ(changes, 2);
}

TEST_F(Protection, CancelCellRangePasswordTellsWhatIsNotThere)
{
    // Body and foot word the missing password differently. The last case is both locked and
    // without a password, and expects the lock message, so the lock is checked first.
    struct
    {
        bool foot, encrypted, locked;
        ui::MessageBox box;
    } cases[] = {{false, true, false, notice(u"尚未加密？"_s)},
                 {true, true, false, notice(u"尚未加密！"_s)},
                 {false, false, false, notice(u"非加密类型单元格！"_s)},
                 {true, true, true, warning(u"单元格已经被锁定，拒绝操作！"_s)}};
    for (const auto &c : cases) {
        scripted().clearBoxes();
        CellBase &item = c.foot ? *grid.FootCell(1, 1) : *grid.Cell(1, 1);
        // Both fields are written on every pass, because the same two cells are reused and would
        // otherwise keep the state of an earlier case.
        item.Encrypted = c.encrypted;
        item.Locked = c.locked;
        c.foot ? focusFoot(1, 1) : focusBody(1, 1);
        // focusBody does not clear FootGotFocus, so without this line the third case, a body cell,
        // would still carry the foot focus from the second.
        grid.FootGotFocus = c.foot;
        grid.CancelCellRangePassword();
        EXPECT_EQ(boxes(), QList<ui::MessageBox>{c.box});
    }
}

TEST_F(Protection, ARangeLosesItsPasswordWithTheRightOneOnly)
{
    auto range = viewtesting::addBodyRange(grid, 1, 1, 2, 2, QString());
    protect(*range, u"rp"_s);
    // The focus is on the range's last cell, yet the password asked for and removed is the
    // range's.
    focusBody(2, 2);
    DialogScript script;
    script.then(prompt(u"RP"_s)).then(prompt(u"rp"_s));
    grid.CancelCellRangePassword();
    EXPECT_TRUE(range->AlreadyEncrypt());
    grid.CancelCellRangePassword();
    EXPECT_FALSE(range->Encrypted || range->AlreadyEncrypt());
    EXPECT_EQ(changes, 1);
}

TEST_F(Protection, ABatchPasswordGoesToEveryFreeItemOfTheSelection)
{
    grid.setSubCols(3);
    grid.GotFocus = false;
    grid.SubGotFocus = true;
    grid.SubCurrentFromRow = grid.SubCurrentToRow = 1;
    grid.SubCurrentFromCol = 1;
    grid.SubCurrentToCol = 3;
    grid.SubCell(1, 2)->Locked = true;
    DialogScript script;
    // One dialog serves the whole batch: the password typed here goes to columns 1 and 3, while
    // the locked column 2 is passed over with a message giving its position.
    script.then(twice(u"batch"_s));
    grid.MakeBatchCellRangePassword();
    EXPECT_TRUE(lattix::passwordOpens(*grid.SubCell(1, 1), u"batch"_s));
    EXPECT_TRUE(lattix::passwordOpens(*grid.SubCell(1, 3), u"batch"_s));
    EXPECT_FALSE(grid.SubCell(1, 2)->AlreadyEncrypt());
    EXPECT_EQ(boxes(), QList<ui::MessageBox>{warning(
                           u"位于表格眉签第1行第2列的单元格已经被锁定，对该单元格的加密操作被拒绝！"_s)});
    // The busy state must be over once the batch returns, even though one item was refused on the
    // way.
    EXPECT_FALSE(scripted().isBusy());
    // A batch does not raise Changed, unlike setting a password on the current item.
    EXPECT_EQ(changes, 0);
}

// A range over two rows of the selection is protected in its first row and refused in its second.
TEST_F(Protection, ABatchMeetsARangeOnceInEachOfItsRows)
{
    grid.setRows(3);
    auto range = viewtesting::addBodyRange(grid, 2, 1, 3, 2, QString());
    // The walk meets the range at (2,1) and protects it, then passes (2,2) as the same range. At
    // (3,1) it finds the range protected and reports it once, then passes (3,2). Cells (2,3) and
    // (3,3) are protected on their own.
    selectBody(2, 1, 3, 3);
    DialogScript script;
    script.then(twice(u"b"_s));
    grid.MakeBatchCellRangePassword();
    EXPECT_TRUE(lattix::passwordOpens(*range, u"b"_s));
    EXPECT_TRUE(lattix::passwordOpens(*grid.Cell(2, 3), u"b"_s));
    EXPECT_TRUE(lattix::passwordOpens(*grid.Cell(3, 3), u"b"_s));
    EXPECT_EQ(
        boxes(),
        QList<ui::MessageBox>{notice(
            u"起始行列位于表格正文第3行第1列的合并单元格区域已经被加密，对该合并单元格区域的加密操作被拒绝！"_s)});
}

// ---- Signer registry and dialog ----

TEST_F(Protection, RegistryKeysIgnoreLetterCase)
{
    lattix::CellPasswords signers;
    signers.Add(u"$argon2id$Key"_s, u"A"_s);
    ASSERT_TRUE(signers.Item(u"$ARGON2ID$KEY"_s));
    EXPECT_EQ(signers.Item(u"$argon2id$key"_s)->SignName, u"A"_s);
    int number = 0;
    // If Add let the duplicate in, number would stay 0 and the check below would fail. 457 is the
    // Visual Basic error for a key already present in a collection.
    try {
        signers.Add(u"$ARGON2ID$key"_s, u"B"_s);
    } catch (const vb::RuntimeError &error) {
        number = error.number();
    }
    EXPECT_EQ(number, 457);
    EXPECT_EQ(signers.Count(), 1);
}

// The grid relays the additions of whichever registry its field holds at the time: one a host puts there is
// heard at once, and one it replaced is no longer heard.
TEST_F(Protection, AddingToARegistryTheHostAssignedRaisesFireAddSigner)
{
    const auto added = edittesting::record(&grid, &lattix::QGrid2::FireAddSigner);
    // Holding the old registry keeps it alive after the field is reassigned, so an addition to it
    // can be tried and shown to go unheard.
    const auto replaced = grid.CellPasswords;
    const auto hosts = std::make_shared<lattix::CellPasswords>();
    grid.CellPasswords = hosts;
    hosts->Add(u"K8"_s, u"乙"_s);
    ASSERT_EQ(added->size(), 1);
    EXPECT_EQ(added->at(0), (QVariantList{u"K8"_s, u"乙"_s}));
    replaced->Add(u"K9"_s, u"丙"_s);
    EXPECT_EQ(added->size(), 1);

    // Two grids sharing one registry both tell their hosts.
    lattix::QGrid2 second;
    const auto secondAdded = edittesting::record(&second, &lattix::QGrid2::FireAddSigner);
    second.CellPasswords = hosts;
    hosts->Add(u"K10"_s, u"丁"_s);
    // The shared addition brings the first grid from 1 to 2 and gives the second its first, so
    // assigning the registry to another grid does not cut off the one that had it.
    EXPECT_EQ(added->size(), 2);
    EXPECT_EQ(secondAdded->size(), 1);
}

TEST_F(Protection, TheSignerDialogChecksNamePasswordAndConfirmationInOrder)
{
    // Added before recording starts, so the recorded list holds just the signers added through the
    // dialog.
    addSigner(u"Ann"_s, u"used"_s);
    const auto added = edittesting::record(&grid, &lattix::QGrid2::FireAddSigner);
    // Rows break later rules too, which fixes the order of the checks: the existing name Ann is
    // refused before the mismatch of x and y is noticed, and a password in Chinese before its
    // empty confirmation. That entry shows the same box twice. Signers are found by password
    // alone, so the last row refuses one already in use.
    const struct
    {
        const char16_t *name, *password, *confirm;
        QList<ui::MessageBox> boxes;
    } refusals[] = {
        {u"", u"x", u"x", {warning(u"姓名不能为空！"_s)}},
        {u"Ann", u"x", u"y", {warning(u"你输入的名字已存在！"_s)}},
        {u"Bob",
         u"甲乙",
         u"",
         {warning(u"请不要在密码中输入汉字或其他特殊符号，谢谢合作！"_s),
          warning(u"请不要在密码中输入汉字或其他特殊符号，谢谢合作！"_s)}},
        {u"Bob", u"", u"", {warning(u"密码不能为空！"_s)}},
        {u"Bob", u"pw", u"pW", {warning(u"密码不一致，请重新输入！"_s)}},
        {u"Bob", u"used", u"used", {warning(u"你输入的密码已经被使用，请重新输入密码！"_s)}},
    };
    QStringList treeBefore, treeAfter;
    QList<int> addedWhileOpen;
    DialogScript script;
    script.then([&](QDialog &dialog) {
        auto *tree = dialog.findChild<QTreeWidget *>(u"Tr"_s);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            treeBefore << tree->topLevelItem(i)->text(0);
        for (const auto &r : refusals) {
            // Boxes are cleared per row so each is compared with its own refusal. A refused entry
            // leaves the dialog open, so the next row can be typed into the same one.
            scripted().clearBoxes();
            DialogScript::typeAndClick({{u"txtName"_s, QString::fromUtf16(r.name)},
                                        {u"txtPassWord"_s, QString::fromUtf16(r.password)},
                                        {u"txtConfirm"_s, QString::fromUtf16(r.confirm)}},
                                       u"cmdOK"_s)(dialog);
            EXPECT_EQ(boxes(), r.boxes) << qPrintable(QString::fromUtf16(r.name));
        }
        // names differing in letter case are two signers
        DialogScript::typeAndClick(
            {{u"txtName"_s, u"ann"_s}, {u"txtPassWord"_s, u"p1"_s}, {u"txtConfirm"_s, u"p1"_s}},
            u"cmdOK"_s)(dialog);
        DialogScript::typeAndClick(
            {{u"txtName"_s, u"Bob"_s}, {u"txtPassWord"_s, u"p2"_s}, {u"txtConfirm"_s, u"p2"_s}},
            u"cmdOK"_s)(dialog);
        // Taken while the dialog is still open: FireAddSigner has been raised for both additions,
        // but Changed not yet. It comes once after closing, however many were added, hence 1
        // below.
        addedWhileOpen << int(added->size()) << changes;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            treeAfter << tree->topLevelItem(i)->text(0);
        DialogScript::click(dialog, u"cmdClose"_s);
    });
    grid.CreateSigner();
    EXPECT_EQ(treeBefore, QStringList{u"Ann"_s});
    EXPECT_EQ(treeAfter, (QStringList{u"Ann"_s, u"ann"_s, u"Bob"_s}));
    EXPECT_EQ(addedWhileOpen, (QList<int>{2, 0}));
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(grid.CellPasswords->Count(), 3);
    // Entry 1 is Bob, since ann was added before him; argument 0 is the registry key, which is the
    // verifier of his password.
    const QString bobKey = added->at(1).at(0).toString();
    EXPECT_TRUE(cipher::verify(bobKey, u"p2"_s));
    EXPECT_EQ(grid.CellPasswords->Item(bobKey)->SignName, u"Bob"_s);
    EXPECT_EQ(boxes().last(), notice(u"添加Bob成功！"_s));

    script.then([](QDialog &dialog) { dialog.close(); });
    grid.CreateSigner(); // closed without adding
    EXPECT_EQ(changes, 1);
}

TEST_F(Protection, AFailingFireAddSignerHandlerShowsTheErrorBoxAndTheDialogGoesOn)
{
    // Stands in for a host whose handler fails in the middle of an addition.
    QObject::connect(&grid, &lattix::QGrid2::FireAddSigner,
                     [] { throw vb::RuntimeError(vb::ErrorNumber::Overflow); });
    bool stayedOpen = false;
    DialogScript script;
    script.then([&](QDialog &dialog) {
        DialogScript::typeAndClick(
            {{u"txtName"_s, u"N"_s}, {u"txtPassWord"_s, u"p"_s}, {u"txtConfirm"_s, u"p"_s}},
            u"cmdOK"_s)(dialog);
        // Has to be read before close(), which would hide the dialog in any case.
        stayedOpen = dialog.isVisible();
        dialog.close();
    });
    grid.CreateSigner();
    EXPECT_TRUE(stayedOpen);
    // The signer stays registered although the handler threw. The error box is the only one, so
    // the success notice is not shown.
    EXPECT_EQ(grid.CellPasswords->Count(), 1);
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].title, u"Errer Code:frmSign cmdOK"_s);
}

// ---- Signatures ----

TEST_F(Protection, EncryptSignMarksSignatureBoxesAndTellsEachRefusal)
{
    grid.setFootRows(2);
    grid.FootCell(1, 2)->Locked = true;
    CellBase &signedCell = *grid.FootCell(2, 1);
    makeSignatureBox(signedCell);
    // Turns the box into a signed one, which EncryptSign must refuse rather than reset.
    signedCell.setAlreadyEncrypt(true);
    grid.GotFocus = false;
    grid.FootGotFocus = true;
    // The selection is rows 1 to 2 by columns 1 to 2: (1,1) and (2,2) get marked, (1,2) is locked
    // and (2,1) is signed. The boxes come in that walking order.
    grid.FootCurrentFromRow = grid.FootCurrentFromCol = 1;
    grid.FootCurrentToRow = grid.FootCurrentToCol = 2;
    grid.EncryptSign();
    EXPECT_EQ(boxes(),
              (QList<ui::MessageBox>{
                  warning(u"单元格已经被锁定，拒绝操作！"_s),
                  warning(u"脚签表格位于第2行第1列的单元格受签名密码保护，请先清除该单元格的密码！"_s)}));
    EXPECT_EQ(grid.FootCell(1, 1)->PasswordType(), lattix::toSign);
    EXPECT_TRUE(grid.FootCell(2, 2)->Encrypted);
    EXPECT_FALSE(grid.FootCell(1, 2)->Encrypted);
    EXPECT_TRUE(signedCell.AlreadyEncrypt());

    scripted().clearBoxes();
    grid.FootCurrentFromRow = 0; // a bound of 0: nothing
    // Unmarked again so that a mark made by the second call would show.
    grid.FootCell(2, 2)->Encrypted = false;
    grid.EncryptSign();
    EXPECT_FALSE(grid.FootCell(2, 2)->Encrypted);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(Protection, ASignedItemHoldsItsSignersVerifierAndOnlyThatSignerCancelsIt)
{
    addSigner(u"甲方"_s, u"a"_s);
    addSigner(u"乙方"_s, u"b"_s);
    // The range starts with a text of its own to show that signing replaces it with the signer's
    // name, and cancelling leaves it empty instead of bringing the old text back.
    auto range = viewtesting::addBodyRange(grid, 1, 2, 2, 3, u"old"_s);
    makeSignatureBox(*range);
    focusBody(2, 3);
    DialogScript script;
    // A password that belongs to no signer is refused without a box; the list checked after the
    // third Sign holds only that call's warning.
    script.then(prompt(u"nobody"_s)).then(prompt(u"a"_s));
    grid.Sign();
    EXPECT_FALSE(range->AlreadyEncrypt());
    grid.Sign();
    EXPECT_EQ(range->Text(), u"甲方"_s);
    EXPECT_TRUE(range->AlreadyEncrypt());
    // The first registry entry is 甲方, added first. The item holds that same verifier string, which
    // is what ties a signature to its signer and serves as the key for Remove below.
    EXPECT_EQ(range->Password(), grid.CellPasswords->begin().operator*()->Password);
    EXPECT_EQ(changes, 1);

    // No answer is queued: an item already signed is refused before a dialog opens.
    grid.Sign();
    EXPECT_EQ(boxes(), QList<ui::MessageBox>{warning(u"已经签名！"_s)});

    script.then(prompt(u"b"_s)).then(cancel()).then(prompt(u"a"_s));
    grid.CancelSign(); // another signer's password
    grid.CancelSign();
    EXPECT_TRUE(range->AlreadyEncrypt());
    EXPECT_EQ(changes, 1);
    grid.CancelSign();
    EXPECT_TRUE(range->Text().isEmpty());
    EXPECT_FALSE(range->AlreadyEncrypt());
    EXPECT_TRUE(range->Password().isEmpty());
    // Cancelling takes off the signature but keeps the item a signature box, which is why it can
    // be signed again straight away below.
    EXPECT_TRUE(range->Encrypted);
    EXPECT_EQ(range->PasswordType(), lattix::toSign);
    EXPECT_EQ(changes, 2);

    // signed again at once; once its signer is gone it cannot be cancelled
    script.then(prompt(u"b"_s)).then(prompt(u"b"_s));
    grid.Sign();
    EXPECT_EQ(range->Text(), u"乙方"_s);
    // The item's own verifier is the signer's key. With that entry gone, even the password that
    // signed it, queued as the second answer, no longer cancels the signature.
    grid.CellPasswords->Remove(range->Password());
    grid.CancelSign();
    EXPECT_TRUE(range->AlreadyEncrypt());
}

TEST_F(Protection, SignAndCancelSignRefuseWhatIsNoSignatureToSignOrCancel)
{
    focusBody(1, 1);
    CellBase &cell = *grid.Cell(1, 1);
    // Five refusals in a row, none opening a dialog: both commands on an ordinary cell, CancelSign
    // on an edit password, CancelSign on an unsigned box, and Sign on a locked box.
    grid.Sign();
    grid.CancelSign();
    protect(cell, u"edit"_s);
    grid.CancelSign();
    // Encrypted is still set from protect(), so these two lines turn the cell into an unsigned
    // signature box.
    cell.setAlreadyEncrypt(false);
    cell.setPasswordType(lattix::toSign);
    grid.CancelSign();
    cell.Locked = true;
    grid.Sign();
    EXPECT_EQ(boxes(), (QList<ui::MessageBox>{warning(u"非签名项目，不能在此签名！"_s),
                                              warning(u"非签名项目，拒绝操作！"_s),
                                              warning(u"非签名项目，拒绝操作！"_s), warning(u"尚未签名！"_s),
                                              warning(u"单元格已经被锁定，不能在此签名！"_s)}));
    EXPECT_EQ(changes, 0);
}

TEST_F(Protection, SigningWithoutSignersOffersTheSignerDialogAndSignsNothing)
{
    makeSignatureBox(*grid.Cell(1, 1));
    focusBody(1, 1);
    // Declining ends the command, so no dialog is queued for this call.
    scripted().answer(ui::Answer::No);
    grid.Sign();
    EXPECT_EQ(boxes(), (QList<ui::MessageBox>{{u"尚未添加签名人员，无法签名，是否现在添加？"_s,
                                               ui::Icon::Information, ui::Buttons::YesNo, u"提示消息"_s}}));
    scripted().answer(ui::Answer::Yes);
    DialogScript script;
    script.then([](QDialog &dialog) {
        EXPECT_EQ(dialog.objectName(), u"frmSign"_s);
        DialogScript::typeAndClick(
            {{u"txtName"_s, u"N"_s}, {u"txtPassWord"_s, u"p"_s}, {u"txtConfirm"_s, u"p"_s}},
            u"cmdOK"_s)(dialog);
        dialog.close();
    });
    grid.Sign();
    EXPECT_EQ(grid.CellPasswords->Count(), 1);
    // Adding a signer does not carry on into signing: the command ends when the signer dialog
    // closes, and the user has to sign again.
    EXPECT_FALSE(grid.Cell(1, 1)->AlreadyEncrypt());
    EXPECT_EQ(changes, 1); // the signer dialog's
}

// ---- The editing gate ----

TEST_F(Protection, TheEditingGateAsksForTheItemsOwnPassword)
{
    CellBase &plain = *grid.Cell(1, 1);
    CellBase &edit = *grid.Cell(1, 2);
    protect(edit, u"e"_s);
    edit.setPasswordKey(u"OtherKey"_s); // keys play no part in the check
    // An ordinary cell passes without a dialog, so nothing is queued.
    EXPECT_TRUE(lattix::QGrid2Access::passEditGate(grid, Region::Body, plain));
    QString shownLabel;
    DialogScript script;
    // Answers the gate's dialog and notes which label it shows, as the label tells whether an edit
    // or a signature password is wanted. The text is captured by value because the returned script
    // runs after this call has ended.
    const auto typeAndNote = [&](const QString &typed) {
        return [&shownLabel, typed](QDialog &dialog) {
            for (auto *label : dialog.findChildren<QLabel *>()) {
                // isVisibleTo asks whether the label would show if the dialog did, so the result
                // does not depend on the dialog being on screen.
                if (label->objectName().startsWith(u"lbl"_s) && label->isVisibleTo(&dialog))
                    shownLabel = label->objectName();
            }
            DialogScript::typeAndClick({{u"txtPassword"_s, typed}}, u"cmdOK"_s)(dialog);
        };
    };
    script.then(typeAndNote(u"E"_s)).then(typeAndNote(u"e"_s));
    EXPECT_FALSE(lattix::QGrid2Access::passEditGate(grid, Region::Body, edit));
    EXPECT_EQ(shownLabel, u"lblCellPassword"_s);
    EXPECT_TRUE(lattix::QGrid2Access::passEditGate(grid, Region::Body, edit));
    // Passing the gate opens the item for editing but leaves its password in force.
    EXPECT_TRUE(edit.AlreadyEncrypt());

    addSigner(u"S"_s, u"s"_s);
    CellBase &signature = *grid.Cell(2, 1);
    makeSignatureBox(signature);
    // Builds by hand the state Sign leaves: the signer's name, the flag and the signer's verifier.
    // setPasswordVerifier is given the verifier itself, where setPassword is given clear text.
    signature.setText(u"S"_s);
    signature.setAlreadyEncrypt(true);
    signature.setPasswordVerifier(grid.CellPasswords->begin().operator*()->Password);
    script.then(typeAndNote(u"s"_s));
    // The right signature password removes the signature, yet the gate still returns false, so
    // this attempt does not lead into editing. The removal accounts for the one Changed below.
    EXPECT_FALSE(lattix::QGrid2Access::passEditGate(grid, Region::Body, signature));
    EXPECT_EQ(shownLabel, u"lblSignPassword"_s);
    EXPECT_TRUE(signature.Text().isEmpty());
    EXPECT_FALSE(signature.AlreadyEncrypt());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(boxes().isEmpty());
}

} // namespace
