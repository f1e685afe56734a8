// Ini files read and written with the profile functions' rules, on hand-written files.
#include "platform/ini/profile.h"

#include "platform/codepage/codepage.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test gets a fresh object and so a fresh temporary directory, which means the ini file does
// not exist until write() or ini::writeString makes it.
class IniFile : public testing::Test
{
protected:
    QString path() const { return m_dir.filePath(u"Ini000.ini"_s); }
    void write(const QByteArray &bytes) const
    {
        // WriteOnly drops what the file held before, and the destructor closes it at the end of
        // the scope, so the ini functions called next find the bytes on disk.
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray bytes() const
    {
        // Opened without the Text flag, so CR LF and bare LF stay distinguishable in comparisons.
        // A missing file and an empty one both give an empty array.
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

TEST_F(IniFile, ReadsValuesAsTheProfileFunctionsDo)
{
    // Top stands here four times: in another section, behind a semicolon, as 3 and as 4. The
    // answer must be 3, the first live one in the right section. The second [frmmain] is there to
    // be ignored, so Left is not found.
    write("; settings\r\n"
          "[Other]\r\n"
          "Top=1\r\n"
          "\r\n"
          "  [ FrmMain ]  \r\n"
          " WindowState =  2 \r\n"
          ";Top=7\r\n"
          "Quoted=\"a b \"\r\n"
          "Single=' x '\r\n"
          "Half=\"a\r\n"
          "Blank= a b \r\n"
          "Empty=\r\n"
          "Signed=-12\r\n"
          "Plus=+7\r\n"
          "Tail=12abc\r\n"
          "Letters=abc\r\n"
          "Huge=4294967297\r\n"
          "Top=3\r\n"
          "TOP=4\n"
          "[frmmain]\n"
          "Left=9\n");
    struct Case
    {
        QString key;
        // No value means the key was not found; an empty string means it was found with nothing
        // after the equals sign.
        std::optional<QString> text;
        qint32 number;
    };
    // Blanks are trimmed before a matching pair of quotes is taken off, so "a b " keeps its last
    // blank while a lone quote stays. Numbers stop at the first non-digit (12abc gives 12) and
    // wrap at 32 bits: 4294967297 is 2^32 + 1 and gives 1. Letters give 0, but an empty value
    // gives the default -1.
    const QList<Case> cases{
        {u"windowstate"_s, u"2"_s, 2},   {u"Top"_s, u"3"_s, 3},       {u"Quoted"_s, u"a b "_s, 0},
        {u"Single"_s, u" x "_s, 0},      {u"Half"_s, u"\"a"_s, 0},    {u"Blank"_s, u"a b"_s, 0},
        {u"Empty"_s, u""_s, -1},         {u"Signed"_s, u"-12"_s, -12}, {u"Plus"_s, u"+7"_s, 7},
        {u"Tail"_s, u"12abc"_s, 12},     {u"Letters"_s, u"abc"_s, 0}, {u"Huge"_s, u"4294967297"_s, 1},
        {u"Left"_s, std::nullopt, -1},   {u"Missing"_s, std::nullopt, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        // The section was written as [ FrmMain ] with blanks around the name, so a match here
        // needs both case and blanks ignored.
        EXPECT_EQ(ini::readValue(path(), u"frmMain"_s, c.key), c.text);
        EXPECT_EQ(ini::readInteger(path(), u"frmMain"_s, c.key, -1), c.number);
    }
    EXPECT_EQ(ini::readString(path(), u"Other"_s, u"Top"_s, u"d"_s), u"1"_s);
    EXPECT_EQ(ini::readString(path(), u"Nowhere"_s, u"Top"_s, u"d"_s), u"d"_s);
    // A file that does not exist counts as a missing key and gives the default.
    EXPECT_EQ(ini::readInteger(m_dir.filePath(u"none.ini"_s), u"frmMain"_s, u"Top"_s, 5), 5);
}

TEST_F(IniFile, ValuesAreGbkAndReadWhole)
{
    // 313 characters, of which 302 take two bytes in GBK: 615 bytes in all, which a 256-byte
    // buffer would cut short.
    const QString longPath = u"/home/用户/"_s + QString(300, u'长') + u".bdx"_s;
    write("[RecentFiles]\r\nRecentFile1=" + codepage::toGbk(longPath) + "\r\n");
    EXPECT_EQ(ini::readValue(path(), u"RecentFiles"_s, u"RecentFile1"_s), longPath);
}

TEST_F(IniFile, ANewFileTakesSectionsAndKeysInTheOrderWritten)
{
    EXPECT_TRUE(ini::writeString(path(), u"frmMain"_s, u"WindowState"_s, u" 2"_s));
    EXPECT_TRUE(ini::writeString(path(), u"frmMain"_s, u"Top"_s, u" 0"_s));
    EXPECT_TRUE(ini::writeString(path(), u"RecentFiles"_s, u"RecentFile1"_s, u"/tmp/标书.bdx"_s));
    // [RecentFiles] already follows, yet Left has to land under Top in [frmMain] and not at the
    // end of the file. The leading blanks of the other values are stored as given.
    EXPECT_TRUE(ini::writeString(path(), u"frmMain"_s, u"Left"_s, u"-15"_s));
    EXPECT_EQ(bytes(), "[frmMain]\r\nWindowState= 2\r\nTop= 0\r\nLeft=-15\r\n[RecentFiles]\r\nRecentFile1=" +
                           codepage::toGbk(u"/tmp/标书.bdx"_s) + "\r\n");
}

TEST_F(IniFile, WritingReplacesInPlaceOrAddsAtTheSectionsEndAndKeepsEveryOtherLine)
{
    // 0xFF starts no GBK character, so decoding the file and encoding it again would change this
    // value. It must pass through as raw bytes.
    const QByteArray foreign("caf\xff\xfe");
    write("; kept\r\n[FRMMAIN]\r\nwindowstate= 0\r\nTop=5\r\n\r\n[RecentFiles]\nRecentFile1=" + foreign + "\n");
    EXPECT_TRUE(ini::writeString(path(), u"frmMain"_s, u"WindowState"_s, u" 1"_s));
    // A new key goes after the last key of its section and before the blank line that sets the
    // next one apart.
    EXPECT_TRUE(ini::writeString(path(), u"frmMain"_s, u"Height"_s, u" 300"_s));
    // An empty value is written as "RecentFile2=" and does not remove the key.
    EXPECT_TRUE(ini::writeString(path(), u"recentfiles"_s, u"RecentFile2"_s, u""_s));
    // The old spellings [FRMMAIN] and windowstate survive, while lines that ended in a bare LF
    // come back with CR LF.
    EXPECT_EQ(bytes(), "; kept\r\n[FRMMAIN]\r\nwindowstate= 1\r\nTop=5\r\nHeight= 300\r\n\r\n[RecentFiles]\r\n"
                       "RecentFile1=" + foreign + "\r\nRecentFile2=\r\n");
}

TEST_F(IniFile, WhatCannotBeStoredAsItIsIsRefusedAndNothingIsWritten)
{
    // Stored as they are, these would read back as something else: a line break ends the value, ]
    // ends the section name, = ends the key and a leading semicolon makes a comment. The emoji has
    // no GBK code.
    const QList<std::array<QString, 3>> refused{
        {u"RecentFiles"_s, u"RecentFile1"_s, u"/tmp/a\nb.bdx"_s},
        {u"RecentFiles"_s, u"RecentFile1"_s, u"/tmp/a\rb.bdx"_s},
        {u"RecentFiles"_s, u"RecentFile1"_s, u"/tmp/😀.bdx"_s},
        {u""_s, u"Key"_s, u"v"_s},
        {u"A]B"_s, u"Key"_s, u"v"_s},
        {u"S"_s, u""_s, u"v"_s},
        {u"S"_s, u"a=b"_s, u"v"_s},
        {u"S"_s, u";c"_s, u"v"_s},
    };
    for (const auto &[section, key, value] : refused) {
        EXPECT_FALSE(ini::writeString(path(), section, key, value)) << value.toStdString();
        // A refusal must come before the file is opened for writing, or an empty file would be
        // left behind.
        EXPECT_FALSE(QFile::exists(path()));
    }
    write("[S]\r\nKey=old\r\n");
    // Written out, this value would slip a second key, Key2, into the section.
    EXPECT_FALSE(ini::writeString(path(), u"S"_s, u"Key"_s, u"new\r\nKey2=x"_s));
    EXPECT_EQ(bytes(), "[S]\r\nKey=old\r\n");
    EXPECT_TRUE(ini::isStorable(u"/home/用户/标书 1.bdx"_s));
}

TEST_F(IniFile, AFileThatCannotBeWrittenReportsItAndStays)
{
    write("[S]\r\nKey=old\r\n");
    // The owner may still read, so the last check can show that the old value survived.
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner));
    EXPECT_FALSE(ini::writeString(path(), u"S"_s, u"Key"_s, u"new"_s));
    EXPECT_EQ(ini::readValue(path(), u"S"_s, u"Key"_s), u"old"_s);
}

} // namespace
