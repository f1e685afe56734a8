/*
 * Turns a field name into a pointer to the matching text inside a given record. Each textField
 * overload keeps a static table pairing names with member pointers and hands it, with the record,
 * to lookUp, which does the search. The record's type picks the overload, so a name such as MC can
 * serve several records. The result points into the caller's record: writing through it changes
 * the record, and it is valid only while that record lives. A new text field can be reached by
 * name only once it is in its type's table.
 */
#include "bid/model/recordfields.h"

#include <utility>

namespace bidmodel {

namespace {

// N is deduced from the table, so a table can grow without a count to update. Names are compared
// whole and with case: "mc" does not find MC.
template <typename Record, size_t N>
QString *lookUp(Record &record, QStringView name, const std::pair<QStringView, QString Record::*> (&fields)[N])
{
    for (const auto &[fieldName, member] : fields) {
        // The member pointer is applied to this record, giving the address of its live field
        // rather than of a copy.
        if (fieldName == name)
            return &(record.*member);
    }
    // An unknown name is an ordinary result, not an error. textOf turns it into an empty text; a
    // direct caller must test for null before dereferencing.
    return nullptr;
}

} // namespace

// ID, IsFirst and the experience lines cannot be listed, because the table's type admits QString
// members only.
QString *textField(RenYuan &person, QStringView name)
{
    // Built on the first call and kept. It holds member pointers, not addresses, so one table
    // serves every person. Callers must pass the names exactly as spelled here, SchoolingLenth
    // included.
    static const std::pair<QStringView, QString RenYuan::*> fields[] = {
        {u"Name", &RenYuan::Name},
        {u"Age", &RenYuan::Age},
        {u"CurrentMajor", &RenYuan::CurrentMajor},
        {u"Title", &RenYuan::Title},
        {u"GeneralPost", &RenYuan::GeneralPost},
        {u"CurrentPost", &RenYuan::CurrentPost},
        {u"GraduateYear", &RenYuan::GraduateYear},
        {u"GraduateMonth", &RenYuan::GraduateMonth},
        {u"GraduateSchool", &RenYuan::GraduateSchool},
        {u"SchoolMajor", &RenYuan::SchoolMajor},
        {u"SchoolMajorTag", &RenYuan::SchoolMajorTag},
        {u"SchoolingLenth", &RenYuan::SchoolingLenth},
    };
    return lookUp(person, name, fields);
}

QString *textField(JingLi &line, QStringView name)
{
    static const std::pair<QStringView, QString JingLi::*> fields[] = {
        {u"BeginEndYear", &JingLi::BeginEndYear},
        {u"ProjectName", &JingLi::ProjectName},
        {u"ProjectPost", &JingLi::ProjectPost},
        {u"Remark", &JingLi::Remark},
    };
    return lookUp(line, name, fields);
}

// Index is a number in this record, so asking for "Index" gives nullptr here, while the cYiQi
// overload finds it.
QString *textField(cJiXie &row, QStringView name)
{
    static const std::pair<QStringView, QString cJiXie::*> fields[] = {
        {u"MC", &cJiXie::MC},
        {u"XingHao", &cJiXie::XingHao},
        {u"GongLv", &cJiXie::GongLv},
        {u"ChangPai", &cJiXie::ChangPai},
        {u"ShuLiang", &cJiXie::ShuLiang},
        {u"YongYou", &cJiXie::YongYou},
        {u"XinGou", &cJiXie::XinGou},
        {u"ZuLin", &cJiXie::ZuLin},
        {u"XinJiuChengDu", &cJiXie::XinJiuChengDu},
        {u"JinChangShiJian", &cJiXie::JinChangShiJian},
    };
    return lookUp(row, name, fields);
}

// Index is listed because this record holds it as text; ID is a number and is not reachable by
// name.
QString *textField(cYiQi &row, QStringView name)
{
    static const std::pair<QStringView, QString cYiQi::*> fields[] = {
        {u"Index", &cYiQi::Index},
        {u"MC", &cYiQi::MC},
        {u"XingHao", &cYiQi::XingHao},
        {u"DanWei", &cYiQi::DanWei},
        {u"ShuLiang", &cYiQi::ShuLiang},
        {u"BeiZhu", &cYiQi::BeiZhu},
    };
    return lookUp(row, name, fields);
}

// To reach a line's text, take the line from the page's YongKuans and pass it to the YongKuan
// overload.
QString *textField(YongKuanPage &page, QStringView name)
{
    static const std::pair<QStringView, QString YongKuanPage::*> fields[] = {
        {u"TouBiaoJia", &YongKuanPage::TouBiaoJia},
        {u"Tips", &YongKuanPage::Tips},
    };
    return lookUp(page, name, fields);
}

QString *textField(YongKuan &row, QStringView name)
{
    static const std::pair<QStringView, QString YongKuan::*> fields[] = {
        {u"ShiJian", &YongKuan::ShiJian},
        {u"FenQiJinE", &YongKuan::FenQiJinE},
        {u"FenQiBaiFenBi", &YongKuan::FenQiBaiFenBi},
        {u"LeiJiJinE", &YongKuan::LeiJiJinE},
        {u"LeiJiBaiFenBi", &YongKuan::LeiJiBaiFenBi},
    };
    return lookUp(row, name, fields);
}

QString *textField(YongDi &row, QStringView name)
{
    static const std::pair<QStringView, QString YongDi::*> fields[] = {
        {u"YongTu", &YongDi::YongTu},
        {u"MianJiCaiDi", &YongDi::MianJiCaiDi},
        {u"MianJiShuiTian", &YongDi::MianJiShuiTian},
        {u"MianJiHanDi", &YongDi::MianJiHanDi},
        {u"MianJiGuoYuan", &YongDi::MianJiGuoYuan},
        {u"ShiJian", &YongDi::ShiJian},
        {u"ZhuangHao", &YongDi::ZhuangHao},
        {u"ZuoCe", &YongDi::ZuoCe},
        {u"YouCe", &YongDi::YouCe},
    };
    return lookUp(row, name, fields);
}

// Title and Name also occur in the person's table; the type of the record decides which field is
// meant.
QString *textField(FenBaoPage &page, QStringView name)
{
    static const std::pair<QStringView, QString FenBaoPage::*> fields[] = {
        {u"Title", &FenBaoPage::Title},
        {u"Address", &FenBaoPage::Address},
        {u"Name", &FenBaoPage::Name},
        {u"LicenceNumber", &FenBaoPage::LicenceNumber},
        {u"QuanlityNumber", &FenBaoPage::QuanlityNumber},
        {u"Tips", &FenBaoPage::Tips},
    };
    return lookUp(page, name, fields);
}

QString *textField(FenBao &row, QStringView name)
{
    static const std::pair<QStringView, QString FenBao::*> fields[] = {
        {u"NeiRong", &FenBao::NeiRong},
        {u"JiaZhi", &FenBao::JiaZhi},
    };
    return lookUp(row, name, fields);
}

// On a fresh record "HeJi" already yields "100", its initial value, while the other seven names
// yield empty texts.
QString *textField(XiShu &weights, QStringView name)
{
    static const std::pair<QStringView, QString XiShu::*> fields[] = {
        {u"GuDing", &XiShu::GuDing},
        {u"RenGong", &XiShu::RenGong},
        {u"GangCai", &XiShu::GangCai},
        {u"ShuiNi", &XiShu::ShuiNi},
        {u"LiQing", &XiShu::LiQing},
        {u"JiXie", &XiShu::JiXie},
        {u"RanLiao", &XiShu::RanLiao},
        {u"HeJi", &XiShu::HeJi},
    };
    return lookUp(weights, name, fields);
}

// Shares eight names with the XiShu table, HeJi among them, which starts as "1.00" here instead of
// "100".
QString *textField(JiQi &index, QStringView name)
{
    static const std::pair<QStringView, QString JiQi::*> fields[] = {
        {u"LaiYuan", &JiQi::LaiYuan},
        {u"RiQi", &JiQi::RiQi},
        {u"GuDing", &JiQi::GuDing},
        {u"RenGong", &JiQi::RenGong},
        {u"GangCai", &JiQi::GangCai},
        {u"ShuiNi", &JiQi::ShuiNi},
        {u"LiQing", &JiQi::LiQing},
        {u"JiXie", &JiQi::JiXie},
        {u"RanLiao", &JiQi::RanLiao},
        {u"HeJi", &JiQi::HeJi},
    };
    return lookUp(index, name, fields);
}

// XuHao is a text even though it holds a number: the first row of a new page yields "1".
QString *textField(ZhouQi &row, QStringView name)
{
    static const std::pair<QStringView, QString ZhouQi::*> fields[] = {
        {u"XuHao", &ZhouQi::XuHao},
        {u"XiangMu", &ZhouQi::XiangMu},
        {u"DanWei", &ZhouQi::DanWei},
        {u"ShuLiang", &ZhouQi::ShuLiang},
        {u"GuiMo", &ZhouQi::GuiMo},
        {u"ShengChanLv", &ZhouQi::ShengChanLv},
        {u"ShiJian", &ZhouQi::ShiJian},
        {u"Total", &ZhouQi::Total},
    };
    return lookUp(row, name, fields);
}

} // namespace bidmodel
