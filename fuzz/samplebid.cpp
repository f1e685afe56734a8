/*
 * Overwrites fields of records a new bid already has with short sample texts, adding no records of
 * its own.
 */
#include "fuzz/samplebid.h"

#include "bid/files/newbid.h"

using namespace Qt::StringLiterals;

namespace fuzzing {

void fillSampleBid(bidfiles::BidData &bid)
{
    // Has to run first: the lines below fetch items by position, such as the fourth of a person's
    // JingLis, and write through them.
    bidfiles::fillNewBid(bid);
    const auto person = bid.RenYuans.Item(1);
    person->Name = u"张三"_s;
    person->GraduateSchool = u"某大学"_s;
    person->JingLis.Item(4)->ProjectName = u"某高速公路"_s;
    bid.MachinePages.Item(1)->cJiXies.Item(2)->MC = u"压路机"_s;
    bid.YiQiPages.Item(1)->cYiQis.Item(5)->Index = u"5"_s;
    const auto payment = bid.YongKuanPages.Item(1);
    payment->TouBiaoJia = u"1000万"_s;
    payment->YongKuans.Item(7)->FenQiJinE = u"12.5"_s;
    bid.YongDiPages.Item(1)->YongDis.Item(3)->ZuoCe = u"左"_s;
    bid.FenBaoPages.Item(1)->Name = u"乙公司"_s;
    bid.ZhaoBiaoXiShu.GangCai = u"0.3"_s;
    bid.JiQi.LaiYuan = u"统计局"_s;
}

} // namespace fuzzing
