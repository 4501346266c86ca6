#pragma once

namespace windowshot {

// The launcher's first menu page leads on to its second, whose items open the main window on
// one of its pages.
inline constexpr int kPageOneToPageTwo = 4;
inline constexpr int kGraphPageItem = 1;
inline constexpr int kEvaluationPageItem = 2;

}  // namespace windowshot
