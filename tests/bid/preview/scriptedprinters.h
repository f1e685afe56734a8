#pragma once

#include "bid/preview/printdialog.h"

#include "platform/print/printer.h"

// A printer list for tests: the printers and the current one as the test sets them. Making a printer current
// records it; a PDF file becomes platform/print's current printer too, so that what is printed can be read.
class ScriptedPrinters : public bidpreview::PrinterList
{
public:
    QStringList names() const override { return printers; }
    QString currentName() const override { return current; }
    bool currentIsPdfFile() const override { return pdf; }
    void makeCurrent(const QString &printerName) override
    {
        current = printerName;
        pdf = false;
        made << printerName;
    }
    void makeCurrentPdfFile(const QString &path) override
    {
        current = path;
        pdf = true;
        made << QStringLiteral("PDF ") + path;
        print::setCurrentPrinter(print::Printer::pdfFile(path));
    }

    QStringList printers;
    QString current;
    bool pdf = false;
    QStringList made;
};
