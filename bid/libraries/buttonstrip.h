#pragma once

#include <QHash>
#include <QList>
#include <QString>

class QPushButton;
class QWidget;

namespace bidlibraries {

// A button of a window's strip; place and size in twips within the strip.
struct ButtonPlace
{
    QString name;
    QString caption;
    int left = 0;
    int width = 0;
};

// A borderless strip ("Frame") of buttons 300 twips high at its top, each named as placed; the buttons go
// into buttons by name.
QWidget *makeButtonStrip(QWidget &parent, const QList<ButtonPlace> &places, QHash<QString, QPushButton *> &buttons);

// Twips on the screen, in whole pixels.
int screenPixels(int twips);

} // namespace bidlibraries
