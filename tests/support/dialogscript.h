#pragma once

// Drives the modal dialogs a call shows, one script per dialog in the order they appear. A dialog that shows
// with no script left fails the test and is closed; a script left unused when the object ends fails it too.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace testsupport {

class DialogScript : public QObject
{
public:
    using Script = std::function<void(QDialog &)>;

    DialogScript() { qApp->installEventFilter(this); }
    ~DialogScript() override
    {
        qApp->removeEventFilter(this);
        EXPECT_TRUE(m_scripts.empty()) << m_scripts.size() << " dialog(s) expected but not shown";
    }

    DialogScript &then(Script script)
    {
        m_scripts.push_back(std::move(script));
        return *this;
    }
    int shown() const { return m_shown; }

    // Sets the boxes' texts.
    static void type(QDialog &dialog, const QList<std::pair<QString, QString>> &entries)
    {
        for (const auto &[name, text] : entries) {
            auto *box = dialog.findChild<QLineEdit *>(name);
            ASSERT_TRUE(box) << qPrintable(name);
            box->setText(text);
        }
    }
    // The text of a box; a missing box fails the test.
    static QString textOf(QDialog &dialog, const QString &name)
    {
        auto *box = dialog.findChild<QLineEdit *>(name);
        EXPECT_TRUE(box) << qPrintable(name);
        return box ? box->text() : QString();
    }
    static void click(QDialog &dialog, const QString &button)
    {
        auto *found = dialog.findChild<QPushButton *>(button);
        ASSERT_TRUE(found) << qPrintable(button);
        found->click();
    }
    // A script for a dialog of the given class: any other dialog fails the test and is closed.
    template <typename Form> static Script as(std::function<void(Form &)> script)
    {
        return [script](QDialog &dialog) {
            auto *form = qobject_cast<Form *>(&dialog);
            if (!form) {
                ADD_FAILURE() << "unexpected dialog " << qPrintable(dialog.objectName());
                dialog.done(QDialog::Rejected);
                return;
            }
            script(*form);
        };
    }
    // Types into the boxes, then clicks the button.
    static Script typeAndClick(QList<std::pair<QString, QString>> entries, QString button)
    {
        return [entries, button](QDialog &dialog) {
            type(dialog, entries);
            click(dialog, button);
        };
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (event->type() != QEvent::Show || !dialog || !dialog->isModal()) return false;
        ++m_shown;
        QPointer<QDialog> shownDialog(dialog);
        QTimer::singleShot(0, this, [this, shownDialog] {
            if (!shownDialog) return;
            if (m_scripts.empty()) {
                ADD_FAILURE() << "unexpected dialog " << qPrintable(shownDialog->objectName());
                shownDialog->done(QDialog::Rejected);
                return;
            }
            Script script = std::move(m_scripts.front());
            m_scripts.pop_front();
            script(*shownDialog);
        });
        return false;
    }

private:
    std::deque<Script> m_scripts;
    int m_shown = 0;
};

} // namespace testsupport
