#include "platform/gdi/fonts.h"

#include <QHash>

#include <cmath>

using namespace Qt::StringLiterals;

namespace gdi {

QString installedFamily(const QString &windowsName)
{
    static const QString song = u"Noto Serif CJK SC"_s;
    static const QString hei = u"Noto Sans CJK SC"_s;
    static const QHash<QString, QString> table = {
        {u"宋体"_s, song}, {u"新宋体"_s, song}, {u"SimSun"_s, song}, {u"NSimSun"_s, song}, {u"仿宋"_s, song},
        {u"仿宋_GB2312"_s, song}, {u"FangSong"_s, song}, {u"黑体"_s, hei}, {u"SimHei"_s, hei},
    };
    return table.value(windowsName.trimmed(), windowsName);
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
