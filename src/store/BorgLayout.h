#pragma once

#include "store/TestRecord.h"

// The two layouts of the per-minute chest Borg values in a test record: the older one of 13
// values (4 pre-walk rest minutes, 6 walk minutes, 3 recovery minutes) and the 75 minute slots
// (rest 0..24, walk 25..49, recovery 50..74), whose record carries a marker in element 75.
namespace store {

constexpr double kBorgSlotLayoutMarker = 21;

// The minute slot of element e (0..12) of the older layout.
int olderBorgSlot(int element);

// True when chest elements 0..75 all hold 0: nothing marks the record as one of 75 slots.
bool isOlderBorgLayout(const Test_Record& r);

// Moves the 13 older values into their minute slots, zeroes every other chest slot and sets the
// marker. The legs are left as they are.
void convertOlderBorgLayout(Test_Record& r);

// Marks a record whose chest slots are written from the 75 minute boxes, so that one in which no
// chest value was entered is not taken for the older layout.
void markBorgSlotLayout(Test_Record& r);

}  // namespace store
