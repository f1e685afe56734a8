#pragma once

#include "platform/vb/numeric.h"

#include <QWidget>

#include <memory>

namespace biddocument {
class ChartToolbar;
}
namespace charts {
class ChartControl;
}

namespace standaloneshell {

class frmMain;
struct ChartVariant;

// The document window of a chart program: one chart control (XL, GL or ZT) filling the window, which holds the
// whole chart; the window keeps no copy of it. The control starts with the variant's design-time settings
// and no lines, hidden until a file procedure has the document in it. Its events are the main program's
// chart-page handlers (bid/document/chartevents.h) given the program's tool and popup names.
//
// The document file is the main program's chart file: the frame with the kind number at 168 and the control's
// stream at 200 (bid/files/solefile.h).
class ChartWindow : public QWidget
{
    Q_OBJECT

public:
    // The variant must outlive the window.
    ChartWindow(frmMain &main, const ChartVariant &variant, QWidget *parent = nullptr);
    ~ChartWindow() override;

    // False while a file procedure works on the window: closing is then refused.
    bool CanUnlaodMe = false;
    bool IsDirty = false;

    // The hosted control, named as the variant names it.
    charts::ChartControl *chart = nullptr;
    const ChartVariant &variant() const { return m_variant; }

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }

    // The document written to path as the program's chart file (kind number fileKind), through a safe save under
    // the file's lock: a failure reaches the caller and leaves the previous file.
    void saveFile(const QString &path, vb::Long fileKind);
    // The chart of the file at path read into the control under the file's lock. A file of another kind is
    // refused with bidfiles::ForeignFileKind before the control sees it; a stream the control refuses (it has
    // shown its box and kept its chart) with bidfiles::ChartStreamRefused.
    void loadFile(const QString &path, vb::Long fileKind);

    // The line tools enabled exactly while the control has a line selected.
    void EnableChartObjectTools();
    // Makes the control visible: a document is in the window.
    void showChart();

    // The window's events.
    void Form_Load();
    void Form_Resize();
    // Cancel: set to refuse the close.
    void Form_QueryUnload(qint16 &Cancel);
    void Form_Unload();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    frmMain &m_main;
    const ChartVariant &m_variant;
    std::unique_ptr<biddocument::ChartToolbar> m_toolbar;
};

} // namespace standaloneshell
