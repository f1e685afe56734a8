#pragma once

#include "standalone/shell/documentwindow.h"

#include <memory>

namespace biddocument {
class ChartToolbar;
}
namespace charts {
class ChartControl;
}

namespace standaloneshell {

struct ChartVariant;

// The document window of a chart program: one chart control (XL, GL or ZT) filling the window, which holds
// the whole chart; the window keeps no copy of it. The control starts with the variant's design-time settings
// and no lines, hidden until a file procedure has the document in it. Its events are the main program's
// chart-page handlers (bid/document/chartevents.h) given the program's tool and popup names.
//
// The document file is the main program's chart file: the frame with the program's kind number at 168 and the
// control's stream at 200 (bid/files/solefile.h).
class ChartWindow : public DocumentWindow
{
    Q_OBJECT

public:
    // The variant must outlive the window.
    ChartWindow(frmMain &main, const ChartVariant &variant, QWidget *parent = nullptr);
    ~ChartWindow() override;

    // The hosted control, named as the variant names it.
    charts::ChartControl *chart = nullptr;
    const ChartVariant &variant() const { return m_variant; }

    // The line tools enabled exactly while the control has a line selected.
    void EnableChartObjectTools();

    // A new document: the control with its design-time settings, made visible.
    void newDocument() override;
    // The chart of the file read into the control, the zoom box showing its zoom. A file of another kind is
    // refused with bidfiles::ForeignFileKind before the control sees it; a stream the control refuses (it has
    // shown its box and kept its chart) gives False.
    bool openDocument(const QString &path) override;
    // The chart written as the program's chart file through a safe save, a line being drawn ended first as
    // its right click ends it.
    void saveDocument(const QString &path) override;

    float zoomFactor() const override;
    void setZoomFactor(float factor) override;

    // The window's events: the child menu, and the zoom box showing the control's zoom.
    void Form_Load() override;
    void Form_Resize();
    // A line being drawn is ended first, so a kept line is a change the close asks to save.
    void Form_QueryUnload(qint16 &Cancel) override;
    // A drawing armed in the window ends with it, then the closing every window does.
    void Form_Unload() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    const ChartVariant &m_variant;
    std::unique_ptr<biddocument::ChartToolbar> m_toolbar;
};

} // namespace standaloneshell
