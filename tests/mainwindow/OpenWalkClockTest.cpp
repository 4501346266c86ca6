/*
 * Checks two calculations on clock texts: the walk start after a rest, and the walking time left
 * after a stop.
 */
#include <gtest/gtest.h>

#include "mainwindow/OpenWalkClock.h"

namespace {

struct OpenBRestEndCase {
    const char* first;
    const char* minutes;
    const char* expected;
};

// Unusable input is answered with an empty text, not an error. The sum wraps at midnight: 23:58:00
// is 86,280 s, plus 180 s makes 86,460, less 86,400 leaves 60 s, or 00:01:00.
TEST(OpenWalkClock, WalkStartIsTheFirstSamplePlusTheRest) {
    const OpenBRestEndCase cases[] = {
        {"10:20:45", "3", "10:23:45"},
        {"10:20:45", " 3 ", "10:23:45"},
        {"23:58:00", "3", "00:01:00"},
        // 600 minutes are 36,000 s, past a 16-bit product.
        {"00:00:00", "600", "10:00:00"},
        {"", "3", ""},
        {"10:20:45", "", ""},
        {"10:20:45", "x", ""},
        // A first sample whose time no clock shows gives no walk start.
        {"10:60:45", "3", ""},
        {"25:00:00", "3", ""},
    };
    for (const OpenBRestEndCase& c : cases) {
        EXPECT_EQ(
            openwalk::walkStartAfterRest(QString::fromUtf8(c.first), QString::fromUtf8(c.minutes)),
            QString::fromUtf8(c.expected))
            << c.first << " + " << c.minutes;
    }
}

// Six minutes are 360 s; less 110 s walked, 250 s remain, or 00:04:10. An empty time counts as
// nothing walked yet.
TEST(OpenWalkClock, RemainingWalkTimeAfterAStop) {
    EXPECT_EQ(openwalk::remainingWalkTime(6, QStringLiteral("00:01:50")), "00:04:10");
    EXPECT_EQ(openwalk::remainingWalkTime(6, QString()), "00:06:00");
    EXPECT_EQ(openwalk::remainingWalkTime(600, QString()), "10:00:00");
}

}  // namespace
