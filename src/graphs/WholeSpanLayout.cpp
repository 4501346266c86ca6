/*
 * Turns the walk test's phase minutes and start time into sample positions within a whole
 * recording. spanWalkStartSeconds gives a time of day, spanRestStart looks that time up among the
 * plot times, and spanBands adds the counts from spanProtocol to the position found. spanMarkRests
 * works apart from these, on the SpO2 values themselves. Nothing is kept between calls.
 */
#include "graphs/WholeSpanLayout.h"

#include <algorithm>
#include <cmath>

#include "common/FieldNumbers.h"
#include "common/LiveGraphScale.h"
#include "common/LiveTimeAxis.h"

namespace graphs {

namespace {

constexpr int kSpanRestMark = 355;

}  // namespace

std::optional<SpanProtocol> spanProtocol(const QString& preMinutes, const QString& walkMinutes,
                                         const QString& postMinutes, int interval) {
    const std::optional<int> pre = live::phaseSeconds(preMinutes);
    const std::optional<int> walk = live::phaseSeconds(walkMinutes);
    const std::optional<int> post = live::phaseSeconds(postMinutes);
    if (!pre || !walk || !post || interval == 0) {
        return std::nullopt;
    }
    const double ci = interval;
    // The total is converted from the undivided sum, so it need not equal the three converted
    // phases added up: three phases of 100 s at interval 7 hand over 42.86 for the total and 14.29
    // for each phase.
    const std::optional<int> total = mainwindow::wholeNumber16(*pre / ci + *walk / ci + *post / ci);
    const std::optional<int> preS = mainwindow::wholeNumber16(*pre / ci);
    const std::optional<int> walkS = mainwindow::wholeNumber16(*walk / ci);
    const std::optional<int> postS = mainwindow::wholeNumber16(*post / ci);
    if (!total || !preS || !walkS || !postS) {
        return std::nullopt;
    }
    return SpanProtocol{*total, *preS, *walkS, *postS};
}

int spanScaleWidth(int protocolSamples, int windowSamples) {
    return protocolSamples < windowSamples ? windowSamples : protocolSamples;
}

int spanWalkStartSeconds(const SpanWalkStart& start, store::PlotRead<QString> plotTime) {
    const QString clock = start.clock.trimmed();
    if (!clock.isEmpty()) {
        return live::sampleSeconds(clock);
    }
    // A negative position counts as 0, and one past the plot times gives an empty origin instead
    // of an out-of-range read.
    const std::size_t first = std::size_t(std::max(start.savedWindowFirst, 0));
    const QString origin = first < plotTime.size() ? plotTime[first] : QString();
    return live::sampleSeconds(origin) + live::sampleSeconds(start.offset.trimmed());
}

int spanRestStart(int walkStartSeconds, store::PlotRead<QString> plotTime, int windowSamples,
                  const QString& preMinutes, int interval) {
    const double preRest =
        interval == 0 ? 0 : live::phaseSeconds(preMinutes).value_or(0) / double(interval);
    // The bound is inclusive, so position windowSamples is looked at too if it has a time. Without
    // plot times it is -1 and the loop does not run.
    const int last = std::min(windowSamples, static_cast<int>(plotTime.size()) - 1);
    for (int j = 0; j <= last; ++j) {
        if (live::sampleSeconds(plotTime[std::size_t(j)]) >= walkStartSeconds) {
            // The result can be negative when the recording began during the rest: a walk found at
            // j = 3 with 12 samples of rest gives -9.
            return static_cast<int>(std::nearbyint(j - preRest));
        }
    }
    return windowSamples + 1;
}

SpanBands spanBands(int restStart, const SpanProtocol& p) {
    // With restStart 5 and counts 12, 72 and 12 the bands are 5, 17, 89 and 101; the protocol's
    // total plays no part.
    return {restStart, restStart + p.preRest, restStart + p.preRest + p.walk,
            restStart + p.preRest + p.walk + p.recovery};
}

void spanMarkRests(std::vector<int>& marked, const std::vector<int>& spo2, int windowFirst,
                   int windowSamples, int sampleCount, int markerCount,
                   const std::array<int, 11>& starts, std::array<int, 11>& ends) {
    // The leading 1LL makes the whole sum 64-bit, so large int counts cannot overflow before the
    // test below.
    const long long size = 1LL + windowSamples + windowFirst + sampleCount + 3000;
    if (size <= 0) {
        return;
    }
    marked.resize(std::size_t(size));
    const long long copied =
        std::min<long long>(1LL + windowSamples + windowFirst, static_cast<long long>(spo2.size()));
    std::copy_n(spo2.begin(), std::max(copied, 0LL), marked.begin());
    for (int n = 1; n <= std::min(markerCount, 10); ++n) {
        if (starts[std::size_t(n)] == 0) {
            break;
        }
        if (ends[std::size_t(n)] == 0) {
            ends[std::size_t(n)] = starts[std::size_t(n)];
        }
        // A negative start is marked from 0, and an end beyond the vector stops at its last
        // element.
        for (long long k = std::max(starts[std::size_t(n)], 0);
             k <= ends[std::size_t(n)] && k < size; ++k) {
            marked[std::size_t(k)] = kSpanRestMark;
        }
    }
}

}  // namespace graphs
