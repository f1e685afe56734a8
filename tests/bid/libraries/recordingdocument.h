/*
 * Implements LibraryDocument over plain public fields, so a test can set the current page kind,
 * page ID and row beforehand and read the effects afterwards. Methods that show, add or refill
 * append a line to calls in the order they run; the getters, page lookups and setIsDirty leave no
 * line. Showing or adding a page also moves curID, which the page ID getters report back.
 */
#pragma once

#include "bid/libraries/librarydocument.h"

#include <QStringList>

// A bid for the library windows' transfers: its pages and persons in memory, and a record of every call.
namespace testsupport {

class RecordingDocument : public bidlibraries::LibraryDocument
{
public:
    vb::Long curClass = 3;
    // -1 stands for no current page, the same value the page ID getters give when the other kind
    // is current.
    vb::Long curID = -1;
    vb::Long currentRow = 4;
    bool isDirty = false;
    bool refillsBuilt = true; // false: the row refills are the interface's own (run-time error 438)
    bidmodel::RenYuans persons;
    bidmodel::MachinePages machinePages;
    bidmodel::YiQiPages yiQiPages;
    QStringList calls;

    vb::Long CurClass() const override { return curClass; }
    void setIsDirty(bool dirty) override { isDirty = dirty; }
    vb::Long CurrentRow() const override { return currentRow; }
    void ShowPage(vb::Long Kind, vb::Long ID) override
    {
        calls.append(QStringLiteral("ShowPage %1 %2").arg(Kind).arg(ID));
        curClass = Kind;
        curID = ID;
    }

    void AddManWithRen(bidmodel::RenYuan &R) override
    {
        // The next ID is one above the count, which relies on the persons being numbered from 1
        // without gaps: after two persons the new one gets 3.
        const vb::Long id = persons.Count() + 1;
        bidmodel::CopyRenYuan(R, *persons.Add(id, R.Name, true, {}, {}, {}));
        calls.append(QStringLiteral("AddManWithRen ") + R.Name);
    }

    // Kind 3 is machinery and kind 4 instruments. With curClass at 4 this gives -1 whatever curID
    // holds.
    vb::Long CurMachinePageID() const override { return curClass == 3 ? curID : -1; }
    std::shared_ptr<bidmodel::MachinePage> MachinePages(vb::Long ID) const override { return machinePages.Item(ID); }
    // AddToNext is only recorded; the page goes to the end of the collection either way and
    // becomes the current one.
    std::shared_ptr<bidmodel::MachinePage> AddMachinePageDir(bool AddToNext) override
    {
        const auto page = machinePages.Add(nextID(machinePages));
        calls.append(QStringLiteral("AddMachinePageDir %1 %2").arg(AddToNext).arg(page->ID));
        curID = page->ID;
        return page;
    }
    void ShowMachinePageDir(bidmodel::MachinePage &Page) override
    {
        calls.append(QStringLiteral("ShowMachinePageDir %1").arg(Page.ID));
        curID = Page.ID;
    }
    void RefreshRowWithmJ(vb::Long Row, bidmodel::cJiXie &J) override
    {
        // The base version is called on purpose, to let a test meet the interface's own behaviour,
        // and the call is then not recorded.
        if (!refillsBuilt)
            return LibraryDocument::RefreshRowWithmJ(Row, J);
        calls.append(QStringLiteral("RefreshRowWithmJ %1 ").arg(Row) + J.MC);
    }

    vb::Long CurYiQiPageID() const override { return curClass == 4 ? curID : -1; }
    std::shared_ptr<bidmodel::YiQiPage> YiQiPages(vb::Long ID) const override { return yiQiPages.Item(ID); }
    std::shared_ptr<bidmodel::YiQiPage> AddYiQiPageDir(bool AddToNext) override
    {
        const auto page = yiQiPages.Add(nextID(yiQiPages));
        calls.append(QStringLiteral("AddYiQiPageDir %1 %2").arg(AddToNext).arg(page->ID));
        curID = page->ID;
        return page;
    }
    void ShowYiQiPageDir(bidmodel::YiQiPage &Page) override
    {
        calls.append(QStringLiteral("ShowYiQiPageDir %1").arg(Page.ID));
        curID = Page.ID;
    }
    void RefreshRowWithmJ(vb::Long Row, bidmodel::cYiQi &Y) override
    {
        if (!refillsBuilt)
            return LibraryDocument::RefreshRowWithmJ(Row, Y);
        calls.append(QStringLiteral("RefreshRowWithmJ %1 ").arg(Row) + Y.MC);
    }

private:
    template <typename Pages>
    static vb::Long nextID(const Pages &pages)
    {
        // Starting from 0 gives the first page ID 1. Gaps are not reused: pages 2 and 7 lead to 8.
        vb::Long highest = 0;
        for (const auto &page : pages)
            highest = std::max(highest, page->ID);
        return highest + 1;
    }
};

} // namespace testsupport
