/*
 * Grows a bid to a requested size by writing straight into its model. The bid overload starts from
 * what fillNewBid leaves, replaces the persons through the persons overload, then adds machinery
 * pages. Tree nodes are added beside the model entries, keyed and tagged by the same id, so both
 * must change together.
 */
#include "bench/support/bigbid.h"

#include "bid/files/newbid.h"

using namespace Qt::StringLiterals;

namespace benchbid {

void fill(bidmodel::RenYuans &persons, int count, bool distinct)
{
    int serial = 0;
    // The serial runs on across persons and is never reset. With distinct, the first person's Add
    // uses 1 to 3, so Age becomes "454"; names bypass this and vary by id.
    const auto text = [&](const QString &base) { return distinct ? base + QString::number(++serial) : base; };
    for (int id = 1; id <= count; ++id) {
        const auto person = persons.Add(id, u"张建国%1"_s.arg(id), true, text(u"长安大学"_s),
                                        text(u"道路与桥梁工程"_s), text(u"本科"_s));
        person->Age = text(u"45"_s);
        person->CurrentMajor = text(u"路基路面"_s);
        person->Title = text(u"高级工程师"_s);
        person->GeneralPost = text(u"项目经理"_s);
        person->CurrentPost = text(u"项目总工"_s);
        person->GraduateYear = text(u"1998"_s);
        person->GraduateMonth = text(u"7"_s);
        person->SchoolingLenth = text(u"4"_s);
        for (const auto &line : person->JingLis) {
            line->BeginEndYear = text(u"2015.3-2018.6"_s);
            line->ProjectName = text(u"XXXX高速公路第三合同段"_s);
            line->ProjectPost = text(u"项目副经理"_s);
            line->Remark = text(u"优良"_s);
        }
    }
}

void fill(bidfiles::BidData &bid, int persons, int pages)
{
    bidfiles::fillNewBid(bid);
    bid.RenYuans.Clear();
    // The loop below adds the key RenYuan1 again, so the old node goes first, along with the
    // cleared persons.
    bid.Tr0.Nodes().Remove(u"RenYuan1"_s);
    fill(bid.RenYuans, persons);
    for (const auto &person : bid.RenYuans)
        bid.Tr0.Nodes()
            .Add(u"RenYuan"_s, widgets::Relationship::Child, u"RenYuan%1"_s.arg(person->ID), person->Name, 14, 15)
            ->setTag(vb::Variant(person->ID));
    // Starts at 2, keeping the new bid's own pages: 50 adds 49.
    for (int id = 2; id <= pages; ++id) {
        bid.MachinePages.Add(id);
        bid.Tr0.Nodes()
            .Add(u"JiXie"_s, widgets::Relationship::Child, u"JiXie%1"_s.arg(id), u"机械页%1"_s.arg(id), 16, 17)
            ->setTag(vb::Variant(vb::Long(id)));
    }
    // Covers the pages fillNewBid made as well as those just added.
    for (const auto &page : bid.MachinePages) {
        for (const auto &row : page->cJiXies) {
            row->MC = u"推土机"_s;
            row->XingHao = u"T140"_s;
            row->GongLv = u"103"_s;
            row->ChangPai = u"上海 2019"_s;
            row->ShuLiang = u"2"_s;
            row->YongYou = u"2"_s;
            row->XinJiuChengDu = u"85"_s;
            row->JinChangShiJian = u"2024.3"_s;
        }
    }
    // The counts are fields of their own, set here to match the request.
    bid.RenYuanCount = persons;
    bid.MachinePageCount = pages;
}

} // namespace benchbid
