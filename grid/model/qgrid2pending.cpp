// Members of the control that other parts of the library fill in: each is declared with its final
// signature and dispatch identifier and does nothing yet.
#include "grid/model/qgrid2.h"

namespace lattix {

// ---- Filled in with the drawing objects; until then each does nothing. ----
void QGrid2::DeleteLine() {}
void QGrid2::DeleteCircle() {}
void QGrid2::DeleteRect() {}
void QGrid2::DeleteTri() {}
void QGrid2::DeleteText() {}
// This and the four lookups after it give -1 for whatever point is passed. The coordinates are
// unnamed because they are not read.
vb::Long QGrid2::GetTextPotID(vb::Single, vb::Single)
{
    return -1;
}
vb::Long QGrid2::GetLineID(vb::Single, vb::Single)
{
    return -1;
}
vb::Long QGrid2::GetCircleID(vb::Single, vb::Single)
{
    return -1;
}
vb::Long QGrid2::GetTriID(vb::Single, vb::Single)
{
    return -1;
}
vb::Long QGrid2::GetRectID(vb::Single, vb::Single)
{
    return -1;
}
void QGrid2::ShowObjText2() {}
// The drawing members take the context by reference and leave it untouched; the object to draw
// comes as const, so drawing may not alter it.
void QGrid2::DrawLineObject(gdi::DrawingContext &, const lattix::LLine &, vb::Single, vb::Single, vb::Single) {}
void QGrid2::DrawCircleObject(gdi::DrawingContext &, const lattix::CCircle &, vb::Single, vb::Single, vb::Single) {}
void QGrid2::DrawTriObject(gdi::DrawingContext &, const lattix::TTriangle &, vb::Single, vb::Single, vb::Single) {}
void QGrid2::DrawRectObject(gdi::DrawingContext &, const lattix::RRectangle &, vb::Single, vb::Single, vb::Single) {}
// Unlike the other drawing members, this one takes an Integer in front and a QObject pointer at
// the end, so the five cannot be called through one common signature.
void QGrid2::DrawTextObject(vb::Integer, gdi::DrawingContext &, const lattix::TextPot &, vb::Single, vb::Single,
                            vb::Single, QObject *)
{
}

// ---- Filled in with the layout pass and the page painter; until then each does nothing. ----
void QGrid2::PrintData(QObject *, vb::Single) {}
void QGrid2::DrawRuler() {}
// The flag is ignored and no state records it.
void QGrid2::ShowRuler(bool) {}
void QGrid2::FaceDefault() {}
void QGrid2::FaceGold() {}
void QGrid2::FaceBlue() {}
void QGrid2::FaceOlive() {}
void QGrid2::FaceCool() {}
void QGrid2::FaceSilver() {}

// ---- Filled in with the editing code; until then each does nothing. ----
void QGrid2::HookWinMsg1_WinMsg(qint32, qint32, qint32, qint32) {}
// Leaves the selection as it stands, so its corners remain those that setRows and setCols clip.
void QGrid2::GrowSelectionToRanges() {}
// PageWriter in pagetext.h has a member of the same name and parameter, so one filling routine can
// run on a control or on a bare page. Change the two together.
void QGrid2::ShowFocusRect(bool) {}
void QGrid2::setText(const QString &) {}
void QGrid2::CopyCell() {}
void QGrid2::PasteCell() {}
void QGrid2::CutCell() {}
void QGrid2::ClearCell() {}
void QGrid2::EditTitle() {}
void QGrid2::EditHighway() {}
// Starts no paint; the property setters repaint through repaintIfPainting instead.
void QGrid2::ForceRefresh() {}
void QGrid2::Copy() {}
void QGrid2::Cut() {}
void QGrid2::Paste() {}
void QGrid2::MouseWheel(vb::Integer) {}
void QGrid2::SetTagString(const QString &, const QString &, vb::Single) {}
void QGrid2::SetTagCurrency(vb::Single, vb::Single, const QString &, vb::Single) {}
void QGrid2::ClearTagData() {}
// This group takes its cell or range as a shared_ptr by value, so the object stays alive for the
// length of the call even if its collection drops it meanwhile.
void QGrid2::ShowMainCellText(std::shared_ptr<lattix::Cell>, vb::Long) {}
void QGrid2::ShowSubCellText(std::shared_ptr<lattix::Cell>, vb::Long) {}
void QGrid2::ShowFootCellText(std::shared_ptr<lattix::Cell>, vb::Long) {}
void QGrid2::ShowMainRangeText(std::shared_ptr<lattix::MergedRange>, vb::Long) {}
void QGrid2::ShowSubRangeText(std::shared_ptr<lattix::MergedRange>, vb::Long) {}
void QGrid2::ShowFootRangeText(std::shared_ptr<lattix::MergedRange>, vb::Long) {}
void QGrid2::UnitManage() {}
void QGrid2::PrintText(const QString &) {}
void QGrid2::PrintCellText(const QString &) {}
void QGrid2::PrintTextOptional(const QString &) {}
void QGrid2::ChineseCharIn(const QString &) {}
void QGrid2::SetRiQi() {}
void QGrid2::SetUnit() {}
void QGrid2::SetHeGe() {}
void QGrid2::SetCommon() {}
// The three text puts share names and parameters with PageWriter, whose counterparts serve a page
// without a control. Here the text is dropped; writeCellText in pagetext.h describes the write
// into the model, where a merged cell's text goes to its range.
void QGrid2::setCellText(vb::Long, vb::Long, const QString &) {}
void QGrid2::setSubCellText(vb::Long, vb::Long, const QString &) {}
void QGrid2::setFootCellText(vb::Long, vb::Long, const QString &) {}
// Cells and ranges have separate members because the text of a merged cell belongs to the covering
// range, the same split that TextTarget makes.
void QGrid2::RefreshMainCellText(std::shared_ptr<lattix::Cell>, const QString &) {}
void QGrid2::RefreshMainRangeText(std::shared_ptr<lattix::MergedRange>, const QString &) {}
void QGrid2::RefreshFootCellText(std::shared_ptr<lattix::Cell>, const QString &) {}
void QGrid2::RefreshSubCellText(std::shared_ptr<lattix::Cell>, const QString &) {}
void QGrid2::RefreshFootRangeText(std::shared_ptr<lattix::MergedRange>, const QString &) {}
void QGrid2::RefreshSubRangeText(std::shared_ptr<lattix::MergedRange>, const QString &) {}

// ---- Filled in with the persistence, protection and export code; until then each does nothing. ----
void QGrid2::UserControl_ReadProperties(const automation::PropertyBag &) {}
void QGrid2::UserControl_WriteProperties(automation::PropertyBag &) {}
void QGrid2::SaveData(const QString &) {}
// The loading members leave the grid, its counts and its cells as they were.
void QGrid2::LoadData(const QString &) {}
void QGrid2::LoadDataNoPainting(const QString &) {}
void QGrid2::ReadData(QObject *) {}
void QGrid2::ExportToExcel() {}
void QGrid2::SaveAsExcelFile(const QString &) {}
void QGrid2::SetLock() {}
void QGrid2::DisLock() {}
// Answers true without looking at a cell, so the result says nothing about a lock.
bool QGrid2::CheckCellLock()
{
    return true;
}
// Ignores its value and emits no propertyChanged, unlike the count setters.
void QGrid2::setTableLocked(bool) {}
void QGrid2::setPassword(const QString &) {}
void QGrid2::DeEncrypt() {}
void QGrid2::EncryptEdit() {}
void QGrid2::EncryptSign() {}
void QGrid2::Sign() {}
void QGrid2::CreateSigner() {}
void QGrid2::CancelSign() {}
void QGrid2::MakeCellRangePassword() {}
void QGrid2::MakeBatchCellRangePassword() {}
void QGrid2::CancelCellRangePassword() {}
void QGrid2::SetTablePassword() {}
void QGrid2::CancelTablePassword() {}
void QGrid2::ModifyTablePassword() {}

} // namespace lattix
