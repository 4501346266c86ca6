#include <gtest/gtest.h>

#include "common/LiveTimeAxis.h"

namespace {

struct ProtocolCase {
    const char* pre;
    const char* walk;
    const char* post;
    int interval;
    int total;
    int preRest;
    int recovery;
};

TEST(ProtocolSamples, PhasesRoundedHalfToEvenAtTheInterval) {
    const ProtocolCase cases[] = {
        {"3", "6", "3", 1, 720, 180, 180},
        {"3", "6", "3", 2, 360, 90, 90},
        {"3", "6", "3", 4, 180, 45, 45},
        // 25.71 and 102.86 samples: the walk end lies at 103 - 26 = 77.
        {"3", "6", "3", 7, 103, 26, 26},
        {" 10 ", "6", "0", 1, 960, 600, 0},
    };
    for (const ProtocolCase& c : cases) {
        const auto samples = live::protocolSamples(c.pre, c.walk, c.post, c.interval);
        ASSERT_TRUE(samples.has_value()) << c.interval;
        EXPECT_EQ(samples->total, c.total) << c.interval;
        EXPECT_EQ(samples->preRest, c.preRest) << c.interval;
        EXPECT_EQ(samples->recovery, c.recovery) << c.interval;
    }
}

TEST(ProtocolSamples, UnreadableMinutesOrZeroIntervalGiveNothing) {
    EXPECT_FALSE(live::protocolSamples("3", "6", "3", 0));
    EXPECT_FALSE(live::protocolSamples("", "6", "3", 1));
    // 600 minutes are 36000 seconds: more than 16 bits hold.
    EXPECT_FALSE(live::protocolSamples("600", "6", "3", 1));
}

struct CaptionCase {
    int windowSamples;
    int interval;
    std::array<const char*, 9> captions;
};

TEST(TimeAxisCaptions, EightStepsOfTheSpan) {
    const CaptionCase cases[] = {
        {720,
         1,
         {"00.00", "01:30", "03:00", "04:30", "06:00", "07:30", "09:00", "10:30", "12:00 秒"}},
        {5400,
         1,
         {"00.00", "00:11", "00:22", "00:33", "00:45", "00:56", "01:07", "01:18", "01:30 分"}},
        // 12.5 minutes are rounded to 12 under an hour.
        {750,
         1,
         {"00.00", "01:30", "03:00", "04:30", "06:00", "07:30", "09:00", "10:30", "12:00 秒"}},
        // 360 samples at 2 s are the same 12 minutes.
        {360,
         2,
         {"00.00", "01:30", "03:00", "04:30", "06:00", "07:30", "09:00", "10:30", "12:00 秒"}},
        // Exactly an hour takes the under-an-hour count (00:60:00) but shows hours and minutes.
        {3600,
         1,
         {"00.00", "00:07", "00:15", "00:22", "00:30", "00:37", "00:45", "00:52", "01:00 分"}},
        // From an hour on the remaining minutes are cut: 61 minutes, step 457.5 -> 458 s.
        {3690,
         1,
         {"00.00", "00:07", "00:15", "00:22", "00:30", "00:38", "00:45", "00:53", "01:01 分"}},
        // 24 hours and a minute: the hour digits read 24 and a day is added.
        {86460,
         1,
         {"00.00", "03:00", "06:00", "09:00", "12:00", "15:00", "18:00", "21:00", "24:01 分"}},
    };
    for (const CaptionCase& c : cases) {
        const auto captions = live::timeAxisCaptions(c.windowSamples, c.interval);
        ASSERT_TRUE(captions.has_value()) << c.windowSamples;
        for (int k = 0; k <= 8; ++k) {
            EXPECT_EQ((*captions)[k], QString::fromUtf8(c.captions[k]))
                << c.windowSamples << " caption " << k;
        }
    }
    EXPECT_FALSE(live::timeAxisCaptions(720, 0));
}

}  // namespace
