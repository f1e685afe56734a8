/*
 * Stores a chart's lines and their points in collections keyed by the text of each ID, and
 * describes them to automation hosts. Points get their IDs from cPs::Add, which also widens the
 * line's box; lines arrive at AllPs::append with theirs already set. cPs accepts an ID as text or
 * a position as a number, while AllPs has a separate method for each. Points and lines are held by
 * shared pointer, so removing one from a collection does not end it for others who hold it.
 */
#include "charts/common/linemodel.h"

#include "charts/common/interfacemembers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace charts {

namespace {

using members::method;
using members::object;
using members::value;

// The ID has to become text because the collection takes a number as a position: ID 7 is found
// under "7", wherever it stands.
QString keyOf(vb::Long id)
{
    return QString::number(id);
}

// The items as variants, in order: what enumeration hands to late-bound hosts.
template <typename T> QVariantList variantsOf(const vb::Collection<T> &items)
{
    // The list is a snapshot: items added or removed later do not show in it, though its entries
    // are the same shared objects.
    QVariantList variants;
    for (const auto &item : items)
        variants << QVariant::fromValue(item);
    return variants;
}

// Clear as the collections do it: the first item is removed as many times as there were items.
template <typename T> void removeEach(vb::Collection<T> &items)
{
    // The count is read once, before the first removal; after each one the next item has moved up
    // to position 1.
    for (int i = items.Count(); i > 0; --i)
        items.Remove(1);
}

// A text index names a key; any other index is a position.
bool isKey(const QVariant &index)
{
    // The type decides, not the content: "3" means the point with ID 3, while the number 3 means
    // the third point.
    return index.typeId() == QMetaType::QString;
}

} // namespace

const automation::Interface &cP::dispatchInterface()
{
    static const automation::Interface table(u"_cP"_s, {
                                                           value(u"ID"_s, 0x40030000),
                                                           value(u"X"_s, 0x40030001),
                                                           value(u"Y"_s, 0x40030002),
                                                           object(u"Tag"_s, 0x40030003),
                                                       });
    return table;
}

// Item carries dispatch identifier 0, which marks the default member, and NewEnum carries -4,
// under which hosts ask for the enumerator.
const automation::Interface &cPs::dispatchInterface()
{
    static const automation::Interface table(u"_cPs"_s, {
                                                            value(u"MaxX"_s, 0x40030000),
                                                            value(u"MaxY"_s, 0x40030001),
                                                            value(u"MinX"_s, 0x40030002),
                                                            value(u"MinY"_s, 0x40030003),
                                                            method(u"Add"_s, 0x60030004),
                                                            method(u"Count"_s, 0x68030005),
                                                            method(u"Remove"_s, 0x60030006),
                                                            method(u"Item"_s, 0),
                                                            method(u"NewEnum"_s, -4),
                                                            method(u"Clear"_s, 0x60030009),
                                                        });
    return table;
}

automation::Interface lineCollectionInterface()
{
    return automation::Interface(u"_AllPs"_s, {
                                                  method(u"Add"_s, 0x60030000),
                                                  method(u"Count"_s, 0x68030001),
                                                  method(u"Remove"_s, 0x60030002),
                                                  method(u"Item"_s, 0),
                                                  method(u"ItemIndex"_s, 0x60030004),
                                                  method(u"NewEnum"_s, -4),
                                                  method(u"Clear"_s, 0x60030006),
                                              });
}

// The box only ever widens here. Changing X or Y of the returned point later does not pass through
// this method, so the box does not follow.
std::shared_ptr<cP> cPs::Add(vb::Single X, vb::Single Y)
{
    auto point = std::make_shared<cP>();
    point->ID = ++m_lastID;
    point->X = X;
    point->Y = Y;
    if (X > MaxX) MaxX = X;
    if (Y > MaxY) MaxY = Y;
    if (X < MinX) MinX = X;
    if (Y < MinY) MinY = Y;
    m_points.Add(point, keyOf(point->ID));
    return point;
}

// Returns 0 for anything that is no position. Halves go to even: with three points 2.5 gives 2,
// while 0.5 rounds to 0 and 3.5 to 4, which are both outside.
int cPs::positionOf(const QVariant &index) const
{
    bool ok = false;
    const double number = index.toDouble(&ok);
    if (!ok || !std::isfinite(number)) return 0;
    const double position = vb::roundHalfEven(number);
    // The range is tested on the double, before the conversion, because a huge number would not
    // fit an int.
    return position >= 1 && position <= m_points.Count() ? int(position) : 0;
}

// A missing key and a bad position raise the same error. The other points keep their IDs, but
// those behind the removed one move up a position.
void cPs::Remove(const QVariant &Index)
{
    if (isKey(Index)) {
        if (!m_points.Contains(Index.toString())) throw vb::RuntimeError(vb::ErrorNumber::InvalidCall);
        m_points.Remove(Index.toString());
        return;
    }
    const int position = positionOf(Index);
    if (position == 0) throw vb::RuntimeError(vb::ErrorNumber::InvalidCall);
    m_points.Remove(position);
}

// Milder than Remove: a position out of range gives a null pointer instead of an error.
std::shared_ptr<cP> cPs::Item(const QVariant &Index) const
{
    if (isKey(Index)) return m_points.Item(Index.toString());
    const int position = positionOf(Index);
    return position == 0 ? nullptr : m_points.Item(position);
}

QVariantList cPs::NewEnum() const
{
    return variantsOf(m_points);
}

// Leaves m_lastID and the box as they are: after points 1 to 3 and a Clear, the next point gets ID
// 4.
void cPs::Clear()
{
    removeEach(m_points);
}

void AllP::setPoints(std::shared_ptr<charts::cPs> points)
{
    // Refused because users of a line, such as ChartControl::copySelectedLine, dereference cPs
    // without a test. The points are shared with the caller, not copied.
    if (!points) throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet);
    cPs = std::move(points);
}

// The key is fixed at this moment, so the line's ID must be set before and must not change while
// the line is stored.
void AllPs::append(const std::shared_ptr<AllP> &line)
{
    m_lines.Add(line, keyOf(line->ID));
}

void AllPs::Remove(vb::Long ID)
{
    if (!m_lines.Contains(keyOf(ID))) throw vb::RuntimeError(vb::ErrorNumber::InvalidCall);
    m_lines.Remove(keyOf(ID));
}

// Looks up by ID, ItemIndex by position: with lines of ID 4 and 9, Item(9) and ItemIndex(2) give
// the same line.
std::shared_ptr<AllP> AllPs::Item(vb::Long ID) const
{
    return m_lines.Item(keyOf(ID));
}

std::shared_ptr<AllP> AllPs::ItemIndex(vb::Long Index) const
{
    return m_lines.Item(int(Index));
}

QVariantList AllPs::NewEnum() const
{
    return variantsOf(m_lines);
}

void AllPs::Clear()
{
    removeEach(m_lines);
}

void AllPs::takeLines(AllPs &from)
{
    // Taking from itself would clear the lines before they could be read.
    if (&from == this) return;
    Clear();
    // The lines themselves move over with their IDs, without copying; the source is emptied only
    // once all of them are in.
    for (const auto &line : from.m_lines)
        append(line);
    from.Clear();
}

} // namespace charts
