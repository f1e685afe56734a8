/*
 * Runs the colour, font and file dialogs through a replaceable picker and keeps the last folder
 * per kind of file. Each Show method passes the current settings to the picker in force and writes
 * the answer back; a cancelled dialog leaves the settings alone and throws only when CancelError
 * is set. The picker and the folder memory are process-wide pointers that are not owned here, so
 * whoever sets them must keep the objects alive while they are in place.
 */
#include "platform/widgets/commondialog.h"

#include "platform/widgets/filedialog.h"

#include "platform/gdi/types.h"
#include "platform/vb/error.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace widgets {

namespace {

class QtPicker : public Picker
{
public:
    std::optional<qint32> pickColor(qint32 initial, qint32) override
    {
        // A cancelled colour dialog returns an invalid colour, which is turned into no answer.
        const QColor chosen = QColorDialog::getColor(gdi::toQColor(initial), QApplication::activeWindow());
        if (!chosen.isValid())
            return std::nullopt;
        return gdi::fromQColor(chosen);
    }

    // Qt's font dialog has no colour: the colour comes back as it went in.
    std::optional<FontChoice> pickFont(const FontChoice &initial, qint32) override
    {
        QFont font(initial.name);
        // QFont accepts only point sizes above 0, so an unset size opens the dialog at 9 points.
        font.setPointSizeF(initial.size > 0 ? initial.size : 9);
        font.setBold(initial.bold);
        font.setItalic(initial.italic);
        font.setStrikeOut(initial.strikethrough);
        font.setUnderline(initial.underline);
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, font, QApplication::activeWindow());
        if (!ok)
            return std::nullopt;
        // Starting from the initial choice carries over what the dialog cannot change, such as the
        // colour.
        FontChoice result = initial;
        result.name = chosen.family();
        result.size = chosen.pointSizeF();
        result.bold = chosen.bold();
        result.italic = chosen.italic();
        result.strikethrough = chosen.strikeOut();
        result.underline = chosen.underline();
        return result;
    }

    std::optional<QString> pickFile(const FileRequest &request) override { return showFileDialog(request); }
};

// Returns a reference to the pointer itself, so that setPicker can assign through it.
Picker *&installed()
{
    static Picker *picker = nullptr;
    return picker;
}

// With nothing installed, the Qt dialogs answer; setting a null picker therefore brings them back.
Picker &picker()
{
    static QtPicker qtPicker;
    Picker *current = installed();
    return current ? *current : qtPicker;
}

FolderMemory *&folderMemory()
{
    static FolderMemory *memory = nullptr;
    return memory;
}

// Falls back to the home folder when the documents folder is unknown or does not exist.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

void setPicker(Picker *picker)
{
    installed() = picker;
}

void setFolderMemory(FolderMemory *memory)
{
    folderMemory() = memory;
}

// Takes the first pattern of the first filter entry: "Text|*.txt;*.log" gives "*.txt" and then
// "TXT". Patterns without a fixed extension, such as "*.*", share the key "*". The dot is tested
// separately because section returns the whole text when there is no separator.
QString fileKind(const QString &filter)
{
    const QString pattern = filter.section(u'|', 1, 1).section(u';', 0, 0).trimmed();
    const QString extension = pattern.section(u'.', -1);
    if (!pattern.contains(u'.') || extension.isEmpty() || extension.contains(u'*') || extension.contains(u'?'))
        return u"*"_s;
    return extension.toUpper();
}

QString startFolder(const QString &filter)
{
    if (FolderMemory *memory = folderMemory()) {
        const QString kept = memory->folder(fileKind(filter));
        // A remembered folder may have been deleted since, so it is used only while it still
        // exists.
        if (!kept.isEmpty() && QFileInfo(kept).isDir())
            return kept;
    }
    return documentsFolder();
}

void rememberFolder(const QString &filter, const QString &chosenFile)
{
    // Stores the folder, not the file, under the same key that startFolder looks up.
    if (FolderMemory *memory = folderMemory())
        memory->remember(fileKind(filter), QDir::toNativeSeparators(QFileInfo(chosenFile).absolutePath()));
}

void CommonDialog::ShowColor()
{
    if (const std::optional<qint32> chosen = picker().pickColor(Color, Flags))
        Color = *chosen;
    else if (CancelError)
        throw vb::RuntimeError(vb::ErrorNumber::DialogCancelled);
}

void CommonDialog::ShowFont()
{
    if (const std::optional<FontChoice> chosen = picker().pickFont(Font, Flags))
        Font = *chosen;
    else if (CancelError)
        throw vb::RuntimeError(vb::ErrorNumber::DialogCancelled);
}

namespace {
// The file dialog of the settings in force: on OK the full path goes into FileName.
void showFile(CommonDialog &dialog, bool save)
{
    const FileRequest request{save, dialog.DialogTitle, dialog.Filter, dialog.DefaultExt, dialog.FileName, dialog.Flags};
    if (const std::optional<QString> chosen = picker().pickFile(request))
        dialog.FileName = *chosen;
    else if (dialog.CancelError)
        throw vb::RuntimeError(vb::ErrorNumber::DialogCancelled);
}
} // namespace

void CommonDialog::ShowSave()
{
    showFile(*this, true);
}

void CommonDialog::ShowOpen()
{
    showFile(*this, false);
}

// Installs itself and keeps the picker it displaced, which the destructor puts back. Nested
// instances must therefore end in reverse order of creation, or a destroyed one could be
// reinstalled.
ScriptedPicker::ScriptedPicker() : m_previous(installed())
{
    setPicker(this);
}

ScriptedPicker::~ScriptedPicker()
{
    setPicker(m_previous);
}

std::optional<qint32> ScriptedPicker::pickColor(qint32 initial, qint32 flags)
{
    // The request is recorded before the answer is chosen, so cancelled dialogs are logged too. An
    // exhausted queue acts as a cancel, as does a queued empty answer.
    m_shown.append({false, flags, initial, {}});
    if (m_colors.empty())
        return std::nullopt;
    const std::optional<qint32> answer = m_colors.front();
    m_colors.pop_front();
    return answer;
}

std::optional<FontChoice> ScriptedPicker::pickFont(const FontChoice &initial, qint32 flags)
{
    m_shown.append({true, flags, initial.color, initial});
    if (m_fonts.empty())
        return std::nullopt;
    const std::optional<FontChoice> answer = m_fonts.front();
    m_fonts.pop_front();
    return answer;
}

std::optional<QString> ScriptedPicker::pickFile(const FileRequest &request)
{
    m_filesShown.append(request);
    if (m_files.empty())
        return std::nullopt;
    const std::optional<QString> answer = m_files.front();
    m_files.pop_front();
    return answer;
}

} // namespace widgets
