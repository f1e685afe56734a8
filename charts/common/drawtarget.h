#pragma once

#include "platform/gdi/drawingcontext.h"
#include "platform/gdi/stdfont.h"
#include "platform/vb/numeric.h"

#include <QObject>

#include <exception>

namespace charts {

// Any other target (a test's recorder) offers its context so.
class DrawingSurface
{
public:
    virtual ~DrawingSurface() = default;
    virtual gdi::DrawingContext &surfaceContext() = 0;
};

// What the frame and line drawing need of a target (the paper panel, a print::PictureBox, a print::Printer,
// whose job this starts, or a DrawingSurface): its drawing context and its six font members, set by name. A
// target without them is run-time error 438.
class DrawTarget
{
public:
    explicit DrawTarget(QObject &target);

    gdi::DrawingContext &hdc() { return *m_hdc; }
    // FontName, FontSize (the font's size times the zoom), FontBold, FontItalic, FontStrikethru and
    // FontUnderline, in this order.
    void applyFont(const gdi::StdFont &font, vb::Single zoom);
    void setUnderline(bool on);

private:
    template <typename T> void put(const char *member, const T &value);

    QObject &m_target;
    gdi::DrawingContext *m_hdc = nullptr;
};

// The long box of the chart controls' drawing routines and mouse handlers: "部件发生异常！", the error
// number, its description and its source, information icon, title "Errer Code:" and the label.
void showTrappedError(const QString &label, const std::exception &error);
// True for a failure for lack of memory.
bool isOutOfMemory(const std::exception &error);

} // namespace charts
