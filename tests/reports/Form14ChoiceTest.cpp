/*
 * Checks the rules behind the report dialog with plain values, opening no window. Tables of cases
 * cover which boxes a group offers, how ticks become flags, which stored group is accepted and how
 * the copy count steps. The last test compares the two information lines as whole strings, so
 * their blanks count too.
 */
#include <gtest/gtest.h>

#include "reports/ReportChoice.h"

using reports::kindEnabled;

// Which boxes the selected group offers, for each calling window; the other groups are greyed.
TEST(Form14Choice, SelectedGroupOffersTheCallersKindsOnly) {
    // The index in offered is the kind. The walk window offers 1 to 7 and 9, the long-recording
    // window 0, 7 and 8, so kind 7 is the one both share.
    const struct {
        bool longRecording;
        std::array<bool, 10> offered;
    } cases[] = {
        {false, {false, true, true, true, true, true, true, true, false, true}},
        {true, {true, false, false, false, false, false, false, true, true, false}},
    };
    for (const auto& c : cases) {
        for (int selected = 0; selected < 3; ++selected) {
            for (int group = 0; group < 3; ++group) {
                for (int kind = 0; kind < 10; ++kind) {
                    const bool expected = group == selected && c.offered[kind];
                    EXPECT_EQ(kindEnabled(kind, group, selected, c.longRecording), expected)
                        << "long " << c.longRecording << " selected " << selected << " group "
                        << group << " kind " << kind;
                }
            }
        }
    }
}

// Only ticks (value 1) of the selected group reach the flags, greyed kinds 0 and 8 included;
// a grey tick (2) and other groups' ticks do not.
TEST(Form14Choice, FlagsComeFromTheSelectedGroupsTicks) {
    // Groups start out all zero. Group 0 is then ticked throughout, so a flag taken from the wrong
    // group would show at once.
    reports::GroupTicks ticks{};
    ticks[0] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    ticks[1] = {1, 0, 1, 2, 0, 0, 1, 0, 1, 0};
    ticks[2][5] = 1;
    EXPECT_EQ(reports::flagsFromTicks(ticks, 1),
              (std::array<int, 10>{1, 0, 1, 0, 0, 0, 1, 0, 1, 0}));
    EXPECT_EQ(reports::flagsFromTicks(ticks, 2),
              (std::array<int, 10>{0, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
    // A selection of 3 lies past the groups 0 to 2 and yields ten zeros.
    EXPECT_EQ(reports::flagsFromTicks(ticks, 3), (std::array<int, 10>{}));
}

TEST(Form14Choice, StoredGroupOutsideTheButtonsSelectsGroupOne) {
    // Each pair is the stored number and the index used; 3, -1 and 32767 all fall back to 0.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}, {32767, 0}};
    for (const auto& [stored, selected] : cases) {
        EXPECT_EQ(reports::selectableGroup(stored), selected) << stored;
    }
}

TEST(Form14Choice, CopiesStayWithinOneToTen) {
    const struct {
        int copies;
        int step;
        int expected;
    } cases[] = {{1, -1, 1}, {1, 1, 2}, {9, 1, 10}, {10, 1, 10}, {10, -1, 9}};
    // At the ends the step is dropped: 1 - 1 stays 1 and 10 + 1 stays 10.
    for (const auto& c : cases) {
        EXPECT_EQ(reports::steppedCopies(c.copies, c.step), c.expected);
    }
}

TEST(Form14Choice, InformationLines) {
    // The outer blanks go, but those between number and name stay.
    EXPECT_EQ(reports::selectedFileLine(QStringLiteral("  12  山田　太郎  ")),
              QStringLiteral("  選択ﾌｧｲﾙ名 ： 12  山田　太郎"));
    EXPECT_EQ(reports::dataKindLine(false), QStringLiteral("  ［ 歩行テスト データ ］"));
    EXPECT_EQ(reports::dataKindLine(true), QStringLiteral("  ［ SpO2・PR 測定データ ］"));
}
