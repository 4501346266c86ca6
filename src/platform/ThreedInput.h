#pragma once

#include <Qt>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

namespace platform::threed {

// The codes the window events carry: mouse buttons 1 left, 2 right, 4 middle (or-ed for a move);
// shift 1, Ctrl 2, Alt 4.
int mouseButtonCode(Qt::MouseButtons buttons);
int shiftCode(Qt::KeyboardModifiers modifiers);
// The Windows key code of a key (13 Enter, 27 Esc, 37..40 arrows, 65..90 letters, ...); 0 for a
// key the windows never ask about.
int keyCode(const QKeyEvent* event);
// Focus that comes or goes with a switch to another window, which the windows' GotFocus and
// LostFocus events do not see.
bool isWindowSwitch(const QFocusEvent* event);
// Where a mouse event happened on its control, in twips.
double twipsX(const QMouseEvent* event);
double twipsY(const QMouseEvent* event);

}  // namespace platform::threed
