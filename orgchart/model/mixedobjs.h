#pragma once

#include "orgchart/model/objects.h"
#include "platform/vb/collection.h"

#include <memory>

namespace scrivo {

// The page's objects, keyed by the decimal text of their ID, in drawing order: the first is drawn first (at
// the bottom), the last on top. TextCapCount and LineObjCount count the objects of each kind.
//
// Add with an ID already present is run-time error 457 and Remove of an absent ID error 5; neither changes
// anything. Item of an absent ID gives no object.
class MixedObjs
{
public:
    using Pointer = std::shared_ptr<ChartObject>;

    // A TextCap for class 1, otherwise a LineObj with the class given; appended when bLast is True, else put
    // first.
    Pointer Add(vb::Long ID, vb::Integer ObjectClass, bool bLast = true);
    vb::Long Count() const { return m_items.Count(); }
    void Remove(vb::Long ID);
    Pointer Item(vb::Long ID) const { return m_items.Item(keyOf(ID)); }
    void Clear();
    vb::Long TextCapCount() const { return m_textCapCount; }
    vb::Long LineObjCount() const { return m_lineObjCount; }

    // The largest ID held, 0 when empty.
    vb::Long largestID() const;

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    static QString keyOf(vb::Long ID) { return QString::number(ID); }

private:
    vb::Collection<ChartObject> m_items;
    vb::Long m_textCapCount = 0;
    vb::Long m_lineObjCount = 0;
};

// The object as a text box or a connector; null when it is not one.
inline std::shared_ptr<TextCap> asTextCap(const MixedObjs::Pointer &object)
{
    return object && object->ObjectClass == ObjectClass::TextBox ? std::dynamic_pointer_cast<TextCap>(object)
                                                                 : nullptr;
}
inline std::shared_ptr<LineObj> asLineObj(const MixedObjs::Pointer &object)
{
    return object && object->ObjectClass == ObjectClass::Connector ? std::dynamic_pointer_cast<LineObj>(object)
                                                                   : nullptr;
}

} // namespace scrivo
