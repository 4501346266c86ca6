#pragma once

#include "platform/Controls.h"

// Pushing a stored value into a control. A value the control refuses (an option index the
// group lacks, a check state outside 0..2) leaves the control as it was, and the load goes on.
namespace settings {

inline void selectOption(const platform::ControlArray<platform::OptionButton>& group, int index) {
    if (platform::OptionButton* button = group.at(index)) {
        button->setValue(true);
    }
}

inline void setCheck(platform::CheckBox& box, int state) {
    box.setValue(state);
}

}  // namespace settings
