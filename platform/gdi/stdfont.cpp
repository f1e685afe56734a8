/*
 * Keeps the font's attributes and announces each put, storing the value before emitting
 * FontChanged so that a directly connected slot reads the new one.
 */
#include "platform/gdi/stdfont.h"

#include "platform/gdi/fonts.h"
#include "platform/gdi/types.h"

using namespace Qt::StringLiterals;

namespace gdi {

StdFont::StdFont(QObject *parent) : QObject(parent), m_name(u"宋体"_s) {}

void StdFont::setName(const QString &name)
{
    m_name = name;
    Q_EMIT FontChanged(u"Name"_s);
}

void StdFont::setSize(double points)
{
    // Realised at the screen's resolution, whatever the owner draws on, so Size may differ from
    // the points given.
    m_size = realisedPointSize(points, screenDpi);
    Q_EMIT FontChanged(u"Size"_s);
}

void StdFont::setBold(bool bold)
{
    m_bold = bold;
    Q_EMIT FontChanged(u"Bold"_s);
}

void StdFont::setItalic(bool italic)
{
    m_italic = italic;
    Q_EMIT FontChanged(u"Italic"_s);
}

void StdFont::setUnderline(bool underline)
{
    m_underline = underline;
    Q_EMIT FontChanged(u"Underline"_s);
}

void StdFont::setStrikethrough(bool strikethrough)
{
    m_strikethrough = strikethrough;
    Q_EMIT FontChanged(u"Strikethrough"_s);
}

} // namespace gdi
