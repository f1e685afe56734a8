#pragma once

#include "standalone/shell/documentwindow.h"

#include "bid/files/records.h"
#include "bid/model/pageback.h"

namespace lattix {
class QGrid2;
}

namespace standaloneshell {

// A document window whose document is shown in one grid, QG: the paged window (frmChild) and the single-sheet
// window. The page settings are the document's own: a new or opened document sets them, SetBackProperty changes
// them and RefreshPage applies them to the grid. A change in the grid marks the document; a right click on it
// shows the popup band "Popup1".
class GridWindow : public DocumentWindow
{
    Q_OBJECT

public:
    explicit GridWindow(frmMain &main, QWidget *parent = nullptr);

    // The page settings: fonts, offsets (twips) and the contract section. Its zoom is not the document's: the
    // zoom is the grid's.
    bidmodel::PageBack PageSettings;
    lattix::QGrid2 *QG = nullptr;

    // The page settings in the page dialog; accepted ones mark the document and are applied.
    void SetBackProperty();
    // Applies the page settings to the grid.
    void RefreshPage();

    // The program's settings of a new document: its font sizes and offsets, nothing bold, no contract section.
    void takeNewDocumentSettings();
    // The settings and the grid's zoom as a single-table file's header keeps them (PageCount 0).
    bidfiles::SoleFileHeader fileHeader() const;

    float zoomFactor() const override;
    void setZoomFactor(float factor) override;
};

} // namespace standaloneshell
