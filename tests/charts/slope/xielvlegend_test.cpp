// The slope diagram's legend as a printer of 600 dpi draws it: its nine line kinds told apart on paper, their
// dashes as long as on the screen.
#include "tests/charts/recordingtarget.h"
#include "tests/charts/slope/xielvfixture.h"

#include "charts/slope/xielvclass.h"
#include "platform/gdi/paintercontext.h"
#include "platform/print/printer.h"
#include "tests/support/testpaths.h"

#include <QFile>
#include <QImage>
#include <QPdfDocument>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using chartstest::RecordingTarget;
using slopetest::NewControl;

namespace {

constexpr int printerDpi = 600;
constexpr int margin = 20;

// The lines of each legend sample as the frame drew them, in order: those after the text above the sample's own.
QList<QList<gdi::DrawCall>> legendSamples(const gdi::RecordingContext &dc)
{
    QList<QList<gdi::DrawCall>> samples(slopix::workClassCount);
    int next = 0;
    QList<gdi::DrawCall> lines;
    bool inLegend = false;
    for (const gdi::DrawCall &call : dc.calls()) {
        if (call.op == gdi::DrawCall::Op::DrawText) {
            if (call.text == u"图例:"_s)
                inLegend = true;
            else if (inLegend && next < slopix::workClassCount && call.text == slopix::legendText(next))
                samples[next++] = std::exchange(lines, {});
        } else if (inLegend && call.op == gdi::DrawCall::Op::LineTo) {
            lines << call;
        }
    }
    return samples;
}

// The sample's lines drawn again, as they were drawn, on a white picture at the printer's resolution.
QImage drawnOnPaper(const QList<gdi::DrawCall> &lines)
{
    QRect bounds;
    for (const gdi::DrawCall &line : lines)
        bounds |= QRect(line.from, line.to).normalized().adjusted(-line.pen.width, -line.pen.width, 1, 1);
    QImage image(bounds.size() + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        gdi::PainterContext dc(painter, printerDpi);
        const QPoint offset = bounds.topLeft() - QPoint(margin, margin);
        for (const gdi::DrawCall &line : lines) {
            dc.setPen(line.pen);
            if (dc.currentPosition() != line.from - offset)
                dc.MoveTo(line.from.x() - offset.x(), line.from.y() - offset.y());
            dc.LineTo(line.to.x() - offset.x(), line.to.y() - offset.y());
        }
    }
    painter.end();
    return image;
}

bool inked(const QImage &image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The runs along a row, painted and not, from its first painted pixel to its last.
QList<int> runsAlong(const QImage &image, int y)
{
    QList<int> runs;
    int first = 0;
    int last = image.width() - 1;
    while (first <= last && !inked(image, first, y))
        ++first;
    while (last >= first && !inked(image, last, y))
        --last;
    for (int x = first; x <= last;) {
        const bool on = inked(image, x, y);
        int length = 0;
        for (; x <= last && inked(image, x, y) == on; ++x)
            ++length;
        runs << length;
    }
    return runs;
}

// The rows of a sample's lines across: one row in the middle of each band of rows inked over most of the sample.
QList<int> strokeRows(const QImage &image)
{
    QList<int> rows;
    int bandStart = -1;
    for (int y = 0; y <= image.height(); ++y) {
        int ink = 0;
        for (int x = 0; y < image.height() && x < image.width(); ++x)
            ink += inked(image, x, y);
        const bool across = ink > (image.width() - 2 * margin) / 3;
        if (across && bandStart < 0)
            bandStart = y;
        if (!across && bandStart >= 0) {
            rows << (bandStart + y - 1) / 2;
            bandStart = -1;
        }
    }
    return rows;
}

// The longest run painted and the longest left out along the row: a solid line has no gap.
std::pair<int, int> longestRuns(const QList<int> &runs)
{
    int on = 0;
    int off = 0;
    for (qsizetype i = 0; i < runs.size(); ++i)
        (i % 2 == 0 ? on : off) = qMax(i % 2 == 0 ? on : off, runs[i]);
    return {on, off};
}

// 涵洞及通道 printed as a solid double line, the very picture of 路基填筑, and the dashes of 路面基层 and
// 路面面层 came out as dots: on paper every kind is its own picture, and a dash is 18 screen pixels long
// (4.8 mm, 112 printer pixels) with gaps of 6 (37 printer pixels).
TEST(XieLvLegend, NineKindsAreToldApartOnPaper)
{
    NewControl c;
    RecordingTarget target(printerDpi);
    const float s = float(printerDpi) / 25.4f;
    c->DrawBack(target, s, s, 1);
    const QList<QList<gdi::DrawCall>> samples = legendSamples(target.dc);
    QList<QImage> pictures;
    for (int k = 0; k < slopix::workClassCount; ++k) {
        ASSERT_FALSE(samples[k].isEmpty()) << k;
        pictures << drawnOnPaper(samples[k]);
        pictures.last().save(testpaths::outputFile(u"xielv-legend-600dpi-%1.png"_s.arg(k)));
    }
    for (int a = 0; a < slopix::workClassCount; ++a)
        for (int b = a + 1; b < slopix::workClassCount; ++b)
            EXPECT_NE(pictures[a], pictures[b]) << slopix::legendText(a).toStdString() << " and "
                                                << slopix::legendText(b).toStdString();

    // Which of each kind's lines across are dashed: the upper (the companion) and the lower (the line itself).
    const struct
    {
        int workClass;
        QList<bool> dashed;
    } kinds[] = {
        {slopix::XieLvZhunBei, {false}},        {slopix::XieLvLuJi, {false, false}},
        {slopix::XieLvJiCeng, {true, false}},   {slopix::XieLvMianCeng, {false, true}},
        {slopix::XieLvTongDao, {true, true}},
    };
    for (const auto &kind : kinds) {
        SCOPED_TRACE(slopix::legendText(kind.workClass).toStdString());
        const QImage &picture = pictures[kind.workClass];
        const QList<int> rows = strokeRows(picture);
        ASSERT_EQ(rows.size(), kind.dashed.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const auto [on, off] = longestRuns(runsAlong(picture, rows[i]));
            if (kind.dashed[i]) {
                EXPECT_NEAR(on, 112.5, 3) << "line " << i;
                EXPECT_NEAR(off, 37.5, 3) << "line " << i;
            } else {
                EXPECT_EQ(off, 0) << "line " << i;
            }
        }
    }
}

} // namespace

namespace {

// A page with a line of every kind, each in the pen style its legend sample shows and the next ones, printed to a
// PDF file at 600 dpi (build-test/test-output/xielv-every-kind.pdf, to be looked at): the printer takes every line
// and the legend, and the text layer gives back the nine kinds' names.
TEST(XieLvLegend, EveryKindIsPrinted)
{
    NewControl c;
    c->setBeginYear(2026);
    c->setBeginMonth(1);
    c->setEndYear(2027);
    c->setEndMonth(12);
    c->setGongQi(24);
    for (int k = 0; k < slopix::workClassCount; ++k) {
        const qint32 style = k == slopix::XieLvTongDao ? flexara::OrvanDash : k % 5;
        auto line = c->AllPs->Add(k + 1, k, style, 0.3f, 0, 1.5f, 2);
        const float y = 620.f - 45.f * float(k);
        for (const auto &[x, dy] : {std::pair{330.f, 0.f}, {600.f, -40.f}, {900.f, -60.f}})
            line->cPs->Add(x, y + dy);
    }
    c->AllCount = slopix::workClassCount;
    const QString path = testpaths::outputFile(u"xielv-every-kind.pdf"_s);
    QFile::remove(path);
    auto printer = print::Printer::pdfFile(path, printerDpi);
    printer->setPaperSizeMm(QSizeF(c->PageWidth(), c->PageHeight()));
    QObject *target = printer.get();
    c->PrintData(target, 1);
    printer->EndDoc();
    EXPECT_TRUE(c.boxes.boxes().isEmpty());
    QPdfDocument document;
    ASSERT_EQ(document.load(path), QPdfDocument::Error::None);
    EXPECT_EQ(document.pageCount(), 1);
    const QString text = document.getAllText(0).text();
    for (int k = 0; k < slopix::workClassCount; ++k)
        EXPECT_TRUE(text.contains(slopix::legendText(k))) << k;
}

} // namespace
