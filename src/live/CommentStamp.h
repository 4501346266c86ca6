#pragma once

#include <QString>
#include <array>

// The comment window's phase stamp and its comment time times.
namespace live {

// "開始前" before any live phase; else the phase mark and the minutes and seconds elapsed in
// that phase ("歩__04分05秒"), whole hours dropped. elapsed counts samples since the test window
// began, one per second.
QString commentStamp(int livePhase, long elapsed, int preRestSteps, int walkSteps);

// The first free slot of 1..10 takes the position; 0 leaves the slot free. False when every
// slot is used.
bool commentSlotFill(std::array<int, 11>& times, long position);

}  // namespace live
