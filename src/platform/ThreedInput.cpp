/*
 * Translates Qt's mouse, modifier and key values into Windows-style codes, and mouse positions
 * into twips. The code functions and the twips functions keep no state. FocusEvents does: it
 * remembers across calls whether its control holds the focus, so it has to see each focus event of
 * that control once and in order.
 */
#include "platform/ThreedInput.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/Twips.h"

namespace platform::threed {

int mouseButtonCode(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton) {
        code |= 1;
    }
    if (buttons & Qt::RightButton) {
        code |= 2;
    }
    if (buttons & Qt::MiddleButton) {
        code |= 4;
    }
    return code;
}

int shiftCode(Qt::KeyboardModifiers modifiers) {
    int code = 0;
    if (modifiers & Qt::ShiftModifier) {
        code |= 1;
    }
    if (modifiers & Qt::ControlModifier) {
        code |= 2;
    }
    if (modifiers & Qt::AltModifier) {
        code |= 4;
    }
    return code;
}

int keyCode(const QKeyEvent* event) {
    const int key = event->key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) ||
        key == Qt::Key_Space) {
        return key;  // these share their numbers with the Windows key codes
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        // Qt numbers the function keys consecutively, so F5 gives 112 + 4 = 116.
        return 112 + (key - Qt::Key_F1);
    }
    switch (key) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as Backtab; both give 9, and shiftCode tells them apart.
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        default:
            return 0;
    }
}

bool FocusEvents::raises(const QFocusEvent* event) {
    const bool windowSwitch =
        event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (event->gotFocus()) {
        // Tab in sets m_holds and raises; switching windows raises nothing and leaves it set, so
        // the focus coming back counts as returning and is silent too. With m_holds still false,
        // even a window's activation raises.
        const bool returning = windowSwitch && m_holds;
        m_holds = true;
        return !returning;
    }
    if (windowSwitch) {
        return false;
    }
    m_holds = false;
    return true;
}

double twipsX(const QMouseEvent* event) {
    // The position is rounded to a whole pixel before it is converted, so fractions of a pixel
    // never reach a handler.
    return pixelsToTwips(event->position().toPoint().x());
}

double twipsY(const QMouseEvent* event) {
    return pixelsToTwips(event->position().toPoint().y());
}

}  // namespace platform::threed
