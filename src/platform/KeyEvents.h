#pragma once

#include <QKeyEvent>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/ThreedInput.h"

namespace platform::keys {

// The character code a key types as the windows see it: 13 Enter, 8 Backspace, 27 Esc, the
// Unicode code of any other character; 0 for a key that types nothing (Delete, arrows, Tab).
int typedCode(const QKeyEvent* event);
// The text a character code types.
QString typedText(int code);

// Runs a key press through the KeyDown and KeyPress events, then hands what is left to the
// control's own key handling: nothing when a handler set the code to 0, the changed character
// when KeyPress changed it. A handler may close the window; then nothing more happens.
template <class KeyDown, class KeyPress, class Own>
void route(QWidget* control, QKeyEvent* event, KeyDown keyDown, KeyPress keyPress, Own own) {
    const QPointer<QWidget> alive(control);
    event->accept();
    int code = threed::keyCode(event);
    if (code != 0) {
        keyDown(code, threed::shiftCode(event->modifiers()));
        if (!alive || code == 0) {
            return;
        }
    }
    const int typed = typedCode(event);
    if (typed == 0) {
        own(event);
        return;
    }
    int ascii = typed;
    keyPress(ascii);
    if (!alive || ascii == 0) {
        return;
    }
    if (ascii == typed) {
        own(event);
        return;
    }
    QKeyEvent changed(event->type(), event->key(), event->modifiers(), typedText(ascii),
                      event->isAutoRepeat(), event->count());
    own(&changed);
}

// Runs a key release through the KeyUp event; a code set to 0 keeps it from the control.
template <class KeyUp, class Own>
void routeRelease(QWidget* control, QKeyEvent* event, KeyUp keyUp, Own own) {
    const QPointer<QWidget> alive(control);
    event->accept();
    int code = threed::keyCode(event);
    if (code != 0) {
        keyUp(code, threed::shiftCode(event->modifiers()));
        if (!alive || code == 0) {
            return;
        }
    }
    own(event);
}

// Text that an input method commits is typed character by character: each one goes through
// KeyPress, and what the handlers leave is returned.
template <class KeyPress>
QString routeCommitted(QWidget* control, const QString& text, KeyPress keyPress) {
    const QPointer<QWidget> alive(control);
    QString kept;
    for (const char32_t character : text.toUcs4()) {
        int ascii = static_cast<int>(character);
        keyPress(ascii);
        if (!alive) {
            return {};
        }
        if (ascii != 0) {
            kept += typedText(ascii);
        }
    }
    return kept;
}

}  // namespace platform::keys
