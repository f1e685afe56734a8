#pragma once

#include "platform/toolbar/layout.h"

#include <QList>
#include <QString>

// The bands of the paged-table programs with a page template of their own (personnel, instrument, fund-use,
// land-use and subcontractor programs): one table, the same in all of them but for the popups and a few
// captions, which each program gives as its variant.
namespace standaloneshell {

struct PagedBands
{
    // "PrintAll" in the file menu and the tree's popup.
    QString printAllCaption = QStringLiteral("打印全部(&R)");
    // "SetBackProperty" in the grid's popup (the toolbar's always reads "表格属性(&T)").
    QString pageSettingsCaption = QStringLiteral("表格属性(&T)");
    // The tree's popup, whole.
    QList<toolbar::ToolLayout> popup;
    // The grid's popup before its common end: "Refresh", a separator, "SetBackProperty".
    QList<toolbar::ToolLayout> popup1Head;
};

// A command tool: its name, menu text and tip.
toolbar::ToolLayout pagedTool(const QString &name, const QString &caption, const QString &tip = {});
// The tree commands every one of these programs offers: "Delete", "DeleteAllMan", "DeleteAllPage", "Up",
// "Down", and "PrintAll" with the variant's caption.
toolbar::ToolLayout treeTool(const QString &name, const PagedBands &variant);

// Every band and tool of the program's main window.
QList<toolbar::BandLayout> pagedTableBands(const PagedBands &variant);

} // namespace standaloneshell
