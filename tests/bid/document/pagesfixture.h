#pragma once

#include "bid/document/equipmentpages.h"
#include "bid/document/pagecontext.h"
#include "bid/document/personpages.h"
#include "bid/files/biddata.h"
#include "bid/files/newbid.h"

#include "grid/view/qgrid2.h"
#include "platform/ui/scriptedservice.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

// A new bid (one person and one page of each kind, their nodes) and a grid holding a page template from the
// build's Baset, as the page routines find them in a document window.
class PagesFixture : public ::testing::Test
{
protected:
    PagesFixture() { bidfiles::fillNewBid(bid); }

    static QString basetFile(const QString &name) { return QStringLiteral(QUENDA_BASET_DIR "/") + name; }

    void loadTemplate(const QString &name)
    {
        QString path = basetFile(name);
        ASSERT_GT(grid->LoadDataNoPainting(path), 0) << path.toStdString();
    }

    bidpages::PageContext context()
    {
        return {*grid, bid.Tr0, treeShown, CurID, IsDirty,
                [this](vb::Long kind, vb::Long ID) { showNodePage(kind, ID); }};
    }
    // The window's node click, on the one grid whose template the test loaded: the kind's page shown, the
    // request kept.
    void showNodePage(vb::Long kind, vb::Long ID)
    {
        shownNodes.append({kind, ID});
        namespace k = bidmodel::PageClasses;
        if (kind == k::RenYuan)
            bidpages::ShowRenYuan(*grid, bid.RenYuans, ID);
        else if (kind == k::JiXie)
            bidpages::ShowPage(*grid, bid.MachinePages, ID, CurID);
        else if (kind == k::YiQi)
            bidpages::ShowPage(*grid, bid.YiQiPages, ID, CurID);
    }

    void select(const QString &key) { bid.Tr0.setSelectedItem(bid.Tr0.Nodes().Item(key).get()); }
    QString selectedKey() const
    {
        const auto node = bid.Tr0.SelectedItem();
        return node ? node->Key() : QString();
    }
    // The keys of a group's children in their order.
    QStringList childKeys(const QString &groupKey) const
    {
        QStringList keys;
        for (const widgets::TreeNode *child : bid.Tr0.Nodes().Item(groupKey)->childNodes())
            keys << child->Key();
        return keys;
    }
    // The text a cell shows: its own, or its merged range's.
    QString cell(int row, int col) const
    {
        const auto item = grid->Cell(row, col);
        if (!item)
            return QStringLiteral("<none>");
        return item->Merged ? grid->MergedRanges->Item(item->MergedRangeID)->Text() : item->Text();
    }
    QString subCell(int row, int col) const
    {
        const auto item = grid->SubCell(row, col);
        if (!item)
            return QStringLiteral("<none>");
        return item->Merged ? grid->SubRanges->Item(item->MergedRangeID)->Text() : item->Text();
    }

    ui::ScriptedService service;
    bidfiles::BidData bid;
    std::unique_ptr<lattix::QGrid2> grid = std::make_unique<lattix::QGrid2>();
    bool treeShown = true;
    vb::Long CurID = -1;
    bool IsDirty = false;
    QList<std::pair<vb::Long, vb::Long>> shownNodes; // (kind, ID) of each page shown as a click shows it
};
