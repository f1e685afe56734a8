#pragma once

#include "platform/toolbar/layout.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class QMenu;
class QToolBar;

namespace toolbar {

class CommandBars;
class Tool;

// A band: a toolbar, a menu bar or a popup, with its own copies of its tools in order.
class Band
{
public:
    Band(const Band &) = delete;
    Band &operator=(const Band &) = delete;
    ~Band();

    const QString &name() const { return m_name; }
    const QString &caption() const { return m_caption; }
    BandKind kind() const { return m_kind; }

    // Showing a band raises the component's band-open event first; a handler that hides the band again keeps
    // it from appearing.
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    // The band's place in twips, as the program sets it; on screen the toolbars dock at the top in band order.
    int left() const { return m_leftTwips; }
    void setLeft(int twips) { m_leftTwips = twips; }
    int top() const { return m_topTwips; }
    void setTop(int twips) { m_topTwips = twips; }

    // This band's copy of a tool; a name the band does not hold is run-time error 9.
    Tool &tool(const QString &name) const;
    // The tools in order, separators left out.
    QList<Tool *> tools() const;
    // Whether a separator stands before the tool at that position of tools().
    bool separatorBefore(int position) const;

    // A popup band: raises the band-open event and, unless the handler hid the band or the component is
    // disabled, shows the band as a menu at the pointer until the user closes it or clicks a tool.
    void popupMenu();

    // The widgets on screen: a toolbar band's QToolBar, a popup band's QMenu (nullptr otherwise).
    QToolBar *toolBar() const { return m_toolBar; }
    QMenu *menu() const { return m_menu; }

private:
    friend class CommandBars;

    Band(CommandBars &owner, const BandLayout &layout);
    bool open();

    CommandBars &m_owner;
    QString m_name;
    QString m_caption;
    BandKind m_kind;
    bool m_visible = false;
    int m_leftTwips = 0;
    int m_topTwips = 0;
    std::vector<std::unique_ptr<Tool>> m_tools;
    QList<bool> m_separatorBefore;
    QToolBar *m_toolBar = nullptr;
    QMenu *m_menu = nullptr;
};

} // namespace toolbar
