#pragma once

#include "platform/gdi/drawingcontext.h"

#include <QObject>
#include <QPrinter>
#include <QSizeF>

#include <memory>

class QPainter;

namespace print {

// A print target as the printer object offers it: one of the system's printers (CUPS) or a PDF file, drawn
// on through hdc() in device pixels at the target's resolution, origin at the top-left of the printable
// area (of the page itself for a PDF). The job starts with the first hdc(); NewPage, EndDoc and KillDoc
// page, finish and abandon it, as a host does around the controls' PrintData.
class Printer : public QObject
{
    Q_OBJECT
public:
    // The system's printers by name, and the default one (empty when there is none).
    static QStringList printerNames();
    static QString defaultPrinterName();

    static std::unique_ptr<Printer> system(const QString &printerName);
    static std::unique_ptr<Printer> pdfFile(const QString &path, int dpi = 600);
    ~Printer() override;

    // The printer's name, or the path of the PDF file it writes.
    Q_INVOKABLE QString DeviceName() const;
    bool isPdfFile() const { return m_printer.outputFormat() == QPrinter::PdfFormat; }
    int dpi() const { return m_printer.resolution(); }
    Q_INVOKABLE float TwipsPerPixelX() const { return float(gdi::twipsPerInch) / float(dpi()); }
    Q_INVOKABLE float TwipsPerPixelY() const { return TwipsPerPixelX(); }
    // 1 twips, 3 pixels; drawing is in pixels whatever the mode.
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
    // Paper size in millimetres, portrait or landscape as the sides say: before the job starts, or before the
    // NewPage that begins the page it is for.
    void setPaperSizeMm(QSizeF size);

    // Starts the job when none is running. A printer that cannot start one is run-time error 482.
    gdi::DrawingContext &hdc();
    Q_INVOKABLE void NewPage();
    Q_INVOKABLE void EndDoc();
    Q_INVOKABLE void KillDoc();
    bool isPrinting() const { return m_context != nullptr; }

private:
    explicit Printer(QPrinter::PrinterMode mode);
    void selectFont();

    QPrinter m_printer;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<gdi::DrawingContext> m_context;
    qint16 m_scaleMode = 1;
    gdi::Font m_font;
};

// The printer in force for the programs (the system's default until a host chooses another).
Printer &currentPrinter();
void setCurrentPrinter(std::unique_ptr<Printer> printer);

} // namespace print
