#include "grid/edit/rulerdrag.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace lattix::rulerdrag {

namespace {

constexpr double twipsPerMillimetre = 56.7;

} // namespace

vb::Single draggedSize(vb::Single moved, vb::Single size, vb::Single zoom)
{
    const vb::Single onScreen = std::max(vb::Single(moved + size * zoom), smallestOnScreen);
    return onScreen / zoom;
}

QString tipText(Qt::Orientation axis, vb::Long number, vb::Single size, int decimals, vb::Single pixelsPerTwip)
{
    const double w = std::max(size, smallestOnScreen);
    const double unit = decimals == 1 ? 10 : 100;
    // Whole hundredths of a millimetre, then shown to the nearest tenth, halves upwards as a number
    // format rounds its decimal digits.
    const auto hundredths = qint64(std::floor(w * unit / twipsPerMillimetre + 0.5)) * qint64(100 / unit);
    const qint64 tenths = (hundredths + 5) / 10;
    const auto pixels = qint64(std::floor(w * double(pixelsPerTwip) + 0.5));
    const QString what = axis == Qt::Horizontal ? u"列宽度："_s : u"行高度："_s;
    return u"第"_s + QString::number(number) + what + QString::number(tenths / 10) + u'.' +
           QString::number(tenths % 10) + u"毫米，"_s + QString::number(pixels) + u"像素"_s;
}

} // namespace lattix::rulerdrag
