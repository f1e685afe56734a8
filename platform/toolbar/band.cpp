/*
 * Keeps a band's tools, separators and visible state. Each way of showing a band here goes through
 * open(), which lets a handler veto it, so code after that call follows m_visible and not what was
 * asked for.
 */
#include "platform/toolbar/band.h"

#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/named.h"
#include "platform/toolbar/tool.h"

#include <QCursor>
#include <QMenu>
#include <QToolBar>

namespace toolbar {

Band::Band(CommandBars &owner, const BandLayout &layout)
    : m_owner(owner), m_name(layout.name), m_caption(layout.caption), m_kind(layout.kind),
      m_visible(layout.kind == BandKind::Toolbar && layout.visible)
{
    bool separator = false;
    for (const ToolLayout &toolLayout : layout.tools) {
        if (toolLayout.isSeparator()) {
            // Separators before the first tool or after the last are dropped and runs count once:
            // "| A | | B |" gives A without and B with one.
            separator = !m_tools.empty();
            continue;
        }
        m_tools.push_back(std::unique_ptr<Tool>(new Tool(toolLayout, this)));
        m_separatorBefore.append(separator);
        separator = false;
    }
}

Band::~Band() = default;

Tool &Band::tool(const QString &name) const
{
    return named::find(m_tools, name);
}

QList<Tool *> Band::tools() const
{
    return named::list(m_tools);
}

bool Band::separatorBefore(int position) const
{
    return position >= 0 && position < m_separatorBefore.size() && m_separatorBefore[position];
}

bool Band::open()
{
    // Set before the event: a handler's setVisible(false) returns early when the flag is already
    // false, and the veto would be lost.
    m_visible = true;
    return m_owner.raiseBandOpen(*this);
}

void Band::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    if (visible)
        open();
    else
        m_visible = false;
    if (m_toolBar)
        m_toolBar->setVisible(m_visible);
}

void Band::popupMenu()
{
    if (!m_menu || !m_owner.isEnabled() || !open())
        return;
    m_menu->exec(QCursor::pos());
    m_visible = false;
}

} // namespace toolbar
