#pragma once

#include "platform/gdi/types.h"
#include "platform/vb/numeric.h"

#include <QString>

// What sets the three chart controls apart inside the one framework (ChartControl): the left column's name,
// the number of header rows, the stand-ins for a main area of size 0, the sizes at creation, the values of a
// newly placed control and the defaults of the property-bag keys. The header contents, the drawing, the
// editing rules and the dispatch tables are each control's own code.
namespace charts {

struct FontSetting
{
    QString name;
    double size = 0; // points
};

// The largest display zoom: the setter takes any larger one as this, and so does the property bag.
constexpr vb::Single largestZoom = 3;

// One full set of page values. Used twice per control: what a newly placed control is given (its dates then
// come from today) and the defaults of its property-bag keys, which differ from it in several keys.
struct PageValues
{
    vb::Single zoomFactor = 1;
    vb::Single pageWidth = 297;
    vb::Single pageHeight = 210;
    gdi::Color backColor = 0xFFFFFF;
    gdi::Color backColorBK = gdi::rgb(102, 102, 102);
    gdi::Color borderColor = 0;
    gdi::Color shadeColor = 0;
    vb::Integer beginYear = 2005;
    vb::Integer beginMonth = 1;
    vb::Integer endYear = 2007;
    vb::Integer endMonth = 1;
    vb::Single offsetL = 20;
    vb::Single offsetT = 20;
    vb::Single leftColumnWidth = 60;
    vb::Single titleHeight = 10;
    vb::Single subHeight = 8;
    vb::Single headHeight = 8;
    vb::Single mainWidth = 197;
    vb::Single mainHeight = 128;
    FontSetting titleFont{QStringLiteral("隶书"), 18};
    FontSetting subFont{QStringLiteral("黑体"), 14};
    FontSetting mainFont{QStringLiteral("宋体"), 12};
    // The bag compares these Singles with Double defaults, so the usual values are always written.
    double borderLineWidth = 0.3;
    double insideLineWidth = 0.1;
    gdi::Color lineColor = 0;
    gdi::Color titleTextColor = 0;
    gdi::Color subTextColor = 0;
    gdi::Color mainTextColor = 0;
    QString title;
    QString heTongDuan = QStringLiteral("一");
    vb::Integer orientation = 1;
};

struct ChartKind
{
    // The left column's property name and bag key: "TuLiWidth" (slope diagram) or "LeftTitleWidth".
    QString leftColumnName;
    // Header rows between the contract-section band and the main area: 3 (year, quarter, month) or 2.
    int headerRows = 3;
    // The old size taken when a main area of size 0 is rescaled: 197 x 128 (slope diagram) or 140 x 180.
    vb::Single mainWidthIfZero = 0;
    vb::Single mainHeightIfZero = 0;
    // The main area when the control is created, before a bag is read or a new control set up.
    vb::Single createdMainWidth = 0;
    vb::Single createdMainHeight = 0;
    PageValues newControl;
    PageValues bagDefaults;
    // The settings dialog's caption.
    QString settingsCaption;
};

} // namespace charts
