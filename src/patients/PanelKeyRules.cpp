/*
 * Decides whether a panel field takes a typed character, and returns the outcome as a value
 * without touching a control. comboKey picks the rule by field number: the date fields share
 * dateKey, height and weight share measureKey, and the calendar field takes every key or none.
 * Swallowing, beeps and replacement text are left to the caller to apply.
 */
#include "patients/PanelKeyRules.h"

#include "common/FieldNumbers.h"
#include "patients/BodyFieldRules.h"
#include "patients/PanelTextRules.h"
#include "platform/KeyCodes.h"
#include "store/Cp932.h"
#include "store/TimeText.h"

namespace patients::keys {

namespace {

using store::trimBlanks;

bool isDigitCode(int code) {
    return code >= '0' && code <= '9';
}

// Year, month and day: a text already over its length is cut back and the key swallowed; only
// digits and Backspace pass.
ComboKey dateKey(int code, const QString& text, int longest, int kept) {
    ComboKey key{false, 0, std::nullopt, true};
    if (text.size() > longest) {
        ++key.beeps;
        key.swallowed = true;
        key.text = trimBlanks(text).left(kept);
    }
    // An overlong text beeps a second time here, because the flag set above counts as a refusal
    // too.
    if (key.swallowed || !(isDigitCode(code) || code == platform::keys::kBackspace)) {
        ++key.beeps;
        key.swallowed = true;
    }
    return key;
}

ComboKey measureKey(int code, const QString& text, double top) {
    ComboKey key{false, 0, std::nullopt, true};
    const QString trimmed = trimBlanks(text);
    const bool passes = isDigitCode(code) || code == platform::keys::kBackspace ||
                        (code == '.' && !trimmed.contains(u'.'));
    if (!passes) {
        ++key.beeps;
        key.swallowed = true;
    }
    // The malformed text is emptied, but a key that passed above still lands, so a typed digit
    // starts the value afresh.
    if (!texts::decimalForm(trimmed, true)) {
        ++key.beeps;
        key.text = QString();
        key.arms = false;
        return key;
    }
    const std::optional<double> value = mainwindow::readNumber(trimmed);
    if (value && *value > top) {
        ++key.beeps;
        key.swallowed = true;
        key.text = QString();
    }
    return key;
}

}  // namespace

std::optional<int> pageCode(int unicode) {
    if (unicode < 128) {
        return unicode;
    }
    const char32_t character = static_cast<char32_t>(unicode);
    const QByteArray bytes = store::cp932::encode(QString::fromUcs4(&character, 1));
    // A real question mark is ASCII and has already returned, so "?" here means that the code page
    // lacks the character.
    if (bytes == "?") {
        return std::nullopt;
    }
    if (bytes.size() == 1) {
        return static_cast<unsigned char>(bytes[0]);
    }
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const auto trail = static_cast<unsigned char>(bytes[1]);
    // The lead byte sets the sign bit of the 16-bit value: あ is 0x82A0, 33440, which becomes
    // -32096.
    return static_cast<qint16>(lead << 8 | trail);
}

ComboKey comboKey(int field, int code, const QString& text, int era, bool calendarTakesKeys) {
    switch (field) {
        case 0:
            // An era year of two characters already counts as overlong but keeps both: "12" stays
            // and the next digit is swallowed.
            return era == 0 ? dateKey(code, text, 4, 4) : dateKey(code, text, 1, 2);
        case 1:
        case 2:
            return dateKey(code, text, 2, 2);
        case 3:
            return measureKey(code, text, body::kHeight.high);
        case 4:
            return measureKey(code, text, body::kWeight.high);
        default:
            return calendarTakesKeys ? ComboKey{} : ComboKey{true, 1, std::nullopt, false};
    }
}

bool idKeyPasses(int code) {
    return code < 32 || isDigitCode(code) || (code >= 'A' && code <= 'Z') ||
           (code >= 'a' && code <= 'z') || code == ' ';
}

}  // namespace patients::keys
