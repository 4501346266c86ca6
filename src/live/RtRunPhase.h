#pragma once

#include <QString>
#include <array>
#include <optional>

// The RT-capture run on its time axis: the phase bounds, what the clock panel shows, the
// count-down before the walk, and the times the rest, lap and stop marks keep.
namespace live {

// P, W and E: the end of the pre-walk rest, of the walk and of the post-walk rest in seconds,
// each in 16-bit arithmetic as the run has always counted them.
struct RtBounds {
    int pre = 0;
    int walk = 0;
    int end = 0;
};
RtBounds rtBounds(int preRestMin, int walkMin, int postRestMin);

// 1 pre-walk rest (t < P), 2 walk (P <= t <= W), 3 post-walk rest (W < t < E), 4 over.
int rtPhase(int t, const RtBounds& b);

// The clock panel of a phase: the captions of Frame5(1) and Frame5(3), the texts of Label1(3)
// and Label1(6), and the time since the phase began as "mm分ss秒".
struct RtClockPanel {
    QString sinceCaption;
    QString sinceText;
    QString untilCaption;
    QString untilText;
    QString phaseElapsed;
};
RtClockPanel rtClockPanel(int t, const RtBounds& b);

// The count-down in the last 30 seconds of the pre-walk rest, by exact second. It differs from
// the live test's (no hiding at 26 and 16, no captions for 9 to 4, two blanks before a digit).
struct RtCountDown {
    QString status;
    QString sound;  // empty: none
    int volumeSlot = 0;
    bool holdsTicks = false;  // the 11-second hold of the tick sound from 10 seconds before
};
std::optional<RtCountDown> rtCountDown(int t, int pre);

// The first slot from `from` to `last` that still awaits a Borg value ("100"); `from` when
// none does.
int rtAwaitedSlot(const std::array<QString, 75>& table, int from, int last);

// The Borg table of a run: "100" for every minute of its phases, "200" for the others.
void rtBorgSlotsFill(std::array<QString, 75>& table, int preRestMin, int walkMin, int postRestMin);

// A mark's time floored to the device interval; an interval below 1 leaves it as it is.
int rtMarkerTime(int seconds, int intervalSec);

// "mm分ss秒" of a lap-clock reading "hh:mm:ss", floored to the device interval; hours dropped.
QString rtLapText(const QString& lapClock, int intervalSec);

// The x position of RT time t on the indicator graph of extent `width`.
int rtGraphX(double width, int t, int timeScale, int totalMin);

// The lap table keeps laps 1..20; the lap button stops there.
inline constexpr int kRtMaxLaps = 20;

}  // namespace live
