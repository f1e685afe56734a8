// The button's faces, pixel by pixel, as the user sees them.
#include "controls/frame/olecolor.h"
#include "controls/frame/xpbuttonpaint.h"
#include "framixtestsupport.h"
#include "platform/gdi/paintercontext.h"
#include "platform/gdi/recordingcontext.h"
#include "tests/support/testpaths.h"

#include <QPainter>

#include <cstdlib>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using framix::SystemColor::ButtonFace;
using framixtest::pixel;
using framixtest::rendered;
using framixtest::TestButton;
using gdi::rgb;

namespace {

constexpr gdi::Color borderBlue = rgb(0, 60, 116);
constexpr gdi::Color cornerC = rgb(122, 149, 168);
constexpr gdi::Color cornerD = rgb(37, 87, 131);

class ButtonFaces : public ::testing::Test
{
protected:
    TestButton &button(QSize size, const QString &caption = {})
    {
        host.setGeometry(200, 200, 240, 120);
        m_button = std::make_unique<TestButton>(&host);
        m_button->setGeometry(QRect(QPoint(20, 20), size));
        m_button->UserControl_InitProperties();
        m_button->setCaption(caption);
        host.show();
        return *m_button;
    }

    gdi::Color back() const { return framix::resolveColor(ButtonFace); }

    QWidget host;
    std::unique_ptr<TestButton> m_button;
};

// The four corner pixels lie outside the window; the border and its shaded corners as drawn over every face
// but the disabled one.
void expectBorder(const QImage &image)
{
    const int W = image.width();
    const int H = image.height();
    for (QPoint cut : {QPoint(0, 0), QPoint(W - 1, 0), QPoint(0, H - 1), QPoint(W - 1, H - 1)})
        EXPECT_EQ(image.pixel(cut), framixtest::sentinel) << cut.x() << "," << cut.y();
    const QList<std::pair<QPoint, gdi::Color>> corners = {
        {{0, 1}, cornerC},         {{1, 1}, cornerD},         {{1, 0}, cornerC},
        {{W - 2, 0}, cornerC},     {{W - 2, 1}, cornerD},     {{W - 1, 1}, cornerC},
        {{0, H - 2}, cornerC},     {{1, H - 2}, cornerD},     {{1, H - 1}, cornerC},
        {{W - 1, H - 2}, cornerC}, {{W - 2, H - 2}, cornerD}, {{W - 2, H - 1}, cornerC},
    };
    for (const auto &[at, color] : corners)
        EXPECT_EQ(pixel(image, at.x(), at.y()), color) << at.x() << "," << at.y();
    for (int x = 2; x <= W - 3; ++x) {
        EXPECT_EQ(pixel(image, x, 0), borderBlue) << x;
        EXPECT_EQ(pixel(image, x, H - 1), borderBlue) << x;
    }
    for (int y = 2; y <= H - 3; ++y) {
        EXPECT_EQ(pixel(image, 0, y), borderBlue) << y;
        EXPECT_EQ(pixel(image, W - 1, y), borderBlue) << y;
    }
}

void expectRow(const QImage &image, int y, int x1, int x2, gdi::Color color)
{
    for (int x = x1; x <= x2; ++x)
        EXPECT_EQ(pixel(image, x, y), color) << "row " << y << " x " << x;
}

TEST_F(ButtonFaces, NormalFaceOfA75By23Button)
{
    const QImage image = rendered(button({75, 23}));
    expectBorder(image);
    expectRow(image, 1, 2, 72, back());
    expectRow(image, 2, 2, 72, back());
    // The gradient from (255, 255, 253), one step darker a row, then the three bottom rows over it.
    for (int y = 3; y <= 18; ++y)
        expectRow(image, y, 1, 73, rgb(255 - (y - 3), 255 - (y - 3), 253 - (y - 3)));
    expectRow(image, 19, 1, 73, rgb(236, 235, 230));
    expectRow(image, 20, 1, 73, rgb(226, 223, 214));
    expectRow(image, 21, 2, 72, rgb(214, 208, 197));
}

TEST_F(ButtonFaces, GradientStopsAtItsDarkestShadeOnTallButtons)
{
    const QImage image = rendered(button({40, 60}));
    // 26 steps reach (229) in blue; the shade then stays.
    EXPECT_EQ(pixel(image, 10, 29), rgb(231, 231, 229));
    EXPECT_EQ(pixel(image, 10, 55), rgb(231, 231, 229));
    EXPECT_EQ(pixel(image, 10, 56), rgb(236, 235, 230));
}

TEST_F(ButtonFaces, PressedFaceShowsItsBandsAndNoRing)
{
    TestButton &b = button({75, 23});
    b.pointAt({30, 10});
    framixtest::sendMouse(b, QEvent::MouseButtonPress, {30, 10}, Qt::LeftButton, Qt::LeftButton);
    const QImage image = rendered(b);
    expectBorder(image);
    expectRow(image, 1, 2, 72, rgb(209, 204, 192));
    expectRow(image, 2, 2, 72, rgb(220, 216, 207));
    // The first band, then every later one a shade darker.
    expectRow(image, 3, 1, 73, rgb(226, 225, 218));
    expectRow(image, 4, 1, 73, rgb(226, 225, 218));
    for (int y = 6; y <= 19; ++y)
        expectRow(image, y, 1, 73, rgb(225, 224, 217));
    expectRow(image, 20, 1, 73, rgb(234, 233, 227));
    expectRow(image, 21, 2, 72, rgb(242, 241, 238));
}

TEST_F(ButtonFaces, DisabledFaceHasItsOwnFrameAndNoBlueBorder)
{
    TestButton &b = button({75, 23});
    b.setEnabled(false);
    const QImage image = rendered(b);
    const gdi::Color a = rgb(216, 213, 199);
    const gdi::Color c = rgb(234, 233, 222);
    const QList<std::pair<QPoint, gdi::Color>> corners = {
        {{0, 1}, a},   {{1, 1}, a},   {{1, 0}, a},   {{1, 2}, c},   {{2, 1}, c},   // top left
        {{73, 0}, a},  {{73, 1}, a},  {{74, 1}, a},  {{72, 1}, c},  {{73, 2}, c},  // top right
        {{0, 21}, a},  {{1, 21}, a},  {{1, 22}, a},  {{1, 20}, c},  {{2, 21}, c},  // bottom left
        {{74, 21}, a}, {{73, 21}, a}, {{73, 22}, a}, {{73, 20}, c}, {{72, 21}, c}, // bottom right
    };
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 75; ++x) {
            const bool cut = (x == 0 || x == 74) && (y == 0 || y == 22);
            if (cut) {
                EXPECT_EQ(image.pixel(x, y), framixtest::sentinel);
                continue;
            }
            gdi::Color expected =
                (x == 0 || x == 74 || y == 0 || y == 22) ? rgb(201, 199, 186) : rgb(245, 244, 234);
            for (const auto &[at, color] : corners) {
                if (at == QPoint(x, y)) expected = color;
            }
            EXPECT_EQ(pixel(image, x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(ButtonFaces, FocusRingOfA100By40Button)
{
    TestButton &b = button({100, 40});
    QApplication::setActiveWindow(&host);
    b.setFocus();
    ASSERT_TRUE(b.hasFocusLook());
    const QImage image = rendered(b);
    expectBorder(image);
    expectRow(image, 1, 2, 97, rgb(206, 231, 251));
    // Row 2 inside the sides; the two-pixel side lines reach into it as the platform draws wide lines.
    expectRow(image, 2, 3, 96, rgb(188, 212, 246));
    // The sides darken step by step from (186, 211, 246) to (110, 154, 227) and stay there.
    int previousStep = 0;
    for (int y = 3; y <= 23; ++y) {
        int step = -1;
        for (int k = previousStep; k <= 19 && step < 0; ++k) {
            if (pixel(image, 2, y) == rgb(186 - 4 * k, 211 - 3 * k, 246 - k)) step = k;
        }
        EXPECT_GE(step, previousStep) << "row " << y;
        EXPECT_EQ(pixel(image, 98, y), pixel(image, 2, y)) << "row " << y;
        previousStep = qMax(step, previousStep);
    }
    EXPECT_EQ(previousStep, 19);
    for (int y = 24; y <= 36; ++y) {
        EXPECT_EQ(pixel(image, 2, y), rgb(110, 154, 227)) << y;
        EXPECT_EQ(pixel(image, 98, y), rgb(110, 154, 227)) << y;
    }
    expectRow(image, 37, 1, 97, rgb(110, 154, 227));
    EXPECT_EQ(pixel(image, 2, 38), rgb(77, 125, 193));
    expectRow(image, 38, 3, 96, rgb(97, 125, 229));
    EXPECT_EQ(pixel(image, 97, 38), rgb(77, 125, 193));
    // Inside the ring the normal face shows.
    EXPECT_EQ(pixel(image, 50, 3), rgb(255, 255, 253));
}

TEST_F(ButtonFaces, HoverRingOfA75By23Button)
{
    TestButton &b = button({75, 23});
    b.pointAt({30, 10});
    framixtest::sendMouse(b, QEvent::MouseMove, {30, 10}, Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(b.hoverOn());
    const QImage image = rendered(b);
    expectBorder(image);
    expectRow(image, 1, 2, 72, rgb(255, 240, 207));
    expectRow(image, 2, 2, 72, rgb(253, 216, 137));
    for (int y = 2; y <= 20; ++y) {
        const int k = qMin(y - 2, 16);
        EXPECT_EQ(pixel(image, 1, y), rgb(254 - k, 223 - 3 * k, 154 - 7 * k)) << y;
        if (y <= 19) {
            EXPECT_EQ(pixel(image, 73, y), rgb(254 - k, 223 - 3 * k, 154 - 7 * k)) << y;
        }
    }
    for (int y = 3; y <= 20; ++y) {
        const int k = qMin(y - 3, 9);
        EXPECT_EQ(pixel(image, 2, y), rgb(252 - k, 210 - 4 * k, 121 - 8 * k)) << y;
        if (y <= 19) {
            EXPECT_EQ(pixel(image, 72, y), rgb(252 - k, 210 - 4 * k, 121 - 8 * k)) << y;
        }
    }
    expectRow(image, 20, 3, 73, rgb(243, 174, 49));
    expectRow(image, 21, 2, 72, rgb(229, 151, 0));
}

TEST_F(ButtonFaces, HoverRingWinsOverTheFocusRing)
{
    TestButton &b = button({75, 23});
    QApplication::setActiveWindow(&host);
    b.setFocus();
    b.pointAt({30, 10});
    framixtest::sendMouse(b, QEvent::MouseMove, {30, 10}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(pixel(rendered(b), 10, 1), rgb(255, 240, 207));
}

TEST(ButtonCaption, TextBoxIsCentredOnTheMeasuredHeight)
{
    struct Case
    {
        int surfaceHeight;
        int textHeight;
        int top;
        int bottom;
    };
    for (const Case &c : {Case{23, 12, 6, 18}, Case{25, 12, 6, 18}, Case{24, 13, 6, 18}, Case{22, 17, 2, 20},
                          Case{40, 17, 12, 28}}) {
        const gdi::Rect box = framix::xpbuttonpaint::captionRect(75, c.surfaceHeight, c.textHeight);
        EXPECT_EQ(box, (gdi::Rect{0, c.top, 75, c.bottom})) << c.surfaceHeight << " " << c.textHeight;
    }
}

TEST(ButtonCaption, MeasuresInTheClientAndDrawsWrappedCentredWithAccessKeys)
{
    gdi::RecordingContext dc;
    const gdi::Font font{u"宋体"_s, 9.0};
    framix::xpbuttonpaint::PaintCaption(dc, u"&Open"_s, font, rgb(1, 2, 3), 75, 23, 75, 23);
    const QList<gdi::DrawCall> texts = dc.callsOf(gdi::DrawCall::Op::DrawText);
    ASSERT_EQ(texts.size(), 1); // measuring draws nothing
    const int flags = gdi::TextFlag::WordBreak | gdi::TextFlag::Center | gdi::TextFlag::ShowPrefix;
    gdi::Rect measured{0, 0, 75, 23};
    dc.setFont(font);
    const int height = dc.DrawText(u"&Open"_s, measured, flags | gdi::TextFlag::CalcRect);
    EXPECT_EQ(texts[0].flags, flags);
    EXPECT_EQ(texts[0].rect, framix::xpbuttonpaint::captionRect(75, 23, height));
    EXPECT_EQ(texts[0].text, u"&Open"_s);
    EXPECT_EQ(texts[0].color, rgb(1, 2, 3));
    EXPECT_EQ(texts[0].font, font);
}

// The button's face without a caption, with a text drawn on it as the platform draws any plain text.
QImage withPlainText(QImage face, const QString &text, const gdi::Rect &box)
{
    QPainter painter(&face);
    gdi::PainterContext dc(painter);
    dc.setFont(gdi::Font{u"宋体"_s, 9.0});
    gdi::Rect drawBox = box;
    dc.DrawText(text, drawBox, gdi::TextFlag::WordBreak | gdi::TextFlag::Center);
    return face;
}

// Rows where the two differ by more than smoothing: a plain line of text is blended over the face from the kept
// image of its glyphs, a caption with an access key by Qt's own text drawing, which smooths edges over a
// coloured face a few levels apart.
QList<int> rowsThatDiffer(const QImage &a, const QImage &b)
{
    constexpr int smoothing = 8;
    const auto differs = [](QRgb p, QRgb q) {
        return std::abs(qRed(p) - qRed(q)) > smoothing || std::abs(qGreen(p) - qGreen(q)) > smoothing
               || std::abs(qBlue(p) - qBlue(q)) > smoothing;
    };
    QList<int> rows;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (differs(a.pixel(x, y), b.pixel(x, y))) {
                rows << y;
                break;
            }
        }
    }
    return rows;
}

TEST_F(ButtonFaces, DoubledAmpersandShowsOneAndTheAccessKeyIsUnderlined)
{
    TestButton &b = button({75, 23});
    b.setFont(gdi::Font{u"宋体"_s, 9.0});
    b.setForeColor(0);
    const QImage face = rendered(b);
    gdi::RecordingContext measure;
    measure.setFont(b.Font());
    gdi::Rect client{0, 0, 75, 23};
    const int height = measure.DrawText(u"A&B"_s, client, gdi::TextFlag::WordBreak | gdi::TextFlag::CalcRect);
    const gdi::Rect box = framix::xpbuttonpaint::captionRect(75, 23, height);

    b.setCaption(u"A&&B"_s);
    EXPECT_TRUE(rowsThatDiffer(rendered(b), withPlainText(face, u"A&B"_s, box)).isEmpty());

    // Only the underline of "O" is new, below the middle of the text.
    b.setCaption(u"&Open"_s);
    const QList<int> rows = rowsThatDiffer(rendered(b), withPlainText(face, u"Open"_s, box));
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_LE(rows.size(), 2);
    EXPECT_GT(rows.first(), (box.top + box.bottom) / 2);
}

TEST_F(ButtonFaces, DisabledCaptionIsGrey)
{
    TestButton &b = button({75, 23}, u"Open"_s);
    b.setForeColor(rgb(200, 0, 0));
    b.setEnabled(false);
    const QImage image = rendered(b);
    // The darkest pixels of the (smoothed) text are the grey itself; nothing is red.
    int darkest = 255;
    gdi::Color darkestColor = 0;
    for (int y = 2; y < 21; ++y) {
        for (int x = 2; x < 73; ++x) {
            const QColor at = image.pixelColor(x, y);
            EXPECT_FALSE(at.red() > at.green() + 20) << x << "," << y;
            if (at.green() < darkest) {
                darkest = at.green();
                darkestColor = gdi::fromQColor(at);
            }
        }
    }
    EXPECT_EQ(darkestColor, rgb(161, 161, 146));
}

TEST_F(ButtonFaces, SheetOfFacesForTheEye)
{
    // Normal, pressed, hover, focus, disabled; with captions, at twice the size.
    QWidget sheetHost;
    sheetHost.setGeometry(300, 300, 600, 80);
    QList<TestButton *> buttons;
    const QStringList captions = {u"&Open"_s, u"打开(&O)"_s, u"Save &As"_s, u"A&&B"_s, u"关闭"_s};
    for (int i = 0; i < 5; ++i) {
        auto *b = new TestButton(&sheetHost);
        b->setGeometry(10 + i * 110, 10, 100, i == 3 ? 40 : 23);
        b->UserControl_InitProperties();
        b->setFont(gdi::Font{u"宋体"_s, 9.0});
        b->setForeColor(0);
        b->setForeHover(rgb(0, 0, 160));
        b->setCaption(captions[i]);
        buttons << b;
    }
    sheetHost.show();
    QApplication::setActiveWindow(&sheetHost);
    buttons[1]->pointAt({30, 10});
    framixtest::sendMouse(*buttons[1], QEvent::MouseButtonPress, {30, 10}, Qt::LeftButton, Qt::LeftButton);
    buttons[2]->pointAt({30, 10});
    framixtest::sendMouse(*buttons[2], QEvent::MouseMove, {30, 10}, Qt::NoButton, Qt::NoButton);
    buttons[3]->setFocus();
    buttons[4]->setEnabled(false);

    QImage sheet(sheetHost.size(), QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    sheetHost.render(&sheet);
    const QString path = testpaths::outputFile(u"xpbutton-faces.png"_s);
    ASSERT_TRUE(sheet.scaled(sheet.size() * 2).save(path));
}

} // namespace
