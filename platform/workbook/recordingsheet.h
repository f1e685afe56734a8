#pragma once

#include "platform/workbook/sheet.h"

#include <QStringList>

namespace workbook {

// A sheet that keeps every call it accepts, in order, as one line of text, so that a test can compare what was
// laid with what it expects. Calls the sheet refuses are not recorded. The lines read:
//   text R3C1 "abc"                           merge R1C1:R1C10
//   font R1C1:R1C10 宋体 12 bold italic underline strikethrough rgb(255,0,0)   (styles only when on)
//   halign R1C1:R1C10 left|center|right       valign R1C1:R1C10 top|center|bottom
//   fill R3C1:R3C2 rgb(204,204,204)
//   border R4C1:R8C10 left|top|bottom|right|inside-vertical|inside-horizontal hairline|thin rgb(0,0,0)
//   border R4C1:R8C10 diagonal-down|diagonal-up none
//   row-height 4 17.01                        column-width 1 8.46154
// Numbers are written as QString::number writes them.
class RecordingSheet : public Sheet
{
public:
    const QStringList &calls() const { return m_calls; }
    // Puts a line of the caller's own between the calls (a progress report, for example).
    void note(const QString &line) { m_calls.append(line); }
    void clear() { m_calls.clear(); }

protected:
    void writeText(int row, int column, const QString &text) override;
    void writeMerge(const CellRange &range) override;
    void writeFont(const CellRange &range, const gdi::Font &font, gdi::Color color) override;
    void writeHorizontalAlignment(const CellRange &range, HorizontalAlignment alignment) override;
    void writeVerticalAlignment(const CellRange &range, VerticalAlignment alignment) override;
    void writeFill(const CellRange &range, gdi::Color color) override;
    void writeBorder(const CellRange &range, BorderEdge edge, BorderWeight weight, gdi::Color color) override;
    void writeNoBorder(const CellRange &range, BorderEdge edge) override;
    void writeRowHeight(int row, double points) override;
    void writeColumnWidth(int column, double width) override;

private:
    QStringList m_calls;
};

} // namespace workbook
