#pragma once

#include <cstdint>

namespace mainwindow {

// The back colour of an entry field while it has the focus or its list is open.
constexpr std::uint32_t kFieldFocusColour = 12640511;

}  // namespace mainwindow
