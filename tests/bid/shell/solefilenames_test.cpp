/*
 * Checks how the export and import of single tables ask for a file name. Each test sets up a
 * scripted message service and a scripted file picker, then calls the save function and the open
 * function on one shared dialog object, so what the first call leaves in the dialog is visible in
 * the second. A chosen path comes back as it is, while a cancel and a failure both come back as an
 * empty string; the failure alone shows a box.
 */
#include "bid/shell/solefilenames.h"
#include "platform/ui/scriptedservice.h"
#include "platform/vb/error.h"
#include "platform/widgets/commondialog.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString weights = u"调价公式近似权重系数文件(*.QXS)|*.QXS"_s;
const QString persons = u"Vitaroll文件(*.QRY)|*.QRY"_s;

TEST(SoleFileNames, ExportAndImportDialogsAskWithTheirTitlesFlagsAndAnEmptyName)
{
    ui::ScriptedService ui;
    widgets::ScriptedPicker picker;
    widgets::CommonDialog DLG;
    // Answers are used in the order given: the first for the export, the second for the import.
    picker.answerFile(u"/bids/a.QXS"_s);
    picker.answerFile(u"/bids/b.QRY"_s);
    EXPECT_EQ(bidshell::GetSoleSaveFileName(DLG, weights, u"QXS"_s), u"/bids/a.QXS"_s);
    EXPECT_EQ(bidshell::GetSoleOpenFileName(DLG, persons), u"/bids/b.QRY"_s);

    // The import keeps the last export's default extension; each dialog starts with an empty name.
    EXPECT_EQ(picker.filesShown(),
              (QList<widgets::FileRequest>{{true, u"导出文件"_s, weights, u"QXS"_s, {}, 2054},
                                           {false, u"导入文件"_s, persons, u"QXS"_s, {}, 6148}}));
    EXPECT_TRUE(DLG.CancelError);
    EXPECT_EQ(ui.processEventsCalls(), 2);
    EXPECT_TRUE(ui.boxes().isEmpty());
}

TEST(SoleFileNames, ACancelGivesAnEmptyPathAndNoBox)
{
    ui::ScriptedService ui;
    widgets::ScriptedPicker picker;
    widgets::CommonDialog DLG;
    // A name left from earlier must not come back as the result of a cancelled dialog. No answer
    // is queued here, which the picker takes as a cancel.
    DLG.FileName = u"/bids/earlier.QXS"_s;
    EXPECT_EQ(bidshell::GetSoleSaveFileName(DLG, weights, u"QXS"_s), QString());
    EXPECT_EQ(bidshell::GetSoleOpenFileName(DLG, weights), QString());
    EXPECT_EQ(picker.filesShown().size(), 2);
    EXPECT_TRUE(ui.boxes().isEmpty());
}

// A dialog that cannot be shown.
class FailingPicker : public widgets::ScriptedPicker
{
public:
    std::optional<QString> pickFile(const widgets::FileRequest &) override
    {
        throw vb::RuntimeError(vb::ErrorNumber::OutOfMemory);
    }
};

TEST(SoleFileNames, AFailureShowsTheCommandErrorBoxAndGivesAnEmptyPath)
{
    ui::ScriptedService ui;
    FailingPicker picker;
    widgets::CommonDialog DLG;
    EXPECT_EQ(bidshell::GetSoleSaveFileName(DLG, weights, u"QXS"_s), QString());
    EXPECT_EQ(bidshell::GetSoleOpenFileName(DLG, weights), QString());
    // OutOfMemory is error 7, and the box joins number and text with a colon.
    const QString text = u"7 : "_s + vb::runtimeErrorText(7);
    EXPECT_EQ(ui.boxes(), (QList<ui::MessageBox>{
                              {text, ui::Icon::Information, ui::Buttons::Ok, u"错误：Quenda|( GetSoleSaveFileName )"_s},
                              {text, ui::Icon::Information, ui::Buttons::Ok, u"错误：Quenda|( GetSoleOpenFileName )"_s}}));
}

} // namespace
