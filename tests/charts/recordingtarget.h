#pragma once

#include "charts/common/drawtarget.h"
#include "platform/gdi/recordingcontext.h"

#include <QObject>

namespace chartstest {

// A drawing target that records every call, with the six font members a printer or picture box offers.
class RecordingTarget : public QObject, public charts::DrawingSurface
{
    Q_OBJECT
public:
    // At a printer's resolution the fonts are realised in its pixels.
    explicit RecordingTarget(int dpi = gdi::screenDpi) : dc(dpi) {}

    gdi::RecordingContext dc;
    QStringList fontPuts; // member names in the order they were set

    gdi::DrawingContext &surfaceContext() override { return dc; }

    Q_INVOKABLE void setFontName(const QString &name) { change(u"FontName"_qs, [&](gdi::Font &f) { f.name = name; }); }
    Q_INVOKABLE void setFontSize(float size) { change(u"FontSize"_qs, [&](gdi::Font &f) { f.size = size; }); }
    Q_INVOKABLE void setFontBold(bool on) { change(u"FontBold"_qs, [&](gdi::Font &f) { f.bold = on; }); }
    Q_INVOKABLE void setFontItalic(bool on) { change(u"FontItalic"_qs, [&](gdi::Font &f) { f.italic = on; }); }
    Q_INVOKABLE void setFontStrikethru(bool on)
    {
        change(u"FontStrikethru"_qs, [&](gdi::Font &f) { f.strikethrough = on; });
    }
    Q_INVOKABLE void setFontUnderline(bool on)
    {
        change(u"FontUnderline"_qs, [&](gdi::Font &f) { f.underline = on; });
    }

private:
    template <typename Edit> void change(const QString &member, Edit edit)
    {
        gdi::Font font = dc.font();
        edit(font);
        dc.setFont(font);
        fontPuts << member;
    }
};

// The first text drawn with this content, or none.
inline const gdi::DrawCall *textCall(const gdi::RecordingContext &dc, const QString &text)
{
    for (const gdi::DrawCall &call : dc.calls())
        if (call.op == gdi::DrawCall::Op::DrawText && call.text == text) return &call;
    return nullptr;
}

// The rectangle of the first text drawn with this content, or all -1.
inline gdi::Rect rectOf(const gdi::RecordingContext &dc, const QString &text)
{
    const gdi::DrawCall *call = textCall(dc, text);
    return call ? call->rect : gdi::Rect{-1, -1, -1, -1};
}

// A line drawn from (x1, y1) to (x2, y2).
inline bool hasLine(const gdi::RecordingContext &dc, int x1, int y1, int x2, int y2)
{
    for (const gdi::DrawCall &call : dc.callsOf(gdi::DrawCall::Op::LineTo))
        if (call.from == QPoint(x1, y1) && call.to == QPoint(x2, y2)) return true;
    return false;
}

} // namespace chartstest
