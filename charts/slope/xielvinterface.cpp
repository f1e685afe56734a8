// The control's dispatch interface _XieLv in slot order: 49 public fields (0x4003xxxx), then the properties
// (0x6803xxxx) and methods (0x6003xxxx). Hosts call the control by these identifiers, so they are part of its
// contract; the management curve and the bar chart share some of them and differ in others.
#include "charts/slope/xielv.h"

#include "charts/common/interfacemembers.h"

using namespace Qt::StringLiterals;

namespace slopix {

namespace m = charts::members;

const automation::Interface &XieLv::dispatchInterface()
{
    static const automation::Interface table(u"_XieLv"_s,
                                             {
                                                 m::value(u"TableID"_s, 1073938432),
                                                 m::object(u"TableTag"_s, 1073938433),
                                                 m::value(u"PaintMe"_s, 1073938471),
                                                 m::value(u"Orientation"_s, 1073938472),
                                                 m::object(u"AllPs"_s, 1073938473),
                                                 m::object(u"BePastedAllP"_s, 1073938474),
                                                 m::value(u"IsDrawing"_s, 1073938488),
                                                 m::value(u"DrawingZhunBei"_s, 1073938489),
                                                 m::value(u"DrawingLuJi"_s, 1073938490),
                                                 m::value(u"DrawingJiCeng"_s, 1073938491),
                                                 m::value(u"DrawingMianCeng"_s, 1073938492),
                                                 m::value(u"DrawingFangHu"_s, 1073938493),
                                                 m::value(u"DrawingTongDao"_s, 1073938494),
                                                 m::value(u"DrawingQiaoLiangShangBu"_s, 1073938495),
                                                 m::value(u"DrawingQiaoLiangXiaBu"_s, 1073938496),
                                                 m::value(u"DrawingSuiDao"_s, 1073938497),
                                                 m::value(u"CurID"_s, 1073938498),
                                                 m::value(u"AllCount"_s, 1073938499),
                                                 m::value(u"CurZhunBeiLineWidth"_s, 1073938501),
                                                 m::value(u"CurZhunBeiLineColor"_s, 1073938502),
                                                 m::value(u"CurLuJiLineWidth"_s, 1073938503),
                                                 m::value(u"CurLuJiLineColor"_s, 1073938504),
                                                 m::value(u"CurLuJiDis"_s, 1073938505),
                                                 m::value(u"CurJiCengLineWidth"_s, 1073938506),
                                                 m::value(u"CurJiCengLineColor"_s, 1073938507),
                                                 m::value(u"CurJiCengDis"_s, 1073938508),
                                                 m::value(u"CurMianCengLineWidth"_s, 1073938509),
                                                 m::value(u"CurMianCengLineColor"_s, 1073938510),
                                                 m::value(u"CurMianCengDis"_s, 1073938511),
                                                 m::value(u"CurFangHuLineWidth"_s, 1073938512),
                                                 m::value(u"CurFangHuLineColor"_s, 1073938513),
                                                 m::value(u"CurFangHuDis"_s, 1073938514),
                                                 m::value(u"CurFangHuLenth"_s, 1073938515),
                                                 m::value(u"CurTongDaoLineColor"_s, 1073938516),
                                                 m::value(u"CurTongDaoDis"_s, 1073938517),
                                                 m::value(u"CurQiaoLiangXiaBuLineWidth"_s, 1073938518),
                                                 m::value(u"CurQiaoLiangXiaBuLineColor"_s, 1073938519),
                                                 m::value(u"CurQiaoLiangXiaBuDis"_s, 1073938520),
                                                 m::value(u"CurQiaoLiangXiaBuLenth"_s, 1073938521),
                                                 m::value(u"CurQiaoLiangShangBuLineWidth"_s, 1073938522),
                                                 m::value(u"CurQiaoLiangShangBuLineColor"_s, 1073938523),
                                                 m::value(u"CurQiaoLiangShangBuDis"_s, 1073938524),
                                                 m::value(u"CurQiaoLiangShangBuLenth"_s, 1073938525),
                                                 m::value(u"CurSuiDaoLineWidth"_s, 1073938526),
                                                 m::value(u"CurSuiDaoLineColor"_s, 1073938527),
                                                 m::value(u"CurSuiDaoDis"_s, 1073938528),
                                                 m::object(u"SubFont"_s, 1073938533),
                                                 m::object(u"MainFont"_s, 1073938534),
                                                 m::object(u"TitleFont"_s, 1073938532),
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
                                                 m::value(u"TuLiWidth"_s, 1745027086),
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
                                                 m::method(u"Clear"_s, 1610809407),
                                                 m::method(u"DeleteLine"_s, 1610809408),
                                                 m::method(u"Copy"_s, 1610809409),
                                                 m::method(u"Paste"_s, 1610809410),
                                                 m::method(u"SetLineProperty"_s, 1610809411),
                                                 m::method(u"SetBackProperty"_s, 1610809412),
                                                 m::method(u"ConvertDateToX"_s, 1610809413),
                                                 m::method(u"ConvertXToDate"_s, 1610809414),
                                                 m::method(u"ConvertPercentToY"_s, 1610809415),
                                                 m::method(u"ConvertYToPercent"_s, 1610809416),
                                                 m::method(u"PrintData"_s, 1610809418),
                                                 m::method(u"SaveData"_s, 1610809419),
                                                 m::method(u"LoadData"_s, 1610809420),
                                                 m::method(u"MoveHor"_s, 1610809421),
                                                 m::method(u"MoveVer"_s, 1610809422),
                                                 m::method(u"MouseWheel"_s, 1610809423),
                                                 m::method(u"MoveFitHeight"_s, 1610809424),
                                                 m::method(u"MoveFitWidth"_s, 1610809425),
                                                 m::method(u"MoveFitPage"_s, 1610809426),
                                             });
    return table;
}

const automation::Interface &XieLv::eventInterface()
{
    static const automation::Interface table(u"__XieLv"_s, {
                                                               m::event(u"MouseUp"_s, 1),
                                                               m::event(u"LineMouseUp"_s, 2),
                                                               m::event(u"LineMouseDown"_s, 3),
                                                               m::event(u"Change"_s, 4),
                                                               m::event(u"DrawingDone"_s, 5),
                                                               m::event(u"OutOfMemory"_s, 6),
                                                           });
    return table;
}

} // namespace slopix
