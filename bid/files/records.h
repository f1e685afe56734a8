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

// The packed records of the bid files and the libraries: fields back to back in the order listed, numbers
// little-endian, texts as a 16-bit byte count and their GBK bytes, the Tag variant as a 16-bit type code and
// its value. readRecord fills every field of the record and leaves the stream behind it.
namespace bidfiles {

// The model's row classes are their own records: the same fields in the same order.
using JingLiRecord = bidmodel::JingLi;     // 4 texts
using JiXieRecord = bidmodel::cJiXie;      // ID, Index (Longs); 10 texts
using YiQiRecord = bidmodel::cYiQi;        // ID (Long); Index and 5 texts
using YongKuanRecord = bidmodel::YongKuan; // ID; 5 texts; Tag
using YongDiRecord = bidmodel::YongDi;     // ID; 9 texts; Tag
using FenBaoRecord = bidmodel::FenBao;     // ID; 2 texts; Tag
using XiShuRecord = bidmodel::XiShu;       // 8 texts; Tag
using JiQiRecord = bidmodel::JiQi;         // 10 texts; Tag
using ZhouQiRecord = bidmodel::ZhouQi;     // ID; 8 texts; Tag

// A person without the work-experience lines, which follow it in a section.
struct RenYuanRecord
{
    vb::Long ID = 0;
    QString Name;
    QString Age;
    QString CurrentMajor;
    QString Title;
    QString GeneralPost;
    QString CurrentPost;
    QString GraduateYear;
    QString GraduateMonth;
    QString GraduateSchool;
    QString SchoolMajor;
    QString SchoolMajorTag;
    QString SchoolingLenth;
    bool IsFirst = false;

    static RenYuanRecord of(const bidmodel::RenYuan &person);
    // Every field, ID and Name included.
    void applyTo(bidmodel::RenYuan &person) const;
};

// A fund-use page's own fields, ending in the number of row records behind it.
struct YongKuanPageRecord
{
    vb::Long ID = 0;
    QString TouBiaoJia;
    QString Tips;
    vb::Variant Tag;
    vb::Long RowCount = 0;

    static YongKuanPageRecord of(const bidmodel::YongKuanPage &page);
    // Every field but RowCount.
    void applyTo(bidmodel::YongKuanPage &page) const;
};

// A subcontractor page's own fields, ending in the number of row records behind it.
struct FenBaoPageRecord
{
    vb::Long ID = 0;
    QString Title;
    QString Address;
    QString Name;
    QString LicenceNumber;
    QString QuanlityNumber;
    QString Tips;
    vb::Variant Tag;
    vb::Long RowCount = 0;

    static FenBaoPageRecord of(const bidmodel::FenBaoPage &page);
    // Every field but RowCount.
    void applyTo(bidmodel::FenBaoPage &page) const;
};

// The key of a page-settings entry; its settings follow as a SoleFileHeader.
struct PageBackKeyRecord
{
    QString Key;
};

// The page settings of one kind without the key, in an order of their own (ZoomFactor after the offsets).
// Also the header of every grid kind's single-table file.
struct SoleFileHeader
{
    vb::Long PageCount = 0;
    bool TitleFontBold = false;
    vb::Single TitleFontSize = 0;
    bool SubTitleFontBold = false;
    vb::Single SubTitleFontSize = 0;
    bool MainFontBold = false;
    vb::Single MainFontSize = 0;
    vb::Single OffsetL = 0; // twips
    vb::Single OffsetT = 0; // twips
    vb::Single ZoomFactor = 0;
    QString HeTongDuan;

    static SoleFileHeader of(const bidmodel::PageBack &settings);
    // Every field, PageCount and ZoomFactor included; Key stays.
    void applyTo(bidmodel::PageBack &settings) const;
};

// A page-tree node.
struct TreeNodeRecord
{
    QString Text;
    vb::Variant Tag; // Integer or Long as the node holds it
    QString Key;
    bool Expanded = false;
    QString ParentKey;       // empty for a top-level node
    vb::Integer Image = 0;   // index in the tree's image list
    vb::Integer SelectedImage = 0;
};

// Page settings the page-settings dialog and the grid could never have given (a font size that is no number
// from 0 to the grid's largest, an offset beyond a page side either way, a zoom not above 0 or above the
// grid's largest) are damage: refused at their field of the header whose record starts at position at.
void checkPageSettings(const binfile::Stream &stream, qint64 at, const SoleFileHeader &header);

void writeRecord(binfile::Stream &stream, const JingLiRecord &record);
void writeRecord(binfile::Stream &stream, const JiXieRecord &record);
void writeRecord(binfile::Stream &stream, const YiQiRecord &record);
void writeRecord(binfile::Stream &stream, const YongKuanRecord &record);
void writeRecord(binfile::Stream &stream, const YongDiRecord &record);
void writeRecord(binfile::Stream &stream, const FenBaoRecord &record);
void writeRecord(binfile::Stream &stream, const XiShuRecord &record);
void writeRecord(binfile::Stream &stream, const JiQiRecord &record);
void writeRecord(binfile::Stream &stream, const ZhouQiRecord &record);
void writeRecord(binfile::Stream &stream, const RenYuanRecord &record);
void writeRecord(binfile::Stream &stream, const YongKuanPageRecord &record);
void writeRecord(binfile::Stream &stream, const FenBaoPageRecord &record);
void writeRecord(binfile::Stream &stream, const PageBackKeyRecord &record);
void writeRecord(binfile::Stream &stream, const SoleFileHeader &record);
void writeRecord(binfile::Stream &stream, const TreeNodeRecord &record);

void readRecord(binfile::Stream &stream, JingLiRecord &record);
void readRecord(binfile::Stream &stream, JiXieRecord &record);
void readRecord(binfile::Stream &stream, YiQiRecord &record);
void readRecord(binfile::Stream &stream, YongKuanRecord &record);
void readRecord(binfile::Stream &stream, YongDiRecord &record);
void readRecord(binfile::Stream &stream, FenBaoRecord &record);
void readRecord(binfile::Stream &stream, XiShuRecord &record);
void readRecord(binfile::Stream &stream, JiQiRecord &record);
void readRecord(binfile::Stream &stream, ZhouQiRecord &record);
void readRecord(binfile::Stream &stream, RenYuanRecord &record);
void readRecord(binfile::Stream &stream, YongKuanPageRecord &record);
void readRecord(binfile::Stream &stream, FenBaoPageRecord &record);
void readRecord(binfile::Stream &stream, PageBackKeyRecord &record);
void readRecord(binfile::Stream &stream, SoleFileHeader &record);
void readRecord(binfile::Stream &stream, TreeNodeRecord &record);

// Reads one record into a fresh value.
template <typename Record>
Record readRecord(binfile::Stream &stream)
{
    Record record;
    readRecord(stream, record);
    return record;
}

} // namespace bidfiles
