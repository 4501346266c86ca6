#include "reports/LapReportRules.h"

#include <gtest/gtest.h>

using namespace reports;

TEST(LapReportRules, LapRowTextsFromLapTimeAndLength) {
    const struct {
        const char* lap;
        const char* length;
        const char* lengthText;
        const char* perMinute;
        const char* perHour;
    } cases[] = {
        {"01分20秒", "100", "/   100 m", "75.0 m", "4.50 km"},
        {"01分20秒", "30", "/   30 m", "22.5 m", "1.35 km"},
        {"00分47秒", "30", "/   30 m", "38.3 m", "2.30 km"},
        {"01分10秒", "100", "/   100 m", "85.7 m", "5.14 km"},
        {"01分10秒", "50", "/   50 m", "42.9 m", "2.57 km"},
        {"00分45秒", "100", "/   100 m", "133.3 m", "8.00 km"},
        // No upper bound on a very short lap.
        {"00分01秒", "100", "/   100 m", "6000.0 m", "360.00 km"},
        {" 01分20秒 ", " 100 ", "/   100 m", "75.0 m", "4.50 km"},
        // A length that is no whole number still names itself, with speeds of nothing.
        {"01分20秒", "", "/    m", "0.0 m", "0.00 km"},
        {"01分20秒", "abc", "/   abc m", "0.0 m", "0.00 km"},
        // Laps without time print none of the three.
        {"00分00秒", "100", "", "", ""},
        {"", "100", "", "", ""},
        {"   ", "100", "", "", ""},
        {"xx分yy秒", "100", "", "", ""},
    };
    for (const auto& c : cases) {
        const LapRowTexts t = lapRowTexts(QString::fromUtf8(c.lap), QString::fromUtf8(c.length));
        const std::string which = std::string(c.lap) + " at " + c.length;
        EXPECT_EQ(t.length, QString::fromUtf8(c.lengthText)) << which;
        EXPECT_EQ(t.perMinute, QString::fromUtf8(c.perMinute)) << which;
        EXPECT_EQ(t.perHour, QString::fromUtf8(c.perHour)) << which;
    }
}

TEST(LapReportRules, LapSecondsReadMinutesAndSeconds) {
    EXPECT_EQ(lapTextSeconds(QStringLiteral("01分20秒")), 80);
    EXPECT_EQ(lapTextSeconds(QStringLiteral("10分05秒")), 605);
    EXPECT_EQ(lapTextSeconds(QStringLiteral("00分00秒")), 0);
    EXPECT_EQ(lapTextSeconds(QString()), 0);
}

// The lap table's caption right-aligns the length in four characters; every length keeps all
// its digits and no unit.
TEST(LapReportRules, WholeLapLengthOutOfTheLapTableCaption) {
    const std::pair<const char*, const char*> cases[] = {
        {"/  100 m", "100"},  {"/   50 m", "50"}, {"/    5 m", "5"},
        {"/ 1000 m", "1000"}, {"", ""},           {"/    m", ""},
    };
    for (const auto& [caption, figure] : cases) {
        EXPECT_EQ(lapLengthWhole(QString::fromUtf8(caption)), QString::fromUtf8(figure)) << caption;
    }
}

TEST(LapReportRules, ComparedSlotOfTheLapPage) {
    EXPECT_EQ(lapComparedSlot(0), 11);
    EXPECT_EQ(lapComparedSlot(1), 1);
    EXPECT_EQ(lapComparedSlot(10), 10);
}

// No_1 is the shown test on its own course; a past test on the course its slot keeps; an index
// without a slot on none.
TEST(LapReportRules, ComparedTestsCourse) {
    std::array<QString, 12> lengths;
    lengths[1] = QStringLiteral("25");
    lengths[2] = QStringLiteral(" 40 ");
    EXPECT_EQ(lapComparedLength(0, QStringLiteral("30 "), lengths), "30");
    EXPECT_EQ(lapComparedLength(1, QStringLiteral("30"), lengths), "25");
    EXPECT_EQ(lapComparedLength(2, QStringLiteral("30"), lengths), "40");
    EXPECT_EQ(lapComparedLength(12, QStringLiteral("30"), lengths), "");
    EXPECT_EQ(lapComparedLength(-1, QStringLiteral("30"), lengths), "");
}
