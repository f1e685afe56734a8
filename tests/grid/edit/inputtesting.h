/*
 * Drives the grid's mouse and key handlers by calling them directly, without Qt's event delivery,
 * and reads back the state they leave. A test asks the fixture for the centre of a cell or line,
 * hands that point to press, drag or release, and then compares selection(), focus() or the names
 * gathered by an EventLog. The points are worked out from the grid's layout at the moment of the
 * call, so a test that changes rows, columns or zoom has to repaint and take its points
 * afterwards.
 */
#pragma once

// Shared helpers of the mouse and key tests: a view of the control's input handlers and drag state, and a
// painted grid with all five regions whose cells are found by their centres.
#include "../view/viewtesting.h"
#include "edittesting.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace lattix {

struct QGrid2InputAccess
{
    static void press(QGrid2 &g, qint16 button, float x, float y, qint16 shift = 0)
    {
        g.Usercontrol_MouseDown(button, shift, x, y);
    }
    // The mask holds the buttons held down, 0 for a plain move and 3 for left and right together,
    // whereas press and release take one button.
    static void move(QGrid2 &g, qint16 buttons, float x, float y) { g.Back1_MouseMove(buttons, 0, x, y); }
    static void release(QGrid2 &g, qint16 button, float x, float y) { g.UserControl_MouseUp(button, 0, x, y); }
    static void keyDown(QGrid2 &g, qint16 key, qint16 shift) { g.UserControl_KeyDown(key, shift); }
    // Can differ from the selection's top-left corner: dragging from (2, 4) to (3, 5) over merged
    // ranges may start the selection at (2, 3) while this stays (2, 4).
    static std::pair<vb::Long, vb::Long> anchor(const QGrid2 &g) { return {g.EditRow, g.EditCol}; }
    static QLabel &lblTip(const QGrid2 &g) { return *g.lblTip; }
    struct RulerDrag
    {
        bool rows;
        vb::Long index;
        float start;
    };
    // Puts the grid in the middle of a ruler drag that has already moved, without any ruler
    // events. The conditionals pick an lvalue, so just the chosen axis gets its flag, index and
    // start; the other axis keeps its values.
    static void startRulerDrag(QGrid2 &g, const RulerDrag &drag)
    {
        g.DrawingRuler = true;
        g.RulerMoved = true;
        (drag.rows ? g.RowDragging : g.ColDragging) = true;
        (drag.rows ? g.DragRow : g.DragCol) = drag.index;
        (drag.rows ? g.DragStartY : g.DragStartX) = drag.start;
    }
    static bool rulerDragCleared(const QGrid2 &g) { return !g.RulerMoved && !g.RowDragging && !g.ColDragging; }
    static QPointF rulerOrigin(const QGrid2 &g) { return {g.RulerOriginX, g.RulerOriginY}; }
    static QPointF pagePlace(const QGrid2 &g) { return {g.PageLeft, g.PageTop}; }
};

} // namespace lattix

namespace inputtesting {

using lattix::QGrid2InputAccess;
using lattix::QGrid2ViewAccess;
using viewtesting::scripted;

// A 6 x 5 body under a one-row sub-title band of 3 columns, over a one-row foot band of 2, painted in a
// control large enough to show the whole page.
class InputTest : public viewtesting::ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        grid.ForceReset();
        grid.setRows(6);
        grid.setCols(5);
        grid.setSubRows(1);
        grid.setSubCols(3);
        grid.setFootRows(1);
        grid.setFootCols(2);
        sizeAndPaint(900, 1200);
        scripted().clearBoxes();
    }
    // The display point in the middle of a main-body cell.
    QPointF bodyCell(vb::Long row, vb::Long col)
    {
        // colLeft and rowTop are display positions already, but widths and heights are stored
        // unzoomed, so the half size alone is scaled: a 1000 wide column at zoom 0.5 has its
        // centre 250 from its left edge.
        const double z = grid.ZoomFactor();
        return {QGrid2ViewAccess::colLeft(grid, col) + grid.ColWidth(col) * z / 2,
                QGrid2ViewAccess::rowTop(grid, row) + grid.RowHeight(row) * z / 2};
    }
    QPointF subCell(vb::Long col)
    {
        return {QGrid2ViewAccess::subColLeft(grid, col) + grid.SubColWidth() / 2,
                QGrid2ViewAccess::subRowTop(grid, 1) + grid.SubRowHeight() * grid.ZoomFactor() / 2};
    }
    QPointF footCell(vb::Long col)
    {
        // Foot columns share one width, so column 2 has its centre 1.5 widths from the body's left
        // edge. The y is that of the band's first row, however many rows it has.
        const auto body = QGrid2ViewAccess::body(grid);
        return {body.left + grid.FootColWidth() * (col - 0.5), body.bottom + grid.FootRowHeight() * grid.ZoomFactor() / 2};
    }
    QPointF titleLine()
    {
        const auto body = QGrid2ViewAccess::body(grid);
        return {(body.left + body.right) / 2, body.subTop - grid.TitleHeight() * grid.ZoomFactor() / 2};
    }
    QPointF highwayLine()
    {
        const auto body = QGrid2ViewAccess::body(grid);
        return {(body.left + body.right) / 2,
                body.subTop - (grid.TitleHeight() + grid.HighWayHeight() / 2) * grid.ZoomFactor()};
    }
    void press(QPointF at, qint16 button = 1) { QGrid2InputAccess::press(grid, button, float(at.x()), float(at.y())); }
    void drag(QPointF at, qint16 buttons = 1) { QGrid2InputAccess::move(grid, buttons, float(at.x()), float(at.y())); }
    void release(QPointF at, qint16 button) { QGrid2InputAccess::release(grid, button, float(at.x()), float(at.y())); }
    std::array<vb::Long, 4> selection() const
    {
        return {grid.CurrentFromRow, grid.CurrentFromCol, grid.CurrentToRow, grid.CurrentToCol};
    }
    std::array<bool, 5> focus() const
    {
        return {grid.HighwayGotFocus, grid.TitleGotFocus, grid.SubGotFocus, grid.GotFocus, grid.FootGotFocus};
    }
};

// The names of the grid's mouse, position, change and text events as they are raised, while the log lives.
class EventLog
{
public:
    explicit EventLog(lattix::QGrid2 &grid)
    {
        using G = lattix::QGrid2;
        add(grid, &G::MouseDown, "MouseDown");
        add(grid, &G::MouseMove, "MouseMove");
        add(grid, &G::MouseUp, "MouseUp");
        add(grid, &G::Changed, "Changed");
        add(grid, &G::CellPosChanged, "CellPosChanged");
        add(grid, &G::TitlePosChanged, "TitlePosChanged");
        add(grid, &G::HighwayPosChanged, "HighwayPosChanged");
        add(grid, &G::SubPosChanged, "SubPosChanged");
        add(grid, &G::FootPosChanged, "FootPosChanged");
        add(grid, &G::SubMouseMove, "SubMouseMove");
        add(grid, &G::FootMouseMove, "FootMouseMove");
        add(grid, &G::HeadMouseUp, "HeadMouseUp");
        add(grid, &G::SubTitleMouseUp, "SubTitleMouseUp");
        add(grid, &G::TitleMouseUp, "TitleMouseUp");
        add(grid, &G::FootMouseUp, "FootMouseUp");
        add(grid, &G::CellTextChange, "CellTextChange");
    }
    ~EventLog()
    {
        // The lambdas capture this log, and the grid outlives it, so a connection left in place
        // would call into a destroyed object.
        for (const auto &connection : m_connections)
            QObject::disconnect(connection);
    }
    const QStringList &names() const { return m_names; }
    void clear() { m_names.clear(); }

private:
    template <typename... Args>
    void add(lattix::QGrid2 &grid, void (lattix::QGrid2::*signal)(Args...), const char *name)
    {
        m_connections.append(QObject::connect(&grid, signal, [this, name](Args...) {
            m_names.append(QString::fromLatin1(name));
        }));
    }

    QStringList m_names;
    // A lambda connected without a context object can be disconnected through its handle alone, so
    // the handles are kept.
    QList<QMetaObject::Connection> m_connections;
};

} // namespace inputtesting
