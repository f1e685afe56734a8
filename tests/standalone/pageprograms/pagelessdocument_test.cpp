// Every paged program: a document without pages shows its kind's template, which takes no typing or pasting
// until a page is added, since the text would be stored in no page and lost.
#include "standalone/fundara/fundara.h"
#include "standalone/gaugery/gaugery.h"
#include "standalone/gearoll/gearoll.h"
#include "standalone/plotara/plotara.h"
#include "standalone/subrana/subrana.h"
#include "standalone/subrix/subrix.h"
#include "standalone/vitaroll/vitaroll.h"

#include "tests/support/gridtyping.h"
#include "tests/support/standaloneprogram.h"

#include <ostream>

using namespace Qt::StringLiterals;

namespace {

// Each row names a program, its descriptor and one storing cell. PrintTo gives googletest the
// program's name to print in place of the struct's raw bytes.
struct PagedProgram
{
    const char *name;
    const standaloneshell::ProgramDescriptor &(*descriptor)();
    int row; // a cell of the page that stores what is typed into it
    int col;

    friend void PrintTo(const PagedProgram &c, std::ostream *os) { *os << c.name; }
};

const PagedProgram pagedPrograms[] = {
    {"Gearoll", &gearoll::descriptor, 4, 1},  {"Vitaroll", &vitaroll::descriptor, 1, 2},
    {"Gaugery", &gaugery::descriptor, 2, 2},  {"Fundara", &fundara::descriptor, 4, 1},
    {"Plotara", &plotara::descriptor, 3, 1},  {"Subrix", &subrix::descriptor, 1, 2},
    {"Subrana", &subrana::descriptor, 1, 2},
};

// The whole text of the refusal box, so the tests below fail on a change of wording as well as on
// a missing box.
const QString addAPageFirst = u"请先增页。"_s;

class PagelessDocument : public testing::TestWithParam<PagedProgram>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(p.start());
        ASSERT_TRUE(p.active());
    }
    standaloneshell::frmChild &window() const { return p.window(); }
    // Gives false when the grid refuses the typing and true when it takes it; the tests rely on
    // both answers.
    bool type(const QString &text) const
    {
        return testsupport::typeIntoCell(*window().QG, GetParam().row, GetParam().col, text);
    }
    QString shown() const { return p.cellText(GetParam().row, GetParam().col); }
    // A page node's key is the root's key with the page ID appended, so page 1 under a root
    // YongKuan is YongKuan1.
    QString pageKey(int ID) const { return GetParam().descriptor().rootKey + QString::number(ID); }

    testsupport::StandaloneProgram p{GetParam().descriptor()};
};

TEST_P(PagelessDocument, ANewDocumentTakesNoTypingOrPastingUntilAPageIsAdded)
{
    const QString before = shown();
    EXPECT_FALSE(type(u"泵车"_s));
    EXPECT_EQ(p.boxTexts(), QStringList{addAPageFirst});
    // The copy comes first so that the paste has a cell's content to offer. It raises no box
    // itself: the two boxes counted next come from the typing and the paste.
    window().QG->CopyCell();
    window().QG->PasteCell();
    EXPECT_EQ(p.boxTexts(), (QStringList{addAPageFirst, addAPageFirst})) << "one box a try";
    EXPECT_EQ(shown(), before);
    EXPECT_FALSE(window().IsDirty);
    EXPECT_EQ(window().kind().pageTotal(), 0) << "the document stays page-less";

    window().AddPage();
    ASSERT_TRUE(type(u"泵车"_s));
    // A second page takes the grid away from page 1. The text seen after the click on page 1 must
    // then come from that page's storage, not from what the grid still showed.
    window().AddPage();
    p.clickNode(pageKey(1));
    EXPECT_EQ(shown(), u"泵车"_s) << "page 1 stored it";
    EXPECT_EQ(p.boxTexts().size(), 2);
}

TEST_P(PagelessDocument, TheTemplateLeftByTheLastPagesDeleteTakesNoTyping)
{
    window().AddPage();
    window().DeletePage();
    ASSERT_EQ(window().kind().pageTotal(), 0);
    // Read after the delete, so it is the template's own text that has to survive the refused
    // typing.
    const QString before = shown();
    EXPECT_FALSE(type(u"泵车"_s));
    EXPECT_EQ(p.boxTexts(), QStringList{addAPageFirst});
    EXPECT_EQ(shown(), before);
}

INSTANTIATE_TEST_SUITE_P(PagedPrograms, PagelessDocument, testing::ValuesIn(pagedPrograms),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
