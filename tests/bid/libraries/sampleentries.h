/*
 * Builds four machinery entries that differ only in their name, in a fixed order, so that pictures
 * made from them stay the same from run to run.
 */
#pragma once

#include "bid/model/machinepage.h"

#include <QList>

// Library entries that look like a bidder's, for the pictures of the library windows.
namespace testsupport {

inline QList<bidmodel::cJiXie> sampleMachinery()
{
    QList<bidmodel::cJiXie> entries;
    for (const QString &name : {QStringLiteral("挖掘机"), QStringLiteral("装载机"), QStringLiteral("压路机"),
                                QStringLiteral("沥青摊铺机")}) {
        // A fresh entry for each name; XinGou and ZuLin are left as constructed, and Index and ID
        // are not numbered here.
        bidmodel::cJiXie entry;
        entry.MC = name;
        entry.XingHao = QStringLiteral("PC220");
        entry.GongLv = QStringLiteral("110kW");
        entry.ChangPai = QStringLiteral("小松 2018");
        entry.ShuLiang = QStringLiteral("2");
        entry.YongYou = QStringLiteral("2");
        entry.XinJiuChengDu = QStringLiteral("85");
        entry.JinChangShiJian = QStringLiteral("2026年3月");
        entries.append(entry);
    }
    return entries;
}

} // namespace testsupport
