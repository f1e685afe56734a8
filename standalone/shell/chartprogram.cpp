/*
 * Puts together what a chart program runs on and the control its windows host. chartProgram fills
 * a descriptor whose newWindow makes a ChartWindow; that window's constructor calls
 * newDesignedChart, which replays the variant's settings through a property bag into a fresh
 * control.
 */
#include "standalone/shell/chartvariant.h"

#include "standalone/shell/chartwindow.h"

#include "charts/common/chartcontrol.h"

#include "platform/automation/propertybag.h"

using namespace Qt::StringLiterals;

namespace standaloneshell {

QList<std::pair<QString, QVariant>> chartDesignSettings(const QList<std::pair<QString, QVariant>> &own)
{
    QList<std::pair<QString, QVariant>> settings{
        {u"ZoomFactor"_s, QVariant::fromValue<vb::Single>(0.75f)},
        {u"BeginMonth"_s, QVariant::fromValue<vb::Integer>(11)},
        {u"EndMonth"_s, QVariant::fromValue<vb::Integer>(11)},
        {u"TitleHeight"_s, QVariant::fromValue<vb::Single>(8)},
        {u"SubHeight"_s, QVariant::fromValue<vb::Single>(6)},
        {u"SubFont.Size"_s, automation::fontSizeValue(14.25)},
    };
    return settings + own;
}

charts::ChartControl *newDesignedChart(const ChartVariant &variant, QWidget *parent)
{
    charts::ChartControl *chart = variant.newControl(parent);
    chart->setObjectName(variant.controlName);
    automation::PropertyBag design;
    for (const auto &[key, value] : variant.designSettings)
        design.WriteProperty(key, value);
    // The control takes its settings from the bag in one read, so the bag has to be filled first.
    // A key written after this call would not reach the chart.
    chart->UserControl_ReadProperties(design);
    return chart;
}

ProgramDescriptor chartProgram(const QString &name, const QString &iniFileName, vb::Long fileKind,
                               const QString &extension, const ChartVariant &variant)
{
    ProgramDescriptor program;
    program.name = name;
    program.iniFileName = iniFileName;
    program.fileKind = fileKind;
    program.fileFilter = u"%1文件(*.%2)|*.%2"_s.arg(name, extension);
    program.defaultExt = extension;
    program.bands = chartBands(variant);
    program.commands = chartCommands(variant);
    // The lambda holds the variant by reference and so does each ChartWindow it makes, so a
    // variant destroyed earlier would leave both dangling.
    program.newWindow = [&variant](frmMain &main) { return new ChartWindow(main, variant); };
    program.documentBands = {u"barStandard"_s, u"Paint"_s};
    return program;
}

} // namespace standaloneshell
