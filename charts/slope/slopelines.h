#pragma once

#include "charts/common/linemodel.h"
#include "charts/slope/xielvclass.h"

namespace slopix {

// A slope line: the shared line form plus its work class and two lengths in millimetres, the distance of the
// parallel line or between ticks (DisMM) and the tick length (LenthMM).
class AllP : public charts::AllP
{
    Q_OBJECT
    Q_PROPERTY(qint32 XieLvClass READ workClass WRITE setWorkClass)
    Q_PROPERTY(float DisMM MEMBER DisMM)
    Q_PROPERTY(float LenthMM MEMBER LenthMM)

public:
    static const automation::Interface &dispatchInterface(); // _AllP, fields in the slope diagram's order

    XieLvClassConstants XieLvClass = XieLvZhunBei;
    vb::Single DisMM = 0;
    vb::Single LenthMM = 0;

    qint32 workClass() const { return XieLvClass; }
    void setWorkClass(qint32 value) { XieLvClass = XieLvClassConstants(value); }
};

// The slope diagram's lines; Item and ItemIndex hand out slope lines.
class AllPs : public charts::AllPs
{
    Q_OBJECT

public:
    static const automation::Interface &dispatchInterface(); // _AllPs

    // Creates a line with these fields (no vertices, Tag empty) and appends it under the key of its ID. An ID
    // in use is run-time error 457 and adds nothing.
    Q_INVOKABLE std::shared_ptr<slopix::AllP> Add(vb::Long ID, qint32 XieLvClass, qint32 nPenStyle = 0,
                                                  vb::Single PenWidthMM = 0.1f, vb::Long crColor = 0,
                                                  vb::Single DisMM = 1.5f, vb::Single LenthMM = 1.5f);
    Q_INVOKABLE std::shared_ptr<slopix::AllP> Item(vb::Long ID) const;
    Q_INVOKABLE std::shared_ptr<slopix::AllP> ItemIndex(vb::Long Index) const;
};

} // namespace slopix
