/*
 * Describes one chart program to the shared standalone shell: which control to create, its design
 * settings, its drawing tool and its captions. descriptor() builds on variant(), and each keeps
 * its result in a static that is filled on first use and then shared.
 */
#include "standalone/curvella/curvella.h"

#include "bid/files/fileframe.h"
#include "charts/curve/managecurve.h"

#include "platform/automation/propertybag.h"

using namespace Qt::StringLiterals;

namespace curvella {

namespace {

standaloneshell::ChartVariant makeVariant()
{
    standaloneshell::ChartVariant chart;
    chart.controlName = u"GL"_s;
    chart.newControl = [](QWidget *parent) { return new curvana::ManageCurve(parent); };
    chart.designSettings = standaloneshell::chartDesignSettings({
        {u"OffsetT"_s, QVariant::fromValue<vb::Single>(30)},
        {u"LeftTitleWidth"_s, QVariant::fromValue<vb::Single>(30)},
        {u"HeadHeight"_s, QVariant::fromValue<vb::Single>(12)},
        {u"TitleFont.Size"_s, automation::fontSizeValue(18)},
        {u"MainFont.Size"_s, automation::fontSizeValue(12)},
        {u"BorderLineWidth"_s, QVariant::fromValue<vb::Single>(0.4f)},
        {u"InsideLineWidth"_s, QVariant::fromValue<vb::Single>(0.2f)},
        {u"Title"_s, u"表3  Curvella"_s},
    });
    chart.drawingTools = {{u"Spline"_s, u"画曲线(&S)"_s, "DrawingSpline"}};
    chart.linePropertyCaption = u"曲线属性(&P)"_s;
    return chart;
}

} // namespace

const standaloneshell::ChartVariant &variant()
{
    static const standaloneshell::ChartVariant chart = makeVariant();
    return chart;
}

const standaloneshell::ProgramDescriptor &descriptor()
{
    // Calling variant() inside the initializer completes the chart first, so it also outlives this
    // descriptor at program exit.
    static const standaloneshell::ProgramDescriptor program = [] {
        standaloneshell::ProgramDescriptor values = standaloneshell::chartProgram(
            u"Curvella"_s, u"Ini3000.ini"_s, bidfiles::FileKinds::QuXian, u"QGL"_s, variant());
        // Set after chartProgram returns, so this text replaces whatever tip it filled in.
        values.splashTip = u"正在检查数据文件..."_s;
        return values;
    }();
    return program;
}

} // namespace curvella
