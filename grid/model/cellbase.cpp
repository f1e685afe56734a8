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

} // namespace lattix
