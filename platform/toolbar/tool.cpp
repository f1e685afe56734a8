/*
 * Keeps a tool's state in plain fields and pushes it into whichever widgets the tool has. The
 * setters go through change(), which applies one edit to this tool and then to every tool in
 * m_copies, with show() after each. A copy is edited directly, not through its own setter.
 */
#include "platform/toolbar/tool.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace toolbar {

Tool::Tool(const ToolLayout &layout, Band *band)
    : m_name(layout.name), m_kind(layout.kind), m_band(band), m_opens(layout.opens), m_caption(layout.caption),
      m_tip(layout.tip), m_visible(layout.visible)
{
}

// The same callable runs once for this tool and once per copy, so it must not use up what it
// captures.
template <typename Change> void Tool::change(Change &&change)
{
    change(*this);
    show();
    for (Tool *copy : std::as_const(m_copies)) {
        change(*copy);
        copy->show();
    }
}

void Tool::setEnabled(bool enabled)
{
    change([enabled](Tool &tool) { tool.m_enabled = enabled; });
}

void Tool::setChecked(bool checked)
{
    change([checked](Tool &tool) { tool.m_checked = checked; });
}

void Tool::setVisible(bool visible)
{
    change([visible](Tool &tool) { tool.m_visible = visible; });
}

void Tool::setCaption(const QString &caption)
{
    change([&caption](Tool &tool) { tool.m_caption = caption; });
}

void Tool::setText(const QString &text)
{
    change([&text](Tool &tool) { tool.m_text = text; });
}

void Tool::addItem(const QString &item)
{
    change([&item](Tool &tool) {
        tool.m_items.append(item);
        if (tool.m_combo) {
            // Signals are blocked because the first item put into an empty combo also becomes its
            // current one; show() then puts m_text back.
            const QSignalBlocker quiet(tool.m_combo);
            tool.m_combo->addItem(item);
        }
    });
}

// The state into the widgets of this copy. An unchecked entry is not checkable, so that a click never
// toggles it and no empty box shows beside it in a menu.
void Tool::show() const
{
    if (m_action) {
        m_action->setEnabled(m_enabled);
        // A WindowList entry stays hidden whatever m_visible says.
        m_action->setVisible(m_visible && m_kind != ToolKind::WindowList);
        if (!m_combo) {
            m_action->setText(m_caption);
            m_action->setIconText(m_caption);
            m_action->setToolTip(m_tip);
            m_action->setCheckable(m_checked);
            m_action->setChecked(m_checked);
        }
    }
    if (m_label) {
        m_label->setText(m_caption);
        m_label->setEnabled(m_enabled);
    }
    if (m_combo) {
        const QSignalBlocker quiet(m_combo);
        m_combo->setEnabled(m_enabled);
        m_combo->setToolTip(m_tip);
        // Setting the edit text moves the cursor to the end, so an equal text is left alone.
        if (m_combo->currentText() != m_text)
            m_combo->setEditText(m_text);
    }
}

} // namespace toolbar
