// The grid's export to a workbook: the page laid into a worksheet, saved as an xlsx file or shown in the
// desktop's spreadsheet program (saved where the user says where the desktop has none).
#include "grid/store/sheetexport.h"
#include "grid/view/qgrid2.h"
#include "platform/ui/service.h"
#include "platform/vb/error.h"
#include "platform/widgets/commondialog.h"
#include "platform/workbook/sheetobject.h"
#include "platform/workbook/spreadsheetprogram.h"
#include "platform/workbook/xlsxworkbook.h"

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

// The worksheet named after the table with the page laid into it. A failure while laying is shown in the
// control's box and the workbook goes on with what was laid, as the spreadsheet program kept it.
void fillWorkbook(QGrid2 &grid, workbook::XlsxWorkbook &book, const QString &title)
{
    book.setSheetName(title);
    workbook::SheetObject sheet(book.sheet());
    try {
        grid.ReadData(&sheet);
    } catch (const std::exception &error) {
        ui::showControlError(u"ReadData"_s, error);
    }
}

// Where the user wants the workbook, offered under its sheet's name; empty when the user cancels.
QString askWorkbookPath(const workbook::XlsxWorkbook &book)
{
    widgets::CommonDialog dialog;
    dialog.DialogTitle = u"保存工作簿"_s;
    dialog.Filter = u"Excel 工作簿(*.xlsx)|*.xlsx"_s;
    dialog.DefaultExt = u"xlsx"_s;
    dialog.FileName = book.sheetName() + u".xlsx"_s;
    dialog.Flags = widgets::FileFlags::OverwritePrompt | widgets::FileFlags::HideReadOnly |
                   widgets::FileFlags::PathMustExist;
    dialog.CancelError = true;
    try {
        dialog.ShowSave();
    } catch (const vb::RuntimeError &error) {
        if (error.number() == vb::ErrorNumber::DialogCancelled)
            return {};
        throw;
    }
    return dialog.FileName;
}

} // namespace

void QGrid2::ReadData(QObject *WS)
{
    if (!WS)
        throw vb::RuntimeError(vb::ErrorNumber::ObjectNotSet, u"ReadData"_s);
    auto *sheet = qobject_cast<workbook::SheetObject *>(WS);
    if (!sheet)
        throw vb::RuntimeError(vb::ErrorNumber::TypeMismatch, u"ReadData"_s);
    ProgressValue = 0;
    layPageIntoSheet(page(), sheet->sheet(), [this](vb::Long count) {
        ProgressValue = vb::Single(count);
        ui::service().processEvents();
        Q_EMIT ExportProgressChanged();
    });
}

// Where the desktop has no program for workbooks, the workbook is saved where the user says, and the user is
// told where it went.
void QGrid2::ExportToExcel()
{
    workbook::XlsxWorkbook book;
    {
        const ui::BusyPointer busy;
        fillWorkbook(*this, book, m_title);
    }
    try {
        if (workbook::spreadsheetProgram().isInstalled()) {
            workbook::showInSpreadsheetProgram(book);
            return;
        }
        const QString path = askWorkbookPath(book);
        if (path.isEmpty())
            return;
        book.save(path);
        ui::messageBox(u"工作簿已保存到：\r\n"_s + path, ui::Icon::Information);
    } catch (const std::exception &error) {
        ui::showControlError(u"ExportToExcel"_s, error);
    }
}

// Writing a file needs no spreadsheet program. A name that does not end in ".xlsx" (any case) gets it: the
// file holds that format.
void QGrid2::SaveAsExcelFile(const QString &FileName)
{
    workbook::XlsxWorkbook book;
    {
        const ui::BusyPointer busy;
        fillWorkbook(*this, book, m_title);
    }
    try {
        const QString extension = u".xlsx"_s;
        book.save(FileName.endsWith(extension, Qt::CaseInsensitive) ? FileName : FileName + extension);
    } catch (const std::exception &error) {
        ui::showControlError(u"SaveAsExcelFile"_s, error);
    }
}

} // namespace lattix
