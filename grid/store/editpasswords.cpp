// Edit passwords of cells and merged ranges: the protectable mark over a selection (EncryptEdit, DeEncrypt),
// the password of the current item (MakeCellRangePassword, CancelCellRangePassword) and one password for a
// whole selection (MakeBatchCellRangePassword). Items keep only the verifier of their password.
#include "grid/model/objectref.h"
#include "grid/store/itemprotection.h"
#include "grid/store/passworddialogs.h"
#include "grid/store/protecteditems.h"
#include "grid/view/qgrid2.h"
#include "platform/cipher/verifier.h"
#include "platform/ui/service.h"

#include <QSet>

#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

using Prefixes = std::array<const char16_t *, 3>; // by region: main body, sub-title band, foot band

// The kind serves directly as the array index, so the order of the region kinds must match the
// order body, sub-title, foot used in the Prefixes tables.
QString prefix(const Prefixes &prefixes, const CellRegion &region)
{
    return QString::fromUtf16(prefixes[region.kind]);
}

void notice(const QString &text)
{
    ui::messageBox(text, ui::Icon::Information, ui::Buttons::Ok, u"消息"_s);
}

// Sets both flags that needsPassword tests, so the password is in force from here on. The type
// matters too: clearItemPassword and batchRefusal tell a signature from an edit password by it.
void setEditPassword(CellBase &item, const QString &verifier)
{
    item.Encrypted = true;
    item.setAlreadyEncrypt(true);
    item.setPasswordVerifier(verifier);
    item.setPasswordType(ToEdit);
}

// Expects an item that is locked or already has a password; a free one would get a refusal text
// too. The lock is tested first, so a locked item that also carries a signature is reported as
// locked.
QString batchRefusal(const CellRegion &region, const RegionItem &at)
{
    const CellBase &item = at.item();
    const bool sign = item.PasswordType() != ToEdit;
    if (!at.range) {
        if (item.Locked) return u"列的单元格已经被锁定，对该单元格的加密操作被拒绝！"_s;
        return sign ? u"列的单元格已经被签名密码加密，对该单元格的加密操作被拒绝！"_s
                    : u"列的单元格已经被加密，对该单元格的加密操作被拒绝！"_s;
    }
    if (item.Locked) return u"列的合并单元格区域已经被锁定，对该合并单元格区域的加密操作被拒绝！"_s;
    if (!sign) return u"列的合并单元格区域已经被加密，对该合并单元格区域的加密操作被拒绝！"_s;
    return region.kind == CellRegion::Sub
               ? u"列的合并单元格区域已经签名密码被加密，对该合并单元格区域的加密操作被拒绝！"_s
               : u"列的合并单元格区域已经被签名密码加密，对该合并单元格区域的加密操作被拒绝！"_s;
}

} // namespace

// Marks only; no password is set here. needsPassword also wants AlreadyEncrypt, so an item without
// a password stays open to editing after it is marked. A refused item does not stop the walk. A
// merged range is met at each of its selected cells, but marking it again leaves the same state.
void markSelection(QGrid2 &grid, vb::Long passwordType)
{
    static constexpr Prefixes cellPrefixes{u"正文表格位于第", u"眉签表格位于第", u"脚签表格位于第"};
    static constexpr Prefixes rangePrefixes{u"正文表格起始行列号位于第", u"眉签表格起始行列号位于第",
                                            u"脚签表格起始行列号位于第"};
    const std::optional<CellRegion> region = focusedRegion(grid);
    if (!region) return;
    const std::optional<Span> span = selectionSpan(*region);
    if (!span) return;
    for (vb::Long r = span->top; r <= span->bottom; ++r) {
        for (vb::Long c = span->left; c <= span->right; ++c) {
            const RegionItem at = itemAt(*region, r, c);
            CellBase &item = at.item();
            if (item.Locked) {
                warn(u"单元格已经被锁定，拒绝操作！"_s);
            } else if (needsPassword(item)) {
                warn(placeMessage(prefix(at.range ? rangePrefixes : cellPrefixes, *region), r, c,
                                  passwordInForceSuffix(item, at.range)));
            } else {
                item.Encrypted = true;
                item.setPasswordType(passwordType);
            }
        }
    }
}

void QGrid2::EncryptEdit()
{
    markSelection(*this, ToEdit);
}

// Every selected cell is visited; a merged range is decided once, at its first selected cell.
void QGrid2::DeEncrypt()
{
    static constexpr Prefixes cellPrefixes{u"正文表格位于第", u"眉签位于第", u"脚签位于第"};
    static constexpr Prefixes rangePrefixes{u"正文表格起始行列号位于第", u"眉签起始行列号位于第",
                                            u"脚签起始行列号位于第"};
    const std::optional<CellRegion> region = focusedRegion(*this);
    if (!region) return;
    const std::optional<Span> span = selectionSpan(*region);
    if (!span) return;
    // Holds the ranges already dealt with in this call, by address. Without it, a 2 by 2 range
    // would be unmarked at its first cell and then refused as not marked at the other three.
    QSet<const lattix::MergedRange *> decided;
    for (vb::Long r = span->top; r <= span->bottom; ++r) {
        for (vb::Long c = span->left; c <= span->right; ++c) {
            const RegionItem at = itemAt(*region, r, c);
            if (at.range) {
                if (decided.contains(at.range)) continue;
                decided.insert(at.range);
            }
            CellBase &item = at.item();
            if (!item.Encrypted) {
                warn(u"非加密单元格类型，拒绝操作！"_s);
            } else if (item.AlreadyEncrypt()) {
                warn(placeMessage(prefix(at.range ? rangePrefixes : cellPrefixes, *region), r, c,
                                  passwordInForceSuffix(item, at.range)));
            } else {
                item.Encrypted = false;
            }
        }
    }
}

// The signature test reads AlreadyEncrypt, so it has to run before that flag is cleared. With
// unmark False the item keeps its Encrypted mark but holds no password. The password type is left
// as it was.
void QGrid2::clearItemPassword(const QString &label, PagePainter::Region region, CellBase &item, bool unmark)
{
    if (item.AlreadyEncrypt() && item.PasswordType() != ToEdit) refreshItemText(label, region, &item, {});
    if (unmark) item.Encrypted = false;
    item.setAlreadyEncrypt(false);
    item.setPasswordVerifier({});
}

// Works as a switch on the current item alone: with a password in place it offers to cancel it,
// otherwise it sets a new one. The item need not be marked beforehand, because setEditPassword
// marks it.
void QGrid2::MakeCellRangePassword()
{
    const std::optional<CellRegion> region = focusedRegionFootFirst(*this);
    if (!region) return;
    const RegionItem at = currentItem(*this, *region);
    CellBase &item = at.item();
    if (item.Locked) {
        warn(u"单元格已经被锁定，拒绝操作！"_s);
        return;
    }
    // True for a single foot-band cell, not a merged range; it picks both the wording of the
    // question and the dialog for a new password.
    const bool footCell = region->kind == CellRegion::Foot && !at.range;
    if (item.AlreadyEncrypt()) {
        const QString question = footCell && item.PasswordType() == toSign
                                     ? u"单元格已经被签名密码加密！是否要取消签名密码？"_s
                                     : u"已经加密！是否要取消加密？"_s;
        if (ui::messageBox(question, ui::Icon::Information, ui::Buttons::YesNo, u"消息"_s) != ui::Answer::Yes)
            return;
        frmPassword form(this);
        form.exec();
        if (!form.OK || !passwordOpens(item, form.Password)) return;
        clearItemPassword(u"MakeCellRangePassword"_s, paintRegion(*region), item, true);
        Q_EMIT Changed();
        return;
    }
    QString password;
    // This dialog refuses an empty text itself, so only the other branch needs acceptNewPassword.
    // frmPassword lets an empty text through and has closed by then, so the refusal ends the
    // operation.
    if (footCell) {
        frmSetTablePassword form(this);
        form.exec();
        if (!form.OK) return;
        password = form.Password;
    } else {
        frmPassword form(this);
        form.exec();
        if (!form.OK || !acceptNewPassword(form.Password)) return;
        password = form.Password;
    }
    setEditPassword(item, cipher::makeVerifier(password));
    Q_EMIT Changed();
}

void QGrid2::MakeBatchCellRangePassword()
{
    static constexpr Prefixes cellPrefixes{u"位于表格正文第", u"位于表格眉签第", u"位于表格脚签第"};
    static constexpr Prefixes rangePrefixes{u"起始行列位于表格正文第", u"起始行列位于表格眉签第",
                                            u"起始行列位于表格脚签第"};
    // The busy pointer covers the look-up, is dropped while the dialog waits for the user, and
    // comes back for the verifier and the loop.
    std::optional<ui::BusyPointer> busy(std::in_place);
    const std::optional<CellRegion> region = focusedRegionFootFirst(*this);
    if (!region) return;
    const std::optional<Span> span = selectionSpan(*region);
    if (!span) return;
    busy.reset();
    frmSetTablePassword form(this);
    form.exec();
    if (!form.OK) return;
    busy.emplace();
    // One verifier for every item: the password is the same, and each verifier costs real time.
    const QString verifier = cipher::makeVerifier(form.Password);
    for (vb::Long r = span->top; r <= span->bottom; ++r) {
        for (vb::Long c = span->left; c <= span->right; ++c) {
            const RegionItem at = itemAt(*region, r, c);
            CellBase &item = at.item();
            const QString place = prefix(at.range ? rangePrefixes : cellPrefixes, *region);
            if (item.Locked)
                warn(placeMessage(place, r, c, batchRefusal(*region, at)));
            else if (item.AlreadyEncrypt())
                notice(placeMessage(place, r, c, batchRefusal(*region, at)));
            else
                setEditPassword(item, verifier);
            // Skips the rest of the range in this row: for a range over columns 2 to 4 met at
            // column 2, c becomes 4 and the loop goes on at 5. Otherwise column 3 would find the
            // password just set and report a refusal.
            if (at.range) c = at.range->EndCol;
        }
    }
}

// Refusals come before the dialog, in this order: locked, not marked, marked without a password.
// The typed text is checked against the item's verifier, for a signature as for an edit password;
// success removes the mark too.
void QGrid2::CancelCellRangePassword()
{
    const std::optional<CellRegion> region = focusedRegionFootFirst(*this);
    if (!region) return;
    CellBase &item = currentItem(*this, *region).item();
    if (item.Locked) {
        warn(u"单元格已经被锁定，拒绝操作！"_s);
        return;
    }
    if (!item.Encrypted) {
        notice(u"非加密类型单元格！"_s);
        return;
    }
    if (!item.AlreadyEncrypt()) {
        notice(region->kind == CellRegion::Body ? u"尚未加密？"_s : u"尚未加密！"_s);
        return;
    }
    frmPassword form(this);
    form.exec();
    if (!form.OK || !passwordOpens(item, form.Password)) return;
    clearItemPassword(u"CancelCellRangePassword"_s, paintRegion(*region), item, true);
    Q_EMIT Changed();
}

} // namespace lattix
