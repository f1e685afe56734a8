#pragma once

#include "spline/linestyleconstant.h"

#include "platform/automation/interface.h"
#include "platform/vb/collection.h"
#include "platform/vb/numeric.h"
#include "platform/vb/variant.h"

#include <QObject>
#include <QVariant>

#include <memory>

// The lines of a chart page, as plain data: every line is an AllP holding its vertices in a cPs of cP.
// Vertex coordinates are page pixels at zoom 1 (millimetres from the paper's top-left corner times the
// screen's pixels per millimetre). Nothing here draws or raises events.
//
// Ownership: lines, vertex collections and vertices are shared (std::shared_ptr), as VB object references
// are: an item handed out is the stored one, and an item removed lives on while a caller holds it.
namespace charts {

class cP : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 ID MEMBER ID)
    Q_PROPERTY(float X MEMBER X)
    Q_PROPERTY(float Y MEMBER Y)
    Q_PROPERTY(vb::Variant Tag MEMBER Tag)

public:
    static const automation::Interface &dispatchInterface(); // _cP

    vb::Long ID = 0; // issued by the owning cPs; also its key there
    vb::Single X = 0;
    vb::Single Y = 0;
    vb::Variant Tag;
};

// The vertices of one line in drawing order, keyed by the decimal text of their ID. IDs run 1, 2, 3, ... for
// the collection's whole life: Clear and Remove never restart the count. The box MinX..MaxY starts at the
// origin and Add only widens it; nothing here shrinks it (callers that move vertices move the box too).
class cPs : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float MaxX MEMBER MaxX)
    Q_PROPERTY(float MaxY MEMBER MaxY)
    Q_PROPERTY(float MinX MEMBER MinX)
    Q_PROPERTY(float MinY MEMBER MinY)

public:
    static const automation::Interface &dispatchInterface(); // _cPs

    vb::Single MaxX = 0;
    vb::Single MaxY = 0;
    vb::Single MinX = 0;
    vb::Single MinY = 0;

    Q_INVOKABLE std::shared_ptr<charts::cP> Add(vb::Single X, vb::Single Y);
    Q_INVOKABLE vb::Long Count() const { return m_points.Count(); }
    // Index: a number is a 1-based position, a text a vertex ID. Absent: run-time error 5, nothing removed.
    Q_INVOKABLE void Remove(const QVariant &Index);
    // Index as for Remove; absent gives no object.
    Q_INVOKABLE std::shared_ptr<charts::cP> Item(const QVariant &Index) const;
    Q_INVOKABLE QVariantList NewEnum() const;
    Q_INVOKABLE void Clear();

    auto begin() const { return m_points.begin(); }
    auto end() const { return m_points.end(); }

private:
    int positionOf(const QVariant &index) const; // a position in 1..Count, else 0

    vb::Collection<cP> m_points;
    vb::Long m_lastID = 0;
};

// One line in the form every chart shares. The slope diagram's lines add their work class and two lengths
// (slopix::AllP); the management curve and the bar chart use this form as it stands.
class AllP : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 ID MEMBER ID)
    Q_PROPERTY(std::shared_ptr<charts::cPs> cPs READ points WRITE setPoints)
    Q_PROPERTY(qint32 nPenStyle READ penStyle WRITE setPenStyle)
    Q_PROPERTY(float PenWidthMM MEMBER PenWidthMM)
    Q_PROPERTY(qint32 crColor MEMBER crColor)
    Q_PROPERTY(vb::Variant Tag MEMBER Tag)

public:
    vb::Long ID = 0; // unique within the chart; its key in AllPs
    std::shared_ptr<charts::cPs> cPs = std::make_shared<charts::cPs>(); // never shared between lines
    flexara::LineStyleConstant nPenStyle = flexara::OrvanSolid;
    vb::Single PenWidthMM = 0;
    vb::Long crColor = 0; // RGB
    vb::Variant Tag;

    std::shared_ptr<charts::cPs> points() const { return cPs; }
    void setPoints(std::shared_ptr<charts::cPs> points); // no object is run-time error 91
    qint32 penStyle() const { return nPenStyle; }
    void setPenStyle(qint32 style) { nPenStyle = flexara::LineStyleConstant(style); }
};

// The lines of one chart in the order they were added (the drawing and hit-testing order), keyed by the
// decimal text of their ID. Each chart library adds its own Add, which creates its own form of line.
class AllPs : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE vb::Long Count() const { return m_lines.Count(); }
    // Absent ID: run-time error 5, nothing removed.
    Q_INVOKABLE void Remove(vb::Long ID);
    // Absent ID or position: no object.
    Q_INVOKABLE std::shared_ptr<charts::AllP> Item(vb::Long ID) const;
    Q_INVOKABLE std::shared_ptr<charts::AllP> ItemIndex(vb::Long Index) const;
    Q_INVOKABLE QVariantList NewEnum() const;
    Q_INVOKABLE void Clear();
    // Replaces the lines with those of from (a collection of the same kind), which is left empty; this
    // collection stays the object the hosts hold.
    void takeLines(AllPs &from);

    auto begin() const { return m_lines.begin(); }
    auto end() const { return m_lines.end(); }

protected:
    // Appends the line under the key of its ID; an ID in use is run-time error 457 and adds nothing.
    void append(const std::shared_ptr<AllP> &line);

private:
    vb::Collection<AllP> m_lines;
};

// The interface table of a line collection, for a library's own AllPs (they differ only in Add).
automation::Interface lineCollectionInterface();

} // namespace charts
