#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// How the parameter saver turns the values of the windows and variables into record fields.
namespace settings {

// A text field's value as the saver puts it: the first n characters of text, blank-filled to n.
QString fixedText(const QString& text, int n);

// The integer of a text, as a 16-bit field takes it: the number the text reads as (blanks
// around it allowed), rounded half to even; none for a text that is no number or is outside
// -32768..32767.
std::optional<qint16> integerOf(const QString& text);

// A program-wide value narrowed into a 16-bit field; none when it is outside the field's range.
std::optional<qint16> narrowed(int value);

// The stored display code of a Borg value check state: 10, 100 or 1000 for 0, 1 or 2.
std::optional<qint16> borgDisplayCode(int checkState);

// The walk-start offset that goes with a pre-walk rest: the rest length's minutes as a time,
// "00:03:00" for "3"; none when the text is no number.
std::optional<QString> walkStartOffsetFor(const QString& preRestMinutes);

}  // namespace settings
