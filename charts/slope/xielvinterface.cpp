// The control's dispatch interface _XieLv in slot order: 49 public fields (0x4003xxxx), then the properties
// (0x6803xxxx) and methods (0x6003xxxx). Hosts call the control by these identifiers, so they are part of its
// contract; the management curve and the bar chart share some of them and differ in others.
#include "charts/slope/xielv.h"

#include "charts/common/interfacemembers.h"

using namespace Qt::StringLiterals;

namespace slopix {

namespace m = charts::members;

// Lists the slope diagram's members by name and fixed number and leaves the assembly of the table
// to the shared chartInterface, which takes the left column's property as its last argument. The
// numbers are the decimal form of the 0x4003xxxx range: 1073938489 for DrawingZhunBei is
// 0x40030039, and 1073938528 for CurSuiDaoDis is 0x40030060. A number must stay with its member,
// because a host that calls by number would otherwise reach a different field.
const automation::Interface &XieLv::dispatchInterface()
{
    // Each number is written out instead of being counted from the position, since the two do not
    // run together: AllCount has 1073938499 but the next entry 1073938501, and TitleFont with
    // 1073938532 stands after MainFont with 1073938534. DrawingQiaoLiangShangBu comes one number
    // before DrawingQiaoLiangXiaBu, the reverse of their classes 7 and 6. The fonts are entered as
    // objects, the flags, numbers and colours as plain values.
    static const automation::Interface table =
        m::chartInterface(u"_XieLv"_s,
                          std::array{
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
                          },
                          {u"TuLiWidth"_s, false, 1610809407});
    // One table serves all controls of this class until the program ends, so a caller may keep the
    // reference.
    return table;
}

// The event list comes whole from the shared chartEvents; only the name, with two leading
// underscores where the member interface has one, is chosen here.
const automation::Interface &XieLv::eventInterface()
{
    static const automation::Interface table = m::chartEvents(u"__XieLv"_s);
    return table;
}

} // namespace slopix
