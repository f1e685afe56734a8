// One line of text in a strip of its font's size: the Song and Hei faces keep every glyph's ink inside the strip
// at every zoom and alignment, as they do on Windows. (The stand-ins' Latin descenders, the tail of a Q or a g, reach
// deeper than SimSun's and may lose a pixel or two at the strip's foot.) The table is also saved as a picture.
#include "imagecanvas.h"

#include "platform/gdi/fonts.h"
#include "tests/support/testpaths.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int alignments[] = {32, 33, 34, 36, 37, 38, 40, 41, 42}; // single line: top, centre, bottom x left, centre, right
constexpr int noClip = 0x100;
constexpr int cellWidth = 190;
constexpr int gap = 6;

// The ink rows of a rectangle of the picture: first and last row that hold a pixel neither white nor the red of
// the strip's edges, nor the faintest smoothing of a stroke's edge (a coverage of 32 of 255 at most), which each
// glyph, fitted to its strip at a hinted size, may leave beside it.
std::pair<int, int> inkRows(const QImage &image, const QRect &area)
{
    int first = -1;
    int last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const bool onRed = qGreen(pixel) == 0 && qBlue(pixel) == 0;
            if ((onRed ? 255 - qRed(pixel) : 255 - qGray(pixel)) > 32) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

struct FaceCase
{
    const char *name;
    QString face;
    double points;
};

TEST(LineStrip, EveryGlyphOfTheSongAndHeiFacesLiesInsideItsStrip)
{
    const QString text = u"推土机 宋黑体 HK25 1234"_s;
    const FaceCase faces[] = {{"Song 10.5", u"宋体"_s, 10.5}, {"Hei 12", u"黑体"_s, 12}};
    const double zooms[] = {0.75, 1, 2};
    QImage table(3 * (cellWidth * 2 + gap) + gap, 0, QImage::Format_RGB32);
    QList<QImage> rows;
    for (const FaceCase &face : faces) {
        for (const double zoom : zooms) {
            SCOPED_TRACE(std::string(face.name) + " at " + std::to_string(zoom));
            // The strip is the font's size x 20 twips high, 15 twips a pixel.
            const double size = face.points * zoom;
            const int strip = int(std::lround(size * 20 / 15));
            const int pitch = 3 * strip + gap;
            ImageCanvas canvas(3 * (2 * cellWidth + gap) + gap, 3 * pitch + gap);
            canvas.dc->setFont({face.face, size});
            for (int i = 0; i < 9; ++i) {
                const int x = gap + (i % 3) * (2 * cellWidth + gap);
                const int y = gap + (i / 3) * pitch + strip;
                canvas.dc->FillRect({x, y - 1, x + cellWidth, y}, {gdi::BrushStyle::Solid, gdi::rgb(255, 0, 0)});
                canvas.dc->FillRect({x, y + strip, x + cellWidth, y + strip + 1},
                                    {gdi::BrushStyle::Solid, gdi::rgb(255, 0, 0)});
                // Unclipped, so that ink outside the strip would show.
                gdi::Rect box{x, y, x + cellWidth * 2, y + strip};
                canvas.dc->DrawText(text, box, alignments[i] | noClip);
            }
            const QImage image = canvas.finish();
            for (int i = 0; i < 9; ++i) {
                const int x = gap + (i % 3) * (2 * cellWidth + gap);
                const int y = gap + (i / 3) * pitch + strip;
                const auto [first, last] = inkRows(image, QRect(x, y - strip + 1, cellWidth * 2, 3 * strip - 2));
                EXPECT_GE(first, y) << "alignment " << alignments[i] << ": ink above the strip";
                EXPECT_LE(last, y + strip - 1) << "alignment " << alignments[i] << ": ink below the strip";
            }
            rows << image;
        }
    }
    int height = 0;
    for (const QImage &row : rows)
        height += row.height();
    table = QImage(rows[0].width(), height, QImage::Format_RGB32);
    QPainter painter(&table);
    int y = 0;
    for (const QImage &row : rows) {
        painter.drawImage(0, y, row);
        y += row.height();
    }
    painter.end();
    table.save(testpaths::outputFile(u"linestrip-nine-alignments.png"_s));
}

} // namespace
