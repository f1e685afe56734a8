/*
 * Writes and reads a font through one shared field list, so the two orders cannot drift apart.
 */
#include "platform/binfile/fontrecord.h"

#include "platform/binfile/fieldio.h"

using namespace Qt::StringLiterals;

namespace binfile {

namespace {

template <typename Io, typename Font> void transfer(Io &io, Font &font)
{
    io(font.name);
    io(font.size);
    io(font.bold);
    io(font.italic);
    io(font.strikethrough);
    io(font.underline);
}

// The size and the four flags after it.
constexpr qint64 sizeAndFlagsBytes = 4 + 4 * 2;

} // namespace

void putFontRecord(Stream &out, const FontRecord &font)
{
    FieldWriter writer{out};
    transfer(writer, font);
}

FontRecord getFontRecord(Stream &in)
{
    FontRecord font;
    FieldReader reader{in};
    transfer(reader, font);
    // Checked once all the fields are read, so the position is stepped back by 4 + 4 * 2 = 12
    // bytes to name where the size begins.
    if (!isFontSize(font.size))
        in.failAt(in.position() - sizeAndFlagsBytes, u"字体大小 %1 超出范围"_s.arg(font.size));
    return font;
}

} // namespace binfile
