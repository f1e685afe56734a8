/*
 * Supplies two ready-made string lists: a constant set of phrases, and one date spelled in several
 * formats. Both are built anew on each call and share no state, so a caller may change its copy
 * freely.
 */
#include "grid/model/picklists.h"

using namespace Qt::StringLiterals;

namespace lattix {

QStringList passFailPhrases()
{
    // The header promises both the number of phrases and their order, so adding, dropping or
    // moving an entry means changing its comment too.
    return {
        u"合格。"_s,
        u"符合设计要求。"_s,
        u"符合规范要求。"_s,
        u"符合设计及规范要求。"_s,
        u"满足设计要求。"_s,
        u"满足规范要求。"_s,
        u"满足设计及规范要求。"_s,
        u"经检查，符合设计要求。"_s,
        u"经检查，符合规范要求。"_s,
        u"经检查，符合设计及规范要求。"_s,
        u"经检查，满足设计要求。"_s,
        u"经检查，满足规范要求。"_s,
        u"经检查，满足设计及规范要求。"_s,
        u"经自检，符合设计要求。"_s,
        u"经自检，符合规范要求。"_s,
        u"经自检，符合设计及规范要求。"_s,
        u"经自检，满足设计要求。"_s,
        u"经自检，满足规范要求。"_s,
        u"经自检，满足设计及规范要求。"_s,
        u"经抽检，符合设计要求。"_s,
        u"经抽检，符合规范要求。"_s,
        u"经抽检，符合设计及规范要求。"_s,
        u"经抽检，满足设计要求。"_s,
        u"经抽检，满足规范要求。"_s,
        u"经抽检，满足设计及规范要求。"_s,
        u"不合格。"_s,
        u"不符合设计要求。"_s,
        u"不符合规范要求。"_s,
        u"不符合设计及规范要求。"_s,
        u"不满足设计要求。"_s,
        u"不满足规范要求。"_s,
        u"不满足设计及规范要求。"_s,
        u"不经检查，符合设计要求。"_s,
        u"经检查，不符合规范要求。"_s,
        u"经检查，不符合设计及规范要求。"_s,
        u"经检查，不满足设计要求。"_s,
        u"经检查，不满足规范要求。"_s,
        u"经检查，不满足设计及规范要求。"_s,
        u"经自检，不符合设计要求。"_s,
        u"经自检，不符合规范要求。"_s,
        u"经自检，不符合设计及规范要求。"_s,
        u"经自检，不满足设计要求。"_s,
        u"经自检，不满足规范要求。"_s,
        u"经自检，不满足设计及规范要求。"_s,
        u"经抽检，不符合设计要求。"_s,
        u"经抽检，不符合规范要求。"_s,
        u"经抽检，不符合设计及规范要求。"_s,
        u"经抽检，不满足设计要求。"_s,
        u"经抽检，不满足规范要求。"_s,
        u"经抽检，不满足设计及规范要求。"_s,
    };
}

QStringList dateChoices(const QDate &day)
{
    // For 5 March 2024 the parts are "2024", "3" and "5", and the padded ones "03" and "05",
    // giving 2024/03/05 first and 2024/3/5 second. The year is not padded. An invalid QDate
    // reports 0 for its parts, so the first entry becomes 0/00/00.
    const QString year = QString::number(day.year());
    const QString month = QString::number(day.month());
    const QString date = QString::number(day.day());
    const QString month2 = month.rightJustified(2, u'0');
    const QString date2 = date.rightJustified(2, u'0');
    return {
        year + u'/' + month2 + u'/' + date2,
        year + u'/' + month + u'/' + date,
        year + u'.' + month2 + u'.' + date2,
        year + u'.' + month + u'.' + date,
        year + u"年"_s + month + u"月"_s + date + u"日"_s,
        year + u"年"_s + month2 + u"月"_s + date2 + u"日"_s,
    };
}

} // namespace lattix
