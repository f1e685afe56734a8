// Members of the control that other parts of the library fill in. Each is declared with its final signature
// and dispatch identifier and, until it is built, raises run-time error 438 (the object does not support the
// member), so no caller takes it for done. The private routines that built code calls on every message, edit
// or repaint (the message handler, the selection growth, the painters of the drawing objects) do nothing
// until their part is built: a page with drawing objects paints without them.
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

// ---- Filled in with the drawing objects ----
void QGrid2::DeleteLine()
{
    notBuilt(u"DeleteLine"_s);
}
void QGrid2::DeleteCircle()
{
    notBuilt(u"DeleteCircle"_s);
}
void QGrid2::DeleteRect()
{
    notBuilt(u"DeleteRect"_s);
}
void QGrid2::DeleteTri()
{
    notBuilt(u"DeleteTri"_s);
}
void QGrid2::DeleteText()
{
    notBuilt(u"DeleteText"_s);
}
vb::Long QGrid2::GetTextPotID(vb::Single, vb::Single)
{
    notBuilt(u"GetTextPotID"_s);
}
vb::Long QGrid2::GetLineID(vb::Single, vb::Single)
{
    notBuilt(u"GetLineID"_s);
}
vb::Long QGrid2::GetCircleID(float &, float &)
{
    notBuilt(u"GetCircleID"_s);
}
vb::Long QGrid2::GetTriID(vb::Single, vb::Single)
{
    notBuilt(u"GetTriID"_s);
}
vb::Long QGrid2::GetRectID(vb::Single, vb::Single)
{
    notBuilt(u"GetRectID"_s);
}
void QGrid2::ShowObjText2()
{
    notBuilt(u"ShowObjText2"_s);
}
void QGrid2::Text2_Validate(bool &)
{
    notBuilt(u"Text2_Validate"_s);
}
void QGrid2::DrawLineObject(gdi::DrawingContext &, const lattix::LLine &, vb::Single, vb::Single, vb::Single)
{
    notBuilt(u"DrawLineObject"_s);
}
void QGrid2::DrawCircleObject(gdi::DrawingContext &, const lattix::CCircle &, vb::Single, vb::Single, vb::Single)
{
    notBuilt(u"DrawCircleObject"_s);
}
void QGrid2::DrawTriObject(gdi::DrawingContext &, const lattix::TTriangle &, vb::Single, vb::Single, vb::Single)
{
    notBuilt(u"DrawTriObject"_s);
}
void QGrid2::DrawRectObject(gdi::DrawingContext &, const lattix::RRectangle &, vb::Single, vb::Single, vb::Single)
{
    notBuilt(u"DrawRectObject"_s);
}
void QGrid2::DrawTextObject(vb::Integer, gdi::DrawingContext &, const lattix::TextPot &, vb::Single, vb::Single,
                            vb::Single, QObject *)
{
    notBuilt(u"DrawTextObject"_s);
}

// ---- Filled in with the layout pass and the page painter ----
void QGrid2::PrintData(QObject *, float &)
{
    notBuilt(u"PrintData"_s);
}
void QGrid2::DrawRuler()
{
    notBuilt(u"DrawRuler"_s);
}
void QGrid2::ShowRuler(bool)
{
    notBuilt(u"ShowRuler"_s);
}
void QGrid2::FaceDefault()
{
    notBuilt(u"FaceDefault"_s);
}
void QGrid2::FaceGold()
{
    notBuilt(u"FaceGold"_s);
}
void QGrid2::FaceBlue()
{
    notBuilt(u"FaceBlue"_s);
}
void QGrid2::FaceOlive()
{
    notBuilt(u"FaceOlive"_s);
}
void QGrid2::FaceCool()
{
    notBuilt(u"FaceCool"_s);
}
void QGrid2::FaceSilver()
{
    notBuilt(u"FaceSilver"_s);
}

// ---- Filled in with the editing code ----
// The wheel and input-method text are not handled yet: the hook shows this failure in its "WinMsg" box.
void QGrid2::HookWinMsg1_WinMsg(qint32, qint32, qint32, qint32)
{
    notBuilt(u"HookWinMsg1_WinMsg"_s);
}
void QGrid2::GrowSelectionToRanges() {}
void QGrid2::ShowFocusRect(bool)
{
    notBuilt(u"ShowFocusRect"_s);
}
void QGrid2::CopyCell()
{
    notBuilt(u"CopyCell"_s);
}
void QGrid2::PasteCell()
{
    notBuilt(u"PasteCell"_s);
}
void QGrid2::CutCell()
{
    notBuilt(u"CutCell"_s);
}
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
void QGrid2::MouseWheel(qint16 &)
{
    notBuilt(u"MouseWheel"_s);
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
void QGrid2::ChineseCharIn(const QString &)
{
    notBuilt(u"ChineseCharIn"_s);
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
void QGrid2::UserControl_ReadProperties(const automation::PropertyBag &)
{
    notBuilt(u"UserControl_ReadProperties"_s);
}
void QGrid2::UserControl_WriteProperties(automation::PropertyBag &)
{
    notBuilt(u"UserControl_WriteProperties"_s);
}
vb::Long QGrid2::SaveData(QString &)
{
    notBuilt(u"SaveData"_s);
}
vb::Long QGrid2::LoadData(QString &)
{
    notBuilt(u"LoadData"_s);
}
vb::Long QGrid2::LoadDataNoPainting(QString &)
{
    notBuilt(u"LoadDataNoPainting"_s);
}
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
