/*
 * Paints the locked-table notice into a fresh pixmap: a framed panel, a padlock on the left and
 * the message on the right. Padlock measures are fractions of the height, so they follow the
 * screen's resolution.
 */
#include "grid/view/lockpicture.h"

#include "grid/view/twips.h"
#include "platform/gdi/fonts.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

constexpr double pictureWidthTwips = 4245;
constexpr double pictureHeightTwips = 1275;

} // namespace

QPixmap lockPicture()
{
    const int w = twipsToPixels(pictureWidthTwips);
    const int h = twipsToPixels(pictureHeightTwips);
    QPixmap picture(w, h);
    // A new QPixmap has undefined contents; clearing it also keeps the corners outside the rounded
    // frame transparent.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(128, 0, 0);
    p.setPen(QPen(ink, 2));
    p.setBrush(QColor(255, 250, 225));
    // The inset of 1 keeps the whole 2 pixel pen inside the picture.
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 8, 8);

    // The padlock: a shackle over a body with a keyhole.
    const QRectF body(h * 0.22, h * 0.45, h * 0.56, h * 0.4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, h * 0.07, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, so this is the upper half of the ellipse.
    p.drawArc(QRectF(body.left() + body.width() * 0.18, h * 0.16, body.width() * 0.64, body.height() * 1.1), 0,
              180 * 16);
    // The legs start at the ellipse's middle height, where the half arc ends.
    p.drawLine(QPointF(body.left() + body.width() * 0.18, h * 0.16 + body.height() * 0.55),
               QPointF(body.left() + body.width() * 0.18, body.top()));
    p.drawLine(QPointF(body.right() - body.width() * 0.18, h * 0.16 + body.height() * 0.55),
               QPointF(body.right() - body.width() * 0.18, body.top()));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // Painted after the legs to cover their lower ends.
    p.drawRoundedRect(body, 3, 3);
    p.setBrush(QColor(255, 250, 225));
    p.drawEllipse(QPointF(body.center().x(), body.center().y() - body.height() * 0.08), h * 0.05, h * 0.05);
    p.drawRect(QRectF(body.center().x() - h * 0.02, body.center().y(), h * 0.04, body.height() * 0.25));

    p.setPen(ink);
    p.setFont(gdi::toQFont(gdi::Font{u"黑体"_s, 18, true}, gdi::screenDpi));
    // The text starts at x = h, leaving a square for the padlock.
    p.drawText(QRectF(h, 0, w - h - 8, h), Qt::AlignVCenter | Qt::AlignLeft, u"表格已锁定"_s);
    return picture;
}

} // namespace lattix
