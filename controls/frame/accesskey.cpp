/*
 * Finds a caption's access key with at most two searches for the marker.
 */
#include "controls/frame/accesskey.h"

namespace framix {

QChar accessKeyOf(const QString &caption)
{
    const QChar amp(u'&');
    if (caption.size() <= 1) return {};
    const qsizetype first = caption.indexOf(amp);
    if (first < 0 || first == caption.size() - 1) return {};
    if (caption.at(first + 1) != amp) return caption.at(first + 1).toLower();
    // The search resumes behind the doubled marker: in "A&&B&C" the first is at 1, the next at 4,
    // and the result is "c".
    const qsizetype next = caption.indexOf(amp, first + 2);
    if (next < 0 || next == caption.size() - 1) return {};
    if (caption.at(next + 1) == amp) return {};
    return caption.at(next + 1).toLower();
}

} // namespace framix
