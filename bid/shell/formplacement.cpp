#include "bid/shell/formplacement.h"

#include "bid/shell/inifile.h"
#include "platform/gdi/types.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace bidshell {

namespace {

const QString stateKey = u"WindowState"_s;
const QString topKey = u"Top"_s;
const QString leftKey = u"Left"_s;
const QString widthKey = u"Width"_s;
const QString heightKey = u"Height"_s;

template <typename Step>
void step(Step &&body)
{
    try {
        body();
    } catch (...) {
        // the step is skipped; the next one is made
    }
}

double twips(int pixels)
{
    return double(pixels) * gdi::screenTwipsPerPixel;
}

int pixels(vb::Long twips)
{
    return int(vb::roundHalfEven(double(twips) / gdi::screenTwipsPerPixel));
}

vb::Integer stateOf(const QWidget &form)
{
    if (form.windowState() & Qt::WindowMinimized)
        return 1;
    if (form.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return 2;
    return 0;
}

QSize screenPixels()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

// What the screens offer a window, panels left out; empty without a screen.
QRect availableArea()
{
    QRect area;
    for (const QScreen *screen : QGuiApplication::screens())
        area = area.united(screen->availableGeometry());
    return area;
}

// The part of a window a window manager keeps on the screens, so that it can still be grabbed and moved.
constexpr int keptOnScreen = 100;

// A stored size no larger than the screens offer: a window is never made larger than the area it may take.
QSize boundedSize(QSize size)
{
    const QRect area = availableArea();
    return area.isEmpty() ? size : size.boundedTo(area.size());
}

// A stored place that leaves the window's top edge on the screens and a part of it across: a window far off
// them comes back to their edge.
QPoint reachablePlace(QPoint place, QSize size)
{
    const QRect area = availableArea();
    if (area.isEmpty())
        return place;
    const int across = std::min(keptOnScreen, size.width());
    const int down = std::min(keptOnScreen, size.height());
    return {std::clamp(place.x(), area.left() - size.width() + across, area.right() + 1 - across),
            std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() + 1 - down))};
}

} // namespace

void SaveFormPlacement(QWidget &Form)
{
    const QString section = Form.objectName();
    step([&] { WriteIniInteger(section, stateKey, stateOf(Form)); });
    step([&] { WriteIniLong(section, topKey, vb::cLng(twips(Form.y()))); });
    step([&] { WriteIniLong(section, leftKey, vb::cLng(twips(Form.x()))); });
    step([&] { WriteIniLong(section, widthKey, vb::cLng(twips(Form.width()))); });
    step([&] { WriteIniLong(section, heightKey, vb::cLng(twips(Form.height()))); });
}

void LoadFormPlacement(QWidget &Form)
{
    const QString section = Form.objectName();
    vb::Integer state = 2;
    step([&] { state = GetIniInteger(section, stateKey, 2); });
    if (state == 0) {
        QSize size = Form.size();
        step([&] {
            if (const vb::Long width = GetIniLong(section, widthKey, 0); width > 0)
                size.setWidth(pixels(width));
        });
        step([&] {
            if (const vb::Long height = GetIniLong(section, heightKey, 0); height > 0)
                size.setHeight(pixels(height));
        });
        Form.resize(boundedSize(size));
        // The centre is worked out in Single, as the window's twips are.
        step([&] {
            const float centre = (float(twips(screenPixels().height())) - float(twips(Form.height()))) / 2;
            Form.move(Form.x(), pixels(GetIniLong(section, topKey, vb::cLng(centre))));
        });
        step([&] {
            const float centre = (float(twips(screenPixels().width())) - float(twips(Form.width()))) / 2;
            Form.move(pixels(GetIniLong(section, leftKey, vb::cLng(centre))), Form.y());
        });
        Form.move(reachablePlace(Form.pos(), Form.size()));
    }
    // A state the window does not know leaves its state as it is.
    static constexpr Qt::WindowState states[] = {Qt::WindowNoState, Qt::WindowMinimized, Qt::WindowMaximized};
    if (state >= 0 && state <= 2)
        Form.setWindowState(states[state]);
}

} // namespace bidshell
