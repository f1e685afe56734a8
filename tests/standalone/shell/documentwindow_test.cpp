// The shell's main window and file procedures with a document window of another kind than the paged one: a
// window holding one note behind the chart-file frame, as the chart and sheet programs plug theirs in.
#include "standalone/shell/documentwindow.h"
#include "standalone/shell/fileprocedures.h"
#include "standalone/shell/frmmain.h"
#include "standalone/shell/programdescriptor.h"

#include "bid/files/fileframe.h"
#include "bid/files/solefile.h"
#include "bid/shell/recentfiles.h"

#include "platform/toolbar/band.h"
#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"
#include "platform/ui/scriptedservice.h"
#include "platform/widgets/commondialog.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using standaloneshell::DocumentWindow;
using standaloneshell::frmMain;
using toolbar::BandKind;
using toolbar::ToolKind;
using toolbar::ToolLayout;

namespace {

// The shell's file procedures are run here against a window that holds one string, so that what
// belongs to the shell and what belongs to the window's content can be told apart. noteProgram()
// describes the bands, the Refresh command and the window factory, and the fixture builds a
// frmMain from it for each test. New, save and open start in standaloneshell, reach the overrides
// of NoteWindow and go on through bidfiles, which calls back into the two functions from calls().
// The recent-file list and the set of open documents are shared by the whole process, so the
// fixture empties both around each test.
constexpr vb::Long noteKind = 888899;

// The note's stream: its UTF-8 length and bytes. A length of -1 is a stream the window refuses with its own box.
class NoteWindow : public DocumentWindow
{
    Q_OBJECT

public:
    using DocumentWindow::DocumentWindow;

    QString note;
    float zoom = 0.75f;
    int refreshes = 0;

    void newDocument() override { note = u"新"_s; }
    // Only ChartStreamRefused becomes false; another exception passes on to the caller. The reader
    // in calls() has shown its own box by the time it refuses, so this method stays silent and a
    // user sees one box, not two.
    bool openDocument(const QString &path) override
    {
        try {
            bidfiles::loadChartFile(path, noteKind, calls());
        } catch (const bidfiles::ChartStreamRefused &) {
            return false;
        }
        return true;
    }
    void saveDocument(const QString &path) override { bidfiles::saveChartFile(path, noteKind, calls()); }
    float zoomFactor() const override { return zoom; }
    void setZoomFactor(float factor) override { zoom = factor; }

private:
    bidfiles::ChartStreamCalls calls()
    {
        // Offsets count from 1, hence the seek to offset - 1. The result is the first offset
        // behind the note: for "x" at offset 200 the length goes to byte 199, the text to byte
        // 203, and 200 + 4 + 1 = 205 comes back.
        return {[this](const QString &file, vb::Long offset) {
                    QFile out(file);
                    // ReadWrite leaves the bytes already in the file alone. WriteOnly by itself
                    // would truncate it and take away whatever stands before the note.
                    if (!out.open(QIODevice::ReadWrite))
                        throw std::runtime_error("cannot write");
                    out.seek(offset - 1);
                    const QByteArray bytes = note.toUtf8();
                    // The length counts bytes, not characters: "第一条" is three characters but nine
                    // bytes in UTF-8. The reader needs this number to know how much to take.
                    const qint32 size = qint32(bytes.size());
                    out.write(reinterpret_cast<const char *>(&size), 4);
                    out.write(bytes);
                    return vb::Long(offset + 4 + size);
                },
                [this](const QString &file, vb::Long offset) {
                    QFile in(file);
                    if (!in.open(QIODevice::ReadOnly))
                        throw std::runtime_error("cannot read");
                    in.seek(offset - 1);
                    qint32 size = 0;
                    in.read(reinterpret_cast<char *>(&size), 4);
                    // The length is tested before any text is read, so a refused stream leaves the
                    // note as it was. The -1 returned can't be mistaken for an offset, since those
                    // start at 1.
                    if (size < 0) {
                        ui::messageBox(u"便笺已损坏"_s);
                        return vb::Long(-1);
                    }
                    note = QString::fromUtf8(in.read(size));
                    return vb::Long(offset + 4 + size);
                }};
    }
};

ToolLayout button(const QString &name)
{
    return {name, name, {}, ToolKind::Button, {}, true};
}

// Bands refer to each other by name: a SubBand tool carries the name of the popup it opens, so
// "ChildmnuFile" has to be spelt alike in the tool and in the band. A tool name may stand in
// several bands, as New does.
standaloneshell::ProgramDescriptor noteProgram()
{
    standaloneshell::ProgramDescriptor program;
    program.name = u"Notera"_s;
    program.fileKind = noteKind;
    program.fileFilter = u"Notera文件(*.QNT)|*.QNT"_s;
    program.defaultExt = u"QNT"_s;
    QList<ToolLayout> childFile{button(u"New"_s), button(u"Save"_s), button(u"SaveAs"_s)};
    for (int i = 1; i <= 6; ++i)
        childFile.append({u"Recent"_s + QString::number(i), {}, {}, ToolKind::Button, {}, false});
    program.bands = {
        {u"mnuMain"_s, {}, BandKind::MenuBar, {{u"MainFile"_s, u"文件"_s, {}, ToolKind::SubBand, u"MainmnuFile"_s}}},
        {u"MainmnuFile"_s, {}, BandKind::Popup, {button(u"New"_s)}},
        {u"ChildmnuFile"_s, {}, BandKind::Popup, childFile},
        {u"mnuChild"_s, {}, BandKind::MenuBar, {{u"mnuFile"_s, u"文件"_s, {}, ToolKind::SubBand, u"ChildmnuFile"_s}}},
        {u"barStandard"_s, {}, BandKind::Toolbar,
         {button(u"Refresh"_s), button(u"SetBackProperty"_s), {u"Zoom"_s, {}, {}, ToolKind::Combo, {}, true}}},
        {u"Paint"_s, {}, BandKind::Toolbar, {button(u"Draw"_s)}},
    };
    // These two bands follow the active document: they are hidden until a window is active and
    // hidden again when the last one closes. The menu bands aren't listed here.
    program.documentBands = {u"barStandard"_s, u"Paint"_s};
    program.newWindow = [](frmMain &main) { return new NoteWindow(main); };
    // Refresh is the one command the program brings itself; SetBackProperty has no row here and is
    // left to the shell. The window is looked up at each call and may be null when no NoteWindow
    // is active.
    program.commands = {{u"Refresh"_s, [](frmMain &main, toolbar::Tool &) {
                             if (auto *window = main.activeWindow<NoteWindow>())
                                 ++window->refreshes;
                         }}};
    return program;
}

class OtherWindowKind : public testing::Test
{
protected:
    // Entries left by an earlier test would change what this one finds, so the lists are emptied
    // before the main window is built. A failed assertion here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        bidshell::RecentFileList.Clear();
        bidshell::OpenDocumentSet.Clear();
        m_main = std::make_unique<frmMain>(m_program);
        m_main->show();
    }
    // The main window goes first, so anything its closing documents still do to the shared lists
    // is wiped by the two calls after it.
    void TearDown() override
    {
        m_main.reset();
        bidshell::RecentFileList.Clear();
        bidshell::OpenDocumentSet.Clear();
    }

    NoteWindow *active() const { return m_main->activeWindow<NoteWindow>(); }
    int windowCount() const { return int(m_main->documents().subWindowList().size()); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Closes the active window by its frame, as the user does, and lets it go, as the event loop would.
    void closeActive() const
    {
        active()->parentWidget()->close();
        // No event loop runs in a test, so a deletion posted by close() would stay pending and the
        // window would still be counted. A null receiver delivers the posted deletions of all
        // objects.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool bandShown(const QString &name) const { return m_main->ABar->band(name).isVisible(); }
    // A file with the frame of another kind and a note behind it.
    QString savedNote(const QString &name, const QString &note)
    {
        // The new window becomes the active one, so active() is the window to fill and save.
        // FileSave gets the path directly and no picker answer is needed; closing at the end
        // leaves the window count as it was.
        standaloneshell::FileNewProc(*m_main);
        active()->note = note;
        const QString file = path(name);
        EXPECT_TRUE(standaloneshell::FileSave(*m_main, file, *active()));
        closeActive();
        return file;
    }

    // Members are destroyed in reverse order, so the descriptor, the folder and the scripted
    // services declared from here on outlive m_main, which stands last.
    const standaloneshell::ProgramDescriptor m_program = noteProgram();
    QTemporaryDir m_dir;
    ui::ScriptedService m_ui;
    widgets::ScriptedPicker m_picker;
    std::unique_ptr<frmMain> m_main;
};

} // namespace

TEST_F(OtherWindowKind, NewSaveAndOpenGoThroughTheWindowsOwnContent)
{
    standaloneshell::FileNewProc(*m_main);
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->Caption(), u"无标题文件1"_s);
    EXPECT_EQ(active()->note, u"新"_s);
    EXPECT_TRUE(active()->CanUnlaodMe);

    active()->note = u"第一条"_s;
    active()->IsDirty = true;
    // The answer must be queued before FileSaveProc runs, because the untitled window has no path
    // yet and the procedure asks the picker for one.
    m_picker.answerFile(path(u"a.QNT"_s));
    ASSERT_TRUE(standaloneshell::FileSaveProc(*m_main, active()->Caption(), *active()));
    const QString saved = active()->Caption();
    EXPECT_EQ(saved, path(u"a.QNT"_s));
    EXPECT_FALSE(active()->IsDirty);
    EXPECT_TRUE(bidshell::OpenDocumentSet.Item(saved));
    EXPECT_EQ(m_main->ABar->tool(u"Recent1"_s).caption(), saved);

    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // 888899 is 0x0D9043, stored with the low byte first as 43 90 0D 00. It follows 167 zero
    // bytes, which the next check covers.
    EXPECT_EQ(bytes.mid(167, 4), QByteArray::fromHex("43900D00")); // 888899
    EXPECT_EQ(bytes.left(167), QByteArray(167, '\0'));

    closeActive();
    EXPECT_EQ(windowCount(), 0);
    // Closing has to take the path out of the set, or the file would still count as open when it
    // is opened again below.
    EXPECT_FALSE(bidshell::OpenDocumentSet.Item(saved));

    QString again = saved;
    standaloneshell::FileOpenProc(*m_main, again);
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->note, u"第一条"_s);
    EXPECT_EQ(active()->Caption(), saved);
    EXPECT_FALSE(active()->IsDirty);
    EXPECT_TRUE(m_ui.boxes().empty());
}

// Two kinds of refusal are told apart: the frame holds another kind's number, or the frame is
// right and the window's own reader says no. Either way one box appears and the state from before
// the attempt returns.
TEST_F(OtherWindowKind, RefusedFilesLeaveNoWindowAndTheZoomBoxAsItWas)
{
    // A grid kind's file, and a note the window refuses itself.
    const QString foreign = path(u"grid.QNT"_s);
    bidfiles::saveSoleTableFile(foreign, bidfiles::FileKinds::JiXie, {}, [](binfile::Stream &) {});
    const QString damaged = savedNote(u"damaged.QNT"_s, u"x"_s);
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Byte 199 is where the note's length starts, offset 200 in the reader's counting. The
        // inner block closes the file again before the shell opens it.
        file.seek(199);
        const qint32 refused = -1;
        file.write(reinterpret_cast<const char *>(&refused), 4);
    }
    // This window stays open throughout, so each refusal has an earlier state to go back to, and
    // the window count expected below is 1 rather than 0.
    standaloneshell::FileNewProc(*m_main);
    active()->zoom = 1.25f;
    m_main->showZoom(1.25f);
    m_ui.clearBoxes();

    struct Case
    {
        QString file;
        QString box;
    };
    for (const Case &c : {Case{foreign, u"不可识别的文件格式！"_s}, Case{damaged, u"便笺已损坏"_s}}) {
        SCOPED_TRACE(c.file.toStdString());
        m_ui.clearBoxes();
        QString file = c.file;
        standaloneshell::FileOpenProc(*m_main, file);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(windowCount(), 1);
        ASSERT_EQ(m_ui.boxes().size(), 1u);
        EXPECT_EQ(m_ui.boxes()[0].text, c.box);
        EXPECT_FALSE(bidshell::OpenDocumentSet.Item(c.file));
        // A NoteWindow starts at 0.75, so "75" here would mean the refused window had left its own
        // zoom in the box. The 125 belongs to the window still open.
        EXPECT_EQ(m_main->ABar->tool(u"Zoom"_s).text(), u"125"_s);
        EXPECT_TRUE(m_main->ABar->isEnabled());
    }
}

TEST_F(OtherWindowKind, TheDocumentBandsShowExactlyWhileAWindowIsActive)
{
    EXPECT_FALSE(bandShown(u"barStandard"_s));
    standaloneshell::FileNewProc(*m_main);
    EXPECT_TRUE(bandShown(u"barStandard"_s));
    EXPECT_TRUE(bandShown(u"Paint"_s));

    closeActive();
    EXPECT_FALSE(bandShown(u"barStandard"_s));
    EXPECT_FALSE(bandShown(u"Paint"_s));
    // The band is made visible by hand, as a user could do from the toolbar menu. OnBandShow must
    // hide it again, since no document window is active at this point.
    m_main->ABar->band(u"Paint"_s).setVisible(true);
    m_main->OnBandShow(m_main->ABar->band(u"Paint"_s));
    EXPECT_FALSE(bandShown(u"Paint"_s));
}

TEST_F(OtherWindowKind, TheProgramsRowsComeFirstAndGridRowsPassOtherWindowsBy)
{
    standaloneshell::FileNewProc(*m_main);
    m_main->OnToolCommand(m_main->ABar->tool(u"Refresh"_s));
    EXPECT_EQ(active()->refreshes, 1);
    // The page dialog belongs to windows with a grid: nothing here, no box.
    m_main->OnToolCommand(m_main->ABar->tool(u"SetBackProperty"_s));
    EXPECT_TRUE(m_ui.boxes().empty());

    // Setting the text is one step and telling the main window another, so the handler is called
    // explicitly. It reads the box as a percentage: 150 becomes the factor 1.5.
    m_main->ABar->tool(u"Zoom"_s).setText(u"150"_s);
    m_main->OnZoomChange(m_main->ABar->tool(u"Zoom"_s));
    EXPECT_FLOAT_EQ(active()->zoom, 1.5f);
}

#include "documentwindow_test.moc"
