// The six colour schemes: the page's colour and the colour around it, set through their setters, one
// repaint, and PaintMe left True.
#include "viewtesting.h"

#include "platform/automation/dispatch.h"


using namespace Qt::StringLiterals;
using lattix::QGrid2ViewAccess;

namespace {

class ColourSchemes : public viewtesting::ViewTest
{
};

// Each scheme is called by name through the dispatch table, as a host would do it, and must make
// exactly one repaint although it sets two colours.
TEST_F(ColourSchemes, EachSchemeSetsBothBackgroundsAndRepaintsOnce)
{
    const struct
    {
        void (lattix::QGrid2::*scheme)();
        QString name;
        vb::Long page, around;
    } schemes[] = {
        {&lattix::QGrid2::FaceBlue, u"FaceBlue"_s, vb::rgb(51, 8, 255), vb::rgb(42, 88, 153)},
        {&lattix::QGrid2::FaceGold, u"FaceGold"_s, vb::rgb(255, 238, 18), vb::rgb(168, 188, 28)},
        {&lattix::QGrid2::FaceOlive, u"FaceOlive"_s, vb::rgb(181, 202, 18), vb::rgb(138, 164, 85)},
        {&lattix::QGrid2::FaceCool, u"FaceCool"_s, vb::rgb(92, 107, 171), vb::rgb(92, 107, 123)},
        {&lattix::QGrid2::FaceSilver, u"FaceSilver"_s, vb::rgb(255, 255, 255), vb::rgb(200, 200, 233)},
        {&lattix::QGrid2::FaceDefault, u"FaceDefault"_s, vb::rgb(255, 255, 255), vb::rgb(102, 102, 102)},
    };
    for (const auto &s : schemes) {
        QStringList changed;
        // changed lives for one turn of the loop, so the connection is cut at the end of the turn.
        const auto connection =
            QObject::connect(&grid, &lattix::QGrid2::propertyChanged, [&](const QString &name) { changed << name; });
        // Starts from False, so that finding PaintMe True afterwards proves that the scheme set
        // it.
        grid.PaintMe = false;
        const int paints = QGrid2ViewAccess::paintCount(grid);
        automation::callMethod(grid, lattix::QGrid2::dispatchInterface(), s.name, QVariantList());
        EXPECT_EQ(grid.BackColor(), s.page) << qPrintable(s.name);
        EXPECT_EQ(grid.BackColorBk(), s.around) << qPrintable(s.name);
        EXPECT_EQ(QGrid2ViewAccess::paintCount(grid), paints + 1) << qPrintable(s.name);
        EXPECT_TRUE(grid.PaintMe);
        QObject::disconnect(connection);
        // Only the first two names are compared, because the repaint adds more. The grid's signal
        // ends in Bk, unlike the surface's own, which ends in BK.
        EXPECT_EQ(changed.mid(0, 2), QStringList({u"BackColor"_s, u"BackColorBk"_s})); // then the repaint's
    }
    EXPECT_TRUE(boxes().isEmpty());
}

// Nothing here calls a paint after FaceGold, so the gold pixel, taken inside the page, shows that
// the scheme's own repaint reached the surface's image.
TEST_F(ColourSchemes, TheRepaintPaintsThePageInTheSchemesColour)
{
    grid.resize(900, 1200);
    grid.FaceGold();
    const QImage &surface = QGrid2ViewAccess::back1(grid).image();
    EXPECT_EQ(surface.pixelColor(20, 20), QColor(255, 238, 18));
}

} // namespace
