/*
 * Checks how a spreadsheet program is detected from desktop entries and association lists, and
 * what showing a workbook does with the program it gets. The detection tests build a temporary
 * tree for each case and hand its apps and config folders to DesktopSpreadsheetProgram. The
 * showing tests register a FakeProgram through setSpreadsheetProgram, call
 * showInSpreadsheetProgram, and then look at the paths the fake recorded and the message boxes the
 * scripted service collected.
 */
#include "platform/workbook/spreadsheetprogram.h"

#include "platform/ui/scriptedservice.h"
#include "platform/workbook/xlsxworkbook.h"
#include "tests/platform/workbook/workbooktesting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace workbook;

namespace {

const QString xlsxType = u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s;

void writeFile(const QString &path, const QString &text)
{
    // QFile::open creates a file but not its folders, so the parents are made first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

QString entry(const QString &mimeTypes, const QString &extra = {})
{
    // The extra text follows the MimeType line and so still belongs to the [Desktop Entry] group;
    // Hidden=true relies on that. The %U stays as it is, because arg() replaces only a % followed
    // by a digit.
    return u"[Desktop Entry]\nType=Application\nName=Calc\nExec=calc %U\nMimeType=%1\n%2"_s.arg(mimeTypes, extra);
}

TEST(DesktopSpreadsheetProgram, FindsAnApplicationForXlsxInTheDesktopsEntries)
{
    struct Case { const char *name; QString file; QString text; bool installed; };
    const Case cases[] = {
        {"no entries", {}, {}, false},
        {"entry for xlsx", u"apps/calc.desktop"_s, entry(u"text/csv;"_s + xlsxType + u";"_s), true},
        {"entry in a vendor folder", u"apps/office/calc.desktop"_s, entry(xlsxType), true},
        {"entry for other types", u"apps/calc.desktop"_s, entry(u"text/csv;application/vnd.ms-excel;"_s), false},
        {"hidden entry", u"apps/calc.desktop"_s, entry(xlsxType, u"Hidden=true\n"_s), false},
        {"type in another group", u"apps/calc.desktop"_s,
         u"[Desktop Entry]\nName=Calc\n[Desktop Action new]\nMimeType=%1\n"_s.arg(xlsxType), false},
    };
    for (const Case &c : cases) {
        QTemporaryDir root;
        // The first case writes nothing, so its apps folder does not exist either and the search
        // has to cope with that.
        if (!c.file.isEmpty())
            writeFile(root.filePath(c.file), c.text);
        const DesktopSpreadsheetProgram program({root.filePath(u"apps"_s)}, {root.filePath(u"config"_s)});
        EXPECT_EQ(program.isInstalled(), c.installed) << c.name;
    }
}

TEST(DesktopSpreadsheetProgram, FollowsTheUsersAssociationsToAnExistingEntry)
{
    struct Case { const char *name; QString association; bool installed; };
    // The added association names other.desktop first, which has no file here, so the lookup has
    // to go on to sheets.desktop.
    const Case cases[] = {
        {"default application", u"[Default Applications]\n%1=sheets.desktop;\n"_s.arg(xlsxType), true},
        {"added association", u"[Added Associations]\n%1=other.desktop;sheets.desktop\n"_s.arg(xlsxType), true},
        {"entry missing", u"[Default Applications]\n%1=gone.desktop;\n"_s.arg(xlsxType), false},
        {"removed only", u"[Removed Associations]\n%1=sheets.desktop;\n"_s.arg(xlsxType), false},
    };
    for (const Case &c : cases) {
        QTemporaryDir root;
        // The entry itself declares just text/plain, so a positive answer has to come from the
        // association list.
        writeFile(root.filePath(u"apps/sheets.desktop"_s), entry(u"text/plain;"_s));
        writeFile(root.filePath(u"config/mimeapps.list"_s), c.association);
        const DesktopSpreadsheetProgram program({root.filePath(u"apps"_s)}, {root.filePath(u"config"_s)});
        EXPECT_EQ(program.isInstalled(), c.installed) << c.name;
    }
}

using workbooktesting::FakeProgram;

class ShowInSpreadsheetProgram : public testing::Test
{
protected:
    ShowInSpreadsheetProgram() { setSpreadsheetProgram(&m_program); }
    ~ShowInSpreadsheetProgram() override
    {
        // The fake is a member and dies after this body, so it is unregistered first or the
        // registered pointer would dangle.
        setSpreadsheetProgram(nullptr);
        // Removes the whole parent folder of each opened path, which relies on each workbook being
        // written into a folder of its own.
        for (const QString &path : m_program.opened)
            QDir(QFileInfo(path).path()).removeRecursively();
    }

    const ui::MessageBox noProgramBox{u"您的计算机中没有能打开工作簿(*.xlsx)的程序，或该程序不能正常使用！"_s,
                                      ui::Icon::Critical, ui::Buttons::Ok, QString(), 1};
    FakeProgram m_program;
    ui::ScriptedService m_ui;
    XlsxWorkbook m_book;
};

TEST_F(ShowInSpreadsheetProgram, WritesTheWorkbookUnderItsSheetNameAndOpensIt)
{
    m_book.sheet().setText(1, 1, u"某某高速公路"_s);
    ASSERT_TRUE(m_book.setSheetName(u"表1"_s));
    EXPECT_TRUE(showInSpreadsheetProgram(m_book));
    ASSERT_EQ(m_program.opened.size(), 1);
    EXPECT_EQ(QFileInfo(m_program.opened[0]).fileName(), u"表1.xlsx"_s);
    // An xlsx file is a zip archive and begins with PK. The fake reads these bytes inside open(),
    // so the file must be on disk before the program is started.
    EXPECT_EQ(m_program.firstBytes, "PK");
    EXPECT_TRUE(QFile::exists(m_program.opened[0])); // stays for the program to read
    EXPECT_TRUE(m_ui.boxes().isEmpty());
}

TEST_F(ShowInSpreadsheetProgram, WithoutAProgramSaysSoAndWritesNothing)
{
    m_program.installed = false;
    EXPECT_FALSE(showInSpreadsheetProgram(m_book));
    EXPECT_TRUE(m_program.opened.isEmpty());
    EXPECT_EQ(m_ui.boxes(), QList{noProgramBox});
}

TEST_F(ShowInSpreadsheetProgram, AProgramThatDoesNotStartIsReportedAndItsFileRemoved)
{
    m_program.starts = false;
    EXPECT_FALSE(showInSpreadsheetProgram(m_book));
    ASSERT_EQ(m_program.opened.size(), 1);
    // path() gives the folder, so the folder made for the workbook has to go too, not just the
    // file.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(m_program.opened[0]).path()));
    EXPECT_EQ(m_ui.boxes(), QList{noProgramBox});
}

} // namespace
