/*
 * Provides the common shell of the grid's small dialogs. A derived constructor passes the window's
 * name, caption and size, then adds its controls through the helpers, which make them children of
 * the dialog so that it owns them. Each exec first lets Form_Load reset the state, then centres
 * the window and enters the modal loop.
 */
#include "grid/store/fixeddialog.h"

#include "grid/view/twips.h"
#include "platform/ui/service.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace lattix {

FixedDialog::FixedDialog(QWidget *parent, const QString &objectName, const QString &caption, int widthTwips,
                         int heightTwips)
    : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

int FixedDialog::exec()
{
    Form_Load();
    // Puts the two centres on top of each other: a 400 by 200 window on a 1920 by 1040 area at the
    // origin moves to 760, 420.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    return QDialog::exec();
}

void FixedDialog::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject the dialog on Esc, so the key is consumed here before the base class
    // sees it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QLabel *FixedDialog::addLabel(const QString &name, const QString &caption, int left, int top, int width,
                              int height)
{
    auto *label = new QLabel(caption, this);
    label->setObjectName(name);
    moveTwips(*label, left, top, width, height);
    return label;
}

QLineEdit *FixedDialog::addBox(const QString &name, int left, int top, int width, int height, bool password)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(name);
    if (password) {
        box->setEchoMode(QLineEdit::Password);
        box->setStyleSheet(u"lineedit-password-character: 42"_s);
    }
    moveTwips(*box, left, top, width, height);
    return box;
}

void warn(const QString &text)
{
    ui::messageBox(text, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s);
}

void selectAndFocus(QLineEdit &box)
{
    box.selectAll();
    box.setFocus();
}

} // namespace lattix
