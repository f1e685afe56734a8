// Each single-sheet program's main window with a filled sheet that was saved and opened again, left as pictures
// to look at (build-test/test-output/<program>-sheet.png). scripts/sheet-program-shots.sh runs them on a real X
// server.
#include "sheetprogram.h"

#include "bid/preview/previewwindow.h"
#include "grid/view/qgrid2.h"
#include "tests/support/dialogscript.h"
#include "tests/support/testpaths.h"

#include <QApplication>

using namespace Qt::StringLiterals;
using namespace sheetfixture;

namespace {

using SheetShots = SheetProgram;

using Typed = QList<std::tuple<int, int, QString>>;

// Fills columns 4 to 8; columns 1 to 3 stay with the presets of the new document.
Typed periodTexts()
{
    const QStringList quantities{u"12.5"_s, u"38.6"_s, u"24.0"_s, u"22.8"_s, u"12.5"_s,
                                 u"46"_s,   u"12"_s,   u"320"_s,  u"64"_s,   u"480"_s};
    Typed typed;
    for (int i = 0; i < 10; ++i) {
        const int row = i + 2;
        // The remainders keep the figures small and varied: for i = 4, row 6 gets "12.5", "2",
        // "6.5", "8" and "6".
        typed << std::tuple{row, 4, quantities[i]} << std::tuple{row, 5, QString::number(1 + i % 3)}
              << std::tuple{row, 6, QString::number(2.5 + i)} << std::tuple{row, 7, QString::number(4 + i % 5)}
              << std::tuple{row, 8, QString::number(6 + i % 4)};
    }
    return typed;
}

Typed weightTexts()
{
    const QStringList tender{u"0.15~0.25"_s, u"0.10~0.20"_s, u"0.05~0.15"_s, u"0.05~0.10"_s,
                             u"0.05~0.10"_s, u"0.10~0.20"_s, u"0.03~0.08"_s};
    const QStringList bidder{u"0.20"_s, u"0.15"_s, u"0.12"_s, u"0.08"_s, u"0.07"_s, u"0.15"_s, u"0.05"_s};
    Typed typed;
    for (int i = 0; i < 7; ++i)
        typed << std::tuple{i + 3, 3, tender[i]} << std::tuple{i + 3, 6, bidder[i]};
    // The sum of the seven bidder values above: 0.20 + 0.15 + 0.12 + 0.08 + 0.07 + 0.15 + 0.05 =
    // 0.82. Row 10 of column 3 is not typed and keeps its preset "100".
    typed << std::tuple{10, 6, u"0.82"_s};
    return typed;
}

// Seven values fill rows 2 to 8 of column 5; row 9 is left to its preset "1.00".
Typed indexTexts()
{
    Typed typed{{2, 2, u"省交通造价管理站"_s}, {2, 3, u"2026年5月"_s}};
    const QStringList values{u"1.00"_s, u"112.5"_s, u"98.7"_s, u"101.2"_s, u"105.3"_s, u"99.1"_s, u"108.4"_s};
    for (int i = 0; i < 7; ++i)
        typed << std::tuple{i + 2, 5, values[i]};
    return typed;
}

TEST_F(SheetShots, EachProgramWithAFilledSheetReopened)
{
    // The indexes rely on the order of the programs table: Cyclora, Weightra, Indexa. A reordering
    // there would type the texts into the wrong sheet.
    const std::tuple<const Program &, Typed> cases[] = {
        {programs[0], periodTexts()}, {programs[1], weightTexts()}, {programs[2], indexTexts()}};
    for (const auto &[p, typed] : cases) {
        ASSERT_TRUE(start(p.descriptor()));
        main().resize(1240, 860);
        main().move(10, 10);
        standaloneshell::SheetWindow &window = *active();
        for (const auto &[row, col, text] : typed) {
            window.QG->setCellText(row, col, text);
            Q_EMIT window.QG->CellTextChange(row, col, text);
        }
        // Set on the page settings and not through a cell, so the page is refreshed before the
        // sheet is saved.
        window.PageSettings.HeTongDuan = u"三"_s;
        window.RefreshPage();
        const QString saved = saveAndClose(QString::fromLatin1(p.name));
        ASSERT_TRUE(open(saved));
        // Several rounds, because handling one event can post further layout and paint events that
        // the picture needs.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        const QString name = QString::fromLatin1(p.name).toLower();
        EXPECT_TRUE(main().grab().save(testpaths::outputFile(name + u"-sheet.png"_s)));
        testsupport::DialogScript dialogs;
        // Queued before the click, since the preview has to be answered while it is open. The
        // handler closes it itself once the picture is taken.
        dialogs.then(testsupport::DialogScript::as<bidpreview::PreviewWindow>([&](bidpreview::PreviewWindow &preview) {
            preview.resize(1000, 860);
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            EXPECT_TRUE(preview.grab().save(testpaths::outputFile(name + u"-sheet-preview.png"_s)));
            preview.btnClose_Click();
        }));
        click(u"Preview"_s);
        standaloneshell::endForms();
        // The set of open documents is global to the process, so it is emptied before the next
        // program starts.
        bidshell::OpenDocumentSet.Clear();
    }
}

} // namespace
