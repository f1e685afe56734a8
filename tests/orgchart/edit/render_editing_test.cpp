#include "../control/samplechart.h"
#include "editfixture.h"
#include "tests/support/testpaths.h"

#include <QInputMethodEvent>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Leaves editing-*.png to look at: a box being edited in Chinese with its handles and hatched frame, a
// line selected with its end handles, and a box being moved with its dotted XOR outline.
TEST(EditingRender, EditorHandlesAndMoveOutline)
{
    samplechart::PlacedChart placed;
    scrivo::OrvanTextBox &chart = placed.chart;
    samplechart::build(chart);
    chart.show();
    chart.activateWindow();
    for (int i = 0; i < 10 && !chart.isActiveWindow(); ++i)
        QCoreApplication::processEvents();
    chart.setZoomFactor(1);
    QWidget &paper = chart.paper();
    const auto grabPaper = [&](const QString &name) {
        const QImage image = paper.grab().toImage();
        image.save(testpaths::outputFile(name));
        return image;
    };

    // The project manager's box: a press in its text opens the editor.
    editfixture::sendMouse(paper, QEvent::MouseButtonPress, {397, 188}, Qt::LeftButton, Qt::LeftButton);
    editfixture::sendMouse(paper, QEvent::MouseButtonRelease, {397, 188}, Qt::LeftButton, Qt::NoButton);
    QTextEdit &editor = chart.textEditor();
    ASSERT_FALSE(editor.isHidden());
    editor.moveCursor(QTextCursor::End);
    QInputMethodEvent commit;
    commit.setCommitString(u"（项目部）"_s);
    QCoreApplication::sendEvent(&editor, &commit);
    const QImage editing = grabPaper(u"editing-text.png"_s);
    EXPECT_EQ(editing.pixelColor(chart.textHandle(0).geometry().center()), QColor(Qt::white));

    chart.ForceTextValidate();
    EXPECT_EQ(scrivo::asTextCap(chart.MixedObjs->Item(1))->Text, u"项目经理（项目部）"_s);

    // The bus under the chief engineer, taken by a right press on its band.
    editfixture::sendMouse(paper, QEvent::MouseButtonPress, {300, 305}, Qt::RightButton, Qt::RightButton);
    editfixture::sendMouse(paper, QEvent::MouseButtonRelease, {300, 305}, Qt::RightButton, Qt::NoButton);
    EXPECT_FALSE(chart.lineHandle(0).isHidden());
    grabPaper(u"editing-line.png"_s);

    // A department box on its way right: its dotted outline stands where it will go.
    editfixture::sendMouse(paper, QEvent::MouseButtonPress, {155, 390}, Qt::LeftButton, Qt::LeftButton);
    editfixture::sendMouse(paper, QEvent::MouseMove, {185, 420}, Qt::NoButton, Qt::LeftButton);
    grabPaper(u"editing-move.png"_s);
    editfixture::sendMouse(paper, QEvent::MouseButtonRelease, {185, 420}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(placed.ui.boxes().isEmpty());
}

} // namespace
