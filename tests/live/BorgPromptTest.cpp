/*
 * Checks the Borg prompt logic through plain function calls, without a window or clock. The two
 * modes choose which values are asked; that choice and the caption now showing decide the next
 * blink, so the caption carries the blink's state. A separate test checks which template slots
 * supply the prompt minutes.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "live/BorgPrompt.h"

namespace {

using live::BorgInputs;

TEST(BorgPrompt, ModesGiveTheValuesAsked) {
    // Mode 1 asks for nothing on either side; 0 and 2 both ask, so (2, 0) gives Both.
    EXPECT_EQ(live::borgInputs(1, 1), BorgInputs::Neither);
    EXPECT_EQ(live::borgInputs(0, 1), BorgInputs::ChestOnly);
    EXPECT_EQ(live::borgInputs(2, 1), BorgInputs::ChestOnly);
    EXPECT_EQ(live::borgInputs(1, 2), BorgInputs::LegsOnly);
    EXPECT_EQ(live::borgInputs(2, 0), BorgInputs::Both);
}

struct BlinkRow {
    BorgInputs inputs;
    const char* before;
    const char* after;
    std::uint32_t colour;
    // Can differ from colour: the chest-only blank is grey while its title keeps the chest colour.
    std::uint32_t titleColour;
    int intervalMs;
};

// Text for one second, blank for a fifth; the blank of the legs' blink with both values
// asked is one blank, every other blank is empty (the chest's grey).
TEST(BorgPrompt, BlinkAlternatesTextAndBlank) {
    const QString chest = live::borgChestPrompt();
    const QString legs = live::borgLegsPrompt();
    const BlinkRow rows[] = {
        {BorgInputs::ChestOnly, "", "胸部 修正ボルグ値を入力します", live::kBorgChestColour,
         live::kBorgChestColour, 1000},
        {BorgInputs::ChestOnly, "胸部 修正ボルグ値を入力します", "", live::kBorgBlankGrey,
         live::kBorgChestColour, 200},
        {BorgInputs::LegsOnly, "", "下肢部 修正ボルグ値を入力します", live::kBorgLegsColour,
         live::kBorgLegsColour, 1000},
        {BorgInputs::LegsOnly, "下肢部 修正ボルグ値を入力します", "", live::kBorgLegsColour,
         live::kBorgLegsColour, 200},
        {BorgInputs::Both, "", "胸部 修正ボルグ値を入力します", live::kBorgChestColour,
         live::kBorgChestColour, 1000},
        {BorgInputs::Both, "下肢部 修正ボルグ値を入力します", " ", live::kBorgLegsColour,
         live::kBorgChestColour, 200},
        {BorgInputs::Both, " ", "下肢部 修正ボルグ値を入力します", live::kBorgLegsColour,
         live::kBorgLegsColour, 1000},
    };
    for (const BlinkRow& row : rows) {
        SCOPED_TRACE(row.before);
        const auto blink = live::borgBlink(row.inputs, QString::fromUtf8(row.before));
        ASSERT_TRUE(blink.has_value());
        EXPECT_EQ(blink->caption, QString::fromUtf8(row.after));
        EXPECT_EQ(blink->colour, row.colour);
        EXPECT_EQ(blink->titleColour, row.titleColour);
        EXPECT_EQ(blink->intervalMs, row.intervalMs);
    }
    EXPECT_FALSE(live::borgBlink(BorgInputs::Neither, chest).has_value());
    // One space marks the legs' blank when both values are asked. With legs alone the blank is
    // empty, like the chest's, but in the legs' colour, so the chest check takes the colour too.
    EXPECT_TRUE(live::borgLegPhase(" "));
    EXPECT_TRUE(live::borgLegPhase(legs));
    EXPECT_FALSE(live::borgLegPhase(""));
    EXPECT_TRUE(live::borgChestPhase("", live::kBorgBlankGrey));
    EXPECT_TRUE(live::borgChestPhase(chest, live::kBorgChestColour));
    EXPECT_FALSE(live::borgChestPhase(" ", live::kBorgLegsColour));
}

// Each template slot holds its own number, so the table shows where a position came from.
TEST(BorgPrompt, PromptMinutesFollowThePhaseLengths) {
    std::array<int, 75> templ{};
    std::iota(templ.begin(), templ.end(), 100);
    struct Case {
        int pre, walk, post;
        std::vector<int> from;
    };
    // Pre-rest, walk and post-rest read from slots 0, 25 and 50 on. Pre-rest gives one position
    // more than its minutes: 3, 6, 3 yields 4 + 6 + 3 = 13.
    const Case cases[] = {
        {3, 6, 3, {0, 1, 2, 3, 25, 26, 27, 28, 29, 30, 50, 51, 52}},
        {1, 1, 1, {0, 1, 25, 50}},
    };
    for (const Case& c : cases) {
        std::array<int, 75> minutes;
        // The template holds 100 to 174, so a -7 left after the last position shows that nothing
        // was written there.
        minutes.fill(-7);
        live::borgPromptMinutes(templ, c.pre, c.walk, c.post, minutes);
        for (size_t i = 0; i < c.from.size(); ++i) {
            EXPECT_EQ(minutes[i], 100 + c.from[i]) << c.pre << " position " << i;
        }
        EXPECT_EQ(minutes[c.from.size()], -7);
        EXPECT_EQ(minutes[74], -7);
    }
}

}  // namespace
