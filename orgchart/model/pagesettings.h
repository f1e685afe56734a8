#pragma once

#include "platform/binfile/fontrecord.h"
#include "platform/gdi/types.h"
#include "platform/vb/numeric.h"

#include <QString>

// The settings of an organisation chart page: paper, frame block and its three texts. Lengths in millimetres
// from the paper's top-left corner. The values here are those of a newly placed control.
namespace scrivo {

// A page font, as the chart stream stores it, at a zoom.
inline gdi::Font scaledFont(const binfile::FontRecord &font, vb::Single zoom)
{
    return {font.name, double(font.size * zoom), font.bold, font.italic, font.underline, font.strikethrough};
}

struct PageSettings
{
    vb::Single PageWidth = 210;
    vb::Single PageHeight = 297;
    gdi::Color BackColor = gdi::rgb(255, 255, 255);
    gdi::Color BackColorBK = gdi::rgb(102, 102, 102);
    gdi::Color ShadeColor = 0;
    gdi::Color BorderColor = 0;
    vb::Single OffsetL = 20;
    vb::Single OffsetT = 25;
    vb::Single TitleHeight = 8;
    vb::Single SubHeight = 6;
    vb::Single MainWidth = 170;
    vb::Single MainHeight = 158;
    vb::Single TipHeight = 80;
    vb::Single BorderLineWidth = 0.4f;
    vb::Single InsideLineWidth = 0.1f;
    gdi::Color LineColor = 0;
    gdi::Color TitleTextColor = 0;
    gdi::Color SubTextColor = 0;
    gdi::Color TipTextColor = 0;
    QString Title = QStringLiteral("表1  拟为本合同工程设立的组织机构框图");
    QString HeTongDuan = QStringLiteral("一");
    QString Tip = QStringLiteral("说明：\r\n    ");
    binfile::FontRecord TitleFont{QStringLiteral("隶书"), 18};
    binfile::FontRecord SubFont{QStringLiteral("黑体"), 12};
    binfile::FontRecord TipFont{QStringLiteral("宋体"), 12};
};

} // namespace scrivo
