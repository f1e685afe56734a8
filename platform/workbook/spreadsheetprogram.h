#pragma once

#include <QString>
#include <QStringList>

namespace workbook {

class XlsxWorkbook;

// The desktop's program for xlsx workbooks, the one the export shows a workbook in.
class SpreadsheetProgram
{
public:
    virtual ~SpreadsheetProgram() = default;
    virtual bool isInstalled() const = 0;
    // Opens the file in the program; false when the program could not be started.
    virtual bool open(const QString &path) = 0;
};

// The program of the desktop (freedesktop.org application entries and MIME associations), opened through
// QDesktopServices. The folders are where it looks; by default the desktop's own.
class DesktopSpreadsheetProgram : public SpreadsheetProgram
{
public:
    DesktopSpreadsheetProgram();
    DesktopSpreadsheetProgram(QStringList applicationDirs, QStringList configDirs);

    bool isInstalled() const override;
    bool open(const QString &path) override;

private:
    QStringList m_applicationDirs;
    QStringList m_configDirs;
};

// The program in force: the desktop's unless a test or host installed another.
SpreadsheetProgram &spreadsheetProgram();
// Installs a program (not owned); nullptr restores the desktop's.
void setSpreadsheetProgram(SpreadsheetProgram *program);

// Says that no spreadsheet program is installed or that it cannot be used (critical box).
void reportNoSpreadsheetProgram();

// Writes the workbook to a new file named after its sheet, in a folder of its own under the temporary location,
// and opens it in the spreadsheet program. Without a usable program it says so and returns false; a workbook
// that cannot be written raises vb::RuntimeError.
bool showInSpreadsheetProgram(const XlsxWorkbook &book);

} // namespace workbook
