/*
 * Shows message boxes through a modal QMessageBox and keeps the hourglass as a nested count over
 * the application's override cursor. The two meet in showMessage(), which lays an arrow over the
 * hourglass while a box is open. The list from buttonsOf() supplies the box's buttons, its default
 * and the translation of the click into an Answer.
 */
#include "platform/ui/qtservice.h"

#include <QApplication>
#include <QMessageBox>

#include <algorithm>
#include <vector>

namespace ui {

namespace {
struct ButtonDef
{
    QMessageBox::StandardButton standard;
    Answer answer;
};

// The order of each list matters: the 1-based default button number counts along it, and the last
// fallback in showMessage() takes its front. No list is empty; a value outside the enum gets a
// lone OK.
std::vector<ButtonDef> buttonsOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return {{QMessageBox::Ok, Answer::Ok}};
    case Buttons::OkCancel:
        return {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}};
    case Buttons::AbortRetryIgnore:
        return {{QMessageBox::Abort, Answer::Abort}, {QMessageBox::Retry, Answer::Retry}, {QMessageBox::Ignore, Answer::Ignore}};
    case Buttons::YesNoCancel:
        return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}, {QMessageBox::Cancel, Answer::Cancel}};
    case Buttons::YesNo:
        return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
    case Buttons::RetryCancel:
        return {{QMessageBox::Retry, Answer::Retry}, {QMessageBox::Cancel, Answer::Cancel}};
    }
    return {{QMessageBox::Ok, Answer::Ok}};
}

QMessageBox::Icon iconOf(Icon icon)
{
    switch (icon) {
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

bool keptAboveVisible()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *window) {
        return window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
}

} // namespace

Answer QtService::showMessage(const MessageBox &box)
{
    const QString title = box.title.isEmpty() ? programName() : box.title;
    QMessageBox dialog(iconOf(box.icon), title, box.text, QMessageBox::NoButton, QApplication::activeWindow());
    const auto defs = buttonsOf(box.buttons);
    QMessageBox::StandardButtons all;
    for (const auto &def : defs)
        all |= def.standard;
    // The buttons have to exist before the default is chosen, because setDefaultButton() looks for
    // one already in the box.
    dialog.setStandardButtons(all);
    // The number is clamped into the list: with OK and Cancel, 3 becomes 2 and so index 1, Cancel,
    // while 0 becomes 1 and so index 0, OK.
    const size_t defaultIndex = size_t(qBound(1, box.defaultButton, int(defs.size())) - 1);
    dialog.setDefaultButton(defs[defaultIndex].standard);
    // A box must never open behind a window kept above the others (the splash during start-up).
    if (keptAboveVisible())
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    // The hourglass gives way to the arrow while the box waits for an answer.
    const bool restoreBusy = m_busyDepth > 0;
    // Override cursors form a stack, so this push needs exactly one pop after exec(). The decision
    // is held in restoreBusy because events handled while the box is open may change m_busyDepth.
    if (restoreBusy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int clicked = dialog.exec();
    if (restoreBusy)
        QApplication::restoreOverrideCursor();
    for (const auto &def : defs) {
        if (def.standard == clicked)
            return def.answer;
    }
    // Closing the box with Escape or the title bar answers Cancel where there is one, else the only button.
    for (const auto &def : defs) {
        if (def.answer == Answer::Cancel || def.answer == Answer::No)
            return def.answer;
    }
    return defs.front().answer;
}

// Only the outermost pair touches the cursor: depths 1, 2, 1, 0 set it at the first call and
// restore it at the last. A surplus false is ignored, and without a QApplication only the count
// changes.
void QtService::setBusy(bool busy)
{
    if (busy) {
        if (m_busyDepth++ == 0 && qobject_cast<QApplication *>(QCoreApplication::instance()))
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (m_busyDepth > 0) {
        if (--m_busyDepth == 0 && qobject_cast<QApplication *>(QCoreApplication::instance()))
            QApplication::restoreOverrideCursor();
    }
}

void QtService::processEvents() { QCoreApplication::processEvents(); }

} // namespace ui
