/*
 * Sets up the slope diagram for the shared chart framework and handles its clipboard. The
 * constructor hands over one fixed ChartKind, a BackXL panel and default editing rules, and the
 * framework asks for the lines through lines() and lineRecord(). Copy fills BePastedAllP from the
 * selected line, and Paste builds a new line from it.
 */
#include "charts/slope/xielv.h"

#include "charts/slope/backxl.h"
#include "charts/slope/slopelinerecord.h"
#include "controls/background/commonback.h"
#include "platform/vb/error.h"

using namespace Qt::StringLiterals;

namespace slopix {

namespace {

charts::ChartKind makeKind()
{
    const QString title = u"表2  分项工程进度率计划（Inclina）"_s;
    charts::ChartKind kind;
    kind.leftColumnName = u"TuLiWidth"_s;
    kind.headerRows = 3;
    kind.mainWidthIfZero = 197;
    kind.mainHeightIfZero = 128;
    kind.createdMainWidth = 197;
    kind.createdMainHeight = 128;

    charts::PageValues &fresh = kind.newControl;
    fresh.zoomFactor = 0.75f;
    fresh.titleHeight = 8;
    fresh.subHeight = 6;
    fresh.title = title;
    fresh.orientation = 2;

    kind.bagDefaults.title = title;
    kind.settingsCaption = u"Inclina设置"_s;
    return kind;
}

} // namespace

const charts::ChartKind &XieLv::chartKind()
{
    // Built once on the first call, so the returned reference stays valid for every control.
    static const charts::ChartKind kind = makeKind();
    return kind;
}

XieLv::XieLv(QWidget *parent) : EditableChart(chartKind(), new BackXL, EditingRules{}, parent) {}

XieLv::~XieLv() = default;

charts::AllPs &XieLv::lines()
{
    if (!AllPs) AllPs = std::make_shared<slopix::AllPs>();
    return *AllPs;
}

const charts::LineRecord &XieLv::lineRecord() const
{
    static const SlopeLineRecord record;
    return record;
}

void XieLv::MoveHor()
{
    setOffsetL(centredOffsetL());
    Q_EMIT Change();
}

void XieLv::MoveVer()
{
    setOffsetT(centredOffsetT());
    Q_EMIT Change();
}

std::shared_ptr<AllP> XieLv::selectedLine() const
{
    // A CurID of 0 or less counts as no selection, and so does a missing collection.
    return CurID > 0 && AllPs ? AllPs->Item(CurID) : nullptr;
}

bool XieLv::Copy()
{
    const auto line = selectedLine();
    if (!line) return false;
    if (!BePastedAllP) BePastedAllP = std::make_shared<slopix::AllP>();
    copySelectedLine(*BePastedAllP);
    // Spacing, tick length and class are set by hand after the framework's copy; Paste passes the
    // same three to Add.
    BePastedAllP->DisMM = line->DisMM;
    BePastedAllP->LenthMM = line->LenthMM;
    BePastedAllP->XieLvClass = line->XieLvClass;
    return true;
}

void XieLv::Paste()
{
    // Holding the pointer keeps this clipboard line alive even if BePastedAllP is reassigned
    // during the paste.
    const auto clip = BePastedAllP;
    pasteLine(clip.get(), [&](vb::Long ID) {
        // Called for its side effect: it replaces a null AllPs before the next statement
        // dereferences it.
        lines();
        return AllPs->Add(ID, clip->XieLvClass, clip->nPenStyle, clip->PenWidthMM, clip->crColor, clip->DisMM,
                          clip->LenthMM);
    });
}




} // namespace slopix
