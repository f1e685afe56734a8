#pragma once

#include "charts/common/linemodel.h"

// The lines of the management curve and the bar chart: the shared line form as it stands, without work class
// or lengths. Both libraries publish these classes under interface identifiers of their own.
namespace charts {

class PlainLines : public AllPs
{
    Q_OBJECT

public:
    static const automation::Interface &dispatchInterface(); // _AllPs
    // _AllP of this form: ID, cPs, nPenStyle, PenWidthMM, crColor, Tag.
    static const automation::Interface &lineDispatchInterface();

    // Creates a line with these fields (no vertices, Tag empty) and appends it under the key of its ID. An ID
    // in use is run-time error 457 and adds nothing.
    Q_INVOKABLE std::shared_ptr<charts::AllP> Add(vb::Long ID, qint32 nPenStyle = 0,
                                                  vb::Single PenWidthMM = 0.1f, vb::Long crColor = 0);
};

} // namespace charts
