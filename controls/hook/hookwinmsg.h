#pragma once

#include <QPointer>
#include <QWidget>

namespace automation {
class Interface;
class PropertyBag;
} // namespace automation

namespace snarel {

// Watches one window (a widget named by its window handle, see platform/ui/windowhandle.h) and raises WinMsg
// for each of its messages that passes the three filters (-1 accepts any value). The messages are those of
// controls/hook/windowmessage.h: the wheel (522) and finished input-method text (271).
//
// Hosts bind it in this order: filters first, then Begin = true, then hW = their own window handle; setting hW
// while Begin is on moves the hook to the new window. One window is watched by one control at most: a control
// switched on for a window that another control watches leaves it alone. Destroying the control releases
// its window. The control keeps a fixed size of 480 x 480 twips and stays hidden unless its host shows it.
class HookWinMsg : public QWidget
{
    Q_OBJECT
public:
    static const automation::Interface &dispatchInterface(); // _HookWinMsg
    static const automation::Interface &eventInterface();    // __HookWinMsg

    explicit HookWinMsg(QWidget *parent = nullptr);
    ~HookWinMsg() override;

    Q_INVOKABLE qint32 hW() const { return m_hW; }
    Q_INVOKABLE void setHW(qint32 handle);
    Q_INVOKABLE qint32 uMsg() const { return m_uMsg; }
    Q_INVOKABLE void setUMsg(qint32 filter);
    Q_INVOKABLE qint32 wParam() const { return m_wParam; }
    Q_INVOKABLE void setWParam(qint32 filter);
    Q_INVOKABLE qint32 lParam() const { return m_lParam; }
    Q_INVOKABLE void setLParam(qint32 filter);
    // Pass a reported message on to the window afterwards; false keeps it from the window. Read after the
    // WinMsg handler has returned, so a handler can keep back the very message it handles.
    Q_INVOKABLE bool defWinPro() const { return m_defWinPro; }
    Q_INVOKABLE void setDefWinPro(bool passOn);
    Q_INVOKABLE bool Begin() const { return m_begin; }
    Q_INVOKABLE void setBegin(bool on);

    // A window is being watched (Begin can be on with none: no handle yet, or the window was taken).
    bool isHooked() const { return !m_window.isNull(); }

    // Design-time settings: "hW", "uMsg", "wParam", "lParam", "defWinPro"; Begin is never stored. Reading
    // applies each key through its setter; a value of the wrong kind is run-time error 13 to the caller.
    void UserControl_WriteProperties(automation::PropertyBag &bag) const;
    void UserControl_ReadProperties(const automation::PropertyBag &bag);

Q_SIGNALS:
    // Raised during the window's event dispatch, before the window gets the message.
    void WinMsg(qint32 hWnd, qint32 uMsg, qint32 wParam, qint32 lParam);
    // Tells the host that a property changed, under the property's name.
    void propertyChanged(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void StartHook();
    void StopHook();
    void windowDestroyed(QObject *window);
    bool passes(qint32 hWnd, qint32 message, qint32 first, qint32 second) const;

    qint32 m_hW = 0;
    qint32 m_uMsg = -1;
    qint32 m_wParam = -1;
    qint32 m_lParam = -1;
    bool m_defWinPro = true;
    bool m_begin = false;
    QPointer<QWidget> m_window; // the watched window, while one is hooked
};

} // namespace snarel
