// The bar chart's frame: title, contract-section line, the year and month header rows with the diagonal
// corner cell, the title column with the 19 main work item rows, and the month columns.
#include "charts/barchart/hengdao.h"

#include "charts/common/framedrawing.h"
#include "platform/vb/error.h"

using namespace Qt::StringLiterals;

namespace barrago {

namespace {

using charts::frame::line;
using charts::frame::middleLeft;
using charts::frame::middleRight;
using charts::frame::nearest;
using charts::frame::text;
namespace flag = gdi::TextFlag;
// Must equal the number of names in ItemRowName: the main height is shared out by this count, and
// a row past the list would get no title.
constexpr int itemRows = 19;

} // namespace

// Rows count from 1, and a number outside the list gives an empty string. The leading blanks are
// part of the drawn text and set the indent, deeper for sub-items.
QString HengDao::ItemRowName(int row)
{
    static const QStringList names{
        u"  1、施工准备"_s,
        u"  2、路基处理"_s,
        u"  3、路基填筑"_s,
        u"  4、涵洞"_s,
        u"  5、通道"_s,
        u"  6、防护及排水"_s,
        u"  7、路面基层"_s,
        u"    (1)底基层"_s,
        u"    (2)基层"_s,
        u"  8、路面铺筑"_s,
        u"  9、路面标志标线"_s,
        u"  10、桥梁工程"_s,
        u"    (1)基础工程"_s,
        u"    (2)墩台工程"_s,
        u"    (3)梁体工程"_s,
        u"    (4)梁体安装"_s,
        u"    (5)桥面铺装及人行道"_s,
        u"  11、隧道"_s,
        u"  12、其它"_s,
    };
    return row >= 1 && row <= names.size() ? names[row - 1] : QString();
}

// Draws the title rows and border first, then the header, the item rows and the month columns. The
// later parts hang on edges fixed earlier: B2 is the header's top, H1 the line between years and
// months, B3 the header's bottom, B4 the frame's bottom and C the right edge of the title column.
void HengDao::DrawBack(QObject &target, vb::Single sx, vb::Single sy, vb::Single z)
{
    charts::DrawTarget surface(target);
    gdi::DrawingContext &dc = surface.hdc();
    const charts::frame::FrameBox box(*this, LeftTitleWidth(), sx, sy, z);
    const int L = box.L;
    const int Rt = box.R;
    const int B2 = box.subBottom;
    // A length in millimetres across or down, in single precision, from an edge: the edge plus the pixels.
    const auto across = [&](vb::Single mm, int from) { return nearest(z * (sx * mm) + vb::Single(from)); };
    const auto down = [&](vb::Single mm, int from) { return nearest(z * (sy * mm) + vb::Single(from)); };
    charts::frame::drawTitleRows(*this, surface, box);

    const int B4 = down(2 * HeadHeight() + MainHeight(), B2);
    // The hollow brush keeps Rectangle from filling the area inside the border.
    dc.setBrush(gdi::Brush{gdi::BrushStyle::Hollow, 0});
    dc.setPen(gdi::Pen{gdi::PenStyle::Solid, nearest(z * (sx * BorderLineWidth())), LineColor()});
    dc.Rectangle(L, B2, Rt, B4);
    dc.setPen(gdi::Pen{});
    dc.setBrush(gdi::Brush{});

    dc.setPen(gdi::Pen{gdi::PenStyle::Solid, nearest(z * (sx * InsideLineWidth())), LineColor()});
    dc.setTextColor(MainTextColor());
    surface.applyFont(*mainFont(), z);
    const int C = across(LeftTitleWidth(), L);
    const int H1 = down(HeadHeight(), B2);
    const int B3 = down(2 * HeadHeight(), B2);

    // Two diagonals from the same corner, one to H1 and one to B3, split the corner cell into
    // three fields for the captions below.
    line(dc, L, B2, C, H1);
    line(dc, L, B2, C, B3);
    line(dc, C, H1, Rt, H1);
    line(dc, L, B3, Rt, B3);
    const vb::Single head = z * (sy * HeadHeight());
    text(dc, u"年度"_s, L, B2, C, H1, middleRight);
    // The captions' boxes end at 2/3 and 5/6 of a header row below H1: with a row of 30 pixels and
    // H1 at 100, at 120 and 125.
    text(dc, u"月份"_s, L, H1, C, nearest(head * 2 / 3 + vb::Single(H1)), middleRight);
    text(dc, u"  主要工程项目"_s, L, H1, C, nearest(head * 5 / 6 + vb::Single(H1)),
         flag::SingleLine | flag::Bottom | flag::Left);
    line(dc, C, B2, C, B4);

    const vb::Single h = sy * MainHeight() * z / vb::Single(itemRows);
    int top = 0;
    for (int row = 1; row <= itemRows; ++row) {
        // Tops are measured afresh from B3, so rounding errors do not add up: with h 10.4 and B3
        // at 100 the first three are 100, 110 and 121. The last row alone starts from the top
        // before it.
        top =
            row < itemRows ? nearest(h * vb::Single(row - 1) + vb::Single(B3)) : nearest(h + vb::Single(top));
        const int bottom = nearest(h + vb::Single(top));
        text(dc, ItemRowName(row), L, top, Rt, bottom, middleLeft);
        if (row < itemRows) line(dc, L, bottom, Rt, bottom);
    }

    const vb::Long count = GongQi();
    // A span of no months has no column width, so it is refused before the division; the border,
    // header and item rows are drawn by then.
    if (count == 0) throw vb::RuntimeError(vb::ErrorNumber::DivisionByZero);
    const vb::Single w = MainWidth() / vb::Single(count);
    const int monthBottom = down(HeadHeight(), H1);
    // Months are numbered through from year 0, so a change of year needs no special case: a start
    // in November 2023 gives 24286, and k = 2 gives 24288, which is month 1 of 2024.
    const int first = BeginYear() * 12 + BeginMonth() - 1;
    int yearLeft = C;
    int monthLeft = C;
    int runningYear = BeginYear();
    for (vb::Long k = 0; k < count; ++k) {
        const int year = int((first + k) / 12);
        const int month = int((first + k) % 12 + 1);
        // Measured from C each time, not from the previous column, so rounding does not pile up
        // over a long span.
        const int right = nearest(z * (sx * (w * vb::Single(k + 1))) + vb::Single(C));
        if (k < count - 1) line(dc, right, H1, right, B4);
        charts::frame::headerText(dc, QString::number(month), monthLeft, H1, right, monthBottom);
        monthLeft = right;
        // A year's caption waits until the first month of the next year is met, as its width is
        // known only then; x is the left edge of that month's column.
        if (year != runningYear) {
            const int x = nearest(z * (sx * (w * vb::Single(k))) + vb::Single(C));
            line(dc, x, B2, x, H1);
            charts::frame::headerText(dc, QString::number(runningYear) + u"年"_s, yearLeft, B2, x, H1);
            yearLeft = x;
            runningYear = year;
        }
    }
    // The last year is followed by no change of year, so it is closed here at the frame's edge; a
    // span within one year gets its single caption here.
    charts::frame::headerText(dc, QString::number(EndYear()) + u"年"_s, yearLeft, B2, Rt, H1);
    dc.setPen(gdi::Pen{});
}

} // namespace barrago
