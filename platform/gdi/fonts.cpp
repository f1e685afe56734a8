#include "platform/gdi/fonts.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHash>

#include <cmath>

using namespace Qt::StringLiterals;

namespace gdi {

namespace {

const QString &songFamily()
{
    static const QString family = u"Noto Serif CJK SC"_s;
    return family;
}

const QString &heiFamily()
{
    static const QString family = u"Noto Sans CJK SC"_s;
    return family;
}

const QHash<QString, QString> &substitutes()
{
    static const QHash<QString, QString> table = {
        {u"宋体"_s, songFamily()},      {u"新宋体"_s, songFamily()}, {u"SimSun"_s, songFamily()},
        {u"NSimSun"_s, songFamily()},   {u"仿宋"_s, songFamily()},   {u"仿宋_GB2312"_s, songFamily()},
        {u"FangSong"_s, songFamily()},  {u"黑体"_s, heiFamily()},    {u"SimHei"_s, heiFamily()},
    };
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
// The stand-ins' ideographs take 0.95 em of ink against SimSun's and SimHei's 0.9: drawn this much lower, they
// keep the Windows widths and fit the one-em line, smoothing included.
constexpr double standInGlyphHeight = 0.93;

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installSubstitutions)

QString installedFamily(const QString &windowsName)
{
    return substitutes().value(windowsName.trimmed(), windowsName);
}

LineMetrics lineMetrics(const QFont &font)
{
    if (font.pixelSize() > 0 && (font.family() == songFamily() || font.family() == heiFamily())) {
        const int em = font.pixelSize();
        return {em, (em * windowsAscentUnits + emUnits / 2) / emUnits, standInGlyphHeight};
    }
    const QFontMetrics metrics(font);
    return {metrics.height(), metrics.ascent()};
}

int pixelHeight(double points, int dpi) { return int(std::lround(points * dpi / 72.0)); }

double realisedPointSize(double points, int dpi) { return pixelHeight(points, dpi) * 72.0 / dpi; }

QFont toQFont(const Font &font, int dpi)
{
    QFont qfont(installedFamily(font.name));
    qfont.setPixelSize(qMax(1, pixelHeight(font.size, dpi)));
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStrikeOut(font.strikethrough);
    qfont.setHintingPreference(QFont::PreferFullHinting);
    return qfont;
}

} // namespace gdi
