#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace widgets {

// The up-down arrow pair bound to a number box: each click steps the whole number in the box by 1 within
// [minimum, maximum] and writes it back as text, so the box's own change handling sees it. A box that holds
// no number steps from the minimum; a fraction steps from its nearest whole number.
class UpDown : public QWidget
{
    Q_OBJECT
public:
    UpDown(QLineEdit &buddy, int minimum, int maximum, QWidget *parent = nullptr);

    void stepUp() { step(1); }
    void stepDown() { step(-1); }

private:
    void step(int by);

    QLineEdit &m_buddy;
    int m_minimum;
    int m_maximum;
    QToolButton *m_up = nullptr;
    QToolButton *m_down = nullptr;
};

} // namespace widgets
