#pragma once

#include "bid/model/fenbaopage.h"
#include "bid/model/jiqi.h"
#include "bid/model/machinepage.h"
#include "bid/model/renyuan.h"
#include "bid/model/xishu.h"
#include "bid/model/yiqipage.h"
#include "bid/model/yongdipage.h"
#include "bid/model/yongkuanpage.h"
#include "bid/model/zhouqipage.h"

#include <QString>

// The text fields of the records by their names, as the page maps and the library lists name them: the one
// table between a field's name and its place in a record.
namespace bidmodel {

// The named text of a record, or nullptr where the record has no text of that name.
QString *textField(RenYuan &person, QStringView name); // the person's own twelve texts, not its lines
QString *textField(JingLi &line, QStringView name);
QString *textField(cJiXie &row, QStringView name);
QString *textField(cYiQi &row, QStringView name);
QString *textField(YongKuanPage &page, QStringView name); // the page's own texts, not its rows
QString *textField(YongKuan &row, QStringView name);
QString *textField(YongDi &row, QStringView name);
QString *textField(FenBaoPage &page, QStringView name); // the page's own texts, not its rows
QString *textField(FenBao &row, QStringView name);
QString *textField(XiShu &weights, QStringView name);
QString *textField(JiQi &index, QStringView name);
QString *textField(ZhouQi &row, QStringView name);

// The named text, empty where the record has none of that name.
template <typename Record>
QString textOf(const Record &record, QStringView name)
{
    const QString *field = textField(const_cast<Record &>(record), name); // only read
    return field ? *field : QString();
}

} // namespace bidmodel
