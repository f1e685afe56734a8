// The control right after creation, its small members, its published interface and its destruction.
#include "gridtesting.h"

#include "grid/model/picklists.h"
#include "platform/automation/dispatch.h"
#include "platform/automation/eventsink.h"
#include "platform/ui/timer.h"
#include "platform/ui/windowhandle.h"

#include <QMetaMethod>

using namespace Qt::StringLiterals;
using lattix::QGrid2;
using lattix::QGrid2Access;

namespace {

// The control here is just as its constructor leaves it: UserControl_InitProperties is not called,
// so there are no rows, columns or cells yet.
class CreatedGridTest : public gridtesting::BoxTest
{
protected:
    // The day is passed in so that the date list does not depend on the clock. Its month and day
    // have one digit each, which makes the padded and unpadded forms differ.
    QGrid2 grid{nullptr, QDate(2024, 3, 5)};
};

TEST_F(CreatedGridTest, CollectionsExistAndAreEmpty)
{
    EXPECT_EQ(grid.Cells->Count(), 0);
    EXPECT_EQ(grid.MergedRanges->Count(), 0);
    EXPECT_EQ(grid.SubRanges->Count(), 0);
    EXPECT_EQ(grid.FootRanges->Count(), 0);
    EXPECT_EQ(grid.SubCells->Count(), 0);
    EXPECT_EQ(grid.FootCells->Count(), 0);
    // Counts are not negative, so a sum of zero means that each of the five collections is empty.
    EXPECT_EQ(grid.LLines->Count() + grid.CCircles->Count() + grid.TTriangles->Count() + grid.RRectangles->Count()
                  + grid.TextPots->Count(),
              0);
    EXPECT_EQ(grid.cUnits->Count(), 0);
    EXPECT_EQ(grid.CellPasswords->Count(), 0);
    EXPECT_EQ(QGrid2Access::bufferCells(grid)->Count(), 0);
    EXPECT_EQ(QGrid2Access::bufferRanges(grid)->Count(), 0);
    EXPECT_EQ(QGrid2Access::bufferCell(grid), nullptr);
    for (const auto *rows : {&QGrid2Access::rowList(grid), &QGrid2Access::subRowList(grid),
                             &QGrid2Access::footRowList(grid)})
        EXPECT_EQ(rows->Count(), 0);
    for (const auto *cols : {&QGrid2Access::colList(grid), &QGrid2Access::subColList(grid),
                             &QGrid2Access::footColList(grid)})
        EXPECT_EQ(cols->Count(), 0);
    // The checker returns what it finds wrong, and a page with nothing on it has to pass too.
    EXPECT_TRUE(lattix::checkModel(grid.page()).isEmpty());
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(CreatedGridTest, FieldsAndStoresHoldTheirInitialValues)
{
    // Painting is off at creation, so a host or a test that wants repaints has to switch it on.
    EXPECT_FALSE(grid.PaintMe);
    EXPECT_EQ(grid.CurrentRow(), 1);
    EXPECT_EQ(grid.CurrentCol(), 1);
    EXPECT_EQ(QList<vb::Long>({grid.SubCurrentRow, grid.SubCurrentCol, grid.FootCurrentRow, grid.FootCurrentCol}),
              QList<vb::Long>({1, 1, 1, 1}));
    EXPECT_EQ(QList<vb::Long>({grid.CurrentFromRow, grid.CurrentFromCol, grid.CurrentToRow, grid.CurrentToCol}),
              QList<vb::Long>({1, 1, 1, 1}));
    // The sub-title and foot selections start at 0, unlike the current cells and the body
    // selection above, which start at 1.
    EXPECT_EQ(QList<vb::Long>({grid.SubCurrentFromRow, grid.SubCurrentToCol, grid.FootCurrentFromRow,
                               grid.FootCurrentToCol}),
              QList<vb::Long>({0, 0, 0, 0}));
    // No drawn object is current at the start, and that is -1 rather than 0.
    EXPECT_EQ(QList<vb::Long>({grid.CurLineID, grid.CurCircleID, grid.CurTriID, grid.CurRectID, grid.CurTextID}),
              QList<vb::Long>({-1, -1, -1, -1, -1}));
    EXPECT_EQ(grid.Orientation, 1);
    EXPECT_FALSE(grid.Encrypted);
    EXPECT_TRUE(grid.CanEditTableTitle);
    EXPECT_FALSE(grid.CanEditHighwayName);
    EXPECT_TRUE(grid.Passed);
    EXPECT_FALSE(grid.CanPaste);
    EXPECT_TRUE(grid.PrintSubShade);
    EXPECT_TRUE(grid.PrintFootShade);
    EXPECT_FALSE(grid.IsEmpty);
    EXPECT_FALSE(grid.TableLocked());
    EXPECT_EQ(grid.SubShadeColor(), 13421772);
    EXPECT_EQ(grid.FootShadeColor(), 13421772);
    EXPECT_EQ(grid.ZoomFactor(), 1.0f);
    // Page width, rows and columns are all zero until the properties are initialised. The
    // lifecycle test below calls UserControl_InitProperties and then finds six cells.
    EXPECT_EQ(grid.PageWidth(), 0.0f);
    EXPECT_EQ(grid.Rows(), 0);
    EXPECT_EQ(grid.Cols(), 0);
    EXPECT_TRUE(grid.PasswordKey().isEmpty());
    EXPECT_TRUE(QGrid2Access::structEditIdle(grid));
    EXPECT_TRUE(QGrid2Access::editCommitted(grid));
    EXPECT_EQ(QGrid2Access::editVAlign(grid), 1);
    EXPECT_FALSE(QGrid2Access::layoutDirty(grid));
    // A twip is a fifteenth of a pixel at 96 dots per inch (1440 / 96 = 15). The fraction has no
    // exact float, hence the comparison with tolerance.
    EXPECT_FLOAT_EQ(QGrid2Access::pixelsPerTwipX(grid), 1.0f / 15);
    EXPECT_FLOAT_EQ(QGrid2Access::pixelsPerTwipY(grid), 1.0f / 15);
}

// The slots that remember the last cell or range handed out hold an object before any getter has
// run. Only a later lookup that finds no cell can leave null in one, as
// CellGettersFollowTheKeyRule shows.
TEST_F(CreatedGridTest, HandedOutSlotsStartAsBareObjects)
{
    for (const auto &cell : {QGrid2Access::defCell(grid), QGrid2Access::defSubCell(grid),
                             QGrid2Access::defFootCell(grid)}) {
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->TagFlag, 0);
        EXPECT_TRUE(cell->PasswordKey().isEmpty());
    }
    ASSERT_NE(QGrid2Access::defRange(grid), nullptr);
    EXPECT_EQ(QGrid2Access::defRange(grid)->FontSize(), 0.0f);
}

TEST_F(CreatedGridTest, FiveDistinctFontsAtTheirOwnDefaults)
{
    const QList<gdi::StdFont *> fonts = {grid.Font(), grid.TitleFont(), grid.SubTitleFont(), grid.HighWayFont(),
                                         grid.FootFont()};
    // All ten pairs of fonts are compared by address. If two properties shared one object,
    // changing the title's font, say, would change another font with it.
    for (int i = 0; i < fonts.size(); ++i) {
        ASSERT_NE(fonts[i], nullptr);
        // The expected values come from a fresh StdFont instead of literals, so the test follows
        // the library's default.
        EXPECT_EQ(fonts[i]->Name(), gdi::StdFont().Name());
        EXPECT_EQ(fonts[i]->Size(), gdi::StdFont().Size());
        for (int j = i + 1; j < fonts.size(); ++j)
            EXPECT_NE(fonts[i], fonts[j]);
    }
}

TEST_F(CreatedGridTest, PickListsHoldThePhrasesAndTheDay)
{
    const QListWidget &phrases = QGrid2Access::lstHege(grid);
    // The count is asserted first because item() returns null past the end, and the lines below
    // read through it.
    ASSERT_EQ(phrases.count(), 50);
    EXPECT_EQ(phrases.item(0)->text(), u"合格。"_s);
    EXPECT_EQ(phrases.item(25)->text(), u"不合格。"_s);
    EXPECT_EQ(phrases.item(32)->text(), u"不经检查，符合设计要求。"_s);
    EXPECT_EQ(phrases.item(49)->text(), u"经抽检，不满足设计及规范要求。"_s);
    QStringList listed;
    for (int i = 0; i < phrases.count(); ++i)
        listed << phrases.item(i)->text();
    // The four phrases above pin down single positions; this compares the whole list with its
    // source, in order. The set below then shows that no phrase occurs twice.
    EXPECT_EQ(listed, lattix::passFailPhrases());
    EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()).size(), 50);

    const QListWidget &dates = QGrid2Access::lstRiQi(grid);
    QStringList days;
    for (int i = 0; i < dates.count(); ++i)
        days << dates.item(i)->text();
    // The order matters to this check: padded comes before unpadded with slashes and dots, but
    // after it in the form with Chinese characters.
    EXPECT_EQ(days, QStringList({u"2024/03/05"_s, u"2024/3/5"_s, u"2024.03.05"_s, u"2024.3.5"_s, u"2024年3月5日"_s,
                                 u"2024年03月05日"_s}));
    // The unit list has no fixed entries; AddUnit fills it.
    EXPECT_EQ(QGrid2Access::lstUnit(grid).count(), 0);
    // The control itself is not shown here, so plain isVisible() would be false whatever the
    // list's state. isVisibleTo asks whether the list would appear along with the control.
    EXPECT_FALSE(phrases.isVisibleTo(&grid));
}

TEST(DateChoicesTest, TwoDigitMonthsAndDaysKeepTheirDigits)
{
    // With a two-digit month and day the padded and unpadded forms are the same. The repeats are
    // kept, so there are still six entries, only three of them distinct.
    EXPECT_EQ(lattix::dateChoices(QDate(2023, 12, 25)),
              QStringList({u"2023/12/25"_s, u"2023/12/25"_s, u"2023.12.25"_s, u"2023.12.25"_s, u"2023年12月25日"_s,
                           u"2023年12月25日"_s}));
}

TEST_F(CreatedGridTest, TimersIdleAndHookWatchingTheControl)
{
    const auto timers = QGrid2Access::moveTimers(grid);
    ASSERT_EQ(timers.size(), 20u);
    // The interval is already set while the timer is off, so starting one takes no more than
    // setEnabled(true).
    for (const ui::Timer *timer : timers) {
        EXPECT_FALSE(timer->isEnabled());
        EXPECT_EQ(timer->interval(), 150);
    }
    const snarel::HookWinMsg &hook = QGrid2Access::hook(grid);
    // The hook is running from creation on and is tied to this control's window handle. Its three
    // message fields read -1 at this point.
    EXPECT_TRUE(hook.Begin());
    EXPECT_EQ(hook.hW(), grid.hwnd());
    EXPECT_EQ(QList<qint32>({hook.uMsg(), hook.wParam(), hook.lParam()}), QList<qint32>({-1, -1, -1}));
}

TEST_F(CreatedGridTest, WindowHandleIsTheControlsOwn)
{
    const vb::Long handle = grid.hwnd();
    EXPECT_NE(handle, 0);
    // Asking again must give the same handle, since a host may keep it, and the handle must lead
    // back to this very control.
    EXPECT_EQ(grid.hwnd(), handle);
    EXPECT_EQ(ui::windowFromHandle(handle), &grid);
}

// Names are compared without regard to case, and the first spelling stays: "ROAD CO" adds nothing
// after "Road Co". A repeated name is passed over without a message.
TEST_F(CreatedGridTest, AddUnitKeepsOneEntryPerName)
{
    grid.AddUnit(u"第一工程公司"_s);
    grid.AddUnit(u"第一工程公司"_s);
    grid.AddUnit(u"Road Co"_s);
    grid.AddUnit(u"ROAD CO"_s);
    EXPECT_EQ(grid.cUnits->Count(), 2);
    const auto unit = grid.cUnits->Item(u"第一工程公司"_s);
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->ContractNo.isEmpty());
    EXPECT_TRUE(unit->Tag.isEmpty());
    // The collection and the visible list have to stay in step, with the same two names in the
    // order they were added.
    const QListWidget &list = QGrid2Access::lstUnit(grid);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(0)->text(), u"第一工程公司"_s);
    EXPECT_EQ(list.item(1)->text(), u"Road Co"_s);
    EXPECT_TRUE(boxes().isEmpty());
}

// The grid these tests start from has 2 rows and 3 columns, and the keys below depend on that:
// (row - 1) * 3 + column, from 1 to 6.
class SmallMembersTest : public gridtesting::GridTest
{
};

TEST_F(SmallMembersTest, CellGettersFollowTheKeyRule)
{
    const auto remembered = grid.Cell(1, 1);
    ASSERT_NE(remembered, nullptr);
    // Row or column 0 gives no object and leaves the remembered cell alone.
    EXPECT_EQ(grid.Cell(0, 1), nullptr);
    EXPECT_EQ(grid.Cell(1, 0), nullptr);
    EXPECT_EQ(QGrid2Access::defCell(grid), remembered); // kept when the index is not positive

    // The column is not checked against the grid's width; only the key counts. (1, 4) gives 0 * 3
    // + 4 = 4, which is also the key of (2, 1).
    const auto wrapped = grid.Cell(1, 4); // beyond the last column: the next row's first cell
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(wrapped->Row, 2);
    EXPECT_EQ(wrapped->Col, 1);
    EXPECT_EQ(wrapped, grid.Cell(2, 1));
    EXPECT_EQ(QGrid2Access::defCell(grid), wrapped);

    // Key 2 * 3 + 1 = 7 is positive but has no cell. Unlike with an index of 0, the slot is
    // overwritten, so the cell remembered before is gone.
    EXPECT_EQ(grid.Cell(3, 1), nullptr);
    EXPECT_EQ(QGrid2Access::defCell(grid), nullptr); // no object is remembered too

    // Sub-title and foot cells each have their own slot and follow the same pattern, with null for
    // a place that has no cell.
    const auto sub = grid.SubCell(1, 2);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->Index, 2);
    EXPECT_EQ(QGrid2Access::defSubCell(grid), sub);
    EXPECT_EQ(grid.SubCell(2, 1), nullptr);
    const auto foot = grid.FootCell(1, 1);
    ASSERT_NE(foot, nullptr);
    EXPECT_EQ(QGrid2Access::defFootCell(grid), foot);
    EXPECT_EQ(grid.FootCell(-1, 1), nullptr);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(SmallMembersTest, MergedRangeRefusesARangeThatDoesNotExist)
{
    const auto before = QGrid2Access::defRange(grid);
    // An index that is not positive is turned away silently, without the message that a valid
    // place with no range brings up below.
    EXPECT_EQ(grid.MergedRange(0, 5), nullptr);
    EXPECT_TRUE(boxes().isEmpty());

    EXPECT_EQ(grid.MergedRange(1, 1), nullptr);
    const QList<ui::MessageBox> expected = {
        {u"指定的合并区域不存在，请返回检查！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"无效合并区域"_s}};
    EXPECT_EQ(boxes(), expected);
    // A failed lookup keeps the earlier range in the slot, whereas Cell replaces its slot with
    // null when the key has no cell.
    EXPECT_EQ(QGrid2Access::defRange(grid), before);

    // The range goes straight into the collection, without MergeCell. Its key is that of its first
    // cell: (2, 2) gives 1 * 3 + 2 = 5.
    const auto range = grid.MergedRanges->Add(5);
    range->BeginRow = 2;
    range->BeginCol = 2;
    range->EndRow = 2;
    range->EndCol = 3;
    EXPECT_EQ(grid.MergedRange(2, 2), range);
    EXPECT_EQ(QGrid2Access::defRange(grid), range);
}

TEST_F(SmallMembersTest, NoCellCollectionIsRunTimeError91)
{
    // This drops the control's reference to the collection itself, which is different from an
    // empty collection: a lookup then raises an error instead of giving null.
    grid.Cells.reset();
    try {
        grid.Cell(1, 1);
        // Reached only if the call above does not throw; without it the test would pass with no
        // error raised.
        FAIL() << "no error";
    } catch (const vb::RuntimeError &error) {
        EXPECT_EQ(error.number(), vb::ErrorNumber::ObjectNotSet);
    }
}

// ---- The published interface ----

class InterfaceTest : public gridtesting::GridTest
{
protected:
    // The member table belongs to the class and not to one control, so it is reached without the
    // grid.
    const automation::Interface &iface = QGrid2::dispatchInterface();
};

TEST_F(InterfaceTest, MembersCarryTheirIdentifiers)
{
    // In this sample the upper half of the identifier goes with the kind of member: 0x4003 for
    // fields, 0x6803 for properties with accessors and 0x6003 for methods. Events have small
    // numbers of their own.
    const struct
    {
        QString name;
        qint32 dispId;
        automation::MemberKind kind;
    } sample[] = {
        {u"cUnits"_s, 0x40030008, automation::MemberKind::Property},
        {u"Orientation"_s, 0x40030023, automation::MemberKind::Property},
        {u"DrawRectangle"_s, 0x40030028, automation::MemberKind::Property},
        {u"CurTextID"_s, 0x40030033, automation::MemberKind::Property},
        {u"CurrentToCol"_s, 0x4003008C, automation::MemberKind::Property},
        {u"HighwayGotFocus"_s, 0x4003009D, automation::MemberKind::Property},
        {u"PaintMe"_s, 0x4003009E, automation::MemberKind::Property},
        {u"FootCells"_s, 0x400300C7, automation::MemberKind::Property},
        {u"DeleteLineRDiff"_s, 0x400300D2, automation::MemberKind::Property},
        {u"CellPasswords"_s, 0x400300DD, automation::MemberKind::Property},
        {u"DeleteLine"_s, 0x6003003E, automation::MemberKind::Method},
        {u"AddUnit"_s, 0x60030090, automation::MemberKind::Method},
        {u"PageWidth"_s, 0x6803003C, automation::MemberKind::Property},
        {u"Cell"_s, 0x68030014, automation::MemberKind::Property},
        {u"ForceReset"_s, 0x600300C0, automation::MemberKind::Method},
        {u"MakeEmpty"_s, 0x6003010C, automation::MemberKind::Method},
        {u"hwnd"_s, 0x68030007, automation::MemberKind::Property},
        {u"CellText"_s, 0x68030002, automation::MemberKind::Property},
        {u"LoadDataNoPainting"_s, 0x60030116, automation::MemberKind::Method},
        {u"BlankClick"_s, 1, automation::MemberKind::Event},
        {u"Changed"_s, 6, automation::MemberKind::Event},
        {u"CellTextChange"_s, 46, automation::MemberKind::Event},
        {u"HighWayTextChange"_s, 50, automation::MemberKind::Event},
    };
    for (const auto &entry : sample) {
        const automation::Member *member = iface.find(entry.name);
        // The pointer is checked first because the lines after it read through it; an unknown name
        // has to end the test here.
        ASSERT_NE(member, nullptr) << qPrintable(entry.name);
        EXPECT_EQ(member->dispId, entry.dispId) << qPrintable(entry.name);
        EXPECT_EQ(member->kind, entry.kind) << qPrintable(entry.name);
        // Hosts call properties and methods by number, so for those the number must lead to the
        // same table entry as the name. Events are looked up by name only.
        if (entry.kind != automation::MemberKind::Event) {
            EXPECT_EQ(iface.find(entry.dispId), member) << qPrintable(entry.name);
        }
    }
}

// Every member of the table is implemented: a method by an invokable of its name, a property by a getter,
// a setter or a Q_PROPERTY, an event by a signal.
TEST_F(InterfaceTest, EveryMemberIsReachable)
{
    const QMetaObject *meta = grid.metaObject();
    QSet<QString> invokables;
    QSet<QString> signalNames;
    // Starting at methodOffset leaves out what the base classes declare, so an inherited method or
    // signal that happens to have the right name does not count.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        (method.methodType() == QMetaMethod::Signal ? signalNames : invokables) << QString::fromLatin1(method.name());
    }
    int fields = 0, members = 0, events = 0;
    for (const automation::Member &member : iface.members()) {
        switch (member.kind) {
        case automation::MemberKind::Event:
            ++events;
            EXPECT_TRUE(signalNames.contains(member.name)) << qPrintable(member.name);
            break;
        case automation::MemberKind::Method:
            ++members;
            EXPECT_TRUE(invokables.contains(member.name)) << qPrintable(member.name);
            break;
        case automation::MemberKind::Property:
            // The upper half of the identifier tells fields from properties with accessors.
            // 0x4003009E (PaintMe) masks to 0x40030000 and is a field; 0x6803003C (PageWidth)
            // masks to 0x68030000 and is not.
            if ((member.dispId & 0xFFFF0000) == 0x40030000) {
                ++fields;
                // One comparison covers two failures: a missing property gives -1, and an
                // inherited one gives an index below the offset.
                EXPECT_GE(meta->indexOfProperty(member.name.toLatin1().constData()), meta->propertyOffset())
                    << qPrintable(member.name);
            } else {
                ++members;
                // Either accessor is enough, because some properties go one way only. CellText can
                // be written but not read, so it has just its setter.
                EXPECT_TRUE(invokables.contains(member.name) || invokables.contains(u"set"_s + member.name))
                    << qPrintable(member.name);
            }
            break;
        }
    }
    // The loop can only check members that are in the table. These totals notice one that has
    // dropped out, or one added without updating them.
    EXPECT_EQ(fields, 78);
    EXPECT_EQ(members, 163);
    EXPECT_EQ(events, 50);
}

TEST_F(InterfaceTest, HostCallsByIdentifierAndByName)
{
    EXPECT_EQ(automation::getProperty(grid, iface, 0x6803003C).toFloat(), 11907.0f);
    // Names are found without regard to case: "rows" reaches Rows.
    EXPECT_EQ(automation::getProperty(grid, iface, u"rows"_s).toInt(), 2);
    EXPECT_EQ(automation::getProperty(grid, iface, 0x4003002F).toInt(), -1);

    // Each put is checked through the control's own C++ members, so the value must have arrived in
    // the control itself.
    automation::putProperty(grid, iface, 0x68030027, u"机械表"_s);
    EXPECT_EQ(grid.Title(), u"机械表"_s);
    automation::putProperty(grid, iface, u"TableID"_s, 42);
    EXPECT_EQ(grid.TableID, 42);
    automation::putProperty(grid, iface, 0x4003009E, false);
    EXPECT_FALSE(grid.PaintMe);

    automation::callMethod(grid, iface, 0x60030090, {u"一公司"_s});
    automation::callMethod(grid, iface, u"AddUnit"_s, {u"二公司"_s});
    EXPECT_EQ(grid.cUnits->Count(), 2);

    // The row and column travel as arguments of the property. If the variant held another type,
    // value() would give a null pointer, hence the assertion before the index is read: 1 * 3 + 3 =
    // 6.
    const auto cell = automation::getProperty(grid, iface, 0x68030014, {2, 3}).value<std::shared_ptr<lattix::Cell>>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Index, 6);

    EXPECT_NO_THROW(automation::callMethod(grid, iface, 0x600300C0));
    EXPECT_NO_THROW(automation::callMethod(grid, iface, 0x6003010C));
}

TEST_F(InterfaceTest, WriteOnlyAndUnknownMembersFail)
{
    // Gives the number of the error raised, or 0 if the call went through. Both returns must have
    // the same type, or the compiler could not deduce the lambda's result.
    const auto errorOf = [&](const std::function<void()> &call) {
        try {
            call();
        } catch (const vb::RuntimeError &error) {
            return error.number();
        }
        return 0;
    };
    // Reading a property that can only be written fails with the same error as a name or number
    // that does not exist.
    EXPECT_EQ(errorOf([&] { automation::getProperty(grid, iface, u"CellText"_s, {1, 1}); }),
              vb::ErrorNumber::MemberNotFound);
    EXPECT_EQ(errorOf([&] { automation::getProperty(grid, iface, 0x12345678); }), vb::ErrorNumber::MemberNotFound);
    EXPECT_EQ(errorOf([&] { automation::callMethod(grid, iface, u"NoSuchMember"_s); }),
              vb::ErrorNumber::MemberNotFound);
}

// The table file's writer and readers report a Long to their hosts.
TEST_F(InterfaceTest, TheTableFileMembersGiveALong)
{
    const QMetaObject *meta = grid.metaObject();
    // indexOfMethod needs the exact normalised signature and gives -1 otherwise. The return type
    // is not part of a signature, so a method declared void would still be found; the meta type
    // below is what catches it.
    for (const char *signature : {"SaveData(QString&)", "LoadData(QString&)", "LoadDataNoPainting(QString&)"}) {
        const int index = meta->indexOfMethod(signature);
        ASSERT_GE(index, 0) << signature;
        EXPECT_EQ(meta->method(index).returnMetaType(), QMetaType::fromType<vb::Long>()) << signature;
    }
}

TEST_F(InterfaceTest, EventsReachALateBoundHost)
{
    QStringList received;
    QVariantList arguments;
    // The handler writes to both lists by reference, so they are declared before the sink and
    // outlive it. Names add up in received, while arguments keeps only the latest event's.
    automation::EventSink sink(grid, iface, [&](const automation::Member &event, const QVariantList &args) {
        received << u"%1:%2"_s.arg(event.name).arg(event.dispId);
        arguments = args;
    });
    // The sink connects every event in the table, the same 50 that EveryMemberIsReachable counts.
    EXPECT_EQ(sink.connectedEventCount(), 50);
    Q_EMIT grid.Changed();
    Q_EMIT grid.CellTextChange(3, 2, u"新值"_s);
    EXPECT_EQ(received, QStringList({u"Changed:6"_s, u"CellTextChange:46"_s}));
    EXPECT_EQ(arguments, QVariantList({3, 2, u"新值"_s}));
}

// ---- Destruction ----

TEST(GridLifecycleTest, DestructionReleasesWithoutPumpingEvents)
{
    auto &service = gridtesting::scripted();
    // Both pointers are declared outside the block, so they still hold their objects once the
    // control is gone.
    std::shared_ptr<lattix::Cell> held;
    std::shared_ptr<lattix::Cells> heldCells;
    // The count is taken before the control exists and compared after it is gone, so an event pump
    // anywhere in its life would show, not only one during destruction.
    const int pumpsBefore = service.processEventsCalls();
    {
        QGrid2 grid;
        grid.UserControl_InitProperties();
        held = grid.Cell(2, 3);
        heldCells = grid.Cells;
        // All the timers are running when the control is destroyed, so its teardown has to cope
        // with live ones.
        for (ui::Timer *timer : QGrid2Access::moveTimers(grid))
            timer->setEnabled(true);
    }
    EXPECT_EQ(service.processEventsCalls(), pumpsBefore);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->Index, 6); // a host's reference outlives the control
    // The collection keeps its cells as well: 2 rows by 3 columns make six.
    EXPECT_EQ(heldCells->Count(), 6);
}

} // namespace

namespace {

class PageSwapTest : public gridtesting::GridTest
{
};

// Another page is taken in one swap: its collections themselves, its counts, its fonts in the font objects,
// and its cells keep the fonts they have.
TEST_F(PageSwapTest, ReplacingThePageTakesTheOtherPageWhole)
{
    QGrid2 other;
    other.UserControl_InitProperties();
    other.PaintMe = false; // so the font changes stay with the fonts
    other.setRows(4);
    other.setCols(5);
    other.Cell(4, 5)->setText(u"末"_s);
    other.Font()->setName(u"黑体"_s);
    other.TitleFont()->setSize(26);
    // The pointer is kept to show that the swap hands over the collection object itself and not a
    // copy of its cells.
    const auto cells = other.Cells;
    // This is read after the body font was changed to another name. The swap must leave the cell
    // with this font and not push the new body font into it.
    const QString cellFont = other.Cell(1, 1)->FontName();
    // Counted right before the swap, so that the single repaint expected afterwards can only come
    // from replacePage.
    const int paintsBefore = paints();

    grid.replacePage(other.page());
    EXPECT_EQ(grid.Cells, cells);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Cols(), 5);
    EXPECT_EQ(grid.Cell(4, 5)->Text(), u"末"_s);
    EXPECT_EQ(grid.Font()->Name(), u"黑体"_s);
    // A font object may round the size it is given, so the check compares with the other control's
    // font and not with 26.
    EXPECT_EQ(grid.TitleFont()->Size(), other.TitleFont()->Size());
    // The size is held twice, in the page and in the font object, and the swap must leave the two
    // equal.
    EXPECT_EQ(grid.page().m_titleFont.size, grid.TitleFont()->Size());
    EXPECT_EQ(grid.Cell(1, 1)->FontName(), cellFont);
    EXPECT_EQ(paints(), paintsBefore + 1);
    EXPECT_TRUE(boxes().isEmpty());
    expectConsistent();
}

} // namespace
