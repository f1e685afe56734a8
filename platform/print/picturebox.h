#pragma once

#include "platform/gdi/imagesurface.h"

#include <QWidget>

namespace print {

// A picture box as controls print onto it (a preview page): a persistent image at the box's resolution
// that keeps what is drawn on it until Cls. The image follows the box's size.
//
// A box whose Paint event a host handles keeps no picture of its own: each repaint wipes it to BackColor
// and raises Paint, and what the handler draws is what the box shows.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr, int dpi = gdi::screenDpi);

    // Drawing on it shows at the next repaint, which this schedules (inside Paint: at once).
    gdi::DrawingContext &hdc();
    const QImage &image() const { return m_surface.image(); }
    int dpi() const { return m_dpi; }

    Q_INVOKABLE gdi::Color BackColor() const { return m_surface.background(); }
    Q_INVOKABLE void setBackColor(gdi::Color color);
    // Wipes the picture to BackColor.
    Q_INVOKABLE void Cls();
    // 3 pixels, 1 twips, 6 millimetres; drawing is in pixels whatever the mode.
    Q_INVOKABLE qint16 ScaleMode() const { return m_scaleMode; }
    Q_INVOKABLE void setScaleMode(qint16 mode) { m_scaleMode = mode; }
    // The font of the text drawn on hdc(), as the six font members set it; the size reads back as the
    // target's resolution realises it, and 0 or less is run-time error 380.
    Q_INVOKABLE QString FontName() const { return m_font.name; }
    Q_INVOKABLE void setFontName(const QString &name);
    Q_INVOKABLE float FontSize() const { return float(m_font.size); }
    Q_INVOKABLE void setFontSize(float points);
    Q_INVOKABLE bool FontBold() const { return m_font.bold; }
    Q_INVOKABLE void setFontBold(bool on);
    Q_INVOKABLE bool FontItalic() const { return m_font.italic; }
    Q_INVOKABLE void setFontItalic(bool on);
    Q_INVOKABLE bool FontStrikethru() const { return m_font.strikethrough; }
    Q_INVOKABLE void setFontStrikethru(bool on);
    Q_INVOKABLE bool FontUnderline() const { return m_font.underline; }
    Q_INVOKABLE void setFontUnderline(bool on);

Q_SIGNALS:
    // The box is being repainted; its picture has just been wiped.
    void Paint();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void selectFont();

    int m_dpi;
    gdi::ImageSurface m_surface;
    qint16 m_scaleMode = 1;
    gdi::Font m_font;
    bool m_painting = false;
};

} // namespace print
