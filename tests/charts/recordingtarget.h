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

} // namespace chartstest
