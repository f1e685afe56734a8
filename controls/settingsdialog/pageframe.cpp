/*
 * Carries one font row between the caller's font object and its sample box; on reading, the colour
 * is taken even without a font object.
 */
#include "controls/settingsdialog/pageframe.h"

#include "controls/settingsdialog/settingsdialog.h"

namespace settingsdialog {

void showFontRow(QWidget &sample, const gdi::StdFont *font, qint32 color)
{
    if (font) setSampleFont(sample, fontChoice(*font, color));
}

void readFontRow(const QWidget &sample, gdi::StdFont *font, qint32 &color)
{
    const widgets::FontChoice choice = sampleFont(sample);
    color = choice.color;
    if (font) writeFont(choice, *font);
}

} // namespace settingsdialog
