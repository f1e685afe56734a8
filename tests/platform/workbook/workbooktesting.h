#pragma once

// Shared by the tests that write workbooks: reading a file back with openpyxl, and a spreadsheet program that
// only records what it was asked to open.
#include "platform/workbook/spreadsheetprogram.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <gtest/gtest.h>

namespace workbooktesting {

// Debian's interpreter first: python3-openpyxl is installed for it, not for one a user put earlier on PATH.
inline QString python()
{
    const QString debian = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    return debian.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("python3")) : debian;
}

// The workbook as openpyxl reads it through script (tests/platform/workbook/readback.py); fails the test when
// it cannot be read.
inline QJsonObject readBack(const QString &script, const QString &path)
{
    QProcess reader;
    reader.start(python(), {script, path});
    const bool finished = reader.waitForFinished(60000);
    const QByteArray errors = reader.readAllStandardError();
    EXPECT_TRUE(finished && reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0)
        << errors.constData();
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

#define SKIP_WITHOUT_PYTHON()                                                                                      \
    if (workbooktesting::python().isEmpty())                                                                       \
    GTEST_SKIP() << "python3 is not installed: the workbook cannot be read back with openpyxl"

class FakeProgram : public workbook::SpreadsheetProgram
{
public:
    bool installed = true;
    bool starts = true;
    QStringList opened;
    QByteArray firstBytes;

    bool isInstalled() const override { return installed; }
    bool open(const QString &path) override
    {
        opened.append(path);
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            firstBytes = file.read(2);
        return starts;
    }
};

} // namespace workbooktesting
