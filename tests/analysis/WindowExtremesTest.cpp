#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "SampleRecording.h"
#include "analysis/WindowExtremes.h"

namespace {

std::array<int, 4> windowExtremesOf(const analysis::Extremes& e) {
    return {e.spo2Max, e.spo2Min, e.pulseMax, e.pulseMin};
}

}  // namespace

TEST(WindowExtremes, ExtremesOfTheValidSamplesOfTheWindow) {
    analysistest::SampleRecording rec(30, 95, 70);
    rec.set(9, 99, 50);    // before the window
    rec.set(10, 93, 255);  // an SpO2 reading without a pulse rate
    rec.set(11, 94, 120);
    rec.set(12, 254, 10);  // no reading
    rec.set(15, 19, 5);    // no reading
    rec.set(20, 91, 40);   // the sample after the count takes part
    rec.set(21, 90, 300);  // after the window
    EXPECT_EQ(windowExtremesOf(analysis::windowExtremes(rec.series(), 10, 10)),
              (std::array{95, 91, 120, 40}));
    // Nothing valid, or a window beyond the series, leaves the start values.
    analysistest::SampleRecording none(10, 254, 70);
    EXPECT_EQ(windowExtremesOf(analysis::windowExtremes(none.series(), 0, 9)),
              (std::array{0, 100, 0, 330}));
    EXPECT_EQ(windowExtremesOf(analysis::windowExtremes(rec.series(), 25, 100)),
              (std::array{95, 95, 70, 70}));
    EXPECT_EQ(windowExtremesOf(analysis::windowExtremes(rec.series(), 40, 10)),
              (std::array{0, 100, 0, 330}));
}

// Taken a run of samples at a step, a window still counts each of its samples wherever it lies
// in the run, and no sample that is no reading, whatever pulse rate it carries, no pulse code
// beside a reading, nor a sample outside.
TEST(WindowExtremes, EverySampleOfALongWindowCountsWhereverItLies) {
    const struct {
        int spo2, pulse;
        std::array<int, 4> inside;
    } marks[] = {
        {20, 330, {95, 20, 330, 70}},  {100, 1, {100, 95, 70, 1}},  {21, 254, {95, 21, 70, 70}},
        {22, 255, {95, 22, 70, 70}},   {23, 0, {95, 23, 70, 70}},   {24, 450, {95, 24, 70, 70}},
        {25, -7, {95, 25, 70, 70}},    {19, 900, {95, 95, 70, 70}}, {101, -900, {95, 95, 70, 70}},
        {254, 1000, {95, 95, 70, 70}}, {-5, 500, {95, 95, 70, 70}},
    };
    for (const auto& m : marks) {
        for (int at = 0; at < 40; ++at) {
            analysistest::SampleRecording rec(40, 95, 70);
            rec.set(at, m.spo2, m.pulse);
            for (const auto& [first, count] :
                 {std::pair{-3, 50}, std::pair{1, 30}, std::pair{5, 17}, std::pair{at - 1, 2},
                  std::pair{at - 9, 10}}) {
                const bool inside = at >= first && at <= first + count;
                EXPECT_EQ(windowExtremesOf(analysis::windowExtremes(rec.series(), first, count)),
                          inside ? m.inside : (std::array{95, 95, 70, 70}))
                    << m.spo2 << " " << m.pulse << " at " << at << " from " << first << " + "
                    << count;
            }
        }
    }
}

TEST(WindowExtremes, StandardLineLevel) {
    const struct {
        int mode, fixed, mean, firstMean, offset;
        std::optional<int> level;
    } cases[] = {
        {0, 90, 95, 96, -3, 90}, {1, 90, 95, 96, -3, 92},   {2, 90, 95, 96, -3, 93},
        {3, 90, 95, 96, -3, {}}, {1, 90, 40000, 96, 0, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(analysis::standardLineLevel({c.mode, c.fixed, c.mean, c.firstMean, c.offset}),
                  c.level)
            << c.mode << " " << c.mean;
    }
}

TEST(WindowExtremes, TimesAndHeaderLines) {
    EXPECT_EQ(analysis::windowDurationText(200), "03分20秒");
    EXPECT_EQ(analysis::windowDurationText(3723), "01時間02分03秒");
    EXPECT_EQ(analysis::windowDurationText(0), "00分00秒");
    EXPECT_EQ(analysis::windowDurationText(86400), "24時間00分00秒");
    EXPECT_EQ(analysis::headerDateLine("2015/03/09"), "検査日 ： 2015年03月09日");
    EXPECT_EQ(analysis::headerStartLine("09:05:07"), "開始時刻 ： 09時05分07秒");
    EXPECT_EQ(analysis::headerEndLine("23:59:59"), "終了時刻 ： 23時59分59秒");
    EXPECT_EQ(analysis::headerDateLine(""), "検査日 ： ");
    EXPECT_EQ(analysis::headerStartLine("::"), "開始時刻 ： ");
}

// Stored dates and clock times as the record files hold them, and the ones that are none.
TEST(WindowExtremes, HeaderDatesAndClocks) {
    const std::pair<const char*, std::optional<QString>> dates[] = {
        {"2015/10/1", "2015年10月01日"},  {" 2016/2/29 ", "2016年02月29日"},
        {"1999-12-31", "1999年12月31日"}, {"0999/01/01", "0999年01月01日"},
        {"2015/2/29", std::nullopt},      {"2015/13/1", std::nullopt},
        {"2015/1/1x", std::nullopt},      {"2015/1", std::nullopt},
        {"2015-1/1", std::nullopt},       {"", std::nullopt},
    };
    for (const auto& [text, shown] : dates) {
        EXPECT_EQ(analysis::headerDate(QString::fromUtf8(text)), shown) << text;
    }
    const std::pair<const char*, std::optional<QString>> clocks[] = {
        {"9:05:30", "09時05分30秒"},  {"7:5:3", "07時05分03秒"},     {" 23:59:59", "23時59分59秒"},
        {"00:00:00", "00時00分00秒"}, {"24:00:00", std::nullopt},    {"12:60:00", std::nullopt},
        {"12:30", std::nullopt},      {"12:30:00:00", std::nullopt}, {"123:00:00", std::nullopt},
        {"12:30:5a", std::nullopt},
    };
    for (const auto& [text, shown] : clocks) {
        EXPECT_EQ(analysis::headerClock(QString::fromUtf8(text)), shown) << text;
    }
}
