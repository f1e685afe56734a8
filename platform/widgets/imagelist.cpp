/*
 * Keeps pictures in the order of adding and finds one by position or key, with Add using the same
 * lookup to refuse a key already taken.
 */
#include "platform/widgets/imagelist.h"

#include "platform/vb/error.h"

using namespace Qt::StringLiterals;

namespace widgets {

int ImageList::Add(const QString &Key, const QImage &Picture)
{
    if (!Key.isEmpty() && ListImages(Key))
        throw vb::RuntimeError(ErrorNumber::KeyNotUnique, u"图像关键字“%1”不唯一"_s.arg(Key), {});
    // Count() is read before the append, so with two pictures present the new one gets Index 3.
    m_images.push_back({Count() + 1, Key, Picture});
    return Count();
}

const ImageList::ListImage *ImageList::ListImages(const vb::Variant &indexOrKey) const
{
    switch (indexOrKey.type()) {
    case vb::VarType::String: {
        const QString &key = indexOrKey.textValue();
        // Pictures without a key hold an empty one, which an empty search text would otherwise
        // match.
        if (key.isEmpty())
            return nullptr;
        for (const ListImage &image : m_images) {
            if (image.Key.compare(key, Qt::CaseInsensitive) == 0)
                return &image;
        }
        return nullptr;
    }
    case vb::VarType::Integer:
    case vb::VarType::Long:
    case vb::VarType::Byte: {
        const qint64 index = indexOrKey.wholeValue();
        return index >= 1 && index <= Count() ? &m_images[size_t(index - 1)] : nullptr;
    }
    default:
        return nullptr;
    }
}

} // namespace widgets
