#pragma once

#include <QString>
#include <array>
#include <optional>

// The per-minute Borg values of an RT capture: which slot of the 75 a run minute fills, how a
// value is stored, and where and how large its marker stands on the indicator graph.
namespace live {

// Slots 0..24 hold the pre-walk minutes (slot P is the walk start), 25..49 walk minutes 1..25,
// 50..74 post-walk minutes 1..25. A minute past those blocks gives a slot above 74.
int rtBorgSlot(int runMinute, int preMin, int walkMin);

// The kind of a value press: 1 both parts off, 2 chest only, 3 legs only, 4 the chest half and
// 5 the legs half of a two-value entry (the pad's caption names the legs).
int rtBorgPressKind(int chestMode, int legsMode, bool legsCaption);

// The text of a minute without a rating, as the log keeps a minute that awaits its value: it
// takes part in no Borg result, where a "0" would be a rating.
QString rtBorgUnrated();

// Stores value into the slot of run minute `minute`; an earlier minute still awaiting a value
// stays unrated. Returns the slot, or none for a minute past slot 74, whose value has no place
// in the log and is dropped.
std::optional<int> rtBorgStore(std::array<QString, 75>& table, int minute, int preMin, int walkMin,
                               const QString& value);

// X units per second of the indicator graph for a run of totalMin minutes.
int rtUnitsPerSecond(int totalMin);

// Where the marker of a slot stands: f times the run time at the end of its minute; none for a
// slot outside the run's blocks.
std::optional<double> rtBorgChartX(int slot, int preMin, int walkMin, int postMin, int f);

// Half width and half height of a marker on a run of runSec seconds and a surface yExtent high;
// narrow is the legs marker drawn inside an equal chest marker.
struct RtMarkerSize {
    double halfWidth = 0;
    double halfHeight = 0;
};
RtMarkerSize rtBorgMarkerSize(int runSec, double yExtent, bool narrow);

// The numeric value of a slot's text ("" and non-numbers give 0).
double rtBorgNumber(const QString& text);

// The Borg panel in the walk with the rest-only mode, by the run time.
enum class RtBorgLock {
    // First walk minute: locks only once the value pending at the walk start is confirmed.
    LockWhenConfirmed,
    Lock,
    // The one second after the walk's first post-walk minute: unlock and raise a Borg event.
    UnlockWithEvent,
    Unlock,
};
RtBorgLock rtBorgLock(int runSec, int preMin, int walkMin);

// The seconds of the phase clock "hh:mm:ss": the half-minute window "30".."34" and the minute
// window "00".."04", each wide enough that a 960-ms tick falls into it.
bool rtHalfMinuteWindow(const QString& phaseClock);
bool rtMinuteWindow(const QString& phaseClock);

}  // namespace live
