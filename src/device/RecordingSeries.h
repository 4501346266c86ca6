#pragma once

#include <QString>
#include <vector>

#include "device/RecordingDecode.h"

// The sample series of an opened recording: its decoded samples copied in time order, the device
// codes kept in a flag per sample, unusable runs cleared, and the sample limit of a long one.
namespace device {

// The highest sample index a shown series holds; a recording with more is capped.
constexpr int kSeriesLastIndex = 32767;
// Code of a sample without a usable value.
constexpr int kNoValue = 254;

struct SampleSeries {
    std::vector<int> spo2;
    std::vector<int> spo2Marked;
    std::vector<int> pulse;
    std::vector<int> flag;
    std::vector<QString> time;
};

struct DecodedRecording {
    const std::vector<int>& spo2;
    const std::vector<int>& pulse;
    const std::vector<int>& flag;
    const std::vector<QString>& time;
};

struct SeriesBuild {
    SampleSeries series;
    // The highest index of the series, and the recording's own when it was capped.
    int lastIndex = 0;
    int fullLastIndex = 0;
    bool capped = false;
};

// The series of a recording decoded at 0..lastIndex, with room for `capacity` + 1000 samples.
// A Nonin recording lies in the dump newest first, so its series is the decoded order reversed
// and, when capped, holds its newest samples with their own clock times; a capped Ubix
// recording keeps its first samples. `filterRuns` is false for a recording found to hold almost
// no measured samples.
SeriesBuild buildSeries(SampleLayout layout, const DecodedRecording& decoded, int lastIndex,
                        int capacity, bool filterRuns);

// The shown span of a capped recording: the 36 hours up to its end.
struct RecordingSpan {
    QString startDate;
    QString startTime;
    QString endDate;
    QString endTime;
};
RecordingSpan lastThirtySixHours(const QString& endDate, const QString& endTime);

// The duration text of a capped recording's span.
inline const QString kCappedDuration = QStringLiteral("36:00:00");

}  // namespace device
