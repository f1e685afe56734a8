#pragma once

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

// The drawing surface of a page: a sheet of paper in BackColor, outlined in BorderColor, with a shadow in
// ShadeColor along its right and bottom edges, on a desk of BackColorBK.
//
// The host draws the page's content onto hdc(), a drawing context on the panel's persistent image, and shows
// it with Refresh(); Paint() lays down the empty sheet and wipes whatever was drawn. Setting a colour does not
// repaint. Mouse and key events of the panel's window are raised as the signals below; mouse coordinates are in
// the panel's ScaleMode (pixels for every host). The panel accepts no drops and starts no drags, so the three
// OLE events never occur. It is never smaller than 160 twips in either direction.
class CommonBack : public QWidget
{
    Q_OBJECT
public:
    static const automation::Interface &dispatchInterface(); // _CommonBack
    static const automation::Interface &eventInterface();    // __CommonBack

    explicit CommonBack(QWidget *parent = nullptr);
    ~CommonBack() override;

    // The persistent image's drawing context, with the panel's font selected; the same object for the
    // panel's whole life.
    gdi::DrawingContext &hdc();
    const QImage &image() const { return m_surface.image(); }

    Q_INVOKABLE qint16 DrawMode() const;
    Q_INVOKABLE void setDrawMode(qint16 mode); // 1 to 16; 13 copy pen, 7 XOR pen
    Q_INVOKABLE gdi::Color BackColorBK() const { return m_backColorBK; }
    Q_INVOKABLE void setBackColorBK(gdi::Color color);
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
    // object itself, reaches hdc(). setFont copies the six attributes of the given font into it.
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

    Q_INVOKABLE QPixmap MouseIcon() const { return m_mouseIcon; }
    Q_INVOKABLE void setMouseIcon(const QPixmap &picture);
    Q_INVOKABLE void Refresh();
    Q_INVOKABLE qint16 MousePointer() const { return m_mousePointer; }
    Q_INVOKABLE void setMousePointer(qint16 pointer); // platform/ui/input.h numbers; 99 uses MouseIcon
    // 0 user (keeps the current scale), 1 twips, 2 points, 3 pixels, 4 characters, 5 inches, 6 millimetres,
    // 7 centimetres. Only mouse coordinates depend on it.
    Q_INVOKABLE qint16 ScaleMode() const { return m_scaleMode; }
    Q_INVOKABLE void setScaleMode(qint16 mode);

    // A panel newly placed on a host: the window takes the host's BackColor, which also becomes BackColorBK.
    void UserControl_InitProperties();
    // Design-time settings: "BackColorBK", "BackColor", "ShadeColor", "BorderColor", "ScaleMode", "MouseIcon"
    // (the picture as PNG bytes), "MousePointer". A failure shows the control's error box; the reader keeps
    // what it applied before it.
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
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setWindowBackground(gdi::Color color);
    QPointF toScale(QPointF pixels) const;
    void selectFont();

    gdi::ImageSurface m_surface;
    gdi::Color m_backColor = 0xFFFFFF;
    gdi::Color m_backColorBK = 0xFFFFFF;
    gdi::Color m_shadeColor = 0;
    gdi::Color m_borderColor = 0;
    float m_millimetreX = 0; // one millimetre in screen pixels, measured at creation
    float m_millimetreY = 0;
    gdi::StdFont *m_font = nullptr;
    QPixmap m_mouseIcon;
    qint16 m_mousePointer = 0;
    qint16 m_scaleMode = 3;
    double m_unitsPerPixelX = 1;
    double m_unitsPerPixelY = 1;
    bool m_afterDoubleClick = false;
};

} // namespace tapestra
