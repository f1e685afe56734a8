// The grid's collections: defaults of Add, keys, failures and enumeration order.
#include "gridtesting.h"

#include "grid/model/passwordtext.h"
#include "grid/store/itemprotection.h"
#include "platform/cipher/defaultkey.h"

using namespace Qt::StringLiterals;
using lattix::Cells;
using lattix::MergedRanges;

namespace {

// Adds nothing to BoxTest, whose boxes() the tests read to learn whether a message box was raised.
class CollectionTest : public gridtesting::BoxTest
{
};

// Turns a failure into a number that can be compared: the number of a vb::RuntimeError, or 0 when
// the call returns normally. An exception of another type is not caught here and fails the test
// that made the call.
int errorNumber(const std::function<void()> &call)
{
    try {
        call();
    } catch (const vb::RuntimeError &error) {
        return error.number();
    }
    return 0;
}

TEST_F(CollectionTest, CellsAddGivesTheDefaultCell)
{
    Cells cells;
    // Only the key is given, so what is read below, apart from Index, comes from the defaults of
    // Add or from a new cell.
    const auto cell = cells.Add(7);
    EXPECT_EQ(cell->Index, 7);
    EXPECT_EQ(cell->Text(), QString());
    EXPECT_EQ(cell->nTexts()->Count(), 0);
    EXPECT_FALSE(cell->Merged);
    EXPECT_EQ(cell->ForeColor(), 0);
    EXPECT_EQ(cell->BackColor(), 16777215);
    EXPECT_EQ(cell->MergedRangeID, 0);
    EXPECT_EQ(cell->AlignMent(), lattix::CellCenterCenter);
    EXPECT_EQ(cell->FontName(), u"宋体"_s);
    EXPECT_EQ(cell->FontSize(), 12.0f);
    EXPECT_FALSE(cell->FontUnderline() || cell->FontItalic() || cell->FontBold() || cell->FontStrikethru());
    // The order is left, top, right, bottom. Comparing lists shows all four widths when one of
    // them is wrong.
    EXPECT_EQ(QList<vb::Long>({cell->LineWidthL, cell->LineWidthT, cell->LineWidthR, cell->LineWidthB}),
              QList<vb::Long>({1, 1, 1, 1}));
    EXPECT_FALSE(cell->Locked);
    EXPECT_EQ(cell->TagFlag, -1);
    EXPECT_FALSE(cell->Encrypted);
    EXPECT_FALSE(cell->AlreadyEncrypt());
    EXPECT_EQ(cell->PasswordKey(), u"Tuvak"_s);
    // Not set by Add.
    EXPECT_EQ(cell->Row, 0);
    EXPECT_EQ(cell->Col, 0);
    EXPECT_EQ(cell->PasswordType(), lattix::ToEdit);
    EXPECT_EQ(cell->FlagDay, 0);
    EXPECT_FALSE(cell->LeftDiagonal() || cell->RightDiagonal() || cell->RightLineLocked());
    // The defaults must get through Add without a message to the user.
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(CollectionTest, MergedRangesAddGivesTheDefaultRange)
{
    MergedRanges ranges;
    // The corners stay 0 after Add, so whoever adds a range has to set them before it covers any
    // cell.
    const auto range = ranges.Add(9);
    EXPECT_EQ(range->RangeID, 9);
    EXPECT_EQ(range->nTexts()->Count(), 0);
    EXPECT_EQ(range->BackColor(), 16777215);
    EXPECT_EQ(range->AlignMent(), 37);
    EXPECT_EQ(range->FontName(), u"宋体"_s);
    EXPECT_EQ(range->FontSize(), 12.0f);
    EXPECT_EQ(QList<vb::Long>({range->BeginRow, range->BeginCol, range->EndRow, range->EndCol}),
              QList<vb::Long>({0, 0, 0, 0}));
    EXPECT_EQ(QList<vb::Long>({range->LineWidthL, range->LineWidthT, range->LineWidthR, range->LineWidthB}),
              QList<vb::Long>({1, 1, 1, 1}));
    EXPECT_EQ(range->TagFlag, -1);
    EXPECT_EQ(range->PasswordKey(), u"Tuvak"_s);
    EXPECT_EQ(range->Text(), QString());
    EXPECT_EQ(range->ForeColor(), 0);
    EXPECT_FALSE(range->FontUnderline() || range->FontItalic() || range->FontBold() || range->FontStrikethru());
    EXPECT_EQ(range->RangeWidth, 0.0f);
    EXPECT_EQ(range->RangeHeight, 0.0f);
    EXPECT_FALSE(range->Locked || range->Encrypted || range->AlreadyEncrypt());
    // Not set by Add.
    EXPECT_EQ(range->PasswordType(), lattix::ToEdit);
    EXPECT_TRUE(range->Password().isEmpty());
    EXPECT_EQ(range->FlagDay, 0);
    EXPECT_FALSE(range->LeftDiagonal() || range->RightDiagonal() || range->RightLineLocked()
                 || range->BottomLineLocked());
    EXPECT_TRUE(boxes().isEmpty());
}

// The two collections treat a given line list differently. Cells::Add splits Text into a list of
// its own and ignores the given one, while MergedRanges::Add keeps the very list it was handed.
TEST_F(CollectionTest, LinesComeFromTextNotFromTheGivenList)
{
    auto given = std::make_shared<lattix::nTexts>();
    given->Add(u"other"_s);
    Cells cells;
    Cells::AddArgs args;
    args.Text = u"a\r\nb"_s;
    args.nTexts = given;
    // The text breaks at the line ending, so "a\r\nb" gives the two lines a and b, and "other"
    // from the given list must not appear.
    const auto cell = cells.Add(7, args);
    EXPECT_EQ(cell->nTexts()->texts(), QStringList({u"a"_s, u"b"_s}));
    // Comparing shared pointers compares identity, so a cell that merely held equal lines in
    // another list would pass here.
    EXPECT_NE(cell->nTexts(), given);

    MergedRanges ranges;
    MergedRanges::AddArgs rangeArgs;
    // Text is given as well, to show that it does not make the range drop the list it was handed.
    rangeArgs.Text = u"x\r\ny"_s;
    rangeArgs.nTexts = given;
    EXPECT_EQ(ranges.Add(9, rangeArgs)->nTexts(), given); // shared, not copied
}

// A second Add under a used key raises an error and replaces nothing. The comparisons with the
// first pointer prove that the stored object itself is still there, not an equal one.
TEST_F(CollectionTest, DuplicateKeyFailsAndKeepsTheFirst)
{
    Cells cells;
    const auto first = cells.Add(5);
    EXPECT_EQ(errorNumber([&] { cells.Add(5); }), vb::ErrorNumber::DuplicateKey);
    EXPECT_EQ(cells.Count(), 1);
    EXPECT_EQ(cells.Item(5), first);

    MergedRanges ranges;
    const auto range = ranges.Add(5);
    EXPECT_EQ(errorNumber([&] { ranges.Add(5); }), vb::ErrorNumber::DuplicateKey);
    EXPECT_EQ(ranges.Item(5), range);
}

// Item answers an unknown key with a null pointer, so callers must test the result, whereas Remove
// raises an error. The keys 0 and -1 are treated like any other missing key.
TEST_F(CollectionTest, MissingKeysGiveNoObjectButRemoveFails)
{
    Cells cells;
    cells.Add(1);
    EXPECT_EQ(cells.Item(0), nullptr);
    EXPECT_EQ(cells.Item(-1), nullptr);
    EXPECT_EQ(cells.Item(2), nullptr);
    EXPECT_EQ(errorNumber([&] { cells.Remove(2); }), vb::ErrorNumber::InvalidCall);
    EXPECT_EQ(cells.Count(), 1);

    // The same holds for a collection that never had an item.
    MergedRanges ranges;
    EXPECT_EQ(ranges.Item(3), nullptr);
    EXPECT_EQ(errorNumber([&] { ranges.Remove(3); }), vb::ErrorNumber::InvalidCall);
}

// Items are held by shared pointer. Remove gives up only the collection's reference, so the cell
// and its text last as long as the caller's pointer.
TEST_F(CollectionTest, RemovedItemLivesWhileHeld)
{
    Cells cells;
    Cells::AddArgs args;
    args.Text = u"kept"_s;
    auto held = cells.Add(3, args);
    cells.Remove(3);
    EXPECT_EQ(cells.Count(), 0);
    EXPECT_EQ(held->Text(), u"kept"_s);
}

TEST_F(CollectionTest, EnumerationFollowsInsertionOrder)
{
    Cells cells;
    for (const vb::Long key : {5, 1, 3, 2})
        cells.Add(key);
    // Adding a key again puts it at the end, not in its old place: 5, 1, 3, 2 becomes 5, 3, 2 and
    // then 5, 3, 2, 1. Neither key order nor the first insertion decides.
    cells.Remove(1);
    cells.Add(1);
    QList<vb::Long> order;
    for (const auto &cell : cells)
        order << cell->Index;
    EXPECT_EQ(order, QList<vb::Long>({5, 3, 2, 1}));
    const QVariantList enumerated = cells.NewEnum();
    // The size must be right before front() is called, which is not allowed on an empty list.
    ASSERT_EQ(enumerated.size(), 4);
    EXPECT_EQ(enumerated.front().value<std::shared_ptr<lattix::Cell>>()->Index, 5);

    cells.Clear();
    EXPECT_EQ(cells.Count(), 0);
    // Clearing an empty collection is allowed and changes nothing.
    cells.Clear();
    EXPECT_EQ(cells.Count(), 0);
}

TEST_F(CollectionTest, RowsAndColsAreKeyedByNumberNotPosition)
{
    lattix::Rows rows;
    for (vb::Long r = 1; r <= 5; ++r)
        rows.Add(r, 340.2f);
    // With 3 gone, the fourth row by position is number 5, so Item(4) returning row 4 shows that
    // the lookup goes by number. The later rows are not renumbered.
    rows.Remove(3);
    EXPECT_EQ(rows.Count(), 4);
    ASSERT_NE(rows.Item(4), nullptr);
    EXPECT_EQ(rows.Item(4)->Row, 4);
    EXPECT_EQ(rows.Item(3), nullptr);
    // Add takes the number and the height only; Top stays 0 until something else sets it.
    EXPECT_EQ(rows.Item(4)->Top, 0.0f);
    EXPECT_EQ(errorNumber([&] { rows.Add(4, 1); }), vb::ErrorNumber::DuplicateKey);

    lattix::Cols cols;
    cols.Add(1, 1100);
    cols.Add(2, 900);
    cols.Remove(1);
    // Column 2 is now the first one left, yet it is still found under 2.
    EXPECT_EQ(cols.Item(2)->Width, 900.0f);
    EXPECT_EQ(errorNumber([&] { cols.Remove(1); }), vb::ErrorNumber::InvalidCall);
    cols.Clear();
    EXPECT_EQ(cols.Count(), 0);
}

TEST_F(CollectionTest, LineListAddsCountsAndClears)
{
    lattix::nTexts lines;
    lines.Add(u"one"_s);
    lines.Add(u"two"_s);
    EXPECT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines.texts(), QStringList({u"one"_s, u"two"_s}));
    lines.Clear();
    EXPECT_EQ(lines.Count(), 0);
}

// The refusal reaches the box the grid installs for the page's refusals.
TEST_F(CollectionTest, DoubleByteKeyInAddIsRefusedButTheItemIsStored)
{
    // Installed before Add, because the key is refused while Add is running.
    lattix::setRefusalNotice(&lattix::showPasswordRefusal);
    Cells cells;
    Cells::AddArgs args;
    args.PasswordKey = u"钥匙"_s;
    const auto cell = cells.Add(1, args);
    ASSERT_EQ(cells.Item(1), cell);
    // The refused key leaves the cell with an empty key; it does not fall back to the default one.
    EXPECT_TRUE(cell->PasswordKey().isEmpty());
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().front().text, u"请不要在密钥字符串中使用汉字，谢谢合作！"_s);
}

// The default key is one setting: new cells and ranges take whatever it holds when they are made.
TEST_F(CollectionTest, NewItemsTakeTheDefaultKeySetting)
{
    ASSERT_TRUE(cipher::setDefaultKey(u"Other"_s));
    Cells cells;
    MergedRanges ranges;
    // The keys are copied into strings first, so that the setting can be put back before anything
    // is compared.
    const QString cellKey = cells.Add(1)->PasswordKey();
    const QString rangeKey = ranges.Add(1)->PasswordKey();
    // The setting outlives this test and others expect this default, so it is restored ahead of
    // the expectations.
    cipher::setDefaultKey(u"Tuvak"_s);
    EXPECT_EQ(cellKey, u"Other"_s);
    EXPECT_EQ(rangeKey, u"Other"_s);
    // A cell added to the same collection after the change takes the new value: the setting is
    // read at each Add, not when the collection is made.
    EXPECT_EQ(cells.Add(2)->PasswordKey(), u"Tuvak"_s);
}

TEST_F(CollectionTest, UnitNamesIgnoreLetterCase)
{
    lattix::cUnits units;
    units.Add(u"Abc公司"_s);
    // A unit is found whatever the case of its letters, and a name differing only in case counts
    // as a duplicate. The spelling given first is the one kept.
    EXPECT_NE(units.Item(u"abc公司"_s), nullptr);
    EXPECT_EQ(errorNumber([&] { units.Add(u"ABC公司"_s); }), vb::ErrorNumber::DuplicateKey);
    EXPECT_EQ(units.Count(), 1);
    EXPECT_EQ(units.Item(1)->UnitName, u"Abc公司"_s);
    EXPECT_EQ(units.Item(2), nullptr);
}

TEST_F(CollectionTest, SignerRegistryRaisesAdditionBeforeReturning)
{
    lattix::CellPasswords signers;
    QStringList seen;
    // A functor connected without a context object runs directly inside the emit, so the list is
    // already filled when Add returns. Recording Count() within it shows that the signer is stored
    // before the signal goes out.
    QObject::connect(&signers, &lattix::CellPasswords::RaiseAddSignName,
                     [&](const QString &key, const QString &name) { seen << key << name << QString::number(signers.Count()); });
    signers.Add(u"k1"_s, u"张三"_s);
    EXPECT_EQ(seen, QStringList({u"k1"_s, u"张三"_s, u"1"_s}));
    EXPECT_EQ(errorNumber([&] { signers.Add(u"k1"_s, u"李四"_s); }), vb::ErrorNumber::DuplicateKey);
    // Still the three strings of the first call: an Add that fails sends no signal.
    EXPECT_EQ(seen.size(), 3);
    EXPECT_EQ(signers.Item(u"k1"_s)->SignName, u"张三"_s);
}

} // namespace
