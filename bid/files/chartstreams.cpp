/*
 * Builds the error for a refused chart stream: the invalid-format number, a message naming the
 * file, and the name itself.
 */
#include "bid/files/chartstreams.h"

#include "platform/binfile/stream.h"

using namespace Qt::StringLiterals;

namespace bidfiles {

ChartStreamRefused::ChartStreamRefused(const QString &fileName)
    : vb::RuntimeError(binfile::ErrorNumber::InvalidFileFormat, u"图表数据不能读取：%1"_s.arg(fileName), {}),
      m_fileName(fileName)
{
}

} // namespace bidfiles
