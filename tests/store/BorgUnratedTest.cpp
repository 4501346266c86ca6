#include <gtest/gtest.h>

#include "store/BorgUnrated.h"
#include "store/TestRecord.h"

namespace {

// The recovery minutes 2 and 3 (slots 51, 52) and walk minute 6 (slot 30) went unrated.
store::BorgUnratedSlots unratedSlots() {
    store::BorgUnratedSlots unrated{};
    for (const int s : {30, 51, 52}) {
        unrated[std::size_t(s)] = true;
    }
    return unrated;
}

TEST(BorgUnrated, MarksSurviveTheRecordAndLeaveTheStoredZeros) {
    store::Test_Record r;
    r.Borg_Chest[50] = 3;
    r.Borg_Chest[75] = 21;
    store::markUnratedBorg(r.Borg_Chest, unratedSlots());
    // Bit 5 of the walk block, bits 1 and 2 of the recovery block.
    EXPECT_EQ(r.Borg_Chest[76], 0);
    EXPECT_EQ(r.Borg_Chest[77], 32);
    EXPECT_EQ(r.Borg_Chest[78], 6);
    const store::Test_Record back = store::decodeTestRecord(store::encodeTestRecord(r));
    for (int s = 0; s < 75; ++s) {
        EXPECT_EQ(store::unratedBorg(back.Borg_Chest, s), s == 30 || s == 51 || s == 52) << s;
    }
    EXPECT_EQ(back.Borg_Chest[51], 0) << "a reader without the marks sees the 0 it always saw";
    EXPECT_EQ(back.Borg_Chest[75], 21);
}

// A box closed outside the protocol shows "0", which rates no minute: its slot keeps the mark the
// table holds, unrated or rated, while every open slot is marked as its box says.
TEST(BorgUnrated, ClosedSlotsKeepTheirStoredMarks) {
    store::BorgTable table{};
    // Stored: rest minutes 4 and 5 (slots 4, 5) unrated, walk minute 1 (slot 25) unrated.
    table[76] = 48;
    table[77] = 1;
    store::BorgUnratedSlots closed{};
    for (const int s : {4, 5, 6, 25}) {
        closed[std::size_t(s)] = true;
    }
    // The boxes say: slot 2 is empty, every other one holds a rating.
    store::BorgUnratedSlots unrated{};
    unrated[2] = true;
    store::markUnratedBorg(table, unrated, closed);
    EXPECT_EQ(table[76], 4 + 16 + 32);
    EXPECT_EQ(table[77], 1);
    EXPECT_EQ(table[78], 0);
}

TEST(BorgUnrated, RecordsWithoutMarksOrWithARatingOverTheMarkAreRated) {
    struct Case {
        const char* what;
        double mark;
        double value;
        bool unrated;
    } const cases[] = {
        {"a record of the original program: every 0 is a rated 0", 0, 0, false},
        {"marked and still 0", 2, 0, true},
        {"a rating written over the mark", 2, 4, false},
        {"no mark a writer can make", 2.5, 0, false},
        {"beyond 25 minutes of bits", 1e12, 0, false},
        {"negative", -2, 0, false},
    };
    for (const Case& c : cases) {
        store::BorgTable table{};
        table[78] = c.mark;
        table[51] = c.value;
        EXPECT_EQ(store::unratedBorg(table, 51), c.unrated) << c.what;
    }
}

}  // namespace
