#pragma once

namespace platform {

// A fixed heap policy for the whole run, set first thing in main(): a day's arrays (hundreds of
// KB to a few MB) come from the heap and go back to it, so that opening a recording again reuses
// pages already faulted in instead of mapping fresh ones as the heap's history happens to decide.
void setHeapPolicy();

}  // namespace platform
