/*
 * Lets tests work a grid's drawing objects without real input events and see the state that
 * results. One struct of static functions calls the grid's own handlers for mouse, keys, timers,
 * rulers and photo directly, and hands out its outlines and widgets. The remaining helpers add
 * objects with known geometry, count Changed events and start a painted grid in drawing mode. The
 * usual path is to add an object, hit it so that its outline is placed, move the outline or drag
 * the mouse, and then compare the object with the expected numbers.
 */
#pragma once

// Shared helpers of the drawing-object tests: a view of the control's outlines, timers, editor and object
// routines, and a grid with one object of each kind.
#include "viewtesting.h"

#include "grid/view/drawingobjectpainter.h"
#include "grid/view/rulerpainter.h"
#include "grid/view/rulerstrip.h"
#include "platform/ui/timer.h"

#include <QDropEvent>
#include <QFrame>


namespace lattix {

// The references lead to the grid's own objects and may be changed even through a const grid, so a
// test can move an outline by hand. They hold only as long as the grid does.
struct QGrid2ObjectAccess
{
    static LineShape &line1(const QGrid2 &g) { return *g.Line1; }
    static LineShape &l1(const QGrid2 &g) { return *g.L1; }
    static LineShape &l2(const QGrid2 &g) { return *g.L2; }
    static LineShape &l3(const QGrid2 &g) { return *g.L3; }
    static BoxShape &shapeCircle(const QGrid2 &g) { return *g.ShapeCircle; }
    static BoxShape &shapeRect(const QGrid2 &g) { return *g.ShapeRect; }
    static BoxShape &shape1(const QGrid2 &g) { return *g.Shape1; }
    static QLineEdit &text2(const QGrid2 &g) { return *g.Text2; }
    static RulerStrip &rH(const QGrid2 &g) { return *g.rH; }
    static RulerStrip &rV(const QGrid2 &g) { return *g.rV; }
    static QLabel &imgRuler(const QGrid2 &g) { return *g.imgRuler; }
    // The index is a position in the grid's list for that kind and axis and is not checked here,
    // so it must be within that list.
    static ui::Timer &timer(QGrid2 &g, ObjectKind kind, Qt::Orientation axis, int index)
    {
        return *g.moveTimers(kind, axis)[size_t(index)];
    }
    // Every move timer that is enabled.
    static int enabledTimers(QGrid2 &g)
    {
        int count = 0;
        // Goes through five kinds on two axes. A kind left out of this list would have running
        // timers that no test notices.
        for (ObjectKind kind : {ObjectKind::Line, ObjectKind::Circle, ObjectKind::Triangle, ObjectKind::Rectangle,
                                ObjectKind::Text}) {
            for (Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical}) {
                for (ui::Timer *t : g.moveTimers(kind, axis))
                    count += t->isEnabled() ? 1 : 0;
            }
        }
        return count;
    }
    // Returns the answer of the move routine, which is called directly; the release below goes
    // through the control's general key handler and gives nothing back.
    static bool keyDown(QGrid2 &g, qint16 key, qint16 shift) { return g.ObjectMoveKeyDown(key, shift); }
    static void keyUp(QGrid2 &g, qint16 key, qint16 shift) { g.UserControl_KeyUp(key, shift); }
    static void focusLost(QGrid2 &g)
    {
        // The event is handed straight to the handler, so the test needs neither a visible window
        // nor real focus.
        QFocusEvent event(QEvent::FocusOut, Qt::OtherFocusReason);
        g.focusOutEvent(&event);
    }
    // An empty result means that no kind was picked.
    static std::optional<ObjectKind> pick(QGrid2 &g, float x, float y) { return g.PickDrawingObject(x, y); }
    static void text2Change(QGrid2 &g) { g.Text2_Change(); }
    static void text2Validate(QGrid2 &g)
    {
        // The handler's verdict is thrown away, so a test has to judge a validation by what it
        // leaves in the grid.
        bool cancel = false;
        g.Text2_Validate(cancel);
    }
    static void text2LostFocus(QGrid2 &g) { g.Text2_LostFocus(); }
    // These five commits change the object passed in, taking the new place from the outline of its
    // kind, so that outline must have been placed by a hit beforehand.
    static void commitLine(QGrid2 &g, LLine &o) { g.CommitLineMove(o); }
    static void commitCircle(QGrid2 &g, CCircle &o) { g.CommitCircleMove(o); }
    static void commitTri(QGrid2 &g, TTriangle &o) { g.CommitTriMove(o); }
    static void commitRect(QGrid2 &g, RRectangle &o) { g.CommitRectMove(o); }
    static void commitText(QGrid2 &g, TextPot &o) { g.CommitTextMove(o); }
    // The mouse on the page in drawing mode, the rulers, the photo and the control's own surface.
    static void down(QGrid2 &g, qint16 button, float x, float y) { g.drawingMouseDown(button, 0, x, y); }
    // The zero in these calls is the shift state: no modifier key is held.
    static void move(QGrid2 &g, qint16 button, float x, float y) { g.drawingMouseMove(button, 0, x, y); }
    static void up(QGrid2 &g, qint16 button, float x, float y) { g.drawingMouseUp(button, 0, x, y); }
    // A left drag from one point to another in one step, released there.
    static void drag(QGrid2 &g, float x0, float y0, float x1, float y1)
    {
        // The single move is already at the end point, so behaviour that depends on points along
        // the way needs separate calls to move.
        down(g, 1, x0, y0);
        move(g, 1, x1, y1);
        up(g, 1, x1, y1);
    }
    static std::optional<ObjectKind> armedTool(const QGrid2 &g) { return g.ArmedTool; }
    static bool textObjectHit(const QGrid2 &g) { return g.TextObjectHit; }
    static void rulerDown(QGrid2 &g, Qt::Orientation axis, qint16 button, float x, float y)
    {
        // Each axis has its own strip and handlers; the choice is made here so that one test body
        // can run for both.
        axis == Qt::Horizontal ? g.rH_MouseDown(button, 0, x, y) : g.rV_MouseDown(button, 0, x, y);
    }
    static void rulerMove(QGrid2 &g, Qt::Orientation axis, qint16 button, float x, float y)
    {
        axis == Qt::Horizontal ? g.rH_MouseMove(button, 0, x, y) : g.rV_MouseMove(button, 0, x, y);
    }
    static void rulerUp(QGrid2 &g, Qt::Orientation axis, qint16 button, float x, float y)
    {
        axis == Qt::Horizontal ? g.rH_MouseUp(button, 0, x, y) : g.rV_MouseUp(button, 0, x, y);
    }
    static void pageRelease(QGrid2 &g, float x, float y) { g.pageReleaseEndsRulerDrag(x, y); }
    // A copy of the drag state at one moment. It does not follow the grid, so it has to be taken
    // again after each step.
    struct RulerDrag
    {
        bool colDragging, rowDragging, rulerMoved;
        vb::Long dragCol, dragRow;
        float dragStartX, dragStartY;
    };
    static RulerDrag rulerDrag(const QGrid2 &g)
    {
        // Filled by position, in the order of the fields above.
        return {g.ColDragging, g.RowDragging, g.RulerMoved, g.DragCol, g.DragRow, g.DragStartX, g.DragStartY};
    }
    static QLabel &lblTip(const QGrid2 &g) { return *g.lblTip; }
    static LineShape &lv1(const QGrid2 &g) { return *g.LV1; }
    static LineShape &lh1(const QGrid2 &g) { return *g.LH1; }
    static QLabel &imgPhoto(const QGrid2 &g) { return *g.imgPhoto; }
    static QFrame &shpPhoto(const QGrid2 &g) { return *g.shpPhoto; }
    static void photoDown(QGrid2 &g, qint16 button, float x, float y) { g.imgPhoto_MouseDown(button, 0, x, y); }
    static void photoMove(QGrid2 &g, qint16 button, float x, float y) { g.imgPhoto_MouseMove(button, 0, x, y); }
    static void photoUp(QGrid2 &g, qint16 button, float x, float y) { g.imgPhoto_MouseUp(button, 0, x, y); }
    static void controlUp(QGrid2 &g, qint16 button, float x, float y) { g.controlSurfaceMouseUp(button, 0, x, y); }
    static void lostFocus(QGrid2 &g) { g.UserControl_LostFocus(); }
    // The caller keeps the event and can read afterwards whether the drop was accepted.
    static void drop(QGrid2 &g, QDropEvent &event) { g.dropEvent(&event); }
    static QList<vb::Long> lastIDs(const QGrid2 &g)
    {
        const GridPage &p = g.page();
        // Read from the grid's page, in the order line, circle, triangle, rectangle, text, the
        // same order as in currentIDs, so the two lists can be compared place by place.
        return {p.LastLineID, p.LastCircleID, p.LastTriID, p.LastRectID, p.LastTextID};
    }
    static void setLastIDs(QGrid2 &g, vb::Long value)
    {
        // Sets all five to one value, so a test can tell which of them a later action changes.
        g.LastLineID = g.LastCircleID = g.LastTriID = g.LastRectID = g.LastTextID = value;
    }
};

} // namespace lattix

namespace objecttesting {

// Counts the grid's Changed events while it lives.
class ChangedCount
{
public:
    // The connection keeps a pointer to this counter, so the counter must stay where it was built
    // and not be copied. The count is declared first and is therefore 0 before the first event can
    // arrive.
    explicit ChangedCount(lattix::QGrid2 &grid)
        : m_connection(QObject::connect(&grid, &lattix::QGrid2::Changed, [this] { ++m_count; }))
    {
    }
    // The grid usually outlives the counter; a Changed event after this point would otherwise
    // write to a dead object.
    ~ChangedCount() { QObject::disconnect(m_connection); }
    int count() const { return m_count; }

private:
    int m_count = 0;
    QMetaObject::Connection m_connection;
};

// The grid of the view tests, painted at 900 x 1200 pixels, in drawing mode.
class DrawingModeTest : public viewtesting::ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        sizeAndPaint(900, 1200);
        // Set once the grid is sized and painted, so each test begins in drawing mode on a
        // finished page.
        grid.IsDrawing = true;
    }
};

inline QList<vb::Long> currentIDs(const lattix::QGrid2 &g)
{
    return {g.CurLineID, g.CurCircleID, g.CurTriID, g.CurRectID, g.CurTextID};
}

// A shape of a kind with its two points, colour 0xFF0000 unless given.
template <typename Objects>
auto addShape(Objects &objects, vb::Long id, float x1, float y1, float x2, float y2, vb::Long drawMode = 1,
              vb::Long foreColor = 0x0000FF, vb::Long lineWidth = 1)
{
    // Add takes the colour and line width before the draw mode, while this helper's callers give
    // the draw mode first.
    auto o = objects.Add(id, foreColor, lineWidth, drawMode);
    // For a line the points are its two ends. For a circle, triangle or rectangle the first is the
    // centre and the second a corner: 6000, 6000 and 6500, 6300 make a box of 1000 by 600.
    o->X1 = x1;
    o->Y1 = y1;
    o->X2 = x2;
    o->Y2 = y2;
    return o;
}

inline std::shared_ptr<lattix::TextPot> addText(lattix::TextPots &texts, vb::Long id, const QString &text, float x,
                                                float y, float width, float height)
{
    auto o = texts.Add(id);
    o->Text = text;
    // Here the point is the top left corner and the size is the full one, unlike the centre and
    // corner of the shapes.
    o->X = x;
    o->Y = y;
    o->Width = width;
    o->Height = height;
    o->ForeColor = 0x008000;
    return o;
}

} // namespace objecttesting
