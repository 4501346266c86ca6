#pragma once

namespace platform {
class Form;
}

namespace shell {

// Fits out a window whose own screens are not built yet: a line tells the operator so, and its
// "閉じる" button, Escape and the frame's close button all close it the way the frame does, so
// the window that opened it goes on. A window without a size of its own gets one.
void fitStandIn(platform::Form& window);

}  // namespace shell
