/*
 * Builds the single-table files in memory and reads them back. Saves write to the SafeSave's
 * temporary path and commit last, so an exception on the way never reaches the commit. Loads check
 * the file kind before using any content; grid sections then go through the caller's callback,
 * charts through the control.
 */
#include "bid/files/solefile.h"

#include "bid/files/fileframe.h"

#include "platform/binfile/file.h"

namespace bidfiles {

void saveSoleTableFile(const QString &path, vb::Long fileKind, const SoleFileHeader &header,
                       const std::function<void(binfile::Stream &)> &writeSections)
{
    binfile::SafeSave save(path);
    QByteArray bytes;
    {
        binfile::Stream s(bytes);
        writeFrame(s, fileKind);
        writeRecord(s, header);
        skipSpareByte(s);
        writeSections(s);
    }
    binfile::writeWholeFile(save.tempPath(), bytes);
    save.commit();
}

SoleFileHeader loadSoleTableFile(const QString &path, vb::Long fileKind,
                                 const std::function<void(binfile::Stream &)> &readSections)
{
    binfile::File file = binfile::File::openForReading(path);
    checkFileKind(file.bytes(), fileKind, path);
    binfile::Stream &s = file.stream();
    try {
        s.seek(dataPosition);
        const auto header = readRecord<SoleFileHeader>(s);
        // Runs before readSections, so bad page settings stop the load while the caller's callback
        // has touched nothing.
        checkPageSettings(s, dataPosition, header);
        skipSpareByte(s);
        readSections(s);
        return header;
    } catch (const binfile::FormatError &error) {
        throw error.inFile(path);
    }
}

void saveChartFile(const QString &path, vb::Long fileKind, const ChartStreamCalls &chart)
{
    binfile::SafeSave save(path);
    QByteArray bytes;
    {
        binfile::Stream s(bytes);
        writeFrame(s, fileKind);
    }
    binfile::writeWholeFile(save.tempPath(), bytes);
    // Needs the frame on disk already: the control adds its stream to this same temporary file, at
    // dataPosition.
    chart.SaveData(save.tempPath(), vb::Long(dataPosition));
    save.commit();
}

void loadChartFile(const QString &path, vb::Long fileKind, const ChartStreamCalls &chart)
{
    // The File is a temporary that ends with this statement, before the control is given the path.
    checkFileKind(binfile::File::openForReading(path).bytes(), fileKind, path);
    if (chart.LoadData(path, vb::Long(dataPosition)) == -1)
        throw ChartStreamRefused(path);
}

} // namespace bidfiles
