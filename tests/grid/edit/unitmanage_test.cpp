// The organisation names edited in frmUnit through UnitManage: the dialog works on the grid's own names, and
// the unit pick list is rebuilt, with Changed, only when a name was added or deleted.
#include "../model/gridtesting.h"
#include "edittesting.h"

#include "grid/edit/frmunit.h"
#include "grid/model/cunits.h"
#include "platform/automation/dispatch.h"
#include "platform/widgets/treeview.h"
#include "tests/support/testpaths.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;
using lattix::QGrid2Access;

namespace {

class UnitManage : public gridtesting::GridTest
{
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        grid.AddUnit(u"第一工程公司"_s);
        grid.AddUnit(u"Road Co"_s);
    }
    // Runs UnitManage with a script acting on the shown dialog, which is then closed by its button; the
    // result is whether the pick list was rebuilt and Changed raised.
    int manage(const std::function<void(lattix::frmUnit &)> &script)
    {
        const auto changed = edittesting::record(&grid, &lattix::QGrid2::Changed);
        QTimer::singleShot(0, [this, script] {
            auto *form = qobject_cast<lattix::frmUnit *>(QApplication::activeModalWidget());
            if (!form) {
                ADD_FAILURE() << "no modal dialog";
                return;
            }
            shownNames = treeNames(*form);
            script(*form);
            form->cmdClose->click();
        });
        automation::callMethod(grid, lattix::QGrid2::dispatchInterface(), 0x600300F7);
        return int(changed->size());
    }
    static QStringList treeNames(const lattix::frmUnit &form)
    {
        QStringList names;
        for (const widgets::TreeNode *node : form.Tr->Nodes().roots()) names << node->Text();
        return names;
    }
    static void add(lattix::frmUnit &form, const QString &name)
    {
        form.txtName->setText(name);
        form.cmdOK->click();
    }
    static void remove(lattix::frmUnit &form, const QString &name)
    {
        form.Tr->tree().setSelectedItem(form.Tr->Nodes().Item(name).get());
        form.cmdDelete->click();
    }
    QStringList units() const
    {
        QStringList names;
        for (const auto &unit : *grid.cUnits) names << unit->UnitName;
        return names;
    }
    QStringList pickList() const
    {
        QStringList names;
        const QListWidget &list = QGrid2Access::lstUnit(grid);
        for (int i = 0; i < list.count(); ++i) names << list.item(i)->text();
        return names;
    }
    QStringList shownNames;
};

TEST_F(UnitManage, AddedAndDeletedNamesReachTheGridAndItsPickListInTheirOrder)
{
    EXPECT_EQ(manage([](lattix::frmUnit &form) {
                  add(form, u"监理单位"_s);
                  add(form, u" "_s); // a blank is a name
                  remove(form, u"第一工程公司"_s);
                  EXPECT_EQ(treeNames(form), (QStringList{u"Road Co"_s, u"监理单位"_s, u" "_s}));
                  EXPECT_TRUE(form.OK);
                  EXPECT_EQ(form.txtName->text(), u" "_s); // the added text stays in the box
              }),
              1);
    EXPECT_EQ(shownNames, (QStringList{u"第一工程公司"_s, u"Road Co"_s}));
    const QStringList expected{u"Road Co"_s, u"监理单位"_s, u" "_s};
    EXPECT_EQ(units(), expected);
    EXPECT_EQ(pickList(), expected);
    EXPECT_EQ(boxes(), (QList<ui::MessageBox>{
                           {u"添加监理单位成功！"_s, ui::Icon::Information, ui::Buttons::Ok, u"消息"_s},
                           {u"添加 成功！"_s, ui::Icon::Information, ui::Buttons::Ok, u"消息"_s},
                       }));
    const auto unit = grid.cUnits->Item(u"监理单位"_s);
    EXPECT_TRUE(unit->ContractNo.isEmpty());
    EXPECT_TRUE(unit->Tag.isNull());
}

TEST_F(UnitManage, EmptyAndExistingNamesAreRefusedAndNothingChanges)
{
    EXPECT_EQ(manage([](lattix::frmUnit &form) {
                  add(form, QString());
                  add(form, u"road co"_s); // differs only in letter case
                  EXPECT_EQ(form.txtName->selectedText(), u"road co"_s);
                  remove(form, u"nobody"_s); // nothing selected
                  EXPECT_FALSE(form.OK);
              }),
              0);
    EXPECT_EQ(boxes(), (QList<ui::MessageBox>{
                           gridtesting::GridTest::critical(u"不能添加空字符串！"_s, u"警告"_s),
                           gridtesting::GridTest::critical(u"你输入的单位名称已经存在！"_s, u"警告"_s),
                       }));
    EXPECT_EQ(units(), (QStringList{u"第一工程公司"_s, u"Road Co"_s}));
    EXPECT_EQ(pickList(), units());
}

TEST_F(UnitManage, AddingAndDeletingTheSameNameStillRebuildsThePickList)
{
    // The list is made to differ from the names, so that a rebuild shows.
    QGrid2Access::lstUnit(grid).addItem(u"旧项"_s);
    EXPECT_EQ(manage([](lattix::frmUnit &form) {
                  add(form, u"临时"_s);
                  remove(form, u"临时"_s);
              }),
              1);
    EXPECT_EQ(pickList(), (QStringList{u"第一工程公司"_s, u"Road Co"_s}));
    // Closed with nothing done: the list stays as it is, no event.
    QGrid2Access::lstUnit(grid).addItem(u"旧项"_s);
    EXPECT_EQ(manage([](lattix::frmUnit &) {}), 0);
    EXPECT_EQ(pickList().size(), 3);
}

TEST_F(UnitManage, TheDialogLooksAsItsFormSays)
{
    lattix::frmUnit form;
    form.cUnits = grid.cUnits;
    QTimer::singleShot(0, [&form] {
        form.Tr->tree().setSelectedItem(form.Tr->Nodes().Item(u"Road Co"_s).get());
        form.txtName->setText(u"第二工程公司"_s);
        EXPECT_TRUE(form.grab().save(testpaths::outputFile(u"grid-frmunit.png"_s)));
        EXPECT_EQ(form.windowTitle(), u"单位名称管理…"_s);
        EXPECT_TRUE(form.cmdOK->isDefault());
        form.reject();
    });
    form.exec();
    EXPECT_EQ(treeNames(form), (QStringList{u"第一工程公司"_s, u"Road Co"_s}));
}

} // namespace
