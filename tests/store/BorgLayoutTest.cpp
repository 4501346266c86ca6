#include <gtest/gtest.h>

#include "store/BorgLayout.h"
#include "store/TestSave.h"

namespace {

// An older-layout record: the 13 values of a 3-6-3 test and leg values that must survive.
store::Test_Record borgOlderRecord() {
    store::Test_Record r;
    r.Borg_Chest_Old = {1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 3, 2, 1};
    r.Borg_Legs[26] = 4;
    return r;
}

TEST(BorgLayout, OlderValuesMoveIntoTheirMinuteSlots) {
    store::Test_Record r = borgOlderRecord();
    ASSERT_TRUE(store::isOlderBorgLayout(r));
    store::convertOlderBorgLayout(r);

    std::array<double, 75> expected{};
    const double values[] = {1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 3, 2, 1};
    const int minuteSlots[] = {0, 1, 2, 3, 25, 26, 27, 28, 29, 30, 50, 51, 52};
    for (int e = 0; e < 13; ++e) {
        expected[std::size_t(minuteSlots[e])] = values[e];
        EXPECT_EQ(store::olderBorgSlot(e), minuteSlots[e]) << e;
    }
    for (int i = 0; i < 75; ++i) {
        EXPECT_EQ(r.Borg_Chest[std::size_t(i)], expected[std::size_t(i)]) << "slot " << i;
    }
    EXPECT_EQ(r.Borg_Chest[75], 21);
    EXPECT_EQ(r.Borg_Legs[26], 4);
    EXPECT_FALSE(store::isOlderBorgLayout(r));
}

TEST(BorgLayout, AnyChestValueOrTheMarkerMeansSlots) {
    for (const int i : {0, 40, 74, 75}) {
        store::Test_Record r;
        r.Borg_Chest[std::size_t(i)] = 0.5;
        EXPECT_FALSE(store::isOlderBorgLayout(r)) << i;
    }
    // Elements past the marker hold no values.
    store::Test_Record r;
    r.Borg_Chest[76] = 3;
    EXPECT_TRUE(store::isOlderBorgLayout(r));
}

// A test saved without any chest value used to look like an older record on its next opening,
// which then filled its chest minuteSlots from stale bytes and hid its leg values.
TEST(BorgLayout, SaveWithoutChestValuesIsNotTakenForTheOlderLayout) {
    store::Test_Record r = borgOlderRecord();
    store::ShownTestFields f;
    f.borgChest.fill(QStringLiteral("0"));
    f.borgLegs.fill(QStringLiteral("0"));
    f.borgLegs[26] = QStringLiteral("3");
    store::writeEnteredFields(r, f);
    EXPECT_FALSE(store::isOlderBorgLayout(r));
    EXPECT_EQ(r.Borg_Chest[75], 21);
    EXPECT_EQ(r.Borg_Legs[26], 3);
}

}  // namespace
