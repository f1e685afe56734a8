#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace chartstest {

// Runs the script on the dialog once it shows modally; the script ends it.
template <typename Form> void whenShown(std::function<void(Form &)> script)
{
    QTimer::singleShot(0, [script] {
        auto *form = qobject_cast<Form *>(QApplication::activeModalWidget());
        if (!form) {
            ADD_FAILURE() << "no modal dialog";
            if (auto *other = qobject_cast<QDialog *>(QApplication::activeModalWidget())) other->reject();
            return;
        }
        script(*form);
    });
}

} // namespace chartstest
