#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>

#include "platform/HeapPolicy.h"

// A day's arrays, a few MB each, come from the heap and stay with it when freed, so that the
// next opening reuses pages the process already has.
TEST(HeapPolicy, KeepsADaysArraysInTheHeap) {
    platform::setHeapPolicy();
    constexpr std::size_t kDayArray = 8u << 20;
    const std::size_t mappedBefore = mallinfo2().hblkhd;
    void* block = std::malloc(kDayArray);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore) << "mapped apart from the heap";
    std::free(block);
    EXPECT_GE(mallinfo2().fordblks, kDayArray) << "given back to the system";
}
