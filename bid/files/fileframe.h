#pragma once

#include "bid/model/tablekind.h"

#include "platform/binfile/stream.h"

#include <QByteArray>
#include <QString>

// The frame every file of a bid shares: bytes 1-167 unwritten, the file's kind number at byte 168 (a Long),
// bytes 172-199 unwritten, the data from byte 200. Unwritten bytes are zero, since every file is written anew.
namespace bidfiles {

namespace FileKinds {
constexpr vb::Long Project = 888800;
// The single-table files: a chart kind's, then the grid kinds' in kind order.
constexpr vb::Long XieLv = 888802;
constexpr vb::Long QuXian = 888803;
constexpr vb::Long ZongTi = 888804;
constexpr vb::Long RenYuan = 888805;
constexpr vb::Long JiXie = 888806;
constexpr vb::Long YiQi = 888807;
constexpr vb::Long YongKuan = 888808;
constexpr vb::Long YongDi = 888809;
constexpr vb::Long FenBao = 888810;
constexpr vb::Long TeShu = 888811;
constexpr vb::Long TiaoJia = 888812;
constexpr vb::Long JiQi = 888813;
constexpr vb::Long ZhouQi = 888814;
} // namespace FileKinds

constexpr qint64 fileKindPosition = 168;
constexpr qint64 dataPosition = 200;

// The kind number of a table kind's single-table file (kinds 2 to 14); 0 for any other number.
vb::Long soleFileKind(bidmodel::PageClass kind);

// A file of another kind than the one asked for (also one too short to hold a kind number): refused before
// anything of it is read. Its description is the message the programs show, "不可识别的文件格式！".
class ForeignFileKind : public binfile::FormatError
{
public:
    ForeignFileKind(vb::Long expected, vb::Long found, const QString &fileName);

    vb::Long expected() const { return m_expected; }
    vb::Long found() const { return m_found; }

private:
    vb::Long m_expected;
    vb::Long m_found;
};

// Puts the kind number on an empty stream and leaves it standing at byte 200.
void writeFrame(binfile::Stream &stream, vb::Long fileKind);
// The kind number of the file's bytes (0 when they are too short to hold one).
vb::Long fileKindOf(const QByteArray &bytes);
// Refuses bytes of another kind with ForeignFileKind naming fileName.
void checkFileKind(const QByteArray &bytes, vb::Long fileKind, const QString &fileName);

// Refuses, with a binfile::FormatError naming fileName, a file whose page counter (taken at least as high as
// every page ID it holds) is beyond bidmodel::largestIDCount: no page could be added after it, and the programs
// never write such a counter, so only damage holds it.
void checkPageCounterRoom(vb::Long counter, const QString &fileName);

// Steps over the spare byte that stands, never written, behind every section and before the next.
inline void skipSpareByte(binfile::Stream &stream) { stream.seek(stream.position() + 1); }

} // namespace bidfiles
