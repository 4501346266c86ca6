#include "device/LapRestMarks.h"

#include <gtest/gtest.h>

using namespace device;

TEST(LapRestMarks, TimeFieldsAndCaptions) {
    EXPECT_EQ(minutesSecondsField(" 01:23 "), QStringLiteral("01分23秒"));
    EXPECT_EQ(lapCaption(1), QStringLiteral(" 1 周目"));
    EXPECT_EQ(lapCaption(31), QStringLiteral(" 31 周目"));
    EXPECT_EQ(lapFrameCaption(0, " 100 ", QStringLiteral("連続")),
              QStringLiteral("ラップタイム ［ 0 ］ 100 m 連続"));
    EXPECT_EQ(restFrameCaption(3), QStringLiteral("休憩マーカー ［ 3 ］"));
    EXPECT_EQ(restStartField("00:04:07"), QStringLiteral("( 04:07 )"));
    EXPECT_EQ(restLengthField("00:05:02", "00:04:07"), QStringLiteral("00分55秒"));
}

TEST(LapRestMarks, RemainingWalkCountsPlannedRestAndWalk) {
    // 3 + 6 minutes planned, 531 samples since the window's first: 9 seconds left.
    EXPECT_EQ(remainingWalkSeconds("6", "3", 541, 10), 9);
    EXPECT_EQ(remainingWalkSeconds(" 6 ", "3", 10, 10), 540);
    EXPECT_EQ(remainingWalkSeconds("6分", "", 0, 0), 360);
}

TEST(LapRestMarks, RestFieldChosenByContents) {
    std::array<QString, 10> fields{};
    EXPECT_EQ(restFieldToWrite(fields), 0);
    fields[0] = "( 01:00 )";
    EXPECT_EQ(restFieldToWrite(fields), 1);
    fields[1] = "00分20秒";
    EXPECT_EQ(restFieldToWrite(fields), 2);
    // A length without its start (edited by hand) is passed over.
    fields[2] = " ";
    fields[3] = "00分10秒";
    EXPECT_EQ(restFieldToWrite(fields), 4);
    for (auto& field : fields) {
        field = "x";
    }
    EXPECT_EQ(restFieldToWrite(fields), -1);
}

// Laps completed at the end: a continuous count is already the completed laps; a single lap
// still running is not complete.
TEST(LapRestMarks, CompletedLapsAtTheEnd) {
    const struct {
        int count;
        const char* form;
        bool running;
        int completed;
    } cases[] = {
        {3, "連続", true, 3},  {3, "連続", false, 3}, {4, "単回", true, 3},
        {3, "単回", false, 3}, {0, "単回", false, 0}, {0, "連続", true, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(device::completedLaps(c.count, QString::fromUtf8(c.form), c.running), c.completed)
            << c.count << c.form << c.running;
    }
}
