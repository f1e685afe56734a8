// Each of the four programs' main window with a page filled by typing, saved and opened again, left as a
// picture to look at (build-test/test-output/<program>-reopened.png, the grid at zoom 0.9).
// scripts/page-program-shots.sh runs them on a real X server.
#include "pageprograms.h"

#include "standalone/shell/fileprocedures.h"

#include "tests/support/testpaths.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace {

// One cell's text, used twice: typed into the first document, then expected in the same cell of
// the reopened one.
struct Typed
{
    int row;
    int col;
    QString text;
};

// What a user types into the first page of each kind.
QList<Typed> typing(const QString &program)
{
    if (program == u"Fundara"_s) {
        return {{4, 4, u"1,250,000"_s},  {4, 5, u"10.00"_s},     {4, 6, u"1,250,000"_s}, {4, 7, u"10.00"_s},
                {5, 4, u"2,500,000"_s},  {5, 5, u"20.00"_s},     {5, 6, u"3,750,000"_s}, {5, 7, u"30.00"_s},
                {6, 4, u"3,125,000"_s},  {6, 5, u"25.00"_s},     {6, 6, u"6,875,000"_s}, {6, 7, u"55.00"_s},
                {24, 4, u"12,500,000"_s}, {25, 3, u"12,500,000"_s}, {26, 2, u"按合同条款支付"_s}};
    }
    if (program == u"Plotara"_s) {
        return {{3, 1, u"施工便道"_s}, {3, 2, u"1.2"_s},       {3, 3, u"0.8"_s},     {3, 6, u"2026.3-2027.6"_s},
                {3, 7, u"K0+000~K2+500"_s}, {3, 8, u"2.0"_s}, {3, 9, u"1.5"_s},     {4, 1, u"预制场"_s},
                {4, 4, u"3.5"_s},     {4, 6, u"2026.4-2027.3"_s}, {4, 7, u"K3+200"_s}, {19, 2, u"1.2"_s},
                {19, 3, u"0.8"_s},    {19, 4, u"3.5"_s}};
    }
    // Subrana and Subrix both fall through to this list, as their pages have the same cells.
    return {{1, 2, u"合同段桥梁工程"_s}, {1, 5, u"河北省石家庄市"_s}, {2, 2, u"路桥建设有限公司"_s},
            {2, 4, u"A1234567"_s},     {2, 6, u"一级"_s},           {4, 1, u"桥梁下部结构"_s},
            {4, 2, u"3,200,000"_s},    {4, 4, u"分包人具备相应资质"_s}, {5, 1, u"涵洞通道"_s},
            {5, 2, u"1,150,000"_s},    {33, 2, u"4,350,000"_s}};
}

using PageShots = PageProgram;

TEST_P(PageShots, APageTypedSavedAndOpenedAgain)
{
    const PageProgramCase &c = GetParam();
    p.main().resize(1240, 1280); // the whole page at zoom 0.9, down to its foot
    p.main().move(10, 10);
    // Set before the refresh, which puts the document's settings on the sheet.
    window().PageSettings.HeTongDuan = u"二"_s;
    window().RefreshPage();
    // Two pages are added and the typing goes to page 1, so the saved file holds a filled page and
    // an untouched one.
    window().AddPage();
    window().AddPage();
    select(pageKey(1));
    window().Tr2_NodeClick(*nodes().Item(pageKey(1)));
    for (const Typed &typed : typing(QString::fromLatin1(c.name))) {
        // Both calls are needed: the first puts the text in the grid, the second is the commit
        // handler that stores it in the page on show. Without the second the saved page would lack
        // the text.
        window().QG->setCellText(typed.row, typed.col, typed.text);
        window().QG_CellTextChange(typed.row, typed.col, typed.text);
    }
    const QString file = p.path(u"shot."_s + c.extension);
    // The answer has to be waiting before Save is clicked, because the untitled document has no
    // file name and asks for one.
    p.m_picker.answerFile(file);
    p.click(u"Save"_s);
    // Closing only schedules the window's deletion. Sending the deferred deletes destroys it now,
    // so the single window counted after the opening is the reopened document.
    window().parentWidget()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QString again = file;
    standaloneshell::FileOpenProc(p.main(), again);
    ASSERT_EQ(p.windows().size(), 1) << p.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(p.windows()[0]->QG->ZoomFactor(), 0.9f);
    // These texts passed through the file, since the window they were typed into is gone.
    for (const Typed &typed : typing(QString::fromLatin1(c.name)))
        EXPECT_EQ(cellText(typed.row, typed.col), typed.text) << typed.row << "," << typed.col;
    // A few rounds of the event loop let pending layout and paint events run before the window is
    // grabbed.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    // The name is put in lower case, so Fundara's picture is fundara-reopened.png.
    EXPECT_TRUE(p.main().grab().save(testpaths::outputFile(QString::fromLatin1(c.name).toLower() + u"-reopened.png"_s)));
}

INSTANTIATE_TEST_SUITE_P(FourPrograms, PageShots, testing::ValuesIn(pageProgramCases), programName);

} // namespace
