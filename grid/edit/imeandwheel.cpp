// What the grid's message hook reports: a wheel turn scrolls the page one notch on the bar that is shown
// (340.2 twips down or up, 567 sideways, whatever the zoom and the bar's scale), and finished input-method
// text opens the in-place editor over the current main-body cell with that text.
#include "grid/view/qgrid2.h"

#include "controls/hook/windowmessage.h"
#include "platform/ui/service.h"

#include <QScrollBar>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

constexpr double verticalNotchTwips = 340.2;
constexpr double horizontalNotchTwips = 567;

} // namespace

void QGrid2::HookWinMsg1_WinMsg(qint32 hWnd, qint32 uMsg, qint32 wParam, qint32)
{
    if (uMsg == snarel::WindowMessage::MouseWheel) {
        qint16 flag = wParam < 0 ? 1 : -1;
        MouseWheel(flag);
    } else if (uMsg == snarel::WindowMessage::ImeComposition) {
        ChineseCharIn(GetImeResultString(hWnd));
    }
}

QString QGrid2::GetImeResultString(qint32 hWnd)
{
    return snarel::imeResultString(hWnd);
}

// The bars count in units of VScrollScale (HScrollScale) page twips, so a notch is that many units.
void QGrid2::MouseWheel(qint16 &Flag)
{
    const auto step = [](QScrollBar &bar, double units) {
        const double moved = std::clamp(double(bar.value()) + double(vb::cLng(units)), double(bar.minimum()),
                                        double(bar.maximum()));
        bar.setValue(int(moved));
    };
    if (!VBar->isHidden())
        step(*VBar, Flag * verticalNotchTwips / double(VScrollScale));
    else if (!HBar->isHidden())
        step(*HBar, Flag * horizontalNotchTwips / double(HScrollScale));
}

// An empty result (a composition given up) opens nothing, so no cell is ever emptied by it.
void QGrid2::ChineseCharIn(const QString &Str)
{
    try {
        if (m_tableLocked || IsDrawing || !GotFocus || m_cols < 1 || m_rows < 1 || CurrentRow() < 1 ||
            CurrentCol() < 1 || Str.isEmpty())
            return;
        openBodyEditor(EditorEntry::InputMethod, Str);
    } catch (const std::exception &error) {
        setTableLocked(false);
        ui::showControlError(u"ChineseCharIn"_s, error);
    }
}

} // namespace lattix
