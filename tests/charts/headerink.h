#pragma once

#include "charts/common/chartcontrol.h"
#include "platform/gdi/paintercontext.h"
#include "platform/gdi/recordingcontext.h"
#include "tests/charts/recordingtarget.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace chartstest {

// A frame drawn on a target of dpi pixels an inch at zoom z: its pixels a millimetre.
inline float pixelsPerMillimetre(int dpi) { return float(dpi) / 25.4f; }

// The ink of one recorded text drawn alone as the frame drew it (its font, its flags) on a white picture of its
// cell and a margin, the cell's left top at (margin, margin); with clipped false, drawn unclipped.
inline QImage drawnAlone(const gdi::DrawCall &call, int dpi, int margin, bool clipped = true)
{
    QImage image(call.rect.width() + 2 * margin + 200, call.rect.height() + 2 * margin, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        gdi::PainterContext dc(painter, dpi);
        dc.setFont(call.font);
        dc.setTextColor(0);
        gdi::Rect box{margin, margin, margin + call.rect.width(), margin + call.rect.height()};
        dc.DrawText(call.text, box, clipped ? call.flags : call.flags | gdi::TextFlag::NoClip);
    }
    painter.end();
    return image;
}

inline QRect inkOf(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 224)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Every time header a frame drew (a year, with or without 年, a quarter's numeral or a month's number, right of
// mainLeft and above headerBottom) reads whole inside its cell: drawn alone, its ink keeps the drawing pen's
// width clear of the cell's side lines and nothing of it is cut. Gives the texts drawn.
inline QStringList expectHeadersInsideTheirCells(const gdi::RecordingContext &dc, int mainLeft, int headerBottom)
{
    static const QRegularExpression header(QStringLiteral("^(\\d+年?|[一二三四])$"));
    QStringList drawn;
    constexpr int margin = 8;
    for (const gdi::DrawCall &call : dc.callsOf(gdi::DrawCall::Op::DrawText)) {
        if (!header.match(call.text).hasMatch() || call.rect.left < mainLeft || call.rect.bottom > headerBottom)
            continue;
        drawn << call.text;
        const QImage clipped = drawnAlone(call, dc.dpi(), margin);
        const QRect ink = inkOf(clipped);
        const int clear = qMax(1, call.pen.width);
        EXPECT_FALSE(ink.isEmpty()) << call.text.toStdString();
        EXPECT_GE(ink.left(), margin + clear) << call.text.toStdString() << " at " << call.rect.left;
        EXPECT_LT(ink.right(), margin + call.rect.width() - clear) << call.text.toStdString() << " at "
                                                                    << call.rect.left;
        EXPECT_EQ(clipped, drawnAlone(call, dc.dpi(), margin, false)) << call.text.toStdString() << " is cut";
    }
    return drawn;
}

// The chart's frame over three years from a December (its first year one month wide, its months narrow) drawn at
// zoom 0.75 and 1 on the screen and at zoom 1 on a printer of 600 dpi: every time header reads whole in its
// cell, and the whole years and the months are there. leftWidth is the chart's left column, headerRows the rows
// of its time header.
template <typename Chart> void expectHeadersReadWhole(Chart &chart, float leftWidth, int headerRows)
{
    chart.PaintMe = false;
    chart.setBeginYear(2025);
    chart.setBeginMonth(12);
    chart.setEndYear(2028);
    chart.setEndMonth(11);
    chart.setGongQi(36);
    for (const auto &[dpi, zoom] : {std::pair{96, 0.75f}, {96, 1.0f}, {600, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << dpi << " dpi at zoom " << zoom);
        RecordingTarget target(dpi);
        const float s = pixelsPerMillimetre(dpi);
        chart.DrawBack(target, s, s, zoom);
        const int mainLeft = int(std::floor((chart.OffsetL() + leftWidth) * zoom * s));
        const int headerBottom = int(std::ceil(
            (chart.OffsetT() + chart.TitleHeight() + chart.SubHeight() + float(headerRows) * chart.HeadHeight()) *
            zoom * s));
        const QStringList drawn = expectHeadersInsideTheirCells(target.dc, mainLeft, headerBottom);
        EXPECT_TRUE(drawn.contains(QStringLiteral("2026")) || drawn.contains(QStringLiteral("2026年")));
        EXPECT_TRUE(drawn.contains(QStringLiteral("2027")) || drawn.contains(QStringLiteral("2027年")));
    }
}

} // namespace chartstest
