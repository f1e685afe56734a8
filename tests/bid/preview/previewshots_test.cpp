#include "bid/preview/previewwindow.h"

#include "tests/charts/mousesession.h"
#include "tests/support/testpaths.h"

#include "charts/slope/xielv.h"
#include "grid/view/qgrid2.h"
#include "platform/print/picturebox.h"
#include "platform/ui/scriptedservice.h"

#include <QApplication>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace bidpreview;

namespace {

void shoot(QWidget &window, const QString &name)
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(testpaths::outputFile(name)));
}

// The window shown as the opener shows it (a fixed size here, so the images compare), at fit and at 1.25.
void shootAtFitAnd125(PreviewWindow &window, const QString &name)
{
    window.PagesCount = 1;
    window.Form_Load();
    window.resize(1280, 800);
    window.show();
    shoot(window, u"preview-"_s + name + u"-fit.png"_s);
    window.SetZoom(3);
    shoot(window, u"preview-"_s + name + u"-125.png"_s);
    window.scrollV->setValue(window.scrollV->maximum());
    window.scrollH->setValue(window.scrollH->maximum());
    shoot(window, u"preview-"_s + name + u"-125-far-corner.png"_s);
}

// Left as images to look at (scripts/preview-shots.sh takes them under Xvfb): a machinery page and a slope
// diagram with lines, previewed at fit, at 1.25 and scrolled to the far corner.
TEST(PreviewShots, AGridPageAtFitAnd125)
{
    ui::ScriptedService service;
    lattix::QGrid2 grid;
    grid.UserControl_InitProperties();
    QString path = QStringLiteral(QUENDA_BASET_DIR) + u"/Mach.111"_s;
    ASSERT_GT(grid.LoadData(path), 0);
    const QStringList machine{u"挖掘机"_s, u"PC200"_s, u"110"_s, u"小松"_s, u"2"_s, u"√"_s, u""_s, u""_s, u"90%"_s,
                              u"2026.3"_s};
    for (int row = 4; row <= 8; ++row) {
        for (int col = 1; col <= machine.size(); ++col)
            grid.setCellText(row, col, machine[col - 1]);
    }
    auto window = frmQGPreview(grid);
    shootAtFitAnd125(*window, u"grid"_s);
    EXPECT_TRUE(service.boxes().isEmpty());
}

TEST(PreviewShots, ASlopeDiagramAtFitAnd125)
{
    ui::ScriptedService service;
    slopix::XieLv chart;
    chart.UserControl_InitProperties();
    chart.setTitle(u"表2  Inclina"_s);
    chart.resize(1400, 1000);
    chartstest::MouseSession mouse(chart);
    const QList<bool slopix::XieLv::*> kinds{&slopix::XieLv::DrawingLuJi, &slopix::XieLv::DrawingQiaoLiangXiaBu,
                                             &slopix::XieLv::DrawingSuiDao};
    for (int i = 0; i < kinds.size(); ++i) {
        chart.IsDrawing = true;
        chart.*kinds[i] = true;
        const float y = 380 + 60 * float(i);
        mouse.clickLine({{330, y}, {520, y - 60}, {760, y - 140}});
    }
    auto window = frmGLPreview(chart);
    shootAtFitAnd125(*window, u"slope"_s);
    EXPECT_TRUE(service.boxes().isEmpty());
}

} // namespace
