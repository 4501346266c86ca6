/*
 * Recognises test records in the older chest Borg layout and rewrites them into minute slots. The
 * older values are read from a separate field, so clearing the slots first loses nothing.
 */
#include "store/BorgLayout.h"

#include <algorithm>

namespace store {

namespace {

constexpr int kBorgSlots = 75;
constexpr int kOlderValues = 13;

}  // namespace

int olderBorgSlot(int element) {
    if (element <= 3) {
        return element;
    }
    // Elements 4 to 9 go to slots 25 to 30, and 10 to 12 to slots 50 to 52.
    return element <= 9 ? element + 21 : element + 40;
}

bool isOlderBorgLayout(const Test_Record& r) {
    return std::all_of(r.Borg_Chest.begin(), r.Borg_Chest.begin() + kBorgSlots + 1,
                       [](double v) { return v == 0; });
}

void convertOlderBorgLayout(Test_Record& r) {
    std::fill(r.Borg_Chest.begin(), r.Borg_Chest.begin() + kBorgSlots, 0.0);
    for (int e = 0; e < kOlderValues; ++e) {
        r.Borg_Chest[std::size_t(olderBorgSlot(e))] = r.Borg_Chest_Old[std::size_t(e)];
    }
    markBorgSlotLayout(r);
}

void markBorgSlotLayout(Test_Record& r) {
    r.Borg_Chest[kBorgSlots] = kBorgSlotLayoutMarker;
}

}  // namespace store
