#pragma once

#include "platform/vb/error.h"
#include "platform/vb/numeric.h"

#include <QString>

#include <functional>

// The chart controls' data streams inside a bid's files. Their content is the controls' own: the files hand a
// control the path and the 1-based position of its stream and take back the position after it plus one, so this
// library never links the chart libraries. A host passes the controls' SaveData and LoadData.
namespace bidfiles {

struct ChartStreamCalls
{
    // Writes the stream at Offset of the file (created when missing, never shortened); returns the position
    // after it plus one. Errors reach the caller.
    std::function<vb::Long(const QString &FileName, vb::Long Offset)> SaveData;
    // Reads and takes over the stream at Offset; returns the position after it plus one, or -1 when the control
    // refused the stream (it has shown its own box and changed nothing).
    std::function<vb::Long(const QString &FileName, vb::Long Offset)> LoadData;
};

// A chart control refused its stream. The control has already said why; the program says which file.
class ChartStreamRefused : public vb::RuntimeError
{
public:
    explicit ChartStreamRefused(const QString &fileName);

    const QString &fileName() const { return m_fileName; }

private:
    QString m_fileName;
};

} // namespace bidfiles
