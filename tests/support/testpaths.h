#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// Where a test finds its fixtures (beside its sources) and where it leaves images to look at.
namespace testpaths {

inline QString dataFile(const QString &name)
{
    return QStringLiteral(QUENDA_TEST_DATA_DIR) + QLatin1Char('/') + name;
}

// The fixture name copied to copy, replacing whatever stands there; copy, or empty when the copy failed.
inline QString copyOfFixture(const QString &name, const QString &copy)
{
    QFile::remove(copy);
    return QFile::copy(dataFile(name), copy) ? copy : QString();
}

inline QString outputFile(const QString &name)
{
    const QString dir = QStringLiteral(QUENDA_TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

} // namespace testpaths
