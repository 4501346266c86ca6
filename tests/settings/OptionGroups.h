#pragma once

#include <gtest/gtest.h>

#include "platform/Controls.h"

namespace testsupport {

// The index of the button that is on in an option group, -1 when none is; two buttons on fail
// the running test.
inline int selected(const platform::ControlArray<platform::OptionButton>& group) {
    int index = -1;
    for (const auto& [i, button] : group) {
        if (button->value()) {
            EXPECT_EQ(index, -1) << "two buttons of one group are on";
            index = i;
        }
    }
    return index;
}

}  // namespace testsupport
