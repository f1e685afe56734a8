/*
 * Turns Qt mouse events on the frame's parts into mouseMoved and clicked signals, and paints the
 * pictures and the caption. FramePart holds the mouse logic, including the flag that links a
 * double click to its release; FrameImage and FrameLabel add size and painting.
 */
#include "controls/frame/frameparts.h"

#include "controls/frame/olecolor.h"
#include "platform/gdi/paintercontext.h"
#include "platform/gdi/recordingcontext.h"
#include "platform/ui/input.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace framix {

FramePart::FramePart(const QString &name, QWidget *frame) : QWidget(frame)
{
    setObjectName(name);
    // Needed for moves to arrive while no button is down.
    setMouseTracking(true);
}

void FramePart::mouseMoveEvent(QMouseEvent *event)
{
    // Accepting keeps the event from going on to the frame underneath, here and in the other
    // handlers.
    event->accept();
    Q_EMIT mouseMoved(ui::mouseButtons(event->buttons()), ui::shiftState(event->modifiers()),
                      float(event->position().x() * gdi::screenTwipsPerPixel),
                      float(event->position().y() * gdi::screenTwipsPerPixel));
}

void FramePart::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    m_releaseEndsDoubleClick = false;
}

void FramePart::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // The release that ends a double click makes no click: a double click on an arrow rolls the frame once.
    if (std::exchange(m_releaseEndsDoubleClick, false)) return;
    // Qt sends the release to the part that was pressed even when the pointer has left it, hence
    // the position test.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT clicked();
}

void FramePart::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    m_releaseEndsDoubleClick = true;
}

FrameImage::FrameImage(const QString &name, const QImage &picture, bool stretched, QWidget *frame)
    : FramePart(name, frame), m_picture(picture), m_stretched(stretched)
{
    resize(picture.size());
}

void FrameImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_stretched)
        painter.drawImage(rect(), m_picture);
    else
        painter.drawImage(0, 0, m_picture);
}

FrameLabel::FrameLabel(const QString &name, const gdi::Font &font, gdi::Color textColor, QWidget *frame)
    : FramePart(name, frame), m_font(font), m_textColor(textColor)
{
    // Gives the label its size for empty text from the start.
    setText({});
}

void FrameLabel::setText(const QString &text)
{
    m_text = text;
    // Measuring needs no painter, so the text can be set outside a paint event.
    gdi::RecordingContext measure;
    measure.setFont(m_font);
    resize(measure.GetTextExtent(m_text));
    update();
}

void FrameLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    gdi::PainterContext dc(painter);
    dc.setFont(m_font);
    // The stored colour stays unresolved and is looked up at each paint.
    dc.setTextColor(resolveColor(m_textColor));
    gdi::Rect box{0, 0, width(), height()};
    // NoPrefix draws an ampersand as a character instead of underlining the next one.
    dc.DrawText(m_text, box, gdi::TextFlag::SingleLine | gdi::TextFlag::NoPrefix);
}

} // namespace framix
