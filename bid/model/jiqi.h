#pragma once

#include "platform/vb/variant.h"

#include <QString>

namespace bidmodel {

// The material base-period price index. Every field is the text typed into the page; HeJi is never summed.
struct JiQi
{
    QString LaiYuan;
    QString RiQi;
    QString GuDing;
    QString RenGong;
    QString GangCai;
    QString ShuiNi;
    QString LiQing;
    QString JiXie;
    QString RanLiao;
    QString HeJi = QStringLiteral("1.00");
    vb::Variant Tag; // spare: stored and read back unchanged, never given a value by the program
};

} // namespace bidmodel
