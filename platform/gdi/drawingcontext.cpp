#include "platform/gdi/drawingcontext.h"

#include "platform/gdi/fonts.h"

#include <QFontMetrics>

namespace gdi {

void DrawingContext::MoveTo(int x, int y) { m_position = QPoint(x, y); }

QSize DrawingContext::GetTextExtent(const QString &text) const
{
    const QFont font = toQFont(m_font, m_dpi);
    return {QFontMetrics(font).horizontalAdvance(text), lineMetrics(font).height};
}

} // namespace gdi
