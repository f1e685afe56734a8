// Gearoll's main window with a document of two filled pages, its preview and the library window, left as
// pictures to look at (build-test/test-output/gearoll-two-pages.png, gearoll-preview.png, gearoll-library.png). scripts/gearoll-shots.sh runs it on a real X server.
#include "gearollfixture.h"

#include "standalone/gearoll/machinerykind.h"

#include "bid/libraries/librarywindow.h"
#include "bid/preview/previewwindow.h"
#include "controls/frame/xpbutton.h"
#include "grid/view/qgrid2.h"
#include "tests/support/dialogscript.h"
#include "tests/support/testpaths.h"

#include "platform/widgets/tree.h"

#include <QApplication>
#include <QPixmap>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

using GearollShots = GearollProgram;

// Builds a document of two pages with five machines each and saves pictures of the main window,
// the preview and the library window for a person to look at. The expectations cover little more
// than that the pictures could be written; what they show is not compared. The order matters: the
// rows are filled in the records first, the page is shown, and the events are processed before
// each grab.
TEST_F(GearollShots, TwoFilledPages)
{
    ASSERT_TRUE(start());
    main().resize(1240, 760);
    main().move(10, 10);
    standaloneshell::frmChild &window = *active();
    window.PageSettings.HeTongDuan = u"二"_s;
    window.AddPage();
    window.AddPage();
    auto &pages = static_cast<gearoll::MachineryKind &>(window.kind()).MachinePages;
    const QStringList machines{u"挖掘机"_s, u"装载机"_s, u"压路机"_s, u"平地机"_s, u"自卸汽车"_s};
    for (int page = 1; page <= 2; ++page) {
        for (int i = 0; i < machines.size(); ++i) {
            bidmodel::cJiXie &row = *pages.Item(page)->cJiXies.Item(i + 1);
            row.MC = machines[i];
            // The model number tells page and row apart: the first machine on page 1 is WY-61, the
            // fifth on page 2 is WY-102.
            row.XingHao = u"WY-%1"_s.arg(60 + 10 * i + page);
            row.GongLv = u"%1kW"_s.arg(100 + 20 * i);
            row.ChangPai = u"徐工 2019"_s;
            row.ShuLiang = QString::number(page + i);
            row.YongYou = QString::number(page + i);
            row.XinGou = u"0"_s;
            row.ZuLin = u"0"_s;
            row.XinJiuChengDu = u"85"_s;
            row.JinChangShiJian = u"2026年%1月"_s.arg(3 + i);
        }
    }
    // The rows were written straight into the records and not through the grid, so the page has to
    // be brought up to date before it is pictured.
    window.RefreshPage();
    window.tree().setSelectedItem(window.tree().Nodes().Item(u"JiXie2"_s).get());
    window.ShowPage(2);
    // Several rounds are run because handling layout and paint events can post further ones.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(main().grab().save(testpaths::outputFile(u"gearoll-two-pages.png"_s)));

    // The page on show previewed at 1.0 (build-test/test-output/gearoll-preview.png).
    testsupport::DialogScript script;
    script.then(testsupport::DialogScript::as<bidpreview::PreviewWindow>([](bidpreview::PreviewWindow &preview) {
        preview.resize(1240, 760);
        // The first click leads from the fit view to 0.75, the second to 1.0.
        preview.btnZoomIn->click();
        preview.btnZoomIn->click();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        EXPECT_TRUE(preview.grab().save(testpaths::outputFile(u"gearoll-preview.png"_s)));
        preview.btnClose->click();
    }));
    click(u"Preview"_s);

    // The library window opened by "从模板…", two entries ticked (build-test/test-output/gearoll-library.png).
    auto &library = dynamic_cast<bidlibraries::frmJiXieModel &>(*main().libraryWindow());
    for (const QString &machine : machines) {
        bidmodel::cJiXie entry;
        entry.MC = machine;
        entry.XingHao = u"WY-60"_s;
        library.AddJiXie(entry);
    }
    library.LV().ListItems().Item(1)->setChecked(true);
    library.LV().ListItems().Item(3)->setChecked(true);
    // Opening the library through the document's button makes the transfer buttons part of the
    // picture.
    Q_EMIT window.cmdModel->Click();
    // A maximised or minimised state is cleared first so that the size set next takes effect.
    library.setWindowState(Qt::WindowNoState);
    library.resize(1000, 420);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(library.grab().save(testpaths::outputFile(u"gearoll-library.png"_s)));
}

} // namespace
