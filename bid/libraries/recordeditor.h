#pragma once

#include "bid/libraries/librarykinds.h"

#include "platform/vb/numeric.h"

#include <QDialog>
#include <QHash>

#include <concepts>
#include <functional>
#include <memory>

class QPushButton;

namespace lattix {
class QGrid2;
}

namespace bidlibraries {

template <typename Kind>
class LibraryWindowOf;

// What the three record editors share: a page of the grid loaded from the kind's template, the button strip,
// finishing, cancelling and the close box, which finishes the edit until IsLast is set. The library window
// shows an editor modally (exec); finishing, cancelling and closing hide it, and it stays for the next use.
class RecordEditor : public QDialog
{
    Q_OBJECT

public:
    ~RecordEditor() override;

    bool IsLast = false; // set at the program's end: closing then unloads without writing back

    lattix::QGrid2 &QG() const { return *m_grid; }
    QPushButton *button(const QString &name) const;
    // The zoom the two zoom buttons step (the person editor's), 1.0 after loading.
    vb::Single zoomValue() const { return m_zoom; }

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdAddNext_Click();
    void cmdZoomIn_Click();  // "页面缩小"
    void cmdZoomOut_Click(); // "页面放大"

protected:
    RecordEditor(const QString &templatePath, const QString &name, const QString &caption,
                 const QList<ButtonPlace> &buttons, QWidget *parent);

    // The working record into the selected entry of the library list and its row.
    virtual void UpdateModelItem() = 0;
    // Steps of add-next after the write-back: the new entry, its row, the working record, the showing.
    virtual void addNextEntry() = 0;
    virtual void takeCell(int row, int col, const QString &text) = 0;
    virtual void markLibraryChanged() = 0;

    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void reject() override; // Esc leaves the edit open, as the form has no cancel key

private:
    void EnableZoomButtons();
    void run(const QString &label, const std::function<void()> &body);

    QWidget *m_frame = nullptr;
    lattix::QGrid2 *m_grid = nullptr;
    QHash<QString, QPushButton *> m_buttons;
    vb::Single m_zoom = 1.0f;
};

template <typename Kind>
class RecordEditorOf final : public RecordEditor
{
public:
    using Entry = typename Kind::Entry;

    RecordEditorOf(LibraryWindowOf<Kind> &library, const QString &templatePath);

    // The working record: the entry as edited.
    Entry &working() { return *m_working; }
    // Writes the working record into its cells of the page; raises no grid event, so it writes nothing back.
    void ShowRecord();

    // In the kind's own types, as the library window's per-kind names.
    Entry &RenYuan() requires std::same_as<Kind, PersonLibraryKind> { return *m_working; }
    void ShowRenYuan() requires std::same_as<Kind, PersonLibraryKind> { ShowRecord(); }
    Entry &cJiXie() requires std::same_as<Kind, MachineryLibraryKind> { return *m_working; }
    void ShowJiXie() requires std::same_as<Kind, MachineryLibraryKind> { ShowRecord(); }
    Entry &cYiQi() requires std::same_as<Kind, InstrumentLibraryKind> { return *m_working; }
    void ShowYiQi() requires std::same_as<Kind, InstrumentLibraryKind> { ShowRecord(); }

protected:
    void UpdateModelItem() override;
    void addNextEntry() override;
    void takeCell(int row, int col, const QString &text) override;
    void markLibraryChanged() override;

private:
    LibraryWindowOf<Kind> &m_library;
    std::shared_ptr<Entry> m_working = std::make_shared<Entry>();
};

using frmEditMan = RecordEditorOf<PersonLibraryKind>;
using frmEditJiXie = RecordEditorOf<MachineryLibraryKind>;
using frmEditYiQi = RecordEditorOf<InstrumentLibraryKind>;

} // namespace bidlibraries
