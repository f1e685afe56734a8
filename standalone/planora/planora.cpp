/*
 * Describes the bar chart to the shell: the variant gives the control, its starting settings and
 * its one drawing tool, and the descriptor adds the ini file, file kind and extension. The
 * descriptor is made from the variant, and both are built once and then shared.
 */
#include "standalone/planora/planora.h"

#include "bid/files/fileframe.h"
#include "charts/barchart/hengdao.h"

#include "platform/automation/propertybag.h"

using namespace Qt::StringLiterals;

namespace planora {

namespace {

standaloneshell::ChartVariant makeVariant()
{
    standaloneshell::ChartVariant chart;
    chart.controlName = u"ZT"_s;
    // The control is created as a child of the given widget, and Qt deletes it with that parent.
    chart.newControl = [](QWidget *parent) { return new barrago::HengDao(parent); };
    // Numbers are wrapped in vb::Single or vb::Integer so that the QVariant holds that type and
    // not a plain int or double. Font sizes go through fontSizeValue instead.
    chart.designSettings = standaloneshell::chartDesignSettings({
        {u"OffsetT"_s, QVariant::fromValue<vb::Single>(25)},
        {u"LeftTitleWidth"_s, QVariant::fromValue<vb::Single>(50)},
        {u"MainWidth"_s, QVariant::fromValue<vb::Single>(207)},
        {u"MainHeight"_s, QVariant::fromValue<vb::Single>(126)},
        {u"TitleFont.Size"_s, automation::fontSizeValue(18)},
        {u"MainFont.Size"_s, automation::fontSizeValue(12)},
        {u"BorderLineWidth"_s, QVariant::fromValue<vb::Single>(0.4f)},
        {u"InsideLineWidth"_s, QVariant::fromValue<vb::Single>(0.2f)},
        {u"Title"_s, u"表7  Planora"_s},
        {u"Orientation"_s, QVariant::fromValue<vb::Integer>(2)},
    });
    chart.drawingTools = {{u"DrawLine"_s, u"画横道线(&S)"_s, "DrawingLine"}};
    chart.linePropertyCaption = u"横道线属性(&P)"_s;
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
    // Calling variant() here builds the chart on demand, so neither function has to be called
    // before the other.
    static const standaloneshell::ProgramDescriptor program = standaloneshell::chartProgram(
        u"Planora"_s, u"Ini5000.ini"_s, bidfiles::FileKinds::ZongTi, u"QZT"_s, variant());
    return program;
}

} // namespace planora
