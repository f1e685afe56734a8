#pragma once

#include "grid/model/cellpasswords.h"
#include "grid/model/cells.h"
#include "grid/model/cols.h"
#include "grid/model/cunits.h"
#include "grid/model/drawingobjects.h"
#include "grid/model/mergedranges.h"
#include "grid/model/rows.h"
#include "platform/gdi/types.h"
#include "platform/vb/numeric.h"

#include <QImage>
#include <QString>

#include <memory>

namespace lattix {

// One printable table page without any widget: what the table file holds and every target draws. The grid
// control holds one and shows it; the table file reads a whole page aside and the control takes it in one
// swap; printing, preview and export lay it out and draw it at their own scale (grid/view).
//
// Five regions top to bottom: the highway line, the title line, the sub-title band (SubRows x SubCols cells
// of equal width), the main body (Rows x Cols cells with their own heights and widths) and the foot band.
// A cell of a region lies under the key (row - 1) x (column count of the region) + column; a merged range
// under the key of its top-left cell. Collections and their items are shared (std::shared_ptr), as hosts
// hold them; a copied page shares them with its original.
//
// Units: page twips at zoom 1 (567 twips = 10 mm); the band column widths are display twips of the last
// screen layout. Colours are RGB Longs, red in the low byte. The members keep the names of the control's
// public fields and property stores, which are these.
struct GridPage
{
    // ---- Public fields of the control ----
    std::shared_ptr<lattix::cUnits> cUnits; // organisation names
    bool IsEmpty = false;                   // the empty page of MakeEmpty
    bool Encrypted = false;                 // a table password is in force
    vb::Integer Orientation = 0;            // 1 portrait (not wider than tall), 2 landscape
    std::shared_ptr<lattix::LLines> LLines;
    std::shared_ptr<lattix::CCircles> CCircles;
    std::shared_ptr<lattix::TTriangles> TTriangles;
    std::shared_ptr<lattix::RRectangles> RRectangles;
    std::shared_ptr<lattix::TextPots> TextPots;
    std::shared_ptr<lattix::Cells> Cells;
    std::shared_ptr<lattix::MergedRanges> MergedRanges;
    std::shared_ptr<lattix::MergedRanges> SubRanges;
    std::shared_ptr<lattix::MergedRanges> FootRanges;
    std::shared_ptr<lattix::Cells> SubCells;
    std::shared_ptr<lattix::Cells> FootCells;
    vb::Long TablePage = 0; // the page number printed at the foot when PrintPage is True
    bool PrintSubShade = false;
    bool PrintFootShade = false;
    bool PrintPage = false;
    std::shared_ptr<lattix::CellPasswords> CellPasswords; // the signer registry
    // The last ID given to a new drawing object of each kind; the next one gets the counter raised by one.
    // Apart from the control's current objects (CurLineID, ...), which name the objects picked.
    vb::Long LastLineID = 0;
    vb::Long LastCircleID = 0;
    vb::Long LastTriID = 0;
    vb::Long LastRectID = 0;
    vb::Long LastTextID = 0;

    // ---- Property stores ----
    vb::Single m_pageWidth = 0;
    vb::Single m_pageHeight = 0;
    vb::Single m_zoomFactor = 0; // the screen's zoom, kept with the page
    vb::Long m_rows = 0;
    vb::Long m_cols = 0;
    vb::Long m_fixedRows = 0;
    vb::Long m_fixedCols = 0;
    vb::Long m_subRows = 0;
    vb::Long m_subCols = 0;
    vb::Long m_footRows = 0;
    vb::Long m_footCols = 0;
    vb::Single m_offsetL = 0;
    vb::Single m_offsetT = 0;
    vb::Single m_offsetR = 0;
    vb::Single m_offsetB = 0;
    vb::Single m_subRowHeight = 0;
    vb::Single m_footRowHeight = 0;
    vb::Single m_subColWidth = 0;
    vb::Single m_footColWidth = 0;
    vb::Long m_borderLineWidth = 0;
    vb::Long m_insideLineWidth = 0;
    vb::Long m_gridColor = 0;
    vb::Long m_subShadeColor = 0;
    vb::Long m_footShadeColor = 0;
    vb::Long m_backColor = 0;
    vb::Long m_backColorBk = 0;
    vb::Long m_shadeColor = 0;
    vb::Long m_borderColor = 0;
    QString m_title;
    QString m_highWayTitle;
    vb::Single m_titleHeight = 0;
    vb::Single m_highWayHeight = 0;
    vb::Long m_titleColor = 0;
    vb::Long m_highWayColor = 0;
    vb::Long m_subTitleColor = 0;
    vb::Long m_footColor = 0;
    bool m_showPhoto = false;
    vb::Single m_photoX = 0;
    vb::Single m_photoY = 0;
    bool m_tableLocked = false;
    QString m_password; // verifier
    QString m_passwordKey;
    // The five region fonts (Font, TitleFont, SubTitleFont, HighWayFont, FootFont) as values.
    gdi::Font m_bodyFont;
    gdi::Font m_titleFont;
    gdi::Font m_subTitleFont;
    gdi::Font m_highWayFont;
    gdi::Font m_footFont;
    QImage m_photoPicture; // its natural size is the photo's size

    // ---- Rows and columns of each region ----
    std::shared_ptr<lattix::Rows> RowList;
    std::shared_ptr<lattix::Cols> ColList;
    std::shared_ptr<lattix::Rows> SubRowList;
    std::shared_ptr<lattix::Cols> SubColList;
    std::shared_ptr<lattix::Rows> FootRowList;
    std::shared_ptr<lattix::Cols> FootColList;
};

} // namespace lattix
