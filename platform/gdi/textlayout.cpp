/*
 * Prepares, breaks, measures and places text the way the drawing flags ask. Text goes through
 * prepare first, since the other functions look only for "\n" as a line break. measure then picks
 * one of three ways to find the size: the shaped line for plain one-line text, lines for text
 * broken here, or Qt's own layout for the cases laidOutByQt names. Widths come from the same cell
 * advances in the first two ways, so breaking and measuring agree.
 */
#include "platform/gdi/textlayout.h"

#include "platform/codepage/codepage.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/shapedtext.h"
#include "platform/gdi/types.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>

#include <cmath>

namespace gdi::textlayout {

QString prepare(const QString &text, int flags, int byteCount)
{
    // The limit counts bytes of the text as given, before line breaks are reduced; a negative
    // count means no limit.
    QString result = byteCount < 0 ? text : codepage::leftBytes(text, byteCount);
    // Pairs go first: replacing "\r" alone beforehand would turn one "\r\n" into two breaks.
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
    // Vertical placement counts only together with SingleLine; other text starts at the top, as in
    // measure.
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

// Returns a view into the caller's characters, so the string must outlive it. Text of blanks alone
// becomes empty.
QStringView withoutTrailingBlanks(QStringView text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

namespace {

// One paragraph's lines in the width: broken where the line-breaking rules allow (after a blank, between
// ideographs), a word too long for a line kept whole or, with cutWords, cut after its last character that fits.
void wrapParagraph(const QFont &font, const QString &paragraph, int width, bool cutWords, QStringList &lines)
{
    // The finder gives no boundary past 0 here, so the blank line has to be added by hand.
    if (paragraph.isEmpty()) {
        lines << QString();
        return;
    }
    QList<qsizetype> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, paragraph);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        breaks << at;
    // Blanks at the end do not count, so a word that just fits is not pushed down by the blank
    // after it.
    const auto fits = [&](qsizetype from, qsizetype to) {
        return textAdvance(font, withoutTrailingBlanks(QStringView(paragraph).sliced(from, to - from))) <= width;
    };
    // Steps over a surrogate pair as a whole, so a cut never splits one.
    const auto nextCharacter = [&](qsizetype at) {
        return at + (paragraph.at(at).isHighSurrogate() && at + 1 < paragraph.size() ? 2 : 1);
    };
    qsizetype start = 0;
    qsizetype next = 0;
    // With every character one pixel wide and a width of 3, "abcdef gh" has breaks at 7 and 9.
    // With cutWords it gives "abc", "def " and "gh"; without, "abcdef " and "gh".
    while (start < paragraph.size()) {
        qsizetype end = -1;
        for (; next < breaks.size() && fits(start, breaks[next]); ++next)
            end = breaks[next];
        // Not even the first break fits, so the word is too long for the line.
        if (end < 0) {
            const qsizetype wordEnd = next < breaks.size() ? breaks[next] : paragraph.size();
            end = wordEnd;
            if (cutWords) {
                // One character is taken even if it is wider than the line; otherwise start would
                // not advance and the loop would not end.
                end = nextCharacter(start);
                while (end < wordEnd && fits(start, nextCharacter(end)))
                    end = nextCharacter(end);
            }
        }
        // Trailing blanks stay in the line, so the lines joined give the paragraph back.
        lines << paragraph.mid(start, end - start);
        start = end;
        // After a cut inside a word, next still points at that word's end, so its rest can share a
        // line with the words that follow.
        while (next < breaks.size() && breaks[next] <= start)
            ++next;
    }
}

// Tabs to expand and mnemonics on several lines are laid out by Qt, in the stand-in's own widths.
bool laidOutByQt(const QString &prepared, int flags)
{
    return ((flags & TextFlag::ShowPrefix) && prepared.contains(QLatin1Char('\n')))
           || ((flags & TextFlag::ExpandTabs) && prepared.contains(QLatin1Char('\t')));
}

} // namespace

QStringList lines(const QFont &font, const QString &prepared, int flags, int width)
{
    const bool wraps = (flags & TextFlag::WordBreak) && !(flags & TextFlag::SingleLine);
    QStringList result;
    // Empty parts are kept: "a\n\nb" gives three lines, and empty text gives one empty line.
    for (const QString &paragraph : prepared.split(QLatin1Char('\n'))) {
        if (wraps)
            wrapParagraph(font, paragraph, qMax(1, width), flags & TextFlag::EditControl, result);
        else
            result << paragraph;
    }
    return result;
}

int lineWidth(const QFont &font, const QString &line) { return textAdvance(font, withoutTrailingBlanks(line)); }

// Drops each marking "&", turns "&&" into "&" and keeps a lone one at the end. underlined receives
// the index, in the returned text, of the first marked character, or -1: "&File && E&xit" gives
// "File & Exit" and 0.
QString withoutMnemonic(const QString &text, qsizetype *underlined)
{
    QString shown;
    qsizetype marked = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != u'&' && marked < 0)
                marked = shown.size();
        }
        shown += text[i];
    }
    if (underlined)
        *underlined = marked;
    return shown;
}

Rect measure(const QFont &font, const QString &given, const Rect &rect, int flags)
{
    // A one-line caption measures as it shows, without its mnemonic's "&".
    const QString prepared = (flags & TextFlag::ShowPrefix) && !given.contains(QLatin1Char('\n'))
                                 ? withoutMnemonic(given, nullptr)
                                 : given;
    const LineMetrics line = lineMetrics(font);
    // Empty text has no width, and is one line high only when CalcRect asks for the size.
    if (prepared.isEmpty())
        return {rect.left, rect.top, rect.left, rect.top + ((flags & TextFlag::CalcRect) ? line.height : 0)};
    const bool wraps = (flags & TextFlag::WordBreak) && !(flags & TextFlag::SingleLine);
    // Without wrapping, a width of 1 << 20 stands for no limit.
    const int width = wraps ? qMax(1, rect.width()) : 1 << 20;
    QRect box;
    if (!wraps && !prepared.contains(QLatin1Char('\n')) && !prepared.contains(QLatin1Char('\t'))) {
        box = QRect(0, 0, shapedLine(font, prepared).advance, line.height);
    } else if (!laidOutByQt(prepared, flags)) {
        const QStringList shown = lines(font, prepared, flags, width);
        int widest = 0;
        for (const QString &text : shown)
            widest = qMax(widest, lineWidth(font, text));
        box = QRect(0, 0, widest, int(shown.size()) * line.height);
    } else {
        // Qt's height serves only to count lines: a box 51 high in a face 17 high is 3 lines,
        // which at a line.height of 12 makes 36.
        const QFontMetrics metrics(font);
        box = metrics.boundingRect(QRect(0, 0, width, 1 << 20),
                                   qtFlags(flags) & ~(Qt::AlignVertical_Mask | Qt::AlignHorizontal_Mask), prepared);
        // Lines are as high as Windows makes them, however high the stand-in face's own lines are.
        box.setHeight(qMax(1, int(std::lround(double(box.height()) / qMax(1, metrics.height())))) * line.height);
    }
    if (flags & TextFlag::CalcRect)
        return {rect.left, rect.top, rect.left + box.width(), rect.top + box.height()};
    // Text larger than rect is not cut: centred, a box 130 wide in a rect from 0 to 100 starts at
    // -15.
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
    // Measures the text again as a single line; if wrapping makes it no higher than that, it fits
    // on one line.
    const int lineFlags = (flags | TextFlag::SingleLine) & ~(TextFlag::WordBreak | TextFlag::CalcRect);
    return measure(font, prepared, rect, flags & ~TextFlag::CalcRect).height()
           <= measure(font, prepared, rect, lineFlags).height();
}

QStringList wrapLines(const QString &text, const QFont &font, int width)
{
    // EditControl makes words longer than the width be cut.
    constexpr int editorFlags = TextFlag::WordBreak | TextFlag::EditControl;
    return lines(font, prepare(text, editorFlags, -1), editorFlags, width);
}

} // namespace gdi::textlayout
