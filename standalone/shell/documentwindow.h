#pragma once

#include <QWidget>

namespace standaloneshell {

class frmMain;

// What every document window of a standalone program is to the main window, the file procedures and the shared
// commands, whatever it holds: pages with their tree (frmChild), one grid sheet or one chart control. The file
// procedures (fileprocedures.h) make a window through the program's descriptor, then ask it for its content:
// a new document, a file read, a file written. The caption, the closing rules and the close question are the
// same for every kind and live here.
class DocumentWindow : public QWidget
{
    Q_OBJECT

public:
    explicit DocumentWindow(frmMain &main, QWidget *parent = nullptr);

    // False while a file procedure works on the window: closing is then refused.
    bool CanUnlaodMe = false;
    bool IsDirty = false;

    // The document's name: "无标题文件" and a number until its first save, then its file's canonical path.
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }

    frmMain &mainWindow() const { return m_main; }

    // ---- the content, one way per kind of window. Each may throw; the file procedure then discards the window.

    // Fills the hidden window with a new untitled document (the program's template or an empty chart with the
    // new-document settings) and makes its controls visible.
    virtual void newDocument() = 0;
    // Reads the file at path whole into the hidden window and shows it in its controls, the zoom box following.
    // A file of another kind is refused with bidfiles::ForeignFileKind before anything of it is read; a damaged
    // one with a binfile::FormatError, or with False once the control has said so itself.
    virtual bool openDocument(const QString &path) = 0;
    // Writes the document to path through a safe save: a failure throws and leaves the previous file.
    virtual void saveDocument(const QString &path) = 0;

    // The zoom of what the window shows, which the zoom box reads and sets.
    virtual float zoomFactor() const = 0;
    virtual void setZoomFactor(float factor) = 0;

    // The window's events. Form_Load registers the child menu band; a kind adds its own steps.
    virtual void Form_Load();
    // Cancel: set to refuse the close. Refused while CanUnlaodMe is False; a changed document asks whether to
    // save it first.
    virtual void Form_QueryUnload(qint16 &Cancel);
    // Hides the window, releases its path and updates the bands.
    virtual void Form_Unload();

protected:
    void closeEvent(QCloseEvent *event) override;

    frmMain &m_main;
};

} // namespace standaloneshell
