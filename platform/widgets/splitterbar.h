#pragma once

#include "platform/gdi/types.h"

#include <QWidget>

#include <limits>

// A splitter bar the host places itself: a thin bar of one colour that the user drags along one axis. While
// dragged it follows the pointer inside its parent (and not past its floor); when it is dropped it stays there and
// raises Moved. The host then lays its controls out around it: the bar moves nothing else.
//
// Positions and sizes are twips, kept as given (the pixels are the nearest ones), so a host reads back exactly
// what it placed. A bar moved by the host raises no event.
namespace widgets {

class SplitterBar : public QWidget
{
    Q_OBJECT

public:
    // Vertical: a bar between left and right, dragged sideways. Horizontal: between top and bottom, dragged
    // up and down.
    explicit SplitterBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    Qt::Orientation orientation() const { return m_orientation; }

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void setLeft(int left) { Move(left, m_top, m_width, m_height); }
    void setTop(int top) { Move(m_left, top, m_width, m_height); }
    void setWidth(int width) { Move(m_left, m_top, width, m_height); }
    void setHeight(int height) { Move(m_left, m_top, m_width, height); }
    void Move(int left, int top, int width, int height);

    // RGB as VB's RGB() gives it (red in the low byte).
    gdi::Color BarColor() const { return m_barColor; }
    void setBarColor(gdi::Color color);

    // The smallest left (vertical bar) or top (horizontal bar) a drag may reach, twips; none by default.
    int floor() const { return m_floor; }
    void setFloor(int twips) { m_floor = twips; }

    // The drag, as the mouse does it: start, follow to a position along the bar's axis (twips in the parent),
    // drop. Tests drive a drag through these.
    void beginDrag();
    void dragTo(int position);
    void endDrag();

Q_SIGNALS:
    // The user dropped the bar; Left or Top holds the new position.
    void Moved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int limited(int position) const;

    Qt::Orientation m_orientation;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    gdi::Color m_barColor = 0x808080;
    int m_floor = std::numeric_limits<int>::min();
    bool m_dragging = false;
    int m_grabOffset = 0; // pixels from the bar's edge to where it was grabbed
};

} // namespace widgets
