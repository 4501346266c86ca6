#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

// Rest ranges of the shown recording: the sample arithmetic of a range, its rest-table texts, the
// 355 marks and the steps back and forth through the ranges made.
namespace graphs::rest {

// The mark of a sample inside a rest range.
constexpr int kRestMark = 355;
constexpr int kMaxRanges = 10;
// Ranges with a row in the rest table.
constexpr int kTableRows = 5;

// The rest-table texts from the phase read-out ("   歩行中 _ 04：30", "休憩範囲 _ 01：05"):
// its last six characters are minutes, "：" and seconds.
QString startText(const QString& readout);   // "( 04:30 )"
QString lengthText(const QString& readout);  // "01分05秒"

// Samples from the time text first to last (a day added when last is earlier, across midnight)
// at interval seconds, rounded halves to even; 0 for no interval.
int lengthSamples(const QString& first, const QString& last, int interval);

// The first sample from 0 to lastIndex whose time is time; 0 when none is.
int startSample(const std::vector<QString>& times, const QString& time, int lastIndex);

// Which of "－" and "＋" are enabled; none leaves a button as it is.
struct StepButtons {
    std::optional<bool> back;
    std::optional<bool> forward;
};
// The buttons for n ranges made: entering the editor and after a range was added.
StepButtons stepButtonsFor(int made);

// 355 on samples first..last, stopping before sampleCount and the end of the series.
void markRange(std::vector<int>& marked, int first, int last, int sampleCount);
// Each marked sample of first..last gets its SpO2 value back.
void unmarkRange(std::vector<int>& marked, const std::vector<int>& spo2, int first, int last);

// The ranges in force and made.
struct Ranges {
    int count = 0;  // in force
    int made = 0;   // held in start/end; "＋" brings ranges back up to it
    std::array<int, 11> start{};
    std::array<int, 11> end{};
};

// What a step asks of the window.
struct StepOutcome {
    bool redraw = false;
    StepButtons buttons;
    // The rest-table row whose texts are emptied, or none.
    std::optional<int> clearedRow;
};

// "－": the last range in force is taken back; its samples alone are unmarked.
StepOutcome stepBack(Ranges& ranges, std::vector<int>& marked, const std::vector<int>& spo2);
// "＋": the next range taken back is marked again.
StepOutcome stepForward(Ranges& ranges, std::vector<int>& marked, int sampleCount);

// The marks of a stored test's ranges on a copy of the SpO2 series: the series up to
// lastWindowIndex copied, the marked series kept at least lastWindowIndex + sampleCount + 1 long,
// then ranges 1..count marked, stopping at the first empty start.
void loadMarks(std::vector<int>& marked, const std::vector<int>& spo2, const Ranges& ranges,
               int lastWindowIndex, int sampleCount);

}  // namespace graphs::rest
