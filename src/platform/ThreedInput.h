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
// Which of a control's focus changes raise its GotFocus and LostFocus. A switch to another
// window leaves the control the focus of its own window, so the focus that comes back to it
// (after another window or a list closed) raises nothing, and going raises no LostFocus; the
// first focus it takes raises GotFocus even when its window's activation gives it.
class FocusEvents {
public:
    bool raises(const QFocusEvent* event);

private:
    bool m_holds = false;
};

// Where a mouse event happened on its control, in twips.
double twipsX(const QMouseEvent* event);
double twipsY(const QMouseEvent* event);

}  // namespace platform::threed
