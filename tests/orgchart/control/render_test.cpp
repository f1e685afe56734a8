#include "orgchart/control/orvantextbox.h"
#include "controls/background/commonback.h"
#include "platform/automation/dispatch.h"
#include "platform/print/picturebox.h"
#include "platform/print/printer.h"
#include "platform/ui/scriptedservice.h"
#include "samplechart.h"
#include "tests/support/testpaths.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace scrivo;
using namespace Qt::StringLiterals;

namespace {

struct Chart : samplechart::PlacedChart
{
    Chart()
    {
        samplechart::build(chart);
        chart.ForceRefresh();
    }
};

int darkPixels(const QImage &image, const QRect &area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

} // namespace

// Leaves chart-paper.png and chart-picturebox.png in the test output folder to look at.
TEST(ChartRender, PaperAndPictureBoxShowTheSameChart)
{
    Chart c;
    const QImage paper = c.chart.paper().image();
    ASSERT_EQ(paper.size(), QSize(794, 1123));
    paper.save(testpaths::outputFile(u"chart-paper.png"_s));

    print::PictureBox box;
    box.resize(794, 1123);
    c.chart.PrintData(&box, 1);
    box.image().save(testpaths::outputFile(u"chart-picturebox.png"_s));
    EXPECT_TRUE(c.ui.boxes().isEmpty());

    // The frame's corner and the project manager's box are drawn on both; the picture box has no shadow.
    for (const QImage &image : {paper, box.image()}) {
        EXPECT_GT(darkPixels(image, QRect(70, 140, 12, 12)), 10);
        EXPECT_GT(darkPixels(image, QRect(337, 170, 121, 37)), 100);
    }
    EXPECT_EQ(qGray(box.image().pixel(790, 1120)), 255);
    EXPECT_LT(qGray(paper.pixel(790, 1120)), 128);
}

// Leaves chart-window.png: the control at 150 % in a window too small for the page, with both bars.
TEST(ChartRender, WindowAtOneAndAHalfWithBothBars)
{
    Chart c;
    c.chart.resize(700, 600);
    c.chart.setZoomFactor(1.5f);
    qint16 down = 1;
    for (int notch = 0; notch < 10; ++notch)
        c.chart.MouseWheel(down);
    const QImage window = c.chart.grab().toImage();
    window.save(testpaths::outputFile(u"chart-window.png"_s));
    // The surround in BackColorBK at the left margin, the paper right of it.
    EXPECT_EQ(window.pixelColor(2, 300), QColor(102, 102, 102));
    EXPECT_EQ(window.pixelColor(c.chart.paper().x() + 40, 300), QColor(Qt::white));
}

TEST(ChartRender, LateBoundDrawingOnAPictureBox)
{
    Chart c;
    const automation::Interface &iface = OrvanTextBox::dispatchInterface();
    print::PictureBox box;
    box.resize(500, 250);
    const auto manager = c.chart.MixedObjs->Item(1);
    automation::callMethod(c.chart, iface, u"DrawTextCap"_s,
                           {QVariant::fromValue<QObject *>(&box), QVariant::fromValue(asTextCap(manager)),
                            c.chart.PixelsPerMMX(), c.chart.PixelsPerMMY()});
    EXPECT_GT(darkPixels(box.image(), QRect(337, 170, 121, 37)), 100); // the project manager

    print::PictureBox page;
    page.resize(794, 1123);
    automation::callMethod(c.chart, iface, 0x60030033, {QVariant::fromValue<QObject *>(&page), 1.0f});
    EXPECT_GT(darkPixels(page.image(), QRect(70, 140, 12, 12)), 10);
    EXPECT_TRUE(c.ui.boxes().isEmpty());
}

TEST(ChartRender, PrintDataRefusesOtherTargets)
{
    Chart c;
    QObject other;
    c.chart.PrintData(&other, 1);
    ASSERT_EQ(c.ui.boxes().size(), 1);
    EXPECT_EQ(c.ui.boxes()[0].title, u"输出对象错误"_s);
}

// Leaves chart.pdf in the test output folder.
TEST(ChartRender, PrintsToPdf)
{
    Chart c;
    const QString path = testpaths::outputFile(u"chart.pdf"_s);
    QFile::remove(path);
    auto printer = print::Printer::pdfFile(path);
    printer->setPaperSizeMm(QSizeF(210, 297));
    c.chart.PrintData(printer.get(), 1);
    printer->EndDoc();
    EXPECT_TRUE(c.ui.boxes().isEmpty());
    EXPECT_GT(QFile(path).size(), 1000);
}
