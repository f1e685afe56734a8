#include "bid/shell/formplacement.h"

#include "bid/shell/inifile.h"
#include "platform/gdi/types.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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
        step([&] {
            if (const vb::Long width = GetIniLong(section, widthKey, 0); width > 0)
                Form.resize(pixels(width), Form.height());
        });
        step([&] {
            if (const vb::Long height = GetIniLong(section, heightKey, 0); height > 0)
                Form.resize(Form.width(), pixels(height));
        });
        // The centre is worked out in Single, as the window's twips are.
        step([&] {
            const float centre = (float(twips(screenPixels().height())) - float(twips(Form.height()))) / 2;
            Form.move(Form.x(), pixels(GetIniLong(section, topKey, vb::cLng(centre))));
        });
        step([&] {
            const float centre = (float(twips(screenPixels().width())) - float(twips(Form.width()))) / 2;
            Form.move(pixels(GetIniLong(section, leftKey, vb::cLng(centre))), Form.y());
        });
    }
    // A state the window does not know leaves its state as it is.
    static constexpr Qt::WindowState states[] = {Qt::WindowNoState, Qt::WindowMinimized, Qt::WindowMaximized};
    if (state >= 0 && state <= 2)
        Form.setWindowState(states[state]);
}

} // namespace bidshell
