// The control's painters of one drawing object, on any context at any zoom and device scale. The page
// painter draws every object the same way (grid/view/drawingobjectpainter.h).
#include "grid/view/qgrid2.h"

#include "grid/view/back.h"
#include "grid/view/drawingobjectpainter.h"
#include "platform/gdi/drawingcontext.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace lattix {

void QGrid2::DrawLineObject(gdi::DrawingContext &hDC, const LLine &Obj, vb::Single Zoom, vb::Single ScaleX,
                            vb::Single ScaleY)
{
    drawLineObject(hDC, Obj, {Zoom, ScaleX, ScaleY});
}

void QGrid2::DrawCircleObject(gdi::DrawingContext &hDC, const CCircle &Obj, vb::Single Zoom, vb::Single ScaleX,
                              vb::Single ScaleY)
{
    drawCircleObject(hDC, Obj, {Zoom, ScaleX, ScaleY});
}

void QGrid2::DrawTriObject(gdi::DrawingContext &hDC, const TTriangle &Obj, vb::Single Zoom, vb::Single ScaleX,
                           vb::Single ScaleY)
{
    drawTriObject(hDC, Obj, {Zoom, ScaleX, ScaleY});
}

void QGrid2::DrawRectObject(gdi::DrawingContext &hDC, const RRectangle &Obj, vb::Single Zoom, vb::Single ScaleX,
                            vb::Single ScaleY)
{
    drawRectObject(hDC, Obj, {Zoom, ScaleX, ScaleY});
}

// Mode 0 gives Back1 the object's font, which its context then carries; mode 1 gives it to Target, by
// property name where Target has them, and to the context; any other mode keeps the
// context's font.
void QGrid2::DrawTextObject(vb::Integer Mode, gdi::DrawingContext &hDC, const TextPot &Obj, vb::Single Zoom,
                            vb::Single ScaleX, vb::Single ScaleY, QObject *Target)
{
    const gdi::Font font = textObjectFont(Obj, Zoom);
    if (Mode == 0) {
        Back1->setFontName(font.name);
        Back1->setFontSize(float(font.size));
        Back1->setFontBold(font.bold);
        Back1->setFontItalic(font.italic);
        Back1->setFontStrikethru(font.strikethrough);
        Back1->setFontUnderline(font.underline);
        hDC.setFont(font);
    } else if (Mode == 1) {
        const std::pair<const char *, QVariant> properties[] = {
            {"FontName", font.name},          {"FontSize", font.size},
            {"FontBold", font.bold},          {"FontItalic", font.italic},
            {"FontStrikethru", font.strikethrough}, {"FontUnderline", font.underline}};
        for (const auto &[name, value] : properties) {
            if (Target && Target->metaObject()->indexOfProperty(name) >= 0) Target->setProperty(name, value);
        }
        hDC.setFont(font);
    }
    drawTextObject(hDC, Obj, {Zoom, ScaleX, ScaleY});
}

} // namespace lattix
