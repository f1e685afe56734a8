/*
 * Runs the closing rules shared by the document windows. A close event first asks
 * Form_QueryUnload, which may save through the file procedures, and only an unrefused close goes
 * on to Form_Unload, which gives up the document's name and refreshes the bands.
 */
#include "standalone/shell/documentwindow.h"

#include "standalone/shell/fileprocedures.h"
#include "standalone/shell/frmmain.h"

#include "platform/toolbar/commandbars.h"
#include "platform/ui/eventedge.h"
#include "platform/ui/service.h"

#include <QCloseEvent>

using namespace Qt::StringLiterals;

namespace standaloneshell {

DocumentWindow::DocumentWindow(frmMain &main, QWidget *parent) : QWidget(parent), m_main(main)
{
    // An accepted close deletes the window, so pointers to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
}

void DocumentWindow::Form_Load()
{
    m_main.ABar->registerChildMenu(this, u"mnuChild"_s);
}

void DocumentWindow::closeEvent(QCloseEvent *event)
{
    bool closing = true;
    ui::atEventEdge(u"frmChild Form_QueryUnload"_s, [&] {
        qint16 cancel = 0;
        Form_QueryUnload(cancel);
        closing = cancel == 0;
    });
    if (!closing) {
        event->ignore();
        return;
    }
    ui::atEventEdge(u"frmChild Form_Unload"_s, [this] { Form_Unload(); });
    event->accept();
}

void DocumentWindow::Form_QueryUnload(qint16 &Cancel)
{
    // This refusal returns before CanBeUnloaded is touched and before the question is asked.
    if (!CanUnlaodMe) {
        Cancel = 1;
        return;
    }
    m_main.CanBeUnloaded = false;
    // Answering No leaves Cancel as it was, so the window closes with its changes dropped.
    if (IsDirty) {
        const QString text = u"文件："_s + u"\r\n\r\n"_s + Caption() + u"\r\n\r\n"_s + u"的内容已经被修改，是否保存？"_s;
        const ui::Answer answer =
            ui::messageBox(text, ui::Icon::Information, ui::Buttons::YesNoCancel, u"文件修改存盘…"_s);
        // The window closes only once the document is written: a cancelled dialog or a failed save keeps it
        // open with its content, so nothing typed is lost without the user choosing so.
        if (answer == ui::Answer::Yes && !FileSaveProc(m_main, Caption(), *this))
            Cancel = 1;
        else if (answer == ui::Answer::Cancel)
            Cancel = 1;
    }
    m_main.CanBeUnloaded = true;
}

void DocumentWindow::Form_Unload()
{
    hide();
    // An untitled caption that is not in the open set passes through here without effect.
    forgetOpenDocument(Caption());
    UpdateStandardBar(m_main);
}

} // namespace standaloneshell
