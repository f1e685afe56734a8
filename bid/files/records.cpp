/*
 * Turns the records of a bid's files into bytes and back, and carries values between some of them
 * and the model's objects. Each record has one transfer function that lists its fields, and both
 * directions run through it: write hands it a FieldWriter, read a FieldReader, so the two cannot
 * drift apart. The readRecord and writeRecord overloads choose the transfer by the record's type.
 * On the model's side, of() builds a record from an object and applyTo() puts a record's values
 * into one, while checkPageSettings tests a header's numbers against their bounds.
 */
#include "bid/files/records.h"
#include "bid/model/pagesettingfields.h"

#include "grid/model/pagebounds.h"
#include "platform/binfile/boundedsingle.h"
#include "platform/binfile/fieldio.h"

using namespace Qt::StringLiterals;

namespace bidfiles {

using binfile::Stream;
using Writer = binfile::FieldWriter;
using Reader = binfile::FieldReader;

namespace {

// The order of the io calls is the order of the fields in the file, here and in every transfer
// below. Moving, adding or dropping a line, or changing a member's type, changes the layout, and
// files already written would be read wrongly.
template <typename Io>
void transfer(Io &io, JingLiRecord &r)
{
    io(r.BeginEndYear);
    io(r.ProjectName);
    io(r.ProjectPost);
    io(r.Remark);
}

template <typename Io>
void transfer(Io &io, JiXieRecord &r)
{
    io(r.ID);
    io(r.Index);
    io(r.MC);
    io(r.XingHao);
    io(r.GongLv);
    io(r.ChangPai);
    io(r.ShuLiang);
    io(r.YongYou);
    io(r.XinGou);
    io(r.ZuLin);
    io(r.XinJiuChengDu);
    io(r.JinChangShiJian);
}

template <typename Io>
void transfer(Io &io, YiQiRecord &r)
{
    io(r.ID);
    io(r.Index);
    io(r.MC);
    io(r.XingHao);
    io(r.DanWei);
    io(r.ShuLiang);
    io(r.BeiZhu);
}

template <typename Io>
void transfer(Io &io, YongKuanRecord &r)
{
    io(r.ID);
    io(r.ShiJian);
    io(r.FenQiJinE);
    io(r.FenQiBaiFenBi);
    io(r.LeiJiJinE);
    io(r.LeiJiBaiFenBi);
    io(r.Tag);
}

template <typename Io>
void transfer(Io &io, YongDiRecord &r)
{
    io(r.ID);
    io(r.YongTu);
    io(r.MianJiCaiDi);
    io(r.MianJiShuiTian);
    io(r.MianJiHanDi);
    io(r.MianJiGuoYuan);
    io(r.ShiJian);
    io(r.ZhuangHao);
    io(r.ZuoCe);
    io(r.YouCe);
    io(r.Tag);
}

template <typename Io>
void transfer(Io &io, FenBaoRecord &r)
{
    io(r.ID);
    io(r.NeiRong);
    io(r.JiaZhi);
    io(r.Tag);
}

// The same eight fields end a JiQiRecord, but there LaiYuan and RiQi stand before them, so the two
// records cannot be read for one another.
template <typename Io>
void transfer(Io &io, XiShuRecord &r)
{
    io(r.GuDing);
    io(r.RenGong);
    io(r.GangCai);
    io(r.ShuiNi);
    io(r.LiQing);
    io(r.JiXie);
    io(r.RanLiao);
    io(r.HeJi);
    io(r.Tag);
}

template <typename Io>
void transfer(Io &io, JiQiRecord &r)
{
    io(r.LaiYuan);
    io(r.RiQi);
    io(r.GuDing);
    io(r.RenGong);
    io(r.GangCai);
    io(r.ShuiNi);
    io(r.LiQing);
    io(r.JiXie);
    io(r.RanLiao);
    io(r.HeJi);
    io(r.Tag);
}

template <typename Io>
void transfer(Io &io, ZhouQiRecord &r)
{
    io(r.ID);
    io(r.XuHao);
    io(r.XiangMu);
    io(r.DanWei);
    io(r.ShuLiang);
    io(r.GuiMo);
    io(r.ShengChanLv);
    io(r.ShiJian);
    io(r.Total);
    io(r.Tag);
}

template <typename Io>
void transfer(Io &io, RenYuanRecord &r)
{
    io(r.ID);
    io(r.Name);
    io(r.Age);
    io(r.CurrentMajor);
    io(r.Title);
    io(r.GeneralPost);
    io(r.CurrentPost);
    io(r.GraduateYear);
    io(r.GraduateMonth);
    io(r.GraduateSchool);
    io(r.SchoolMajor);
    io(r.SchoolMajorTag);
    io(r.SchoolingLenth);
    io(r.IsFirst);
}

template <typename Io>
void transfer(Io &io, YongKuanPageRecord &r)
{
    io(r.ID);
    io(r.TouBiaoJia);
    io(r.Tips);
    io(r.Tag);
    // The number of rows travels with the page's own fields; it has no counterpart that applyTo
    // could set.
    io(r.RowCount);
}

// Serves both the FenBao and the TeShu pages, which share one page class; nothing in the record
// tells which of the two it belongs to.
template <typename Io>
void transfer(Io &io, FenBaoPageRecord &r)
{
    io(r.ID);
    io(r.Title);
    io(r.Address);
    io(r.Name);
    io(r.LicenceNumber);
    io(r.QuanlityNumber);
    io(r.Tips);
    io(r.Tag);
    io(r.RowCount);
}

// checkPageSettings holds the byte offsets of six of these fields as plain numbers. A change
// before ZoomFactor must be carried over there, or problems would be reported at the wrong byte.
template <typename Io>
void transfer(Io &io, SoleFileHeader &r)
{
    io(r.PageCount);
    io(r.TitleFontBold);
    io(r.TitleFontSize);
    io(r.SubTitleFontBold);
    io(r.SubTitleFontSize);
    io(r.MainFontBold);
    io(r.MainFontSize);
    io(r.OffsetL);
    io(r.OffsetT);
    io(r.ZoomFactor);
    io(r.HeTongDuan);
}

template <typename Io>
void transfer(Io &io, TreeNodeRecord &r)
{
    io(r.Text);
    io(r.Tag);
    io(r.Key);
    io(r.Expanded);
    // The tree's shape is kept as the parent's key, not as a depth or a position, so a node finds
    // its place again only through that key.
    io(r.ParentKey);
    io(r.Image);
    io(r.SelectedImage);
}

// A record of a single field, so that the key goes through the same reader and writer as all other
// fields.
template <typename Io>
void transfer(Io &io, PageBackKeyRecord &r)
{
    io(r.Key);
}

// The record comes in const, but transfer takes it as non-const because the reader has to fill the
// same fields through the same list.
template <typename Record>
void write(Stream &s, const Record &record)
{
    Writer writer{s};
    transfer(writer, const_cast<Record &>(record)); // the writer only reads the fields
}

// Fills the record in place, field by field: if an error leaves the reader midway, the fields
// before it already hold new values.
template <typename Record>
void read(Stream &s, Record &record)
{
    Reader reader{s};
    transfer(reader, record);
}

} // namespace

// The templates above are visible in this file alone, so these overloads are the way in for other
// files. A new record needs its transfer and a pair here.
void writeRecord(Stream &s, const JingLiRecord &r) { write(s, r); }
void readRecord(Stream &s, JingLiRecord &r) { read(s, r); }
void writeRecord(Stream &s, const JiXieRecord &r) { write(s, r); }
void readRecord(Stream &s, JiXieRecord &r) { read(s, r); }
void writeRecord(Stream &s, const YiQiRecord &r) { write(s, r); }
void readRecord(Stream &s, YiQiRecord &r) { read(s, r); }
void writeRecord(Stream &s, const YongKuanRecord &r) { write(s, r); }
void readRecord(Stream &s, YongKuanRecord &r) { read(s, r); }
void writeRecord(Stream &s, const YongDiRecord &r) { write(s, r); }
void readRecord(Stream &s, YongDiRecord &r) { read(s, r); }
void writeRecord(Stream &s, const FenBaoRecord &r) { write(s, r); }
void readRecord(Stream &s, FenBaoRecord &r) { read(s, r); }
void writeRecord(Stream &s, const XiShuRecord &r) { write(s, r); }
void readRecord(Stream &s, XiShuRecord &r) { read(s, r); }
void writeRecord(Stream &s, const JiQiRecord &r) { write(s, r); }
void readRecord(Stream &s, JiQiRecord &r) { read(s, r); }
void writeRecord(Stream &s, const ZhouQiRecord &r) { write(s, r); }
void readRecord(Stream &s, ZhouQiRecord &r) { read(s, r); }
void writeRecord(Stream &s, const RenYuanRecord &r) { write(s, r); }
void readRecord(Stream &s, RenYuanRecord &r) { read(s, r); }
void writeRecord(Stream &s, const YongKuanPageRecord &r) { write(s, r); }
void readRecord(Stream &s, YongKuanPageRecord &r) { read(s, r); }
void writeRecord(Stream &s, const FenBaoPageRecord &r) { write(s, r); }
void readRecord(Stream &s, FenBaoPageRecord &r) { read(s, r); }
void writeRecord(Stream &s, const PageBackKeyRecord &r) { write(s, r); }
void readRecord(Stream &s, PageBackKeyRecord &r) { read(s, r); }
void writeRecord(Stream &s, const SoleFileHeader &r) { write(s, r); }
void readRecord(Stream &s, SoleFileHeader &r) { read(s, r); }
void writeRecord(Stream &s, const TreeNodeRecord &r) { write(s, r); }
void readRecord(Stream &s, TreeNodeRecord &r) { read(s, r); }

// ---- the bounds of a header's page settings

void checkPageSettings(const Stream &s, qint64 at, const SoleFileHeader &header)
{
    namespace bounds = lattix::bounds;
    // Where each Single stands in the record.
    struct Field
    {
        vb::Single value;
        // Bytes from the start of the record to the field, the first byte being 0.
        qint64 offset;
        double low, high;
        QString what;
        bool lowTaken = true; // false: the value must lie above low
    };
    // The offsets add up the fields in transfer's order, with 4 bytes for a Long or Single and 2
    // for a Boolean: PageCount takes 0 to 3 and TitleFontBold 4 to 5, so TitleFontSize stands at
    // 6. SubTitleFontBold then takes 10 to 11, which puts SubTitleFontSize at 12.
    const Field fields[] = {
        {header.TitleFontSize, 6, 0, bounds::maxFontPoints, u"标题字号"_s},
        {header.SubTitleFontSize, 12, 0, bounds::maxFontPoints, u"副标题字号"_s},
        {header.MainFontSize, 18, 0, bounds::maxFontPoints, u"正文字号"_s},
        {header.OffsetL, 22, -bounds::maxPageOffsetTwips, bounds::maxPageOffsetTwips, u"左边距"_s},
        {header.OffsetT, 26, -bounds::maxPageOffsetTwips, bounds::maxPageOffsetTwips, u"上边距"_s},
        {header.ZoomFactor, 30, 0, bounds::maxZoom, u"缩放比例"_s, false},
    };
    // Tested in table order, so with several bad values the first one in the table is reported
    // first.
    for (const Field &field : fields) {
        QString problem = binfile::singleProblem(field.value, field.low, field.high, field.what);
        // Reached with an empty problem when the range test took the value, low included. For the
        // zoom this turns away exactly 0, while a font size of 0 passes.
        if (problem.isEmpty() && !field.lowTaken && field.value == field.low)
            problem = u"%1不能为 %2"_s.arg(field.what).arg(field.low);
        // at is where the record starts in the stream. With a record at byte 200, a bad ZoomFactor
        // is reported at byte 230.
        if (!problem.isEmpty())
            s.failAt(at + field.offset, problem);
    }
}

// ---- between the model and the records that are not its own classes

RenYuanRecord RenYuanRecord::of(const bidmodel::RenYuan &p)
{
    // The values go to the record's members by position, here and in the other of() functions. Two
    // swapped values of the same type would still compile and end up in each other's fields.
    return {p.ID,          p.Name,          p.Age,           p.CurrentMajor,   p.Title,
            p.GeneralPost, p.CurrentPost,   p.GraduateYear,  p.GraduateMonth,  p.GraduateSchool,
            p.SchoolMajor, p.SchoolMajorTag, p.SchoolingLenth, p.IsFirst};
}

// Overwrites the ID too, so the person takes the one from the record.
void RenYuanRecord::applyTo(bidmodel::RenYuan &p) const
{
    p.ID = ID;
    p.Name = Name;
    p.Age = Age;
    p.CurrentMajor = CurrentMajor;
    p.Title = Title;
    p.GeneralPost = GeneralPost;
    p.CurrentPost = CurrentPost;
    p.GraduateYear = GraduateYear;
    p.GraduateMonth = GraduateMonth;
    p.GraduateSchool = GraduateSchool;
    p.SchoolMajor = SchoolMajor;
    p.SchoolMajorTag = SchoolMajorTag;
    p.SchoolingLenth = SchoolingLenth;
    p.IsFirst = IsFirst;
}

YongKuanPageRecord YongKuanPageRecord::of(const bidmodel::YongKuanPage &page)
{
    // RowCount is counted at this moment, so the record must be built after the last change to the
    // page's rows.
    return {page.ID, page.TouBiaoJia, page.Tips, page.Tag, page.YongKuans.Count()};
}

// Leaves out RowCount and adds no rows: whoever reads the page has to take the count from the
// record and fill YongKuans.
void YongKuanPageRecord::applyTo(bidmodel::YongKuanPage &page) const
{
    page.ID = ID;
    page.TouBiaoJia = TouBiaoJia;
    page.Tips = Tips;
    page.Tag = Tag;
}

FenBaoPageRecord FenBaoPageRecord::of(const bidmodel::FenBaoPage &page)
{
    return {page.ID,   page.Title, page.Address, page.Name,
            page.LicenceNumber, page.QuanlityNumber, page.Tips, page.Tag, page.FenBaos.Count()};
}

// As with the YongKuan page, RowCount stays in the record and FenBaos is left as it is.
void FenBaoPageRecord::applyTo(bidmodel::FenBaoPage &page) const
{
    page.ID = ID;
    page.Title = Title;
    page.Address = Address;
    page.Name = Name;
    page.LicenceNumber = LicenceNumber;
    page.QuanlityNumber = QuanlityNumber;
    page.Tips = Tips;
    page.Tag = Tag;
}

SoleFileHeader SoleFileHeader::of(const bidmodel::PageBack &b)
{
    return {b.PageCount,        b.TitleFontBold, b.TitleFontSize, b.SubTitleFontBold,
            b.SubTitleFontSize, b.MainFontBold,  b.MainFontSize,  b.OffsetL,
            b.OffsetT,          b.ZoomFactor,    b.HeTongDuan};
}

// Takes the values as they are; their bounds are tested separately, by checkPageSettings.
void SoleFileHeader::applyTo(bidmodel::PageBack &b) const
{
    b.PageCount = PageCount;
    b.ZoomFactor = ZoomFactor;
    // The record itself is the source, so its setting members must keep the names they have in
    // PageBack.
    bidmodel::copyPageSettings(*this, b);
}

} // namespace bidfiles
