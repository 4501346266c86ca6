#include "platform/HeapPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void setHeapPolicy() {
#if defined(__GLIBC__)
    // Fixing the thresholds also stops glibc from moving them as blocks are freed.
    constexpr int kMapAbove = 32 << 20;
    constexpr int kGiveBackAbove = 128 << 20;
    mallopt(M_MMAP_THRESHOLD, kMapAbove);
    mallopt(M_TRIM_THRESHOLD, kGiveBackAbove);
#endif
}

}  // namespace platform
