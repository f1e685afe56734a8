// Vitaroll with its personnel library window: persons loaded into the document, persons handed to the
// library, the load buttons, and the library file kept at exit.
#include "vitarollfixture.h"

#include "bid/libraries/librarywindow.h"
#include "controls/frame/orvanxpframe.h"
#include "controls/frame/xpbutton.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Persons are moved in both directions between a document and the library window, and the tests
// check what each side holds afterwards. SetUp starts the program with a document open;
// fillLibrary() puts ticked persons into the library, and its buttons then load them into the
// active document. The other way, the popup commands copy persons from the tree's nodes. The
// library window belongs to the main window, so it stays when the document closes, and its
// contents go to disk when the program ends.
class VitarollLibrary : public VitarollProgram
{
protected:
    void SetUp() override
    {
        VitarollProgram::SetUp();
        ASSERT_TRUE(start());
        ASSERT_TRUE(active());
    }
    bidlibraries::frmRenYuanModel &library() const
    {
        return *dynamic_cast<bidlibraries::frmRenYuanModel *>(main().libraryWindow());
    }
    // Library persons named after names, every one ticked.
    void fillLibrary(const QStringList &names) const
    {
        bidmodel::RenYuans made;
        for (int i = 0; i < names.size(); ++i) {
            // The third argument is IsFirst, false just for the second name. With "张三", "李四" and
            // "王五" it is 李四 who carries it, so a load that reset the flag would show.
            const auto person = made.Add(i + 1, names[i], i != 1, u"（学校）"_s, u"（专业）"_s, u"专业，"_s);
            person->JingLis.Item(16)->ProjectName = names[i] + u"的项目"_s;
            library().AddMan(*person);
        }
        // The load takes the ticked rows, so each one is ticked here; a test has only to press
        // cmdOK.
        for (const auto &row : library().LV().ListItems())
            row->setChecked(true);
    }
};

TEST_F(VitarollLibrary, 加载选定OfThreePersonsAddsThreeUnselectedNodesAtTheEnd)
{
    addPersons(1);
    window().IsDirty = false;
    fillLibrary({u"张三"_s, u"李四"_s, u"王五"_s});
    library().click(u"cmdOK"_s);
    // The document already holds person 1, so the three loaded ones get the IDs 2 to 4, whatever
    // IDs they had in the library. The selection and the grid stay with person 1.
    EXPECT_EQ(childKeys(), (QStringList{u"RenYuan1"_s, u"RenYuan2"_s, u"RenYuan3"_s, u"RenYuan4"_s}));
    EXPECT_EQ(nodes().Item(u"RenYuan3"_s)->Text(), u"李四"_s);
    EXPECT_TRUE(nodes().Item(u"RenYuan1"_s)->Selected());
    EXPECT_EQ(window().QG->TableID, 1);
    EXPECT_TRUE(window().IsDirty);
    const bidmodel::RenYuan &li = *persons().Item(3);
    EXPECT_EQ(li.Name, u"李四"_s);
    EXPECT_FALSE(li.IsFirst);
    EXPECT_EQ(li.JingLis.Item(16)->ProjectName, u"李四的项目"_s);
    EXPECT_EQ(window().kind().PageCounter, 4);
    // With the tree rolled up it works too.
    Q_EMIT window().Frame->UpClick();
    library().click(u"cmdOK"_s);
    // Four persons and three more make 7. Rolling the frame up stops AddPage, but not a load from
    // the library.
    EXPECT_EQ(persons().Count(), 7);
}

TEST_F(VitarollLibrary, WithoutADocument加载选定AddsNothingAndSaysSo)
{
    fillLibrary({u"张三"_s});
    window().parentWidget()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(windows().isEmpty());
    m_ui.clearBoxes();
    library().click(u"cmdOK"_s);
    ASSERT_EQ(m_ui.boxes().size(), 1);
    EXPECT_EQ(m_ui.boxes()[0].text, u"当前没有打开的标书，不能添加！"_s);
}

TEST_F(VitarollLibrary, AddToModelAndAddAllToModelCopyPersonsIntoTheLibrary)
{
    addPersons(3);
    window().IsDirty = false;
    select(u"RenYuan"_s);
    click(u"AddToModel"_s); // the root hands nothing over
    EXPECT_EQ(library().RenYuans().Count(), 0);
    select(u"RenYuan2"_s);
    click(u"AddToModel"_s);
    click(u"AddAllToModel"_s);
    QStringList names;
    for (const auto &person : library().RenYuans())
        names << person->Name;
    // The selected person, then every person node in the order of the tree's node collection.
    ASSERT_EQ(names.size(), 4);
    EXPECT_EQ(names.takeFirst(), u"人员2"_s);
    names.sort();
    EXPECT_EQ(names, (QStringList{u"人员1"_s, u"人员2"_s, u"人员3"_s}));
    EXPECT_TRUE(library().IsDirty);
    EXPECT_FALSE(window().IsDirty);
}

TEST_F(VitarollLibrary, TheLibraryButtonShowsTheLoadButtonsManageModelHidesThem)
{
    click(u"ManageModel"_s);
    EXPECT_TRUE(library().isVisible());
    for (const QString &name : {u"cmdOK"_s, u"cmdSelectAll"_s, u"cmdReverse"_s})
        EXPECT_TRUE(library().button(name)->isHidden()) << name.toStdString();
    Q_EMIT window().cmdModel->Click();
    for (const QString &name : {u"cmdOK"_s, u"cmdSelectAll"_s, u"cmdReverse"_s})
        EXPECT_FALSE(library().button(name)->isHidden()) << name.toStdString();
}

TEST_F(VitarollLibrary, AChangedLibraryIsWrittenToStaff000AtExitAndReadAtTheNextStart)
{
    fillLibrary({u"张三"_s, u"李四"_s});
    main().close();
    ASSERT_TRUE(QFile::exists(path(u"Baset/Staff.000"_s)));
    // The first run's forms are ended before the second start, so the two persons counted below
    // have to come from the file.
    standaloneshell::endForms();
    ASSERT_TRUE(start());
    ASSERT_EQ(library().RenYuans().Count(), 2);
    EXPECT_EQ(library().RenYuans().Item(2)->Name, u"李四"_s);
}

} // namespace
