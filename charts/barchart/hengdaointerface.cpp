// The control's dispatch interface _HengDao in slot order: 16 public fields (0x4003xxxx), then the
// properties (0x6803xxxx) and methods (0x6003xxxx). Hosts call the control by these identifiers, so they are
// part of its contract. Against the management curve's, MoveHor and MoveVer stand after LoadData, which
// shifts the identifiers of the methods between.
#include "charts/barchart/hengdao.h"

#include "charts/common/interfacemembers.h"

using namespace Qt::StringLiterals;

namespace barrago {

namespace m = charts::members;

const automation::Interface &HengDao::dispatchInterface()
{
    static const automation::Interface table(u"_HengDao"_s, {
                                                                m::value(u"TableID"_s, 1073938432),
                                                                m::object(u"TableTag"_s, 1073938433),
                                                                m::value(u"PaintMe"_s, 1073938471),
                                                                m::value(u"Orientation"_s, 1073938472),
                                                                m::object(u"AllPs"_s, 1073938473),
                                                                m::object(u"BePastedAllP"_s, 1073938474),
                                                                m::value(u"IsDrawing"_s, 1073938488),
                                                                m::value(u"DrawingLine"_s, 1073938489),
                                                                m::value(u"CurID"_s, 1073938490),
                                                                m::value(u"AllCount"_s, 1073938491),
                                                                m::value(u"CurLineWidth"_s, 1073938493),
                                                                m::value(u"CurLineColor"_s, 1073938494),
                                                                m::value(u"CurPenStyle"_s, 1073938495),
                                                                m::object(u"TitleFont"_s, 1073938499),
                                                                m::object(u"SubFont"_s, 1073938500),
                                                                m::object(u"MainFont"_s, 1073938501),
                                                                m::value(u"PageHeight"_s, 1745027099),
                                                                m::value(u"PageWidth"_s, 1745027098),
                                                                m::value(u"BackColor"_s, 1745027097),
                                                                m::value(u"BackColorBK"_s, 1745027096),
                                                                m::value(u"ShadeColor"_s, 1745027095),
                                                                m::value(u"BorderColor"_s, 1745027094),
                                                                m::value(u"ZoomFactor"_s, 1745027093),
                                                                m::method(u"DrawBackBK"_s, 1610809385),
                                                                m::method(u"DrawMe"_s, 1610809386),
                                                                m::value(u"BeginYear"_s, 1745027092),
                                                                m::value(u"EndYear"_s, 1745027091),
                                                                m::value(u"BeginMonth"_s, 1745027090),
                                                                m::value(u"EndMonth"_s, 1745027089),
                                                                m::method(u"ForceRefresh"_s, 1610809388),
                                                                m::value(u"OffsetL"_s, 1745027088),
                                                                m::value(u"OffsetT"_s, 1745027087),
                                                                m::value(u"LeftTitleWidth"_s, 1745027086),
                                                                m::value(u"TitleHeight"_s, 1745027085),
                                                                m::value(u"SubHeight"_s, 1745027084),
                                                                m::value(u"HeadHeight"_s, 1745027083),
                                                                m::value(u"MainHeight"_s, 1745027082),
                                                                m::value(u"MainWidth"_s, 1745027081),
                                                                m::value(u"BorderLineWidth"_s, 1745027080),
                                                                m::value(u"InsideLineWidth"_s, 1745027079),
                                                                m::value(u"LineColor"_s, 1745027078),
                                                                m::value(u"TitleTextColor"_s, 1745027077),
                                                                m::value(u"SubTextColor"_s, 1745027076),
                                                                m::value(u"MainTextColor"_s, 1745027075),
                                                                m::value(u"Title"_s, 1745027074),
                                                                m::value(u"HeTongDuan"_s, 1745027073),
                                                                m::method(u"Clear"_s, 1610809410),
                                                                m::method(u"DeleteLine"_s, 1610809411),
                                                                m::method(u"Copy"_s, 1610809412),
                                                                m::method(u"Paste"_s, 1610809413),
                                                                m::method(u"SetLineProperty"_s, 1610809414),
                                                                m::method(u"SetBackProperty"_s, 1610809415),
                                                                m::method(u"ConvertDateToX"_s, 1610809416),
                                                                m::method(u"ConvertXToDate"_s, 1610809417),
                                                                m::method(u"ConvertPercentToY"_s, 1610809418),
                                                                m::method(u"ConvertYToPercent"_s, 1610809419),
                                                                m::method(u"PrintData"_s, 1610809421),
                                                                m::method(u"SaveData"_s, 1610809422),
                                                                m::method(u"LoadData"_s, 1610809423),
                                                                m::method(u"MoveHor"_s, 1610809424),
                                                                m::method(u"MoveVer"_s, 1610809425),
                                                                m::method(u"MouseWheel"_s, 1610809426),
                                                                m::method(u"MoveFitHeight"_s, 1610809427),
                                                                m::method(u"MoveFitWidth"_s, 1610809428),
                                                                m::method(u"MoveFitPage"_s, 1610809429),
                                                            });
    return table;
}

const automation::Interface &HengDao::eventInterface()
{
    static const automation::Interface table = m::chartEvents(u"__HengDao"_s);
    return table;
}

} // namespace barrago
