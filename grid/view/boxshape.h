#pragma once

#include "platform/gdi/types.h"

#include <QWidget>

namespace lattix {

// A rectangle or oval outline over its parent, as the grid's focus rectangle and rubber-band shapes are:
// placed with moveTwips, drawn inside its own bounds with a border of the given style, width and colour and a
// transparent inside. It never takes the mouse.
class BoxShape : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Rectangle, Oval };

    explicit BoxShape(Kind kind, QWidget *parent = nullptr);

    void setBorderStyle(gdi::PenStyle style);
    void setBorderColor(gdi::Color color);
    void setBorderWidth(int pixels);
    int borderWidth() const { return m_pen.width; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    gdi::Pen m_pen;
};

} // namespace lattix
