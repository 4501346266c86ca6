/*
 * Checks the rules behind the four view buttons as plain functions, without a window. A
 * four-character code gives the enabled state of every button or no result, the current view is
 * found from the marks of the views, and page and help topic follow from the view and caption.
 */
#include <gtest/gtest.h>

#include "longrec/ViewButtonRules.h"

namespace {

using States = std::array<bool, longrec::kViewButtonCount>;

TEST(ViewButtonRules, EachCodeOfTheTableSetsAllFourButtons) {
    // The characters are not one flag per button: 1001 and 1011 give the same states, and 0101
    // enables the first and last.
    const std::pair<const char*, States> cases[] = {
        {"0000", {false, false, false, false}}, {"0001", {false, false, false, true}},
        {"0101", {true, false, false, true}},   {"1001", {false, true, true, true}},
        {"1011", {false, true, true, true}},    {"1111", {true, true, true, true}},
    };
    for (const auto& [code, states] : cases) {
        const auto got = longrec::viewButtonsEnabled(QString::fromLatin1(code));
        ASSERT_TRUE(got.has_value()) << code;
        EXPECT_EQ(*got, states) << code;
    }
}

TEST(ViewButtonRules, CodesOutsideTheTableChangeNothing) {
    // No result differs from 0000, which disables all four. Codes are compared whole, so a blank
    // at either end is enough to miss.
    for (const char* code : {"", "1", "0011", "1110", " 1111", "1111 ", "11111", "abcd"}) {
        EXPECT_FALSE(longrec::viewButtonsEnabled(QString::fromLatin1(code)).has_value()) << code;
    }
}

TEST(ViewButtonRules, PagesOfTheViewsAndTheCurrentViewByItsMark) {
    EXPECT_EQ(longrec::pageOfView(0), 0);
    EXPECT_EQ(longrec::pageOfView(1), 1);
    EXPECT_EQ(longrec::pageOfView(2), 0);
    EXPECT_EQ(longrec::pageOfView(3), 2);

    constexpr std::uint32_t m = longrec::kCurrentView;
    // View 3 is also the answer when no view is marked.
    EXPECT_EQ(longrec::currentView({0, 0, 0, 0}), 3);
    EXPECT_EQ(longrec::currentView({0, 0, 0, m}), 3);
    EXPECT_EQ(longrec::currentView({m, 0, 0, 0}), 0);
    EXPECT_EQ(longrec::currentView({0, 0, m, 0}), 2);
    // View 1 is looked at first, then 0, then 2.
    EXPECT_EQ(longrec::currentView({m, m, m, 0}), 1);
    EXPECT_EQ(longrec::currentView({m, 0, m, 0}), 0);
}

TEST(ViewButtonRules, HelpTopicOfTheGraphViewOnlyUnderItsOwnCaption) {
    const QString graphs = QStringLiteral("SpO2・PR データグラフ");
    // Topic 4 needs both the flag and this caption; otherwise the number passed in comes back.
    EXPECT_EQ(longrec::helpSubTopic(true, graphs, 1), 4);
    EXPECT_EQ(longrec::helpSubTopic(false, graphs, 2), 2);
    EXPECT_EQ(longrec::helpSubTopic(true, QStringLiteral(" 歩行テストグラフ "), 1), 1);
}

}  // namespace
