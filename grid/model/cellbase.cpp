#include "grid/model/cellbase.h"

#include "grid/model/passwordtext.h"
#include "platform/cipher/verifier.h"

using namespace Qt::StringLiterals;

namespace lattix {

std::shared_ptr<nTexts> CellBase::nTexts() const
{
    if (!m_nTexts)
        m_nTexts = std::make_shared<lattix::nTexts>();
    return m_nTexts;
}

void CellBase::setnTexts(std::shared_ptr<lattix::nTexts> lines) { m_nTexts = std::move(lines); }

void CellBase::setText(const QString &text)
{
    m_text = text;
    const auto lines = nTexts();
    lines->Clear();
    if (!text.isEmpty()) {
        static const QString lineBreak = u"\r\n"_s;
        qsizetype start = 0;
        for (qsizetype found = text.indexOf(lineBreak, start); found >= 0; found = text.indexOf(lineBreak, start)) {
            lines->Add(text.mid(start, found - start));
            start = found + lineBreak.size();
        }
        // The rest after the last CR LF is the last line, even when empty; without CR LF the whole text.
        lines->Add(text.mid(start));
    }
    raiseChanged();
}

void CellBase::setForeColor(vb::Long color)
{
    m_foreColor = color;
    raiseChanged();
}

void CellBase::setBackColor(vb::Long color)
{
    m_backColor = color;
    raiseChanged();
}

void CellBase::setAlignMent(vb::Long alignment)
{
    m_alignMent = alignment;
    raiseChanged();
}

void CellBase::setPasswordType(vb::Long type)
{
    m_passwordType = type;
    raiseChanged();
}

void CellBase::setFontName(const QString &name)
{
    m_fontName = name;
    raiseChanged();
}

void CellBase::setFontSize(vb::Single points)
{
    m_fontSize = points;
    raiseChanged();
}

void CellBase::setFontUnderline(bool on)
{
    m_fontUnderline = on;
    raiseChanged();
}

void CellBase::setFontItalic(bool on)
{
    m_fontItalic = on;
    raiseChanged();
}

void CellBase::setFontBold(bool on)
{
    m_fontBold = on;
    raiseChanged();
}

void CellBase::setFontStrikethru(bool on)
{
    m_fontStrikethru = on;
    raiseChanged();
}

void CellBase::setRightLineLocked(bool on)
{
    m_rightLineLocked = on;
    raiseChanged();
}

void CellBase::setBottomLineLocked(bool on)
{
    m_bottomLineLocked = on;
    raiseChanged();
}

void CellBase::setPassword(const QString &password)
{
    if (!acceptPasswordText(password, passwordRefusal()))
        return;
    m_password = cipher::makeVerifier(password);
    raiseChanged();
}

void CellBase::setPasswordVerifier(const QString &verifier)
{
    m_password = verifier;
    raiseChanged();
}

void CellBase::setPasswordKey(const QString &key)
{
    if (!acceptPasswordText(key, keyRefusal()))
        return;
    m_passwordKey = key;
    raiseChanged();
}

void CellBase::setAlreadyEncrypt(bool on)
{
    m_alreadyEncrypt = on;
    raiseChanged();
}

void CellBase::setLeftDiagonal(bool on)
{
    m_leftDiagonal = on;
    raiseChanged();
}

void CellBase::setRightDiagonal(bool on)
{
    m_rightDiagonal = on;
    raiseChanged();
}

void copyItemContent(CellBase &target, const CellBase &source)
{
    target.setText(source.Text());
    target.setForeColor(source.ForeColor());
    target.setBackColor(source.BackColor());
    target.setAlignMent(source.AlignMent());
    target.setFontName(source.FontName());
    target.setFontSize(source.FontSize());
    target.setFontUnderline(source.FontUnderline());
    target.setFontItalic(source.FontItalic());
    target.setFontBold(source.FontBold());
    target.setFontStrikethru(source.FontStrikethru());
    target.setRightLineLocked(source.RightLineLocked());
    target.setBottomLineLocked(source.BottomLineLocked());
    target.Locked = source.Locked;
    target.setAlreadyEncrypt(source.AlreadyEncrypt());
    target.Encrypted = source.Encrypted;
    target.setPasswordVerifier(source.Password());
    target.setPasswordKey(source.PasswordKey());
    target.setPasswordType(source.PasswordType());
    target.TagFlag = source.TagFlag;
    target.TagString = source.TagString;
    target.TagMin = source.TagMin;
    target.TagMax = source.TagMax;
    target.TagMethod = source.TagMethod;
    target.TagWeight = source.TagWeight;
    target.TagScore = source.TagScore;
    target.TagPassed = source.TagPassed;
    target.FlagDay = source.FlagDay;
    target.setLeftDiagonal(source.LeftDiagonal());
    target.setRightDiagonal(source.RightDiagonal());
}

void applyItemArgs(CellBase &item, const ItemArgs &args)
{
    item.setText(args.Text);
    item.setForeColor(args.ForeColor);
    item.setBackColor(args.BackColor);
    item.setAlignMent(args.AlignMent);
    item.setFontName(args.FontName);
    item.setFontSize(vb::Single(args.FontSize));
    item.setFontUnderline(args.FontUnderline);
    item.setFontItalic(args.FontItalic);
    item.setFontBold(args.FontBold);
    item.setFontStrikethru(args.FontStrikethru);
    item.LineWidthL = args.LineWidthL;
    item.LineWidthT = args.LineWidthT;
    item.LineWidthR = args.LineWidthR;
    item.LineWidthB = args.LineWidthB;
    item.Locked = args.Locked;
    item.TagFlag = args.TagFlag;
    item.Encrypted = args.Encrypted;
    item.setAlreadyEncrypt(args.AlreadyEncrypt);
    item.setPasswordKey(args.PasswordKey);
}

void copyLineWidths(CellBase &target, const CellBase &source)
{
    target.LineWidthL = source.LineWidthL;
    target.LineWidthT = source.LineWidthT;
    target.LineWidthR = source.LineWidthR;
    target.LineWidthB = source.LineWidthB;
}

} // namespace lattix
