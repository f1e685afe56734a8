/*
 * Lays out a row of push buttons on a child widget and sizes that widget to fit them. Positions
 * come in twips and are rounded to whole pixels: at 15 twips a pixel, 300 become 20.
 */
#include "bid/libraries/buttonstrip.h"

#include "platform/gdi/types.h"

#include <QPushButton>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace bidlibraries {

int screenPixels(int twips) { return int(std::lround(gdi::twipsToPixels(twips))); }

QWidget *makeButtonStrip(QWidget &parent, const QList<ButtonPlace> &places, QHash<QString, QPushButton *> &buttons)
{
    auto *strip = new QWidget(&parent);
    strip->setObjectName(u"Frame"_s);
    int width = 0;
    for (const ButtonPlace &place : places) {
        auto *button = new QPushButton(place.caption, strip);
        button->setObjectName(place.name);
        // Keeps Enter in a dialog from pressing a button merely because it has the focus.
        button->setAutoDefault(false);
        button->setGeometry(screenPixels(place.left), 0, screenPixels(place.width), screenPixels(300));
        // Adds before rounding: at 15 twips a pixel, left 20 and width 20 give 3 pixels, not 1 +
        // 1.
        width = std::max(width, screenPixels(place.left + place.width));
        buttons.insert(place.name, button);
    }
    strip->resize(width, screenPixels(315));
    return strip;
}

} // namespace bidlibraries
