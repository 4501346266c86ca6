/*
 * Reduces a key press to the one character code the handlers see, and turns a code back into text.
 */
#include "platform/KeyEvents.h"

namespace platform::keys {

int typedCode(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
            return 0;
        default:
            break;
    }
    const QList<uint> characters = event->text().toUcs4();
    // Only the first code point counts; a key without text or with DEL (0x7F) gives 0, like Delete
    // above.
    if (characters.isEmpty() || characters.front() == 0x7F) {
        return 0;
    }
    return static_cast<int>(characters.front());
}

QString typedText(int code) {
    const char32_t character = static_cast<char32_t>(code);
    return QString::fromUcs4(&character, 1);
}

}  // namespace platform::keys
