/*
 * Keeps the pen's current position and measures a line of text from font metrics alone, without
 * drawing anything.
 */
#include "platform/gdi/drawingcontext.h"

#include "platform/gdi/fonts.h"
#include "platform/gdi/shapedtext.h"

namespace gdi {

void DrawingContext::MoveTo(int x, int y) { m_position = QPoint(x, y); }

QSize DrawingContext::GetTextExtent(const QString &text) const
{
    const QFont font = toQFont(m_font, m_dpi);
    return {textAdvance(font, text), lineMetrics(font).height};
}

} // namespace gdi
