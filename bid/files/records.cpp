#include "bid/files/records.h"

namespace bidfiles {

using binfile::Stream;

// ---- rows that are their own records

void writeRecord(Stream &s, const JingLiRecord &r)
{
    s.putString(r.BeginEndYear);
    s.putString(r.ProjectName);
    s.putString(r.ProjectPost);
    s.putString(r.Remark);
}

void readRecord(Stream &s, JingLiRecord &r)
{
    r.BeginEndYear = s.getString();
    r.ProjectName = s.getString();
    r.ProjectPost = s.getString();
    r.Remark = s.getString();
}

void writeRecord(Stream &s, const JiXieRecord &r)
{
    s.putLong(r.ID);
    s.putLong(r.Index);
    s.putString(r.MC);
    s.putString(r.XingHao);
    s.putString(r.GongLv);
    s.putString(r.ChangPai);
    s.putString(r.ShuLiang);
    s.putString(r.YongYou);
    s.putString(r.XinGou);
    s.putString(r.ZuLin);
    s.putString(r.XinJiuChengDu);
    s.putString(r.JinChangShiJian);
}

void readRecord(Stream &s, JiXieRecord &r)
{
    r.ID = s.getLong();
    r.Index = s.getLong();
    r.MC = s.getString();
    r.XingHao = s.getString();
    r.GongLv = s.getString();
    r.ChangPai = s.getString();
    r.ShuLiang = s.getString();
    r.YongYou = s.getString();
    r.XinGou = s.getString();
    r.ZuLin = s.getString();
    r.XinJiuChengDu = s.getString();
    r.JinChangShiJian = s.getString();
}

void writeRecord(Stream &s, const YiQiRecord &r)
{
    s.putLong(r.ID);
    s.putString(r.Index);
    s.putString(r.MC);
    s.putString(r.XingHao);
    s.putString(r.DanWei);
    s.putString(r.ShuLiang);
    s.putString(r.BeiZhu);
}

void readRecord(Stream &s, YiQiRecord &r)
{
    r.ID = s.getLong();
    r.Index = s.getString();
    r.MC = s.getString();
    r.XingHao = s.getString();
    r.DanWei = s.getString();
    r.ShuLiang = s.getString();
    r.BeiZhu = s.getString();
}

void writeRecord(Stream &s, const YongKuanRecord &r)
{
    s.putLong(r.ID);
    s.putString(r.ShiJian);
    s.putString(r.FenQiJinE);
    s.putString(r.FenQiBaiFenBi);
    s.putString(r.LeiJiJinE);
    s.putString(r.LeiJiBaiFenBi);
    s.putVariant(r.Tag);
}

void readRecord(Stream &s, YongKuanRecord &r)
{
    r.ID = s.getLong();
    r.ShiJian = s.getString();
    r.FenQiJinE = s.getString();
    r.FenQiBaiFenBi = s.getString();
    r.LeiJiJinE = s.getString();
    r.LeiJiBaiFenBi = s.getString();
    r.Tag = s.getVariant();
}

void writeRecord(Stream &s, const YongDiRecord &r)
{
    s.putLong(r.ID);
    s.putString(r.YongTu);
    s.putString(r.MianJiCaiDi);
    s.putString(r.MianJiShuiTian);
    s.putString(r.MianJiHanDi);
    s.putString(r.MianJiGuoYuan);
    s.putString(r.ShiJian);
    s.putString(r.ZhuangHao);
    s.putString(r.ZuoCe);
    s.putString(r.YouCe);
    s.putVariant(r.Tag);
}

void readRecord(Stream &s, YongDiRecord &r)
{
    r.ID = s.getLong();
    r.YongTu = s.getString();
    r.MianJiCaiDi = s.getString();
    r.MianJiShuiTian = s.getString();
    r.MianJiHanDi = s.getString();
    r.MianJiGuoYuan = s.getString();
    r.ShiJian = s.getString();
    r.ZhuangHao = s.getString();
    r.ZuoCe = s.getString();
    r.YouCe = s.getString();
    r.Tag = s.getVariant();
}

void writeRecord(Stream &s, const FenBaoRecord &r)
{
    s.putLong(r.ID);
    s.putString(r.NeiRong);
    s.putString(r.JiaZhi);
    s.putVariant(r.Tag);
}

void readRecord(Stream &s, FenBaoRecord &r)
{
    r.ID = s.getLong();
    r.NeiRong = s.getString();
    r.JiaZhi = s.getString();
    r.Tag = s.getVariant();
}

void writeRecord(Stream &s, const XiShuRecord &r)
{
    s.putString(r.GuDing);
    s.putString(r.RenGong);
    s.putString(r.GangCai);
    s.putString(r.ShuiNi);
    s.putString(r.LiQing);
    s.putString(r.JiXie);
    s.putString(r.RanLiao);
    s.putString(r.HeJi);
    s.putVariant(r.Tag);
}

void readRecord(Stream &s, XiShuRecord &r)
{
    r.GuDing = s.getString();
    r.RenGong = s.getString();
    r.GangCai = s.getString();
    r.ShuiNi = s.getString();
    r.LiQing = s.getString();
    r.JiXie = s.getString();
    r.RanLiao = s.getString();
    r.HeJi = s.getString();
    r.Tag = s.getVariant();
}

void writeRecord(Stream &s, const JiQiRecord &r)
{
    s.putString(r.LaiYuan);
    s.putString(r.RiQi);
    s.putString(r.GuDing);
    s.putString(r.RenGong);
    s.putString(r.GangCai);
    s.putString(r.ShuiNi);
    s.putString(r.LiQing);
    s.putString(r.JiXie);
    s.putString(r.RanLiao);
    s.putString(r.HeJi);
    s.putVariant(r.Tag);
}

void readRecord(Stream &s, JiQiRecord &r)
{
    r.LaiYuan = s.getString();
    r.RiQi = s.getString();
    r.GuDing = s.getString();
    r.RenGong = s.getString();
    r.GangCai = s.getString();
    r.ShuiNi = s.getString();
    r.LiQing = s.getString();
    r.JiXie = s.getString();
    r.RanLiao = s.getString();
    r.HeJi = s.getString();
    r.Tag = s.getVariant();
}

void writeRecord(Stream &s, const ZhouQiRecord &r)
{
    s.putLong(r.ID);
    s.putString(r.XuHao);
    s.putString(r.XiangMu);
    s.putString(r.DanWei);
    s.putString(r.ShuLiang);
    s.putString(r.GuiMo);
    s.putString(r.ShengChanLv);
    s.putString(r.ShiJian);
    s.putString(r.Total);
    s.putVariant(r.Tag);
}

void readRecord(Stream &s, ZhouQiRecord &r)
{
    r.ID = s.getLong();
    r.XuHao = s.getString();
    r.XiangMu = s.getString();
    r.DanWei = s.getString();
    r.ShuLiang = s.getString();
    r.GuiMo = s.getString();
    r.ShengChanLv = s.getString();
    r.ShiJian = s.getString();
    r.Total = s.getString();
    r.Tag = s.getVariant();
}

// ---- persons

RenYuanRecord RenYuanRecord::of(const bidmodel::RenYuan &p)
{
    return {p.ID,          p.Name,          p.Age,           p.CurrentMajor,   p.Title,
            p.GeneralPost, p.CurrentPost,   p.GraduateYear,  p.GraduateMonth,  p.GraduateSchool,
            p.SchoolMajor, p.SchoolMajorTag, p.SchoolingLenth, p.IsFirst};
}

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

void writeRecord(Stream &s, const RenYuanRecord &r)
{
    s.putLong(r.ID);
    s.putString(r.Name);
    s.putString(r.Age);
    s.putString(r.CurrentMajor);
    s.putString(r.Title);
    s.putString(r.GeneralPost);
    s.putString(r.CurrentPost);
    s.putString(r.GraduateYear);
    s.putString(r.GraduateMonth);
    s.putString(r.GraduateSchool);
    s.putString(r.SchoolMajor);
    s.putString(r.SchoolMajorTag);
    s.putString(r.SchoolingLenth);
    s.putBoolean(r.IsFirst);
}

void readRecord(Stream &s, RenYuanRecord &r)
{
    r.ID = s.getLong();
    r.Name = s.getString();
    r.Age = s.getString();
    r.CurrentMajor = s.getString();
    r.Title = s.getString();
    r.GeneralPost = s.getString();
    r.CurrentPost = s.getString();
    r.GraduateYear = s.getString();
    r.GraduateMonth = s.getString();
    r.GraduateSchool = s.getString();
    r.SchoolMajor = s.getString();
    r.SchoolMajorTag = s.getString();
    r.SchoolingLenth = s.getString();
    r.IsFirst = s.getBoolean();
}

// ---- page records

YongKuanPageRecord YongKuanPageRecord::of(const bidmodel::YongKuanPage &page)
{
    return {page.ID, page.TouBiaoJia, page.Tips, page.Tag, page.YongKuans.Count()};
}

void YongKuanPageRecord::applyTo(bidmodel::YongKuanPage &page) const
{
    page.ID = ID;
    page.TouBiaoJia = TouBiaoJia;
    page.Tips = Tips;
    page.Tag = Tag;
}

void writeRecord(Stream &s, const YongKuanPageRecord &r)
{
    s.putLong(r.ID);
    s.putString(r.TouBiaoJia);
    s.putString(r.Tips);
    s.putVariant(r.Tag);
    s.putLong(r.RowCount);
}

void readRecord(Stream &s, YongKuanPageRecord &r)
{
    r.ID = s.getLong();
    r.TouBiaoJia = s.getString();
    r.Tips = s.getString();
    r.Tag = s.getVariant();
    r.RowCount = s.getLong();
}

FenBaoPageRecord FenBaoPageRecord::of(const bidmodel::FenBaoPage &page)
{
    return {page.ID,   page.Title, page.Address, page.Name,
            page.LicenceNumber, page.QuanlityNumber, page.Tips, page.Tag, page.FenBaos.Count()};
}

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

void writeRecord(Stream &s, const FenBaoPageRecord &r)
{
    s.putLong(r.ID);
    s.putString(r.Title);
    s.putString(r.Address);
    s.putString(r.Name);
    s.putString(r.LicenceNumber);
    s.putString(r.QuanlityNumber);
    s.putString(r.Tips);
    s.putVariant(r.Tag);
    s.putLong(r.RowCount);
}

void readRecord(Stream &s, FenBaoPageRecord &r)
{
    r.ID = s.getLong();
    r.Title = s.getString();
    r.Address = s.getString();
    r.Name = s.getString();
    r.LicenceNumber = s.getString();
    r.QuanlityNumber = s.getString();
    r.Tips = s.getString();
    r.Tag = s.getVariant();
    r.RowCount = s.getLong();
}

// ---- page settings

void writeRecord(Stream &s, const PageBackKeyRecord &r) { s.putString(r.Key); }

void readRecord(Stream &s, PageBackKeyRecord &r) { r.Key = s.getString(); }

SoleFileHeader SoleFileHeader::of(const bidmodel::PageBack &b)
{
    return {b.PageCount,        b.TitleFontBold, b.TitleFontSize, b.SubTitleFontBold,
            b.SubTitleFontSize, b.MainFontBold,  b.MainFontSize,  b.OffsetL,
            b.OffsetT,          b.ZoomFactor,    b.HeTongDuan};
}

void SoleFileHeader::applyTo(bidmodel::PageBack &b) const
{
    b.PageCount = PageCount;
    b.TitleFontBold = TitleFontBold;
    b.TitleFontSize = TitleFontSize;
    b.SubTitleFontBold = SubTitleFontBold;
    b.SubTitleFontSize = SubTitleFontSize;
    b.MainFontBold = MainFontBold;
    b.MainFontSize = MainFontSize;
    b.OffsetL = OffsetL;
    b.OffsetT = OffsetT;
    b.ZoomFactor = ZoomFactor;
    b.HeTongDuan = HeTongDuan;
}

void writeRecord(Stream &s, const SoleFileHeader &r)
{
    s.putLong(r.PageCount);
    s.putBoolean(r.TitleFontBold);
    s.putSingle(r.TitleFontSize);
    s.putBoolean(r.SubTitleFontBold);
    s.putSingle(r.SubTitleFontSize);
    s.putBoolean(r.MainFontBold);
    s.putSingle(r.MainFontSize);
    s.putSingle(r.OffsetL);
    s.putSingle(r.OffsetT);
    s.putSingle(r.ZoomFactor);
    s.putString(r.HeTongDuan);
}

void readRecord(Stream &s, SoleFileHeader &r)
{
    r.PageCount = s.getLong();
    r.TitleFontBold = s.getBoolean();
    r.TitleFontSize = s.getSingle();
    r.SubTitleFontBold = s.getBoolean();
    r.SubTitleFontSize = s.getSingle();
    r.MainFontBold = s.getBoolean();
    r.MainFontSize = s.getSingle();
    r.OffsetL = s.getSingle();
    r.OffsetT = s.getSingle();
    r.ZoomFactor = s.getSingle();
    r.HeTongDuan = s.getString();
}

// ---- tree nodes

void writeRecord(Stream &s, const TreeNodeRecord &r)
{
    s.putString(r.Text);
    s.putVariant(r.Tag);
    s.putString(r.Key);
    s.putBoolean(r.Expanded);
    s.putString(r.ParentKey);
    s.putInteger(r.Image);
    s.putInteger(r.SelectedImage);
}

void readRecord(Stream &s, TreeNodeRecord &r)
{
    r.Text = s.getString();
    r.Tag = s.getVariant();
    r.Key = s.getString();
    r.Expanded = s.getBoolean();
    r.ParentKey = s.getString();
    r.Image = s.getInteger();
    r.SelectedImage = s.getInteger();
}

} // namespace bidfiles
