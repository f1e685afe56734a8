// The text layer of a PDF this system writes: what a reader extracts (to search or copy) is what was drawn,
// where Qt's writer would name a Kangxi radical for 土, a tab for a blank, or lose characters.
#include "platform/print/printer.h"
#include "platform/print/textlayer.h"
#include "platform/ui/scriptedservice.h"
#include "tests/support/testpaths.h"

#include <QFile>
#include <QPdfDocument>
#include <QPdfSelection>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString lines[] = {u"推土机 TY220"_s, u"第A3合同段"_s, u"合计 ―――"_s, u"乙 高 土石方"_s, u"1998.03～2001.05"_s};

QString extractedText(const QString &path)
{
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None)
        return {};
    QString text;
    for (int page = 0; page < document.pageCount(); ++page)
        text += document.getAllText(page).text();
    return text;
}

TEST(TextLayer, APdfGivesBackTheCharactersDrawnInEveryChineseFace)
{
    ui::ScriptedService ui;
    for (const QString &face : {u"宋体"_s, u"黑体"_s, u"楷体"_s}) {
        SCOPED_TRACE(face.toStdString());
        const QString path = testpaths::outputFile(u"textlayer-"_s + face + u".pdf"_s);
        QFile::remove(path);
        auto printer = print::Printer::pdfFile(path, 600);
        gdi::DrawingContext &dc = printer->hdc();
        dc.setFont({face, 12, face == u"黑体"_s});
        int top = 200;
        for (const QString &line : lines) {
            gdi::Rect box{200, top, 4000, top + 200};
            dc.DrawText(line, box, gdi::TextFlag::SingleLine);
            top += 250;
        }
        printer->EndDoc();
        const QString text = extractedText(path);
        for (const QString &line : lines)
            EXPECT_TRUE(text.contains(line)) << line.toStdString() << " in " << text.toStdString();
        EXPECT_FALSE(text.contains(QChar(u'\t')));
    }
}

// A face first drawn on a later page of a long job is mended too, and every page keeps its text.
TEST(TextLayer, EveryPageOfAJobGivesBackItsCharactersWhicheverPageAFaceFirstAppearsOn)
{
    ui::ScriptedService ui;
    const QString path = testpaths::outputFile(u"textlayer-pages.pdf"_s);
    QFile::remove(path);
    auto printer = print::Printer::pdfFile(path, 300);
    const QString faces[] = {u"宋体"_s, u"宋体"_s, u"黑体"_s, u"楷体"_s};
    for (qsizetype page = 0; page < std::size(faces); ++page) {
        if (page > 0)
            printer->NewPage();
        gdi::DrawingContext &dc = printer->hdc();
        dc.setFont({faces[page], 12, false});
        gdi::Rect box{100, 100, 2000, 200};
        dc.DrawText(lines[page], box, gdi::TextFlag::SingleLine);
    }
    printer->EndDoc();
    QPdfDocument document;
    ASSERT_EQ(document.load(path), QPdfDocument::Error::None);
    ASSERT_EQ(document.pageCount(), int(std::size(faces)));
    for (int page = 0; page < document.pageCount(); ++page)
        EXPECT_TRUE(document.getAllText(page).text().contains(lines[page])) << page;
}

// A file that is no PDF is left as it was.
TEST(TextLayer, AFileThatIsNoPdfIsLeftAlone)
{
    const QString path = testpaths::outputFile(u"textlayer-not-a-pdf.pdf"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("%PDF-1.4 broken");
    file.close();
    EXPECT_FALSE(print::mendTextLayer(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("%PDF-1.4 broken"));
}

} // namespace
