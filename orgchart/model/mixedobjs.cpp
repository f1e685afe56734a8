/*
 * Keeps the page's objects in one keyed collection whose order is the drawing order, beside two
 * running counts by kind. Add and Remove change the collection and a count together, and Clear
 * resets all three.
 */
#include "orgchart/model/mixedobjs.h"

#include <algorithm>

namespace scrivo {

MixedObjs::Pointer MixedObjs::Add(vb::Long ID, vb::Integer ObjectClass, bool bLast)
{
    const QString key = keyOf(ID);
    if (m_items.Contains(key))
        throw vb::RuntimeError(vb::ErrorNumber::DuplicateKey);
    Pointer object;
    if (ObjectClass == ObjectClass::TextBox)
        object = std::make_shared<TextCap>();
    else
        object = std::make_shared<LineObj>();
    object->ID = ID;
    object->ObjectClass = ObjectClass;

    if (bLast || m_items.Count() == 0) {
        m_items.Add(object, key);
    } else {
        // Putting an object first rebuilds the collection: the new one goes in, then the old ones
        // follow in order under their old keys.
        vb::Collection<ChartObject> reordered;
        reordered.Add(object, key);
        for (int position = 1; position <= m_items.Count(); ++position)
            reordered.Add(m_items.Item(position), m_items.KeyAt(position));
        m_items = std::move(reordered);
    }
    if (ObjectClass == ObjectClass::TextBox)
        ++m_textCapCount;
    else
        ++m_lineObjCount;
    return object;
}

void MixedObjs::Remove(vb::Long ID)
{
    const Pointer object = Item(ID);
    if (!object)
        throw vb::RuntimeError(vb::ErrorNumber::InvalidCall);
    m_items.Remove(keyOf(ID));
    // Relies on ObjectClass still being what Add set; otherwise the wrong count drops.
    if (object->ObjectClass == ObjectClass::TextBox)
        --m_textCapCount;
    else
        --m_lineObjCount;
}

void MixedObjs::Clear()
{
    m_items.Clear();
    m_textCapCount = 0;
    m_lineObjCount = 0;
}

// The scan starts from 0, so negative IDs alone also give 0.
vb::Long MixedObjs::largestID() const
{
    vb::Long largest = 0;
    for (const Pointer &object : m_items)
        largest = std::max(largest, object->ID);
    return largest;
}

} // namespace scrivo
