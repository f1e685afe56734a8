#pragma once

#include "orgchart/control/orvantextbox.h"
#include "platform/ui/scriptedservice.h"

#include <QStringList>

// A newly placed control holding the organisation chart of a bid's project team: the project manager over
// the chief engineer (a diamond), six departments and four work teams, joined by lines with arrowheads.
namespace samplechart {

inline std::shared_ptr<scrivo::TextCap> addBox(scrivo::OrvanTextBox &chart, vb::Long id, const QString &text,
                                                vb::Single x, vb::Single y, vb::Single w, vb::Single h,
                                                vb::Integer style = 0)
{
    auto box = std::dynamic_pointer_cast<scrivo::TextCap>(chart.MixedObjs->Add(id, 1));
    box->X = x;
    box->Y = y;
    box->Width = w;
    box->Height = h;
    box->Style = style;
    box->Text = text;
    box->AlignMent = scrivo::AlignCenter;
    box->BorderWidth = 0.3f;
    box->FontName = QStringLiteral("宋体");
    box->FontSize = 10.5f;
    box->BackColor = 0xFFFFFF;
    box->HaveFillColor = true;
    box->LineCount = text.contains(u'\n') ? vb::Long(text.count(u'\n') + 1) : 1;
    return box;
}

inline std::shared_ptr<scrivo::LineObj> addLine(scrivo::OrvanTextBox &chart, vb::Long id, vb::Single x1,
                                                 vb::Single y1, vb::Single x2, vb::Single y2, bool arrow)
{
    auto line = std::dynamic_pointer_cast<scrivo::LineObj>(chart.MixedObjs->Add(id, 2));
    line->X1 = x1;
    line->Y1 = y1;
    line->X2 = x2;
    line->Y2 = y2;
    line->LineWidth = 0.3f;
    line->ArrowSize = arrow ? 2.5f : 0;
    return line;
}

// Fills a placed control; the boxes stand one character wide, their text one character a line.
inline void build(scrivo::OrvanTextBox &chart)
{
    const vb::Single middle = 397.5f;
    vb::Long id = 0;
    addBox(chart, ++id, QStringLiteral("项目经理"), middle - 60, 170, 120, 36);
    addBox(chart, ++id, QStringLiteral("总工程师"), middle - 70, 236, 140, 50, 1);
    addLine(chart, ++id, middle, 206, middle, 236, true);
    addLine(chart, ++id, middle, 286, middle, 305, false);

    const QStringList departments{QStringLiteral("工程技术部"), QStringLiteral("质量检测部"),
                                  QStringLiteral("安全环保部"), QStringLiteral("计划合同部"),
                                  QStringLiteral("物资设备部"), QStringLiteral("综合办公室")};
    addLine(chart, ++id, middle - 225, 305, middle + 225, 305, false);
    addLine(chart, ++id, middle - 225, 485, middle + 225, 485, false);
    for (int i = 0; i < departments.size(); ++i) {
        const vb::Single centre = middle - 225 + 90 * i;
        QString vertical = departments[i];
        for (int at = vertical.size() - 1; at > 0; --at)
            vertical.insert(at, u'\n');
        addBox(chart, ++id, vertical, centre - 20, 330, 40, 120);
        addLine(chart, ++id, centre, 305, centre, 330, true);
        addLine(chart, ++id, centre, 450, centre, 485, false);
    }
    const QStringList teams{QStringLiteral("路基施工队"), QStringLiteral("桥梁施工队"),
                            QStringLiteral("路面施工队"), QStringLiteral("涵洞施工队")};
    for (int i = 0; i < teams.size(); ++i) {
        const vb::Single centre = middle - 180 + 120 * i;
        QString vertical = teams[i];
        for (int at = vertical.size() - 1; at > 0; --at)
            vertical.insert(at, u'\n');
        auto team = addBox(chart, ++id, vertical, centre - 20, 520, 40, 120);
        team->BorderStyle = scrivo::LineDash;
        team->HaveFillColor = false;
        addLine(chart, ++id, centre, 485, centre, 520, true);
    }
}

// A control as a container places it, laid out in a window of the given size; its boxes are recorded.
struct PlacedChart
{
    ui::ScriptedService ui;
    scrivo::OrvanTextBox chart;
    explicit PlacedChart(QSize size = QSize(900, 1200))
    {
        chart.resize(size);
        chart.UserControl_InitProperties();
        chart.setZoomFactor(1); // lays the page out and draws it, as showing the control does
    }
};

} // namespace samplechart
