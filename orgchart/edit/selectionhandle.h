#pragma once

#include <QWidget>

class QTextEdit;

namespace scrivo {

// A selection handle on the paper: a 7 x 7 pixel white square with a red border. Its place is kept in twips
// (the unit of the controls on the paper) and shown at the nearest pixel. Its mouse events carry the button,
// the shift state and the point in twips from its top-left corner.
class SelectionHandle : public QWidget
{
    Q_OBJECT
public:
    SelectionHandle(int index, QWidget *paper);

    int index() const { return m_index; }
    float leftTwips() const { return m_left; }
    float topTwips() const { return m_top; }
    void moveTwips(float left, float top);
    // The picture the handle shows.
    static QPixmap picture();

Q_SIGNALS:
    void MouseDown(int Index, qint16 Button, qint16 Shift, float X, float Y);
    void MouseMove(int Index, qint16 Button, qint16 Shift, float X, float Y);
    void MouseUp(int Index, qint16 Button, qint16 Shift, float X, float Y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_index;
    float m_left = 0;
    float m_top = 0;
};

// The preview of the frame's inner line while it is dragged: a dash-dot-dot line across the paper.
class PaperLine : public QWidget
{
    Q_OBJECT
public:
    explicit PaperLine(QWidget *paper);
    // The line's height on the paper, in pixels.
    void moveToY(int y);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The library's cursor pictures by resource number (101 arrow to 111 splitter).
QPixmap cursorPicture(int resource);

// A borderless multi-line in-place editor on the paper, hidden, wrapping at its width.
QTextEdit *makeInPlaceEditor(QWidget *paper);

// The lines a text takes when drawn word-wrapped in the font (as gdi::toQFont makes it) at a width in pixels,
// as a box draws it; the in-place editor's line count.
int wrappedLineCount(const QString &text, const QFont &font, int width);

} // namespace scrivo
