#pragma once

#include "sheetfixture.h"

#include "standalone/shell/fileprocedures.h"
#include "standalone/shell/sheetwindow.h"

#include "bid/shell/inifile.h"
#include "tests/support/programfolder.h"

// A single-sheet program in a folder of its own (ProgramFolder) with its template in Baset beside it; the
// test names the program as it starts it.
class SheetProgram : public testing::Test, public testsupport::ProgramFolder<standaloneshell::SheetWindow>
{
protected:
    bool start(const standaloneshell::ProgramDescriptor &program, const QString &commandLine = {})
    {
        placeBaset({program.templateFile});
        return standaloneshell::Main(program, m_dir.path(), commandLine);
    }
    toolbar::Tool &zoomBox() const { return main().ABar->tool(QStringLiteral("Zoom")); }
    // Saves the active document under name and closes its window; the saved path.
    QString saveAndClose(const QString &name)
    {
        standaloneshell::SheetWindow &window = *active();
        m_picker.answerFile(path(name));
        click(QStringLiteral("Save"));
        const QString saved = window.Caption();
        window.parentWidget()->close();
        return saved;
    }
    // Opens path in a new window; the window, or nullptr when none opened.
    standaloneshell::SheetWindow *open(QString path)
    {
        const auto before = windows().size();
        standaloneshell::FileOpenProc(main(), path);
        return windows().size() > before ? active() : nullptr;
    }
};
