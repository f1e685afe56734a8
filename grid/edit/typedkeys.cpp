// Typed characters and a double click on the page, where the in-place editor opens: printable text of any
// script typed on the main body's current cell opens the editor with that text alone; Enter moves down.
#include "grid/view/qgrid2.h"

#include "platform/ui/input.h"
#include "platform/ui/service.h"

using namespace Qt::StringLiterals;

namespace lattix {

// KeyAscii carries an ASCII key only; text of other scripts reaches typeText as the key's text.
void QGrid2::UserControl_KeyPress(qint16 &KeyAscii)
{
    typeText(KeyAscii > 0 && KeyAscii < 0x80 ? QString(QChar(char16_t(KeyAscii))) : QString());
}

void QGrid2::typeText(const QString &typed)
{
    if (m_tableLocked) return;
    try {
        if (IsDrawing || !GotFocus) return;
        if (ui::isPrintableText(typed)) {
            if (m_rows >= 1 && m_cols >= 1 && CurrentRow() >= 1 && CurrentCol() >= 1)
                openBodyEditor(EditorEntry::TypedKey, typed);
        } else if (typed == u"\r"_s && CurrentRow() >= 1 && CurrentCol() >= 1) {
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
