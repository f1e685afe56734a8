#pragma once

#include "bid/document/frmchild.h"

#include "tests/bid/document/recordinghost.h"

#include "bid/files/newbid.h"
#include "controls/frame/orvanxpframe.h"
#include "grid/view/qgrid2.h"
#include "platform/widgets/splitterbar.h"

#include "platform/ui/scriptedservice.h"

#include <QPointer>

#include <gtest/gtest.h>

// A document window holding a new bid, shown at a given size, whose host finds the templates in the build's
// Baset folder: the page-settings and page-kind tests start from it.
class PageWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.basetFolder = QStringLiteral(QUENDA_BASET_DIR);
        child = new biddocument::frmChild(host);
        child->Form_Load();
        bidfiles::fillNewBid(child->document());
        for (QWidget *widget : std::initializer_list<QWidget *>{child->Frame[0], child->Frame[1], child->VBar,
                                                                 child->HBar, child->Frame1, child->QG})
            widget->show();
        child->CanUnlaodMe = true;
        child->resize(1000, 700);
        child->show();
        host.calls.clear();
    }
    void TearDown() override
    {
        child->setIsDirty(false);
        delete child.data();
    }

    bidmodel::PageBack &backOf(const QString &key)
    {
        const auto back = child->PageBacks().Item(key);
        EXPECT_TRUE(back) << qPrintable(key);
        return *back;
    }

    // A main-body cell's text as the page shows it (a merged range's for a merged cell).
    QString cell(int row, int col) const
    {
        const auto item = child->QG->Cell(row, col);
        if (!item)
            return QStringLiteral("<none>");
        return item->Merged ? child->QG->MergedRanges->Item(item->MergedRangeID)->Text() : item->Text();
    }

    // The kind loaded as the node click loads it: CurClass first, then the template and its settings.
    void load(vb::Long kind)
    {
        child->CurClass = kind;
        child->LoadQG(kind);
    }

    ui::ScriptedService service;
    RecordingHost host;
    QPointer<biddocument::frmChild> child;
};
