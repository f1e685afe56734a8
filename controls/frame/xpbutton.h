#pragma once

#include "controls/frame/ambient.h"
#include "controls/frame/olecolor.h"
#include "platform/automation/interface.h"
#include "platform/automation/propertybag.h"
#include "platform/gdi/types.h"
#include "platform/ui/timer.h"

#include <QImage>
#include <QWidget>

namespace framix {

// An owner-drawn push button in the XP manner: a dark blue border with rounded corners, a white-to-grey
// face, an orange ring while the pointer is over it, a blue ring while it has the focus, a sunken face while
// pressed and a pale face with grey text when disabled. It paints itself into a picture of its client area
// (device pixels) and cuts its four corner pixels out of its window.
//
// A host creates it and then calls UserControl_InitProperties (a new button) or UserControl_ReadProperties
// (saved settings) once, as a form does; until then its Enabled value is False.
//
// Events: Click after a left-button click released over the button, after Space or Enter is pressed and
// released on it, and on its access key (Alt and the key, within the host window); MouseOver when the
// pointer comes in with no button held, MouseOut at the first HoverTimer tick after it has left; the mouse
// and key events of the surface, passed on with the values received (Button 1 left, 2 right, 4 middle;
// Shift 1 Shift, 2 Ctrl, 4 Alt; X and Y in pixels). Left or Right moves the focus on as Tab would, Up or Down
// back as Shift+Tab would, within the host window, after KeyDown has been raised.
class XPButton : public QWidget
{
    Q_OBJECT
public:
    explicit XPButton(QWidget *parent = nullptr);
    ~XPButton() override;

    // The dispatch interface (_XPButton) and the event interface (__XPButton), in interface order.
    static const automation::Interface &dispatchInterface();
    static const automation::Interface &eventInterface();

    // The stored value; the assignment also enables or disables the window. (These hide QWidget's own
    // setEnabled and setFont: call them on the button, not through a QWidget pointer.)
    Q_INVOKABLE bool Enabled() const { return m_enabled; }
    Q_INVOKABLE void setEnabled(bool value);
    Q_INVOKABLE gdi::Font Font() const { return m_font; }
    Q_INVOKABLE void setFont(const gdi::Font &font);
    Q_INVOKABLE QString Caption() const { return m_caption; }
    Q_INVOKABLE void setCaption(const QString &caption);
    // Colours as OLE_COLOR (see olecolor.h); ForeColor starts as the system button-text colour.
    Q_INVOKABLE gdi::Color ForeColor() const { return m_foreColor; }
    Q_INVOKABLE void setForeColor(gdi::Color color);
    // The caption colour while the hover look is shown. Assigning it repaints nothing.
    Q_INVOKABLE gdi::Color ForeHover() const { return m_foreHover; }
    Q_INVOKABLE void setForeHover(gdi::Color color);

    // Design-time settings. Reading a bag is all or nothing: a value of the wrong type is run-time error 13
    // and leaves the button as it was.
    void UserControl_InitProperties();
    void UserControl_ReadProperties(const automation::PropertyBag &propBag);
    void UserControl_WriteProperties(automation::PropertyBag &propBag) const;

    // The host's font, text colour and the button's name (see ambient.h).
    Ambient ambient() const;

    // State the painters and the hover tracking go by.
    bool hoverOn() const { return HoverOn; }
    qint16 moveLatch() const { return MoveLatch; }
    bool hasFocusLook() const { return HasFocus; }
    qint16 pressedButton() const { return PressedButton; }
    // Runs every millisecond while the hover look is shown; tests call fire().
    ui::Timer &hoverTimer() { return HoverTimer; }
    // The access key that the caption gives (lower case), null for none.
    QChar accessKey() const { return m_accessKey; }

Q_SIGNALS:
    void Click();
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    void KeyPress(qint16 KeyAscii);
    void KeyDown(qint16 KeyCode, qint16 Shift);
    void KeyUp(qint16 KeyCode, qint16 Shift);
    void MouseOver();
    void MouseOut();
    // A property was assigned (the host saves its design-time settings), under the property's name.
    void propertyChanged(const QString &propertyName);

protected:
    // Where the pointer is, in global coordinates; the hover tracking asks whether this button's window is
    // the one under it.
    virtual QPoint pointerPosition() const;

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void RedrawButton(bool Pressed);
    void ApplyRegion();
    bool CursorOverMe() const;
    void UpdateAccessKey();

    void UserControl_MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void UserControl_MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void UserControl_MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    void UserControl_Click();
    void UserControl_DblClick();
    void UserControl_KeyDown(qint16 KeyCode, qint16 Shift);
    void UserControl_KeyUp(qint16 KeyCode, qint16 Shift);
    void UserControl_AccessKeyPress();
    void HoverTimer_Timer();

    bool m_enabled = false;
    QString m_caption;
    gdi::Font m_font;
    gdi::Color m_foreColor = SystemColor::ButtonText;
    gdi::Color m_foreHover = 0;
    bool HoverOn = false;
    qint16 MoveLatch = 0;
    bool HasFocus = false;
    qint16 PressedButton = 0;
    qint16 LastKeyCode = 0;
    int m_clientWidth = 0;  // W, pixels, as of the last resize
    int m_clientHeight = 0; // H
    bool m_releaseEndsDoubleClick = false;
    QChar m_accessKey;
    int m_accessKeyId = 0;
    QImage m_picture;
    ui::Timer HoverTimer;
};

} // namespace framix
