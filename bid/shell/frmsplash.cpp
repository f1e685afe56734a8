/*
 * Shows a frameless window of fixed size whose picture is painted by code and whose texts are
 * child labels placed in twips. A left click released on the window or on a label goes through
 * ui::atEventEdge to a click handler; the handlers, except the home page's, end in
 * unloadWhenAllowed, which closes the window only while CanUnloadAbout is set. Mouse events of the
 * labels reach those handlers through an event filter that the constructor installs once the
 * labels exist.
 */
#include "bid/shell/frmsplash.h"

#include "grid/view/twips.h"
#include "platform/ui/eventedge.h"
#include "platform/ui/service.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace bidshell {

namespace {

// At 15 twips a pixel, 7200 by 4800 makes a window of 480 by 320 pixels.
constexpr int widthTwips = 7200;
constexpr int heightTwips = 4800;

// The label is a child of form, which deletes it. Place and size are in twips, so a left of 360 is
// 24 pixels. The object name must match the handler's prefix, because eventFilter builds the name
// it reports from it.
QLabel *addLabel(QWidget &form, const QString &name, const QString &text, int left, int top, int width,
                 int height, int pointSize = 9)
{
    auto *label = new QLabel(text, &form);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    lattix::moveTwips(*label, left, top, width, height);
    return label;
}

} // namespace

frmSplash::frmSplash(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"frmSplash"_s);
    setWindowTitle(u"关于 Tendara之商务"_s);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(lattix::twipsToPixels(widthTwips), lattix::twipsToPixels(heightTwips));

    lblDescription = addLabel(*this, u"lblDescription"_s, u"版本：V4.0"_s, 5040, 1500, 1800, 300, 10);
    lblTip = addLabel(*this, u"lblTip"_s, QString(), 360, 2760, 3000, 270);
    // Shown only by a program that has something to tell while it starts.
    lblTip->hide();
    Label1 = addLabel(*this, u"Label1"_s, u"版权所有 (C) 2026 Quenda 开发组，保留所有权利。"_s, 360, 3180, 6480, 255);
    Label4 = addLabel(*this, u"Label4"_s, u"本软件受著作权法保护，未经许可，不得复制、传播本软件的全部或部分。"_s, 360,
                      3450, 6480, 255);
    Label2 = addLabel(*this, u"Label2"_s, u"Quenda 开发组"_s, 360, 3900, 2400, 255);
    Label3 = addLabel(*this, u"Label3"_s, u"support@quenda.example.org"_s, 360, 4170, 3000, 255);
    Label5 = addLabel(*this, u"Label5"_s, homePage(), 3840, 4170, 3000, 255);
    Label5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont link = Label5->font();
    link.setUnderline(true);
    Label5->setFont(link);
    Label5->setCursor(Qt::PointingHandCursor);
    // A label left out of this list would pass its clicks on to the window, and Form_Click would
    // run in place of its own handler.
    for (QLabel *label : {lblDescription, lblTip, Label1, Label2, Label3, Label4, Label5})
        label->installEventFilter(this);
}

QString frmSplash::homePage()
{
    return u"https://quenda.example.org/"_s;
}

int frmSplash::exec()
{
    // Changing a window flag hides a window that is showing, so this has to come before
    // QDialog::exec shows it.
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    // The difference of the two centres is the top left corner that brings them together. Without
    // a screen the position stays as it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    return QDialog::exec();
}

void frmSplash::unloadWhenAllowed()
{
    // A click that comes too early is dropped, not remembered: setting the flag later does not
    // close the window by itself.
    if (CanUnloadAbout)
        close();
}

void frmSplash::Form_Click() { unloadWhenAllowed(); }
void frmSplash::lblDescription_Click() { unloadWhenAllowed(); }
void frmSplash::Label1_Click() { unloadWhenAllowed(); }
void frmSplash::Label2_Click() { unloadWhenAllowed(); }
void frmSplash::Label3_Click() { unloadWhenAllowed(); }
void frmSplash::Label4_Click() { unloadWhenAllowed(); }

// CanUnloadAbout is not asked, so the home page opens even while the other clicks do nothing.
void frmSplash::Label5_Click()
{
    // The desktop's own handler opens the address: no command line is ever made of it.
    if (!QDesktopServices::openUrl(QUrl(homePage())))
        ui::messageBox(u"无法打开主页："_s + homePage(), ui::Icon::Information, ui::Buttons::Ok, u"提示"_s);
}

void frmSplash::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    // Sky, land and road all meet at this height: 150.4 in a window 320 pixels high.
    const double horizon = area.height() * 0.47;

    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor(0x0B, 0x2A, 0x4A));
    sky.setColorAt(1, QColor(0x2E, 0x7D, 0x9A));
    painter.fillRect(QRectF(0, 0, area.width(), horizon), sky);
    QLinearGradient land(0, horizon, 0, area.height());
    land.setColorAt(0, QColor(0x2F, 0x5D, 0x3A));
    land.setColorAt(1, QColor(0x12, 0x2A, 0x1A));
    painter.fillRect(QRectF(0, horizon, area.width(), area.height() - horizon), land);

    // A highway running to the horizon, its centre line dashed.
    const QPointF vanishing(area.width() * 0.72, horizon);
    // The road is 8 pixels wide at the vanishing point and 72 percent of the window's width at the
    // lower edge. Its right corner, at 1.02 of the width, lies outside the window, so the road
    // runs off the picture.
    QPainterPath road;
    road.moveTo(vanishing + QPointF(-4, 0));
    road.lineTo(vanishing + QPointF(4, 0));
    road.lineTo(area.width() * 1.02, area.height());
    road.lineTo(area.width() * 0.30, area.height());
    road.closeSubpath();
    painter.fillPath(road, QColor(0x44, 0x48, 0x4E));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF2, 0xC1, 0x2E));
    const QPointF bottom(area.width() * 0.66, area.height());
    // Six dashes, starting at t = 0.08, 0.24 and so on up to 0.88, each 0.07 long in t.
    for (double t = 0.08; t < 1.0; t += 0.16) {
        const double t2 = t + 0.07;
        // Squaring s shortens and narrows the dashes towards the horizon, which gives the
        // perspective: s = 0.5 lies a quarter of the way down with a half width of 1.25, s = 1 at
        // the lower edge with the full 5.
        const auto along = [&](double s, double halfWidth) {
            const QPointF centre = vanishing + (bottom - vanishing) * (s * s);
            return QPointF(centre.x() + halfWidth * s * s, centre.y());
        };
        const double half = 5;
        // The corners go round the dash in order; with two of them swapped the outline would cross
        // itself.
        QPolygonF dash{along(t, -half), along(t, half), along(t2, half), along(t2, -half)};
        painter.drawPolygon(dash);
    }

    // The product's name over the sky, the band for the texts over the land.
    painter.fillRect(QRectF(0, area.height() * 0.56, area.width(), area.height() * 0.44), QColor(0, 0, 0, 110));
    painter.setPen(Qt::white);
    QFont title = font();
    title.setPointSize(26);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRectF(24, 20, area.width() - 48, 56), Qt::AlignLeft | Qt::AlignVCenter, u"Tendara之商务"_s);
    QFont subtitle = font();
    subtitle.setPointSize(12);
    painter.setFont(subtitle);
    painter.drawText(QRectF(26, 76, area.width() - 48, 26), Qt::AlignLeft | Qt::AlignVCenter,
                     u"公路工程投标商务文件编制系统"_s);
    painter.setPen(QColor(255, 255, 255, 90));
    // The brush still holds the yellow of the dashes; unless it is cleared, drawRect fills its
    // rectangle and covers the picture.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

void frmSplash::mouseReleaseEvent(QMouseEvent *event)
{
    // A release after the mouse was dragged off the window does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        ui::atEventEdge(u"frmSplash Form_Click"_s, [this] { Form_Click(); });
}

void frmSplash::keyPressEvent(QKeyEvent *event)
{
    // No button is the cancel button: Esc does not close the window.
    if (event->key() == Qt::Key_Escape) {
        // QDialog answers Escape with reject(), so the key must stop here.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmSplash::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    if (!label || (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease &&
                   event->type() != QEvent::MouseButtonDblClick))
        return QDialog::eventFilter(watched, event);
    // A label takes its own clicks; none reaches the window behind it.
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // Presses, double clicks, other buttons and releases off the label end here; returning true
    // keeps them from the label too.
    if (event->type() != QEvent::MouseButtonRelease || mouse->button() != Qt::LeftButton ||
        !label->rect().contains(mouse->position().toPoint()))
        return true;
    // lblTip has no branch below, so a click on it is taken and does nothing.
    ui::atEventEdge(u"frmSplash "_s + label->objectName() + u"_Click"_s, [this, label] {
        if (label == lblDescription) lblDescription_Click();
        else if (label == Label1) Label1_Click();
        else if (label == Label2) Label2_Click();
        else if (label == Label3) Label3_Click();
        else if (label == Label4) Label4_Click();
        else if (label == Label5) Label5_Click();
    });
    return true;
}

} // namespace bidshell
