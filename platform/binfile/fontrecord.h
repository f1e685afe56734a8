#pragma once

#include "platform/vb/numeric.h"

#include <QString>

// The stored font of a control's page texts (the charts' and the organisation chart's title, section and main
// or note fonts): the face name, the size in points, then bold, italic, strikethrough and underline.
namespace binfile {

class Stream;

struct FontRecord
{
    QString name;
    vb::Single size = 0; // points at zoom 1
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;
    bool underline = false;

    bool operator==(const FontRecord &) const = default;
};

// Beyond the largest size the font dialog offers, a stored size is damage, not a setting.
constexpr vb::Single largestFontSize = 1638;
// Below half a pixel at the screen's 96 dpi a font is realised at size 0, which no stream takes back: such a
// size is damage too.
constexpr vb::Single smallestFontSize = 0.375f;

// A size a font can have, as a stream keeps it (a NaN never is); the property bags keep to it too.
constexpr bool isFontSize(double points) { return points >= smallestFontSize && points <= largestFontSize; }

void putFontRecord(Stream &out, const FontRecord &font);
// A size that is no font size is refused as damage at its position.
FontRecord getFontRecord(Stream &in);

} // namespace binfile
