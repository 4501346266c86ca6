#pragma once

namespace platform {
class VSDraw;
}

namespace graphs {

// Clears the strip and writes the numbers first..last right-aligned in two characters across it,
// in palette entry 36 at y 200, each after the previous at the step (strip width - margin) /
// divisor, the position rounded to a whole unit each time. The strip's font stays as it is.
void writeAxisNumbers(platform::VSDraw& strip, int first, int last, double margin, int divisor);

}  // namespace graphs
