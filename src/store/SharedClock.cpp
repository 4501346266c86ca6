#include "store/SharedClock.h"

#include <cstddef>

namespace store {

namespace {

struct ClockTable {
    char16_t characters[std::size_t(kSharedClockCount) * kSharedClockLength];
};

constexpr ClockTable makeClockTable() {
    ClockTable table{};
    std::size_t at = 0;
    for (int h = 0; h < 24; ++h) {
        for (int m = 0; m < 60; ++m) {
            for (int s = 0; s < 60; ++s) {
                const int parts[] = {h, m, s};
                for (int k = 0; k < 3; ++k) {
                    table.characters[at++] = char16_t(u'0' + parts[k] / 10);
                    table.characters[at++] = char16_t(u'0' + parts[k] % 10);
                    if (k < 2) {
                        table.characters[at++] = u':';
                    }
                }
            }
        }
    }
    return table;
}

// Made by the compiler: the first drawing or opening of the program neither computes it nor
// touches memory of its own for it.
constexpr ClockTable kClockTable = makeClockTable();

}  // namespace

const char16_t* clockCharacters() {
    return kClockTable.characters;
}

}  // namespace store
