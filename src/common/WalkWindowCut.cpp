/*
 * Places a window of rest, walk and recovery on a recording and extends the series where the
 * recording is too short for it. cutWalkWindow turns the phase lengths into samples, finds the
 * walk start and derives the window's ends; then it runs fillWalkStop, pads behind the recording,
 * or leaves the series as they are. The series and copies are references to the caller's
 * containers, so fills and padding outlast the call. restoreCutSeries puts back what fillWalkStop
 * copied. The sample count serves throughout as the index of the last recorded sample.
 */
#include "common/WalkWindowCut.h"

#include <cmath>
#include <type_traits>

#include "common/LiveTimeAxis.h"
#include "platform/Dora.h"

namespace analysis {

namespace {

constexpr qint32 kCutDay = 86400;

// Returns a value, not a reference, so that an index outside the array can yield a default
// element.
template <class Array>
auto cutAt(const Array& v, qint64 i) -> std::decay_t<decltype(v[0])> {
    return i >= 0 && i < qint64(v.size()) ? v[std::size_t(i)] : std::decay_t<decltype(v[0])>{};
}

template <class Array, class T>
void cutPut(Array& v, qint64 i, const T& value) {
    if (i >= 0 && i < qint64(v.size())) {
        v[std::size_t(i)] = value;
    }
}

bool cutDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Time2Num of a sample time; the plain "hh:mm:ss" of a recording is read without the library's
// general parse, which a day-long search would otherwise spend most of its time in.
qint32 cutSeconds(const std::vector<QString>& times, qint64 i) {
    if (i < 0 || i >= qint64(times.size())) {
        return platform::dora::Time2Num(QString());
    }
    const QString& t = times[std::size_t(i)];
    if (t.size() == 8 && t[2] == u':' && t[5] == u':' && cutDigit(t[0]) && cutDigit(t[1]) &&
        cutDigit(t[3]) && cutDigit(t[4]) && cutDigit(t[6]) && cutDigit(t[7])) {
        const auto two = [&t](int at) {
            return (t[at].unicode() - u'0') * 10 + t[at + 1].unicode() - u'0';
        };
        // "10:05:30" gives 36000 + 300 + 30 = 36330.
        return two(0) * 3600 + two(3) * 60 + two(6);
    }
    return platform::dora::Time2Num(t);
}

// The clock of a recording that runs past midnight: a time earlier than its first sample's
// lies on the next day.
struct CutClock {
    qint32 first = -1;
    // With a first sample at 23:50:00 (85800), 00:10:00 (600) becomes 87000, so times compare in
    // recording order across one midnight. Negative values pass unchanged.
    qint32 of(qint32 t) const { return t >= 0 && t < first ? t + kCutDay : t; }
};

// The walk-start clock; it lies on the next day when the recording reaches that time only there.
qint32 cutWalkStart(const std::vector<QString>& times, qint64 count, const QString& text) {
    const CutClock clock{cutSeconds(times, 0)};
    const qint32 t0 = platform::dora::Time2Num(text);
    // The day is added only if the recording gets that far: started at 23:50:00 and ended at
    // 00:30:00 (88200 on this clock), it reaches a walk start of 00:10:00 (87000).
    if (t0 > 0 && t0 < clock.first && clock.of(cutSeconds(times, count)) >= t0 + kCutDay) {
        return t0 + kCutDay;
    }
    return t0;
}

qint32 cutRound(double value) {
    return qint32(std::nearbyint(value));
}

// Makes index last valid in all six series. It grows them but does not shrink them, so longer
// series keep their tail.
void cutResize(CutSeries& s, qint64 last) {
    const std::size_t size = std::size_t(last + 1);
    const auto grow = [size](auto& v) {
        if (v.size() < size) {
            v.resize(size);
        }
    };
    grow(s.spo2);
    grow(s.pulse);
    grow(s.plotSampleNo);
    grow(s.spo2Marked);
    grow(s.time);
    grow(s.plotTime);
}

// An empty or moved sample: its values, its time, and its plot number and time at its index.
void cutWrite(CutSeries& s, qint64 i, int spo2, int pulse, const QString& time) {
    cutPut(s.spo2, i, spo2);
    cutPut(s.pulse, i, pulse);
    cutPut(s.time, i, time);
    cutPut(s.plotSampleNo, i, int(i));
    cutPut(s.plotTime, i, time);
}

struct CutPhases {
    double rest = 0;
    double walk = 0;
    double post = 0;
    qint32 n = 0;
    int preMinutes = 0;
};

// The phases stay fractional and only their sum is rounded. At an interval of 8 s, phases of 1, 6
// and 1 minutes are 7.5 + 45 + 7.5 = 60 samples, where rounding them one by one would give 61. An
// interval of 0 or less is turned away before the divisions.
std::optional<CutPhases> cutPhases(const CutInputs& in) {
    const std::optional<int> pre = live::phaseSeconds(in.preMinutes);
    const std::optional<int> walk = live::phaseSeconds(in.walkMinutes);
    const std::optional<int> post = live::phaseSeconds(in.postMinutes);
    if (!pre || !walk || !post || in.interval <= 0) {
        return std::nullopt;
    }
    const double interval = in.interval;
    CutPhases p;
    p.rest = *pre / interval;
    p.walk = *walk / interval;
    p.post = *post / interval;
    p.n = cutRound(p.rest + p.walk + p.post);
    p.preMinutes = *pre / 60;
    return p;
}

}  // namespace

// Starts at 1 because fillWalkStop leaves element 0 out of its copies. last must not exceed the
// count copied there: beyond it the copies hold 0 and empty times, which would overwrite the
// series. The marked SpO2 series has no copy and stays as it is.
void restoreCutSeries(CutSeries& series, const CutSeriesCopies& copies, qint32 last) {
    for (qint64 c = 1; c <= last; ++c) {
        cutPut(series.spo2, c, cutAt(copies.spo2, c));
        cutPut(series.pulse, c, cutAt(copies.pulse, c));
        cutPut(series.time, c, cutAt(copies.time, c));
        cutPut(series.plotSampleNo, c, cutAt(copies.plotSampleNo, c));
        cutPut(series.plotTime, c, cutAt(copies.plotTime, c));
    }
}

QString walkStartTimeFromCaption(const QString& caption) {
    const qsizetype c = caption.indexOf(QStringLiteral("："));
    if (c < 0) {
        return {};
    }
    // The offsets step over the one-character units between the digit pairs: "：10時05分00秒" gives
    // "10:05:00".
    return caption.mid(c + 1, 2) + u':' + caption.mid(c + 4, 2) + u':' + caption.mid(c + 7, 2);
}

QString walkStopTimeFromCaption(const QString& caption) {
    const qsizetype c = caption.indexOf(QStringLiteral("："));
    if (c < 0) {
        return {};
    }
    return QStringLiteral("00:") + caption.mid(c + 2, 2) + u':' + caption.mid(c + 5, 2);
}

WalkStopFillResult fillWalkStop(const WalkStopFillInputs& in, CutSeries& series,
                                CutSeriesCopies& copies) {
    using platform::dora::Num2Time;
    using platform::dora::Time2Num;
    WalkStopFillResult out;
    const qint64 count = in.sampleCount;
    const qint64 m = in.windowSamples;
    const qint64 last = 2 * (m + count);
    cutResize(series, last);
    const std::size_t size = std::size_t(last + 1);
    // The copies must be complete before the first cutWrite below, because the move after the fill
    // reads its values from them.
    copies.spo2.assign(size, 0);
    copies.pulse.assign(size, 0);
    copies.time.assign(size, QString());
    copies.plotSampleNo.assign(size, 0);
    copies.plotTime.assign(size, QString());
    for (qint64 c = 1; c <= count; ++c) {
        out.copied = true;
        copies.spo2[std::size_t(c)] = cutAt(series.spo2, c);
        copies.pulse[std::size_t(c)] = cutAt(series.pulse, c);
        copies.time[std::size_t(c)] = cutAt(series.time, c);
        copies.plotSampleNo[std::size_t(c)] = cutAt(series.plotSampleNo, c);
        copies.plotTime[std::size_t(c)] = cutAt(series.plotTime, c);
    }

    const qint32 interval = in.interval;
    const CutClock clock{cutSeconds(series.time, 0)};
    const qint32 stopOffset = Time2Num(in.walkStopTime);
    const qint32 stopClock = cutWalkStart(series.time, count, in.walkStartTime) + stopOffset;
    // A stop after the walk's set length leaves nothing of the walk to fill.
    const qint32 remaining = qint32(qint16(in.walkSteps * 60)) - stopOffset;
    out.remainingTime = Num2Time(remaining < 0 ? 0 : remaining);

    qint64 j = 1;
    // Stops with j one past the first sample that lies within an interval of the stop. Recorded
    // from 10:00:00 at 1 s, with the stop at 10:09:00, sample 539 (10:08:59) ends the search and j
    // is 540, the sample of the stop itself.
    while (j <= m + count && clock.of(cutSeconds(series.time, j - 1)) < stopClock - interval) {
        ++j;
    }
    // The stop was not reached: no sample is changed, and firstFilled and fillCount stay 0.
    if (j > m + count) {
        return out;
    }
    out.firstFilled = qint32(j);
    // The end is inclusive. With 120 s left at an interval of 1 s and j = 540, samples 540 to 660
    // are emptied, so fillCount is 121. A negative remainder of at least one interval puts the end
    // before j and fills nothing.
    const qint64 fillLast = cutRound(double(remaining) / interval) + j;
    qint32 k = 0;
    qint32 fillStart = cutSeconds(series.time, j);
    for (qint64 i = j; i <= fillLast; ++i) {
        cutWrite(series, i, kEmptySample, kEmptySample, Num2Time(fillStart + k * interval));
        if (k == 0) {
            fillStart = cutSeconds(series.time, j);
        }
        ++k;
    }
    out.fillCount = k;

    // The moved samples are given new times that count on from the last filled one; the times they
    // were recorded at survive in the copies alone.
    const qint32 lastFilled = cutSeconds(series.time, j + k - 1);
    qint32 k2 = 0;
    for (qint64 jj = j; jj < m + count; ++jj) {
        ++k2;
        const QString time = Num2Time(lastFilled + k2 * interval);
        if (jj < count) {
            // Values come from the copies because the fill may already have emptied these places
            // in the series. Past the recorded count there is nothing to move, so empty samples
            // follow.
            cutWrite(series, k + jj, cutAt(copies.spo2, jj - 1), cutAt(copies.pulse, jj - 1), time);
        } else {
            cutWrite(series, k + jj, kEmptySample, kEmptySample, time);
        }
    }
    return out;
}

CutResult cutWalkWindow(const CutInputs& in, CutSeries& series, CutSeriesCopies& copies) {
    using platform::dora::Num2Time;
    using platform::dora::Time2Num;
    CutResult out;
    const qint64 count = in.sampleCount;
    out.windowSamples = in.sampleCount;
    out.padKind = in.padKind;
    out.walkStartSample = in.walkStartSample;
    const qint32 t0 = cutWalkStart(series.time, count, in.walkStartTime);
    const std::optional<CutPhases> phases = cutPhases(in);
    // A picked position makes the walk-start time unnecessary, but the phase lengths are needed in
    // both cases.
    if ((!in.walkStartPosition && t0 <= 0) || !phases) {
        return out;
    }
    const CutPhases& ph = *phases;
    const qint32 interval = in.interval;
    const bool picked = in.walkStartPosition.has_value();
    // True means the caller must return at once, with the outcome already set. Without a
    // confirmShort callback the answer is false and the cut goes on.
    const auto declined = [&in, &out](ShortPhase phase) {
        if (!in.confirmShort || in.confirmShort(phase)) {
            return false;
        }
        out.outcome = CutOutcome::Declined;
        out.declined = phase;
        return true;
    };

    if (picked) {
        // A position without a plot time is no usable sample; the outcome stays NoWalkStart.
        if (cutAt(series.plotTime, *in.walkStartPosition).isEmpty()) {
            return out;
        }
        out.walkStartSample = *in.walkStartPosition;
    } else {
        // The walk start is the first sample from index 2 on at or after the walk-start time.
        const CutClock clock{cutSeconds(series.time, 0)};
        for (qint64 i = 1; i <= count; ++i) {
            if (clock.of(cutSeconds(series.time, i + 1)) >= t0) {
                out.walkStartSample = double(i + 1);
                break;
            }
        }
    }
    const double w = out.walkStartSample;

    double s = 0;
    out.preRestSamples = cutRound(ph.rest);
    // A rest of 60 samples before a walk start at sample 45 lacks 15, and the window starts at 0.
    // With the walk start at 300 it fits, and the window starts at 240.
    if (ph.rest > std::nearbyint(w)) {
        out.preRestShortfall = cutRound(ph.rest - std::nearbyint(w));
        if (declined(ShortPhase::PreRest)) {
            return out;
        }
        if (!picked) {
            out.padKind = 1;
        }
    } else {
        s = w - ph.rest;
        out.clearShortfallKeep = true;
    }
    out.rangeStart = s;
    out.rangeStartIndex = cutRound(s);
    if (cutAt(series.time, out.rangeStartIndex).isEmpty()) {
        out.outcome = CutOutcome::NoWindowStart;
        return out;
    }

    const double rs = out.preRestSamples;
    double e = 0;
    // With s = 240, a rest of 60, a walk of 360 and a recovery of 180, the window ends at 840. A
    // count of 900 covers it (kind 0), 700 still covers the walk's end at 660 (kind 1), and 500
    // does not (kind 2).
    if (s + rs + ph.walk + ph.post <= double(count)) {
        e = s + rs + ph.walk + ph.post;
        out.postRestSamples = cutRound(ph.post);
        out.cutKind = 0;
    } else {
        e = s + rs + ph.walk;
        out.cutKind = s + rs + ph.walk <= double(count) ? 1 : 2;
    }

    // A walk-stop fill takes the place of the padding, so the questions about a short recovery or
    // walk are not asked. Here and after padding the range indices become 0 to n, while rangeStart
    // keeps the start found above for the windowFirst search.
    if (in.walkStopFill) {
        WalkStopFillInputs fill;
        fill.sampleCount = in.sampleCount;
        fill.interval = interval;
        fill.windowSamples = ph.n;
        fill.walkStartTime = in.walkStartTime;
        fill.walkStopTime = in.walkStopTime;
        fill.walkSteps = in.walkSteps;
        out.walkStop = fillWalkStop(fill, series, copies);
        out.postRestSamples = cutRound(ph.post);
        out.rangeStartIndex = 0;
        e = ph.n;
        out.cutKind = 0;
    } else if (out.cutKind != 0) {
        // Both this question and the refusal below come before cutResize, so an abandoned cut
        // leaves the series unchanged.
        if (declined(out.cutKind == 1 ? ShortPhase::Recovery : ShortPhase::Walk)) {
            return out;
        }
        // A pre-walk rest of 5 minutes needs 300 s, so 200 samples at 1 s are refused, as is a
        // rest of under one minute. The 64-bit products keep long recordings from overflowing.
        if (out.cutKind == 2 &&
            (qint64(ph.preMinutes) * 60 > qint64(interval) * count || ph.preMinutes == 0)) {
            out.outcome = CutOutcome::Refused;
            return out;
        }
        out.postRestSamples = cutRound(ph.post);
        cutResize(series, 2 * (ph.n + count));
        // `count` is the last recorded index: the padding starts behind it.
        for (qint64 d = count + 1; d <= ph.n + count; ++d) {
            cutWrite(series, d, kEmptySample, kEmptySample,
                     Num2Time(cutSeconds(series.time, d - 1) + interval));
        }
        out.rangeStartIndex = 0;
        e = ph.n;
    }
    // Without a picked start, a pad kind of 1 set for a short rest, or a nonzero one passed in, is
    // kept.
    if (out.padKind == 0 || picked) {
        out.padKind = out.cutKind;
    }

    out.rangeEndIndex = cutRound(e);
    if (out.rangeEndIndex < out.rangeStartIndex) {
        std::swap(out.rangeStartIndex, out.rangeEndIndex);
        out.rangeStart = out.rangeStartIndex;
    }
    out.rangeStartSample = cutAt(series.plotSampleNo, out.rangeStartIndex);
    out.rangeEndSample = cutAt(series.plotSampleNo, out.rangeEndIndex);

    const qint32 startSeconds = cutSeconds(series.time, out.rangeStartIndex);
    const qint32 endSeconds = cutSeconds(series.time, out.rangeEndIndex);
    // An end time earlier than the start time means the window crosses midnight.
    const qint32 span = endSeconds - startSeconds + (endSeconds < startSeconds ? kCutDay : 0);
    const qint32 d = cutRound(double(span) / interval);
    if (d != ph.n) {
        // With n = 600, a span of 590 intervals leaves a shortfall of 9; spans of 600 and 599 both
        // leave 0.
        out.tailShortfall = ph.n - d - 1;
    }
    out.windowSamples = ph.n;

    const qint64 q = qint64(in.windowFirst) + count;
    const QString firstTime = cutAt(series.time, cutRound(out.rangeStart));
    out.windowFirst = 0;
    // Times are compared as text and the first match wins, so of several samples with the same
    // time the earliest is taken. Without a match windowFirst stays 0.
    for (qint64 i = 0; i <= q && i < qint64(series.time.size()); ++i) {
        if (series.time[std::size_t(i)] == firstTime) {
            out.windowFirst = qint32(i);
            break;
        }
    }
    out.graphWalkStartTime = cutAt(series.time, cutRound(w));
    out.windowEndTime = cutAt(series.time, out.rangeEndIndex);

    const int post = out.postRestSamples.value_or(0);
    // With a rest of 60, a recovery of 180 and n = 600, the walk band runs from 60 to 420 and the
    // recovery ends at 600. A tail shortfall of 9 moves the last two to 411 and 591.
    out.bandRestStart = picked ? 0 : out.preRestShortfall;
    out.bandWalkStart = out.preRestSamples;
    out.bandWalkEnd = int(ph.n - post - out.tailShortfall);
    out.bandRestEnd = int(ph.n - out.tailShortfall);
    out.outcome = CutOutcome::Built;
    return out;
}

}  // namespace analysis
