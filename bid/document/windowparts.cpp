/*
 * Small helpers for building the document window: colours, placing in twips, strip buttons and the
 * check before a cell edit.
 */
#include "bid/document/windowparts.h"

#include "controls/frame/xpbutton.h"
#include "grid/view/qgrid2.h"

#include "platform/ui/service.h"
#include "platform/widgets/twipsgeometry.h"

#include <QPalette>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace biddocument {

void setBackground(QWidget &widget, vb::Long rgb)
{
    QPalette palette = widget.palette();
    // Red is the lowest byte: 0xFF8000 gives red 0, green 128, blue 255.
    palette.setColor(QPalette::Window, QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF));
    widget.setPalette(palette);
    // Without this a child widget would not paint the new colour.
    widget.setAutoFillBackground(true);
}

void place(QWidget &widget, const TwipsRect &rect)
{
    widget.setGeometry(widgets::screenRectFromTwips(rect.left, rect.top, rect.width, rect.height));
}

framix::XPButton *stripButton(QWidget *strip, const QString &name, const QString &caption)
{
    auto *button = new framix::XPButton(strip);
    button->setObjectName(name);
    button->UserControl_InitProperties();
    button->setCaption(caption);
    return button;
}

void takeEditsOnlyOnRecords(lattix::QGrid2 &grid, std::function<bool()> pageHasRecord)
{
    // The gate keeps the function and asks it at each attempt, so whatever it captures must live
    // as long as the gate.
    grid.setBodyEditGate([hasRecord = std::move(pageHasRecord)] {
        if (hasRecord())
            return true;
        ui::messageBox(u"请先增页。"_s, ui::Icon::Information);
        return false;
    });
}

} // namespace biddocument
