#pragma once

#include "platform/toolbar/layout.h"

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QComboBox;
class QLabel;

namespace toolbar {

class Band;
class CommandBars;

// A tool by name. The component holds one tool per name; each band it stands on holds a copy of its own.
// A change made on the component's tool reaches every copy; one made on a band's copy stays on that band
// (a caption per band). Text typed into a combo is the component's tool's text, on every band.
class Tool
{
public:
    Tool(const Tool &) = delete;
    Tool &operator=(const Tool &) = delete;

    const QString &name() const { return m_name; }
    ToolKind kind() const { return m_kind; }
    // The band this copy stands on; nullptr for the component's tool.
    Band *band() const { return m_band; }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // The check mark: shown beside a menu entry, as a pressed button on a toolbar. A click never changes it.
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption);
    const QString &tipText() const { return m_tip; }
    // A combo's text and its drop-down list. Setting them raises no event.
    const QString &text() const { return m_text; }
    void setText(const QString &text);
    const QStringList &items() const { return m_items; }
    void addItem(const QString &item);

private:
    friend class Band;
    friend class CommandBars;

    Tool(const ToolLayout &layout, Band *band);
    template <typename Change> void change(Change &&change);
    void show() const;

    QString m_name;
    ToolKind m_kind;
    Band *m_band;
    QString m_opens;
    QString m_caption;
    QString m_tip;
    bool m_enabled = true;
    bool m_checked = false;
    bool m_visible = true;
    QString m_text;
    QStringList m_items;

    QList<Tool *> m_copies; // the component's tool: its copies on the bands
    QAction *m_action = nullptr;
    QComboBox *m_combo = nullptr;
    QLabel *m_label = nullptr;
};

} // namespace toolbar
