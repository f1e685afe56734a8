/*
 * Paints a dialog's separator as a grey line with a white one just below, positions given in twips
 * and converted to the pixels the painter uses.
 */
#include "bid/preview/separatorlines.h"

#include "grid/view/twips.h"

#include <QPainter>
#include <QWidget>

namespace bidpreview {

void drawSeparatorLines(QWidget &dialog, int topTwips)
{
    QPainter painter(&dialog);
    const int grey = lattix::twipsToPixels(topTwips);
    const int white = lattix::twipsToPixels(topTwips + 15);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawLine(0, grey, dialog.width(), grey);
    painter.setPen(Qt::white);
    painter.drawLine(0, white, dialog.width(), white);
}

} // namespace bidpreview
