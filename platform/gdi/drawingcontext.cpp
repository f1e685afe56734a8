#include "platform/gdi/drawingcontext.h"

#include "platform/gdi/fonts.h"

#include <QFontMetrics>

namespace gdi {

void DrawingContext::MoveTo(int x, int y) { m_position = QPoint(x, y); }

QSize DrawingContext::GetTextExtent(const QString &text) const
{
    const QFontMetrics metrics(toQFont(m_font, m_dpi));
    return {metrics.horizontalAdvance(text), metrics.height()};
}

} // namespace gdi
