#pragma once

#include "controls/background/sheetgeometry.h"
#include "platform/gdi/imagesurface.h"
#include "platform/gdi/stdfont.h"
#include "platform/gdi/types.h"

#include <QPixmap>
#include <QWidget>

class QMimeData;

namespace automation {
class Interface;
class PropertyBag;
} // namespace automation

namespace tapestra {

// What every page panel has in common: a sheet of paper in BackColor, outlined in BorderColor, with a shadow in
// ShadeColor along its right and bottom edges, on a desk colour; a persistent image the host draws on; the font
// selected into that image's drawing context; the pointer; the window's mouse and key events raised as signals.
//
// Paint() lays down the empty sheet where sheet() puts it and wipes whatever was drawn; Refresh() shows the
// image. Setting a colour does not repaint. Mouse coordinates are window pixels times the units per pixel that
// the panel sets (pixels until it sets others). A panel is never smaller than 160 twips in either direction.
// Subclasses publish the members under their own interface's names and add what only they have.
class SheetPanel : public QWidget
{
    Q_OBJECT
public:
    explicit SheetPanel(QWidget *parent = nullptr);
    ~SheetPanel() override;

    const QImage &image() const { return m_surface.image(); }

    Q_INVOKABLE qint16 DrawMode() const;
    Q_INVOKABLE void setDrawMode(qint16 mode); // 1 to 16; 13 copy pen, 7 XOR pen
    Q_INVOKABLE gdi::Color BackColor() const { return m_backColor; }
    Q_INVOKABLE void setBackColor(gdi::Color color);
    Q_INVOKABLE gdi::Color ShadeColor() const { return m_shadeColor; }
    Q_INVOKABLE void setShadeColor(gdi::Color color);
    Q_INVOKABLE gdi::Color BorderColor() const { return m_borderColor; }
    Q_INVOKABLE void setBorderColor(gdi::Color color);

    Q_INVOKABLE void Paint();
    // The drawing step of Paint, on any context: the sheet for the panel's current size and colours.
    void drawSheet(gdi::DrawingContext &dc) const;

    // The panel's own font object (owned by the panel); a change of any of its attributes, also through the
    // object itself, reaches the drawing context. setFont copies the six attributes of the given font into it.
    Q_INVOKABLE gdi::StdFont *Font() const { return m_font; }
    Q_INVOKABLE void setFont(gdi::StdFont *font);
    using QWidget::setFont;
    Q_INVOKABLE QString FontName() const { return m_font->Name(); }
    Q_INVOKABLE void setFontName(const QString &name);
    Q_INVOKABLE float FontSize() const { return float(m_font->Size()); }
    Q_INVOKABLE void setFontSize(float points); // kept as the size the screen realises; above 0
    Q_INVOKABLE bool FontBold() const { return m_font->Bold(); }
    Q_INVOKABLE void setFontBold(bool on);
    Q_INVOKABLE bool FontItalic() const { return m_font->Italic(); }
    Q_INVOKABLE void setFontItalic(bool on);
    Q_INVOKABLE bool FontUnderline() const { return m_font->Underline(); }
    Q_INVOKABLE void setFontUnderline(bool on);
    Q_INVOKABLE bool FontStrikethru() const { return m_font->Strikethrough(); }
    Q_INVOKABLE void setFontStrikethru(bool on);

    Q_INVOKABLE void setMouseIcon(const QPixmap &picture);
    Q_INVOKABLE void Refresh();
    Q_INVOKABLE qint16 MousePointer() const { return m_mousePointer; }
    Q_INVOKABLE void setMousePointer(qint16 pointer); // platform/ui/input.h numbers; 99 uses MouseIcon

    // A panel newly placed on a host: the window takes the host's BackColor, which also becomes the desk colour.
    void UserControl_InitProperties();
    // Design-time settings: "BackColorBK", "BackColor", "ShadeColor", "BorderColor", then the subclass's own
    // keys. Reading ends by giving the window the host's background. A failure shows the control's error box;
    // the reader keeps what it applied before it.
    void UserControl_WriteProperties(automation::PropertyBag &bag) const;
    void UserControl_ReadProperties(const automation::PropertyBag &bag);

Q_SIGNALS:
    void Click();
    void DblClick();
    void KeyDown(qint16 KeyCode, qint16 Shift);
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    void OLEDragDrop(const QMimeData *Data, qint32 &Effect, qint16 Button, qint16 Shift, float X, float Y);
    void OLEDragOver(const QMimeData *Data, qint32 &Effect, qint16 Button, qint16 Shift, float X, float Y,
                     qint16 State);
    void OLEStartDrag(const QMimeData *Data, qint32 &AllowedEffects);
    void Resize();
    // Tells the host that a property changed, under the property's name.
    void propertyChanged(const QString &name);

protected:
    // The ten events above with their identifiers, under the given interface name.
    static automation::Interface eventInterfaceNamed(const QString &name);

    // The persistent image's drawing context, with the panel's font selected; the same object for the
    // panel's whole life.
    gdi::DrawingContext &drawingContext();
    // The desk colour, seen in the two corner squares; its setter notifies "BackColorBK".
    gdi::Color deskColor() const { return m_deskColor; }
    void setDeskColor(gdi::Color color);
    const QPixmap &mouseIcon() const { return m_mouseIcon; }

    // Where the sheet lies, in device pixels, for the panel's current size.
    virtual SheetGeometry sheet() const = 0;
    // The mouse coordinate unit: window pixels are floored to whole pixels, then multiplied by these.
    void setUnitsPerPixel(double x, double y);
    QPointF toScale(QPointF pixels) const;
    // The subclass's own design-time settings, after the four colours and within the same error trap.
    virtual void writeOwnProperties(automation::PropertyBag &bag) const {}
    virtual void readOwnProperties(const automation::PropertyBag &bag) {}

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setWindowBackground(gdi::Color color);
    void selectFont();

    gdi::ImageSurface m_surface;
    gdi::Color m_backColor = 0xFFFFFF;
    gdi::Color m_deskColor = 0xFFFFFF;
    gdi::Color m_shadeColor = 0;
    gdi::Color m_borderColor = 0;
    gdi::StdFont *m_font = nullptr;
    QPixmap m_mouseIcon;
    qint16 m_mousePointer = 0;
    double m_unitsPerPixelX = 1;
    double m_unitsPerPixelY = 1;
    bool m_afterDoubleClick = false;
};

} // namespace tapestra
