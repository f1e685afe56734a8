/*
 * Turns a FileRequest into a modal Qt file dialog and the user's choice into a full path with
 * native separators. showFileDialog builds a FileDialog, whose constructor maps the flags to
 * QFileDialog's options and the filter text to name filters, and whose accept() adds the folder
 * check the flags can ask for. After an accepted choice the file's folder is remembered for the
 * filter's kind, which is where startFolder gets the next dialog's folder.
 */
#include "platform/widgets/filedialog.h"

#include "platform/ui/service.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace widgets {

namespace {

// Qt's own dialog on every desktop, so that the flags hold wherever the program runs.
class FileDialog : public QFileDialog
{
public:
    FileDialog(const FileRequest &request)
        : QFileDialog(QApplication::activeWindow(), request.title), m_flags(request.flags)
    {
        setObjectName(u"FileDialog"_s);
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::HideNameFilterDetails);
        setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        setFileMode(!request.save && (request.flags & FileFlags::FileMustExist) ? QFileDialog::ExistingFile
                                                                                  : QFileDialog::AnyFile);
        setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & FileFlags::OverwritePrompt));
        setNameFilters(widgets::nameFilters(request.filter));
        setDefaultSuffix(request.defaultExt);
        // A name with its folder opens in that folder; a bare one in the kind's start folder.
        setDirectory(startFolder(request.filter));
        // Comes after setDirectory, because a name with a folder moves the dialog there and a
        // later setDirectory would undo that.
        selectFile(request.fileName);
    }

protected:
    void accept() override
    {
        const QStringList chosen = selectedFiles();
        if ((m_flags & FileFlags::PathMustExist) && !chosen.isEmpty()) {
            const QFileInfo file(chosen.front());
            // A folder typed as the name is let through, since QFileDialog then enters it instead
            // of choosing it. For a missing folder the return leaves the dialog open for another
            // try.
            if (!file.isDir() && !file.absoluteDir().exists()) {
                ui::messageBox(u"文件夹不存在：\r\n"_s + QDir::toNativeSeparators(file.absolutePath()),
                               ui::Icon::Exclamation, ui::Buttons::Ok, windowTitle());
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    qint32 m_flags;
};

} // namespace

QStringList nameFilters(const QString &filter)
{
    QStringList filters;
    const QStringList parts = filter.split(u'|');
    // Takes the parts in pairs, so a last description without a pattern is dropped. "Images|*.png;
    // *.jpg" becomes "Images (*.png *.jpg)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList globs;
        for (const QString &pattern : parts[i + 1].split(u';', Qt::SkipEmptyParts))
            globs.append(pattern.trimmed());
        filters.append(parts[i] + u" ("_s + globs.join(u' ') + u')');
    }
    return filters;
}

std::optional<QString> showFileDialog(const FileRequest &request)
{
    FileDialog dialog(request);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = QDir::toNativeSeparators(QFileInfo(dialog.selectedFiles().front()).absoluteFilePath());
    rememberFolder(request.filter, chosen);
    return chosen;
}

} // namespace widgets
