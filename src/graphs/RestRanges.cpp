/*
 * Keeps rest ranges as first and last samples in slots 1 to 10 and mirrors those in force as 355
 * marks on a copy of the SpO2 series. loadMarks builds that copy for a stored test; stepBack and
 * stepForward then change the count by one range and unmark or mark its samples. A step back
 * leaves the slot's start and end in place, which is what allows the step forward to restore it.
 * The other functions derive a range's texts, length and start from read-outs and time texts.
 */
#include "graphs/RestRanges.h"

#include <algorithm>

#include "platform/Dora.h"
#include "store/RoundHalfEven.h"

namespace graphs::rest {

namespace {

// The read-out's minutes and seconds: the last six characters, trimmed, as "mm：ss".
QString restReadoutClock(const QString& readout) {
    // Six characters take in the blank before the clock: " 04：30" trims to "04：30". The full-width
    // colon is one QChar, so the seconds begin at index 3.
    return readout.right(6).trimmed();
}

QString restTwoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

bool restInside(const std::vector<int>& series, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < series.size();
}

}  // namespace

QString startText(const QString& readout) {
    const QString clock = restReadoutClock(readout);
    return QStringLiteral("( ") + clock.mid(0, 2) + u':' + clock.mid(3, 2) + QStringLiteral(" )");
}

QString lengthText(const QString& readout) {
    const QString clock = restReadoutClock(readout);
    return restTwoDigits(clock.mid(0, 2).toInt()) + u'分' + restTwoDigits(clock.mid(3, 2).toInt()) +
           u'秒';
}

int lengthSamples(const QString& first, const QString& last, int interval) {
    if (interval <= 0) {
        return 0;
    }
    const qint32 from = platform::dora::Time2Num(first);
    const qint32 to = platform::dora::Time2Num(last);
    // 23:59:30 to 00:00:35 is 65 s across midnight; at interval 2 that is 32.5, rounded to 32
    // samples.
    const qint32 seconds = from > to ? to - from + 86400 : to - from;
    return store::roundHalfEven(double(seconds) / interval);
}

int startSample(const std::vector<QString>& times, const QString& time, int lastIndex) {
    const int last = std::min(lastIndex, int(times.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        if (times[std::size_t(i)] == time) {
            return i;
        }
    }
    // A match at sample 0 gives the same answer as no match.
    return 0;
}

StepButtons stepButtonsFor(int made) {
    if (made <= 0) {
        return {false, false};
    }
    // With 2 to 9 ranges only the back button is set, and with exactly 10 neither is, so the
    // window keeps their state.
    if (made == 1 || made > kMaxRanges) {
        return {true, false};
    }
    if (made < kMaxRanges) {
        return {true, std::nullopt};
    }
    return {};
}

void markRange(std::vector<int>& marked, int first, int last, int sampleCount) {
    // last is inclusive and sampleCount is not: last 120 with 100 samples stops at 99.
    const int end = std::min({last, sampleCount - 1, int(marked.size()) - 1});
    for (int j = std::max(first, 0); j <= end; ++j) {
        marked[std::size_t(j)] = kRestMark;
    }
}

void unmarkRange(std::vector<int>& marked, const std::vector<int>& spo2, int first, int last) {
    for (int i = first; i <= last; ++i) {
        // Samples without the mark are left alone, and both series must reach the index, since the
        // value comes from the SpO2 series.
        if (restInside(marked, i) && restInside(spo2, i) && marked[std::size_t(i)] == kRestMark) {
            marked[std::size_t(i)] = spo2[std::size_t(i)];
        }
    }
}

StepOutcome stepBack(Ranges& ranges, std::vector<int>& marked, const std::vector<int>& spo2) {
    // The clamp keeps n inside the eleven slots. With no range in force n is 0, a slot the ranges
    // do not use; its end of 0 leads to the early return.
    const int n = std::clamp(ranges.count, 0, kMaxRanges);
    StepOutcome out;
    if (ranges.end[std::size_t(n)] == 0) {
        out.buttons.back = false;
        return out;
    }
    // Only the range itself: its neighbours may start or end on the very next sample.
    unmarkRange(marked, spo2, ranges.start[std::size_t(n)], ranges.end[std::size_t(n)]);
    out.buttons.forward = true;
    out.redraw = true;
    // Only count drops; made and the slot itself stay for stepForward.
    ranges.count = n - 1;
    if (ranges.count <= 0) {
        ranges.count = 0;
        out.buttons.back = false;
    }
    if (n <= kTableRows) {
        // Table rows count from 0 and ranges from 1, so taking back range 3 clears row 2. Ranges 6
        // to 10 have no row.
        out.clearedRow = n - 1;
    }
    return out;
}

StepOutcome stepForward(Ranges& ranges, std::vector<int>& marked, int sampleCount) {
    const int n = ranges.count + 1;
    StepOutcome out;
    if (n > kMaxRanges) {
        ranges.count = kMaxRanges;
        out.buttons.forward = false;
        return out;
    }
    ranges.count = n;
    // An end of 0 means an empty slot. With 3 in force and 3 made, n is 4, count goes back to 3
    // and the forward button is disabled.
    if (ranges.end[std::size_t(n)] == 0) {
        if (n >= ranges.made) {
            ranges.count = ranges.made;
        }
        out.buttons.forward = false;
        return out;
    }
    markRange(marked, ranges.start[std::size_t(n)], ranges.end[std::size_t(n)], sampleCount);
    out.redraw = true;
    out.buttons.back = true;
    if (ranges.count >= kMaxRanges) {
        ranges.count = kMaxRanges;
        out.buttons.forward = false;
    }
    // The last range made is back in force, so there is nothing further to restore: from 2 of 3,
    // this step reaches 3 and disables the button.
    if (ranges.count >= ranges.made) {
        ranges.count = ranges.made;
        out.buttons.forward = false;
    }
    return out;
}

void loadMarks(std::vector<int>& marked, const std::vector<int>& spo2, const Ranges& ranges,
               int lastWindowIndex, int sampleCount) {
    const std::size_t room = std::size_t(std::max(lastWindowIndex + sampleCount + 1, 0));
    // The series only grows, with zeros; samples beyond lastWindowIndex that were already there
    // keep their content.
    if (marked.size() < room) {
        marked.resize(room, 0);
    }
    const int copied = std::min({lastWindowIndex, int(spo2.size()) - 1, int(marked.size()) - 1});
    // Must precede the marking: it overwrites earlier 355 marks in the window and would wipe new
    // ones.
    for (int i = 0; i <= copied; ++i) {
        marked[std::size_t(i)] = spo2[std::size_t(i)];
    }
    const int count = std::min(ranges.count, kMaxRanges);
    for (int n = 1; n <= count; ++n) {
        if (ranges.start[std::size_t(n)] == 0) {
            break;
        }
        // Bounded by the end of the series alone, whereas markRange also stops before sampleCount.
        const int last = std::min(ranges.end[std::size_t(n)], int(marked.size()) - 1);
        for (int j = std::max(ranges.start[std::size_t(n)], 0); j <= last; ++j) {
            marked[std::size_t(j)] = kRestMark;
        }
    }
}

}  // namespace graphs::rest
