// The management curve's frame: title, contract-section line, the year and quarter header rows with the
// diagonal corner cell, the percent-of-work scale down the left column, the percent-of-period scale along the
// bottom, a 5 % grid both ways and the two captions.
#include "charts/curve/managecurve.h"

#include "charts/common/framedrawing.h"

using namespace Qt::StringLiterals;

namespace curvana {

namespace {

using charts::frame::line;
using charts::frame::middleRight;
using charts::frame::millimetresPerPoint; // also a text row's height per point
using charts::frame::nearest;
using charts::frame::text;
namespace flag = gdi::TextFlag;
// Short local name for the flag that is combined with others in the calls below.
constexpr int oneLine = flag::SingleLine;

} // namespace

// Works from the outside in: title rows, border, header corner, the two scales with their grid,
// then the texts under the frame. Each pen, text colour and font stays in force until the next is
// set, so moving a step also changes what it is drawn with.
void ManageCurve::DrawBack(QObject &target, vb::Single sx, vb::Single sy, vb::Single z)
{
    charts::DrawTarget surface(target);
    gdi::DrawingContext &dc = surface.hdc();
    const charts::frame::FrameBox box(*this, LeftTitleWidth(), sx, sy, z);
    const auto across = [&](vb::Single mm) { return box.across(mm); };
    const auto down = [&](vb::Single mm) { return box.down(mm); };
    const int L = box.L;
    const int R = box.R;
    const int Sb = box.subBottom;
    charts::frame::drawTitleRows(*this, surface, box);

    // The whole height is converted at once, so it is rounded once: with heads of 12 mm and a main
    // area of 180 mm, Fb lies 204 mm below Sb.
    const int Fb = Sb + down(2 * HeadHeight() + MainHeight());
    // With a hollow brush Rectangle draws only the outline and leaves what is already inside it.
    dc.setBrush(gdi::Brush{gdi::BrushStyle::Hollow, 0});
    dc.setPen(gdi::Pen{gdi::PenStyle::Solid, across(BorderLineWidth()), LineColor()});
    dc.Rectangle(L, Sb, R, Fb);
    dc.setPen(gdi::Pen{});
    dc.setBrush(gdi::Brush{});

    dc.setPen(gdi::Pen{gdi::PenStyle::Solid, across(InsideLineWidth()), LineColor()});
    dc.setTextColor(MainTextColor());
    surface.applyFont(*mainFont(), z);

    const int D = L + across(LeftTitleWidth());
    const int H1 = Sb + down(HeadHeight());
    const int A = Sb + down(2 * HeadHeight());
    // Two diagonals from the same corner, one to the foot of the year row and one to the foot of
    // the quarter row, cut the corner cell into three wedges, one for each of the captions below.
    line(dc, L, Sb, D, H1);
    line(dc, L, Sb, D, A);
    line(dc, D, H1, R, H1);
    line(dc, L, A, R, A);
    text(dc, u"年度"_s, L, Sb, D, H1, middleRight);
    text(dc, u"季度"_s, L, H1, D, H1 + nearest(HeadHeight() * z * sy * 2 / 3), middleRight);
    text(dc, u"进度"_s, L, H1, D, H1 + nearest(HeadHeight() * z * sy * 5 / 6), oneLine | flag::Bottom | flag::Center);
    line(dc, D, Sb, D, Fb);

    // One 5 % step in pixels, left unrounded. level() rounds only the finished position, so errors
    // do not add up over the 20 steps.
    const vb::Single q = MainHeight() * z * sy / 20;
    const int labelRight = D - across(0.8f);
    const auto level = [&](vb::Single steps) { return nearest(vb::Single(A) + q * steps); };
    text(dc, u"100"_s, L, A, labelRight, level(2), oneLine | flag::Top | flag::Right);
    // Each pass covers 10 %: for i = 1 the lines fall on steps 1 and 2, and the label 90 spans
    // steps 1 to 3, which centres it on the line at step 2.
    for (int i = 1; i <= 9; ++i) {
        text(dc, QString::number(100 - 10 * i), L, level(vb::Single(2 * i - 1)), labelRight,
             level(vb::Single(2 * i + 1)), middleRight);
        line(dc, D, level(vb::Single(2 * i - 1)), R, level(vb::Single(2 * i - 1)));
        line(dc, D, level(vb::Single(2 * i)), R, level(vb::Single(2 * i)));
    }
    // The loop stops at step 18; step 20 is the frame's own bottom edge, so only 19 is left to
    // draw.
    line(dc, D, level(19), R, level(19));

    // A period of zero would divide by zero; a month width of 0 puts every column on D instead.
    const vb::Single month = GongQi() == 0 ? 0 : MainWidth() / vb::Single(GongQi());
    charts::frame::drawYearQuarterRows(
        dc, *this, [&](vb::Long k) { return D + across(vb::Single(k) * month); }, Sb, H1, A, R);

    const vb::Single s = vb::Single(mainFont()->Size());
    const QString caption =
        QStringList{u"工"_s, u"程"_s, u"完"_s, u"成"_s, u"的"_s, u"百"_s, u"分"_s, u"比"_s, u"（%）"_s}.join(u"\r\n\r\n"_s);
    // At 10 points and 180 mm the caption starts (180 - 60) / 2 = 60 mm below A.
    text(dc, caption, L, A + down((MainHeight() - 6 * s) / 2), D - across(MainWidth() / 20), Fb,
         flag::Center | flag::Top | flag::WordBreak);

    const vb::Single d = MainWidth() * z * sx / 20;
    const auto column = [&](int steps) { return nearest(vb::Single(D) + d * vb::Single(steps)); };
    // MoveVer centres the frame with two rows of this height, so the two formulas must stay equal.
    const int rowHeight = down(millimetresPerPoint * s + 2);
    const int Lb = Fb + rowHeight;
    // Lines go to columns 1 to 19, labels only to even i: i = 4 writes 20 centred on column 4. The
    // label 0 is centred on D and so reaches one step into the title column.
    for (int i = 0; i <= 18; ++i) {
        line(dc, column(i + 1), A, column(i + 1), Fb);
        if (i % 2 == 0) text(dc, QString::number(i / 2 * 10), column(i - 1), Fb, column(i + 1), Lb, oneLine | flag::Center);
    }
    dc.setPen(gdi::Pen{});
    // Right-aligned within the last two steps, so that it ends at the frame instead of being
    // centred on its edge.
    text(dc, u"100"_s, nearest(vb::Single(R) - 2 * d), Fb, R, Lb, middleRight);
    text(dc, u"工期历程的百分比（%）"_s, D, Lb, R, Lb + rowHeight, oneLine | flag::Center);
}

} // namespace curvana
