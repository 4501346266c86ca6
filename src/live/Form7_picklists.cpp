/*
 * Hands the pick-list code Form7 and its single box, List1.
 */
#include "common/PickListWindow.h"
#include "live/Form7.h"

common::PickListBoxes Form7::pickListBoxes() {
    return {{}, {List1}};
}

namespace common {

PickListWindow& liveCommentPickLists() {
    return Forms::Form7();
}

}  // namespace common
