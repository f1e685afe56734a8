#pragma once

#include <QList>
#include <QString>

// The declarative form of a window's bands and tools: a host writes its whole layout as one table of BandLayout
// values and hands it to CommandBars, which builds the menus, toolbars and popups from it.
namespace toolbar {

enum class BandKind {
    Toolbar, // docked at the top of the window, shown and hidden by the program
    MenuBar, // the window's menu bar; its entries open other bands as drop-down menus
    Popup    // a drop-down menu, or a popup menu shown at the pointer
};

enum class ToolKind {
    Button,    // a command
    Combo,     // an editable text with a drop-down list
    SubBand,   // an entry that opens another band and is itself no command
    WindowList // expands to the document windows of the window's MDI area; a click activates one
};

struct ToolLayout
{
    QString name{};    // the command key; an empty name stands for a separator
    QString caption{}; // "&" marks the access key
    QString tip{};
    ToolKind kind = ToolKind::Button;
    QString opens{}; // SubBand: the band it opens
    bool visible = true;

    bool isSeparator() const { return name.isEmpty(); }
};

// A separator line between two groups of tools.
inline const ToolLayout separator{};

// A command button, and a tool that opens the band named.
inline ToolLayout button(const QString &name, const QString &caption = {}, const QString &tip = {})
{
    return {name, caption, tip, ToolKind::Button, {}, true};
}
inline ToolLayout bandOpener(const QString &name, const QString &caption, const QString &band)
{
    return {name, caption, {}, ToolKind::SubBand, band, true};
}

struct BandLayout
{
    QString name{};
    QString caption{};
    BandKind kind = BandKind::Toolbar;
    QList<ToolLayout> tools{};
    bool visible = false; // toolbars only: shown from the start
};

} // namespace toolbar
