#pragma once

class QWidget;

namespace platform {

// Gives the control the height in twips, or less where that would run it past what its parents
// show down to the foot of its window's client area: a list opened over a page keeps every row
// within reach of its own scroll bar.
void setHeightTwipsWithinWindow(QWidget& control, int heightTwips);

}  // namespace platform
