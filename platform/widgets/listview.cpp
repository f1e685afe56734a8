/*
 * Shows keyed rows in a QTreeWidget while keeping its own model of them: m_rows holds the rows in
 * display order, and two hashes tie rows to tree items. Changes to the text of a row or sub-item
 * travel through ListItem::changed to showCell, which rewrites the cell and, in the sort column of
 * a sorted list, moves the row. The row vector and the tree's top-level items must keep the same
 * order, so inserting, removing and sorting work on both. Rows are shared with callers and lose
 * their view pointer when they are removed or the view is destroyed.
 */
#include "platform/widgets/listview.h"

#include "platform/widgets/imagelist.h"

#include "platform/gdi/types.h"
#include "platform/ui/eventedge.h"
#include "platform/vb/error.h"

#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace widgets {

namespace {

constexpr int defaultColumnTwips = 1440;

[[noreturn]] void failKeyNotUnique() { throw vb::RuntimeError(ErrorNumber::KeyNotUnique); }

} // namespace

// ---- columns

ColumnHeaders::Pointer ColumnHeaders::Add(const QString &Key, const QString &Text, int widthTwips)
{
    for (const Pointer &column : m_columns) {
        if (!Key.isEmpty() && column->Key().compare(Key, Qt::CaseInsensitive) == 0)
            failKeyNotUnique();
    }
    auto column = std::make_shared<ColumnHeader>(Key, Text, int(m_columns.size()) + 1);
    // Stored first, because addColumn takes the new column count from m_columns.
    m_columns.push_back(column);
    m_view.addColumn(*column, widthTwips > 0 ? widthTwips : defaultColumnTwips);
    return column;
}

ColumnHeaders::Pointer ColumnHeaders::Item(int index) const
{
    return index >= 1 && index <= Count() ? m_columns[size_t(index - 1)] : nullptr;
}

// ---- sub-items

void ListSubItem::setText(const QString &text)
{
    m_text = text;
    if (!m_row)
        return;
    const auto &items = m_row->ListSubItems();
    // A sub-item does not know its position, so it looks itself up; position i is also its tree
    // column, column 0 being the row's own text.
    for (int i = 1; i <= items.Count(); ++i) {
        if (items.Item(i).get() == this)
            m_row->changed(i);
    }
}

ListSubItems::Pointer ListSubItems::Add(const QString &Key, const QString &Text)
{
    if (!Key.isEmpty() && Item(Key))
        failKeyNotUnique();
    auto item = std::make_shared<ListSubItem>(&m_row, Key, Text);
    m_items.push_back(item);
    // Count() is now the new sub-item's position: the first one lands in column 1.
    m_row.changed(Count());
    return item;
}

ListSubItems::Pointer ListSubItems::Item(const QString &Key) const
{
    for (const Pointer &item : m_items) {
        if (item->Key().compare(Key, Qt::CaseInsensitive) == 0)
            return item;
    }
    return nullptr;
}

ListSubItems::Pointer ListSubItems::Item(int index) const
{
    return index >= 1 && index <= Count() ? m_items[size_t(index - 1)] : nullptr;
}

// ---- rows

ListItem::ListItem(ListView *view, const QString &key, const QString &text) : m_view(view), m_key(key), m_text(text)
{
}

void ListItem::setText(const QString &text)
{
    m_text = text;
    changed(0);
}

void ListItem::setChecked(bool checked)
{
    m_checked = checked;
    if (m_view)
        m_view->showRow(this);
}

bool ListItem::Selected() const { return m_view && m_view->SelectedItem().get() == this; }

void ListItem::setSelected(bool selected)
{
    if (!m_view)
        return;
    if (selected)
        m_view->setSelectedItem(this);
    else if (Selected())
        m_view->setSelectedItem(nullptr);
}

void ListItem::EnsureVisible()
{
    if (m_view) {
        if (QTreeWidgetItem *item = m_view->m_itemByRow.value(this))
            m_view->scrollToItem(item);
    }
}

void ListItem::changed(int column)
{
    if (m_view)
        m_view->showCell(this, column);
}

ListItems::Pointer ListItems::Add(const QString &Key, const QString &Text)
{
    // A new row has no sub-items yet, so in a list sorted by column 1 it is first placed by an
    // empty text; adding its first sub-item moves it to its real place through showCell.
    if (!Key.isEmpty() && m_byKey.contains(Key.toCaseFolded()))
        failKeyNotUnique();
    auto row = std::make_shared<ListItem>(&m_view, Key, Text);
    m_view.insertRow(row);
    return row;
}

ListItems::Pointer ListItems::Item(const QString &Key) const
{
    // The hash gives only a plain pointer; the scan below finds the shared pointer that owns the
    // row. Rows with an empty key are not in the hash and so are not found here.
    ListItem *row = m_byKey.value(Key.toCaseFolded());
    if (!row)
        return nullptr;
    for (const Pointer &each : m_rows) {
        if (each.get() == row)
            return each;
    }
    return nullptr;
}

ListItems::Pointer ListItems::Item(int index) const
{
    return index >= 1 && index <= Count() ? m_rows[size_t(index - 1)] : nullptr;
}

void ListItems::Remove(const QString &Key)
{
    ListItem *row = m_byKey.value(Key.toCaseFolded());
    if (!row)
        throw vb::RuntimeError(ErrorNumber::ElementNotFound);
    m_view.removeRow(row);
}

void ListItems::Clear() { m_view.clearRows(); }

// ---- the view

ListView::ListView(QWidget *parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setColumnCount(0);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int logicalIndex) {
        ui::atEventEdge(u"ListView ColumnClick"_s, [&] {
            if (const auto column = m_columns.Item(logicalIndex + 1))
                Q_EMIT ColumnClick(column.get());
        });
    });
    // The keyboard moves the highlight; the list's selected row follows it.
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current, QTreeWidgetItem *) {
        if (current)
            current->setSelected(true);
    });
}

ListView::~ListView()
{
    // Callers may hold rows longer than the view lives; without a view pointer their setters
    // change only the row.
    for (const auto &row : m_rows.m_rows)
        row->m_view = nullptr;
}

void ListView::addColumn(const ColumnHeader &column, int widthTwips)
{
    setColumnCount(m_columns.Count());
    headerItem()->setText(column.Index() - 1, column.Text());
    setColumnWidth(column.Index() - 1, int(std::lround(gdi::twipsToPixels(widthTwips))));
    // Sub-items may have been added before their column: a row's second one stays unseen until a
    // third column exists, then appears here.
    for (const auto &row : m_rows.m_rows)
        showRow(row.get());
}

ListItems::Pointer ListView::SelectedItem() const
{
    const QList<QTreeWidgetItem *> chosen = selectedItems();
    if (chosen.isEmpty())
        return nullptr;
    ListItem *row = m_rowByItem.value(chosen.front());
    for (const auto &each : m_rows.m_rows) {
        if (each.get() == row)
            return each;
    }
    return nullptr;
}

void ListView::setSelectedItem(ListItem *row)
{
    QTreeWidgetItem *item = row ? m_itemByRow.value(row) : nullptr;
    if (!item) {
        clearSelection();
        return;
    }
    setCurrentItem(item);
    item->setSelected(true);
}

void ListView::insertRow(const widgets::ListItems::Pointer &row)
{
    auto &rows = m_rows.m_rows;
    // Worked out before the row goes in, since sortedPlace compares with the rows already there;
    // the same index serves the vector and the tree.
    const size_t at = m_sorted ? sortedPlace(*row) : rows.size();
    rows.insert(rows.begin() + qsizetype(at), row);
    if (!row->Key().isEmpty())
        m_rows.m_byKey.insert(row->Key().toCaseFolded(), row.get());
    auto *item = new QTreeWidgetItem;
    // Selectable and enabled, but not user-checkable: a click never flips the box by itself.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    m_rowByItem.insert(item, row.get());
    m_itemByRow.insert(row.get(), item);
    insertTopLevelItem(int(at), item);
    showRow(row.get());
}

void ListView::removeRow(ListItem *row)
{
    auto &rows = m_rows.m_rows;
    const auto found = std::find_if(rows.begin(), rows.end(), [row](const auto &each) { return each.get() == row; });
    if (found == rows.end())
        return;
    const widgets::ListItems::Pointer keep = *found; // alive until the view has let go of it
    // The row leaves the vector and the hashes before its item is deleted, because the deletion
    // can change the current item and so run signal handlers.
    rows.erase(found);
    m_rows.m_byKey.remove(row->Key().toCaseFolded());
    QTreeWidgetItem *item = m_itemByRow.take(row);
    m_rowByItem.remove(item);
    delete item;
    row->m_view = nullptr;
}

void ListView::clearRows()
{
    for (const auto &row : m_rows.m_rows)
        row->m_view = nullptr;
    m_rows.m_rows.clear();
    m_rows.m_byKey.clear();
    m_rowByItem.clear();
    m_itemByRow.clear();
    clear();
}

void ListView::showRow(ListItem *row)
{
    QTreeWidgetItem *item = m_itemByRow.value(row);
    if (!item)
        return;
    // Setting a check state is what makes the box appear, even on an item that is not
    // user-checkable.
    item->setData(0, Qt::CheckStateRole, row->Checked() ? Qt::Checked : Qt::Unchecked);
    item->setText(0, row->Text());
    for (int i = 1; i < columnCount(); ++i) {
        const auto sub = row->ListSubItems().Item(i);
        item->setText(i, sub ? sub->Text() : QString());
    }
}

// A column above 0 must be the position of an existing sub-item, as its text is read without a
// check; the callers pass only such positions. A cell whose column does not exist yet is not
// drawn, but its text can still move the row.
void ListView::showCell(ListItem *row, int column)
{
    if (QTreeWidgetItem *item = m_itemByRow.value(row)) {
        if (column < columnCount())
            item->setText(column, column == 0 ? row->Text() : row->ListSubItems().Item(column)->Text());
        if (m_sorted && column == m_sortKey)
            placeSorted(row);
    }
}

void ListView::placeSorted(ListItem *row)
{
    auto &rows = m_rows.m_rows;
    const auto found = std::find_if(rows.begin(), rows.end(), [row](const auto &each) { return each.get() == row; });
    if (found == rows.end())
        return;
    const widgets::ListItems::Pointer moving = *found;
    // Read before the item is taken out of the tree, as that drops its selection.
    const bool wasSelected = row->Selected();
    // Erased first so that the row is not compared with itself: in A, C, E, changing C to F leaves
    // A, E, and F goes to index 2.
    rows.erase(found);
    const size_t at = sortedPlace(*row);
    rows.insert(rows.begin() + qsizetype(at), moving);
    QTreeWidgetItem *item = m_itemByRow.value(row);
    takeTopLevelItem(indexOfTopLevelItem(item));
    insertTopLevelItem(int(at), item);
    if (wasSelected)
        setSelectedItem(row);
}

void ListView::setSorted(bool sorted)
{
    // Switching sorting off leaves the rows as they stand; rows added later go to the end.
    m_sorted = sorted;
    if (m_sorted)
        sortRows();
}

void ListView::setSortKey(int column)
{
    m_sortKey = column;
    if (m_sorted)
        sortRows();
}

void ListView::setSortOrder(ListSortOrder order)
{
    m_sortOrder = order;
    if (m_sorted)
        sortRows();
}

QString ListView::sortText(const ListItem &row) const
{
    if (m_sortKey == 0)
        return row.Text();
    const auto sub = row.ListSubItems().Item(m_sortKey);
    // A missing sub-item sorts as an empty text, so ahead of the filled ones when ascending.
    return sub ? sub->Text() : QString();
}

size_t ListView::sortedPlace(const ListItem &row) const
{
    const QString text = sortText(row);
    const auto &rows = m_rows.m_rows;
    // Behind every row it does not sort before, so equal texts keep the order of adding.
    size_t at = rows.size();
    // Expects the rows to be in order already. Ascending, "B" put into a, b, b, c passes both
    // equal texts, stops at c and gives index 3.
    for (size_t i = 0; i < rows.size(); ++i) {
        const int order = text.compare(sortText(*rows[i]), Qt::CaseInsensitive);
        if (m_sortOrder == ListSortOrder::Ascending ? order < 0 : order > 0) {
            at = i;
            break;
        }
    }
    return at;
}

void ListView::sortRows()
{
    auto &rows = m_rows.m_rows;
    // Both directions compare strictly, so equal texts count as neither before the other and the
    // stable sort keeps their order, descending too.
    std::stable_sort(rows.begin(), rows.end(), [this](const auto &a, const auto &b) {
        const int order = sortText(*a).compare(sortText(*b), Qt::CaseInsensitive);
        return m_sortOrder == ListSortOrder::Ascending ? order < 0 : order > 0;
    });
    // Taking the items out of the tree loses the selection, so it is noted here and set again at
    // the end.
    const widgets::ListItems::Pointer selected = SelectedItem();
    while (topLevelItemCount() > 0)
        takeTopLevelItem(0); // still owned through m_itemByRow, put back in order below
    for (const auto &row : rows)
        addTopLevelItem(m_itemByRow.value(row.get()));
    if (selected)
        setSelectedItem(selected.get());
}

ListItem *ListView::rowAt(const QPoint &viewportPoint) const { return m_rowByItem.value(itemAt(viewportPoint)); }

void ListView::mousePressEvent(QMouseEvent *event)
{
    ListItem *row = event->button() == Qt::LeftButton ? rowAt(event->position().toPoint()) : nullptr;
    if (!row) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    // The whole row, its tick box included, only selects; what the click means is the host's ItemClick.
    setFocus(Qt::MouseFocusReason);
    setSelectedItem(row);
    event->accept();
    // Comes last: the selection is already set when the host reads it, and row is not used
    // afterwards, should the host remove it.
    ui::atEventEdge(u"ListView ItemClick"_s, [&] { Q_EMIT ItemClick(row); });
}

void ListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends the second press of a double click here instead of to mousePressEvent, so a left
    // double click on a row raises ItemClick once and then DblClick.
    event->accept();
    ui::atEventEdge(u"ListView DblClick"_s, [&] { Q_EMIT DblClick(); });
}

} // namespace widgets
