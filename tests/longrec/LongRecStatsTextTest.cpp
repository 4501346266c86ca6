#include <gtest/gtest.h>

#include "longrec/LongRecStatsText.h"

namespace {

QString statsText(const char* text) {
    return QString::fromUtf8(text);
}

TEST(LongRecStatsText, Durations) {
    const struct {
        qint64 seconds;
        const char* full;
        const char* shortForm;
        const char* longForm;
    } cases[] = {
        {3725, "01時間02分05秒", "02分05秒", "01時間02分05秒"},
        {125, "00時間02分05秒", "02分05秒", "02分05秒"},
        {0, "00時間00分00秒", "00分00秒", "00分00秒"},
        {14400, "04時間00分00秒", "00分00秒", "04時間00分00秒"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(longrec::durationCaption(c.seconds), statsText(c.full)) << c.seconds;
        EXPECT_EQ(longrec::shortDuration(c.seconds), statsText(c.shortForm)) << c.seconds;
        EXPECT_EQ(longrec::longDuration(c.seconds), statsText(c.longForm)) << c.seconds;
    }
    EXPECT_EQ(longrec::lengthCaption(statsText(" 01:05:09 ")), statsText("01時間05分09秒"));
    EXPECT_EQ(longrec::lengthCaption(statsText("26:03:04")), statsText("26時間03分04秒"));
    EXPECT_EQ(longrec::lengthCaption(QString()), QString());
}

TEST(LongRecStatsText, NumbersOfTheFrame) {
    EXPECT_EQ(longrec::meanText(95.126), statsText("95.13"));
    EXPECT_EQ(longrec::meanText(123.456), statsText("123.4"));
    EXPECT_EQ(longrec::meanText(72.5), statsText("72.50"));

    EXPECT_EQ(longrec::shareText(630, 25200), statsText("2.50 %"));
    EXPECT_EQ(longrec::shareText(200, 3600), statsText("5.56 %"));
    EXPECT_EQ(longrec::shareText(20, 3600), statsText("0.56 %"));
    EXPECT_EQ(longrec::shareText(0, 3600), statsText("0.00 %"));
    EXPECT_FALSE(longrec::shareText(10, 0).has_value());

    const struct {
        int count;
        qint64 seconds;
        const char* text;
    } perHour[] = {{10, 25200, "1.42"}, {3, 25200, "0.42"}, {0, 25200, "0"},
                   {3, 3600, "3"},      {100, 3600, "100"}, {1, 60, "60"}};
    for (const auto& c : perHour) {
        EXPECT_EQ(longrec::perHourText(c.count, c.seconds), statsText(c.text)) << c.count;
    }
    EXPECT_FALSE(longrec::perHourText(3, 0).has_value());

    EXPECT_EQ(longrec::clockText(statsText("  ")), statsText("00:00:00"));
    EXPECT_EQ(longrec::clockText(statsText("23:10:05")), statsText("23:10:05"));
}

TEST(LongRecStatsText, RowCaptions) {
    EXPECT_EQ(longrec::referenceCaption(statsText("SpO2 ≦ "), 90), statsText("SpO2 ≦  90"));
    EXPECT_EQ(longrec::referenceCaption(statsText("SpO2 ≦ "), 100), statsText("SpO2 ≦ 100"));
    EXPECT_EQ(longrec::referenceCaption(statsText("PR ≧ "), 120), statsText("PR ≧ 120"));
    const struct {
        int row;
        int threshold;
        const char* decline;
        const char* rise;
    } cases[] = {
        {0, 4, "連続下降↓ 4 以上", "連続上昇↑ 4 以上"},
        {0, 10, "連続下降↓10 以上", "連続上昇↑ 10 以上"},
        {1, 4, "連続下降↓ 4 以上", "連続上昇↑   4 以上"},
        {2, 10, "連続下降↓ 10 以上", "連続上昇↑  10 以上"},
        {0, 20, "連続下降↓20 以上", "連続上昇↑ 20 以上"},
        {1, 5, "連続下降↓ 5 以上", "連続上昇↑   5 以上"},
        {2, 120, "連続下降↓ 120 以上", "連続上昇↑ 120 以上"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(longrec::declineCaption(c.row, c.threshold), statsText(c.decline));
        EXPECT_EQ(longrec::riseCaption(c.row, c.threshold), statsText(c.rise));
    }
}

TEST(LongRecStatsText, SecondsScaleOfTheStrips) {
    const char* hundred[] = {"333", "667", " 50", "333", "667", "  0"};
    const char* hundredTwenty[] = {"100", " 80", " 60", " 40", " 20", "  0"};
    for (int l = 1; l <= 6; ++l) {
        EXPECT_EQ(longrec::scaleStepCaption(100, l), statsText(hundred[l - 1])) << l;
        EXPECT_EQ(longrec::scaleStepCaption(120, l), statsText(hundredTwenty[l - 1])) << l;
    }
    EXPECT_EQ(longrec::scaleTopCaption(120), statsText("120"));
    EXPECT_EQ(longrec::scaleTopCaption(60), statsText(" 60"));
}

}  // namespace
