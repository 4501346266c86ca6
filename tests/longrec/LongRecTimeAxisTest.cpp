/*
 * Checks the captions that timeAxisLabels builds for nine marks along a time axis. One call takes
 * a sample interval, a first element, a sample count and the clock times of the samples, and gives
 * either no result or 18 texts: elapsed time in 0 to 8, clock time in 9 to 17. The elapsed row
 * depends on the interval and count, while the clock row is looked up in the times and, where the
 * last mark finds none, continued from the two marks before it.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "longrec/LongRecTimeAxis.h"

namespace {

// `count` samples every `interval` seconds from `first` (seconds of the day), wrapping at
// midnight, with empty elements after them as the loader leaves them.
std::vector<QString> clockTimes(int first, int interval, int count) {
    // The 16 spare elements leave room for the last mark. The step between marks is an eighth of
    // the count, rounded, so for a range starting at 0 mark 8 lies at most 4 elements past the
    // count: 12 samples give step 2 and element 16.
    std::vector<QString> times(static_cast<std::size_t>(count) + 16);
    for (int i = 0; i < count; ++i) {
        const int s = (first + i * interval) % 86400;
        times[static_cast<std::size_t>(i)] = QStringLiteral("%1:%2:%3")
                                                 .arg(s / 3600, 2, 10, QChar(u'0'))
                                                 .arg(s / 60 % 60, 2, 10, QChar(u'0'))
                                                 .arg(s % 60, 2, 10, QChar(u'0'));
    }
    return times;
}

// Cuts one row of nine out of the 18 labels: from 0 gives the elapsed times, from 9 the clock
// times.
QStringList row(const std::array<QString, 18>& labels, int from) {
    QStringList out;
    for (int k = from; k < from + 9; ++k) {
        out << labels[static_cast<std::size_t>(k)];
    }
    return out;
}

TEST(LongRecTimeAxis, ElapsedRowByLengthOfTheRange) {
    struct Case {
        int interval;
        int count;
        const char* row;
    };
    // The length is interval times count. 4 x 7200 = 28800 s gives marks 3600 s apart, in hours
    // and minutes. 1 x 1800 s gives 225 s, shown as 03:45 in minutes and seconds. At 3600 s the
    // caption is back to hours and minutes, and the 450 s step loses its half minute: 00:07, not
    // 00:08. The unit follows the last mark only.
    const Case cases[] = {
        {4, 7200, "00:00 01:00 02:00 03:00 04:00 05:00 06:00 07:00 08:00分"},
        {1, 1800, "00:00 03:45 07:30 11:15 15:00 18:45 22:30 26:15 30:00秒"},
        {1, 3600, "00:00 00:07 00:15 00:22 00:30 00:37 00:45 00:52 01:00分"},
        {4, 900, "00:00 00:07 00:15 00:22 00:30 00:37 00:45 00:52 01:00分"},
        // A day and 30 seconds counts as a whole day.
        {1, 86430, "00:00 03:00 06:00 09:00 12:00 15:00 18:00 21:00 24:00分"},
        // Past a day the hours go on: 7 x 12600 s reads 24:30.
        {4, 25200, "00:00 03:30 07:00 10:30 14:00 17:30 21:00 24:30 28:00分"},
    };
    for (const Case& c : cases) {
        const auto labels =
            longrec::timeAxisLabels(c.interval, 0, c.count, clockTimes(0, c.interval, c.count));
        ASSERT_TRUE(labels);
        EXPECT_EQ(row(*labels, 0).join(u' '), QString::fromUtf8(c.row)) << c.count;
    }
}

TEST(LongRecTimeAxis, ClockRowFollowsTheSamplesAndGoesOnPastTheEnd) {
    // Eight hours from 22:30 with nothing after the range: the last mark is extrapolated.
    const auto night = longrec::timeAxisLabels(4, 0, 7200, clockTimes(22 * 3600 + 1800, 4, 7200));
    // Marks lie 900 samples, or 3600 s, apart. Mark 8 falls on element 7200, the first empty one,
    // so 06:30:00 comes from 04:30:00 and 05:30:00.
    ASSERT_TRUE(night);
    EXPECT_EQ(row(*night, 9).join(u' '),
              QStringLiteral("22:30:00 23:30:00 00:30:00 01:30:00 02:30:00 03:30:00 04:30:00 "
                             "05:30:00 06:30:00"));

    // The range starts at its element: 12 samples give a step of 2 (halves to even), 4 give 0.
    const std::vector<QString> times = clockTimes(36000, 4, 40);
    // Mark 0 is element 10, 40 s after 10:00:00. Mark 8 is element 10 + 8 x 2 = 26, 104 s after
    // it, which lies past the 12 samples but still holds a time, so it is read and not
    // extrapolated.
    const auto twelve = longrec::timeAxisLabels(4, 10, 12, times);
    ASSERT_TRUE(twelve);
    EXPECT_EQ((*twelve)[9], QStringLiteral("10:00:40"));
    EXPECT_EQ((*twelve)[10], QStringLiteral("10:00:48"));
    EXPECT_EQ((*twelve)[17], QStringLiteral("10:01:44"));
    // With a step of 0 all nine marks read element 3, 12 s after 10:00:00.
    const auto four = longrec::timeAxisLabels(4, 3, 4, times);
    ASSERT_TRUE(four);
    EXPECT_EQ(row(*four, 9), QStringList(9, QStringLiteral("10:00:12")));
}

TEST(LongRecTimeAxis, ExtrapolationAcrossMidnightAndTheDaysEnd) {
    struct Case {
        const char* before;
        const char* last;
        const char* expected;
    };
    // The last mark adds the gap between the two before it. 23:50 to 00:10 counts as 20 minutes
    // over midnight, not as a step back. A sum of exactly 86400 s stays 24:00:00, while 23:40 plus
    // 30 minutes passes it and wraps to 00:10:00.
    const Case cases[] = {{"23:50:00", "00:10:00", "00:30:00"},
                          {"23:00:00", "23:30:00", "24:00:00"},
                          {"23:10:00", "23:40:00", "00:10:00"}};
    for (const Case& c : cases) {
        // 16 samples: marks every 2 samples, marks 6 and 7 at elements 12 and 14, mark 8 empty.
        std::vector<QString> times(40);
        times[12] = QString::fromLatin1(c.before);
        times[14] = QString::fromLatin1(c.last);
        const auto labels = longrec::timeAxisLabels(4, 0, 16, times);
        ASSERT_TRUE(labels);
        EXPECT_EQ((*labels)[17], QString::fromLatin1(c.expected)) << c.before;
    }
    // Nothing to go on from: the last mark stays empty.
    const auto empty = longrec::timeAxisLabels(4, 0, 16, std::vector<QString>(40));
    ASSERT_TRUE(empty);
    EXPECT_TRUE((*empty)[17].isEmpty());
}

TEST(LongRecTimeAxis, ClockMarkShowsASampleTimeAsHoursMinutesSeconds) {
    struct Case {
        const char* time;
        const char* mark;
    };
    const Case cases[] = {
        {"07:05:09", "07:05:09"}, {"00:00:00", "00:00:00"}, {"23:59:59", "23:59:59"},
        {" 7:5:9 ", "07:05:09"},  {"7:05:09", "07:05:09"},  {"24:00:00", ""},
        {"12:60:00", ""},         {"12:00:60", ""},         {"1a:00:00", ""},
        {"12-00-00", ""},         {"12:00:0 ", "12:00:00"}, {"", ""},
    };
    for (const Case& c : cases) {
        // Only mark 0 has a time, so label 9 alone shows how one text is read. Blanks and single
        // digits are accepted and padded; a field out of range gives an empty mark, so 24:00:00 is
        // refused here although extrapolation can produce it.
        std::vector<QString> times(40);
        times[0] = QString::fromLatin1(c.time);
        const auto labels = longrec::timeAxisLabels(4, 0, 16, times);
        ASSERT_TRUE(labels);
        EXPECT_EQ((*labels)[9], QString::fromLatin1(c.mark)) << c.time;
    }
}

TEST(LongRecTimeAxis, NoCaptionsOutsideUsableIntervals) {
    // Intervals of 0 and of 120 s or more give no result at all, as opposed to empty labels; 119 s
    // is the last one accepted.
    EXPECT_FALSE(longrec::timeAxisLabels(0, 0, 100, clockTimes(0, 1, 100)));
    EXPECT_FALSE(longrec::timeAxisLabels(120, 0, 100, clockTimes(0, 120, 100)));
    EXPECT_TRUE(longrec::timeAxisLabels(119, 0, 100, clockTimes(0, 119, 100)));
}

}  // namespace
