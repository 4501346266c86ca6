#include <gtest/gtest.h>

#include <QStringList>

#include "graphs/TimeAxisCaptions.h"

namespace {

struct AxisCase {
    qint32 samples;
    qint32 interval;
    QStringList captions;
};

TEST(TimeAxisCaptions, CaptionsAtEachEighthOfTheWindow) {
    const AxisCase cases[] = {
        {720,
         1,
         {"00:00 ", "01:30", "03:00", "04:30", "06:00", "07:30", "09:00", "10:30", "12:00 秒"}},
        {360,
         2,
         {"00:00 ", "01:30", "03:00", "04:30", "06:00", "07:30", "09:00", "10:30", "12:00 秒"}},
        // 1.5 minutes rounded to 2 in the total, but the captions step by 11 s of 90 s.
        {90,
         1,
         {"00:00 ", "00:11", "00:22", "00:33", "00:44", "00:55", "01:06", "01:17", "01:28 秒"}},
        {4500,
         4,
         {"00:00 ", "00:37", "01:15", "01:52", "02:30", "03:07", "03:45", "04:22", "05:00 分"}},
        // An hour counts as 60 minutes.
        {3600,
         1,
         {"00:00 ", "00:07", "00:15", "00:22", "00:30", "00:37", "00:45", "00:52", "00:60 分"}},
        // A day steps by three hours.
        {21600,
         4,
         {"00:00 ", "03:00", "06:00", "09:00", "12:00", "15:00", "18:00", "21:00", "24:00 分"}},
        // Past a day the hours go on counting.
        {30000,
         4,
         {"00:00 ", "04:10", "08:20", "12:30", "16:40", "20:50", "25:00", "29:10", "33:20 分"}},
        {0,
         1,
         {"00:00 ", "00:00", "00:00", "00:00", "00:00", "00:00", "00:00", "00:00", "00:00 秒"}},
    };
    for (const AxisCase& c : cases) {
        const auto captions = graphs::timeAxisCaptions(c.samples, c.interval);
        ASSERT_TRUE(captions) << c.samples;
        EXPECT_EQ(QStringList(captions->begin(), captions->end()), c.captions)
            << c.samples << " at " << c.interval << " s";
    }
}

TEST(TimeAxisCaptions, NoIntervalWritesNothing) {
    EXPECT_FALSE(graphs::timeAxisCaptions(720, 0));
}

}  // namespace
