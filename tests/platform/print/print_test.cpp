/*
 * Takes a picture box or a PDF printer through print::printTarget and checks the context, scale
 * and job state that come back, and that other objects are refused with a message box. Further
 * tests cover ending a job, choosing the current printer, setting fonts by member name and
 * painting on request. A ScriptedService created before the call collects the boxes. A printer's
 * file is read back only after EndDoc, which closes the job.
 */
#include "platform/print/picturebox.h"
#include "platform/print/printer.h"
#include "platform/print/printtarget.h"
#include "platform/ui/scriptedservice.h"
#include "platform/vb/error.h"
#include "tests/support/testpaths.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PrintTarget, PictureBoxIsDrawnInItsOwnPixels)
{
    ui::ScriptedService ui;
    print::PictureBox box;
    const auto target = print::printTarget(&box);
    ASSERT_TRUE(target);
    EXPECT_FALSE(target->printer);
    // The target points at the box's own context, so what is drawn through it lands in the box.
    EXPECT_EQ(target->dc, &box.hdc());
    // 96 pixels to the inch over 25.4 mm is about 3.78 pixels per millimetre.
    EXPECT_NEAR(target->pixelsPerMmX(), 96 / 25.4, 1e-9);
    EXPECT_NEAR(target->pixelsPerMmY(), 96 / 25.4, 1e-9);
    EXPECT_EQ(box.ScaleMode(), 3);
    EXPECT_TRUE(ui.boxes().isEmpty());
}

TEST(PrintTarget, PrinterUsesFiftySixPointSevenTwipsToTheMillimetre)
{
    ui::ScriptedService ui;
    const QString path = testpaths::outputFile(u"print-target.pdf"_s);
    // A PDF left by an earlier run would otherwise satisfy the signature check below.
    QFile::remove(path);
    auto printer = print::Printer::pdfFile(path, 600);
    const auto target = print::printTarget(printer.get());
    ASSERT_TRUE(target);
    EXPECT_TRUE(target->printer);
    EXPECT_TRUE(printer->isPrinting());
    // An inch has 1440 twips, and 1440 / 600 is 2.4.
    EXPECT_FLOAT_EQ(printer->TwipsPerPixelX(), 2.4f);
    // 56.7 / 2.4 is 23.625, while the exact 600 / 25.4 is about 23.622. The tolerance is tight
    // enough to tell the rounded factor from the exact one.
    EXPECT_NEAR(target->pixelsPerMmX(), 56.7 / 2.4, 1e-6);
    target->dc->Rectangle(100, 100, 600, 400);
    printer->EndDoc();
    EXPECT_FALSE(printer->isPrinting());
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

TEST(PrintTarget, AnyOtherObjectIsRefusedWithTheOutputObjectBox)
{
    ui::ScriptedService ui;
    QObject other;
    for (QObject *object : {&other, static_cast<QObject *>(nullptr)}) {
        // Without this the second round would count the first round's box too.
        ui.clearBoxes();
        EXPECT_FALSE(print::printTarget(object));
        ASSERT_EQ(ui.boxes().size(), 1);
        EXPECT_EQ(ui.boxes()[0].text, u"无效的输出对象，有效的输出对象为图片框或打印机！"_s);
        EXPECT_EQ(ui.boxes()[0].title, u"输出对象错误"_s);
        EXPECT_EQ(ui.boxes()[0].icon, ui::Icon::Critical);
    }
}

TEST(Printer, KillDocEndsTheJobWithoutAPage)
{
    auto printer = print::Printer::pdfFile(testpaths::outputFile(u"print-killed.pdf"_s));
    // Called for its effect on the job alone; the context it returns is not used.
    printer->hdc();
    printer->KillDoc();
    EXPECT_FALSE(printer->isPrinting());
}

TEST(Printer, TheCurrentPrinterIsTheOneAHostChose)
{
    const QString path = testpaths::outputFile(u"print-current.pdf"_s);
    auto pdf = print::Printer::pdfFile(path);
    // Taken before the move, which leaves pdf empty.
    print::Printer *chosen = pdf.get();
    print::setCurrentPrinter(std::move(pdf));
    EXPECT_EQ(&print::currentPrinter(), chosen);
    EXPECT_EQ(print::currentPrinter().DeviceName(), path);
    // The current printer outlives the test, so it is reset here and later tests do not inherit
    // this PDF.
    print::setCurrentPrinter(nullptr);
}

TEST(PrintTarget, TheFontMembersSetTheFontOfTheDrawingContext)
{
    ui::ScriptedService ui;
    print::PictureBox box;
    const QString path = testpaths::outputFile(u"print-font.pdf"_s);
    auto printer = print::Printer::pdfFile(path, 600);
    for (QObject *target : {static_cast<QObject *>(&box), static_cast<QObject *>(printer.get())}) {
        // The members are looked up by name at run time, and the argument's type name must match
        // the parameter's. That is why the size is given as the float 10.0f and not as a double.
        for (const auto &[member, value] :
             {std::pair{"setFontName", QVariant(u"黑体"_s)}, {"setFontSize", QVariant(10.0f)},
              {"setFontBold", QVariant(true)}, {"setFontItalic", QVariant(true)},
              {"setFontStrikethru", QVariant(true)}, {"setFontUnderline", QVariant(true)}})
            ASSERT_TRUE(QMetaObject::invokeMethod(target, member, QGenericArgument(value.typeName(), value.constData())))
                << member;
    }
    // 10 points realise as 13 pixels on the 96-dpi box (9.75 points) and 83 on the 600-dpi printer (9.96).
    EXPECT_EQ(box.hdc().font(), (gdi::Font{u"黑体"_s, 9.75, true, true, true, true}));
    // Reading the size back gives what the pixels allow, not the 10 points asked for.
    EXPECT_EQ(box.FontSize(), 9.75f);
    // 10 * 600 / 72 is 83.3, rounded to 83 pixels, and converted back to points for the
    // comparison.
    EXPECT_EQ(printer->hdc().font(), (gdi::Font{u"黑体"_s, 83 * 72.0 / 600, true, true, true, true}));
    printer->EndDoc();
    // A refused size leaves the font as it was, as the next line checks.
    EXPECT_THROW(box.setFontSize(0), vb::RuntimeError);
    EXPECT_EQ(box.FontSize(), 9.75f);
}

TEST(PictureBoxPaint, AHandledPaintWipesThePictureAndShowsWhatTheHandlerDraws)
{
    print::PictureBox box;
    box.resize(40, 30);
    box.hdc().Rectangle(0, 0, 10, 10); // drawn before: a handled box keeps no picture
    int paints = 0;
    QObject::connect(&box, &print::PictureBox::Paint, [&] {
        ++paints;
        box.hdc().Rectangle(20, 10, 30, 20);
    });
    // grab() renders the widget and so raises Paint once, without the box being shown.
    const QImage shot = box.grab().toImage();
    EXPECT_EQ(paints, 1);
    // This pixel lies on the top edge of the first rectangle, so white proves it was wiped. The
    // next one lies on the left edge of the handler's rectangle.
    EXPECT_EQ(shot.pixelColor(5, 0), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(20, 15), QColor(Qt::black));

    // Drawing inside Paint shows at once and asks for no further repaint.
    box.show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // How many paints showing the box takes is not fixed, so the count reached here serves as the
    // baseline. A handler whose drawing asked for a repaint would push it up in the next rounds.
    const int settled = paints;
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(paints, settled);
}
