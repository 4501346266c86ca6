#pragma once

#include <array>

// Minutes without a Borg rating in a test record. Such a minute keeps the 0 that the record has
// always held for it, so every reader that knows no more sees what it always saw; beside it,
// elements 76 to 78 of the same table, which no reader uses, mark the unrated minutes of the
// rest, walk and recovery blocks (bit m of element 76 + b for slot 25 b + m).
namespace store {

using BorgTable = std::array<double, 90>;
using BorgUnratedSlots = std::array<bool, 75>;

// Writes the marks of the table's unrated slots. A slot in `kept` (a box outside the protocol,
// whose shown "0" is no rating) keeps the mark the table holds, so a save of an unchanged test
// writes back what it read.
void markUnratedBorg(BorgTable& table, const BorgUnratedSlots& unrated,
                     const BorgUnratedSlots& kept = {});

// True for a slot that is marked unrated and still holds 0: a rating written over the mark by a
// program that does not know it counts, and a file without marks has every slot rated.
bool unratedBorg(const BorgTable& table, int slot);

}  // namespace store
