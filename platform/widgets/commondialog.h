#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <deque>
#include <optional>

// The common dialog as the forms use it: the colour and font pickers with their flags and the switch that
// makes a cancel run-time error 32755. What shows the pickers is a Picker: Qt's dialogs unless a test
// installed a ScriptedPicker.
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

class Picker
{
public:
    virtual ~Picker() = default;
    // None when the user cancels.
    virtual std::optional<qint32> pickColor(qint32 initial, qint32 flags) = 0;
    virtual std::optional<FontChoice> pickFont(const FontChoice &initial, qint32 flags) = 0;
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

    // On OK the chosen colour or font is stored; on cancel nothing changes, and with CancelError the cancel
    // is run-time error 32755.
    void ShowColor();
    void ShowFont();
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

    std::optional<qint32> pickColor(qint32 initial, qint32 flags) override;
    std::optional<FontChoice> pickFont(const FontChoice &initial, qint32 flags) override;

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
    QList<Shown> m_shown;
};

} // namespace widgets
