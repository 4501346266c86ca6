#pragma once

#include "platform/Form.h"

namespace testsupport {

// A window shown modally and still on the screen: one already answered or hidden counts as modal
// until its loop turns again, and must not be answered twice.
inline bool showing(const platform::Form& window) {
    return window.isModalShown() && window.isVisible();
}

}  // namespace testsupport
