/*
 * Lends the pick-list window form5's three combos, numbered 0 to 2, and List1.
 */
#include "common/PickListWindow.h"
#include "live/form5.h"

common::PickListBoxes form5::pickListBoxes() {
    return {{{0, Combo2}, {1, Combo3}, {2, Combo4}}, {List1}};
}

namespace common {

PickListWindow& rtCapturePickLists() {
    return Forms::form5();
}

}  // namespace common
