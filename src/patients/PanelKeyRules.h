#pragma once

#include <QString>
#include <optional>

// The key filters of the patient entry panel: which typed characters each field takes, and
// what the date, height and weight fields do to their text before a key lands.
namespace patients::keys {

// The code of a typed character as code page 932 gives it: control codes and single-byte
// characters 0 to 255, a double-byte character one negative code. Nothing for a character the
// code page cannot hold, which no field takes.
std::optional<int> pageCode(int unicode);

// A key in a field of the Combo1 array: whether it is swallowed, the beeps, the text the field
// takes before the key lands, and whether the key arms the deferred field check.
struct ComboKey {
    bool swallowed = false;
    int beeps = 0;
    std::optional<QString> text;
    bool arms = false;
};
// Field 0 year, 1 month, 2 day, 3 height, 4 weight, 5 calendar; `text` is the field's text
// before the key. `calendarTakesKeys`: the calendar field lets typing through.
ComboKey comboKey(int field, int code, const QString& text, int era, bool calendarTakesKeys);

// The ID takes ASCII letters, digits, the blank and every code below 32.
bool idKeyPasses(int code);

}  // namespace patients::keys
