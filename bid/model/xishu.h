#pragma once

#include "platform/vb/variant.h"

#include <QString>

namespace bidmodel {

// One set of approximate weight coefficients of the price-adjustment formula (the tender's or the bidder's).
// Every field is the text typed into the page; HeJi is typed like the others, never summed.
struct XiShu
{
    QString GuDing;
    QString RenGong;
    QString GangCai;
    QString ShuiNi;
    QString LiQing;
    QString JiXie;
    QString RanLiao;
    QString HeJi = QStringLiteral("100");
    vb::Variant Tag; // spare: stored and read back unchanged, never given a value by the program
};

} // namespace bidmodel
