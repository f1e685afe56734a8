#pragma once

// How much memory the benchmark's process holds, in megabytes (2^20 bytes), from /proc/self/status: resident now
// and at its peak (0 where the system does not tell).
namespace benchsupport {

struct ProcessMemory
{
    double resident = 0;
    double peak = 0;
};

ProcessMemory processMemory();

} // namespace benchsupport
