/*
 * Keeps the display lines of a text as shared objects in the order they were added, and describes
 * the collection to automation hosts.
 */
#include "grid/model/ntexts.h"

using namespace Qt::StringLiterals;

namespace lattix {

const automation::Interface &nTexts::dispatchInterface()
{
    using automation::MemberKind;
    static const automation::Interface table(u"nTexts"_s, {
        {u"Add"_s, 0x60030000, MemberKind::Method, 1},
        {u"Count"_s, 0x60030001, MemberKind::Method, 1},
        {u"NewEnum"_s, -4, MemberKind::Method, 1},
        {u"Clear"_s, 0x60030002, MemberKind::Method, 1},
    });
    return table;
}

std::shared_ptr<nText> nTexts::Add(const QString &Text)
{
    auto line = std::make_shared<nText>();
    line->Text = Text;
    m_lines.push_back(line);
    return line;
}

// The list is a snapshot holding the same line objects: a line added later is not in it, but a
// changed Text shows through.
QVariantList nTexts::NewEnum() const
{
    QVariantList items;
    for (const auto &line : m_lines)
        items << QVariant::fromValue(line);
    return items;
}

void nTexts::Clear()
{
    // From the last line to the first, as the lines were always removed.
    while (!m_lines.empty())
        m_lines.pop_back();
}

// Unlike NewEnum this copies the strings, so later changes to a line do not reach the result.
QStringList nTexts::texts() const
{
    QStringList result;
    for (const auto &line : m_lines)
        result << line->Text;
    return result;
}

} // namespace lattix
