#pragma once

#include "charts/common/chartcontrol.h"
#include "charts/common/linegeometry.h"

namespace charts {

// A chart whose lines the user draws and edits with the mouse on the paper panel (the slope diagram, the
// management curve and the bar chart): drawing a new line click by click behind a rubber band, ending it with a right click,
// selecting a line (red vertex handles), dragging the whole line or one vertex, and the right-button protocol
// of the hosts' menus (LineMouseUp at the press pixel of a press on a line, MouseUp on empty paper with
// nothing armed). Every committed edit raises Change; a new line then DrawingDone.
//
// While the mouse is busy the feedback (rubber band, drag outlines, handles) is drawn straight onto the
// panel's image with the XOR pen, drawn twice to erase; the page is repainted in full once per committed edit.
// What a line looks like, how near the mouse must be and what the armed shape is are the chart's own: the
// protected variation points below.
class EditableChart : public ChartControl
{
    Q_OBJECT

public:
    // The handlers of the paper panel's mouse events. Each traps its errors: the long box, or for lack of
    // memory the short one and OutOfMemory (the move handler first keeps the line being drawn).
    void Back1_MouseDown(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y);
    void Back1_MouseMove(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y);
    void Back1_MouseUp(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y);

    // The first line, in collection order, strictly inside its stored box widened by 6 pixels and nearer to
    // the display point than 6 pixels; none gives nullptr.
    std::shared_ptr<AllP> lineAt(vb::Single X, vb::Single Y);

    // A line begun with at least two clicked points is kept exactly as a right click keeps it (Change, then
    // DrawingDone); a single point is dropped, its rubber band wiped, and DrawingDone raised, so the host
    // releases its drawing tool. Either way the shape is disarmed. Armed with no point yet, nothing is being
    // drawn and the drawing stays armed.
    bool EndDrawing() override;

    // The editing state, read-only for the tests.
    bool lineSelected() const { return LineSelected; }
    vb::Long curPointID() const { return CurPointID; }
    vb::Long pointCount() const { return PointCount; }
    // The last release point on the paper, each at least 88: where Paste puts a copied line.
    vb::Single lastUpX() const { return LastUpX; }
    vb::Single lastUpY() const { return LastUpY; }
    int cursorResource() const { return m_cursor; }

protected:
    // Where the charts' editing rules differ.
    struct EditingRules
    {
        // A right release after a press on a line, away from the press pixel, goes on to end a drawing (else
        // it only ends the grab).
        bool rightReleaseAwayEndsDrawing = false;
        // A dropped vertex raises Change before the page is repainted (else after).
        bool changeBeforeVertexRepaint = false;
        // A new line raises Change and DrawingDone before the panel is refreshed (else after).
        bool doneBeforeRefresh = false;
        // Every line is horizontal: each vertex after the first takes the first one's Y (the clicks and the
        // rubber band), and a dragged vertex moves across only.
        bool horizontalLines = false;
        // The box shown for lack of memory in a mouse handler.
        QString outOfMemoryText = QStringLiteral("内存溢出，程序即将终止运行！");
    };

    EditableChart(const ChartKind &kind, tapestra::CommonBack *paper, EditingRules rules, QWidget *parent);

    // The distance of the display point from the line, in display pixels.
    virtual vb::Single distanceToLine(vb::Single X, vb::Single Y, const AllP &line) = 0;
    // The line in its own pen, and its dotted one-pixel trace, on the paper panel at the screen's factors.
    virtual void drawLineOnPanel(const AllP &line) = 0;
    virtual void drawTraceOnPanel(const AllP &line) = 0;
    // The outline of a dragged line through display pixels, one pixel wide and dotted, in the given colour.
    virtual void drawDragOutline(const SingleArray &X, const SingleArray &Y, gdi::Color color) = 0;
    // Whether a shape is armed (besides IsDrawing), its colour, and the shape through display pixels in its
    // own pen and the given colour (the rubber band in colour Xor BackColor, the finished line in its own).
    virtual bool shapeArmed() const = 0;
    virtual gdi::Color armedColor() const = 0;
    virtual void drawArmedShape(const SingleArray &X, const SingleArray &Y, gdi::Color color) = 0;
    // Adds an empty line of the armed shape and pen under the ID; disarms every shape.
    virtual std::shared_ptr<AllP> addArmedLine(vb::Long ID) = 0;
    virtual void disarmShapes() = 0;

    // What Paste does in every chart: a clipboard of at least two vertices becomes a new line (addLine makes
    // it, empty, under the next ID) with the clipboard's vertices moved so that the first lies on the last
    // release point; it is drawn on the panel and Change raised. It is not selected.
    void pasteLine(const AllP *clipboard, const std::function<std::shared_ptr<AllP>(vb::Long ID)> &addLine);

    void clearSelection() override;
    void pageRedrawn() override;

private:
    void showCursor(int resource);
    void drawHandles(const AllP &line, gdi::Color color);
    void mouseDown(qint16 Button, vb::Single X, vb::Single Y);
    void mouseMove(qint16 Button, vb::Single X, vb::Single Y);
    void mouseUp(qint16 Button, qint16 Shift, vb::Single X, vb::Single Y);
    void dropVertex(AllP &line, cP &vertex, vb::Single X, vb::Single Y);
    void dropLine(AllP &line, vb::Single X, vb::Single Y);
    // MovedX, MovedY: the grabbed line's pixels moved by the mouse's offset from the press.
    void dragLineTo(vb::Single X, vb::Single Y);
    void finishLine();
    void keepDrawnLine();
    void addDrawnLine();
    void resetDrawing();
    void showDrawingHint(bool shown);
    // The Y a click or the rubber band gives the line being drawn.
    vb::Single drawnY(vb::Single Y) const;
    void trapMouseError(const QString &handler, const std::exception &error);

    const EditingRules m_rules;
    bool LineSelected = false;
    vb::Long CurPointID = -1;
    bool MovingPoint = false;
    bool MovingLine = false;
    vb::Single DownX = 0;
    vb::Single DownY = 0;
    vb::Single MoveDX = 0;
    vb::Single MoveDY = 0;
    SingleArray PX{0};
    SingleArray PY{0};
    SingleArray MovedX;
    SingleArray MovedY;
    vb::Long PointCount = 0;
    vb::Single LastUpX = 0;
    vb::Single LastUpY = 0;
    // The grabbed vertex's place before the drag, so that a drag back to the press pixel restores it.
    vb::Single m_grabbedX = 0;
    vb::Single m_grabbedY = 0;
    bool m_vertexMoved = false;
    int m_cursor = 0;
};

} // namespace charts
