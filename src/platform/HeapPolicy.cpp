#include "platform/HeapPolicy.h"

#include <unistd.h>

#include <cstdlib>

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

void prepareHeapRoom(std::size_t bytes) {
    auto* room = static_cast<volatile char*>(std::malloc(bytes));
    if (room == nullptr) {
        return;
    }
    // One write a page brings it in; volatile, so that the block is not left out as unused.
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    for (std::size_t at = 0; at < bytes; at += page) {
        room[at] = 0;
    }
    std::free(const_cast<char*>(room));
}

}  // namespace platform
