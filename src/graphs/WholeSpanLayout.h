#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "store/PlotRead.h"

// Where the walk test lies inside a whole recording: the protocol's sample counts, the x scale
// that fits both the protocol and the recording, the plot position at which the test's rest
// starts, and the rest breaks marked in the SpO2 series.
namespace graphs {

struct SpanProtocol {
    int total = 0;
    int preRest = 0;
    int walk = 0;
    int recovery = 0;
};

// Nothing when a phase's minutes cannot be read or the interval is 0.
std::optional<SpanProtocol> spanProtocol(const QString& preMinutes, const QString& walkMinutes,
                                         const QString& postMinutes, int interval);

// The x axis spans at least the protocol; a longer recording widens it.
int spanScaleWidth(int protocolSamples, int windowSamples);

struct SpanWalkStart {
    // The walk start's clock time when it is known ("" or blanks when not).
    QString clock;
    // Otherwise the walk start lies this long ("hh:mm:ss") after the time at plot position
    // `savedWindowFirst`.
    QString offset;
    int savedWindowFirst = 0;
};

// Seconds of the day at which the walk started.
int spanWalkStartSeconds(const SpanWalkStart& start, store::PlotRead<QString> plotTime);

// Plot position of the test's rest start: the first position whose time is at or after the walk
// start, less the pre-walk rest; one past the recording when no position gets there.
int spanRestStart(int walkStartSeconds, store::PlotRead<QString> plotTime, int windowSamples,
                  const QString& preMinutes, int interval);

struct SpanBands {
    int restStart = 0;
    int walkStart = 0;
    int walkEnd = 0;
    int restEnd = 0;
};
SpanBands spanBands(int restStart, const SpanProtocol& protocol);

// The SpO2 series with 355 over every rest marker (slots 1 to 10, a start of 0 ends them; an
// end of 0 becomes the start and is written back), sized to hold the whole recording.
void spanMarkRests(std::vector<int>& marked, const std::vector<int>& spo2, int windowFirst,
                   int windowSamples, int sampleCount, int markerCount,
                   const std::array<int, 11>& starts, std::array<int, 11>& ends);

}  // namespace graphs
