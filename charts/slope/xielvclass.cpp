/*
 * Looks up the legend text and command key of a work class in one table built on first use. The
 * class number is the row index, so the rows must stay in the order of XieLvClassConstants.
 */
#include "charts/slope/xielvclass.h"

#include <array>

using namespace Qt::StringLiterals;

namespace slopix {

namespace {

struct WorkClass
{
    QString legend;
    QString key;
};

const std::array<WorkClass, workClassCount> &workClasses()
{
    static const std::array<WorkClass, workClassCount> classes{{
        {u"施工准备"_s, u"ZhunBei"_s},
        {u"路基填筑"_s, u"LuJi"_s},
        {u"路面基层"_s, u"JiCeng"_s},
        {u"路面面层"_s, u"MianCeng"_s},
        {u"防护及排水"_s, u"FangHu"_s},
        {u"涵洞及通道"_s, u"TongDao"_s},
        {u"桥梁下部工程"_s, u"QiaoLiangXiaBu"_s},
        {u"桥梁上部工程"_s, u"QiaoLiangShangBu"_s},
        {u"隧道"_s, u"SuiDao"_s},
    }};
    return classes;
}

} // namespace

QString legendText(qint32 workClass)
{
    // The range is tested before the cast, because -1 as size_t would become a huge index.
    return workClass >= 0 && workClass < workClassCount ? workClasses()[size_t(workClass)].legend : QString();
}

QString commandKey(qint32 workClass)
{
    return workClass >= 0 && workClass < workClassCount ? workClasses()[size_t(workClass)].key : QString();
}

} // namespace slopix
