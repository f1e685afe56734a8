#pragma once

#include "bid/shell/documentwindows.h"
#include "bid/shell/frmmain.h"

#include "bid/document/frmchild.h"
#include "bid/files/newbid.h"
#include "controls/frame/orvanxpframe.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <initializer_list>

// A new bid in a document window of the main window, shown maximised and made the active one, as the tests of
// the main window's commands need it.
inline biddocument::frmChild *openActiveBid(bidshell::frmMain &main)
{
    biddocument::frmChild *window = bidshell::newDocumentWindow(main);
    bidfiles::fillNewBid(window->document());
    for (QWidget *widget : std::initializer_list<QWidget *>{window->Frame[0], window->Frame[1], window->Frame1})
        widget->show();
    window->CanUnlaodMe = true;
    window->parentWidget()->showMaximized();
    main.documents().setActiveSubWindow(qobject_cast<QMdiSubWindow *>(window->parentWidget()));
    return window;
}
