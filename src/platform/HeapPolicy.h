#pragma once

#include <cstddef>

namespace platform {

// A fixed heap policy for the whole run, set first thing in main(): a day's arrays (hundreds of
// KB to a few MB) come from the heap and go back to it, so that opening a recording again reuses
// pages already faulted in instead of mapping fresh ones as the heap's history happens to decide.
void setHeapPolicy();

// Writes `bytes` of the heap once and leaves them free in it, under the policy above: the blocks
// a day's first opening takes anew then come from pages the program holds, as a later opening's
// do, instead of each faulting in as it is first written.
void prepareHeapRoom(std::size_t bytes);

}  // namespace platform
