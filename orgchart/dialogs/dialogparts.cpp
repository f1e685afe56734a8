/*
 * Builds the pieces the chart's dialogs share from plain Qt widgets: length boxes, grid rows,
 * colour swatches, closing buttons and window flags. No state is kept between calls; a dialog gets
 * what it needs later as a return value or through a reference or pointer argument. Only Cancel is
 * wired up here, so the form has to connect the OK button it gets from okCancel and set its flag
 * itself.
 */
#include "orgchart/dialogs/dialogparts.h"

#include "controls/settingsdialog/settingsdialog.h"
#include "platform/widgets/updown.h"

#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace scrivo::dialogparts {

namespace {
// Forwards a click on a swatch to its button.
class ClickForwarder : public QObject
{
public:
    // The swatch is the parent, so the filter is deleted with it. The button is only pointed at
    // and must exist as long as the swatch takes clicks.
    ClickForwarder(QLabel *swatch, QPushButton *button) : QObject(swatch), m_button(button) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            m_button->click();
        // False lets the label handle the event as usual.
        return false;
    }

private:
    QPushButton *m_button;
};
} // namespace

QWidget *lengthField(QWidget *parent, const QString &name, const QString &formName, int maximum, QLineEdit *&box)
{
    auto *field = new QWidget(parent);
    auto *layout = new QHBoxLayout(field);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    box = new QLineEdit(field);
    box->setObjectName(name);
    // box refers to the caller's variable, so the lambda takes a copy of the pointer. The check
    // also runs on setText, hence while a form loads its values.
    QLineEdit *checked = box;
    QObject::connect(box, &QLineEdit::textChanged, box, [checked, name, formName] {
        settingsdialog::checkLengthBox(*checked, formName, name + u"_Change"_s);
    });
    layout->addWidget(box);
    layout->addWidget(new widgets::UpDown(*box, 0, maximum, field));
    return field;
}

void addRow(QGridLayout &grid, int row, const QString &label, QWidget *field, QWidget *beside)
{
    // The label gets its parent from the grid, either now or when the grid is added to a dialog's
    // layout.
    grid.addWidget(new QLabel(label), row, 0, Qt::AlignRight);
    grid.addWidget(field, row, 1);
    if (beside)
        grid.addWidget(beside, row, 2);
}

QLabel *swatch(QWidget *parent, const QString &name, QPushButton *button)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(22, 18);
    label->setFrameShape(QFrame::Box);
    label->installEventFilter(new ClickForwarder(label, button));
    return label;
}

QWidget *okCancel(QDialog &form, bool &ok, QPushButton **cmdOK, QPushButton **cmdCancel)
{
    auto *bar = new QWidget(&form);
    auto *layout = new QVBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *line = new QFrame(bar);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(u"取消"_s, bar);
    cancel->setObjectName(u"cmdCancel"_s);
    auto *okButton = new QPushButton(u"确定"_s, bar);
    okButton->setObjectName(u"cmdOK"_s);
    okButton->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(okButton);
    layout->addLayout(buttons);
    // ok is held by reference and has to live as long as the button; the forms pass their own OK
    // member.
    QObject::connect(cancel, &QPushButton::clicked, &form, [&form, &ok] {
        ok = false;
        form.reject();
    });
    if (cmdOK)
        *cmdOK = okButton;
    if (cmdCancel)
        *cmdCancel = cancel;
    return bar;
}

void makeFixedDialog(QDialog &form, const QString &caption)
{
    form.setWindowTitle(caption);
    // This replaces all window flags and hides a visible window, so it belongs before the first
    // show.
    form.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
    form.setModal(true);
}

} // namespace scrivo::dialogparts
