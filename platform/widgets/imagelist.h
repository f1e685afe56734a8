#pragma once

#include "platform/vb/variant.h"

#include <QImage>
#include <QString>

#include <vector>

namespace widgets {

// Error numbers the list and tree components raise.
namespace ErrorNumber {
constexpr int ElementNotFound = 35601;
constexpr int KeyNotUnique = 35602;
} // namespace ErrorNumber

// The pictures a tree shows, reached by 1-based index or by key. Widget-free: the view turns them into icons.
class ImageList
{
public:
    struct ListImage
    {
        int Index = 0; // 1-based position in the list
        QString Key;   // may be empty
        QImage Picture;
    };

    // Appends a picture and returns its index; a non-empty key already present fails (35602).
    int Add(const QString &Key = {}, const QImage &Picture = {});
    int Count() const { return int(m_images.size()); }

    // The entry named by an index (a whole number) or a key (a text); no entry when none matches.
    const ListImage *ListImages(const vb::Variant &indexOrKey) const;

private:
    std::vector<ListImage> m_images;
};

} // namespace widgets
