/*
 * Stores an item's text, format, line marks and protection, and reports each put of a held group
 * through the derived class's raiseChanged, after the value is stored. The display lines have two
 * sources, a line list or the text itself, and m_linesFromText tells whether the text may supply
 * them while no list exists. Text puts and whole-content copies both pass through storeText, which
 * keeps the two in step. Passwords are checked before they are stored, so a refused one changes
 * nothing and raises no event.
 */
#include "grid/model/cellbase.h"

#include "grid/model/passwordtext.h"
#include "platform/cipher/verifier.h"

using namespace Qt::StringLiterals;

namespace lattix {

std::shared_ptr<nTexts> CellBase::nTexts() const
{
    if (!m_nTexts) {
        // The list is filled before it is stored: forEachLine prefers m_nTexts once it is set, and
        // would walk the new empty list instead of the text.
        auto lines = std::make_shared<lattix::nTexts>();
        forEachLine([&lines](const QString &line) { lines->Add(line); });
        m_nTexts = std::move(lines);
    }
    return m_nTexts;
}

// Leaves the text as it is and raises no event. After a null list the item has no lines, even with
// text present, until the next text put.
void CellBase::setnTexts(std::shared_ptr<lattix::nTexts> lines)
{
    m_nTexts = std::move(lines);
    m_linesFromText = false;
}

vb::Long CellBase::lineCount() const
{
    if (m_nTexts)
        return m_nTexts->Count();
    if (!m_linesFromText || m_text.isEmpty())
        return 0;
    // Agrees with the split in forEachTextLine: "a", CR LF, "b", CR LF has two breaks and so three
    // lines, the last one empty.
    return vb::Long(m_text.count(u"\r\n"_s)) + 1;
}

void CellBase::setText(const QString &text)
{
    storeText(text);
    raiseChanged();
}

// A list already made (a host may hold it) is filled again; otherwise the lines are made when first asked for.
void CellBase::storeText(const QString &text)
{
    m_text = text;
    m_linesFromText = true;
    if (m_nTexts) {
        // The list is shared, so every other holder of it sees the new lines too.
        m_nTexts->Clear();
        forEachTextLine(m_text, [this](const QString &line) { m_nTexts->Add(line); });
    }
}

void CellBase::setForeColor(vb::Long color)
{
    m_format.ForeColor = color;
    raiseChanged();
}

void CellBase::setBackColor(vb::Long color)
{
    m_format.BackColor = color;
    raiseChanged();
}

void CellBase::setAlignMent(vb::Long alignment)
{
    m_format.AlignMent = alignment;
    raiseChanged();
}

void CellBase::setPasswordType(vb::Long type)
{
    m_protection.PasswordType = type;
    raiseChanged();
}

void CellBase::setFontName(const QString &name)
{
    m_format.FontName = name;
    raiseChanged();
}

void CellBase::setFontSize(vb::Single points)
{
    m_format.FontSize = points;
    raiseChanged();
}

void CellBase::setFontUnderline(bool on)
{
    m_format.FontUnderline = on;
    raiseChanged();
}

void CellBase::setFontItalic(bool on)
{
    m_format.FontItalic = on;
    raiseChanged();
}

void CellBase::setFontBold(bool on)
{
    m_format.FontBold = on;
    raiseChanged();
}

void CellBase::setFontStrikethru(bool on)
{
    m_format.FontStrikethru = on;
    raiseChanged();
}

void CellBase::setRightLineLocked(bool on)
{
    m_lineMarks.RightLineLocked = on;
    raiseChanged();
}

void CellBase::setBottomLineLocked(bool on)
{
    m_lineMarks.BottomLineLocked = on;
    raiseChanged();
}

void CellBase::setPassword(const QString &password)
{
    if (const auto refusal = passwordTextRefusal(password, passwordRefusal()))
        return noticeRefusal(*refusal);
    m_protection.Password = cipher::makeVerifier(password);
    raiseChanged();
}

// A verifier must come in here, since setPassword would make a verifier of the verifier and the
// typed password would no longer match.
void CellBase::setPasswordVerifier(const QString &verifier)
{
    m_protection.Password = verifier;
    raiseChanged();
}

void CellBase::setPasswordKey(const QString &key)
{
    if (const auto refusal = passwordTextRefusal(key, keyRefusal()))
        return noticeRefusal(*refusal);
    m_protection.PasswordKey = key;
    raiseChanged();
}

void CellBase::setAlreadyEncrypt(bool on)
{
    m_protection.AlreadyEncrypt = on;
    raiseChanged();
}

void CellBase::setLeftDiagonal(bool on)
{
    m_lineMarks.LeftDiagonal = on;
    raiseChanged();
}

void CellBase::setRightDiagonal(bool on)
{
    m_lineMarks.RightDiagonal = on;
    raiseChanged();
}

void CellBase::setFormat(const CellFormat &format)
{
    m_format = format;
    raiseChanged();
}

void CellBase::setLineMarks(const LineMarks &marks)
{
    m_lineMarks = marks;
    raiseChanged();
}

void CellBase::setProtection(const CellProtection &protection)
{
    m_protection = protection;
    raiseChanged();
}

ItemContent CellBase::content() const
{
    return {m_text, m_format, m_lineMarks, m_protection, tag(), entryRules()};
}

void CellBase::setContent(const ItemContent &content)
{
    // storeText rather than setText, so that the one event comes after all groups are in place.
    storeText(content.Text);
    m_format = content.format;
    m_lineMarks = content.lineMarks;
    m_protection = content.protection;
    setTag(content.tag);
    setEntryRules(content.entryRules);
    raiseChanged();
}

CellProtection noProtection() { return {false, {}, defaults::passwordKey(), ToEdit}; }

void applyItemArgs(CellBase &item, const ItemArgs &args)
{
    item.setText(args.Text);
    // Values are matched to fields by position, so their order must follow CellFormat.
    item.setFormat({args.ForeColor, args.BackColor, args.AlignMent, args.FontName, vb::Single(args.FontSize),
                    args.FontUnderline, args.FontItalic, args.FontBold, args.FontStrikethru});
    item.setEdgeWidths({args.LineWidthL, args.LineWidthT, args.LineWidthR, args.LineWidthB});
    item.Locked = args.Locked;
    item.TagFlag = args.TagFlag;
    item.Encrypted = args.Encrypted;
    item.setAlreadyEncrypt(args.AlreadyEncrypt);
    // This put checks the key, and a refused one leaves the item's earlier key.
    item.setPasswordKey(args.PasswordKey);
}

} // namespace lattix
