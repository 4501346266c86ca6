/*
 * Checks with literal cases how a recording's end follows an edit of its start time or its test
 * date, and which typed times and dates are accepted. Both shifts are expected to keep the
 * distance between start and end, carrying over midnight, month and year where needed. The tests
 * touch no files and share no state.
 */
#include <gtest/gtest.h>

#include "store/TestDateChange.h"

TEST(TestDateChange, EndMovesWithTheStartTime) {
    // The move is the plain difference of the two start times within one day. From 00:10 to 23:30
    // is 23:20 forward, not 40 minutes back, so an end at 00:30 becomes 23:50 and keeps its date.
    const struct {
        const char *oldStart, *newStart, *endTime, *endDate, *wantTime, *wantDate;
    } cases[] = {
        {"10:00:00", "10:20:00", "10:30:00", "2014/06/10", "10:50:00", "2014/06/10"},
        {"10:00:00", "09:50:00", "10:30:00", "2014/06/10", "10:20:00", "2014/06/10"},
        {"23:00:00", "23:30:00", "23:40:00", "2014/06/10", "00:10:00", "2014/06/11"},
        {"23:50:00", "23:40:00", "00:05:00", "2014/06/11", "23:55:00", "2014/06/10"},
        {"00:10:00", "23:30:00", "00:30:00", "2014/06/10", "23:50:00", "2014/06/10"},
        {"10:00:00", "10:00:00", "10:30:00", "2014/06/10", "10:30:00", "2014/06/10"},
        // An end that reaches midnight is the start of the next day.
        {"23:00:00", "23:30:00", "23:30:00", "2014/06/10", "00:00:00", "2014/06/11"},
        {"23:00:00", "23:30:00", "23:30:00", "2014/12/31", "00:00:00", "2015/01/01"},
        {"00:30:00", "00:00:00", "00:30:00", "2014/06/10", "00:00:00", "2014/06/10"},
    };
    for (const auto& c : cases) {
        // The end goes in with its date, as the time alone can't tell a crossed midnight: 00:05 on
        // the 11th less 10 minutes is 23:55 on the 10th.
        const store::RecordingEnd end =
            store::shiftEndForStartTime(c.oldStart, c.newStart, {c.endTime, c.endDate});
        EXPECT_EQ(end.time, c.wantTime) << c.oldStart << " -> " << c.newStart;
        EXPECT_EQ(end.date, c.wantDate) << c.oldStart << " -> " << c.newStart;
    }
}

TEST(TestDateChange, EndDateMovesWithTheTestDate) {
    EXPECT_EQ(store::shiftEndDateForTestDate("2014/06/10", "2014/06/08", "2014/06/10"),
              "2014/06/08");
    // The end stays one day after the start: two days on from 06/01 is 06/03.
    EXPECT_EQ(store::shiftEndDateForTestDate("2014/05/31", "2014/06/02", "2014/06/01"),
              "2014/06/03");
}

TEST(TestDateChange, EnterAcceptsOnlyTheFieldForm) {
    const struct {
        const char* text;
        bool valid;
    } times[] = {{"10:20:00", true},  {"23:59:59", true},  {"00:00:00", true}, {"24:00:00", false},
                 {"12:60:00", false}, {"12:00:60", false}, {"1:00:00", false}, {"ab:00:00", false},
                 {"10-20-00", false}, {"", false}};
    // Hours need both digits, unlike the month and day below, where "2016/1/5" passes.
    for (const auto& c : times) {
        EXPECT_EQ(store::isValidStartTimeText(c.text), c.valid) << c.text;
    }
    const struct {
        const char* text;
        bool valid;
    } dates[] = {{"2016/01/05", true},
                 {"2016/1/5", true},
                 {"2027/12/31", true},
                 {"2028/01/01", false},
                 {"1999/12/31", false},
                 {"2016/13/01", false},
                 {"2016/2/5", true},
                 {"yyyy/mm/dd", false},
                 {"", false},
                 // Only days the month has.
                 {"2016/02/29", true},
                 {"2015/02/29", false},
                 {"2016/02/30", false},
                 {"2016/04/30", true},
                 {"2016/04/31", false},
                 {"2016/4/31", false},
                 {"2000/02/29", true},
                 {"2016/01/00", false}};
    for (const auto& c : dates) {
        // The year is passed in, so the result doesn't depend on the day the test runs. With 2026,
        // 2027/12/31 passes and 2028/01/01 fails: the last year allowed is one past the argument.
        EXPECT_EQ(store::isValidTestDateText(c.text, 2026), c.valid) << c.text;
    }
}
