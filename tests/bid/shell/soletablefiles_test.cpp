// The export and import commands of the thirteen single-table kinds as a user meets them: the dialogs, the
// files going from one bid into another, what an import shows at once and what it leaves for later, and files
// refused without a change to the bid.
#include "bid/shell/soletablefiles.h"

#include "bid/shell/basepaths.h"
#include "bid/shell/chartstreamcalls.h"
#include "bid/shell/commandlock.h"
#include "bid/shell/filecommands.h"
#include "bid/shell/frmmain.h"
#include "bid/shell/recentfiles.h"

#include "bid/document/frmchild.h"
#include "bid/files/fileframe.h"
#include "bid/files/projectfile.h"
#include "bid/files/treesections.h"
#include "charts/barchart/hengdao.h"
#include "charts/curve/managecurve.h"
#include "charts/slope/xielv.h"
#include "grid/view/qgrid2.h"
#include "platform/toolbar/commandbars.h"
#include "platform/toolbar/tool.h"
#include "platform/ui/scriptedservice.h"
#include "platform/widgets/commondialog.h"
#include "platform/widgets/treeview.h"
#include "tests/support/testpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace bidshell;
using biddocument::frmChild;
namespace k = bidmodel::PageClasses;

namespace {

// A file that cannot be opened reads as an empty array, so callers check the size or compare with
// bytes known not to be empty.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile::remove(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes are flushed when the file object goes out of scope, so a caller can read the file
    // as soon as this returns.
    file.write(bytes);
}

// Throws for a kind without a single-table file, since a reference has to be returned; the
// exception fails the test that asked.
const SoleTableKind &soleKind(bidmodel::PageClass kind)
{
    for (const SoleTableKind &entry : soleTableKinds()) {
        if (entry.kind == kind) return entry;
    }
    throw std::logic_error("no such kind");
}

// Kinds other than XieLv and QuXian get the ZT chart, so callers must pass a chart kind.
charts::ChartControl &chartOf(frmChild &window, bidmodel::PageClass kind)
{
    if (kind == k::XieLv) return *window.XL;
    if (kind == k::QuXian) return *window.GL;
    return *window.ZT;
}

const ui::MessageBox foreignFileBox{u"不可识别的文件格式！"_s, ui::Icon::Critical, ui::Buttons::Ok,
                                    u"不能打开文件…"_s};

// Fixture with one main window in which a test can open several bids. Commands go to the active
// window; the direct export and import calls are given theirs.
class SoleTableFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setBasePaths(QFileInfo(QStringLiteral(QUENDA_BASET_DIR)).path());
        // The open-document list and the band flags live outside the fixture, so they are reset
        // before and after each test to keep one test's windows out of the next.
        OpenDocumentSet.Clear();
        BandShownFlags() = {};
        main.resize(1000, 700);
        main.show();
    }
    void TearDown() override
    {
        OpenDocumentSet.Clear();
        BandShownFlags() = {};
    }

    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }
    frmChild *active() const { return qobject_cast<frmChild *>(activeDocumentWindow(main)); }

    frmChild &newBid()
    {
        FileNewProc(main);
        // An ASSERT cannot be used in a function that returns a value, so a missing window is
        // recorded here before the dereference.
        EXPECT_NE(active(), nullptr);
        return *active();
    }

    // Everything of a bid an import could change, charts included, as its project file's bytes.
    QByteArray bidBytes(frmChild &window) const
    {
        // One fixed name, overwritten by each snapshot. The file stays in the test's folder and
        // has to be allowed for where files are counted.
        const QString file = path(u"snapshot.bdx"_s);
        bidfiles::saveProjectFile(
            window.document(), {streamCallsOf(window.XL), streamCallsOf(window.GL), streamCallsOf(window.ZT)},
            file);
        return contents(file);
    }

    // A click on a node, as the tree raises it: the node selected first.
    void click(frmChild &window, bidmodel::PageClass kind, const QString &key)
    {
        widgets::Tree &tree = bidfiles::treeOf(window.document(), kind);
        const auto node = tree.Nodes().Item(key);
        ASSERT_TRUE(node) << key.toStdString();
        tree.setSelectedItem(node.get());
        window.NodeClick(node.get());
    }

    QString cell(const frmChild &window, int row, int col) const
    {
        // The marker sets a cell without an item apart from one with an empty text.
        const auto item = window.QG->Cell(row, col);
        if (!item) return u"<none>"_s;
        return item->Merged ? window.QG->MergedRanges->Item(item->MergedRangeID)->Text() : item->Text();
    }

    // Nothing of a command stays switched on, and the window may close.
    void expectSettled(const frmChild &window) const
    {
        EXPECT_TRUE(main.ABar->isEnabled());
        EXPECT_EQ(service.busyDepth(), 0);
        EXPECT_TRUE(window.CanUnlaodMe);
        EXPECT_TRUE(window.Tr0->isEnabled() && window.Tr1->isEnabled());
    }

    // Members are destroyed in reverse order, so the main window goes first, while the scripted
    // service, the picker and the folder still exist.
    QTemporaryDir dir;
    ui::ScriptedService service;
    widgets::ScriptedPicker picker;
    frmMain main;
};

// ---- the commands and their dialogs

TEST_F(SoleTableFiles, EveryCommandAsksWithItsKindsDialogAndACancelDoesNothing)
{
    struct Expected
    {
        QString save, load, filter, extension;
    };
    const QList<Expected> expected{
        {u"SaveRenYuanFile"_s, u"LoadRenYuanFile"_s, u"Vitaroll文件(*.QRY)|*.QRY"_s, u"QRY"_s},
        {u"SaveJiXieFile"_s, u"LoadJiXieFile"_s, u"Gearoll文件(*.QJX)|*.QJX"_s, u"QJX"_s},
        {u"SaveYiQiFile"_s, u"LoadYiQiFile"_s, u"Gaugery文件(*.QYQ)|*.QYQ"_s, u"QYQ"_s},
        {u"SaveYongKuanFile"_s, u"LoadYongKuanFile"_s, u"合同用款估算文件(*.QYK)|*.QYK"_s, u"QYK"_s},
        {u"SaveYongDiFile"_s, u"LoadYongDiFile"_s, u"临时用地计划文件(*.QYD)|*.QYD"_s, u"QYD"_s},
        {u"SaveFenBaoFile"_s, u"LoadFenBaoFile"_s, u"分包人文件(*.QFB)|*.QFB"_s, u"QFB"_s},
        {u"SaveTeShuFile"_s, u"LoadTeShuFile"_s, u"特殊分包人文件(*.QFBT)|*.QFBT"_s, u"QFBT"_s},
        {u"SaveTiaoJiaFile"_s, u"LoadTiaoJiaFile"_s, u"调价公式近似权重系数文件(*.QXS)|*.QXS"_s, u"QXS"_s},
        {u"SaveJiQiFile"_s, u"LoadJiQiFile"_s, u"材料基期价格指数文件(*.QJQ)|*.QJQ"_s, u"QJQ"_s},
        {u"SaveXieLvFile"_s, u"LoadXieLvFile"_s, u"Inclina文件(*.QXL)|*.QXL"_s, u"QXL"_s},
        {u"SaveGuanLiFile"_s, u"LoadGuanLiFile"_s, u"Curvella文件(*.QGL)|*.QGL"_s, u"QGL"_s},
        {u"SaveZhouQiFile"_s, u"LoadZhouQiFile"_s, u"分项工程生产率和施工周期文件(*.QZQ)|*.QZQ"_s, u"QZQ"_s},
        {u"SaveZongTiFile"_s, u"LoadZongTiFile"_s, u"施工总体计划文件(*.QZT)|*.QZT"_s, u"QZT"_s},
    };
    frmChild &window = newBid();
    const QByteArray before = bidBytes(window);
    for (const Expected &e : expected) {
        SCOPED_TRACE(e.save.toStdString());
        // An answer without a value is a cancel. One is queued before each command, as each opens
        // one dialog.
        picker.answerFile(std::nullopt);
        main.OnToolCommand(main.ABar->tool(e.save));
        picker.answerFile(std::nullopt);
        main.OnToolCommand(main.ABar->tool(e.load));
        // Guards the step back to the last but one request, which is the export's; the import's is
        // the last.
        ASSERT_GE(picker.filesShown().size(), 2);
        const widgets::FileRequest &saved = picker.filesShown().at(picker.filesShown().size() - 2);
        EXPECT_EQ(saved, (widgets::FileRequest{true, u"导出文件"_s, e.filter, e.extension, {}, 2054}));
        const widgets::FileRequest &opened = picker.filesShown().back();
        // The open dialog sets no extension of its own: the export's just before stays.
        EXPECT_EQ(opened, (widgets::FileRequest{false, u"导入文件"_s, e.filter, e.extension, {}, 6148}));
    }
    // Two dialogs for each of the thirteen kinds make 26 requests, so no command asked twice or
    // not at all.
    EXPECT_EQ(picker.filesShown().size(), 2 * expected.size());
    EXPECT_TRUE(service.boxes().isEmpty());
    EXPECT_FALSE(window.IsDirty());
    EXPECT_EQ(bidBytes(window), before);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).size() == 1) << "only the snapshot";
}

TEST_F(SoleTableFiles, PersonsGoIntoAnotherBidUnderNewIdsThroughTheCommands)
{
    frmChild &from = newBid();
    // The new bid's own person goes, with its node, so that the file holds just the IDs 2, 5 and
    // 7. The gaps tell IDs, count and counter apart.
    from.RenYuans().Remove(1);
    from.document().Tr0.Nodes().Remove(u"RenYuan1"_s);
    for (vb::Long id : {2, 5, 7}) {
        from.RenYuans().Add(id, u"人员%1"_s.arg(id), true, {}, {}, {});
        from.document()
            .Tr0.Nodes()
            .Add(u"RenYuan"_s, widgets::Relationship::Child, u"RenYuan%1"_s.arg(id), u"人员%1"_s.arg(id), 14,
                 15)
            ->setTag(vb::Variant(id));
    }
    // The counter stands at the highest ID given, 7, though there are three persons.
    from.setRenYuanCount(7);
    picker.answerFile(path(u"persons.QRY"_s));
    main.OnToolCommand(main.ABar->tool(u"SaveRenYuanFile"_s));
    const QByteArray file = contents(path(u"persons.QRY"_s));
    // The last number read below lies at offset 238 and takes four bytes, so it ends at 242.
    ASSERT_GT(file.size(), 242);
    // The file's kind number stands at offset 167, as little-endian 32 bits like the other numbers
    // read here.
    EXPECT_EQ(qFromLittleEndian<qint32>(file.constData() + 167), 888805);
    EXPECT_EQ(qFromLittleEndian<qint32>(file.constData() + 199), 7) << "the counter, not the count";
    EXPECT_EQ(qFromLittleEndian<qint32>(file.constData() + 238), 3) << "three persons from byte 239";
    EXPECT_FALSE(from.IsDirty());
    expectSettled(from);

    frmChild &into = newBid();
    // Set well above the one person the bid holds, so new IDs can be seen to follow the counter:
    // 11, 12 and 13 for the three imported persons, after which the counter is 13.
    into.setRenYuanCount(10);
    picker.answerFile(path(u"persons.QRY"_s));
    main.OnToolCommand(main.ABar->tool(u"LoadRenYuanFile"_s));
    EXPECT_TRUE(service.boxes().isEmpty());
    EXPECT_EQ(into.RenYuanCount(), 13);
    QStringList persons;
    // The file's IDs 2, 5 and 7 become 11, 12 and 13 in that order, and the bid's own person 1
    // stays.
    for (vb::Long id : {1, 11, 12, 13}) {
        const auto person = into.RenYuans().Item(id);
        persons << (person ? person->Name : u"-"_s);
    }
    EXPECT_EQ(persons, (QStringList{u"人员1"_s, u"人员2"_s, u"人员5"_s, u"人员7"_s}));
    const auto group = into.document().Tr0.Nodes().Item(u"RenYuan"_s);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Children(), 4);
    const auto last = into.document().Tr0.Nodes().Item(u"RenYuan13"_s);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Text(), u"人员7"_s);
    // The node's tag carries the ID as a Long, the type the exporting bid's nodes were given
    // above.
    EXPECT_EQ(last->Tag().type(), vb::VarType::Long);
    EXPECT_TRUE(into.IsDirty());
    EXPECT_FALSE(from.IsDirty()) << "the import goes into the active window only";
    expectSettled(into);
}

// ---- what an import shows

struct SettingsCase
{
    const char *name;
    bidmodel::PageClass kind;
    bidmodel::PageClass shownKind;
    QString shownKey; // the node clicked in the importing bid before the import
    bool applied;     // the kind is the one shown: its settings reach the page at once
};

TEST_F(SoleTableFiles, ImportedSettingsReachThePageOnlyWhenTheKindIsShown)
{
    // Each kind is imported with its own page shown, and two of them also with another kind's page
    // shown, where the settings must reach the bid's records without touching the screen.
    const QList<SettingsCase> cases{
        {"machinery shown", k::JiXie, k::JiXie, u"JiXie1"_s, true},
        {"machinery while persons are shown", k::JiXie, k::RenYuan, u"RenYuan1"_s, false},
        {"weights shown", k::TiaoJia, k::TiaoJia, u"TiaoJia"_s, true},
        {"weights while the period table is shown", k::TiaoJia, k::ZhouQi, u"ZhouQi"_s, false},
        {"period table shown", k::ZhouQi, k::ZhouQi, u"ZhouQi"_s, true},
    };
    for (const SettingsCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString key = bidmodel::PageKindKey(c.kind);
        const QString file = path(key + u".sole"_s);

        frmChild &from = newBid();
        const auto exported = from.PageBacks().Item(key);
        exported->MainFontSize = 14;
        exported->TitleFontBold = true;
        exported->OffsetL = 2000;
        exported->HeTongDuan = u"三"_s;
        // Changed in the exporting bid so that the importing bid's unchanged zoom, checked below,
        // says something.
        exported->ZoomFactor = 1.5f;
        // Both records are set in every round; the checks at the end look at those of the imported
        // kind.
        from.ZhaoBiaoXiShu().GuDing = u"0.25"_s;
        from.ZhouQiPage().ZhouQis.Item(1)->XiangMu = u"路基土方"_s;
        ASSERT_TRUE(exportSoleTable(main, soleKind(c.kind), file, from));

        frmChild &into = newBid();
        click(into, c.shownKind, c.shownKey);
        ASSERT_EQ(into.CurClass, c.shownKind);
        // A text in the grid that the bid does not hold: a refill from the bid would wipe it.
        into.QG->setCellText(3, 3, u"未存入"_s);
        // The settings object is fetched before the import and read again after it, so the checks
        // also require the import to write into this object and not put another in its place.
        const auto settings = into.PageBacks().Item(key);
        const vb::Single zoom = settings->ZoomFactor;
        const vb::Long pageCount = settings->PageCount;
        const vb::Single shownFont = into.MainFontSize;
        const QString shownContract = into.QG->SubCells->Item(2)->Text();
        const vb::Long tableId = into.QG->TableID;

        ASSERT_TRUE(importSoleTable(main, soleKind(c.kind), file, into));
        EXPECT_TRUE(service.boxes().isEmpty());
        EXPECT_EQ(settings->MainFontSize, 14.0f);
        EXPECT_TRUE(settings->TitleFontBold);
        EXPECT_EQ(settings->OffsetL, 2000.0f);
        EXPECT_EQ(settings->HeTongDuan, u"三"_s);
        EXPECT_EQ(settings->ZoomFactor, zoom) << "the bid keeps its zoom";
        EXPECT_EQ(settings->PageCount, pageCount) << "and its page count";
        EXPECT_EQ(into.CurClass, c.shownKind);
        EXPECT_EQ(into.QG->TableID, tableId);
        if (c.applied) {
            EXPECT_EQ(into.MainFontSize, 14.0f);
            EXPECT_EQ(into.HeTongDuan, u"三"_s);
            // The grid's heading is made from the contract number: 三 in the settings becomes 第三合同段
            // on the page.
            EXPECT_EQ(into.QG->SubCells->Item(2)->Text(), u"第三合同段"_s);
        } else {
            // The settings have changed in the bid, as checked above, yet the page of the other
            // kind keeps its font and heading.
            EXPECT_EQ(into.MainFontSize, shownFont);
            EXPECT_EQ(into.QG->SubCells->Item(2)->Text(), shownContract);
        }
        // A one-page kind shown is filled again from its new records; a paged page shown is left as it
        // stands.
        if (!c.applied || c.kind == k::JiXie)
            EXPECT_EQ(cell(into, 3, 3), u"未存入"_s);
        else if (c.kind == k::TiaoJia)
            EXPECT_EQ(cell(into, 3, 3), u"0.25"_s);
        else
            EXPECT_EQ(cell(into, 2, 2), u"路基土方"_s);
        EXPECT_TRUE(into.IsDirty());
        expectSettled(into);
    }
}

TEST_F(SoleTableFiles, AChartComesBackWithItsZoomWhileAGridPageStaysShown)
{
    // Three chart kinds with three zooms each; a zoom of 0.75 must appear in the kind's zoom box
    // as 75.
    for (bidmodel::PageClass kind : {k::XieLv, k::QuXian, k::ZongTi}) {
        for (const auto &[zoom, shown] : {std::pair{0.75f, u"75"_s}, {1.0f, u"100"_s}, {1.25f, u"125"_s}}) {
            SCOPED_TRACE(kind * 1000 + int(zoom * 100));
            const SoleTableKind &sole = soleKind(kind);
            frmChild &from = newBid();
            chartOf(from, kind).setZoomFactor(zoom);
            // Setting the zoom may count as a change, so the flag is cleared to show that the
            // export does not raise it.
            from.setIsDirty(false);
            ASSERT_TRUE(exportSoleTable(main, sole, path(u"chart.sole"_s), from));
            EXPECT_FALSE(from.IsDirty());
            const QByteArray file = contents(path(u"chart.sole"_s));
            // The first 167 bytes are zero, the kind number fills offsets 167 to 170, and 28 more
            // zero bytes reach up to offset 199.
            EXPECT_EQ(file.left(167), QByteArray(167, '\0'));
            EXPECT_EQ(qFromLittleEndian<qint32>(file.constData() + 167), bidfiles::soleFileKind(kind));
            EXPECT_EQ(file.mid(171, 28), QByteArray(28, '\0'));

            frmChild &into = newBid();
            click(into, k::RenYuan, u"RenYuan1"_s);
            // 50 is none of the zooms tried, so the box can show the expected text only if the
            // import wrote it.
            main.ABar->tool(sole.zoomBox.toString()).setText(u"50"_s);
            ASSERT_TRUE(importSoleTable(main, sole, path(u"chart.sole"_s), into));
            EXPECT_EQ(chartOf(into, kind).ZoomFactor(), zoom);
            EXPECT_EQ(main.ABar->tool(sole.zoomBox.toString()).text(), shown);
            EXPECT_TRUE(into.IsDirty());
            EXPECT_EQ(into.CurClass, k::RenYuan) << "the shown page stays";
            EXPECT_TRUE(into.QG->isVisible());
            EXPECT_FALSE(chartOf(into, kind).isVisible());
            EXPECT_TRUE(service.boxes().isEmpty());
            expectSettled(into);
        }
    }
}

TEST_F(SoleTableFiles, ADamagedChartLeavesTheChartAndTheBidAsTheyWere)
{
    frmChild &from = newBid();
    from.XL->setZoomFactor(1.375f);
    ASSERT_TRUE(exportSoleTable(main, soleKind(k::XieLv), path(u"good.QXL"_s), from));
    const QByteArray good = contents(path(u"good.QXL"_s));

    frmChild &into = newBid();
    // Differs from the 1.375 in the file, so a zoom taken over from a damaged file would be
    // noticed.
    into.XL->setZoomFactor(0.5f);
    main.ABar->tool(u"XLZoom"_s).setText(u"50"_s);
    into.setIsDirty(false);
    const QByteArray before = bidBytes(into);
    // Cut one byte before the end, in the middle, and after 204 bytes, just beyond the 199 bytes
    // of the file's opening part.
    for (qsizetype cut : {good.size() - 1, good.size() / 2, qsizetype(204)}) {
        SCOPED_TRACE(cut);
        write(path(u"bad.QXL"_s), good.left(cut));
        // Cleared in each round, so the single box counted below belongs to this cut.
        service.clearBoxes();
        EXPECT_FALSE(importSoleTable(main, soleKind(k::XieLv), path(u"bad.QXL"_s), into));
        ASSERT_EQ(service.boxes().size(), 1) << "the control's own box, nothing after it";
        EXPECT_EQ(service.boxes().front().title, u"Errer Code:LoadData"_s);
        EXPECT_EQ(into.XL->ZoomFactor(), 0.5f);
        EXPECT_EQ(main.ABar->tool(u"XLZoom"_s).text(), u"50"_s);
        EXPECT_FALSE(into.IsDirty());
        EXPECT_EQ(bidBytes(into), before);
        expectSettled(into);
    }
}

// ---- refusals and failures

struct ForeignCase
{
    const char *name;
    bidmodel::PageClass importedKind;
    // A function and not a path, so the file is made inside the loop when its case runs.
    std::function<QString()> file; // makes the file and gives its path
};

TEST_F(SoleTableFiles, AFileOfAnotherKindIsRefusedAndTheBidStaysAsItWas)
{
    frmChild &from = newBid();
    // Builds the function for one kind. The inner lambda takes the kind by value, because the
    // parameter is gone by the time the loop calls it.
    const auto exported = [this, &from](bidmodel::PageClass kind) {
        return [this, &from, kind] {
            const QString file = path(bidmodel::PageKindKey(kind) + u".sole"_s);
            EXPECT_TRUE(exportSoleTable(main, soleKind(kind), file, from));
            return file;
        };
    };
    const QList<ForeignCase> cases{
        {"a machinery file for the persons", k::RenYuan, exported(k::JiXie)},
        {"a project file for the persons", k::RenYuan,
         [this, &from] {
             EXPECT_TRUE(FileSave(main, path(u"bid.BDX"_s), from));
             return path(u"bid.BDX"_s);
         }},
        {"a slope diagram for the curve", k::QuXian, exported(k::XieLv)},
        {"a price index for the weights", k::TiaoJia, exported(k::JiQi)},
        {"a file too short for a kind", k::YongDi,
         [this] {
             // The kind number takes offsets 167 to 170, so a file needs 171 bytes to have one.
             // With 170 it is one byte short.
             write(path(u"short.QYD"_s), QByteArray(170, '\0'));
             return path(u"short.QYD"_s);
         }},
    };
    frmChild &into = newBid();
    into.setIsDirty(false);
    const QByteArray before = bidBytes(into);
    for (const ForeignCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = c.file();
        // The command works on the active window, and two bids are open, so the importing one is
        // made active first.
        main.documents().setActiveSubWindow(qobject_cast<QMdiSubWindow *>(into.parentWidget()));
        // Cleared after the file is made, so that a box from making it would not be counted as the
        // import's.
        service.clearBoxes();
        picker.answerFile(file);
        main.OnToolCommand(main.ABar->tool(soleKind(c.importedKind).loadTool.toString()));
        ASSERT_EQ(service.boxes().size(), 1);
        EXPECT_EQ(service.boxes().front(), foreignFileBox);
        EXPECT_FALSE(into.IsDirty());
        EXPECT_EQ(bidBytes(into), before);
        expectSettled(into);
    }
    EXPECT_TRUE(into.close()) << "the bid, clean, closes without a question";
    // Still the one box of the last case, so the close added none.
    EXPECT_EQ(service.boxes().size(), 1);
}

TEST_F(SoleTableFiles, EveryFailureShowsItsKindsLabel)
{
    frmChild &window = newBid();
    const QByteArray before = bidBytes(window);
    for (const SoleTableKind &kind : soleTableKinds()) {
        SCOPED_TRACE(kind.saveTool.toString().toStdString());
        service.clearBoxes();
        // The export fails because its folder does not exist, the import because its file does
        // not. Neither goes through a file dialog, so the boxes counted are the two error boxes.
        EXPECT_FALSE(exportSoleTable(main, kind, path(u"no such folder/file"_s), window));
        EXPECT_FALSE(importSoleTable(main, kind, path(u"missing"_s), window));
        ASSERT_EQ(service.boxes().size(), 2);
        EXPECT_TRUE(service.boxes().at(0).title.endsWith(u"|( "_s + kind.exportLabel.toString() + u" )"_s))
            << service.boxes().at(0).title.toStdString();
        EXPECT_TRUE(service.boxes().at(1).title.endsWith(u"|( "_s + kind.importLabel.toString() + u" )"_s))
            << service.boxes().at(1).title.toStdString();
        EXPECT_EQ(service.boxes().at(1).icon, ui::Icon::Information);
        EXPECT_TRUE(service.boxes().at(1).text.startsWith(u"53 : "_s)) << "file not found";
        expectSettled(window);
    }
    EXPECT_EQ(soleKind(k::JiXie).importLabel, u"FileOpen") << "as the project file's open";
    EXPECT_EQ(soleKind(k::YongDi).importLabel, u"FileOpen");
    EXPECT_FALSE(window.IsDirty());
    EXPECT_EQ(bidBytes(window), before);
}

TEST_F(SoleTableFiles, ExportsReplaceAFileWholeAndLeaveTheBidAsItWas)
{
    frmChild &window = newBid();
    // Flips after each kind, so exports are tried on clean and on changed bids, and one that set
    // or cleared the flag would be caught.
    bool dirty = false;
    for (const SoleTableKind &kind : soleTableKinds()) {
        SCOPED_TRACE(kind.saveTool.toString().toStdString());
        const QString file = path(u"export."_s + kind.extension.toString());
        // Longer than an export is expected to be, so bytes of the old file left behind the new
        // ones would show.
        write(file, QByteArray(200000, 'x'));
        window.setIsDirty(dirty);
        ASSERT_TRUE(exportSoleTable(main, kind, file, window));
        const QByteArray written = contents(file);
        EXPECT_LT(written.size(), 200000);
        // A run of 32 is looked for, as a single x may rightly occur in an export.
        EXPECT_FALSE(written.contains(QByteArray(32, 'x')));
        EXPECT_EQ(qFromLittleEndian<qint32>(written.constData() + 167), bidfiles::soleFileKind(kind.kind));
        EXPECT_EQ(window.IsDirty(), dirty) << "an export changes nothing of the bid";
        dirty = !dirty;
    }
    // One file for each kind and nothing else. This relies on the kinds' extensions differing and
    // on no snapshot being taken in this test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), soleTableKinds().size())
        << "no temporary file left";
    EXPECT_TRUE(service.boxes().isEmpty());

    // A failed export keeps the file that was there.
    write(path(u"kept.QJX"_s), "the old file");
    // Without its page settings the machinery table cannot be exported, which makes the export
    // fail while the target file exists.
    window.PageBacks().Remove(u"JiXie"_s);
    EXPECT_FALSE(exportSoleTable(main, soleKind(k::JiXie), path(u"kept.QJX"_s), window));
    EXPECT_EQ(contents(path(u"kept.QJX"_s)), "the old file");
    EXPECT_EQ(service.boxes().size(), 1);
    expectSettled(window);
}

// Every import fed its file cut short at each byte of what it reads, or with a count out of bounds: refused
// with a box, and the bid as it was.
TEST_F(SoleTableFiles, CutOrOverfullFilesAreRefusedAndChangeNothing)
{
    frmChild &from = newBid();
    from.XL->setZoomFactor(0.75f);
    frmChild &into = newBid();
    into.setIsDirty(false);
    const QByteArray before = bidBytes(into);
    // One kind with numbered pages, two one-page tables and one chart, so that the cuts reach
    // different readers.
    for (bidmodel::PageClass kind : {k::RenYuan, k::TiaoJia, k::ZhouQi, k::XieLv}) {
        SCOPED_TRACE(kind);
        const SoleTableKind &sole = soleKind(kind);
        ASSERT_TRUE(exportSoleTable(main, sole, path(u"good.sole"_s), from));
        const QByteArray good = contents(path(u"good.sole"_s));
        // A paged file's tree branch, behind a spare byte, is the standalone program's: the import ends
        // before it.
        qsizetype readEnd = good.size();
        if (procedureOf(sole) == SoleProcedure::Paged) {
            // The branch is written once more from the same tree, just to learn its length. That
            // length and the spare byte are taken off the end of the range to cut.
            QByteArray branch;
            binfile::Stream s(branch);
            bidfiles::writeNodeBranch(
                s, *bidfiles::treeOf(from.document(), kind).Nodes().Item(bidmodel::PageKindKey(kind)));
            readEnd -= branch.size() + 1;
        }
        QList<QByteArray> damaged;
        // Starts with an empty file and stops one byte before what the import reads; a cut at
        // readEnd itself would leave it everything it needs.
        for (qsizetype cut = 0; cut < readEnd; ++cut)
            damaged << good.left(cut);
        if (procedureOf(sole) == SoleProcedure::Paged) {
            for (qint32 count : {100000, std::numeric_limits<qint32>::max()}) {
                QByteArray overfull = good;
                // Offset 238 holds the number of records in a paged file. The rest of the file
                // stays as it was, so the count promises far more records than follow.
                qToLittleEndian(count, overfull.data() + 238);
                damaged << overfull;
            }
        }
        for (const QByteArray &bytes : damaged) {
            write(path(u"bad.sole"_s), bytes);
            service.clearBoxes();
            // ASSERT inside this loop stops at the first wrong result and names the file's size,
            // where EXPECT could repeat the failure for thousands of cuts.
            ASSERT_FALSE(importSoleTable(main, sole, path(u"bad.sole"_s), into)) << bytes.size();
            ASSERT_EQ(service.boxes().size(), 1) << bytes.size();
            ASSERT_FALSE(into.IsDirty()) << bytes.size();
        }
        // Whatever a refused import had changed would still be there.
        EXPECT_EQ(bidBytes(into), before);
        // Checked once for the whole kind, since a toolbar left disabled or a busy state left on
        // by one of the refused files would still be there.
        expectSettled(into);
    }
}

// A single-table file whose page settings no page could take is refused before anything of it is taken: the
// persons' main font size (218) with the persons shown, the period table's zoom (230), whose rows its reader
// fills in place.
TEST_F(SoleTableFiles, PageSettingsNoPageTakesRefuseAnImportWhole)
{
    const std::pair<bidmodel::PageClass, QString> cases[] = {{k::RenYuan, u"persons-main-font-1e9.QRY"_s},
                                                             {k::ZhouQi, u"period-zoom-nan.QZQ"_s}};
    frmChild &into = newBid();
    into.setIsDirty(false);
    const QByteArray before = bidBytes(into);
    for (const auto &[kind, name] : cases) {
        SCOPED_TRACE(name.toStdString());
        // The fixture is copied into the test's folder and imported from there; an empty path
        // means that the copy failed.
        const QString file = testpaths::copyOfFixture(u"crafted/"_s + name, path(name));
        ASSERT_FALSE(file.isEmpty());
        service.clearBoxes();
        EXPECT_FALSE(importSoleTable(main, soleKind(kind), file, into));
        ASSERT_EQ(service.boxes().size(), 1);
        EXPECT_FALSE(into.IsDirty());
        // The snapshot holds the whole bid, so settings or rows taken over before the refusal
        // would show as a difference.
        EXPECT_EQ(bidBytes(into), before);
        expectSettled(into);
    }
}

} // namespace
