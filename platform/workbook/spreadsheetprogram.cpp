/*
 * Finds out whether the desktop has a program for xlsx workbooks and shows a workbook in it. The
 * search reads desktop entries for a declared MIME type, then falls back on the associations in
 * mimeapps.list. Showing a workbook asks the program in force whether it is installed, saves into
 * a fresh temporary folder and opens the file from there. The program in force is one shared
 * pointer, with the desktop's own program standing in while it is null.
 */
#include "platform/workbook/spreadsheetprogram.h"

#include "platform/ui/service.h"
#include "platform/vb/error.h"
#include "platform/workbook/xlsxworkbook.h"

#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

using namespace Qt::StringLiterals;

namespace workbook {
namespace {

const QString xlsxMimeType = u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s;

// The lines of one group of a desktop-entry style file.
QStringList groupLines(const QString &path, const QString &group)
{
    // A file that is missing or cannot be read counts as one without the group, so callers need no
    // test for existence.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Each header line switches collecting on or off, so lines ahead of the first header are
        // dropped and a group that appears twice yields the lines of both parts.
        if (line.startsWith(u'['))
            inGroup = line == u'[' + group + u']';
        else if (inGroup)
            lines.append(line);
    }
    return lines;
}

// The values of key in those lines, as a ';'-separated list.
QStringList listValue(const QStringList &lines, const QString &key)
{
    for (const QString &line : lines) {
        const qsizetype equals = line.indexOf(u'=');
        // The key must match whole, so a localised key such as Name[de] is not taken for Name. The
        // first matching line decides: MimeType=a;b; gives a and b, the empty part after the last
        // semicolon being dropped.
        if (equals > 0 && QStringView(line).left(equals).trimmed() == key)
            return line.mid(equals + 1).split(u';', Qt::SkipEmptyParts);
    }
    return {};
}

bool declaresXlsx(const QString &desktopFile)
{
    const QStringList entry = groupLines(desktopFile, u"Desktop Entry"_s);
    // value(0) gives an empty string when the key is absent, so an entry without Hidden goes on to
    // the MIME test.
    if (listValue(entry, u"Hidden"_s).value(0) == u"true"_s)
        return false;
    return listValue(entry, u"MimeType"_s).contains(xlsxMimeType);
}

bool anyApplicationEntry(const QStringList &dirs, const std::function<bool(const QString &)> &accept)
{
    // The search ends at the first entry accepted. accept receives the path with its folder, not
    // the bare file name.
    for (const QString &dir : dirs) {
        QDirIterator entries(dir, {u"*.desktop"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            if (accept(entries.next()))
                return true;
        }
    }
    return false;
}

SpreadsheetProgram *installedProgram = nullptr;

} // namespace

DesktopSpreadsheetProgram::DesktopSpreadsheetProgram()
    : DesktopSpreadsheetProgram(QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation),
                                QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
{
}

DesktopSpreadsheetProgram::DesktopSpreadsheetProgram(QStringList applicationDirs, QStringList configDirs)
    : m_applicationDirs(std::move(applicationDirs)), m_configDirs(std::move(configDirs))
{
}

// The folders are read anew on each call, so a program installed while the application runs is
// found the next time.
bool DesktopSpreadsheetProgram::isInstalled() const
{
    if (anyApplicationEntry(m_applicationDirs, declaresXlsx))
        return true;
    // An association the user made names an application whose entry need not list the type itself.
    QStringList associated;
    for (const QString &dir : m_configDirs + m_applicationDirs) {
        const QString list = dir + u"/mimeapps.list"_s;
        for (const QString &group : {u"Default Applications"_s, u"Added Associations"_s})
            associated += listValue(groupLines(list, group), xlsxMimeType);
    }
    // An association alone is not enough: the entry it names must still exist in an application
    // folder, or a leftover from a removed program would count as installed.
    return !associated.isEmpty() && anyApplicationEntry(m_applicationDirs, [&](const QString &path) {
        return associated.contains(QFileInfo(path).fileName());
    });
}

bool DesktopSpreadsheetProgram::open(const QString &path)
{
    // fromLocalFile keeps characters such as # or % in the path from being read as URL syntax.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

SpreadsheetProgram &spreadsheetProgram()
{
    static DesktopSpreadsheetProgram desktop;
    return installedProgram ? *installedProgram : desktop;
}

// The pointer is used on later calls, so the program must outlive its installation or be replaced
// by nullptr first.
void setSpreadsheetProgram(SpreadsheetProgram *program) { installedProgram = program; }

void reportNoSpreadsheetProgram()
{
    ui::messageBox(u"您的计算机中没有能打开工作簿(*.xlsx)的程序，或该程序不能正常使用！"_s, ui::Icon::Critical);
}

bool showInSpreadsheetProgram(const XlsxWorkbook &book)
{
    SpreadsheetProgram &program = spreadsheetProgram();
    if (!program.isInstalled()) {
        reportNoSpreadsheetProgram();
        return false;
    }
    // The X's are replaced by random characters, so workbooks with the same sheet name can be
    // shown side by side without overwriting each other.
    QTemporaryDir folder(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                             .filePath(u"quenda-workbook-XXXXXX"_s));
    if (!folder.isValid())
        throw vb::RuntimeError(vb::ErrorNumber::PathFileAccessError,
                               u"无法创建临时文件夹：%1"_s.arg(folder.errorString()), u"workbook"_s);
    const QString path = folder.filePath(book.sheetName() + u".xlsx"_s);
    // If saving throws or the program does not start, the folder still has automatic removal on
    // and disappears with the file.
    book.save(path);
    if (!program.open(path)) {
        reportNoSpreadsheetProgram();
        return false;
    }
    // The program reads the file after this returns; it stays, as an unsaved workbook would.
    folder.setAutoRemove(false);
    return true;
}

} // namespace workbook
