#pragma once

#include <QRectF>

class QWidget;

// Placing child widgets in twips of their parent, as the grid's code measures everything: 15 twips to a
// screen pixel, each coordinate rounded to the nearest whole pixel, a half to the even neighbour.
namespace lattix {

int twipsToPixels(double twips);
double pixelsToTwips(int pixels);

// Moves and sizes a widget; a negative width or height counts as 0.
void moveTwips(QWidget &widget, double left, double top, double width, double height);
// Moves a widget and keeps its size.
void moveTwips(QWidget &widget, double left, double top);
// A widget's place and size in its parent, as whole pixels taken back to twips.
QRectF geometryTwips(const QWidget &widget);
// A widget's inner width and height in twips (the control's ScaleWidth and ScaleHeight).
double widthTwips(const QWidget &widget);
double heightTwips(const QWidget &widget);

} // namespace lattix
