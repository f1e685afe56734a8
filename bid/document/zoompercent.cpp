#include "bid/document/zoompercent.h"

#include <cmath>

namespace biddocument {

QString zoomPercentText(vb::Single zoom)
{
    const vb::Single percent = zoom * 100; // Single times Integer stays a Single
    return QString::number(qint64(std::floor(double(percent) + 0.5)));
}

} // namespace biddocument
