#pragma once

#include "platform/workbook/sheetstate.h"

#include <QString>

namespace workbook {

// A workbook of one worksheet, kept in memory while it is laid and written as an xlsx file on save.
class XlsxWorkbook
{
public:
    Sheet &sheet() { return m_sheet; }
    const SheetState &sheetState() const { return m_sheet; }

    const QString &sheetName() const { return m_sheetName; }
    // Renames the sheet. A name the spreadsheet program refuses (empty, over 31 characters, one of : \ / ? * [ ],
    // or an apostrophe first or last) leaves the name as it was and returns false.
    bool setSheetName(const QString &name);

    // Writes the workbook under path, which must end in ".xlsx" (any case): to a temporary file beside it that
    // replaces the file only once it is complete. Failures are vb::RuntimeError naming the file; the file that
    // was there stays as it was.
    void save(const QString &path) const;

private:
    SheetState m_sheet;
    QString m_sheetName = QStringLiteral("Sheet1");
};

} // namespace workbook
