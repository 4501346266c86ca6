#pragma once

#include <QString>

// Texts of the patient entry panel: the patient ID's characters, digit texts, and what the
// record files can hold.
namespace patients::texts {

// Whether the text is not empty and holds ASCII digits only.
bool allDigits(const QString& text);

// Whether a trimmed height or weight text is digits with at most one "." that does not come
// first; `backspaces` lets Backspace characters stand among them.
bool decimalForm(const QString& trimmed, bool backspaces);

// Whether code page 932, in which the patient files keep their texts, holds the character.
bool storable(char32_t character);
// The text without the characters code page 932 cannot hold, and whether any was dropped.
struct Storable {
    QString text;
    bool dropped = false;
};
Storable storableOnly(const QString& text);

// Whether a patient ID holds only ASCII letters, digits, blanks and Backspace characters.
bool idAcceptable(const QString& id);

}  // namespace patients::texts
