/*
 * Describes the slope chart to the shell in two parts: a variant with the control, its design
 * settings and drawing tools, and a descriptor with the program's values. The descriptor is made
 * from the variant, and both are built once and then shared.
 */
#include "standalone/inclina/inclina.h"

#include "bid/files/fileframe.h"
#include "charts/slope/xielv.h"

using namespace Qt::StringLiterals;

namespace inclina {

namespace {

standaloneshell::ChartVariant makeVariant()
{
    standaloneshell::ChartVariant chart;
    chart.controlName = u"XL"_s;
    // The control is created as a child of the given widget, and Qt deletes it with that parent.
    chart.newControl = [](QWidget *parent) { return new slopix::XieLv(parent); };
    // The value is wrapped as vb::Integer because a plain 2 would reach the QVariant as an int.
    chart.designSettings = standaloneshell::chartDesignSettings({
        {u"Orientation"_s, QVariant::fromValue<vb::Integer>(2)},
    });
    // The nine work classes, in the order the control's flags are set.
    chart.drawingTools = {
        {u"ZhunBei"_s, u"施工准备(&B)"_s, "DrawingZhunBei"},
        {u"LuJi"_s, u"路基填筑(&L)"_s, "DrawingLuJi"},
        {u"JiCeng"_s, u"路面基层(&J)"_s, "DrawingJiCeng"},
        {u"MianCeng"_s, u"路面面层(&M)"_s, "DrawingMianCeng"},
        {u"FangHu"_s, u"防护及排水(&F)"_s, "DrawingFangHu"},
        {u"TongDao"_s, u"涵洞及通道(&T)"_s, "DrawingTongDao"},
        {u"QiaoLiangXiaBu"_s, u"桥梁下部工程(&X)"_s, "DrawingQiaoLiangXiaBu"},
        {u"QiaoLiangShangBu"_s, u"桥梁上部工程(&S)"_s, "DrawingQiaoLiangShangBu"},
        {u"SuiDao"_s, u"隧道(&D)"_s, "DrawingSuiDao"},
    };
    chart.linePropertyCaption = u"斜率属性(&P)"_s;
    // Puts the chart's own settings command at the end of the line popup too; chartBands reads
    // this flag.
    chart.backPropertyOnLinePopup = true;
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
    static const standaloneshell::ProgramDescriptor program = [] {
        // Calling variant() here builds the chart on demand, so it doesn't matter which of the two
        // functions runs first.
        standaloneshell::ProgramDescriptor values = standaloneshell::chartProgram(
            u"Inclina"_s, u"Ini2000.ini"_s, bidfiles::FileKinds::XieLv, u"QXL"_s, variant());
        values.splashTip = u"正在检查数据文件..."_s;
        return values;
    }();
    return program;
}

} // namespace inclina
