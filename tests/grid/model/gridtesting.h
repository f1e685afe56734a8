/*
 * Gives the tests a grid in a known state and the means to observe what it does. The fixtures
 * build on each other: BoxTest empties the recorded message boxes, and GridTest then initialises
 * the control and starts recording its property notifications. A test acts on the grid and reads
 * the results from the scripted UI service, the list of notified names and, through a struct of
 * static forwarders, the control's internal fields. The UI service must already be the scripted
 * one, and a derived SetUp must call its base before it touches the grid.
 */
#pragma once

// Shared helpers of the grid model tests: the scripted message boxes, a read-only view of the control's
// private state, and cheap password verifiers for the test run.
#include "grid/model/gridinvariants.h"
#include "grid/view/qgrid2.h"
#include "controls/hook/hookwinmsg.h"
#include "grid/view/back.h"
#include "platform/cipher/verifier.h"
#include "platform/ui/scriptedservice.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>

#include <gtest/gtest.h>

namespace lattix {

// QGrid2 has to grant this struct access by name, so renaming it or moving it out of the namespace
// breaks the tests. The forwarders hold no state. Many take a const grid yet return a mutable
// reference, because the constness of a pointer member does not extend to what it points to; a
// change made through such a reference changes the live grid.
struct QGrid2Access
{
    static Rows &rowList(const QGrid2 &grid) { return *grid.RowList; }
    static Cols &colList(const QGrid2 &grid) { return *grid.ColList; }
    static Rows &subRowList(const QGrid2 &grid) { return *grid.SubRowList; }
    static Cols &subColList(const QGrid2 &grid) { return *grid.SubColList; }
    static Rows &footRowList(const QGrid2 &grid) { return *grid.FootRowList; }
    static Cols &footColList(const QGrid2 &grid) { return *grid.FootColList; }
    // The buffers and default items are handed out as the shared pointers themselves, so a test
    // can check them for null or for identity; the row and column lists above are dereferenced and
    // must exist.
    static const std::shared_ptr<Cells> &bufferCells(const QGrid2 &grid) { return grid.BufferCells; }
    static const std::shared_ptr<MergedRanges> &bufferRanges(const QGrid2 &grid) { return grid.BufferRanges; }
    static const std::shared_ptr<Cell> &bufferCell(const QGrid2 &grid) { return grid.BufferCell; }
    static const std::shared_ptr<Cell> &defCell(const QGrid2 &grid) { return grid.mDefCell; }
    static const std::shared_ptr<Cell> &defSubCell(const QGrid2 &grid) { return grid.mDefSubCell; }
    static const std::shared_ptr<Cell> &defFootCell(const QGrid2 &grid) { return grid.mDefFootCell; }
    static const std::shared_ptr<MergedRange> &defRange(const QGrid2 &grid) { return grid.mDefRange; }
    static bool layoutDirty(const QGrid2 &grid) { return grid.LayoutDirty; }
    static void setLayoutDirty(QGrid2 &grid, bool dirty) { grid.LayoutDirty = dirty; }
    static int paintCount(const QGrid2 &grid) { return grid.m_paintCount; }
    static bool structEditIdle(const QGrid2 &grid) { return grid.StructEditIdle; }
    // Writes the stored flag directly, so nothing a property setter might do along with it takes
    // place.
    static void setTableLockedStore(QGrid2 &grid, bool locked) { grid.m_tableLocked = locked; }
    static bool checkPasteLockEncrypt(QGrid2 &grid, vb::Long fromRow, vb::Long toRow, vb::Long fromCol,
                                      vb::Long toCol)
    {
        return grid.CheckPasteLockEncrypt(fromRow, toRow, fromCol, toCol);
    }
    static bool editCommitted(const QGrid2 &grid) { return grid.EditCommitted; }
    static vb::Integer editVAlign(const QGrid2 &grid) { return grid.EditVAlign; }
    static vb::Single pixelsPerTwipX(const QGrid2 &grid) { return grid.PixelsPerTwipX; }
    static vb::Single pixelsPerTwipY(const QGrid2 &grid) { return grid.PixelsPerTwipY; }
    static QListWidget &lstHege(const QGrid2 &grid) { return *grid.lstHege; }
    static QListWidget &lstRiQi(const QGrid2 &grid) { return *grid.lstRiQi; }
    static QListWidget &lstUnit(const QGrid2 &grid) { return *grid.lstUnit; }
    static QLabel &imgPhoto(const QGrid2 &grid) { return *grid.imgPhoto; }
    static Back &back1(const QGrid2 &grid) { return *grid.Back1; }
    static snarel::HookWinMsg &hook(const QGrid2 &grid) { return *grid.HookWinMsg1; }
    // Joins the ten timer groups into one list, the H groups before the V groups. The pointers are
    // borrowed from the grid and must not be deleted or kept beyond it.
    static std::vector<ui::Timer *> moveTimers(const QGrid2 &grid)
    {
        std::vector<ui::Timer *> timers;
        for (const auto *pair : {&grid.tmLineH, &grid.tmCircleH, &grid.tmTriH, &grid.tmRectH, &grid.tmTextH,
                                 &grid.tmLineV, &grid.tmCircleV, &grid.tmTriV, &grid.tmRectV, &grid.tmTextV})
            timers.insert(timers.end(), pair->begin(), pair->end());
        return timers;
    }
    static std::shared_ptr<Cell> exchangeCell(QGrid2 &grid, Cells &cells, vb::Long from, vb::Long to)
    {
        return grid.ExchangeCell(cells, from, to);
    }
    static void moveCell(QGrid2 &grid, Cells &cells, vb::Long from, vb::Long to) { grid.MoveCell(cells, from, to); }
    // MinOf hands its result back through a third argument; the wrapper turns that into a return
    // value so that it fits inside an expectation.
    static vb::Long minOf(vb::Long a, vb::Long b)
    {
        vb::Long result = 0;
        QGrid2::MinOf(a, b, result);
        return result;
    }
    static vb::Long maxOf(vb::Long a, vb::Long b)
    {
        vb::Long result = 0;
        QGrid2::MaxOf(a, b, result);
        return result;
    }
    static void paintPhoto(QGrid2 &grid, gdi::DrawingContext &target, vb::Single factor)
    {
        grid.PaintPhoto(target, factor);
    }
    static QSizeF photoSizeTwips(const QGrid2 &grid) { return grid.photoSizeTwips(); }
    static bool passEditGate(QGrid2 &grid, PagePainter::Region region, CellBase &item)
    {
        return grid.passEditGate(region, item);
    }
};

} // namespace lattix

namespace gridtesting {

// The cast is to a reference, so it throws std::bad_cast if another kind of service is installed,
// instead of yielding null.
inline ui::ScriptedService &scripted() { return dynamic_cast<ui::ScriptedService &>(ui::service()); }

// Verifiers at the cipher's lowest limit keep the run fast; the strength itself is tested with the cipher.
class FastVerifiers : public testing::Environment
{
public:
    // GoogleTest runs this once before the first test, provided the environment has been
    // registered with it.
    void SetUp() override { cipher::setStrength(cipher::Strength::Minimal); }
};

// A test that starts with no recorded boxes.
class BoxTest : public testing::Test
{
protected:
    // The service outlives a single test, so boxes left by an earlier one would otherwise be
    // counted here.
    void SetUp() override { scripted().clearBoxes(); }
    const QList<ui::MessageBox> &boxes() const { return scripted().boxes(); }
};

// The grid after its container's defaults: a 2 x 3 body on an A4 page, PaintMe True.
class GridTest : public BoxTest
{
protected:
    void SetUp() override
    {
        BoxTest::SetUp();
        // The order matters: defaults are applied first, boxes are cleared next, and the signal is
        // connected last, so neither boxes nor notifications from initialisation reach a test.
        grid.UserControl_InitProperties();
        scripted().clearBoxes();
        QObject::connect(&grid, &lattix::QGrid2::propertyChanged, [this](const QString &name) { notified << name; });
    }
    int paints() const { return lattix::QGrid2Access::paintCount(grid); }
    bool layoutDirty() const { return lattix::QGrid2Access::layoutDirty(grid); }
    // Notifications other than the band column widths, which every layout pass writes.
    QStringList notifiedByTheSetter() const
    {
        // Filters a copy; the full record in notified keeps the column width entries.
        QStringList names = notified;
        names.removeAll(QStringLiteral("SubColWidth"));
        names.removeAll(QStringLiteral("FootColWidth"));
        return names;
    }

public:
    // The boxes the control shows: a refusal, and a trapped failure of a routine.
    static ui::MessageBox critical(const QString &text, const QString &title)
    {
        return {text, ui::Icon::Critical, ui::Buttons::Ok, title};
    }
    // Boxes are compared whole, so the prefix, the label and the description must match the
    // control's output character for character.
    static ui::MessageBox failure(const QString &label, const QString &description)
    {
        return {QStringLiteral("部件发生异常！\r\n") + description, ui::Icon::Information, ui::Buttons::Ok,
                QStringLiteral("Errer Code:") + label};
    }

protected:
    void expectConsistent() const
    {
        // An empty list means a consistent model; otherwise each problem is printed on its own
        // line and the test goes on.
        const QStringList problems = lattix::checkModel(grid.page());
        EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(QLatin1Char('\n')));
    }
    lattix::QGrid2 grid;
    // Names in the order they were signalled since SetUp or since the test last cleared the list;
    // repeats are kept.
    QStringList notified;
};

} // namespace gridtesting
