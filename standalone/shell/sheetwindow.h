#pragma once

#include "standalone/shell/gridwindow.h"
#include "standalone/shell/sheetkind.h"

#include <memory>

namespace standaloneshell {

// The document window of a single-sheet program: the grid alone, filling the window, with no page tree, pages
// or TableID. The records are the sheet adapter's (sheetkind.h), kept for the window's life; the template is
// loaded once per document, by the new document or by the open, and never again. A committed cell goes into
// its record by row and column; the grid's Changed event alone marks the document.
class SheetWindow : public GridWindow
{
    Q_OBJECT

public:
    SheetWindow(frmMain &main, std::unique_ptr<SheetKind> sheet, QWidget *parent = nullptr);

    SheetKind &sheet() { return *m_sheet; }

    // The program's show routine: the records into the sheet's value cells.
    void ShowSheet();

    // The template with the program's new-document settings applied (the template's zoom kept) and the fresh
    // records shown: what a save and an open would show.
    void newDocument() override;
    // The file's settings and records, then the template without painting, the file's zoom (the zoom box
    // following), the settings applied and the records shown.
    bool openDocument(const QString &path) override;
    // The header (PageCount 0, the grid's zoom) and the records' sections.
    void saveDocument(const QString &path) override;

    // Registers the child menu, sets the zoom box to the program's load value and the background colour.
    void Form_Load() override;
    // The grid fills the client area, unless the window is minimised.
    void Form_Resize();
    void QG_CellTextChange(vb::Long iRow, vb::Long iCol, const QString &sText);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    std::unique_ptr<SheetKind> m_sheet;
};

// An empty, hidden sheet window with the program's fresh records: a single-sheet program's newWindow.
DocumentWindow *newSheetWindow(frmMain &main);

} // namespace standaloneshell
