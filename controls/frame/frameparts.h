#pragma once

#include "platform/gdi/types.h"

#include <QImage>
#include <QWidget>

namespace framix {

// A windowless part of the collapsible frame: an image or the caption label, painted by the frame's own
// code. Every mouse move over it is passed on with its own coordinates, in twips from its top-left corner;
// a left-button click on it (pressed and released over it) raises clicked(). The second click of a double
// click is no click.
class FramePart : public QWidget
{
    Q_OBJECT
public:
    FramePart(const QString &name, QWidget *frame);

Q_SIGNALS:
    void mouseMoved(qint16 button, qint16 shift, float xTwips, float yTwips);
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_releaseEndsDoubleClick = false;
};

// Shows its picture at the picture's own size from the top-left corner, or stretched to the image's size.
class FrameImage : public FramePart
{
    Q_OBJECT
public:
    FrameImage(const QString &name, const QImage &picture, bool stretched, QWidget *frame);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    bool m_stretched;
};

// The caption: one line, drawn as typed on a transparent background; it sizes itself to its text when the
// text or the font changes.
class FrameLabel : public FramePart
{
    Q_OBJECT
public:
    FrameLabel(const QString &name, const gdi::Font &font, gdi::Color textColor, QWidget *frame);

    const QString &text() const { return m_text; }
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    gdi::Font m_font;
    gdi::Color m_textColor;
};

} // namespace framix
