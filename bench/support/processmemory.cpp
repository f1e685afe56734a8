/*
 * Reads the process's own status text in one go and picks two lines out of it; a missing file or
 * line leaves its figure at 0.
 */
#include "processmemory.h"

#include <QFile>

namespace benchsupport {

ProcessMemory processMemory()
{
    ProcessMemory memory;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return memory;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The figure stands in kB after the colon: "VmRSS:   2048 kB" trims to "2048 kB", its
        // first word gives 2048, and 2048 / 1024 returns 2.
        const auto megabytes = [&] { return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble() / 1024; };
        if (line.startsWith("VmRSS:"))
            memory.resident = megabytes();
        else if (line.startsWith("VmHWM:"))
            memory.peak = megabytes();
    }
    return memory;
}

} // namespace benchsupport
