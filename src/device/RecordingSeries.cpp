/*
 * Builds the shown series from decoded samples, with separate copying and filtering for each
 * layout. buildSeries sizes the arrays, applies the sample limit, copies, and then clears unusable
 * values in place, so the order of these steps decides the result. Cleared values become kNoValue,
 * while spo2Marked keeps the SpO2 as decoded. The span of a capped recording is worked out
 * separately, from its end alone.
 */
#include "device/RecordingSeries.h"

#include <algorithm>

#include "platform/Dora.h"

namespace device {

namespace {

constexpr int kRecSeriesSpare = 1000;

bool recSeriesDeviceCode(int pulse) {
    return pulse == 254 || pulse == 255 || pulse == 450;
}

// Pulses above 200 come from the device halved around 200.
int recSeriesExpandedPulse(int pulse) {
    // A raw 210 becomes 220 and 250 becomes 300. Device codes must be sorted out beforehand, since
    // 254 would turn into 308.
    return pulse > 200 && pulse < 500 ? 2 * pulse - 200 : pulse;
}

// Leaves spo2Marked and time alone, so the decoded reading and its clock survive the clearing.
void recSeriesClear(SampleSeries& s, int i) {
    s.pulse[std::size_t(i)] = kNoValue;
    s.spo2[std::size_t(i)] = kNoValue;
    s.flag[std::size_t(i)] = kNoValue;
}

template <class T>
const T* recSeriesAt(const std::vector<T>& values, int i) {
    // Null for an index outside the vector, which lets the copy loops skip samples that a shorter
    // decoded array lacks.
    return i >= 0 && i < int(values.size()) ? &values[std::size_t(i)] : nullptr;
}

void recSeriesCopyNonin(const DecodedRecording& d, int last, SampleSeries& s) {
    for (int i = last; i >= 0; --i) {
        // Decoded sample 0 is the newest and lands at the end. In a capped recording, last is
        // below the decoded last index, so the oldest samples are the ones left out.
        const int j = last - i;
        const int* spo2 = recSeriesAt(d.spo2, i);
        const int* pulse = recSeriesAt(d.pulse, i);
        const int* flag = recSeriesAt(d.flag, i);
        if (spo2 == nullptr || pulse == nullptr || flag == nullptr) {
            continue;
        }
        s.spo2Marked[std::size_t(j)] = *spo2;
        s.spo2[std::size_t(j)] = *spo2;
        s.flag[std::size_t(j)] = *flag;
        // A device code replaces pulse, SpO2 and flag alike, so the later filter sees the gap in
        // each of them; only spo2Marked still holds the SpO2 read beside it.
        if (recSeriesDeviceCode(*pulse)) {
            s.pulse[std::size_t(j)] = *pulse;
            s.spo2[std::size_t(j)] = *pulse;
            s.flag[std::size_t(j)] = *pulse;
        } else {
            s.pulse[std::size_t(j)] = recSeriesExpandedPulse(*pulse);
        }
    }
}

void recSeriesCopyUbix(const DecodedRecording& d, int last, SampleSeries& s) {
    for (int i = 0; i <= last; ++i) {
        const int* spo2 = recSeriesAt(d.spo2, i);
        const int* pulse = recSeriesAt(d.pulse, i);
        const int* flag = recSeriesAt(d.flag, i);
        const QString* time = recSeriesAt(d.time, i);
        if (spo2 == nullptr || pulse == nullptr || flag == nullptr || time == nullptr) {
            continue;
        }
        s.spo2Marked[std::size_t(i)] = *spo2;
        s.spo2[std::size_t(i)] = *spo2;
        s.flag[std::size_t(i)] = *flag;
        s.pulse[std::size_t(i)] = *pulse;
        s.time[std::size_t(i)] = *time;
    }
}

// A gap clears the short run before it whole, and the first sample of a longer one.
void recSeriesFilterNonin(SampleSeries& s, int last) {
    int run = 0;
    for (int i = 0; i <= last; ++i) {
        int& pulse = s.pulse[std::size_t(i)];
        // Only 254 and 255 end a run; a pulse of 450 counts as part of it.
        if (pulse != 254 && pulse != 255) {
            ++run;
            continue;
        }
        if (pulse == 255) {
            pulse = kNoValue;
        }
        if (s.spo2[std::size_t(i)] == 255) {
            s.spo2[std::size_t(i)] = kNoValue;
        }
        // A gap at 10 after three samples clears 7, 8 and 9; after five samples it clears only 5.
        // A run that reaches the end of the series without a gap is not touched.
        if (run > 3) {
            recSeriesClear(s, i - run);
        } else {
            for (int k = 1; k <= run; ++k) {
                recSeriesClear(s, i - k);
            }
        }
        run = 0;
    }
}

bool recSeriesUbixUsable(int pulse, int spo2) {
    return pulse != 251 && pulse != 252 && pulse != 253 && pulse >= 20 && spo2 != 101 &&
           spo2 != 102 && spo2 != 103 && spo2 >= 20;
}

void recSeriesFilterUbix(SampleSeries& s, int last) {
    for (int i = 0; i <= last; ++i) {
        // Pulse and SpO2 are dropped together when either is unusable, while the flag keeps its
        // decoded value.
        if (!recSeriesUbixUsable(s.pulse[std::size_t(i)], s.spo2[std::size_t(i)])) {
            s.pulse[std::size_t(i)] = kNoValue;
            s.spo2[std::size_t(i)] = kNoValue;
        }
    }
}

void recSeriesPulseCeiling(SampleSeries& s, int last) {
    for (int i = 0; i <= last; ++i) {
        const int pulse = s.pulse[std::size_t(i)];
        // Expansion lets 250 through as 300, but 251 becomes 302 and is cleared. The code 450 is
        // exempt and stays visible.
        if (pulse > 300 && pulse != 450) {
            recSeriesClear(s, i);
        }
    }
}

// Sample j of the series is the recording's sample first + j in time order.
void recSeriesTimesNonin(const DecodedRecording& d, int first, int last, SampleSeries& s) {
    for (int j = 0; j <= last; ++j) {
        // The decoded times already run forward while the values were reversed, so times are
        // copied in their own order. With a full last index of 40000 the first is 7233, and sample
        // 32767 gets time 40000.
        if (const QString* time = recSeriesAt(d.time, first + j)) {
            s.time[std::size_t(j)] = *time;
        }
    }
}

}  // namespace

SeriesBuild buildSeries(SampleLayout layout, const DecodedRecording& decoded, int lastIndex,
                        int capacity, bool filterRuns) {
    SeriesBuild build;
    // The extra element makes room for index capacity + 1000, and a negative capacity counts as 0.
    const std::size_t size = std::size_t(std::max(capacity, 0) + kRecSeriesSpare + 1);
    SampleSeries& s = build.series;
    s.spo2.assign(size, 0);
    s.spo2Marked.assign(size, 0);
    s.pulse.assign(size, 0);
    s.flag.assign(size, 0);
    s.time.assign(size, QString());
    build.lastIndex = lastIndex;
    build.fullLastIndex = lastIndex;
    if (lastIndex > kSeriesLastIndex + 1) {
        build.lastIndex = kSeriesLastIndex;
        build.capped = true;
    }
    // Bounds the loops below to the arrays, whatever index the recording reports.
    const int last = std::min(build.lastIndex, int(size) - 1);
    if (layout == SampleLayout::Nonin) {
        recSeriesCopyNonin(decoded, last, s);
        if (filterRuns) {
            recSeriesFilterNonin(s, last);
        }
        // Runs after the run filter: a pulse cleared here becomes 254, which the filter would
        // otherwise take for a gap and clear its neighbours too. It applies even when filterRuns
        // is false.
        recSeriesPulseCeiling(s, last);
        recSeriesTimesNonin(decoded, build.capped ? build.fullLastIndex - kSeriesLastIndex : 0,
                            last, s);
    } else {
        recSeriesCopyUbix(decoded, last, s);
        if (filterRuns) {
            recSeriesFilterUbix(s, last);
        }
    }
    return build;
}

RecordingSpan lastThirtySixHours(const QString& endDate, const QString& endTime) {
    constexpr qint32 kHalfDay = 43200;
    const qint32 end = platform::dora::Time2Num(endTime);
    const qint32 day = platform::dora::JDate2Num(endDate);
    RecordingSpan span{QString(), QString(), endDate, endTime};
    // Going back 36 hours is a day and a half, so an end before noon reaches two dates back: 10:00
    // gives 22:00 two days earlier, while 15:00 gives 03:00 of the day before.
    if (end < kHalfDay) {
        span.startTime = platform::dora::Num2Time(end - kHalfDay + 86400);
        span.startDate = platform::dora::JNum2Date(day - 2);
    } else {
        span.startTime = platform::dora::Num2Time(end - kHalfDay);
        span.startDate = platform::dora::JNum2Date(day - 1);
    }
    return span;
}

}  // namespace device
