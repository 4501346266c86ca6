#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/HeapPolicy.h"

namespace {

// Under AddressSanitizer its own allocator stands in for the C library's heap, whose policy
// these tests check.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLibraryHeap = false;
#else
constexpr bool kLibraryHeap = true;
#endif

}  // namespace

// A day's arrays, a few MB each, come from the heap and stay with it when freed, so that the
// next opening reuses pages the process already has.
TEST(HeapPolicy, KeepsADaysArraysInTheHeap) {
    if (!kLibraryHeap) {
        GTEST_SKIP() << "the sanitizer's allocator holds the heap";
    }
    platform::setHeapPolicy();
    constexpr std::size_t kDayArray = 8u << 20;
    const std::size_t mappedBefore = mallinfo2().hblkhd;
    void* block = std::malloc(kDayArray);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore) << "mapped apart from the heap";
    std::free(block);
    EXPECT_GE(mallinfo2().fordblks, kDayArray) << "given back to the system";
}

// Room made ready is held by the heap with its pages in memory: a block taken from it grows
// neither the heap nor the process, and every page of it is resident before it is written.
TEST(HeapPolicy, PreparedRoomGivesBlocksWhosePagesAreInMemory) {
    if (!kLibraryHeap) {
        GTEST_SKIP() << "the sanitizer's allocator holds the heap";
    }
    platform::setHeapPolicy();
    // More than the test's heap holds free, so that the block cannot come from earlier frees.
    const std::size_t block = mallinfo2().fordblks + (12u << 20);
    platform::prepareHeapRoom(block + (1u << 20));
    const std::size_t heapBefore = mallinfo2().arena;
    char* taken = static_cast<char*>(std::malloc(block));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(mallinfo2().arena, heapBefore) << "the heap grew for the block";

    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(taken) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(taken) + block) & ~(page - 1);
    std::vector<unsigned char> resident((end - first) / page);
    ASSERT_EQ(mincore(reinterpret_cast<void*>(first), end - first, resident.data()), 0);
    EXPECT_EQ(std::count_if(resident.begin(), resident.end(),
                            [](unsigned char r) { return (r & 1) == 0; }),
              0);
    std::free(taken);
}
