#pragma once

#include "bid/model/fenbaopage.h"
#include "bid/model/jiqi.h"
#include "bid/model/machinepage.h"
#include "bid/model/pageback.h"
#include "bid/model/renyuan.h"
#include "bid/model/xishu.h"
#include "bid/model/yiqipage.h"
#include "bid/model/yongdipage.h"
#include "bid/model/yongkuanpage.h"
#include "bid/model/zhouqipage.h"

#include "platform/binfile/stream.h"

#include <QString>

// The sections of the project and single-table files: one part of a bid's data model each.
//
// Every Save/Load routine opens FileName itself, works from the 1-based byte Position and returns where the next
// section starts: one past its own last byte plus one, so one spare byte, never written, stands between two
// sections. Writers create a missing file and never shorten an existing one. Readers read the whole section into
// fresh objects first and change the model passed only when all of it has been read and checked; a truncated or
// inconsistent section fails with a binfile::FormatError naming the file and the byte position, and the model is
// left as it was. A file that cannot be opened fails with run-time error 53 or 75.
namespace bidfiles {

vb::Long SavePageBacks(const bidmodel::PageBacks &PageBacks, const QString &FileName, vb::Long Position);
vb::Long LoadPageBacks(bidmodel::PageBacks &PageBacks, const QString &FileName, vb::Long Position);
vb::Long SaveRenYuans(const bidmodel::RenYuans &RenYuans, const QString &FileName, vb::Long Position);
vb::Long LoadRenYuans(bidmodel::RenYuans &RenYuans, const QString &FileName, vb::Long Position);
vb::Long SaveMachinePages(const bidmodel::MachinePages &MachinePages, const QString &FileName, vb::Long Position);
vb::Long LoadMachinePages(bidmodel::MachinePages &MachinePages, const QString &FileName, vb::Long Position);
vb::Long SaveYiQiPages(const bidmodel::YiQiPages &YiQiPages, const QString &FileName, vb::Long Position);
vb::Long LoadYiQiPages(bidmodel::YiQiPages &YiQiPages, const QString &FileName, vb::Long Position);
vb::Long SaveYongKuanPages(const bidmodel::YongKuanPages &YongKuanPages, const QString &FileName,
                           vb::Long Position);
vb::Long LoadYongKuanPages(bidmodel::YongKuanPages &YongKuanPages, const QString &FileName, vb::Long Position);
vb::Long SaveYongDiPages(const bidmodel::YongDiPages &YongDiPages, const QString &FileName, vb::Long Position);
vb::Long LoadYongDiPages(bidmodel::YongDiPages &YongDiPages, const QString &FileName, vb::Long Position);
// Both subcontractor kinds: FenBaoPages and TeShuFenBaoPages.
vb::Long SaveFenBaoPages(const bidmodel::FenBaoPages &FenBaoPages, const QString &FileName, vb::Long Position);
vb::Long LoadFenBaoPages(bidmodel::FenBaoPages &FenBaoPages, const QString &FileName, vb::Long Position);
// Either set of weights: ZhaoBiaoXiShu or TouBiaoXiShu.
vb::Long SaveXiShu(const bidmodel::XiShu &XiShu, const QString &FileName, vb::Long Position);
vb::Long LoadXiShu(bidmodel::XiShu &XiShu, const QString &FileName, vb::Long Position);
vb::Long SaveJiQi(const bidmodel::JiQi &JiQi, const QString &FileName, vb::Long Position);
vb::Long LoadJiQi(bidmodel::JiQi &JiQi, const QString &FileName, vb::Long Position);
// The reader overwrites the page's rows in place: the row objects stay, rows beyond the stored count keep
// their content.
vb::Long SaveZhouQiPage(const bidmodel::ZhouQiPage &ZhouQiPage, const QString &FileName, vb::Long Position);
vb::Long LoadZhouQiPage(bidmodel::ZhouQiPage &ZhouQiPage, const QString &FileName, vb::Long Position);

// The same sections on an open stream at its current position, leaving it behind the section's last byte.
// Readers are all-or-nothing as above; their FormatErrors carry no file name.
void writePageBacks(binfile::Stream &stream, const bidmodel::PageBacks &pageBacks);
void readPageBacks(binfile::Stream &stream, bidmodel::PageBacks &pageBacks);
void writeRenYuans(binfile::Stream &stream, const bidmodel::RenYuans &persons);
void readRenYuans(binfile::Stream &stream, bidmodel::RenYuans &persons);
// One person as the personnel section and the personnel library store it: its record, its count of
// work-experience lines and the lines. The reader adds the person to persons, fresh ones that a failure
// discards, and gives it; an ID they already hold or more lines than a person has is refused.
void writePerson(binfile::Stream &stream, const bidmodel::RenYuan &person);
bidmodel::RenYuans::Pointer readPerson(binfile::Stream &stream, bidmodel::RenYuans &persons);
void writeMachinePages(binfile::Stream &stream, const bidmodel::MachinePages &pages);
void readMachinePages(binfile::Stream &stream, bidmodel::MachinePages &pages);
void writeYiQiPages(binfile::Stream &stream, const bidmodel::YiQiPages &pages);
void readYiQiPages(binfile::Stream &stream, bidmodel::YiQiPages &pages);
void writeYongKuanPages(binfile::Stream &stream, const bidmodel::YongKuanPages &pages);
void readYongKuanPages(binfile::Stream &stream, bidmodel::YongKuanPages &pages);
void writeYongDiPages(binfile::Stream &stream, const bidmodel::YongDiPages &pages);
void readYongDiPages(binfile::Stream &stream, bidmodel::YongDiPages &pages);
void writeFenBaoPages(binfile::Stream &stream, const bidmodel::FenBaoPages &pages);
void readFenBaoPages(binfile::Stream &stream, bidmodel::FenBaoPages &pages);
void writeXiShu(binfile::Stream &stream, const bidmodel::XiShu &weights);
void readXiShu(binfile::Stream &stream, bidmodel::XiShu &weights);
// Both sets of weights as a single-table file holds them: the tender's, a spare byte, the bidder's. The reader
// changes neither set unless both were read.
void writeXiShuPair(binfile::Stream &stream, const bidmodel::XiShu &zhaoBiao, const bidmodel::XiShu &touBiao);
void readXiShuPair(binfile::Stream &stream, bidmodel::XiShu &zhaoBiao, bidmodel::XiShu &touBiao);
void writeJiQi(binfile::Stream &stream, const bidmodel::JiQi &index);
void readJiQi(binfile::Stream &stream, bidmodel::JiQi &index);
void writeZhouQiPage(binfile::Stream &stream, const bidmodel::ZhouQiPage &page);
void readZhouQiPage(binfile::Stream &stream, bidmodel::ZhouQiPage &page);

// The paged kinds' sections read for an import, into a fresh collection: each person or page takes the next ID
// after Counter in file order, whatever ID it was stored with (two stored with one ID become two), and Counter
// ends at the last ID issued. The rows keep their stored IDs. Counts are bounded as above; on a failure the
// collection is left as it was and Counter may have moved.
void importRenYuans(binfile::Stream &stream, bidmodel::RenYuans &persons, vb::Long &Counter);
void importMachinePages(binfile::Stream &stream, bidmodel::MachinePages &pages, vb::Long &Counter);
void importYiQiPages(binfile::Stream &stream, bidmodel::YiQiPages &pages, vb::Long &Counter);
void importYongKuanPages(binfile::Stream &stream, bidmodel::YongKuanPages &pages, vb::Long &Counter);
void importYongDiPages(binfile::Stream &stream, bidmodel::YongDiPages &pages, vb::Long &Counter);
void importFenBaoPages(binfile::Stream &stream, bidmodel::FenBaoPages &pages, vb::Long &Counter);

} // namespace bidfiles
