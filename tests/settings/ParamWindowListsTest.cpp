/*
 * Checks the entries offered by the parameter window's lists through their length, their ends and
 * the places where the step changes.
 */
#include <gtest/gtest.h>

#include "settings/ParamWindowLists.h"

using namespace settings::lists;

namespace {

void expectList(const QStringList& items, int count, const char* first, const char* last) {
    // Stops the helper before first() and last() would be called on an empty list. It leaves only
    // the helper, so the calling test goes on with its next list.
    ASSERT_EQ(items.size(), count);
    EXPECT_EQ(items.first(), QString::fromUtf8(first));
    EXPECT_EQ(items.last(), QString::fromUtf8(last));
}

}  // namespace

TEST(ParamWindowLists, CountsAndEnds) {
    expectList(phaseMinutes(), 20, "1", "20");
    expectList(retryWindow(), 5, "10秒", "50秒");
    expectList(captureInterval(), 8, " 1 秒", " 8 秒");
    // Steps of ten seconds over half an hour, both ends included: 1800 / 10 + 1 = 181. The lap
    // times stop at 59分50秒 instead, which makes 3600 / 10 = 360.
    expectList(walkStartOffset(), 181, "00:00:00", "00:30:00");
    expectList(lapLength(), 300, "1", "300");
    expectList(stdLapTime(), 360, "00分00秒", "59分50秒");
    expectList(stdDistance(), 101, "0", "1000");
    expectList(stdSpeedKmh(), 101, "0.00", "10.00");
    expectList(stdSpeedMmin(), 151, "0.0", "150.0");
    expectList(printLineWidth(), 2, "0", "1");
    expectList(graphLineWidth(), 11, "0", "10");
    expectList(promptStartTimes(), 361, "00分00秒", "30分00秒");
    expectList(borgChimes(), 10, "OFF", "連続");
    // The leading blank is part of the entry, also before two digits.
    expectList(areaDropRange(), 8, " 3", " 10");
    expectList(matBaudRates(), 9, "4800", "921600");
    expectList(alarmSoundFiles(), 6, "Limit_1.wav", "No_sound.wav");
    expectList(pulseSoundFiles(), 8, "P_S.wav", "P_6.wav");
}

TEST(ParamWindowLists, ClockCorrectionHasOneZeroEntryWithThePlusSign) {
    const QStringList items = clockCorrection();
    expectList(items, 3601, "- 00:30:00", "+ 00:30:00");
    // There are 1800 negative entries at 0 to 1799, then zero at 1800, then 1800 positive ones,
    // 3601 in all.
    EXPECT_EQ(items.at(1799), QStringLiteral("- 00:00:01"));
    EXPECT_EQ(items.at(1800), QStringLiteral("+ 00:00:00"));
    EXPECT_EQ(items.at(1801), QStringLiteral("+ 00:00:01"));
    EXPECT_FALSE(items.contains(QStringLiteral("- 00:00:00")));
}

TEST(ParamWindowLists, JumpsOfTheThinningAndStatisticsLists) {
    const QStringList thinning = listThinning();
    expectList(thinning, 26, " 1", " 120");
    // Single steps fill 0 to 14; from 15 on, the eleven tens from 20 to 120 complete the 26
    // entries.
    EXPECT_EQ(thinning.at(14), QStringLiteral(" 15"));
    EXPECT_EQ(thinning.at(15), QStringLiteral(" 20"));
    EXPECT_EQ(longRecordingStatistic(4),
              (QStringList{QStringLiteral(" 60"), QStringLiteral(" 120"), QStringLiteral(" 180"),
                           QStringLiteral(" 240")}));
    EXPECT_EQ(longRecordingStatistic(12),
              (QStringList{QStringLiteral(" 0"), QStringLiteral(" 1"), QStringLiteral(" 2"),
                           QStringLiteral(" 3"), QStringLiteral(" 6"), QStringLiteral(" 10"),
                           QStringLiteral(" 20"), QStringLiteral(" 30"), QStringLiteral(" 60"),
                           QStringLiteral(" 120")}));
    EXPECT_EQ(longRecordingStatistic(1),
              (QStringList{QStringLiteral(" 10"), QStringLiteral(" 12")}));
    // Several indexes share one range, and the count reveals the step: 2 to 20 in ones gives 19
    // entries, 20 to 300 in tens gives 29.
    const struct {
        int index;
        int count;
        const char* first;
        const char* last;
    } cases[] = {{0, 19, " 2", " 20"},    {5, 19, " 2", " 20"},    {6, 19, " 2", " 20"},
                 {2, 36, " 5", " 40"},    {3, 13, " 3", " 15"},    {7, 20, " 10", " 200"},
                 {8, 20, " 10", " 200"},  {9, 20, " 10", " 200"},  {10, 81, " 20", " 100"},
                 {13, 81, " 20", " 100"}, {11, 29, " 20", " 300"}, {14, 29, " 20", " 300"}};
    for (const auto& c : cases) {
        // A failure is reported at a line of the helper, so the trace adds the index of the list
        // concerned.
        SCOPED_TRACE(c.index);
        expectList(longRecordingStatistic(c.index), c.count, c.first, c.last);
    }
}
