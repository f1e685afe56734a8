#pragma once

#include "grid/model/celldefaults.h"
#include "grid/model/cellfields.h"
#include "grid/model/ntexts.h"
#include "platform/vb/numeric.h"

#include <QObject>
#include <QString>

#include <memory>

namespace lattix {

// The field set that a cell and a merged range share: content, format, edge lines, locks, protection and
// grading tags, grouped in the value types of cellfields.h. Plain fields are public members and change silently; every property put raises the item's
// change event once (Cell: CellPropertyChanged, MergedRange: RangePropertyChanged). Nothing in the grid
// listens to those events, so changing an item neither repaints nor tells the grid.
//
// A bare item has every field zero, empty or False; the collections' Add gives the defaults.
//
// Passwords are held as one-way verifiers: the Password put takes the typed password and keeps its verifier
// (the empty password stays empty), and Password reads the verifier back. A typed password is checked with
// cipher::verify. PasswordKey is kept with the item and stored with it.
class CellBase : public QObject, public EdgeWidths, public GradingTag, public EntryRules
{
    Q_OBJECT
    Q_PROPERTY(qint16 TagFlag MEMBER TagFlag)
    Q_PROPERTY(QString TagString MEMBER TagString)
    Q_PROPERTY(float TagMin MEMBER TagMin)
    Q_PROPERTY(float TagMax MEMBER TagMax)
    Q_PROPERTY(QString TagMethod MEMBER TagMethod)
    Q_PROPERTY(float TagWeight MEMBER TagWeight)
    Q_PROPERTY(float TagScore MEMBER TagScore)
    Q_PROPERTY(bool TagPassed MEMBER TagPassed)
    Q_PROPERTY(qint16 FlagDay MEMBER FlagDay)
    Q_PROPERTY(bool Encrypted MEMBER Encrypted)
    Q_PROPERTY(qint32 LineWidthL MEMBER LineWidthL)
    Q_PROPERTY(qint32 LineWidthT MEMBER LineWidthT)
    Q_PROPERTY(qint32 LineWidthR MEMBER LineWidthR)
    Q_PROPERTY(qint32 LineWidthB MEMBER LineWidthB)
    Q_PROPERTY(bool Locked MEMBER Locked)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(qint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(qint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(qint32 AlignMent READ AlignMent WRITE setAlignMent)
    Q_PROPERTY(qint32 PasswordType READ PasswordType WRITE setPasswordType)
    Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
    Q_PROPERTY(float FontSize READ FontSize WRITE setFontSize)
    Q_PROPERTY(bool FontUnderline READ FontUnderline WRITE setFontUnderline)
    Q_PROPERTY(bool FontItalic READ FontItalic WRITE setFontItalic)
    Q_PROPERTY(bool FontBold READ FontBold WRITE setFontBold)
    Q_PROPERTY(bool FontStrikethru READ FontStrikethru WRITE setFontStrikethru)
    Q_PROPERTY(bool RightLineLocked READ RightLineLocked WRITE setRightLineLocked)
    Q_PROPERTY(bool BottomLineLocked READ BottomLineLocked WRITE setBottomLineLocked)
    Q_PROPERTY(QString Password READ Password WRITE setPassword)
    Q_PROPERTY(QString PasswordKey READ PasswordKey WRITE setPasswordKey)
    Q_PROPERTY(bool AlreadyEncrypt READ AlreadyEncrypt WRITE setAlreadyEncrypt)
    Q_PROPERTY(bool LeftDiagonal READ LeftDiagonal WRITE setLeftDiagonal)
    Q_PROPERTY(bool RightDiagonal READ RightDiagonal WRITE setRightDiagonal)

public:
    // The display lines of Text, created on first use, so never absent when read.
    Q_INVOKABLE std::shared_ptr<lattix::nTexts> nTexts() const;
    // Attaches a line list (shared, not copied); no object leaves the item without a list until next use.
    Q_INVOKABLE void setnTexts(std::shared_ptr<lattix::nTexts> lines);
    // The display lines as nTexts would give them, read without making the list: a page of many thousand
    // cells would otherwise hold two objects more for each cell's one line.
    vb::Long lineCount() const;
    template<typename Visit> void forEachLine(Visit visit) const;

    const QString &Text() const { return m_text; }
    // Stores the text and splits it into display lines at CR LF only.
    void setText(const QString &text);
    vb::Long ForeColor() const { return m_format.ForeColor; }
    void setForeColor(vb::Long color);
    vb::Long BackColor() const { return m_format.BackColor; }
    void setBackColor(vb::Long color);
    vb::Long AlignMent() const { return m_format.AlignMent; }
    void setAlignMent(vb::Long alignment);
    vb::Long PasswordType() const { return m_protection.PasswordType; }
    void setPasswordType(vb::Long type);
    const QString &FontName() const { return m_format.FontName; }
    void setFontName(const QString &name);
    vb::Single FontSize() const { return m_format.FontSize; } // points
    void setFontSize(vb::Single points);
    bool FontUnderline() const { return m_format.FontUnderline; }
    void setFontUnderline(bool on);
    bool FontItalic() const { return m_format.FontItalic; }
    void setFontItalic(bool on);
    bool FontBold() const { return m_format.FontBold; }
    void setFontBold(bool on);
    bool FontStrikethru() const { return m_format.FontStrikethru; }
    void setFontStrikethru(bool on);
    bool RightLineLocked() const { return m_lineMarks.RightLineLocked; }
    void setRightLineLocked(bool on);
    bool BottomLineLocked() const { return m_lineMarks.BottomLineLocked; }
    void setBottomLineLocked(bool on);
    // The verifier of the password in force; empty when none.
    const QString &Password() const { return m_protection.Password; }
    // Takes a typed password. A double-byte character is refused through noticeRefusal; the old value stays.
    void setPassword(const QString &password);
    // Takes a verifier as it stands: for copies between items and for restoring stored items.
    void setPasswordVerifier(const QString &verifier);
    const QString &PasswordKey() const { return m_protection.PasswordKey; }
    // A double-byte character is refused through noticeRefusal; the old key stays.
    void setPasswordKey(const QString &key);
    bool AlreadyEncrypt() const { return m_protection.AlreadyEncrypt; }
    void setAlreadyEncrypt(bool on);
    bool LeftDiagonal() const { return m_lineMarks.LeftDiagonal; }
    void setLeftDiagonal(bool on);
    bool RightDiagonal() const { return m_lineMarks.RightDiagonal; }
    void setRightDiagonal(bool on);

    // The groups as values. A put of a held group (format, line marks, protection, all of the content)
    // raises the change event once; the plain groups change silently, as their fields do.
    const CellFormat &format() const { return m_format; }
    void setFormat(const CellFormat &format);
    const LineMarks &lineMarks() const { return m_lineMarks; }
    void setLineMarks(const LineMarks &marks);
    // Taken as it stands: the password is a verifier and the key is not checked again.
    const CellProtection &protection() const { return m_protection; }
    void setProtection(const CellProtection &protection);
    const EdgeWidths &edgeWidths() const { return *this; }
    void setEdgeWidths(const EdgeWidths &widths) { static_cast<EdgeWidths &>(*this) = widths; }
    const GradingTag &tag() const { return *this; }
    void setTag(const GradingTag &tag) { static_cast<GradingTag &>(*this) = tag; }
    const EntryRules &entryRules() const { return *this; }
    void setEntryRules(const EntryRules &rules) { static_cast<EntryRules &>(*this) = rules; }
    ItemContent content() const;
    // The text's display lines are rebuilt in the item's own line list.
    void setContent(const ItemContent &content);

protected:
    explicit CellBase(QObject *parent = nullptr) : QObject(parent) {}
    virtual void raiseChanged() = 0;

private:
    void storeText(const QString &text);

    // The line list once made. Until then the lines are Text's, split at CR LF, unless a list was attached
    // and then taken away (no lines).
    mutable std::shared_ptr<lattix::nTexts> m_nTexts;
    bool m_linesFromText = true;
    QString m_text;
    CellFormat m_format;
    LineMarks m_lineMarks;
    CellProtection m_protection;
};

// Calls visit(const QString &) for each line of a text split at CR LF: none for an empty text, and after the
// last CR LF the rest, even when empty.
template<typename Visit> void forEachTextLine(const QString &text, Visit visit)
{
    if (text.isEmpty())
        return;
    static const QString lineBreak = QStringLiteral("\r\n");
    if (!text.contains(lineBreak)) {
        visit(text);
        return;
    }
    for (const QString &line : text.split(lineBreak))
        visit(line);
}

// Calls visit(const QString &) for each display line, in order.
template<typename Visit> void CellBase::forEachLine(Visit visit) const
{
    if (m_nTexts) {
        for (const std::shared_ptr<nText> &line : *m_nTexts)
            visit(std::as_const(line->Text));
    } else if (m_linesFromText) {
        forEachTextLine(m_text, visit);
    }
}

// The two copies between items: everything but the place and the edge widths (text, format, line marks,
// protection, grading tag, entry rules), and the edge widths, which an item taken elsewhere may not want.
inline void copyItemContent(CellBase &target, const CellBase &source) { target.setContent(source.content()); }
inline void copyLineWidths(CellBase &target, const CellBase &source) { target.setEdgeWidths(source.edgeWidths()); }

// The protection of an item that has none: no password, the default key, guarding editing.
CellProtection noProtection();

// The optional arguments of Add that Cells and MergedRanges share, with the values a new item starts with.
struct ItemArgs
{
    QString Text;
    vb::Long ForeColor = defaults::foreColor;
    vb::Long BackColor = defaults::backColor;
    vb::Long AlignMent = defaults::alignment;
    QString FontName = defaults::fontName();
    vb::Integer FontSize = defaults::fontSize;
    bool FontUnderline = false;
    bool FontItalic = false;
    bool FontBold = false;
    bool FontStrikethru = false;
    vb::Long LineWidthL = defaults::lineWidth;
    vb::Long LineWidthT = defaults::lineWidth;
    vb::Long LineWidthR = defaults::lineWidth;
    vb::Long LineWidthB = defaults::lineWidth;
    bool Locked = false;
    vb::Integer TagFlag = defaults::tagFlag;
    bool Encrypted = false;
    bool AlreadyEncrypt = false;
    QString PasswordKey = defaults::passwordKey();
};

// Gives a new item the fields of args; the text's display lines come from Text.
void applyItemArgs(CellBase &item, const ItemArgs &args);

} // namespace lattix
