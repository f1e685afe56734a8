/*
 * Builds the starting page of a grid: collections that exist but hold nothing, a few non-zero
 * settings and a drawn placeholder photo. Whatever is not assigned keeps its initialiser from
 * GridPage, so the row and column counts stay 0 and agree with the empty lists.
 */
#include "grid/model/newpage.h"

#include "platform/vb/numeric.h"

#include <QPainter>

namespace lattix {

QImage placeholderPhoto()
{
    QImage image(100, 120, QImage::Format_RGB32);
    image.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter painter(&image);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // The one-pixel outline reaches one pixel beyond the given width and height, hence the - 1 to
    // keep its right and bottom edges inside the image.
    painter.drawRect(0, 0, image.width() - 1, image.height() - 1);
    painter.drawEllipse(30, 20, 40, 44);
    // Qt counts angles in sixteenths of a degree, so 180 * 16 is a half turn. Only the upper half
    // of the ellipse is drawn, from y 70 to about 110, which stays within the 120 pixels of
    // height.
    painter.drawArc(15, 70, 70, 80, 0, 180 * 16);
    return image;
}

GridPage newControlPage()
{
    GridPage page;
    page.CellPasswords = std::make_shared<lattix::CellPasswords>();
    page.m_tableLocked = false;
    page.PrintSubShade = true;
    page.PrintFootShade = true;
    page.m_subShadeColor = vb::rgb(204, 204, 204);
    page.m_footShadeColor = vb::rgb(204, 204, 204);
    page.m_zoomFactor = 1;
    // Each region gets collections of its own; sharing one would mix regions whose cell keys
    // overlap.
    page.RowList = std::make_shared<lattix::Rows>();
    page.ColList = std::make_shared<lattix::Cols>();
    page.Cells = std::make_shared<lattix::Cells>();
    page.MergedRanges = std::make_shared<lattix::MergedRanges>();
    page.SubRanges = std::make_shared<lattix::MergedRanges>();
    page.FootRanges = std::make_shared<lattix::MergedRanges>();
    page.SubCells = std::make_shared<lattix::Cells>();
    page.FootCells = std::make_shared<lattix::Cells>();
    page.LLines = std::make_shared<lattix::LLines>();
    page.CCircles = std::make_shared<lattix::CCircles>();
    page.TTriangles = std::make_shared<lattix::TTriangles>();
    page.RRectangles = std::make_shared<lattix::RRectangles>();
    page.TextPots = std::make_shared<lattix::TextPots>();
    page.FootRowList = std::make_shared<lattix::Rows>();
    page.SubRowList = std::make_shared<lattix::Rows>();
    page.FootColList = std::make_shared<lattix::Cols>();
    page.SubColList = std::make_shared<lattix::Cols>();
    page.cUnits = std::make_shared<lattix::cUnits>();
    page.Orientation = 1;
    page.Encrypted = false;
    page.m_photoPicture = placeholderPhoto();
    return page;
}

} // namespace lattix
