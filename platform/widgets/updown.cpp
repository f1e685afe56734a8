/*
 * Lets two stacked arrow buttons, which repeat while held down, change the whole number in a text
 * box. The box itself holds the current value: each step reads its text afresh and writes the
 * result back, so typed changes count.
 */
#include "platform/widgets/updown.h"

#include "platform/vb/numbertext.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace widgets {

UpDown::UpDown(QLineEdit &buddy, int minimum, int maximum, QWidget *parent)
    : QWidget(parent), m_buddy(buddy), m_minimum(minimum), m_maximum(maximum)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_up = new QToolButton(this);
    m_up->setArrowType(Qt::UpArrow);
    m_down = new QToolButton(this);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton *button : {m_up, m_down}) {
        button->setAutoRepeat(true);
        button->setFixedSize(16, 11);
        layout->addWidget(button);
    }
    connect(m_up, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(m_down, &QToolButton::clicked, this, &UpDown::stepDown);
}

void UpDown::step(int by)
{
    const std::optional<double> number = vb::numericValue(m_buddy.text());
    const double from = number ? std::nearbyint(*number) : double(m_minimum);
    // Adding in double avoids integer overflow, and clamping first keeps the conversion in range.
    // With limits 0 and 100, an empty box steps up to 1 but stays at 0 going down, and 500 becomes
    // 100.
    const double next = std::clamp(from + by, double(m_minimum), double(m_maximum));
    m_buddy.setText(QString::number(qint64(next)));
}

} // namespace widgets
