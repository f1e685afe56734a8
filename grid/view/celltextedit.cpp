#include "grid/view/celltextedit.h"

#include "platform/gdi/fonts.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

namespace lattix {

namespace {

// A line of fixed height puts its baseline four fifths down the line, less the face's leading.
constexpr double fixedBaselineShare = 0.8;

} // namespace

CellTextEdit::CellTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    document()->setDocumentMargin(0);
    connect(document(), &QTextDocument::contentsChanged, this, &CellTextEdit::keepLines);
    keepLines();
}

void CellTextEdit::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) keepLines();
}

// The root frame's top margin moves every baseline from where a fixed-height line puts it to the ascent; the
// same negative margin below keeps the document as high as its lines, so the editor never scrolls.
void CellTextEdit::keepLines()
{
    const gdi::LineMetrics line = gdi::lineMetrics(font());
    const double shift = line.ascent - (fixedBaselineShare * line.height - QFontMetricsF(font()).leading());
    QTextDocument *text = document();
    QTextFrameFormat frame = text->rootFrame()->frameFormat();
    const bool framed = frame.topMargin() == shift && frame.bottomMargin() == -shift;
    bool kept = true;
    for (QTextBlock block = text->begin(); kept && block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        kept = format.lineHeightType() == QTextBlockFormat::FixedHeight && format.lineHeight() == line.height;
    }
    if (framed && kept) return;
    const QSignalBlocker quiet(text); // the spacing is no change of the text
    if (!framed) {
        frame.setTopMargin(shift);
        frame.setBottomMargin(-shift);
        text->rootFrame()->setFrameFormat(frame);
    }
    if (kept) return;
    QTextBlockFormat lines;
    lines.setLineHeight(line.height, QTextBlockFormat::FixedHeight);
    QTextCursor all(text);
    all.select(QTextCursor::Document);
    // With nothing to undo yet (new text) the spacing is no step of its own; later it joins the edit that
    // called for it.
    if (text->availableUndoSteps() == 0 && text->isUndoRedoEnabled()) {
        text->setUndoRedoEnabled(false);
        all.mergeBlockFormat(lines);
        text->setUndoRedoEnabled(true);
    } else {
        all.joinPreviousEditBlock();
        all.mergeBlockFormat(lines);
        all.endEditBlock();
    }
}

} // namespace lattix
