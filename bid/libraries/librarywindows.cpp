/*
 * Builds the library windows, keeps them, and winds them down at the program's end. Each window
 * gets its library path, its editor template path and the same source of the active bid. At the
 * end the closing flags are set before the closes they govern.
 */
#include "bid/libraries/librarywindows.h"

#include "bid/libraries/recordeditor.h"

using namespace Qt::StringLiterals;

namespace bidlibraries {

namespace {

template <typename Window>
std::unique_ptr<Window> made(const QString &library, const QString &editor,
                             const LibraryWindow::DocumentSource &activeDocument)
{
    auto window = std::make_unique<Window>(library, editor);
    window->setDocumentSource(activeDocument);
    return window;
}

// Both flags must be up before the closes: without WillSaveModel the window would only hide, and
// without IsLast the editor would write its record back. The hasEditor() tests keep an unused
// editor from being built just to be closed.
template <typename Window>
void unloadWindow(Window *window)
{
    if (!window)
        return;
    window->WillSaveModel = true;
    if (window->hasEditor())
        window->editor().IsLast = true;
    window->close();
    if (window->hasEditor())
        window->editor().close();
}

} // namespace

LibraryWindows::Paths LibraryWindows::Paths::inFolder(const QString &basetFolder)
{
    const auto file = [&](const QString &name) { return basetFolder + u"/"_s + name; };
    return {file(u"Staff.000"_s), file(u"Staff.333"_s), file(u"Mach.000"_s),
            file(u"Mach.333"_s),  file(u"YiQi.000"_s),  file(u"YiQi.333"_s)};
}

// The windows read m_activeDocument, not the moved-from parameter, so that member must stay
// declared before them.
LibraryWindows::LibraryWindows(const Paths &paths, LibraryWindow::DocumentSource activeDocument)
    : m_paths(paths), m_activeDocument(std::move(activeDocument)),
      m_persons(made<frmRenYuanModel>(paths.staffLibrary, paths.staffEditor, m_activeDocument)),
      m_machinery(made<frmJiXieModel>(paths.machLibrary, paths.machEditor, m_activeDocument))
{
}

LibraryWindows::~LibraryWindows() = default;

frmYiQiModel &LibraryWindows::YiQiModel()
{
    if (!m_instruments)
        m_instruments = made<frmYiQiModel>(m_paths.yiQiLibrary, m_paths.yiQiEditor, m_activeDocument);
    return *m_instruments;
}

void LibraryWindows::unload()
{
    unloadWindow(m_persons.get());
    unloadWindow(m_machinery.get());
    unloadWindow(m_instruments.get());
}

} // namespace bidlibraries
