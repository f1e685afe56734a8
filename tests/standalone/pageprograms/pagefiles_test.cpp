// The four programs' files as a user saves and opens them: an empty document's bytes, every field and tag kept,
// the kind section byte for byte the main program's, the first child of the root shown, and the files refused.
#include "pageprograms.h"

#include "standalone/shell/fileprocedures.h"

#include "baset/maps/pagesettings.h"
#include "bid/files/sections.h"

#include "tests/support/bytes.h"

#include "platform/binfile/filelock.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace {

using standaloneshell::frmChild;

using testbytes::hex;

// A helper returning void, because GoogleTest's fatal ASSERT macros return from the function they
// stand in. A failed write therefore ends this helper only; the caller carries on.
void writeAll(const QString &path, const QByteArray &bytes)
{
    ASSERT_TRUE(testbytes::writeFileBytes(path, bytes));
}

// Copies the four bytes in the machine's own order, low byte first on a little-endian one: 888808
// gives e8 8f 0d 00, the form in which the file's Longs are compared.
QByteArray longBytes(qint32 value)
{
    QByteArray bytes(4, '\0');
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}

// Every text of a page gets a value of its own; the tags take a Long, a text and a Boolean in turn.
vb::Variant tagOf(int n)
{
    // Consecutive IDs get different types: 1 gives the text 标记1, 2 gives True, 3 gives the Long 3.
    // A few pages or rows are thus enough to send all three through the file.
    switch (n % 3) {
    case 0:
        return vb::Variant(vb::Long(n));
    case 1:
        return vb::Variant(u"标记%1"_s.arg(n));
    default:
        return vb::Variant(true);
    }
}

// Fills every field of every page of the window's kind, and gives the section the main program writes for
// those pages at position 237 of a file of its own.
QByteArray fillAndWriteAsTheMainProgram(frmChild &window, const QString &scratch)
{
    // The parts are joined as field-page-row, with row 0 for a page's own fields. The reopening
    // test splits a cell's text at the hyphens and takes the middle part as the page ID, so this
    // order must stay.
    const auto text = [](const char *field, int page, int row) {
        return u"%1-%2-%3"_s.arg(QString::fromUtf8(field)).arg(page).arg(row);
    };
    // A pointer cast gives null when the window is of another kind, and the next branch is tried.
    // The last branch casts a reference, so a kind that is none of the three throws std::bad_cast
    // instead of passing with nothing filled.
    if (auto *fund = dynamic_cast<fundara::FundUseKind *>(&window.kind())) {
        for (const auto &page : fund->YongKuanPages()) {
            page->TouBiaoJia = text("投标价", page->ID, 0);
            page->Tips = text("备注", page->ID, 0);
            page->Tag = tagOf(page->ID);
            for (const auto &row : page->YongKuans) {
                row->ShiJian = text("时间", page->ID, row->ID);
                row->FenQiJinE = text("分期", page->ID, row->ID);
                row->FenQiBaiFenBi = text("百分比", page->ID, row->ID);
                row->LeiJiJinE = text("累计", page->ID, row->ID);
                row->LeiJiBaiFenBi = text("累计百分比", page->ID, row->ID);
                row->Tag = tagOf(row->ID);
            }
        }
        bidfiles::SaveYongKuanPages(fund->YongKuanPages(), scratch, 237);
    } else if (auto *land = dynamic_cast<plotara::LandUseKind *>(&window.kind())) {
        for (const auto &page : land->YongDiPages()) {
            for (const auto &row : page->YongDis) {
                for (QString *field : {&row->YongTu, &row->MianJiCaiDi, &row->MianJiShuiTian, &row->MianJiHanDi,
                                       &row->MianJiGuoYuan, &row->ShiJian, &row->ZhuangHao, &row->ZuoCe,
                                       &row->YouCe})
                    *field = text("用地", page->ID, row->ID) + QString::number(field - &row->YongTu);
                row->Tag = tagOf(row->ID);
            }
        }
        bidfiles::SaveYongDiPages(land->YongDiPages(), scratch, 237);
    } else {
        auto &sub = dynamic_cast<subcontractor::SubcontractorKind &>(window.kind());
        for (const auto &page : sub.FenBaoPages()) {
            page->Title = text("标题", page->ID, 0);
            page->Address = text("地址", page->ID, 0);
            page->Name = text("名称", page->ID, 0);
            page->LicenceNumber = text("执照", page->ID, 0);
            page->QuanlityNumber = text("资质", page->ID, 0);
            page->Tips = text("备注", page->ID, 0);
            // The ID is shifted by one so that a page and its row of the same ID carry tags of
            // different types: page 1 gets True where row 1 gets a text.
            page->Tag = tagOf(page->ID + 1);
            for (const auto &row : page->FenBaos) {
                row->NeiRong = text("内容", page->ID, row->ID);
                row->JiaZhi = text("价值", page->ID, row->ID);
                row->Tag = tagOf(row->ID);
            }
        }
        bidfiles::SaveFenBaoPages(sub.FenBaoPages(), scratch, 237);
    }
    // The save position 237 counts from 1 and a QByteArray from 0, so the section begins at index
    // 236. Whatever lies before it in the scratch file is dropped.
    return testbytes::fileBytes(scratch).mid(236);
}

void closeEverything(testsupport::StandaloneProgram &p)
{
    // IsDirty is cleared first, so the pages just changed do not count as unsaved when the window
    // closes.
    for (frmChild *window : p.windows()) {
        window->IsDirty = false;
        window->parentWidget()->close();
    }
    // Qt puts off deleteLater until an event loop runs, and a test has none running here. Sending
    // the deferred deletions by hand finishes them before the next step looks at the windows.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

using PageFiles = PageProgram;

TEST_P(PageFiles, ADocumentWithoutPagesIsTheHeaderAFourByteSectionAndTheRootAndReopensOnTheBareTemplate)
{
    const PageProgramCase &c = GetParam();
    // 0.125 is exact in binary and stands for 12.5 percent, a value that also shows the rounding:
    // after reopening, the Zoom tool has to read 13.
    window().QG->setZoomFactor(0.125f);
    const QString file = p.path(u"empty."_s + c.extension);
    p.m_picker.answerFile(file);
    p.click(u"Save"_s);
    const QByteArray bytes = testbytes::fileBytes(file);
    EXPECT_EQ(bytes.mid(167, 4), longBytes(p.m_program.fileKind));
    EXPECT_EQ(bytes.mid(199, 4), longBytes(0)); // no page issued
    const auto &settings = *pagemaps::defaultPageSettings(c.kind);
    float offsetL = 0;
    float offsetT = 0;
    // The offsets start at indexes 221 and 225, which are not multiples of four, so the bytes are
    // copied into floats rather than read through a cast pointer.
    std::memcpy(&offsetL, bytes.constData() + 221, 4);
    std::memcpy(&offsetT, bytes.constData() + 225, 4);
    EXPECT_EQ(offsetL, settings.offsetLTwips);
    EXPECT_EQ(offsetT, settings.offsetTTwips);
    // No contract section, a spare byte, the count 0, a spare byte, then the root alone: images 1 and 2.
    EXPECT_EQ(bytes.mid(233, 8).toHex(), hex("0000" "00" "00000000" "00").toHex());
    // The eight bytes checked above fill indexes 233 to 240 (2 + 1 + 4 + 1), so the part for the
    // tree starts at 241.
    EXPECT_EQ(bytes.mid(241, 4), longBytes(1));
    EXPECT_EQ(bytes.right(4).toHex(), hex("01000200").toHex());

    closeEverything(p);
    // Another zoom is typed before opening, so the 13 expected below can only come from the opened
    // file and not be left over from the first window.
    p.main().ABar->tool(u"Zoom"_s).setText(u"90"_s);
    QString again = file;
    standaloneshell::FileOpenProc(p.main(), again);
    // Fatal, since the next line takes the first window. On failure the texts of the message boxes
    // are printed, which tell why the file was not opened.
    ASSERT_EQ(p.windows().size(), 1) << p.boxTexts().join(u'|').toStdString();
    frmChild &opened = *p.windows()[0];
    EXPECT_EQ(opened.tree().Nodes().Count(), 1);
    EXPECT_EQ(opened.QG->TableID, 0);
    EXPECT_EQ(cellText(c.presetRow, c.presetCol), QString());
    EXPECT_EQ(p.main().ABar->tool(u"Zoom"_s).text(), u"13"_s);
    EXPECT_FALSE(opened.IsDirty);
}

TEST(FundaraFile, TheHeaderHoldsTheFundUseOffsets)
{
    testsupport::StandaloneProgram p(fundara::descriptor());
    ASSERT_TRUE(p.start());
    p.m_picker.answerFile(p.path(u"a.QYK"_s));
    p.click(u"Save"_s);
    const QByteArray bytes = testbytes::fileBytes(p.path(u"a.QYK"_s));
    // The numbers are written out as bytes here, while the test for all four programs compares
    // with the default settings. A change to those defaults would pass there and fail here.
    EXPECT_EQ(bytes.mid(167, 4).toHex(), hex("e88f0d00").toHex()); // 888808
    EXPECT_EQ(bytes.mid(221, 4).toHex(), hex("668ea644").toHex()); // OffsetL 1332.45
    EXPECT_EQ(bytes.mid(225, 4).toHex(), hex("00c00d45").toHex()); // OffsetT 2268
    // The section of no pages is the count alone: the main program's reader ends one byte past it.
    bidmodel::YongKuanPages pages;
    // A page is put in beforehand, so that the count of 0 after loading proves the loader empties
    // the collection it is given.
    pages.Add(7);
    // Positions count from 1: the four-byte count takes 237 to 240, the spare byte is 241, and the
    // reader ends at 242, which is index 241, where the tree's part begins.
    EXPECT_EQ(bidfiles::LoadYongKuanPages(pages, p.path(u"a.QYK"_s), 237), 242);
    EXPECT_EQ(pages.Count(), 0);
}

TEST_P(PageFiles, PagesReopenUnchangedOnTheFirstChildOfTheRootAndTheSectionIsTheMainProgramsOwn)
{
    const PageProgramCase &c = GetParam();
    for (int i = 0; i < 3; ++i) {
        // The root is selected again before each addition, so pages 1 to 3 become its direct
        // children and not children of one another.
        select(c.rootKey);
        window().AddPage();
    }
    select(pageKey(1));
    window().InsertPage(); // page 4, last in the collection, before page 1 in the tree
    select(pageKey(3));
    // The insertion leaves the tree at 4, 1, 2, 3. Three moves take page 3 through 4, 1, 3, 2 and
    // 4, 3, 1, 2 to the front, so tree order and ID order differ and cannot be mistaken for each
    // other.
    p.click(u"Up"_s);
    p.click(u"Up"_s);
    p.click(u"Up"_s); // 3, 4, 1, 2
    // Must run before the save: it changes the pages of the open window itself, and the same
    // values then go into both files that are compared.
    const QByteArray mainSection = fillAndWriteAsTheMainProgram(window(), p.path(u"main.bin"_s));
    const QString first = p.path(u"pages."_s + c.extension);
    p.m_picker.answerFile(first);
    p.click(u"Save"_s);
    const QByteArray saved = testbytes::fileBytes(first);
    // Only as many bytes as the main program wrote are compared, because the tree follows the
    // section in the saved file.
    EXPECT_EQ(saved.mid(236, mainSection.size()).toHex(), mainSection.toHex());
    EXPECT_EQ(saved.mid(199, 4), longBytes(4));

    closeEverything(p);
    QString again = first;
    standaloneshell::FileOpenProc(p.main(), again);
    ASSERT_EQ(p.windows().size(), 1) << p.boxTexts().join(u'|').toStdString();
    frmChild &opened = *p.windows()[0];
    EXPECT_EQ(childKeys(), (QStringList{pageKey(3), pageKey(4), pageKey(1), pageKey(2)}));
    EXPECT_TRUE(nodes().Item(pageKey(3))->Selected());
    EXPECT_EQ(opened.QG->TableID, 3); // the first child, not the lowest ID
    EXPECT_EQ(cellText(c.presetRow, c.presetCol).section(u'-', 1, 1), u"3"_s);
    EXPECT_FALSE(opened.IsDirty);
    // Saved again untouched, the file is the same to the byte.
    const QString second = p.path(u"again."_s + c.extension);
    p.m_picker.answerFile(second);
    p.click(u"SaveAs"_s);
    EXPECT_EQ(testbytes::fileBytes(second).toHex(), saved.toHex());
    // The counter goes on from the saved one.
    select(c.rootKey);
    // Pages 1 to 4 were issued and the header holds 4, so the next key is that of page 5. A
    // counter restarted on opening would issue an ID already in use.
    opened.AddPage();
    EXPECT_TRUE(nodes().Item(pageKey(5)));
}

TEST_P(PageFiles, AnotherProgramsFileAProjectFileOrAShortFileIsRefusedWithNoWindow)
{
    const PageProgramCase &c = GetParam();
    window().AddPage();
    const QString good = p.path(u"good."_s + c.extension);
    p.m_picker.answerFile(good);
    p.click(u"Save"_s);
    closeEverything(p);
    const QByteArray bytes = testbytes::fileBytes(good);
    // Picks a kind that differs from the program's own: 888809 for the program whose kind is
    // 888808, and 888808 for the others.
    const vb::Long other = p.m_program.fileKind == 888808 ? 888809 : 888808;
    // The first two cases swap just the four bytes at 167 to 170 and keep the length, so the kind
    // alone is wrong. The third stops after 170 bytes, one byte short of the end of the kind.
    const QByteArray cases[] = {bytes.left(167) + longBytes(other) + bytes.mid(171),
                                bytes.left(167) + longBytes(888800) + bytes.mid(171), bytes.left(170)};
    for (const QByteArray &refused : cases) {
        const QString file = p.path(u"refused."_s + c.extension);
        writeAll(file, refused);
        // The boxes are emptied for each case, so the single box expected below belongs to this
        // file and not to the one before.
        p.m_ui.clearBoxes();
        QString path = file;
        standaloneshell::FileOpenProc(p.main(), path);
        ASSERT_EQ(p.m_ui.boxes().size(), 1);
        EXPECT_EQ(p.m_ui.boxes()[0], (ui::MessageBox{u"不可识别的文件格式！"_s, ui::Icon::Critical, ui::Buttons::Ok,
                                                     u"不能打开文件…"_s}));
        EXPECT_TRUE(p.windows().isEmpty());
        // A refused file must leave no trace: it is not listed among the recent files, and the
        // tool bar is usable again.
        EXPECT_FALSE(bidshell::RecentFileList.Item(path));
        EXPECT_TRUE(p.main().ABar->isEnabled());
    }
}

// GoogleTest runs the PageFiles tests only through this line, once for each entry of
// pageProgramCases, with programName supplying the name of each run.
INSTANTIATE_TEST_SUITE_P(FourPrograms, PageFiles, testing::ValuesIn(pageProgramCases), programName);

// A land-use file whose section is damaged in place, and one held by another program.
class PlotaraFile : public testing::Test
{
protected:
    // Leaves a sound two-page file on disk, its bytes in m_good and no window open, so the later
    // checks for no window speak of the refused file alone. A failed start here makes GoogleTest
    // skip the test body.
    void SetUp() override
    {
        ASSERT_TRUE(p.start());
        p.active()->AddPage();
        p.active()->AddPage();
        p.m_picker.answerFile(p.path(u"two.QYD"_s));
        p.click(u"Save"_s);
        m_good = testbytes::fileBytes(p.path(u"two.QYD"_s));
        closeEverything(p);
    }
    // Opening the bytes gives the "( FileOpen )" box and no window.
    void expectRefused(const QByteArray &bytes, const char *what)
    {
        writeAll(p.path(u"bad.QYD"_s), bytes);
        p.m_ui.clearBoxes();
        // Calls FileOpen directly to see its result. The label is added to each check because one
        // test calls this helper for several damaged files.
        EXPECT_FALSE(standaloneshell::FileOpen(p.main(), p.path(u"bad.QYD"_s))) << what;
        ASSERT_EQ(p.m_ui.boxes().size(), 1) << what;
        EXPECT_TRUE(p.m_ui.boxes()[0].title.endsWith(u"( FileOpen )"_s)) << what;
        EXPECT_TRUE(p.windows().isEmpty()) << what;
    }

    testsupport::StandaloneProgram p{plotara::descriptor()};
    QByteArray m_good;
};

TEST_F(PlotaraFile, ARepeatedPageIDOrMoreRowsThanAPageHasIsRefused)
{
    // The section at 237: the count, then per page its ID, its row count 17 and 17 rows.
    const qsizetype firstPage = 240;
    // Position 237 is index 236, and the four-byte count puts page 1's ID at 240 and its row count
    // at 244. The layout is confirmed before any byte is overwritten.
    ASSERT_EQ(m_good.mid(firstPage, 8), longBytes(1) + longBytes(17));
    // Looks for the ID together with the row count, since a 2 alone could turn up within the rows.
    // The search starts behind page 1's own eight bytes.
    const qsizetype at = m_good.indexOf(longBytes(2) + longBytes(17), firstPage + 8);
    // indexOf gives -1 when nothing is found, and this stops the test before that is used as a
    // place to write.
    ASSERT_GT(at, firstPage);
    QByteArray repeated = m_good;
    repeated.replace(at, 4, longBytes(1));
    expectRefused(repeated, "repeated ID");
    QByteArray surplus = m_good;
    // Each damage is done to a fresh copy and replaces four bytes with four, so nothing else
    // moves: here page 1 claims 18 rows while 17 follow.
    surplus.replace(firstPage + 4, 4, longBytes(18));
    expectRefused(surplus, "18 rows");
}

TEST_F(PlotaraFile, AFileHeldElsewhereIsRefusedAtTheOpen)
{
    // The lock lasts as long as this object, to the end of the test, so it is still held when
    // FileOpen tries the file.
    const binfile::FileLock elsewhere(p.path(u"two.QYD"_s));
    p.m_ui.clearBoxes();
    EXPECT_FALSE(standaloneshell::FileOpen(p.main(), p.path(u"two.QYD"_s)));
    ASSERT_EQ(p.m_ui.boxes().size(), 1);
    // 70 is Visual Basic's run-time error number for "Permission denied"; the box text begins with
    // the number.
    EXPECT_TRUE(p.m_ui.boxes()[0].text.startsWith(u"70 : "_s)) << p.m_ui.boxes()[0].text.toStdString();
    EXPECT_TRUE(p.windows().isEmpty());
}

} // namespace
