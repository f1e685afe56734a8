#pragma once

#include "grid/view/celltextedit.h"
#include "grid/view/qgrid2.h"

#include <QApplication>
#include <QKeyEvent>

// Typing into a grid page as a bidder does: the main-body cell made current, a key typed on it (which opens the
// in-place editor, unless the grid or its host refuses), the text put in the editor and committed with Enter.
namespace testsupport {

// True when the editor opened and took the text; the commit then raised the grid's CellTextChange.
inline bool typeIntoCell(lattix::QGrid2 &grid, int row, int col, const QString &text)
{
    grid.GotFocus = true;
    grid.setCurrentRow(row);
    grid.setCurrentCol(col);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, {}, QStringLiteral("a"));
    QApplication::sendEvent(&grid, &key);
    auto *editor = grid.findChild<lattix::CellTextEdit *>();
    if (!editor || editor->isHidden())
        return false;
    editor->setPlainText(text);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, {});
    QApplication::sendEvent(editor, &enter);
    return true;
}

} // namespace testsupport
