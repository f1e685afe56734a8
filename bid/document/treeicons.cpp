/*
 * Paints the page trees' pictures with QPainter instead of loading them. Small drawing functions
 * each make one 16 x 16 image from a transparent blank, most of them tinted by a colour passed in.
 * drawIcons lines the results up in index order, and pageTreeImages keeps that array for the life
 * of the program and copies it into a new list on every call. The order in drawIcons is what the
 * trees' image numbers rest on.
 */
#include "bid/document/treeicons.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace biddocument {

namespace {

constexpr int iconSize = 16;

// One colour per kind, so a group and its pages read as one family.
const QColor fundColour(0x2e, 0x8b, 0x57);
const QColor landColour(0xb8, 0x86, 0x0b);
const QColor subcontractColour(0x46, 0x82, 0xb4);
const QColor specialColour(0x8b, 0x45, 0x13);
// The weights and the price index have a group icon only, so their colours go into no page pair;
// weightColour also serves as the second colour in the slope and bars charts.
const QColor weightColour(0x6a, 0x5a, 0xcd);
const QColor indexColour(0xc7, 0x15, 0x85);
const QColor chartColour(0xd2, 0x69, 0x1e);
const QColor machineColour(0x55, 0x6b, 0x2f);
const QColor instrumentColour(0x00, 0x80, 0x80);
const QColor personColour(0x1e, 0x50, 0xa0);
// Shared by selected pages and the selected person, so selection looks alike across kinds.
const QColor selectedFill(0xff, 0xe0, 0x80);

QImage blankIcon()
{
    QImage image(iconSize, iconSize, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size holds undefined pixels, so it must be filled before anything is
    // drawn on it.
    image.fill(Qt::transparent);
    return image;
}

// A ruled sheet of a table: the group icon of a grid kind.
QImage tableIcon(const QColor &colour)
{
    QImage image = blankIcon();
    QPainter p(&image);
    p.fillRect(1, 2, 14, 12, Qt::white);
    p.fillRect(1, 2, 14, 3, colour);
    p.setPen(colour.darker(130));
    // An outline drawn with a one-pixel pen reaches one pixel beyond the given width and height,
    // so 13 x 11 here ends on the edge of the 14 x 12 fill above. The other sheets use the same
    // rule.
    p.drawRect(1, 2, 13, 11);
    p.setPen(colour.lighter(150));
    // Rules at y 7, 9 and 11, below the coloured head, which takes rows 2 to 4.
    for (int y = 7; y <= 11; y += 2)
        p.drawLine(2, y, 13, y);
    p.drawLine(6, 5, 6, 12);
    return image;
}

// A page with a folded corner; a selected page is filled and shows a mark in the kind's colour.
QImage pageIcon(const QColor &colour, bool selected)
{
    QImage image = blankIcon();
    QPainter p(&image);
    QPainterPath sheet;
    sheet.moveTo(3, 1);
    sheet.lineTo(10, 1);
    sheet.lineTo(13, 4);
    sheet.lineTo(13, 14);
    sheet.lineTo(3, 14);
    sheet.closeSubpath();
    p.fillPath(sheet, selected ? selectedFill : QColor(Qt::white));
    p.setPen(colour.darker(120));
    p.drawPath(sheet);
    // The sheet's outline cuts the corner from (10, 1) to (13, 4); these two lines close the
    // triangle that reads as the fold.
    p.drawLine(10, 1, 10, 4);
    p.drawLine(10, 4, 13, 4);
    p.setPen(colour);
    for (int y = 6; y <= 12; y += 2)
        p.drawLine(5, y, selected ? 11 : 10, y);
    // Drawn last because the 3 x 3 mark covers x 4 to 6 and y 11 to 13, over the start of the text
    // line at y 12.
    if (selected)
        p.fillRect(4, 11, 3, 3, colour);
    return image;
}

// Head and shoulders; the selected person has a light face and a filled collar.
QImage personIcon(bool selected)
{
    QImage image = blankIcon();
    QPainter p(&image);
    // The round shapes need smoothing at this size, and the half-pixel coordinates count only with
    // it.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(personColour.darker(130));
    p.setBrush(selected ? selectedFill : QColor(0xf0, 0xd0, 0xb0));
    p.drawEllipse(QRectF(5, 1.5, 6, 6));
    p.setBrush(personColour);
    p.drawRoundedRect(QRectF(2.5, 8.5, 11, 6.5), 3, 3);
    // The collar is a triangle hanging from the top edge of the shoulders at y 8.5, so it has to
    // come after them.
    if (selected) {
        p.setBrush(selectedFill);
        p.drawPolygon(QPolygonF({QPointF(6, 8.5), QPointF(10, 8.5), QPointF(8, 11.5)}));
    }
    return image;
}

// Two stacked pages under the kind's group icon: the personnel, machinery and instrument groups.
QImage stackIcon(const QColor &colour)
{
    QImage image = blankIcon();
    QPainter p(&image);
    // The back sheet comes first: offset 3 puts it at (4, 1), offset 0 puts the front one at (1,
    // 4), and the front's white fill hides the overlap. In the other order the back sheet would
    // cover the band and lines.
    for (int offset : {3, 0}) {
        p.fillRect(1 + offset, 4 - offset, 11, 11, Qt::white);
        p.setPen(colour.darker(120));
        p.drawRect(1 + offset, 4 - offset, 10, 10);
    }
    p.fillRect(2, 5, 9, 2, colour);
    p.setPen(colour);
    for (int y = 9; y <= 12; y += 3)
        p.drawLine(3, y, 9, y);
    return image;
}

enum class ChartLook { Slope, Curve, Period, Bars, Organisation };

// A small chart on a white sheet.
QImage chartIcon(ChartLook look)
{
    QImage image = blankIcon();
    QPainter p(&image);
    p.fillRect(1, 1, 14, 14, Qt::white);
    p.setPen(QColor(0x70, 0x70, 0x70));
    p.drawRect(1, 1, 13, 13);
    p.setRenderHint(QPainter::Antialiasing);
    // The slope and the curve start with this pen; the other looks replace it and turn smoothing
    // off, so that their straight lines and bars keep sharp pixel edges.
    QPen pen(chartColour, 1.5);
    p.setPen(pen);
    switch (look) {
    case ChartLook::Slope:
        p.drawLine(QPointF(3, 12), QPointF(8, 7));
        p.setPen(QPen(weightColour, 1.5));
        p.drawLine(QPointF(6, 12), QPointF(13, 4));
        break;
    case ChartLook::Curve: {
        QPainterPath curve;
        curve.moveTo(3, 12.5);
        // Both control points lie at x 8, level with the start and the end, so the curve leaves
        // and arrives flat and rises steeply in the middle, an S shape.
        curve.cubicTo(8, 12.5, 8, 3.5, 13, 3.5);
        p.drawPath(curve);
        break;
    }
    case ChartLook::Period:
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QColor(0x70, 0x70, 0x70));
        for (int y = 5; y <= 11; y += 3)
            p.drawLine(2, y, 13, y);
        p.drawLine(6, 2, 6, 13);
        // The bar fills rows 6 and 7, between the grid lines at y 5 and 8.
        p.fillRect(8, 6, 5, 2, chartColour);
        break;
    case ChartLook::Bars:
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(3, 4, 6, 2, chartColour);
        p.fillRect(6, 7, 6, 2, weightColour);
        p.fillRect(8, 10, 5, 2, fundColour);
        break;
    case ChartLook::Organisation:
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QColor(0x50, 0x50, 0x50));
        // The stem drops from the top box to a crossbar at y 8, whose ends at x 4 and 11 run down
        // to the middles of the two lower boxes.
        p.drawLine(7, 6, 7, 8);
        p.drawLine(4, 8, 11, 8);
        p.drawLine(4, 8, 4, 10);
        p.drawLine(11, 8, 11, 10);
        p.fillRect(5, 3, 5, 3, chartColour);
        p.fillRect(2, 10, 5, 3, subcontractColour);
        p.fillRect(9, 10, 5, 3, subcontractColour);
        break;
    }
    return image;
}

std::array<QImage, pageTreeImageCount> drawIcons()
{
    // Position in this list plus one is the image number. An entry too many does not compile, but
    // one too few leaves a null image at the end without any error, so change pageTreeImageCount
    // along with the list.
    return {
        tableIcon(fundColour),                  // 1 fund use
        tableIcon(landColour),                  // 2 land use
        tableIcon(subcontractColour),           // 3 subcontractors
        tableIcon(specialColour),               // 4 special subcontractors
        tableIcon(weightColour),                // 5 weights
        tableIcon(indexColour),                 // 6 price index
        chartIcon(ChartLook::Slope),            // 7 slope diagram
        chartIcon(ChartLook::Curve),            // 8 management curve
        chartIcon(ChartLook::Period),           // 9 period table
        chartIcon(ChartLook::Bars),             // 10 overall plan
        chartIcon(ChartLook::Organisation),     // 11 organisation chart
        stackIcon(machineColour),               // 12 machinery group
        stackIcon(instrumentColour),            // 13 instrument group
        personIcon(false),                      // 14 personnel group, a person
        personIcon(true),                       // 15 a person selected
        pageIcon(machineColour, false),         // 16
        pageIcon(machineColour, true),          // 17
        pageIcon(instrumentColour, false),      // 18
        pageIcon(instrumentColour, true),       // 19
        pageIcon(fundColour, false),            // 20
        pageIcon(fundColour, true),             // 21
        pageIcon(landColour, false),            // 22
        pageIcon(landColour, true),             // 23
        pageIcon(subcontractColour, false),     // 24
        pageIcon(subcontractColour, true),      // 25
        pageIcon(specialColour, false),         // 26
        pageIcon(specialColour, true),          // 27
    };
}

} // namespace

std::shared_ptr<widgets::ImageList> pageTreeImages()
{
    // Drawn on the first call only; later calls reuse the array.
    static const std::array<QImage, pageTreeImageCount> pictures = drawIcons();
    auto images = std::make_shared<widgets::ImageList>();
    for (const QImage &picture : pictures)
        images->Add({}, picture);
    return images;
}

} // namespace biddocument
