#include "platform/gdi/fonts.h"
#include "platform/gdi/zoomedsize.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHash>

#include <cmath>

using namespace Qt::StringLiterals;

namespace gdi {

namespace {

// The installed stand-ins; the Hei faces' ideographs are also drawn by the half-width face.
constexpr QStringView songFamily = u"Noto Serif CJK SC";
constexpr QStringView heiFamily = u"WenQuanYi Micro Hei";
constexpr QStringView brushFamily = u"AR PL UKai CN";
constexpr QStringView halfWidthSansFamily = u"Noto Sans Mono CJK SC";

const QHash<QString, QString> &substitutes()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> names;
        for (const QString &name : {u"宋体"_s, u"新宋体"_s, u"SimSun"_s, u"NSimSun"_s, u"仿宋"_s, u"仿宋_GB2312"_s,
                                    u"FangSong"_s, u"FangSong_GB2312"_s})
            names.insert(name, songFamily.toString());
        for (const QString &name : {u"黑体"_s, u"SimHei"_s})
            names.insert(name, heiFamily.toString());
        for (const QString &name :
             {u"楷体"_s, u"楷体_GB2312"_s, u"KaiTi"_s, u"KaiTi_GB2312"_s, u"隶书"_s, u"LiSu"_s})
            names.insert(name, brushFamily.toString());
        return names;
    }();
    return table;
}

void installSubstitutions()
{
    for (auto it = substitutes().cbegin(); it != substitutes().cend(); ++it)
        QFont::insertSubstitution(it.key(), it.value());
}

// The ascent of SimSun and SimHei: 220 of the 256 units of their em.
constexpr int windowsAscentUnits = 220;
constexpr int emUnits = 256;

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installSubstitutions)

QString installedFamily(const QString &windowsName)
{
    return substitutes().value(windowsName.trimmed(), windowsName);
}

QString halfWidthFamily(const QFont &font)
{
    // A font sized in points reports a pixel size of -1; it has no whole-pixel em to build cells
    // from, so it keeps its own metrics.
    if (font.pixelSize() <= 0)
        return {};
    const QString &family = font.family();
    if (family == songFamily || family == heiFamily)
        return halfWidthSansFamily.toString();
    if (family == brushFamily)
        return brushFamily.toString();
    return {};
}

int cellAdvance(char32_t character, int em) { return character < 0x80 ? em / 2 : em; }

LineMetrics lineMetrics(const QFont &font)
{
    const QFontMetrics metrics(font);
    LineMetrics line{metrics.height(), metrics.ascent()};
    if (!halfWidthFamily(font).isEmpty()) {
        line.height = font.pixelSize();
        // Half a unit is added to round to the nearest row: at 16 px, 3648 / 256 gives 14, where
        // plain division of 3520 would give 13.
        line.ascent = (line.height * windowsAscentUnits + emUnits / 2) / emUnits;
        // Rounds a twelfth of the height: 16 px leaves 1 row and 20 px leaves 2. The outer minimum
        // keeps a row for the glyphs, so a 1 px line leaves none.
        line.inkTop = qMin(qMax(1, (line.height + 6) / 12), line.height - 1);
    }
    // Both lines stay inside the line, however thick the stand-in draws them.
    line.decorationRows = qBound(1, int(std::lround(metrics.lineWidth())), qMax(1, line.height / 8));
    line.underline = qBound(0, line.ascent + qMax(1, metrics.underlinePos()), line.height - line.decorationRows);
    line.strikeOut = qBound(0, line.ascent - qMax(1, metrics.strikeOutPos()), line.height - line.decorationRows);
    return line;
}

int pixelHeight(double points, int dpi) { return int(std::lround(points * dpi / 72.0)); }

double realisedPointSize(double points, int dpi) { return pixelHeight(points, dpi) * 72.0 / dpi; }

// Zoomed heights round down, not to nearest: 10.5 points is 14 px, which at zoom 0.9 is 12.6, so
// 12 px or 9 points. The result never falls below one pixel.
double zoomedPointSize(double points, double zoom)
{
    if (zoom == 1)
        return realisedPointSize(points);
    // A hair of slack, so that a product meant to be whole (20 px at zoom 0.9 is 18) is not taken a pixel down.
    constexpr double slack = 1e-4;
    const double pixels = std::floor(pixelHeight(points, screenDpi) * zoom + slack);
    return std::max(1.0, pixels) * 72.0 / screenDpi;
}

QFont toQFont(const Font &font, int dpi)
{
    QFont qfont(installedFamily(font.name));
    // QFont refuses a pixel size of zero or less, so very small sizes are raised to one pixel.
    qfont.setPixelSize(qMax(1, pixelHeight(font.size, dpi)));
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStrikeOut(font.strikethrough);
    qfont.setHintingPreference(QFont::PreferFullHinting);
    return qfont;
}

} // namespace gdi
