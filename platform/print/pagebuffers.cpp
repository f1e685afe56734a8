#include "platform/print/pagebuffers.h"

#include <cstddef> // defines __GLIBC__ where the C library is glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace print {

// Qt's PDF writer compresses each page through two buffers of 10 MB. With glibc's own thresholds they come from
// the top of the heap and are given back to the system at each free, so every page maps and unmaps 20 MB: about a
// third of a long job's time. Blocks up to 32 MB now come from the heap, which keeps up to 64 MB once freed.
void keepPageBuffers()
{
#ifdef __GLIBC__
    static const bool kept = [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        return true;
    }();
    (void)kept;
#endif
}

} // namespace print
