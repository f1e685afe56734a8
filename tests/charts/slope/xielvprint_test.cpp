/*
 * Sends a slope diagram through PrintData and checks what reaches the target. A sample of two
 * lines is put straight into the control's collection, then drawn both on the screen and into a
 * picture box, whose pixels must agree, or printed to a PDF file that is read back for its texts.
 * Targets of another kind must end in a message box. The control's boxes are collected in c.boxes,
 * so an empty list there means a run without complaint.
 */
#include "xielvfixture.h"

#include "controls/background/commonback.h"
#include "platform/print/picturebox.h"
#include "platform/print/printer.h"
#include "tests/support/testpaths.h"

#include <QFile>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfSelection>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using slopetest::NewControl;

namespace {

void fillSample(NewControl &c)
{
    c->setBeginYear(2025);
    c->setBeginMonth(3);
    c->setEndYear(2026);
    c->setEndMonth(8);
    auto road = c->AllPs->Add(1, slopix::XieLvLuJi, 0, 0.3f, gdi::rgb(200, 0, 0), 1.5f, 1.5f);
    for (const auto &[x, y] : {std::pair{300.f, 560.f}, {520.f, 400.f}, {800.f, 260.f}})
        road->cPs->Add(x, y);
    auto bridge = c->AllPs->Add(2, slopix::XieLvQiaoLiangXiaBu, 0, 0.3f, gdi::rgb(0, 0, 200), 2, 1.8f);
    for (const auto &[x, y] : {std::pair{350.f, 600.f}, {700.f, 450.f}, {950.f, 300.f}})
        bridge->cPs->Add(x, y);
    // The lines go straight into AllPs, so the counter is set by hand to cover the IDs 1 and 2.
    c->AllCount = 2;
}

// Pixels that differ inside the paper, away from its border and shadow, which only the screen draws.
int differences(const QImage &screen, const QImage &printed, int shadowPx)
{
    int count = 0;
    // The same coordinates are read from both pictures, so printed must be at least as large as
    // screen.
    for (int y = 2; y < screen.height() - shadowPx - 2; ++y)
        for (int x = 2; x < screen.width() - shadowPx - 2; ++x)
            count += screen.pixel(x, y) != printed.pixel(x, y);
    return count;
}

TEST(XieLvPrint, APictureBoxGetsTheScreenPageWithoutItsPaper)
{
    for (const float zoom : {1.0f, 0.5f}) {
        // At 96 dpi the page of 297 x 210 mm takes about 1123 x 794 pixels, so it fits this size
        // even at zoom 1.
        NewControl c(QSize(1300, 1000));
        fillSample(c);
        c->setZoomFactor(zoom);
        c->ForceRefresh();
        const QImage screen = c->Back1->image();

        print::PictureBox box;
        // Equal sizes let the two pictures be compared pixel by pixel.
        box.resize(screen.size());
        box.Cls();
        QObject *target = &box;
        c->PrintData(target, zoom);
        EXPECT_EQ(box.ScaleMode(), 3);
        EXPECT_TRUE(c.boxes.boxes().isEmpty());
        const int shadowPx = qRound(c->PixPerMMX());
        EXPECT_EQ(differences(screen, box.image(), shadowPx), 0) << zoom;
        if (zoom == 1.0f) box.image().save(testpaths::outputFile(u"xielv-print-box.png"_s));
    }
}

TEST(XieLvPrint, ThePrinterGetsThePageAtItsOwnResolution)
{
    NewControl c;
    fillSample(c);
    const QString path = testpaths::outputFile(u"xielv-print.pdf"_s);
    QFile::remove(path);
    auto printer = print::Printer::pdfFile(path, 600);
    printer->setPaperSizeMm(QSizeF(c->PageWidth(), c->PageHeight()));
    QObject *target = printer.get();
    c->PrintData(target, 1);
    EXPECT_EQ(printer->ScaleMode(), 3);
    // The legend, drawn last, leaves the main font selected at the printer's resolution (12 points: 100 pixels).
    EXPECT_EQ(printer->FontName(), c->mainFont()->Name());
    EXPECT_EQ(printer->FontSize(), 12.0f);
    EXPECT_TRUE(printer->isPrinting()); // the host ends the job
    // PrintData leaves the job open, so the file is read back only after it has been ended here.
    printer->EndDoc();
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_GT(pdf.size(), 10000);
    EXPECT_TRUE(c.boxes.boxes().isEmpty());
    // Its text layer gives back the texts drawn, for searching and copying.
    QPdfDocument document;
    ASSERT_EQ(document.load(path), QPdfDocument::Error::None);
    const QString text = document.getAllText(0).text();
    // A reader joins a run of blanks into one.
    for (const QString &drawn : {c->Title(), u"合同段"_s, u"图例"_s})
        EXPECT_TRUE(text.simplified().contains(drawn.simplified())) << qPrintable(drawn) << " in " << qPrintable(text);
}

TEST(XieLvPrint, OtherTargetsAreRefused)
{
    NewControl c;
    QLabel label;
    // A widget of another kind, the control's own background and no object at all: PrintData takes
    // a plain QObject pointer and has to tell them apart itself.
    for (QObject *object : {static_cast<QObject *>(&label), static_cast<QObject *>(c->Back1), static_cast<QObject *>(nullptr)}) {
        c.boxes.clearBoxes();
        QObject *target = object;
        c->PrintData(target, 1);
        ASSERT_EQ(c.boxes.boxes().size(), 1);
        EXPECT_EQ(c.boxes.boxes()[0].text, u"无效的输出对象，有效的输出对象为图片框或打印机！"_s);
        EXPECT_EQ(c.boxes.boxes()[0].title, u"输出对象错误"_s);
        EXPECT_EQ(c.boxes.boxes()[0].icon, ui::Icon::Critical);
    }
}

} // namespace
