#include "bid/shell/filecommands.h"

#include "bid/shell/documentstart.h"
#include "bid/shell/frmsplash.h"
#include "bid/shell/startup.h"

#include "bid/document/frmchild.h"
#include "bid/files/newbid.h"

#include "platform/ui/service.h"

using namespace Qt::StringLiterals;

namespace bidshell {

vb::Long NewFileCounter = 0;

void FileNewProc(frmMain &main)
{
    try {
        const ComponentDisabled disabled(main);
        const ui::BusyPointer busy;
        WindowUnderConstruction building(main);
        biddocument::frmChild &window = building.window();
        ++NewFileCounter;
        window.setCaption(u"新建文件"_s + QString::number(NewFileCounter));
        // The trees, the first page of each paged kind and every kind's settings, made aside and taken whole.
        auto document = std::make_unique<biddocument::BidDocument>();
        bidfiles::fillNewBid(*document);
        window.takeDocument(std::move(document));
        takePersonsSettings(main, window);
        showTreePane(window);
        // The persons' kind counts as shown: the template as stored, the first person selected and shown on it.
        loadPersonsTemplate(window);
        showPersonsKind(window);
        showFirstPerson(window);
        showChartZooms(main, window);
        window.setIsDirty(false);
        building.release();
        showFinishedWindow(main, window);
        frmSplash &splash = splashForm();
        if (splash.isVisible())
            splash.close();
        splash.CanUnloadAbout = true;
    } catch (const std::exception &error) {
        ui::showCommandError(u"FileNewProc"_s, error);
    }
}

} // namespace bidshell
