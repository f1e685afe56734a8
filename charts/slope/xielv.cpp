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
    return kind;
}

[[noreturn]] void notBuiltYet(const QString &member)
{
    throw vb::RuntimeError(vb::ErrorNumber::MemberNotFound, member);
}

} // namespace

const charts::ChartKind &XieLv::chartKind()
{
    static const charts::ChartKind kind = makeKind();
    return kind;
}

XieLv::XieLv(QWidget *parent) : ChartControl(chartKind(), new BackXL, parent)
{
    connect(Back1, &tapestra::SheetPanel::MouseDown, this, &XieLv::Back1_MouseDown);
    connect(Back1, &tapestra::SheetPanel::MouseMove, this, &XieLv::Back1_MouseMove);
    connect(Back1, &tapestra::SheetPanel::MouseUp, this, &XieLv::Back1_MouseUp);
    showCursor(101);
}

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

void XieLv::clearSelection()
{
    LineSelected = false;
    CurPointID = -1;
    MovingPoint = false;
    MovingLine = false;
}

void XieLv::pageRedrawn()
{
    LineSelected = false;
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
    return CurID > 0 && AllPs ? AllPs->Item(CurID) : nullptr;
}

bool XieLv::Copy()
{
    const auto line = selectedLine();
    if (!line) return false;
    if (!BePastedAllP) BePastedAllP = std::make_shared<slopix::AllP>();
    copySelectedLine(*BePastedAllP);
    BePastedAllP->DisMM = line->DisMM;
    BePastedAllP->LenthMM = line->LenthMM;
    BePastedAllP->XieLvClass = line->XieLvClass;
    return true;
}

void XieLv::Paste()
{
    const auto clip = BePastedAllP;
    if (!clip || clip->cPs->Count() < 2) return;
    AllCount += 1;
    lines();
    const auto line = AllPs->Add(AllCount, clip->XieLvClass, clip->nPenStyle, clip->PenWidthMM, clip->crColor,
                                  clip->DisMM, clip->LenthMM);
    const auto first = clip->cPs->Item(1);
    const vb::Single dx = LastUpX / ZoomFactor() - first->X;
    const vb::Single dy = LastUpY / ZoomFactor() - first->Y;
    for (const auto &vertex : *clip->cPs)
        line->cPs->Add(vertex->X + dx, vertex->Y + dy);
    Back1->setDrawMode(13);
    DrawAllP(*line, *Back1, PixPerMMX(), PixPerMMY(), ZoomFactor());
    Back1->Refresh();
    Q_EMIT Change();
}

void XieLv::SetLineProperty()
{
    notBuiltYet(u"SetLineProperty"_s);
}

void XieLv::SetBackProperty()
{
    notBuiltYet(u"SetBackProperty"_s);
}

void XieLv::PrintData(QObject *&, vb::Single)
{
    notBuiltYet(u"PrintData"_s);
}


} // namespace slopix
