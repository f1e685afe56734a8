#pragma once

#include "platform/vb/numeric.h"

#include <QHash>
#include <QString>
#include <QTreeWidget>

#include <memory>
#include <vector>

// A list in report view with a tick box on every row: keyed rows with a text, a 32-bit tag and keyed
// sub-items, one per further column, and the list's own sorting by the texts of one column.
//
// A click on a row, on its tick box or on its text, selects it and raises ItemClick once; the box itself never
// changes on a click, so a host that inverts the tick in ItemClick inverts it exactly once.
//
// Ownership: the list owns its rows and columns; a caller holding a row keeps it readable after it is removed,
// cut off from the list (changing it then shows nowhere).
namespace widgets {

class ListView;
class ListItem;

enum class ListSortOrder { Ascending = 0, Descending = 1 };

class ColumnHeader
{
public:
    ColumnHeader(const QString &key, const QString &text, int index) : m_key(key), m_text(text), m_index(index) {}

    const QString &Key() const { return m_key; }
    const QString &Text() const { return m_text; }
    // Its place among the columns in the order they were added, from 1.
    int Index() const { return m_index; }

private:
    QString m_key;
    QString m_text;
    int m_index = 0;
};

class ColumnHeaders
{
public:
    using Pointer = std::shared_ptr<ColumnHeader>;

    explicit ColumnHeaders(ListView &view) : m_view(view) {}

    // Appends a column; widthTwips 0 gives the list's default width. A key already used fails (35602).
    Pointer Add(const QString &Key, const QString &Text, int widthTwips = 0);
    int Count() const { return int(m_columns.size()); }
    // By position from 1, or none.
    Pointer Item(int index) const;

private:
    ListView &m_view;
    std::vector<Pointer> m_columns;
};

class ListSubItem
{
public:
    ListSubItem(ListItem *row, const QString &key, const QString &text) : m_row(row), m_key(key), m_text(text) {}

    const QString &Key() const { return m_key; }
    const QString &Text() const { return m_text; }
    void setText(const QString &text);

private:
    friend class ListItem;
    ListItem *m_row = nullptr;
    QString m_key;
    QString m_text;
};

// A row's sub-items in column order: sub-item n shows in column n + 1.
class ListSubItems
{
public:
    using Pointer = std::shared_ptr<ListSubItem>;

    explicit ListSubItems(ListItem &row) : m_row(row) {}

    // Appends a sub-item; a key already used in the row fails (35602).
    Pointer Add(const QString &Key, const QString &Text);
    // By key (without regard to case), or none.
    Pointer Item(const QString &Key) const;
    // By position from 1, or none.
    Pointer Item(int index) const;
    int Count() const { return int(m_items.size()); }

    auto begin() const { return m_items.cbegin(); }
    auto end() const { return m_items.cend(); }

private:
    ListItem &m_row;
    std::vector<Pointer> m_items;
};

class ListItem
{
public:
    ListItem(ListView *view, const QString &key, const QString &text);
    ListItem(const ListItem &) = delete;
    ListItem &operator=(const ListItem &) = delete;

    const QString &Key() const { return m_key; }
    const QString &Text() const { return m_text; }
    void setText(const QString &text);
    vb::Long Tag() const { return m_tag; }
    void setTag(vb::Long tag) { m_tag = tag; }
    bool Checked() const { return m_checked; }
    void setChecked(bool checked);
    // The list's highlighted row; selecting a row deselects the one before.
    bool Selected() const;
    void setSelected(bool selected);
    // Scrolls the row into view.
    void EnsureVisible();
    widgets::ListSubItems &ListSubItems() { return m_subItems; }
    const widgets::ListSubItems &ListSubItems() const { return m_subItems; }

    ListView *view() const { return m_view; }

private:
    friend class ListView;
    friend class ListSubItem;
    friend class widgets::ListSubItems;
    void changed(int column);

    ListView *m_view = nullptr;
    QString m_key;
    QString m_text;
    vb::Long m_tag = 0;
    bool m_checked = false;
    widgets::ListSubItems m_subItems{*this};
};

// The rows in the order the list shows them, sorted or not.
class ListItems
{
public:
    using Pointer = std::shared_ptr<ListItem>;

    explicit ListItems(ListView &view) : m_view(view) {}

    // Appends a row (at its sorted place while the list is sorted). A key already in the list fails (35602);
    // keys compare without regard to case.
    Pointer Add(const QString &Key, const QString &Text);
    Pointer Item(const QString &Key) const;
    // By position from 1, or none.
    Pointer Item(int index) const;
    // A missing key fails (35601).
    void Remove(const QString &Key);
    void Clear();
    int Count() const { return int(m_rows.size()); }

    auto begin() const { return m_rows.cbegin(); }
    auto end() const { return m_rows.cend(); }
    // The rows as they stand, for walks that remove rows on the way.
    std::vector<Pointer> snapshot() const { return m_rows; }

private:
    friend class ListView;
    ListView &m_view;
    std::vector<Pointer> m_rows;
    QHash<QString, ListItem *> m_byKey; // folded keys
};

class ListView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit ListView(QWidget *parent = nullptr);
    ~ListView() override;

    widgets::ColumnHeaders &ColumnHeaders() { return m_columns; }
    widgets::ListItems &ListItems() { return m_rows; }
    const widgets::ListItems &ListItems() const { return m_rows; }
    widgets::ListItems::Pointer SelectedItem() const;
    void setSelectedItem(ListItem *row);

    // While Sorted is True the rows stand ordered by the texts of column SortKey (counted from 0), compared
    // as text without regard to case; rows with equal texts keep their order.
    bool Sorted() const { return m_sorted; }
    void setSorted(bool sorted);
    int SortKey() const { return m_sortKey; }
    void setSortKey(int column);
    ListSortOrder SortOrder() const { return m_sortOrder; }
    void setSortOrder(ListSortOrder order);

    // The row shown at a point of the viewport, or none.
    ListItem *rowAt(const QPoint &viewportPoint) const;

Q_SIGNALS:
    void ItemClick(widgets::ListItem *Item);
    void ColumnClick(widgets::ColumnHeader *ColumnHeader);
    void DblClick();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    friend class widgets::ColumnHeaders;
    friend class widgets::ListItems;
    friend class ListItem;

    void addColumn(const ColumnHeader &column, int widthTwips);
    void insertRow(const widgets::ListItems::Pointer &row);
    void removeRow(ListItem *row);
    void clearRows();
    void showRow(ListItem *row);
    void showCell(ListItem *row, int column);
    void sortRows();
    // Moves a row whose sort text changed behind the rows it does not sort before.
    void placeSorted(ListItem *row);
    size_t sortedPlace(const ListItem &row) const;
    QString sortText(const ListItem &row) const;

    widgets::ColumnHeaders m_columns{*this};
    widgets::ListItems m_rows{*this};
    QHash<const QTreeWidgetItem *, ListItem *> m_rowByItem;
    QHash<const ListItem *, QTreeWidgetItem *> m_itemByRow;
    bool m_sorted = false;
    int m_sortKey = 0;
    ListSortOrder m_sortOrder = ListSortOrder::Ascending;
};

} // namespace widgets
