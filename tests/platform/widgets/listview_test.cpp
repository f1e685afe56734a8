/*
 * Exercises ListView through its keyed collections and checks the outcome on the Qt side, in item
 * texts, check states and signals. The tests build rows with fill, read a column back from top to
 * bottom with texts, and turn a thrown vb::RuntimeError into its number with errorOf. Clicks are
 * events sent straight to the viewport, which is where an item view receives its mouse input.
 */
#include "platform/widgets/listview.h"

#include "platform/vb/error.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using widgets::ListSortOrder;
using widgets::ListView;

namespace {

// Gives 0 when nothing is thrown, so a call that is wrongly accepted fails the comparison instead
// of ending the test. Exceptions of other types pass through.
int errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const vb::RuntimeError &error) {
        return error.number();
    }
    return 0;
}

QStringList texts(const ListView &list, int column)
{
    QStringList shown;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        shown.append(list.topLevelItem(i)->text(column));
    return shown;
}

// A list of columns ID and Name, with rows keyed "R" and their ID.
void fill(ListView &list, const QList<std::pair<int, QString>> &rows)
{
    // Columns are added on the first call only, so a test can call fill again to add rows to a
    // list that is already sorted.
    if (list.ColumnHeaders().Count() == 0) {
        list.ColumnHeaders().Add(u"ID"_s, u"编号"_s);
        list.ColumnHeaders().Add(u"Name"_s, u"名称"_s, 1500);
    }
    for (const auto &[id, name] : rows) {
        const auto row = list.ListItems().Add(u"R%1"_s.arg(id), QString::number(id));
        row->setTag(id);
        // The row exists before its name does, so a list sorted by name can give it its final
        // place only once this call has run.
        row->ListSubItems().Add(u"Name"_s, name);
    }
}

void press(ListView &list, const QPoint &point)
{
    // The event position is in viewport coordinates. No release follows, so whatever a test sees
    // comes from the press alone.
    QMouseEvent event(QEvent::MouseButtonPress, point, list.viewport()->mapToGlobal(point), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &event);
}

} // namespace

TEST(ListView, RowsAreKeyedAndShowTheirSubItemsInTheirColumns)
{
    ListView list;
    fill(list, {{1, u"挖掘机"_s}, {2, u"装载机"_s}});
    // 1500 twips at 15 twips to the pixel make 100 pixels.
    EXPECT_EQ(list.columnWidth(1), 100) << "1500 twips";
    EXPECT_EQ(list.ListItems().Count(), 2);
    EXPECT_EQ(list.ListItems().Item(u"r2"_s)->Tag(), 2) << "keys compare without regard to case";
    EXPECT_EQ(texts(list, 1), (QStringList{u"挖掘机"_s, u"装载机"_s}));

    list.ListItems().Item(u"R1"_s)->ListSubItems().Item(u"Name"_s)->setText(u"推土机"_s);
    EXPECT_EQ(texts(list, 1).first(), u"推土机"_s);
    list.ListItems().Item(1)->setChecked(true);
    EXPECT_EQ(list.topLevelItem(0)->checkState(0), Qt::Checked);

    // 35602 answers a key already taken, 35601 a key that is not found. Sub-item keys ignore case
    // too: "name" collides with "Name".
    EXPECT_EQ(errorOf([&] { list.ListItems().Add(u"R1"_s, u"x"_s); }), 35602);
    EXPECT_EQ(errorOf([&] { list.ListItems().Remove(u"R9"_s); }), 35601);
    EXPECT_EQ(errorOf([&] { list.ListItems().Item(1)->ListSubItems().Add(u"name"_s, u"x"_s); }), 35602);
    EXPECT_EQ(list.ListItems().Count(), 2);

    // The returned pointer keeps the row alive after its removal, so it can still be used below.
    const auto removed = list.ListItems().Item(u"R1"_s);
    list.ListItems().Remove(u"R1"_s);
    EXPECT_EQ(texts(list, 0), (QStringList{u"2"_s}));
    removed->setText(u"gone"_s); // cut off: shows nowhere and does not fail
    EXPECT_EQ(removed->view(), nullptr);
    list.ListItems().Clear();
    EXPECT_EQ(list.topLevelItemCount(), 0);
    EXPECT_EQ(list.ListItems().Item(u"R2"_s), nullptr);
}

TEST(ListView, SortsByTheTextsOfOneColumnAndKeepsNewRowsInPlace)
{
    ListView list;
    fill(list, {{9, u"b"_s}, {10, u"a"_s}, {2, u"B"_s}});
    list.setSortKey(0);
    list.setSorted(true);
    // The IDs compare as text, not as numbers: "10" comes before "2" because '1' sorts before '2'.
    EXPECT_EQ(texts(list, 0), (QStringList{u"10"_s, u"2"_s, u"9"_s}));
    list.setSortOrder(ListSortOrder::Descending);
    EXPECT_EQ(texts(list, 0), (QStringList{u"9"_s, u"2"_s, u"10"_s}));
    list.setSortOrder(ListSortOrder::Ascending);
    list.setSortKey(1);
    // The names are a for 10, B for 2 and b for 9. B and b count as equal, so 2 stays ahead of 9
    // as in the order last shown, not as in the order of adding.
    EXPECT_EQ(texts(list, 0), (QStringList{u"10"_s, u"2"_s, u"9"_s})) << "equal texts keep their order";
    fill(list, {{5, u"a"_s}});
    // The new row's "a" ties with that of row 10 and goes behind it, ahead of "B".
    EXPECT_EQ(texts(list, 0), (QStringList{u"10"_s, u"5"_s, u"2"_s, u"9"_s}));
    EXPECT_EQ(list.ListItems().Item(2)->Key(), u"R5"_s) << "positions follow the order shown";

    list.setSorted(false);
    fill(list, {{1, u"a"_s}});
    EXPECT_EQ(texts(list, 0).last(), u"1"_s) << "an unsorted list appends";
}

TEST(ListView, AClickSelectsAndReportsTheRowWithoutFlippingItsBox)
{
    ListView list;
    fill(list, {{1, u"甲"_s}, {2, u"乙"_s}});
    list.resize(400, 300);
    list.show();
    QApplication::processEvents();
    QList<widgets::ListItem *> clicks;
    QObject::connect(&list, &ListView::ItemClick, [&](widgets::ListItem *row) { clicks.append(row); });
    const QRect rect = list.visualItemRect(list.topLevelItem(1));
    press(list, QPoint(rect.left() + 8, rect.center().y())); // on the tick box
    press(list, QPoint(rect.left() + 60, rect.center().y())); // on the text
    // The second press lands on the row that is already selected and is reported all the same.
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks.at(0), list.ListItems().Item(2).get());
    EXPECT_FALSE(list.ListItems().Item(2)->Checked());
    EXPECT_TRUE(list.ListItems().Item(2)->Selected());
    EXPECT_EQ(list.SelectedItem()->Key(), u"R2"_s);

    QList<int> columns;
    QObject::connect(&list, &ListView::ColumnClick, [&](widgets::ColumnHeader *column) { columns.append(column->Index()); });
    // Header sections count from 0 and column indexes from 1, so section 1 reports column 2.
    Q_EMIT list.header()->sectionClicked(1);
    ASSERT_EQ(columns.size(), 1);
    EXPECT_EQ(columns.at(0), 2);

    int doubles = 0;
    QObject::connect(&list, &ListView::DblClick, [&] { ++doubles; });
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(5, 5), list.viewport()->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &twice);
    EXPECT_EQ(doubles, 1);

    // Selection is single: selecting row 1 drops row 2, and deselecting row 1 leaves no selected
    // row.
    list.ListItems().Item(1)->setSelected(true);
    EXPECT_FALSE(list.ListItems().Item(2)->Selected());
    list.ListItems().Item(1)->setSelected(false);
    EXPECT_EQ(list.SelectedItem(), nullptr);
}
