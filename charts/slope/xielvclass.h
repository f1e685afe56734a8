#pragma once

#include <QString>
#include <QtGlobal>

namespace slopix {

// The work class of a slope line: it picks the legend row, the defaults of a new line and the line style.
enum XieLvClassConstants : qint32 {
    XieLvZhunBei = 0,
    XieLvLuJi = 1,
    XieLvJiCeng = 2,
    XieLvMianCeng = 3,
    XieLvFangHu = 4,
    XieLvTongDao = 5,
    XieLvQiaoLiangXiaBu = 6,
    XieLvQiaoLiangShangBu = 7,
    XieLvSuiDao = 8,
};

constexpr int workClassCount = 9;

// The text the legend and the line dialog show for a class ("施工准备" ...); empty outside 0 to 8.
QString legendText(qint32 workClass);
// The command key: completes the name of the Drawing field that arms the class ("ZhunBei" -> DrawingZhunBei)
// and names the hosts' tool for it; empty outside 0 to 8.
QString commandKey(qint32 workClass);

} // namespace slopix
