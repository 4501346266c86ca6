#pragma once

#include <cstdint>

namespace mainwindow {

// The back colour of an entry field while it has the focus or its list is open.
constexpr std::uint32_t kFieldFocusColour = 12640511;
// The back colour of a distance field that has nothing to show.
constexpr std::uint32_t kNoValueGrey = 0xE0E0E0;

}  // namespace mainwindow
