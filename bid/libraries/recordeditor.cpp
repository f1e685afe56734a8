/*
 * Runs the editing of one library entry on a grid page. Grid edits go cell by cell into a working
 * record, and the library entry changes only when UpdateModelItem copies that record back, on OK,
 * add-next or an ordinary close. The shared base handles buttons, zoom and closing; the per-kind
 * template maps cells to fields and reaches the library window. The write-back finds its target
 * through the list's selected row, so the selection must still be on the edited entry.
 */
#include "bid/libraries/recordeditor.h"

#include "bid/libraries/librarywindow.h"

#include "grid/view/qgrid2.h"
#include "platform/ui/eventedge.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace bidlibraries {

namespace {

constexpr int stripTopTwips = 100;
constexpr int gridTopTwips = 515;

} // namespace

// ---- the shared editor

RecordEditor::RecordEditor(const QString &templatePath, const QString &name, const QString &caption,
                           const QList<ButtonPlace> &buttons, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowState(Qt::WindowMaximized);
    m_frame = makeButtonStrip(*this, buttons, m_buttons);
    // Connects only the buttons this kind's strip has; a name missing from m_buttons is passed
    // over.
    const auto on = [this](const QString &name, void (RecordEditor::*handler)()) {
        if (QPushButton *button = m_buttons.value(name))
            connect(button, &QPushButton::clicked, this, handler);
    };
    on(u"cmdOK"_s, &RecordEditor::cmdOK_Click);
    on(u"cmdCancel"_s, &RecordEditor::cmdCancel_Click);
    on(u"cmdAddNext"_s, &RecordEditor::cmdAddNext_Click);
    on(u"cmdZoomIn"_s, &RecordEditor::cmdZoomIn_Click);
    on(u"cmdZoomOut"_s, &RecordEditor::cmdZoomOut_Click);

    m_grid = new lattix::QGrid2(this);
    m_grid->setObjectName(u"QG"_s);
    connect(m_grid, &lattix::QGrid2::CellTextChange, this, [this](qint32 iRow, qint32 iCol, const QString &sText) {
        run(u"QG_CellTextChange"_s, [&] { takeCell(iRow, iCol, sText); });
    });
    connect(m_grid, &lattix::QGrid2::Changed, this, [this] { run(u"QG_Changed"_s, [&] { markLibraryChanged(); }); });
    // The template's own failure box tells a template that cannot be read; the editor opens on what it holds.
    QString path = templatePath;
    m_grid->LoadData(path);
}

RecordEditor::~RecordEditor() = default;

QPushButton *RecordEditor::button(const QString &name) const { return m_buttons.value(name); }

// Every handler that can fail goes through here, labelled with the form's object name and the
// event.
void RecordEditor::run(const QString &label, const std::function<void()> &body)
{
    ui::atEventEdge(objectName() + u" "_s + label, body);
}

void RecordEditor::cmdOK_Click()
{
    // Hiding comes last, so a failed write-back leaves the editor open with its edits.
    run(u"cmdOK_Click"_s, [&] {
        UpdateModelItem();
        hide();
    });
}

// Nothing needs undoing in the entry, since typing reached only the working record.
void RecordEditor::cmdCancel_Click() { hide(); }

void RecordEditor::cmdAddNext_Click()
{
    // The write-back must come first: addNextEntry selects the new row, and the old record would
    // then land in the new entry.
    run(u"cmdAddNext_Click"_s, [&] {
        UpdateModelItem();
        addNextEntry();
    });
}

void RecordEditor::cmdZoomIn_Click()
{
    run(u"cmdZoomIn_Click"_s, [&] {
        // Steps of 0.25 are exact in binary, so the bounds are met precisely: 1.0, 0.75, 0.5, then
        // no further.
        if (m_zoom > 0.5f) {
            m_zoom -= 0.25f;
            m_grid->setZoomFactor(m_zoom);
        }
        EnableZoomButtons();
    });
}

void RecordEditor::cmdZoomOut_Click()
{
    run(u"cmdZoomOut_Click"_s, [&] {
        if (m_zoom < 1.5f) {
            m_zoom += 0.25f;
            m_grid->setZoomFactor(m_zoom);
        }
        EnableZoomButtons();
    });
}

// Zoom stays within 0.5 to 1.5; at 1.5 cmdZoomOut, which enlarges, goes grey, and at 0.5 cmdZoomIn
// does.
void RecordEditor::EnableZoomButtons()
{
    if (QPushButton *larger = m_buttons.value(u"cmdZoomOut"_s))
        larger->setEnabled(m_zoom < 1.5f);
    if (QPushButton *smaller = m_buttons.value(u"cmdZoomIn"_s))
        smaller->setEnabled(m_zoom > 0.5f);
}

void RecordEditor::closeEvent(QCloseEvent *event)
{
    if (IsLast) {
        event->accept(); // unloads without writing back
        return;
    }
    // The close is refused and handled as OK, which hides the editor once the record is written.
    event->ignore();
    cmdOK_Click();
}

// Esc is not a way out of the form: only OK, or the close box of the last record, ends the edit.
void RecordEditor::reject() {}

void RecordEditor::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (isMinimized())
        return;
    m_frame->move(screenPixels(stripTopTwips), screenPixels(stripTopTwips));
    // The grid fills what lies below the strip; a window shorter than the strip gives height 0,
    // not a negative one.
    m_grid->setGeometry(0, screenPixels(gridTopTwips), width(), std::max(0, height() - screenPixels(gridTopTwips)));
}

// ---- the three editors

template <typename Kind>
RecordEditorOf<Kind>::RecordEditorOf(LibraryWindowOf<Kind> &library, const QString &templatePath)
    : RecordEditor(templatePath, Kind::editorName(), Kind::editorCaption(), Kind::editorButtons(), &library),
      m_library(library)
{
}

// The guard releases the repaints even when a cell fails. Map cells without a field in this kind
// keep the text they have.
template <typename Kind>
void RecordEditorOf<Kind>::ShowRecord()
{
    QG().ShowFocusRect(false);
    QG().holdRepaints();
    const auto release = qScopeGuard([this] { QG().releaseRepaints(); });
    if constexpr (Kind::dashRow > 0)
        QG().setCellText(Kind::dashRow, 1, u"-"_s);
    for (const pagemaps::ValueCell &cell : pagemaps::editorMap(Kind::pageKind).cells) {
        if (const QString *field = Kind::fieldAt(*m_working, cell))
            QG().setCellText(cell.row, cell.col, *field);
    }
}

// Edits in cells outside the kind's map are dropped, and a mapped cell without a field changes
// nothing.
template <typename Kind>
void RecordEditorOf<Kind>::takeCell(int row, int col, const QString &text)
{
    for (const pagemaps::ValueCell &cell : pagemaps::editorMap(Kind::pageKind).cells) {
        if (cell.row != row || cell.col != col)
            continue;
        if (QString *field = Kind::fieldAt(*m_working, cell))
            *field = text;
        return;
    }
}

template <typename Kind>
void RecordEditorOf<Kind>::markLibraryChanged()
{
    m_library.IsDirty = true;
}

// No selected row, or a row without an entry, ends this quietly. Contents are copied into the
// existing entry, so other holders of its pointer see the change too.
template <typename Kind>
void RecordEditorOf<Kind>::UpdateModelItem()
{
    const auto row = m_library.LV().SelectedItem();
    if (!row)
        return;
    std::shared_ptr<Entry> entry;
    if constexpr (std::same_as<Kind, PersonLibraryKind>)
        m_library.AttachRenWithItem(row.get(), entry);
    else
        entry = m_library.entryOf(*row);
    if (!entry)
        return;
    Kind::copy(*m_working, *entry);
    m_library.showInRow(*row, *entry);
}

// Passing true numbers the new name whatever NumberNewEntries says. If the IDs are exhausted,
// addEntry raises before the working record is touched.
template <typename Kind>
void RecordEditorOf<Kind>::addNextEntry()
{
    const auto entry = m_library.addEntry(true);
    Kind::copy(*entry, *m_working);
    ShowRecord();
}

// The template bodies live in this source file, so a further kind needs its own line here to link.
template class RecordEditorOf<PersonLibraryKind>;
template class RecordEditorOf<MachineryLibraryKind>;
template class RecordEditorOf<InstrumentLibraryKind>;

} // namespace bidlibraries
