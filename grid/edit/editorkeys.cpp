// The keys of the in-place editor, and Enter on the control, which moves the current cell down and scrolls it
// into view. Inside the editor Alt+Enter breaks the line, Enter commits and moves down, Left and Right at the
// text's ends commit and move, and Esc drops the edit, leaving the cell's old text. The editor commits when it
// loses the focus to anything but a pick list.
#include "grid/view/qgrid2.h"

#include "grid/edit/eventhook.h"
#include "grid/model/objectref.h"
#include "grid/view/back.h"
#include "grid/view/boxshape.h"
#include "grid/view/celltextedit.h"
#include "grid/view/twips.h"
#include "platform/ui/eventedge.h"
#include "platform/ui/input.h"
#include "platform/ui/service.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QTextDocument>

#include <functional>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

constexpr qint16 altAlone = 4;
constexpr qint16 keyEnter = 13;
constexpr qint16 keyEsc = 27;
constexpr qint16 keyLeft = 37;
constexpr qint16 keyRight = 39;
constexpr qint16 keyDown = 40;

// Focus that comes and goes with the whole window (another window, a menu) is no focus change of the editor.
bool withinWindow(const QEvent *event)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

void QGrid2::connectCellEditor()
{
    Text1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Text1->viewport()->setCursor(Qt::IBeamCursor);
    connect(Text1, &QTextEdit::textChanged, this, [this] {
        ui::atEventEdge(u"Text1_Change"_s, [&] { Text1_Change(); });
    });
    Text1->installEventFilter(new EventHook(Text1, [this](QEvent *event) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto *key = static_cast<const QKeyEvent *>(event);
            if (Text1_KeyDown(ui::keyCode(key->key(), key->modifiers()), ui::shiftState(key->modifiers())))
                return true;
            qint16 ascii = ui::keyAscii(key->key(), key->text(), key->modifiers());
            if (ascii != keyEnter && ascii != keyEsc) return false;
            Text1_KeyPress(ascii);
            return true;
        }
        case QEvent::FocusIn:
            if (withinWindow(event)) ui::atEventEdge(u"Text1_GotFocus"_s, [&] { Text1_GotFocus(); });
            return false;
        case QEvent::FocusOut:
            if (withinWindow(event)) ui::atEventEdge(u"Text1_LostFocus"_s, [&] { Text1_LostFocus(); });
            return false;
        default:
            return false;
        }
    }));
    connectPickLists();
    // Finished input-method text comes to the control while it has the focus (the hook reports it).
    setAttribute(Qt::WA_InputMethodEnabled);
}

// Enter goes down as the down arrow does, but onto a locked cell too; on the last row the focus stays.
void QGrid2::moveDownOnEnter()
{
    const lattix::Cell &from = object(object(Cells).Item(cellKey(CurrentRow(), CurrentCol(), m_cols)));
    const vb::Long lastRow =
        from.MergedRangeID != 0 ? object(object(MergedRanges).Item(from.MergedRangeID)).EndRow : CurrentRow();
    if (lastRow < m_rows) setCurrentRow(lastRow + 1);
    setCurrentCol(CurrentCol());
    vb::Single width = 0;
    vb::Single height = 0;
    focusCurrentCell(width, height);
    scrollFocusIntoView(keyDown, width, height);
    Q_EMIT CellPosChanged();
}

void QGrid2::Text1_GotFocus()
{
    EditorValidated = false;
    Q_EMIT TextEditted();
}

void QGrid2::Text1_LostFocus()
{
    if (pickListShown()) return;
    Text1->hide();
    if (!EditorValidated) {
        bool cancel = false;
        Text1_Validate(cancel);
    }
    hidePickLists();
    Q_EMIT TextNonEditted();
}

bool QGrid2::Text1_KeyDown(qint16 KeyCode, qint16 Shift)
{
    try {
        if (KeyCode == keyEnter && Shift == altAlone) {
            if (GotFocus) {
                hidePickLists();
                Text1->insertPlainText(u"\n"_s);
            }
            return true;
        }
        if (!GotFocus || (KeyCode != keyLeft && KeyCode != keyRight)) return false;
        const qsizetype caret = Text1->textCursor().selectionStart();
        if (KeyCode == keyRight ? caret != Text1->toPlainText().size() : caret != 0) return false;
        bool cancel = false;
        Text1_Validate(cancel);
        Text1->hide();
        setFocus();
        UserControl_KeyDown(KeyCode, Shift);
        return true;
    } catch (const std::exception &error) {
        ui::showControlError(u"Text1_KeyDown"_s, error);
        return true;
    }
}

void QGrid2::Text1_KeyPress(qint16 &KeyAscii)
{
    try {
        if (KeyAscii == keyEsc) {
            // Nothing is pending any more: the cell keeps the text it had, whatever ends the edit next.
            EditorValidated = true;
            EditCommitted = true;
            hidePickLists();
            Text1->hide();
            setFocus();
            if (GotFocus) {
                FocusRect1->show();
                placeFocusRect();
            }
            KeyAscii = 0;
        } else if (KeyAscii == keyEnter) {
            bool cancel = false;
            Text1_Validate(cancel);
            Text1->hide();
            setFocus();
            qint16 enter = keyEnter;
            UserControl_KeyPress(enter);
            KeyAscii = 0;
        }
    } catch (const std::exception &error) {
        ui::showControlError(u"Text1_KeyPress"_s, error);
    }
}

} // namespace lattix
