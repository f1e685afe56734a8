#pragma once

#include <QTextEdit>

namespace lattix {

// The in-place cell editor's text box: plain text whose lines are each one line high as the page draws them
// (gdi::lineMetrics of the editor's font), the baseline at that line's ascent, so that the typed text sits
// where the committed cell text will be drawn and an editor grown by whole lines shows every line. The
// installed stand-in faces' own lines are about 1.45 em apart. Every paragraph keeps the spacing, whatever
// put it there (typing, pasting, setPlainText) and whenever the font changes.
class CellTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit CellTextEdit(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void keepLines();
};

} // namespace lattix
