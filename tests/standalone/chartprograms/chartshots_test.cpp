// Each chart program as a user sees it: lines drawn, saved, reopened, previewed and printed to PDF, left as
// pictures and a PDF to look at (build-test/test-output/<program>-*.png, <program>.pdf).
// scripts/chart-shots.sh runs it on a real X server.
#include "tests/standalone/chartprograms/chartfixture.h"

#include "tests/support/testpaths.h"

#include "bid/preview/previewwindow.h"
#include "bid/preview/printdialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

using standaloneshell::ChartWindow;
using ChartShots = ChartProgramRun;

// ChartShots is only another name for ChartProgramRun, but the test framework goes by the written
// name, so these tests form a suite of their own that can be run alone.
INSTANTIATE_TEST_SUITE_P(ChartPrograms, ChartShots, testing::ValuesIn(chartPrograms), chartProgramName);

// Handling one event may post others, such as a layout followed by a repaint, so several rounds
// are run before a picture is taken.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

TEST_P(ChartShots, DrawnSavedReopenedPreviewedAndPrinted)
{
    const QString name = QString::fromUtf8(GetParam().name).toLower();
    ASSERT_TRUE(start());
    main().resize(1240, 760);
    main().move(10, 10);
    settle();
    ChartWindow &window = *active();
    // A few lines of the program's kinds across the chart's time span.
    const auto &tools = GetParam().variant().drawingTools;
    const QList<QList<QPointF>> lines{{{230, 300}, {420, 250}, {600, 200}},
                                      {{300, 360}, {520, 330}, {700, 280}},
                                      {{260, 420}, {480, 420}, {650, 400}}};
    // Stepping by three spreads the lines over the tools, and the remainder keeps the index in
    // range: four tools would give 0, 3 and 2, six would give 0, 3 and 0.
    for (int i = 0; i < lines.size(); ++i)
        drawLine(window, lines[i], tools[(i * 3) % tools.size()].name);
    saveAs(name);
    const QString saved = path(name + u"."_s + extension());
    // The drawn chart is closed first, so the picture shows what was read back from the file.
    closeAll();
    QString reopen = saved;
    standaloneshell::FileOpenProc(main(), reopen);
    ASSERT_NE(active(), nullptr);
    settle();
    EXPECT_TRUE(main().grab().save(testpaths::outputFile(name + u"-main.png"_s)));

    auto previewed = std::make_shared<bool>(false);
    // Set before the click, since the preview blocks until it is closed. The function takes the
    // picture from inside that wait and then closes the window.
    QTimer::singleShot(200, [previewed, name] {
        if (auto *preview = qobject_cast<bidpreview::PreviewWindow *>(QApplication::activeModalWidget())) {
            settle();
            *previewed = preview->grab().save(testpaths::outputFile(name + u"-preview.png"_s));
            preview->btnClose_Click();
        }
    });
    click(u"Preview"_s);
    EXPECT_TRUE(*previewed);

    const QString pdf = testpaths::outputFile(name + u".pdf"_s);
    // The output folder outlives a run, so a PDF left from an earlier one would let the final
    // check pass without anything printed.
    QFile::remove(pdf);
    m_picker.answerFile(pdf);
    QTimer::singleShot(0, [] {
        if (auto *dialog = qobject_cast<bidpreview::frmPrint *>(QApplication::activeModalWidget())) {
            dialog->cmbPrinter->setCurrentText(bidpreview::pdfFileEntry());
            dialog->cmdOK_Click();
        }
    });
    click(u"Print"_s);
    EXPECT_TRUE(QFileInfo::exists(pdf));
}

} // namespace
