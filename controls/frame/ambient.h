#pragma once

#include "platform/gdi/types.h"

#include <QString>

class QWidget;

namespace framix {

// What a control takes from its host where it has no setting of its own: the host's font and text colour
// and the name the host gave the control.
struct Ambient
{
    gdi::Font font;
    gdi::Color foreColor = 0;
    QString displayName;
};

// The ambient of a control placed on a host widget: the host's (parent's) font and window-text colour,
// and the control's object name. Without a parent the application's font and palette stand in.
Ambient ambientOf(const QWidget &control);

} // namespace framix
