/*
 * Runs print jobs on a QPrinter, with a painter and drawing context that exist only while a job is
 * open. The first hdc() or NewPage() opens the job, later calls reuse its context, and EndDoc or
 * KillDoc closes it, after which hdc() opens a new one. A null m_context means no job is open.
 * Fonts set before a job wait in m_font until hdc() applies them. One current printer is shared by
 * the process and made on first use.
 */
#include "platform/print/printer.h"

#include "platform/gdi/paintercontext.h"
#include "platform/print/pagebuffers.h"
#include "platform/print/targetfont.h"
#include "platform/print/textlayer.h"
#include "platform/vb/error.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

namespace print {

namespace {

constexpr int printerError = 482;

std::unique_ptr<Printer> &installed()
{
    static std::unique_ptr<Printer> printer;
    return printer;
}

} // namespace

QStringList Printer::printerNames()
{
    return QPrinterInfo::availablePrinterNames();
}

QString Printer::defaultPrinterName()
{
    return QPrinterInfo::defaultPrinterName();
}

Printer::Printer(QPrinter::PrinterMode mode) : m_printer(mode) {}

Printer::~Printer()
{
    // A job still open here is aborted, so EndDoc must come before the printer is destroyed.
    KillDoc();
}

std::unique_ptr<Printer> Printer::system(const QString &printerName)
{
    std::unique_ptr<Printer> printer(new Printer(QPrinter::HighResolution));
    printer->m_printer.setOutputFormat(QPrinter::NativeFormat);
    printer->m_printer.setPrinterName(printerName);
    return printer;
}

std::unique_ptr<Printer> Printer::pdfFile(const QString &path, int dpi)
{
    std::unique_ptr<Printer> printer(new Printer(QPrinter::ScreenResolution));
    printer->m_printer.setOutputFormat(QPrinter::PdfFormat);
    printer->m_printer.setOutputFileName(path);
    printer->m_printer.setResolution(dpi);
    printer->m_printer.setFullPage(true);
    return printer;
}

QString Printer::DeviceName() const
{
    if (m_printer.outputFormat() == QPrinter::PdfFormat)
        return m_printer.outputFileName();
    return m_printer.printerName();
}

void Printer::setPaperSizeMm(QSizeF size)
{
    // The page size is given upright and the turn separately: 297 by 210 mm becomes a 210 by 297
    // page in landscape.
    const bool landscape = size.width() > size.height();
    const QSizeF portrait = landscape ? size.transposed() : size;
    m_printer.setPageSize(QPageSize(portrait, QPageSize::Millimeter));
    m_printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

gdi::DrawingContext &Printer::hdc()
{
    if (!m_context) {
        keepPageBuffers();
        // The painter stays local until begin succeeds, so a failure leaves no half-open job and
        // the next call tries again.
        auto painter = std::make_unique<QPainter>();
        if (!painter->begin(&m_printer))
            throw vb::RuntimeError(printerError, u"打印机错误"_s, DeviceName());
        m_painter = std::move(painter);
        m_context = std::make_unique<gdi::PainterContext>(*m_painter, dpi());
        m_context->setFont(m_font);
    }
    return *m_context;
}

void Printer::selectFont()
{
    if (m_context) m_context->setFont(m_font);
}

void Printer::setFontName(const QString &name)
{
    m_font.name = name;
    selectFont();
}

void Printer::setFontSize(float points)
{
    m_font.size = realisedFontSize(points, dpi());
    selectFont();
}

void Printer::setFontBold(bool on)
{
    m_font.bold = on;
    selectFont();
}

void Printer::setFontItalic(bool on)
{
    m_font.italic = on;
    selectFont();
}

void Printer::setFontStrikethru(bool on)
{
    m_font.strikethrough = on;
    selectFont();
}

void Printer::setFontUnderline(bool on)
{
    m_font.underline = on;
    selectFont();
}

void Printer::NewPage()
{
    // Opens the job if none is open, since a page can only be added to a running one. Called
    // first, it therefore leaves an empty page before the new one.
    hdc();
    m_printer.newPage();
}

void Printer::EndDoc()
{
    if (!m_context)
        return;
    const bool writesPdf = m_printer.outputFormat() == QPrinter::PdfFormat && !m_printer.outputFileName().isEmpty()
                           && m_printer.printerState() != QPrinter::Aborted;
    // The context draws through the painter, so it goes first. The painter must then end before
    // the text layer is mended, because ending it is what completes the PDF file.
    m_context.reset();
    m_painter->end();
    m_painter.reset();
    // A text layer left as Qt wrote it still shows right; only searching and copying would suffer.
    if (writesPdf)
        mendTextLayer(m_printer.outputFileName());
}

void Printer::KillDoc()
{
    if (!m_context)
        return;
    m_printer.abort();
    EndDoc();
}

Printer &currentPrinter()
{
    if (!installed())
        installed() = Printer::system(Printer::defaultPrinterName());
    return *installed();
}

// Destroys the previous printer, which aborts its open job and invalidates references that
// currentPrinter() returned. After a null pointer, the next currentPrinter() call makes one for
// the system default.
void setCurrentPrinter(std::unique_ptr<Printer> printer)
{
    installed() = std::move(printer);
}

} // namespace print
