#pragma once

#include "bid/files/newbid.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// What the bid file tests share: a folder of their own, files read and written whole, and the trees' images.
namespace bidfiletest {

// As many images as a bid's trees use.
inline std::shared_ptr<widgets::ImageList> treeImages()
{
    auto images = std::make_shared<widgets::ImageList>();
    for (int i = 0; i < bidfiles::treeImageCount; ++i)
        images->Add();
    return images;
}

class FileTest : public ::testing::Test
{
protected:
    QString path(const QString &name = QStringLiteral("bid.bdx")) const { return dir.filePath(name); }

    QByteArray contents(const QString &name = QStringLiteral("bid.bdx")) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Returns the path. A new file each time: rewriting one in place makes the file system flush it on close.
    QString setContents(const QByteArray &bytes, const QString &name = QStringLiteral("bid.bdx")) const
    {
        QFile::remove(path(name));
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }

    QTemporaryDir dir;
};

} // namespace bidfiletest
