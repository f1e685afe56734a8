// The commit of the in-place editor: the typed text goes through Text to the cell, range or line the editor
// was opened on, with repainting off around it and back on afterwards whatever it was. While a pick list is
// open the list's own choice commits, so the commit waits.
#include "grid/view/qgrid2.h"

#include "grid/view/boxshape.h"
#include "platform/ui/service.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace lattix {

namespace {

// The editor's text with its line breaks as the grid stores them (CR LF).
QString editorText(const QPlainTextEdit &editor)
{
    QString text = editor.toPlainText();
    text.replace(u'\n', u"\r\n"_s);
    return text;
}

} // namespace

void QGrid2::Text1_Validate(bool &)
{
    for (const QListWidget *list : {lstHege, lstRiQi, lstUnit}) {
        if (!list->isHidden()) return;
    }
    try {
        for (QListWidget *list : {lstHege, lstRiQi, lstUnit})
            list->hide();
        PaintMe = false;
        const auto paintAgain = qScopeGuard([this] { PaintMe = true; });
        EditCommitted = true;
        setText(editorText(*Text1));
        if (GotFocus) {
            FocusRect1->show();
            placeFocusRect();
        }
    } catch (const std::exception &error) {
        ui::showControlError(u"Text1_Validate"_s, error);
    }
}

} // namespace lattix
