// Typed characters and a double click on the page, where the in-place editor opens: a printable character
// typed on the main body's current cell opens the editor with that character alone; Enter moves down.
#include "grid/view/qgrid2.h"

#include "platform/ui/service.h"

using namespace Qt::StringLiterals;

namespace lattix {

void QGrid2::UserControl_KeyPress(qint16 &KeyAscii)
{
    if (m_tableLocked) return;
    try {
        if (IsDrawing || !GotFocus) return;
        if (KeyAscii >= 32 && KeyAscii <= 126) {
            if (m_rows >= 1 && m_cols >= 1 && CurrentRow() >= 1 && CurrentCol() >= 1)
                openBodyEditor(EditorEntry::TypedKey, QString(QChar(char16_t(KeyAscii))));
        } else if (KeyAscii == 13 && CurrentRow() >= 1 && CurrentCol() >= 1) {
            moveDownOnEnter();
        }
    } catch (const std::exception &error) {
        setTableLocked(false);
        ui::showControlError(u"UserControl_KeyPress"_s, error);
    }
}

void QGrid2::Back1_DblClick()
{
    UserControl_DblClick();
}

} // namespace lattix
