// The real message box, shown headless and answered by a script.
#include "platform/ui/qtservice.h"
#include "tests/support/dialogscript.h"

#include <QMessageBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(QtService, ABoxWithoutATitleShowsTheProgramsName)
{
    ui::QtService service;
    QStringList titles;
    testsupport::DialogScript script;
    // Answers a box and notes its title while it is still open. Both answers are queued before the
    // first call, because showMessage waits for its box to close.
    const auto close = [&titles](QDialog &box) {
        titles << box.windowTitle();
        box.done(QMessageBox::Ok);
    };
    script.then(close).then(close);
    // The empty title is replaced by the program's name; a given one stays.
    service.showMessage({u"文件： 已经打开！"_s, ui::Icon::None, ui::Buttons::Ok, {}});
    service.showMessage({u"请输入数字！"_s, ui::Icon::Critical, ui::Buttons::Ok, u"警告"_s});
    EXPECT_EQ(titles, (QStringList{u"Quenda"_s, u"警告"_s}));
}

} // namespace
