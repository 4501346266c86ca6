#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Text in the record files is Windows code page 932. glibc's "CP932" is used rather than
// "SHIFT_JIS": the two differ on ～ − ¬ ‖ and on the NEC and IBM extension rows, which the
// files written on Windows contain.
namespace store::cp932 {

// Characters that code page 932 cannot hold become "?", one per character.
QByteArray encode(const QString& text);
// Invalid or incomplete byte sequences become U+FFFD, one per bad byte.
QString decode(QByteArrayView bytes);
// The same for a text field, up to its first zero byte.
QString decodeToZero(QByteArrayView field);
// Number of bytes encode() gives for text.
int byteLength(const QString& text);

// A text field of exactly n bytes: left-aligned and padded with blanks. A longer text is cut
// at a character boundary; a double-byte character that would be split becomes a blank.
QByteArray toFixed(const QString& text, int n);
// A text for a field of limit bytes: without outer blanks, then shortened from its end a whole
// character at a time (a character outside the basic plane as one), dropping a blank a cut
// leaves at the end, until it fits; a double-byte character is never split.
QString fitText(const QString& text, int limit);
// Reads a text field: up to its first zero byte, without leading and trailing U+0020 (other
// blanks, such as the full-width U+3000, stay).
QString fromFixed(QByteArrayView field);

}  // namespace store::cp932
