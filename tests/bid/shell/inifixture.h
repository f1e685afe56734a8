#pragma once

// A test's own ini file: IniFilePath points into a fresh folder; the file is written by hand and read back
// as bytes.
#include "bid/shell/inifile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testsupport {

class IniFixture : public testing::Test
{
protected:
    void SetUp() override { bidshell::IniFilePath = m_dir.filePath(QStringLiteral("Ini000.ini")); }
    void write(const QByteArray &bytes) const
    {
        QFile file(bidshell::IniFilePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray bytes() const
    {
        QFile file(bidshell::IniFilePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

} // namespace testsupport
