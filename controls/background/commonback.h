#pragma once

#include "controls/background/sheetpanel.h"

namespace tapestra {

// The drawing surface of a page: a sheet of paper in BackColor, outlined in BorderColor, with a shadow in
// ShadeColor along its right and bottom edges, on a desk of BackColorBK. The shadow band is one millimetre.
//
// The host draws the page's content onto hdc(), a drawing context on the panel's persistent image, and shows
// it with Refresh(); Paint() lays down the empty sheet and wipes whatever was drawn. Setting a colour does not
// repaint. Mouse and key events of the panel's window are raised as the panel's signals; mouse coordinates are
// in the panel's ScaleMode (pixels for every host). The panel accepts no drops and starts no drags, so the
// three OLE events never occur. It is never smaller than 160 twips in either direction. Its design-time settings
// are the four colours, then "ScaleMode", "MouseIcon" (the picture as PNG bytes) and "MousePointer".
class CommonBack : public SheetPanel
{
    Q_OBJECT
public:
    static const automation::Interface &dispatchInterface(); // _CommonBack
    static const automation::Interface &eventInterface();    // __CommonBack

    explicit CommonBack(QWidget *parent = nullptr);
    ~CommonBack() override;

    // The persistent image's drawing context, with the panel's font selected; the same object for the
    // panel's whole life.
    gdi::DrawingContext &hdc() { return drawingContext(); }

    Q_INVOKABLE gdi::Color BackColorBK() const { return deskColor(); }
    Q_INVOKABLE void setBackColorBK(gdi::Color color) { setDeskColor(color); }

    Q_INVOKABLE QPixmap MouseIcon() const { return mouseIcon(); }
    // 0 user (keeps the current scale), 1 twips, 2 points, 3 pixels, 4 characters, 5 inches, 6 millimetres,
    // 7 centimetres. Only mouse coordinates depend on it.
    Q_INVOKABLE qint16 ScaleMode() const { return m_scaleMode; }
    Q_INVOKABLE void setScaleMode(qint16 mode);

protected:
    // The members above under another interface name, for the libraries that build the panel in as a class
    // of their own; the ten events come from eventInterfaceNamed.
    static automation::Interface dispatchInterfaceNamed(const QString &name);

    SheetGeometry sheet() const override;
    void writeOwnProperties(automation::PropertyBag &bag) const override;
    void readOwnProperties(const automation::PropertyBag &bag) override;

private:
    float m_millimetreX = 0; // one millimetre in screen pixels, measured at creation
    float m_millimetreY = 0;
    qint16 m_scaleMode = 3;
};

} // namespace tapestra
