#pragma once

#include "platform/gdi/types.h"
#include "platform/vb/numeric.h"

#include <QWidget>

namespace lattix {

// A line drawn over its parent, as the grid's guide lines and rubber-band outlines are: two ends in twips of
// the parent, a pen style, width and colour. It never takes the mouse; it covers only the box of its ends.
class LineShape : public QWidget
{
    Q_OBJECT
public:
    explicit LineShape(QWidget *parent = nullptr);

    vb::Single X1() const { return m_x1; }
    void setX1(vb::Single twips);
    vb::Single Y1() const { return m_y1; }
    void setY1(vb::Single twips);
    vb::Single X2() const { return m_x2; }
    void setX2(vb::Single twips);
    vb::Single Y2() const { return m_y2; }
    void setY2(vb::Single twips);

    void setBorderStyle(gdi::PenStyle style);
    void setBorderColor(gdi::Color color);
    void setBorderWidth(int pixels);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    vb::Single m_x1 = 0;
    vb::Single m_y1 = 0;
    vb::Single m_x2 = 0;
    vb::Single m_y2 = 0;
    gdi::Pen m_pen;
};

} // namespace lattix
