/*
 * Checks the clock arithmetic without any window: measuring an offset, deciding when it expires,
 * and turning it into text and back. An offset is a count of seconds that carries no direction
 * together with a sign, ＋, － or ±, and a measurement and a chosen list item both yield this pair.
 * The functions get what they need as arguments, today's date included, so no clock has to be set.
 */
#include <gtest/gtest.h>

#include "device/ClockCorrection.h"

// ＋ means that the device is ahead of the reference. The limit lies just below a day: 07:59:59 on
// the next day gives 86399 s and is accepted, 08:00:00 gives 86400 s and is not. A refused offset
// comes back as 0 with an empty sign, which sets it apart from a true zero with ±.
TEST(ClockCorrection, TheOffsetIsMeasuredOnDateAndTimeTogether) {
    struct Case {
        const char* refDate;
        const char* refTime;
        const char* deviceDate;
        const char* deviceTime;
        bool accepted;
        qint32 seconds;
        const char* sign;
    };
    const Case cases[] = {
        {"2016/05/10", "10:00:00", "2016/05/10", "10:01:05", true, 65, "＋"},
        {"2016/05/10", "10:01:05", "2016/05/10", "10:00:00", true, 65, "－"},
        {"2016/05/10", "10:00:00", "2016/05/10", "10:00:00", true, 0, "±"},
        // Across midnight the device is 15 s ahead, not 86385 s behind.
        {"2016/05/10", "23:59:50", "2016/05/11", "00:00:05", true, 15, "＋"},
        {"2016/05/11", "00:00:05", "2016/05/10", "23:59:50", true, 15, "－"},
        {"2016/05/10", "08:00:00", "2016/05/11", "07:59:59", true, 86399, "＋"},
        {"2016/05/10", "08:00:00", "2016/05/11", "08:00:00", false, 0, ""},
        {"2016/05/10", "08:00:00", "2016/05/11", "09:00:00", false, 0, ""},
        {"2016/05/11", "09:00:00", "2016/05/10", "08:00:00", false, 0, ""},
        {"2016/05/10", "10:00:00", "2016/05/13", "10:00:00", false, 0, ""},
        // A time no clock shows measures nothing, though it reads as a count of seconds.
        {"2016/05/10", "10:00:00", "2016/05/10", "10:60:00", false, 0, ""},
        {"2016/05/10", "23:00:00", "2016/05/10", "24:30:00", false, 0, ""},
        {"2016/05/10", "12:00:99", "2016/05/10", "12:01:00", false, 0, ""},
        // No recording: nothing to measure against.
        {"2016/05/10", "10:00:00", "", "", false, 0, ""},
    };
    for (const Case& c : cases) {
        const device::ClockOffset offset =
            device::measureClockOffset(c.refDate, c.refTime, c.deviceDate, c.deviceTime);
        EXPECT_EQ(offset.accepted, c.accepted) << c.refTime << " " << c.deviceTime;
        EXPECT_EQ(offset.seconds, c.seconds) << c.refTime << " " << c.deviceTime;
        EXPECT_EQ(offset.sign, QString::fromUtf8(c.sign)) << c.refTime << " " << c.deviceTime;
    }
}

// The last valid day is the date plus the days: 2016/05/10 with 30 holds through 2016/06/09 and
// has expired on 2016/06/10, day 31. With 0 it holds on its own day alone.
TEST(ClockCorrection, ACorrectionExpiresAfterItsValidDays) {
    struct Case {
        const char* today;
        const char* validDays;
        bool expired;
    };
    const Case cases[] = {
        {"2016/06/09", "30", false},
        {"2016/06/10", "30", true},
        {"2016/05/11", "0", true},
        {"2016/05/10", "0", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(device::clockCorrectionExpired(c.today, "2016/05/10", c.validDays), c.expired)
            << c.today;
    }
    // A reset row or one never corrected has no correction to expire.
    for (const char* noDate : {"-  Reset -", "", "          "}) {
        EXPECT_FALSE(device::clockCorrectionExpired("2016/06/10", noDate, "30")) << noDate;
    }
    // 65 s are written as 00:01:05, behind the date, three blanks and the sign.
    EXPECT_EQ(device::clockCorrectionCaption("2016/05/10", "＋", 65),
              QStringLiteral("2016/05/10   ＋00:01:05"));
}

// 1800 seconds below zero, zero itself and 1800 above make 3601 items, so item i stands for i -
// 1800 s, and item 1799 for one second behind.
TEST(ClockCorrection, TheManualListRunsFromMinusToPlusHalfAnHour) {
    const QStringList items = device::manualOffsetItems();
    ASSERT_EQ(items.size(), 3601);
    EXPECT_EQ(items.first(), QStringLiteral("－00:30:00"));
    EXPECT_EQ(items[1799], QStringLiteral("－00:00:01"));
    EXPECT_EQ(items[1800], QStringLiteral("±00:00:00"));
    EXPECT_EQ(items[1801], QStringLiteral("＋00:00:01"));
    EXPECT_EQ(items.last(), QStringLiteral("＋00:30:00"));

    struct Case {
        const char* item;
        qint32 seconds;
        const char* sign;
    };
    const Case cases[] = {
        {"－00:30:00", 1800, "－"},
        {"±00:00:00", 0, "±"},
        {"＋00:01:05", 65, "＋"},
        {" ＋00:00:01 ", 1, "＋"},
    };
    for (const Case& c : cases) {
        // The way back from an item to seconds and sign: 00:30:00 gives 1800. Blanks around the
        // item do not matter.
        const device::ClockOffset offset = device::manualOffset(QString::fromUtf8(c.item));
        EXPECT_EQ(offset.seconds, c.seconds) << c.item;
        EXPECT_EQ(offset.sign, QString::fromUtf8(c.sign)) << c.item;
    }
}

// The argument is the time gone by, and the text shows ten seconds less that: 10 - 4.5 = 5.5.
TEST(ClockCorrection, TheCountdownShowsThreeCharactersOfTheSecondsLeft) {
    EXPECT_EQ(device::waitingTimeText(0.1), QStringLiteral("Waiting time : 9.9"));
    EXPECT_EQ(device::waitingTimeText(4.5), QStringLiteral("Waiting time : 5.5"));
    // Below one second the number has no leading zero.
    EXPECT_EQ(device::waitingTimeText(9.5), QStringLiteral("Waiting time : .5"));
}
