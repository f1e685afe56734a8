// The six colour schemes: each sets the page's colour and the colour around it through their setters, then
// repaints once. Cells, lines and drawing objects keep their colours.
#include "grid/view/qgrid2.h"

#include "platform/ui/service.h"

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

struct Scheme
{
    vb::Long page;
    vb::Long around;
};

} // namespace

// PaintMe stays False after a failure, as the scheme left it.
static void applyScheme(QGrid2 &grid, const QString &name, const Scheme &scheme, bool &paintMe,
                        void (QGrid2::*repaint)())
{
    try {
        paintMe = false;
        grid.setBackColor(scheme.page);
        grid.setBackColorBk(scheme.around);
        paintMe = true;
        (grid.*repaint)();
    } catch (const std::exception &error) {
        ui::showControlError(name, error);
    }
}

void QGrid2::FaceDefault()
{
    applyScheme(*this, u"FaceDefault"_s, {vb::rgb(255, 255, 255), vb::rgb(102, 102, 102)}, PaintMe,
                &QGrid2::UserControl_Paint);
}

void QGrid2::FaceGold()
{
    applyScheme(*this, u"FaceGold"_s, {vb::rgb(255, 238, 18), vb::rgb(168, 188, 28)}, PaintMe,
                &QGrid2::UserControl_Paint);
}

void QGrid2::FaceBlue()
{
    applyScheme(*this, u"FaceBlue"_s, {vb::rgb(51, 8, 255), vb::rgb(42, 88, 153)}, PaintMe,
                &QGrid2::UserControl_Paint);
}

void QGrid2::FaceOlive()
{
    applyScheme(*this, u"FaceOlive"_s, {vb::rgb(181, 202, 18), vb::rgb(138, 164, 85)}, PaintMe,
                &QGrid2::UserControl_Paint);
}

void QGrid2::FaceCool()
{
    applyScheme(*this, u"FaceCool"_s, {vb::rgb(92, 107, 171), vb::rgb(92, 107, 123)}, PaintMe,
                &QGrid2::UserControl_Paint);
}

void QGrid2::FaceSilver()
{
    applyScheme(*this, u"FaceSilver"_s, {vb::rgb(255, 255, 255), vb::rgb(200, 200, 233)}, PaintMe,
                &QGrid2::UserControl_Paint);
}

} // namespace lattix
