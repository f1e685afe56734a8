// Members of the control that other parts of the library fill in. Each is declared with its final signature
// and dispatch identifier and, until it is built, raises run-time error 438 (the object does not support the
// member), so no caller takes it for done.
#include "grid/view/qgrid2.h"

#include "platform/vb/error.h"

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

[[noreturn]] void notBuilt(const QString &member)
{
    throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, member);
}

} // namespace

// ---- Filled in with the editing code ----
void QGrid2::ClearCell()
{
    notBuilt(u"ClearCell"_s);
}
bool QGrid2::Copy()
{
    notBuilt(u"Copy"_s);
}
bool QGrid2::Cut()
{
    notBuilt(u"Cut"_s);
}
void QGrid2::Paste()
{
    notBuilt(u"Paste"_s);
}
void QGrid2::SetTagString(const QString &, const QString &, vb::Single)
{
    notBuilt(u"SetTagString"_s);
}
void QGrid2::SetTagCurrency(vb::Single, vb::Single, const QString &, vb::Single)
{
    notBuilt(u"SetTagCurrency"_s);
}
void QGrid2::ClearTagData()
{
    notBuilt(u"ClearTagData"_s);
}
void QGrid2::UnitManage()
{
    notBuilt(u"UnitManage"_s);
}
void QGrid2::PrintText(const QString &)
{
    notBuilt(u"PrintText"_s);
}
void QGrid2::PrintCellText(const QString &)
{
    notBuilt(u"PrintCellText"_s);
}
void QGrid2::PrintTextOptional(const QString &)
{
    notBuilt(u"PrintTextOptional"_s);
}
void QGrid2::SetRiQi()
{
    notBuilt(u"SetRiQi"_s);
}
void QGrid2::SetUnit()
{
    notBuilt(u"SetUnit"_s);
}
void QGrid2::SetHeGe()
{
    notBuilt(u"SetHeGe"_s);
}
void QGrid2::SetCommon()
{
    notBuilt(u"SetCommon"_s);
}

// ---- Filled in with the persistence, protection and export code ----
void QGrid2::setPassword(const QString &)
{
    notBuilt(u"Password"_s);
}
void QGrid2::DeEncrypt()
{
    notBuilt(u"DeEncrypt"_s);
}
void QGrid2::EncryptEdit()
{
    notBuilt(u"EncryptEdit"_s);
}
void QGrid2::EncryptSign()
{
    notBuilt(u"EncryptSign"_s);
}
void QGrid2::Sign()
{
    notBuilt(u"Sign"_s);
}
void QGrid2::CreateSigner()
{
    notBuilt(u"CreateSigner"_s);
}
void QGrid2::CancelSign()
{
    notBuilt(u"CancelSign"_s);
}
void QGrid2::MakeCellRangePassword()
{
    notBuilt(u"MakeCellRangePassword"_s);
}
void QGrid2::MakeBatchCellRangePassword()
{
    notBuilt(u"MakeBatchCellRangePassword"_s);
}
void QGrid2::CancelCellRangePassword()
{
    notBuilt(u"CancelCellRangePassword"_s);
}
void QGrid2::SetTablePassword()
{
    notBuilt(u"SetTablePassword"_s);
}
void QGrid2::CancelTablePassword()
{
    notBuilt(u"CancelTablePassword"_s);
}
void QGrid2::ModifyTablePassword()
{
    notBuilt(u"ModifyTablePassword"_s);
}

} // namespace lattix
