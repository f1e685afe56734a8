#include "bid/model/recordfields.h"

#include <utility>

namespace bidmodel {

namespace {

template <typename Record, size_t N>
QString *lookUp(Record &record, QStringView name, const std::pair<QStringView, QString Record::*> (&fields)[N])
{
    for (const auto &[fieldName, member] : fields) {
        if (fieldName == name)
            return &(record.*member);
    }
    return nullptr;
}

} // namespace

QString *textField(RenYuan &person, QStringView name)
{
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

} // namespace bidmodel
