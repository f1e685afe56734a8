// The in-place editor's lines: each one line high as the page draws it, its baseline at that line's ascent, so
// that an editor grown by whole lines shows every line and the typed text sits where the committed text is drawn.
#include "../view/viewtesting.h"
#include "platform/gdi/fonts.h"
#include "tests/support/testpaths.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include <cmath>

using namespace Qt::StringLiterals;
using lattix::QGrid2ViewAccess;

namespace {

// How far the stand-in's ideographs reach above the Windows one-em line at their full size, as a share of the em.
constexpr double standInRise = 0.1;

// The first and last rows of the area holding ink: pixels far from the background colour.
struct InkRows
{
    int first = -1;
    int last = -1;
    bool empty() const { return first < 0; }
};

InkRows inkRows(const QImage &image, const QRect &area, const QColor &background)
{
    InkRows rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (std::abs(qGray(image.pixel(x, y)) - qGray(background.rgb())) < 96) continue;
            if (rows.empty()) rows.first = y;
            rows.last = y;
            break;
        }
    }
    return rows;
}

// Three paragraphs, only the one at index inked holding text.
QString oneInkedLine(int inked)
{
    QStringList lines(3);
    lines[inked] = u"推土机"_s;
    return lines.join(u'\n');
}

class EditorLines : public viewtesting::ViewTest, public testing::WithParamInterface<float>
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        grid.ForceReset();
        grid.setZoomFactor(GetParam());
        grid.setRowHeight(3, 1200); // room for three lines
        sizeAndPaint(1000, 1300);
        (void)grid.grab(); // the control's pending resize now, not in the middle of the edit
        viewtesting::scripted().clearBoxes();
        auto cell = grid.Cell(3, 2);
        cell->setText(QString());
        cell->setFontName(u"宋体"_s);
        cell->setFontSize(10.5f);
        cell->setAlignMent(32); // top left
        grid.GotFocus = true;
        grid.setCurrentRow(3);
        grid.setCurrentCol(2);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, {}, u"a"_s);
        QApplication::sendEvent(&grid, &press);
        editor().setCursorWidth(0); // the caret is no ink of a line
        editor().setPlainText(oneInkedLine(0)); // grows the editor to three lines
    }
    lattix::CellTextEdit &editor() const { return QGrid2ViewAccess::text1(grid); }
    int lineHeight() const { return gdi::lineMetrics(editor().font()).height; }
    QImage shown() const { return editor().grab().toImage(); }
    QColor background() const { return editor().palette().color(QPalette::Base); }
};

TEST_P(EditorLines, EachLineShowsItsInkInItsOwnOneEmStrip)
{
    const int h = lineHeight();
    ASSERT_EQ(h, gdi::pixelHeight(10.5 * GetParam(), gdi::screenDpi));
    ASSERT_FALSE(editor().isHidden());
    ASSERT_EQ(editor().height(), 3 * h); // the editor keeps its geometry: three lines of one em

    // Each line alone, so that no neighbour's ink is counted: the same ink at the same place in its strip,
    // reaching no lower than its strip's bottom. The stand-in's ideographs, drawn at their full size here
    // where the page fits each into its strip about the same baseline, may rise above it by that difference.
    const int rise = int(std::ceil(standInRise * h));
    InkRows within[3];
    for (int line = 0; line < 3; ++line) {
        SCOPED_TRACE(line);
        editor().setPlainText(oneInkedLine(line));
        const QImage image = shown();
        const InkRows ink = inkRows(image, image.rect(), background());
        ASSERT_FALSE(ink.empty());
        EXPECT_GE(ink.first, line * h - rise);
        EXPECT_LT(ink.last, (line + 1) * h);
        within[line] = {ink.first - line * h, ink.last - line * h};
    }
    EXPECT_EQ(within[1].first, within[2].first);
    EXPECT_EQ(within[0].last, within[1].last);
    EXPECT_EQ(within[1].last, within[2].last);

    // All three lines at once: every strip holds ink.
    editor().setPlainText(u"推土机\n宋体\n国"_s);
    const QImage all = shown();
    for (int line = 0; line < 3; ++line)
        EXPECT_FALSE(inkRows(all, QRect(0, line * h, all.width(), h), background()).empty()) << line;
}

// The text stays where it stood once committed: the page draws each line's ink at the editor's rows.
TEST_P(EditorLines, TheCommittedLinesAreDrawnWhereTheEditorShowedThem)
{
    editor().setPlainText(u"推土机\n宋体\n国"_s);
    const QImage typed = shown();
    EXPECT_TRUE(typed.save(testpaths::outputFile(u"grid-editor-grown-%1.png"_s.arg(int(GetParam() * 100)))));
    const QRect place = editor().geometry();
    const int h = lineHeight();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, {});
    QApplication::sendEvent(&editor(), &enter);
    ASSERT_TRUE(editor().isHidden());
    ASSERT_EQ(grid.Cell(3, 2)->Text(), u"推土机\r\n宋体\r\n国"_s);
    QGrid2ViewAccess::paint(grid);
    const QImage page = QGrid2ViewAccess::back1(grid).grab().toImage();
    for (int line = 0; line < 3; ++line) {
        SCOPED_TRACE(line);
        const QRect strip(0, line * h, place.width(), h);
        const InkRows inEditor = inkRows(typed, strip, background());
        InkRows drawn = inkRows(page, strip.translated(place.topLeft()), background());
        drawn.first -= place.top();
        drawn.last -= place.top();
        ASSERT_FALSE(drawn.empty());
        // The page draws the stand-in's glyphs a little smaller about the same baseline, or a pixel lower where
        // that fits a glyph into its line.
        EXPECT_NEAR(inEditor.first, drawn.first, std::ceil(standInRise * h));
        EXPECT_NEAR(inEditor.last, drawn.last, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, EditorLines, testing::Values(1.0f, 2.0f));

} // namespace
