#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <deque>
#include <optional>

// The common dialog as the forms use it: the colour and font pickers, the save and open file dialogs, their
// flags and the switch that makes a cancel run-time error 32755. What shows the pickers is a Picker: Qt's
// dialogs unless a test installed a ScriptedPicker.
namespace widgets {

struct FontChoice
{
    QString name = QStringLiteral("宋体");
    double size = 9; // points
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;
    bool underline = false;
    qint32 color = 0; // 0x00BBGGRR

    bool operator==(const FontChoice &) const = default;
};

// The flag bits of the file dialogs.
namespace FileFlags {
constexpr qint32 OverwritePrompt = 0x2; // save: a chosen file that exists is replaced only when the user agrees
constexpr qint32 HideReadOnly = 0x4;    // no read-only check box (Qt's dialogs have none)
constexpr qint32 PathMustExist = 0x800; // only names in folders that exist
constexpr qint32 FileMustExist = 0x1000; // open: only files that exist
} // namespace FileFlags

// What a file dialog is shown with. The filter is "description|pattern", pairs joined by "|", patterns of one
// pair by ";"; a name typed without extension gets the default extension.
struct FileRequest
{
    bool save = false;
    QString title;
    QString filter;
    QString defaultExt;
    QString fileName;
    qint32 flags = 0;

    bool operator==(const FileRequest &) const = default;
};

// The filter as Qt's name filters, whose dialog lists a kind's files whatever the letter case of their names:
// "*.QXS" lists "a.qxs" too.
QStringList nameFilters(const QString &filter);

// Where the user last opened or saved each kind of file, so that the next dialog for that kind opens there.
// A kind is named by the extension of the filter's first pattern ("BDX" for "…|*.BDX"; "*" when it has none).
class FolderMemory
{
public:
    virtual ~FolderMemory() = default;
    // Empty when none is kept.
    virtual QString folder(const QString &kind) const = 0;
    virtual void remember(const QString &kind, const QString &folder) = 0;
};

// Installs the memory (not owned); nullptr keeps none.
void setFolderMemory(FolderMemory *memory);
QString fileKind(const QString &filter);
// The folder a file dialog with this filter opens in: the one last used for its kind while it exists, else the
// user's documents folder (the home folder where there is none); never the folder the program was started in.
QString startFolder(const QString &filter);
// Keeps the folder of a chosen file for the filter's kind.
void rememberFolder(const QString &filter, const QString &chosenFile);

class Picker
{
public:
    virtual ~Picker() = default;
    // None when the user cancels.
    virtual std::optional<qint32> pickColor(qint32 initial, qint32 flags) = 0;
    virtual std::optional<FontChoice> pickFont(const FontChoice &initial, qint32 flags) = 0;
    // The full path of the chosen file.
    virtual std::optional<QString> pickFile(const FileRequest &request) = 0;
};

// Installs a picker (not owned); nullptr restores Qt's dialogs.
void setPicker(Picker *picker);

class CommonDialog
{
public:
    qint32 Color = 0;
    qint32 Flags = 0;
    bool CancelError = false;
    FontChoice Font;
    // The file dialogs' settings; each stays until it is changed.
    QString DialogTitle;
    QString Filter;
    QString DefaultExt;
    QString FileName;

    // On OK the chosen colour, font or file's full path is stored; on cancel nothing changes, and with
    // CancelError the cancel is run-time error 32755.
    void ShowColor();
    void ShowFont();
    void ShowSave();
    void ShowOpen();
};

// A picker for tests: answers from a script (no answer left counts as cancel) and records what it was shown.
class ScriptedPicker : public Picker
{
public:
    ScriptedPicker();
    ~ScriptedPicker() override;
    ScriptedPicker(const ScriptedPicker &) = delete;
    ScriptedPicker &operator=(const ScriptedPicker &) = delete;

    void answerColor(std::optional<qint32> color) { m_colors.push_back(color); }
    void answerFont(std::optional<FontChoice> font) { m_fonts.push_back(std::move(font)); }
    void answerFile(std::optional<QString> path) { m_files.push_back(std::move(path)); }

    std::optional<qint32> pickColor(qint32 initial, qint32 flags) override;
    std::optional<FontChoice> pickFont(const FontChoice &initial, qint32 flags) override;
    std::optional<QString> pickFile(const FileRequest &request) override;

    // The file dialogs shown, in order.
    const QList<FileRequest> &filesShown() const { return m_filesShown; }

    struct Shown
    {
        bool font = false;
        qint32 flags = 0;
        qint32 initialColor = 0;
        FontChoice initialFont;
    };
    const QList<Shown> &shown() const { return m_shown; }

private:
    Picker *m_previous = nullptr;
    std::deque<std::optional<qint32>> m_colors;
    std::deque<std::optional<FontChoice>> m_fonts;
    std::deque<std::optional<QString>> m_files;
    QList<Shown> m_shown;
    QList<FileRequest> m_filesShown;
};

} // namespace widgets
