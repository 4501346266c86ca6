/*
 * Converts events logged on the PC clock into sample indexes of a recording with its own clock.
 * matchCapture comes first: it finds the first valid sample and the offset from it to the
 * capture's rest start. A Placement carries those two values, and samplePosition applies it to
 * each rest and comment time. markRests and restListCaptions then work on the RestMarks built that
 * way, while walkStartPoint goes back to the MatchResult. The remaining functions turn stored
 * texts into what is shown.
 */
#include "live/RtMerge.h"

#include <cmath>
#include <limits>

#include "platform/Dora.h"
#include "store/TimeText.h"

namespace live::rtmerge {

using platform::dora::Time2Num;
using store::trimBlanks;

namespace {

constexpr qint64 kDay = 86400;
constexpr int kRestMark = 355;

// A date that is no date counts as day 0, so two equal non-dates still meet.
qint64 mergeDay(const QString& date) {
    return platform::dora::JDate2Num(trimBlanks(date));
}

// If either date cannot be read, the trimmed texts must be equal. Otherwise the capture day may be
// any day from the recording's start to its last sample, so a capture begun after midnight still
// meets a recording started the evening before.
bool mergeDatesMeet(const QString& testDate, const QString& recordingDate, qint64 lastDay) {
    const qint64 capture = mergeDay(testDate);
    const qint64 start = mergeDay(recordingDate);
    if (capture == 0 || start == 0) {
        return trimBlanks(testDate) == trimBlanks(recordingDate);
    }
    return capture >= start && capture <= lastDay;
}

// Characters first..first+1 (counted from 1) of text.
QString mergePair(const QString& text, int first) {
    // Positions below 1 are refused because mid would otherwise return a cut-off piece of the
    // beginning.
    return first < 1 ? QString() : text.mid(first - 1, 2);
}

// The moment of each sample time of a recording that started on a date. A sample time earlier
// than the last valid one has passed midnight: from then on it lies one day further on. A text
// that is no time has no moment.
class MergeDays {
public:
    // lastTime: the time of day already passed on startDay, -1 for none.
    explicit MergeDays(qint64 startDay, qint32 lastTime = -1)
        : m_base(startDay * kDay), m_last(lastTime) {}

    // Call it once per sample and in order, since any drop in the time of day counts as midnight.
    // After 23:59:58 (86398), 00:00:01 adds 86400 to the base, so the moment moves on by 3 s. An
    // equal time is no drop.
    std::optional<Moment> next(const QString& time) {
        const qint32 t = Time2Num(time);
        if (t < 0) {
            return std::nullopt;
        }
        if (m_last >= 0 && t < m_last) {
            m_base += kDay;
        }
        m_last = t;
        return m_base + t;
    }

private:
    // Midnight of the day currently reached, in seconds from day 0.
    Moment m_base;
    qint32 m_last;
};

}  // namespace

// recording.times must point to a series. The date is judged before the times, so DateMismatch
// wins over the other outcomes; a return that sets no outcome leaves NoStart.
MatchResult matchCapture(const QString& testDate, const QString& restStartTime,
                         const Recording& recording) {
    MatchResult result;
    const std::vector<QString>& times = *recording.times;
    // Limits the search to samples that exist; an empty series gives -1 and the loop does not run.
    const int last = std::min<int>(recording.windowSamples, int(times.size()) - 1);
    const qint64 startDay = mergeDay(recording.startDate);
    const qint32 restTime = Time2Num(trimBlanks(restStartTime));
    result.restStart = mergeDay(testDate) * kDay + restTime;

    // One pass finds the first sample with a time, the day the recording ends on and the first
    // sample within one interval of the capture's start.
    MergeDays days(startDay);
    std::optional<Moment> first;
    // Without a valid sample the recording counts as ending on the day it started.
    Moment lastMoment = startDay * kDay;
    int present = -1;
    for (int i = 0; i <= last; ++i) {
        const std::optional<Moment> m = days.next(times[std::size_t(i)]);
        if (!m) {
            continue;
        }
        if (!first) {
            first = m;
            result.firstValid = i;
        }
        lastMoment = *m;
        // Both ends are included: with an interval of 5 s and a rest start at 10:00:02, samples
        // from 09:59:57 to 10:00:07 qualify, and the earliest one is kept.
        if (present < 0 && *m >= result.restStart - recording.interval &&
            *m <= result.restStart + recording.interval) {
            present = i;
        }
    }
    if (!mergeDatesMeet(testDate, recording.startDate, lastMoment / kDay)) {
        result.outcome = Match::DateMismatch;
        return result;
    }
    // A rest start that is no time has spoiled restStart above, so it has to be turned away before
    // the offset is worked out.
    if (!first || result.firstValid >= recording.windowSamples || restTime < 0) {
        return result;
    }
    // A first sample at 10:00:00 and a rest start at 10:01:30 give 90.
    result.offset = result.restStart - *first;
    // An offset of 0 is Late as well: the oximeter must have started at least one second earlier,
    // even if a sample lies close enough.
    if (result.offset < 1) {
        result.outcome = Match::Late;
    } else if (present >= 0 && present < recording.windowSamples) {
        result.outcome = Match::Ok;
    }
    return result;
}

// d must not be 0.
qint64 nearestEven(qint64 x, qint64 d) {
    if (d < 0) {
        x = -x;
        d = -d;
    }
    qint64 q = x / d;
    qint64 r = x % d;
    // Integer division cuts towards zero, so a negative remainder is moved into 0..d-1 first. For
    // -7 / 2, q = -3 and r = -1 become -4 and 1; the half then stays at the even -4.
    if (r < 0) {
        --q;
        r += d;
    }
    // 5 / 2 is a half with an even q and stays 2; 7 / 2 has q = 3 and goes up to 4.
    if (2 * r > d || (2 * r == d && q % 2 != 0)) {
        ++q;
    }
    return q;
}

// With rtSec 100, waitSec 20, offset 30, interval 5 and firstValid 2 this is 150 / 5 + 2 = 32. The
// result is not limited to the series, so users of it must check the range.
int samplePosition(qint64 rtSec, const Placement& p) {
    return int(nearestEven(rtSec + p.waitSec + p.offset, p.interval) + p.firstValid);
}

RestMarks restMarks(const store::Test_Record& r, const Placement& p) {
    RestMarks marks;
    for (std::size_t n = 1; n <= 10 && r.RT_Rest_Start_Sec[n] != 0; ++n) {
        marks.start[n] = samplePosition(r.RT_Rest_Start_Sec[n], p);
        marks.startText[n] = trimBlanks(r.RT_Rest_Start_Text[n]);
        marks.end[n] = samplePosition(r.RT_Rest_End_Sec[n], p);
        marks.lengthText[n] = trimBlanks(r.RT_Rest_Length_Text[n]);
        if (marks.lengthText[n].isEmpty()) {
            if (n == 1) {
                marks.count = 0;
            }
            break;
        }
        marks.count = int(n);
    }
    return marks;
}

void markRests(std::vector<int>& marked, const RestMarks& marks) {
    const qint64 size = qint64(marked.size());
    for (std::size_t n = 1; n <= std::size_t(marks.count); ++n) {
        // An end position of 0 stands for a marker without an end.
        if (marks.end[n] == 0) {
            continue;
        }
        // Both ends are marked, and the range is cut to the series: -3 to 2 marks samples 0, 1 and
        // 2.
        for (qint64 i = std::max<qint64>(marks.start[n], 0); i <= marks.end[n] && i < size; ++i) {
            marked[std::size_t(i)] = kRestMark;
        }
    }
}

void placeComments(const store::Test_Record& r, const Placement& p, std::array<int, 11>& comments) {
    for (std::size_t n = 1; n <= 10 && r.RT_Comment_Sec[n] != 0; ++n) {
        comments[n] = samplePosition(r.RT_Comment_Sec[n], p);
    }
}

std::array<QString, 10> restListCaptions(const RestMarks& marks) {
    std::array<QString, 10> captions;
    // Marker n fills slots 2n-2 and 2n-1, so marker 3 goes to 4 and 5; a skipped marker leaves its
    // pair empty and the others in place. Characters 4 and 7 begin the minutes and seconds:
    // "00:03:25" gives "( 03:25 )".
    for (std::size_t n = 1; n <= 5; ++n) {
        const QString& start = marks.startText[n];
        if (start.isEmpty()) {
            continue;
        }
        const QString& length = marks.lengthText[n];
        captions[2 * n - 2] =
            QStringLiteral("( ") + mergePair(start, 4) + u':' + mergePair(start, 7) + " )";
        captions[2 * n - 1] = mergePair(length, 4) + u'分' + mergePair(length, 7) + u'秒';
    }
    return captions;
}

// The value is 0 for an unrated minute and for a rating of zero alike; only the text tells them
// apart, empty for the first and "0" for the second.
BorgSlot borgSlot(const QString& stored) {
    BorgSlot slot{trimBlanks(stored), 0};
    bool isNumber = false;
    const double value = slot.text.toDouble(&isNumber);
    // A minute without a value ("100" never entered, "200" outside the run, anything that is no
    // rating) stays unrated; "0.1" is a rating of zero.
    if (slot.text.isEmpty() || !isNumber || value > 20) {
        slot.text.clear();
        return slot;
    }
    if (value == 0.1 || value == 0) {
        slot.text = QStringLiteral("0");
        return slot;
    }
    slot.value = value;
    return slot;
}

QString stopCaption(const QString& walkStopTime) {
    const QString t = trimBlanks(walkStopTime);
    // p is the position of a full-width colon counted from 1, or 0 without one. So a plain
    // "00:04:10" is read at 4 and 7, and a label ending in that colon is stepped over.
    const int p = int(t.indexOf(QStringLiteral("："))) + 1;
    return QStringLiteral("歩行中止タイム： ") + mergePair(t, p + 4) + u'分' + mergePair(t, p + 7) +
           u'秒';
}

QString stopRemaining(int walkMin, const QString& stopAfterWalkStart) {
    // A stop at "00:04:10" of a 6 minute walk leaves 360 - 250 = 110 s.
    return platform::dora::Num2Time(walkMin * 60 - Time2Num(stopAfterWalkStart));
}

std::optional<QString> distanceSum(const QString& distance, const QString& remainder) {
    double sum = 0;
    for (const QString& part : {distance, remainder}) {
        const QString t = trimBlanks(part);
        bool isNumber = false;
        const double value = t.isEmpty() ? 0 : t.toDouble(&isNumber);
        if (!t.isEmpty() && !isNumber) {
            return std::nullopt;
        }
        // Each part is rounded before adding; in the default rounding mode halves go to the even
        // number, so 2.5 and 0.5 add up to 2.
        sum += std::nearbyint(value);
    }
    if (sum < std::numeric_limits<qint16>::min() || sum > std::numeric_limits<qint16>::max()) {
        return std::nullopt;
    }
    return QString::number(qint64(sum));
}

std::optional<Moment> walkStartMoment(Moment restStart, const QString& walkStartTime) {
    const qint32 walk = Time2Num(walkStartTime);
    if (walk <= 0) {
        return std::nullopt;
    }
    const qint64 restTime = ((restStart % kDay) + kDay) % kDay;
    // The difference is wrapped into one day: a rest start at 23:58:00 and a walk at 00:01:00 give
    // 60 - 86280 = -86220, which wraps to 180 s later.
    return restStart + ((walk - restTime) % kDay + kDay) % kDay;
}

std::optional<int> walkStartPoint(store::PlotRead<QString> plotTimes, int windowSamples,
                                  const MatchResult& match, const Recording& recording,
                                  Moment walkStart) {
    // Undoes the subtraction in matchCapture to get the moment of the first valid sample, so match
    // must be a result whose offset was worked out.
    const Moment first = match.restStart - match.offset;
    const qint64 firstDay = first >= 0 ? first / kDay : mergeDay(recording.startDate);
    // Starting from that sample's time of day lets a midnight before the first plotted point be
    // noticed.
    MergeDays days(firstDay, qint32(((first % kDay) + kDay) % kDay));
    const int last = std::min<int>(windowSamples + 1, int(plotTimes.size()) - 1);
    for (int k = 1; k <= last; ++k) {
        const std::optional<Moment> m = days.next(plotTimes[std::size_t(k)]);
        // Point 1 is still passed to days.next so that the day count stays right, but it is not
        // accepted as the walk start.
        if (k >= 2 && m && *m >= walkStart) {
            return k;
        }
    }
    return std::nullopt;
}

}  // namespace live::rtmerge
