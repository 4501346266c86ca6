#pragma once

#include <QString>
#include <functional>
#include <vector>

// The live series: one SpO2, pulse and time per sample from index 0, 255 = no value, and the
// number of samples stored, which is also the index of the next one.
namespace live {

struct LiveSeries {
    std::vector<int>& spo2;
    std::vector<int>& pulse;
    std::vector<QString>& time;
    int& count;

    // Stores at an index, making room when the series is full: a measurement that runs longer
    // than planned loses no sample.
    void store(int index, int spo2Value, int pulseValue, const QString& timeText);
    // The time of the last stored sample; empty before the first.
    QString lastTime() const;
    // A second record within the clock second of the last stored sample (from the third
    // sample on) is not stored.
    bool repeatsLastSecond(const QString& stamp) const;
};

// The gap filler: when the record's stamp lies more than one communication interval after the
// last stored sample, samples without value (255) are added, one interval apart, until the
// stamp is within one series interval of the last one added. The stamp is read again after
// each added sample, since window events run in between (and may take further records).
// Nothing happens before the fourth sample. gapFilled becomes 1 after a filled gap and 0 when
// the stamp came within the interval; it is left alone before the fourth sample.
struct GapFill {
    int commIntervalSec = 1;
    int sampleIntervalSec = 1;
    std::function<QString()> stamp;
    std::function<void()> letEventsRun;
};
void fillGap(LiveSeries& series, const GapFill& fill, int& gapFilled);

}  // namespace live
