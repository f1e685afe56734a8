#pragma once

#include "platform/automation/interface.h"
#include "platform/automation/propertybag.h"
#include "platform/gdi/types.h"

#include <QWidget>

namespace framix {

class FrameImage;
class FrameLabel;

// A collapsible frame in the manner of a task pane: a title band with a caption and an arrow button, a
// margin on the left, right and bottom, and a client area in which the host places one control (the frame
// is its parent). A click on the arrow rolls the frame up to its title band (705 twips high) or unrolls it to
// BaseHeight. Sizes are in twips, 15 to a screen pixel; the client area runs from (165, 540) to
// (W - 165, H - 165).
//
// Events: UpClick after the frame has rolled up; DownClick after it has unrolled (Resize comes first);
// Resize at the end of every resize while Fire is True (never while rolling up); MouseMove for every move
// over the frame's surface, its images or its caption, with the coordinates of that part in twips from its
// own top-left corner. A frame that is not shown takes in a new size when it is shown, as Qt delivers it, or
// at the latest before it rolls. The frame shows no messages.
class OrvanXPFrame : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Fire MEMBER Fire)
public:
    explicit OrvanXPFrame(QWidget *parent = nullptr);

    // The dispatch interface (_OrvanXPFrame) and the event interface (__OrvanXPFrame), in interface order.
    static const automation::Interface &dispatchInterface();
    static const automation::Interface &eventInterface();

    // While True, a resize records the height as BaseHeight and raises Resize.
    bool Fire = true;

    // Moves Ctl (a widget, normally a child of the frame) into the client area as of the last resize; a
    // negative width or height becomes 0. No object is run-time error 91, an object that is not a widget 438.
    Q_INVOKABLE void AttachConrol(QObject *Ctl);
    // Shows Ctl when Flag is True, hides it otherwise.
    Q_INVOKABLE void Hide(QObject *Ctl, bool Flag);
    Q_INVOKABLE QString Title() const;
    Q_INVOKABLE void setTitle(const QString &title);
    // OLE_COLOR (see olecolor.h); white to start with.
    Q_INVOKABLE gdi::Color BackColor() const { return m_backColor; }
    Q_INVOKABLE void setBackColor(gdi::Color color);
    // True while the down arrow is shown. Assigning it switches the arrows and leaves the height alone.
    Q_INVOKABLE bool IsDown() const { return m_isDown; }
    Q_INVOKABLE void setIsDown(bool value);
    // The unrolled height in twips.
    Q_INVOKABLE float BaseHeight() const { return m_baseHeight; }

    // Design-time settings. Reading a bag is all or nothing: a value of the wrong type is run-time error 13
    // and leaves the frame as it was.
    void UserControl_InitProperties();
    void UserControl_ReadProperties(const automation::PropertyBag &propBag);
    void UserControl_WriteProperties(automation::PropertyBag &propBag) const;

Q_SIGNALS:
    void DownClick();
    void UpClick();
    void Resize();
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    // A property was assigned (the host saves its design-time settings), under the property's name.
    void propertyChanged(const QString &propertyName);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void UserControl_Resize();
    void imgUpArrow_Click();
    void imgDownArrow_Click();
    void catchUpResize();
    void setHeightTwips(float height);
    void showArrow(bool down);

    FrameImage *imgArrowBack;
    FrameImage *imgLeftConer;
    FrameImage *imgTopBack;
    FrameImage *imgRightConer;
    FrameImage *imgLeftBack;
    FrameImage *imgRightBack;
    FrameImage *imgBottomBack;
    FrameLabel *lblTitle;
    FrameImage *imgUpArrow;
    FrameImage *imgDownArrow;

    float m_width = 0; // twips, as of the last resize
    float m_height = 0;
    float m_baseHeight = 0;
    bool m_isDown = false;
    gdi::Color m_backColor = 0xFFFFFF;
    int m_resizeRuns = 0;
};

} // namespace framix
