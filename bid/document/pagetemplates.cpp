/*
 * Names the template file of each grid kind, which LoadQG turns into a path and loads into the
 * grid.
 */
#include "bid/document/pagetemplates.h"

#include "bid/model/tablekind.h"

using namespace Qt::StringLiterals;

namespace biddocument {

namespace kind = bidmodel::PageClasses;

QString gridTemplateFile(vb::Long pageKind)
{
    switch (pageKind) {
    case kind::RenYuan:
        return u"Staff.111"_s;
    case kind::JiXie:
        return u"Mach.111"_s;
    case kind::YiQi:
        return u"YiQi.111"_s;
    case kind::YongKuan:
        return u"YongKuan.111"_s;
    case kind::YongDi:
        return u"YongDi.111"_s;
    case kind::FenBao:
        return u"FenBao.111"_s;
    case kind::TeShu:
        return u"FenBaoT.111"_s;
    case kind::TiaoJia:
        return u"TiaoJia.111"_s;
    case kind::JiQi:
        return u"JiQi.111"_s;
    case kind::ZhouQi:
        return u"ZhouQi.111"_s;
    default:
        // An unlisted kind gets an empty name and no error, so a new grid kind needs its case
        // here, or LoadQG would go on with an empty name.
        return {};
    }
}

} // namespace biddocument
