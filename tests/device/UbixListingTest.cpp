/*
 * Lays recordings out in a digit text and checks how listUbixRecordings screens, sorts and formats
 * them. The fixture keeps table and text in step: table index 0 is a placeholder, and the entries
 * after it point at their own stretch of the text by character position. Listing rewrites the
 * table in row order, so afterwards table entry k and row k - 1 describe the same recording.
 * Whatever a test needs from the dump order has to be read before list() is called.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <vector>

#include "device/DigitText.h"
#include "device/UbixListing.h"

using device::UbixRecording;

namespace {

struct UbixListingPlan {
    QString startDate;
    QString startTime;
    QString endTime;
    QString length;
    int valid = 10;
    int invalid = 0;
};

// Recordings one after another in a digit text: the invalid SpO2 codes (251) first, then the
// valid ones (97).
struct UbixListingFixture {
    std::vector<UbixRecording> table{UbixRecording{}};
    QByteArray text;

    explicit UbixListingFixture(const std::vector<UbixListingPlan>& plans) {
        QByteArray raw;
        for (const UbixListingPlan& plan : plans) {
            UbixRecording recording;
            recording.startDate = plan.startDate;
            recording.endDate = plan.startDate;
            recording.startTime = plan.startTime;
            recording.endTime = plan.endTime;
            recording.length = plan.length;
            recording.interval = 2;
            const int offset = int(raw.size());
            for (int i = 0; i < plan.invalid + plan.valid; ++i) {
                raw.append(char(i < plan.invalid ? 251 : 97));
                raw.append(char(70));
            }
            // Three digits per byte, counted from 1: ten pairs at offset 0 fill 20 bytes and give
            // startPos 1 and endPos 58, the first digit of the last byte. A plan without samples
            // ends before it starts.
            recording.startPos = 3 * offset + 1;
            recording.endPos = 3 * int(raw.size()) - 2;
            recording.samples = plan.invalid + plan.valid;
            table.push_back(recording);
        }
        text = device::toDigitText(raw, 0);
    }

    // Lengths are looked up in a copy, so they stay tied to the dump order while the table itself
    // is being rewritten.
    device::UbixListing list() {
        // The duration the window measures is the planned one, kept in the table here.
        const std::vector<UbixRecording> measured = table;
        return device::listUbixRecordings(table, text,
                                          [&measured](int i) { return measured[i].length; });
    }
};

UbixListingPlan ubixUsable(const char* date, const char* time) {
    return {date, time, "23:00:00", "00:30:00"};
}

}  // namespace

TEST(UbixListing, ScreeningDropsUnusableRecordings) {
    struct Case {
        UbixListingPlan plan;
        bool listed;
    };
    // The limits are tested from both sides: two valid samples of ten are enough and one is not,
    // 60 s is long enough and 59 s is not. A recording without samples is dropped, and so is one
    // whose end is no clock time, whatever its length says.
    const Case cases[] = {
        {{"2016/05/10", "10:00:00", "10:30:00", "00:30:00", 9, 0}, true},
        {{"2016/05/10", "10:00:00", "10:30:00", "00:30:00", 1, 9}, false},
        {{"2016/05/10", "10:00:00", "10:30:00", "00:30:00", 2, 8}, true},
        {{"2016/05/10", "10:00:00", "10:30:00", "00:30:00", 0, 0}, false},
        {{"2016/05/10", "10:00:00", "10:00:59", "00:00:59", 10, 0}, false},
        {{"2016/05/10", "10:00:00", "10:01:00", "00:01:00", 10, 0}, true},
        {{"2016/05/10", "", "55:55:55", "00:30:00", 10, 0}, false},
        {{"2016/05/10", "10:00:00", " ", "00:30:00", 10, 0}, false},
        {{"2016/05/10", "10:00:00", "ab:cd:ef", "00:30:00", 10, 0}, false},
        // An end no clock shows, though it reads as a count of seconds.
        {{"2016/05/10", "10:00:00", "25:00:00", "00:30:00", 10, 0}, false},
        {{"2016/05/10", "10:00:00", "10:60:00", "00:30:00", 10, 0}, false},
    };
    for (const Case& c : cases) {
        UbixListingFixture fixture({c.plan});
        const device::UbixListing listing = fixture.list();
        EXPECT_EQ(listing.listed, c.listed ? 1 : 0)
            << c.plan.endTime.toStdString() << " " << c.plan.invalid;
    }
}

TEST(UbixListing, AStartPositionOfNineReadsFromTheGroupAtSeven) {
    // SpO2 91 and pulse 10: read off the groups from character 9 on, "091010" gives 101,
    // an invalid code, at every step.
    QByteArray raw;
    // 22 bytes, the last of them starting at character 64. Reading from character 7 skips the
    // first pair and leaves ten valid ones.
    for (int i = 0; i < 11; ++i) {
        raw.append(char(91));
        raw.append(char(10));
    }
    UbixRecording recording;
    recording.startPos = 9;
    recording.endPos = 3 * 21 + 1;
    EXPECT_FALSE(device::ubixRecordingEmpty(device::toDigitText(raw, 0), recording));
}

TEST(UbixListing, RowsAreNewestFirstAndTheTableFollowsThem) {
    UbixListingFixture fixture({
        ubixUsable("2016/05/10", "09:00:00"),
        {"2016/05/10", "09:00:00", "09:00:30", "00:00:30"},
        ubixUsable("2016/05/12", "08:00:00"),
        ubixUsable("2016/05/11", "10:00:00"),
    });
    // Taken before list() reorders the table; afterwards the same recording is entry 1.
    const QByteArray dumpOrderThird = fixture.text.mid(fixture.table[3].startPos - 1, 3);
    const device::UbixListing listing = fixture.list();
    ASSERT_EQ(listing.listed, 3);
    EXPECT_FALSE(listing.full);
    const char* expected[] = {"2016/05/12", "2016/05/11", "2016/05/10"};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(fixture.table[k].startDate, expected[k - 1]) << k;
        EXPECT_TRUE(listing.rows[k - 1].contains(expected[k - 1])) << k;
    }
    // The third plan lies behind two of 20 bytes: 3 * 40 + 1 = 121. The position moves with its
    // entry while the text stays as it is.
    EXPECT_EQ(fixture.table[1].startPos, 3 * 2 * (10 + 10) + 1);
    EXPECT_EQ(fixture.text.mid(fixture.table[1].startPos - 1, 3), dumpOrderThird);
    // The 00:30:00 is the length handed in, not the fifteen hours between the two times.
    EXPECT_EQ(listing.rows[0],
              QStringLiteral("   1  2016/05/12  08:00:00 ～ 23:00:00  00:30:00  2 Sec"));
}

// The first two differ in their end time alone, which shows whether the sort is stable. The third
// shows that a missing start does not drop a recording whose end time is valid.
TEST(UbixListing, EqualStartsKeepTheDumpOrder) {
    UbixListingFixture fixture({
        {"2016/05/10", "09:00:00", "09:30:00", "00:30:00"},
        {"2016/05/10", "09:00:00", "09:40:00", "00:40:00"},
        // No start date (a start too far back to count) still gets a row, the last.
        {"", "", "09:50:00", "00:50:00"},
    });
    fixture.list();
    EXPECT_EQ(fixture.table[1].endTime, "09:30:00");
    EXPECT_EQ(fixture.table[2].endTime, "09:40:00");
    EXPECT_EQ(fixture.table[3].endTime, "09:50:00");
}

TEST(UbixListing, TheListStopsAtTwoHundred) {
    std::vector<UbixListingPlan> plans;
    for (int i = 0; i < 250; ++i) {
        plans.push_back(ubixUsable("2016/05/10", "09:00:00"));
    }
    UbixListingFixture fixture(plans);
    // With 250 usable recordings the limit alone cuts the list; full reports that, and the rows
    // must agree with the listed count.
    const device::UbixListing listing = fixture.list();
    EXPECT_EQ(listing.listed, device::kUbixListLimit);
    EXPECT_TRUE(listing.full);
    EXPECT_EQ(listing.rows.size(), device::kUbixListLimit);
}
