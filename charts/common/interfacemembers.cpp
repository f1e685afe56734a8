/*
 * Builds the tables of names and identifiers that describe a chart's automation interface.
 * chartMembers merges the chart's own fields into the list shared by all charts, and the shape
 * settles the few points where charts differ. Callers may bind to a member by number, so the order
 * of names in the counted lists is part of the interface: inserting or moving one renumbers those
 * after it.
 */
#include "charts/common/interfacemembers.h"

using namespace Qt::StringLiterals;

namespace charts::members {

QList<automation::Member> chartMembers(const QList<automation::Member> &ownFields,
                                       const ChartInterfaceShape &shape)
{
    QList<automation::Member> members{
        value(u"TableID"_s, 1073938432),   object(u"TableTag"_s, 1073938433),
        value(u"PaintMe"_s, 1073938471),   value(u"Orientation"_s, 1073938472),
        object(u"AllPs"_s, 1073938473),    object(u"BePastedAllP"_s, 1073938474),
        value(u"IsDrawing"_s, 1073938488),
    };
    members << ownFields;
    members << QList<automation::Member>{
        value(u"PageHeight"_s, 1745027099), value(u"PageWidth"_s, 1745027098),
        value(u"BackColor"_s, 1745027097),  value(u"BackColorBK"_s, 1745027096),
        value(u"ShadeColor"_s, 1745027095), value(u"BorderColor"_s, 1745027094),
        value(u"ZoomFactor"_s, 1745027093), method(u"DrawBackBK"_s, 1610809385),
        method(u"DrawMe"_s, 1610809386),
    };
    qint32 nextMethod = 1610809388;
    // Runs exactly once per chart, at one of two places, and takes the next two numbers there.
    // With movesAfterDrawMe the pair gets 1610809388 and 1610809389 and ForceRefresh follows at
    // 1610809390; otherwise ForceRefresh has 1610809388.
    const auto moves = [&] {
        members << method(u"MoveHor"_s, nextMethod) << method(u"MoveVer"_s, nextMethod + 1);
        nextMethod += 2;
    };
    if (shape.movesAfterDrawMe) moves();
    members << QList<automation::Member>{
        value(u"BeginYear"_s, 1745027092),     value(u"EndYear"_s, 1745027091),
        value(u"BeginMonth"_s, 1745027090),    value(u"EndMonth"_s, 1745027089),
        method(u"ForceRefresh"_s, nextMethod),
    };
    const QString layout[] = {
        u"OffsetL"_s,         u"OffsetT"_s,         shape.legendWidth, u"TitleHeight"_s,
        u"SubHeight"_s,       u"HeadHeight"_s,      u"MainHeight"_s,   u"MainWidth"_s,
        u"BorderLineWidth"_s, u"InsideLineWidth"_s, u"LineColor"_s,    u"TitleTextColor"_s,
        u"SubTextColor"_s,    u"MainTextColor"_s,   u"Title"_s,        u"HeTongDuan"_s};
    // These identifiers count down, from OffsetL at 1745027088 to HeTongDuan, the sixteenth name,
    // at 1745027073.
    qint32 layoutId = 1745027088;
    for (const QString &name : layout)
        members << value(name, layoutId--);

    // Numbering restarts here: Clear takes the first number, the ten names end at first + 9, and
    // the skipped one puts PrintData at first + 11.
    nextMethod = shape.firstEditingMethod;
    for (const QString &name :
         {u"Clear"_s, u"DeleteLine"_s, u"Copy"_s, u"Paste"_s, u"SetLineProperty"_s, u"SetBackProperty"_s,
          u"ConvertDateToX"_s, u"ConvertXToDate"_s, u"ConvertPercentToY"_s, u"ConvertYToPercent"_s})
        members << method(name, nextMethod++);
    // One identifier stands unused before PrintData in every chart.
    ++nextMethod;
    for (const QString &name : {u"PrintData"_s, u"SaveData"_s, u"LoadData"_s})
        members << method(name, nextMethod++);
    // MouseWheel lands on first + 16 when the moves are placed here, else on first + 14.
    if (!shape.movesAfterDrawMe) moves();
    for (const QString &name : {u"MouseWheel"_s, u"MoveFitHeight"_s, u"MoveFitWidth"_s, u"MoveFitPage"_s})
        members << method(name, nextMethod++);
    return members;
}


namespace {

// The own fields of a chart drawing lines of one kind, its drawing switch named drawingName.
std::array<automation::Member, 9> oneKindLineFields(const QString &drawingName)
{
    return {
        value(drawingName, 1073938489),       value(u"CurID"_s, 1073938490),
        value(u"AllCount"_s, 1073938491),     value(u"CurLineWidth"_s, 1073938493),
        value(u"CurLineColor"_s, 1073938494), value(u"CurPenStyle"_s, 1073938495),
        object(u"TitleFont"_s, 1073938499),   object(u"SubFont"_s, 1073938500),
        object(u"MainFont"_s, 1073938501),
    };
}

} // namespace

ChartInterfaces oneKindLineInterfaces(const QString &name, const QString &drawingName,
                                      const ChartInterfaceShape &shape)
{
    // One leading underscore names the default interface and two name the events, as Visual Basic
    // does for its classes.
    return {chartInterface(u"_"_s + name, oneKindLineFields(drawingName), shape), chartEvents(u"__"_s + name)};
}

} // namespace charts::members
