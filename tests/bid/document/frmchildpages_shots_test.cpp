/*
 * Adds persons and a machinery page through the window's own routines, fills in their records and
 * saves two pictures of the result. Records are written straight into the bid's collections, so a
 * page is clicked after it is filled, which makes the window show the new values. The closing
 * checks count the pages below both groups.
 */
#include "tests/bid/document/pagewindow.h"
#include "tests/support/testpaths.h"

#include "platform/widgets/treeview.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace {

class PagesShots : public PageWindow
{
protected:
    void shoot(const QString &name)
    {
        QApplication::processEvents();
        EXPECT_TRUE(child->grab().save(testpaths::outputFile(name)));
    }
    void click(const QString &key)
    {
        // The node is held here for the whole call, because the tree and the window receive a
        // plain pointer to it. Both halves of a click are done by hand: the selection, then the
        // window's handler.
        const auto node = child->Tr0->Nodes().Item(key);
        child->Tr0->tree().setSelectedItem(node.get());
        child->NodeClick(node.get());
    }
};

// Left as images to look at (scripts/page-tree-shots.sh takes them under Xvfb): three persons and two
// machinery pages added through the window's routines, a person and a machinery page shown.
TEST_F(PagesShots, ThreePersonsAndTwoMachineryPages)
{
    child->setCaption(u"新建文件1"_s);
    child->LoadQG(2);
    click(u"RenYuan1"_s);
    // One person's page exists from the start, so two additions make three.
    child->AddMan();
    child->AddMan();
    const auto person = child->RenYuans().Item(2);
    person->Name = u"张工"_s;
    person->Age = u"45"_s;
    person->Title = u"高级工程师"_s;
    person->CurrentPost = u"项目经理"_s;
    person->JingLis.Item(1)->BeginEndYear = u"1998-2001"_s;
    person->JingLis.Item(1)->ProjectName = u"京珠高速公路某合同段"_s;
    person->JingLis.Item(1)->ProjectPost = u"总工"_s;
    // Setting the name in the record bypasses the grid, so the tree's text is set separately.
    child->Tr0->Nodes().Item(u"RenYuan2"_s)->setText(u"张工"_s);
    click(u"RenYuan2"_s);
    shoot(u"pagetrees-1-person.png"_s);

    // A machinery page is shown before another is added, which takes the window from the persons
    // to the machinery kind.
    click(u"JiXie1"_s);
    child->AddMachinePage();
    const auto page = child->MachinePages().Item(2);
    const QStringList first{u"挖掘机"_s, u"PC200"_s, u"110kW"_s, u"小松 2001"_s, u"2"_s,
                            u"2"_s,     u""_s,      u""_s,      u"90"_s,        u"2003.4"_s};
    const QStringList second{u"压路机"_s, u"YZ18"_s, u"18t"_s, u"徐工 2002"_s, u"3"_s,
                             u"1"_s,     u"2"_s,    u""_s,    u"95"_s,        u"2003.5"_s};
    for (int row = 1; row <= 2; ++row) {
        const auto jiXie = page->cJiXies.Item(row);
        const QStringList &texts = row == 1 ? first : second;
        // The order must match the text lists, since text i goes to field i; index 8, for example,
        // puts 90 into XinJiuChengDu.
        QString *fields[] = {&jiXie->MC,    &jiXie->XingHao, &jiXie->GongLv, &jiXie->ChangPai,      &jiXie->ShuLiang,
                             &jiXie->YongYou, &jiXie->XinGou, &jiXie->ZuLin, &jiXie->XinJiuChengDu, &jiXie->JinChangShiJian};
        for (int i = 0; i < 10; ++i)
            *fields[i] = texts[i];
    }
    click(u"JiXie2"_s);
    shoot(u"pagetrees-2-machinery.png"_s);
    EXPECT_EQ(child->Tr0->Nodes().Item(u"RenYuan"_s)->Children(), 3);
    EXPECT_EQ(child->Tr0->Nodes().Item(u"JiXie"_s)->Children(), 2);
}

} // namespace
