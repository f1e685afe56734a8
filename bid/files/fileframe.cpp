/*
 * Writes and checks the kind number that tells a bid's files apart, on a stream when writing and
 * on the raw bytes when reading. checkFileKind gets the number through fileKindOf, and a mismatch
 * leaves as a ForeignFileKind carrying both numbers.
 */
#include "bid/files/fileframe.h"

#include "bid/model/nextid.h"

#include <QtEndian>

using namespace Qt::StringLiterals;

namespace bidfiles {

vb::Long soleFileKind(bidmodel::PageClass kind)
{
    namespace k = bidmodel::PageClasses;
    switch (kind) {
    case k::XieLv: return FileKinds::XieLv;
    case k::QuXian: return FileKinds::QuXian;
    case k::ZongTi: return FileKinds::ZongTi;
    case k::ZhouQi: return FileKinds::ZhouQi;
    // JiXie is one after RenYuan, so it gives 888805 + 1 = 888806; this holds only while both
    // number rows run in step.
    default:
        // Persons to price index: 888805 to 888813 in kind order.
        return kind >= k::RenYuan && kind <= k::JiQi ? FileKinds::RenYuan + (kind - k::RenYuan) : 0;
    }
}

ForeignFileKind::ForeignFileKind(vb::Long expected, vb::Long found, const QString &fileName)
    : binfile::FormatError(binfile::ErrorNumber::InvalidFileFormat, u"不可识别的文件格式！"_s, fileKindPosition,
                           fileName),
      m_expected(expected), m_found(found)
{
}

void checkPageCounterRoom(vb::Long counter, const QString &fileName)
{
    // The limit itself still passes.
    if (counter > bidmodel::largestIDCount)
        throw binfile::FormatError(binfile::ErrorNumber::InvalidFileFormat,
                                   u"页计数 %1 已到上限，其后无法再添加页"_s.arg(counter), dataPosition, fileName);
}

void writeFrame(binfile::Stream &stream, vb::Long fileKind)
{
    stream.seek(fileKindPosition);
    stream.putLong(fileKind);
    stream.seek(dataPosition);
}

vb::Long fileKindOf(const QByteArray &bytes)
{
    // The Long fills bytes 168 to 171, so 171 bytes are the least that hold it.
    if (bytes.size() < fileKindPosition + 3)
        return 0;
    // Positions count from 1, the array from 0: byte 168 is index 167.
    return qFromLittleEndian<qint32>(bytes.constData() + fileKindPosition - 1);
}

void checkFileKind(const QByteArray &bytes, vb::Long fileKind, const QString &fileName)
{
    const vb::Long found = fileKindOf(bytes);
    if (found != fileKind)
        throw ForeignFileKind(fileKind, found, fileName);
}

} // namespace bidfiles
