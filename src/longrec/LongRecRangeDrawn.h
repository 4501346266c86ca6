#pragma once

#include <QString>
#include <vector>

namespace longrec {

// What the range graphs were drawn from, or how a drawing left them and what it wrote: a drawing
// from the same onto surfaces left as the last one left them comes out the same.
struct RangeDrawn {
    std::vector<double> numbers;
    std::vector<QString> texts;
    bool operator==(const RangeDrawn&) const = default;
};

}  // namespace longrec
