/*
 * Checks two widgets without a user: the common dialog, whose cancel raises an error only while
 * CancelError is set, and the up-down control, which rewrites the number in a line edit.
 */
#include "platform/vb/error.h"
#include "platform/widgets/commondialog.h"
#include "platform/widgets/updown.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(CommonDialog, ACancelIsErrorOnlyWithCancelError)
{
    // Given no answers, so both dialogs below end as cancelled.
    widgets::ScriptedPicker picker;
    widgets::CommonDialog dialog;
    dialog.Color = 7;
    dialog.ShowColor();
    EXPECT_EQ(dialog.Color, 7);
    dialog.CancelError = true;
    try {
        dialog.ShowFont();
        FAIL();
    } catch (const vb::RuntimeError &error) {
        EXPECT_EQ(error.number(), vb::ErrorNumber::DialogCancelled);
    }
}

TEST(UpDown, StepsTheWholeNumberInItsBoxWithinItsRange)
{
    QLineEdit box;
    widgets::UpDown spin(box, 0, 3);
    box.setText(u"2.6"_s);
    spin.stepUp();
    EXPECT_EQ(box.text(), u"3"_s);
    spin.stepUp();
    EXPECT_EQ(box.text(), u"3"_s);
    // Text that is no number still steps to a value inside the range.
    box.setText(u"abc"_s);
    spin.stepDown();
    EXPECT_EQ(box.text(), u"0"_s);
}

} // namespace
