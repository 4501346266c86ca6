#pragma once

#include <QString>

// The test-item boxes of the main window's test-data sheet (Text12: blood pressure 0..5, free
// items 1..4 in 6..9, blood gas 10..12, free items 5..20 in 13..28) and the age box: what they
// accept, how long they may be and where Enter goes next.
namespace testitems {

// The characters a box takes: digits only, digits with one decimal point, or anything.
enum class Keys { Digits, Decimal, Any };

// Free item 1..20 held by a box, 0 for the other boxes.
int freeItemOfBox(int box);
// The box of free item 1..20.
int boxOfFreeItem(int item);

// What a box takes; numericItem tells the kind of a free item's box.
Keys boxKeys(int box, bool numericItem);
// The typing limit of a box in characters; Enter checks it again in bytes of code page 932.
int lengthLimit(int box);

// Whether a typed character passes, text being the box's text before it. Backspace (8) passes
// every filter; Enter (13) only the Any filter.
bool keyPasses(Keys keys, int keyAscii, const QString& text);

// Where Enter sends the focus from a box: the next box of the chain, or kToDiagnosis.
inline constexpr int kToDiagnosis = -1;
int nextBox(int box);

// The text of a box after Enter: trimmed when it fits limit bytes of code page 932; otherwise
// its last character is cut until the trimmed text fits or is empty (a blank left at the end by
// a cut stays).
QString fitToByteLimit(const QString& text, int limit);

// The age box drops blanks, signs, points and everything above "9"; digits and control keys
// pass.
bool ageKeyPasses(int keyAscii);

}  // namespace testitems
