#include "platform/gdi/textlayout.h"

#include "platform/codepage/codepage.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/shapedtext.h"
#include "platform/gdi/types.h"

#include <QFontMetrics>
#include <QTextLayout>

#include <algorithm>

#include <cmath>

namespace gdi::textlayout {

QString prepare(const QString &text, int flags, int byteCount)
{
    QString result = byteCount < 0 ? text : codepage::leftBytes(text, byteCount);
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (flags & TextFlag::SingleLine)
        result.remove(QLatin1Char('\n'));
    return result;
}

int qtFlags(int flags)
{
    int qt = 0;
    if (flags & TextFlag::Center)
        qt |= Qt::AlignHCenter;
    else if (flags & TextFlag::Right)
        qt |= Qt::AlignRight;
    else
        qt |= Qt::AlignLeft;
    if ((flags & TextFlag::SingleLine) && (flags & TextFlag::VCenter))
        qt |= Qt::AlignVCenter;
    else if ((flags & TextFlag::SingleLine) && (flags & TextFlag::Bottom))
        qt |= Qt::AlignBottom;
    else
        qt |= Qt::AlignTop;
    if (flags & TextFlag::SingleLine)
        qt |= Qt::TextSingleLine;
    else if (flags & TextFlag::WordBreak)
        qt |= Qt::TextWordWrap;
    if (flags & TextFlag::ExpandTabs)
        qt |= Qt::TextExpandTabs;
    if (flags & TextFlag::ShowPrefix)
        qt |= Qt::TextShowMnemonic;
    return qt;
}

Rect measure(const QFont &font, const QString &prepared, const Rect &rect, int flags)
{
    const LineMetrics line = lineMetrics(font);
    if (prepared.isEmpty())
        return {rect.left, rect.top, rect.left, rect.top + ((flags & TextFlag::CalcRect) ? line.height : 0)};
    const bool wraps = (flags & TextFlag::WordBreak) && !(flags & TextFlag::SingleLine);
    const int width = wraps ? qMax(1, rect.width()) : 1 << 20;
    QRect box;
    if (!wraps && !(flags & TextFlag::ShowPrefix) && !prepared.contains(QLatin1Char('\n'))
        && !prepared.contains(QLatin1Char('\t'))) {
        box = QRect(0, 0, shapedLine(font, prepared).advance, line.height);
    } else {
        const QFontMetrics metrics(font);
        box = metrics.boundingRect(QRect(0, 0, width, 1 << 20),
                                   qtFlags(flags) & ~(Qt::AlignVertical_Mask | Qt::AlignHorizontal_Mask), prepared);
        // Lines are as high as Windows makes them, however high the stand-in face's own lines are.
        box.setHeight(qMax(1, int(std::lround(double(box.height()) / qMax(1, metrics.height())))) * line.height);
    }
    if (flags & TextFlag::CalcRect)
        return {rect.left, rect.top, rect.left + box.width(), rect.top + box.height()};
    int x = rect.left;
    if (flags & TextFlag::Center)
        x = rect.left + (rect.width() - box.width()) / 2;
    else if (flags & TextFlag::Right)
        x = rect.right - box.width();
    int y = rect.top;
    if ((flags & TextFlag::SingleLine) && (flags & TextFlag::VCenter))
        y = rect.top + (rect.height() - box.height()) / 2;
    else if ((flags & TextFlag::SingleLine) && (flags & TextFlag::Bottom))
        y = rect.bottom - box.height();
    return {x, y, x + box.width(), y + box.height()};
}

bool isOneLine(const QFont &font, const QString &prepared, const Rect &rect, int flags)
{
    if (flags & TextFlag::SingleLine)
        return true;
    if (prepared.contains(QLatin1Char('\n')))
        return false;
    const int lineFlags = (flags | TextFlag::SingleLine) & ~(TextFlag::WordBreak | TextFlag::CalcRect);
    return measure(font, prepared, rect, flags & ~TextFlag::CalcRect).height()
           <= measure(font, prepared, rect, lineFlags).height();
}

QStringList wrapLines(const QString &text, const QFont &font, int width)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines;
    for (const QString &paragraph : plain.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        const qsizetype before = lines.size();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(width, 1));
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        if (lines.size() == before) lines << QString();
    }
    return lines;
}

} // namespace gdi::textlayout
