#pragma once

#include "platform/gdi/types.h"
#include "platform/vb/numeric.h"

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

    // The place in twips of the parent, kept exactly as given (the widget itself lies on whole pixels), so
    // that code stepping or reading the outline works in twips as a shape control does.
    void Move(vb::Single left, vb::Single top, vb::Single width, vb::Single height);
    vb::Single Left() const { return m_left; }
    vb::Single Top() const { return m_top; }
    vb::Single Width() const { return m_width; }
    vb::Single Height() const { return m_height; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    gdi::Pen m_pen;
    vb::Single m_left = 0;
    vb::Single m_top = 0;
    vb::Single m_width = 0;
    vb::Single m_height = 0;
};

} // namespace lattix
