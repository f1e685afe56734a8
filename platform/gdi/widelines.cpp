#include "platform/gdi/widelines.h"

#include <QImage>
#include <QPainter>

#include <array>
#include <optional>

namespace gdi::widelines {

namespace {

constexpr int widestSampled = 64;

// One row of a stroke across: how far its pixels reach before the line's left end and past its right end.
struct Span
{
    int row; // from the line's row
    int beforeLeft;
    int pastRight;
};

// A stroke across, left to right or right to left (QPainter's caps are not quite symmetric). Down strokes are
// sampled turned, so their spans are columns.
struct Sample
{
    QList<Span> spans;
};

// A line is a body and two caps, and the rasteriser's pixels move with it by whole pixels: a row's span starts
// a fixed distance before the line's left end and stops a fixed distance past its right end, however long the
// line. The sample line is longer than its caps, so that every row's span shows both.
Sample sampled(int width, bool down, bool backwards)
{
    const int margin = width + 4;
    const int length = 2 * width + 4;
    QImage image(2 * margin + length, 2 * margin + length, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(Qt::black);
        pen.setWidth(width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        QPoint first(margin, margin);
        QPoint last = down ? QPoint(margin, margin + length) : QPoint(margin + length, margin);
        if (backwards)
            std::swap(first, last);
        painter.drawLine(first, last);
    }
    const auto painted = [&](int along, int across) {
        return (down ? image.pixel(across, along) : image.pixel(along, across)) != qRgb(255, 255, 255);
    };
    Sample sample;
    const int extent = 2 * margin + length;
    for (int across = 0; across < extent; ++across) {
        int first = -1;
        int last = -1;
        for (int along = 0; along < extent; ++along) {
            if (!painted(along, across))
                continue;
            if (first < 0)
                first = along;
            else if (last != along - 1)
                return {}; // not one run: nothing this path can copy
            last = along;
        }
        if (first >= 0)
            sample.spans.append({across - margin, margin - first, last - (margin + length)});
    }
    return sample;
}

const Sample &sampleFor(int width, bool down, bool backwards)
{
    thread_local std::array<std::optional<Sample>, 4 * (widestSampled + 1)> samples;
    std::optional<Sample> &kept = samples[size_t(width * 4 + (down ? 2 : 0) + (backwards ? 1 : 0))];
    if (!kept)
        kept = sampled(width, down, backwards);
    return *kept;
}

} // namespace

QList<QRect> straightLine(QPoint from, QPoint to, int width)
{
    const bool down = from.x() == to.x();
    if (width < 2 || width > widestSampled || from == to || (!down && from.y() != to.y()))
        return {};
    const bool backwards = down ? to.y() < from.y() : to.x() < from.x();
    const int start = down ? std::min(from.y(), to.y()) : std::min(from.x(), to.x());
    const int end = down ? std::max(from.y(), to.y()) : std::max(from.x(), to.x());
    const int line = down ? from.x() : from.y();
    QList<QRect> rects;
    const QList<Span> &spans = sampleFor(width, down, backwards).spans;
    for (qsizetype i = 0; i < spans.size();) {
        // Rows with the same span go in one rectangle.
        qsizetype next = i + 1;
        while (next < spans.size() && spans[next].row == spans[next - 1].row + 1
               && spans[next].beforeLeft == spans[i].beforeLeft && spans[next].pastRight == spans[i].pastRight)
            ++next;
        const int first = start - spans[i].beforeLeft;
        const int last = end + spans[i].pastRight;
        const int acrossFirst = line + spans[i].row;
        const int acrossLast = line + spans[next - 1].row;
        rects.append(down ? QRect(QPoint(acrossFirst, first), QPoint(acrossLast, last))
                          : QRect(QPoint(first, acrossFirst), QPoint(last, acrossLast)));
        i = next;
    }
    return rects;
}

} // namespace gdi::widelines
