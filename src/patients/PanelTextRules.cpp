/*
 * Judges the panel's texts character by character and leaves it to the caller to act on the
 * answer.
 */
#include "patients/PanelTextRules.h"

#include <QList>

#include "store/Cp932.h"

namespace patients::texts {

bool allDigits(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

// An empty text and one ending in a point, such as "170.", both pass, so a value still being typed
// is not refused halfway.
bool decimalForm(const QString& trimmed, bool backspaces) {
    if (trimmed.startsWith(u'.') || trimmed.count(u'.') > 1) {
        return false;
    }
    for (const QChar c : trimmed) {
        if (!(c >= u'0' && c <= u'9') && c != u'.' && !(backspaces && c == u'\b')) {
            return false;
        }
    }
    return true;
}

// A real "?" encodes to itself and would look like a failure, so it is accepted before the
// encoding is compared.
bool storable(char32_t character) {
    // The code page writes "?" for what it cannot hold.
    return character == U'?' || store::cp932::encode(QString::fromUcs4(&character, 1)) != "?";
}

Storable storableOnly(const QString& text) {
    Storable result;
    // Walking code points instead of QChar units keeps or drops a surrogate pair as a whole.
    for (const char32_t character : text.toUcs4()) {
        if (storable(character)) {
            result.text += QString::fromUcs4(&character, 1);
        } else {
            result.dropped = true;
        }
    }
    return result;
}

// An empty ID passes, as there is no character to refuse.
bool idAcceptable(const QString& id) {
    for (const QChar c : id) {
        const char16_t u = c.unicode();
        const bool accepted = (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') ||
                              (u >= u'a' && u <= u'z') || u == u' ' || u == u'\b';
        if (!accepted) {
            return false;
        }
    }
    return true;
}

}  // namespace patients::texts
