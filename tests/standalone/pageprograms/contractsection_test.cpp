// What a page of every paged program shows of the contract section is what its document holds: a new page
// shows the new document's section, and its saved file shows the same again.
#include "standalone/fundara/fundara.h"
#include "standalone/gaugery/gaugery.h"
#include "standalone/gearoll/gearoll.h"
#include "standalone/plotara/plotara.h"
#include "standalone/subrana/subrana.h"
#include "standalone/subrix/subrix.h"
#include "standalone/vitaroll/vitaroll.h"

#include "tests/support/standaloneprogram.h"

using namespace Qt::StringLiterals;

namespace {

TEST(PagedProgramContractSection, ANewPageShowsTheSectionItsDocumentSavesAndReopens)
{
    const struct
    {
        const char *name;
        const standaloneshell::ProgramDescriptor &(*descriptor)();
    } programs[] = {{"Gearoll", gearoll::descriptor},   {"Vitaroll", vitaroll::descriptor},
                    {"Gaugery", gaugery::descriptor},   {"Fundara", fundara::descriptor},
                    {"Plotara", plotara::descriptor},   {"Subrix", subrix::descriptor},
                    {"Subrana", subrana::descriptor}};
    for (const auto &program : programs) {
        SCOPED_TRACE(program.name);
        testsupport::StandaloneProgram p(program.descriptor());
        ASSERT_TRUE(p.start());
        p.window().AddPage();
        const QString held = p.window().PageSettings.HeTongDuan;
        const QString shown = p.subCellText(2);
        EXPECT_EQ(shown, u"第"_s + held + u"合同段"_s);
        p.reopen(p.saveAs(u"section."_s + program.descriptor().defaultExt));
        ASSERT_EQ(p.windows().size(), 1);
        EXPECT_EQ(p.window().PageSettings.HeTongDuan, held);
        EXPECT_EQ(p.subCellText(2), shown);
    }
}

} // namespace
