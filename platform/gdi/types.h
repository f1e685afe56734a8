#pragma once

#include <QColor>
#include <QString>

// The drawing vocabulary of the system: colours as 24-bit RGB integers (red in the low byte), pens and
// brushes made for one call, fonts as the controls describe them, and the units twips and pixels.
namespace gdi {

using Color = qint32; // 0x00BBGGRR, as VB's RGB() gives it

constexpr Color rgb(int red, int green, int blue)
{
    return Color((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
QColor toQColor(Color color);
Color fromQColor(const QColor &color);

enum class PenStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Null = 5, InsideFrame = 6 };

struct Pen
{
    PenStyle style = PenStyle::Solid;
    int width = 1; // device pixels; 0 draws one pixel
    Color color = 0;
    bool operator==(const Pen &) const = default;
};

// The fill styles as the controls number them (VB FillStyle / DrawMode of the drawing objects).
enum class BrushStyle {
    Solid = 0,
    Hollow = 1,
    Horizontal = 2,
    Vertical = 3,
    UpwardDiagonal = 4,
    DownwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7,
};

struct Brush
{
    BrushStyle style = BrushStyle::Solid;
    Color color = 0xFFFFFF;
    bool operator==(const Brush &) const = default;
};

struct Font
{
    QString name = QStringLiteral("宋体");
    double size = 9.0; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool operator==(const Font &) const = default;
};

// DrawText flags, with the values the routines pass.
namespace TextFlag {
constexpr int Top = 0x0;
constexpr int Left = 0x0;
constexpr int Center = 0x1;
constexpr int Right = 0x2;
constexpr int VCenter = 0x4;  // only with SingleLine
constexpr int Bottom = 0x8;   // only with SingleLine
constexpr int WordBreak = 0x10;
constexpr int SingleLine = 0x20;
constexpr int ExpandTabs = 0x40;
constexpr int NoClip = 0x100;
constexpr int CalcRect = 0x400; // measure only: the rectangle is adjusted, nothing is drawn
constexpr int NoPrefix = 0x800;
constexpr int EditControl = 0x2000; // with WordBreak: a word too long for a line is cut, as an edit box does
// Not a GDI flag: "&" underlines the character after it and "&&" draws one "&". Only button captions ask
// for it; every other text is drawn as typed.
constexpr int ShowPrefix = 0x10000000;
} // namespace TextFlag

enum class FillMode { Alternate = 1, Winding = 2 };

// Units. The screen is 96 dpi, 15 twips a pixel; a printer uses its own resolution.
constexpr int twipsPerInch = 1440;
constexpr int screenDpi = 96;
constexpr int screenTwipsPerPixel = twipsPerInch / screenDpi;

double twipsToPixels(double twips, int dpi = screenDpi);
double pixelsToTwips(double pixels, int dpi = screenDpi);

} // namespace gdi
