/*
 * Checks the rules for typing Borg values: which keys pass, when a text is refused, where Enter
 * goes next and how a box is captioned. A text meets up to three checks, one at key down, one
 * delayed until after the key and one at Enter, and they differ in strictness. Boxes are numbered
 * in three blocks starting at 0, 25 and 50, and the move and caption checks share one set of block
 * lengths.
 */
#include <gtest/gtest.h>

#include "common/BorgEntryRules.h"

namespace {

TEST(BorgEntryRules, ScaleTopAndTypedCharacters) {
    EXPECT_EQ(borg::scaleMax(0), 10);
    EXPECT_EQ(borg::scaleMax(1), 20);
    EXPECT_EQ(borg::scaleMax(2), 0);
    for (const int c : {int('0'), int('9'), int('.'), 8}) {
        EXPECT_TRUE(borg::keyPasses(c)) << c;
    }
    // '/' and ':' are the direct neighbours of '0' and '9' in ASCII, so they catch a digit range
    // that is one too wide.
    for (const int c : {int('a'), int('-'), int(' '), 13, int('/'), int(':')}) {
        EXPECT_FALSE(borg::keyPasses(c)) << c;
    }
}

TEST(BorgEntryRules, DelayedCheckAfterAKey) {
    // A decimal point is accepted after 0 but not after 1, even where the top is 20 and 1.5 would
    // fit the range.
    const struct {
        const char* text;
        int top;
        bool rejected;
    } cases[] = {
        {"", 10, false},    {"10", 10, false},  {"11", 10, true},  {"11", 20, false},
        {"0.", 10, false},  {"0.5", 10, false}, {"1.", 10, true},  {"1.5", 20, true},
        {".", 10, true},    {"0..", 10, true},  {"20", 20, false}, {"21", 20, true},
        {" 5 ", 10, false}, {"10.4", 10, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(borg::delayedRejects(c.text, c.top), c.rejected) << c.text << " / " << c.top;
    }
}

TEST(BorgEntryRules, ChestKeyDownCheckLooksAtTheTextBeforeTheKey) {
    EXPECT_FALSE(borg::keyDownRejects("", 10));
    EXPECT_FALSE(borg::keyDownRejects("10", 10));
    EXPECT_TRUE(borg::keyDownRejects("11", 10));
    EXPECT_TRUE(borg::keyDownRejects("..", 10));
    // 10.5 rounds to the even neighbour 10.
    EXPECT_FALSE(borg::keyDownRejects("10.5", 10));
}

TEST(BorgEntryRules, EnterAcceptsScaleValuesAndRestoresAnUntouchedBox) {
    // An empty box takes back the text it had on focus, or "0" if that was empty too. The restored
    // text is checked as well, so "*" is refused. Blanks are trimmed, but "0." is kept as typed.
    const struct {
        const char* text;
        const char* focus;
        bool accepted;
        const char* result;
    } cases[] = {
        {"", "", true, "0"},     {"", "5", true, "5"},    {" 3 ", "5", true, "3"},
        {".", "", false, ""},    {"0.", "", true, "0."},  {"0.5", "", true, "0.5"},
        {"10.5", "", false, ""}, {"1234", "", false, ""}, {"11", "", false, ""},
        {"10", "", true, "10"},  {"0..", "", false, ""},  {"", "*", false, ""},
    };
    for (const auto& c : cases) {
        const borg::EnterCheck r = borg::enterCheck(c.text, c.focus, 10);
        EXPECT_EQ(r.accepted, c.accepted) << c.text << " / " << c.focus;
        if (c.accepted) {
            EXPECT_EQ(r.text, QString(c.result)) << c.text;
        }
    }
    EXPECT_FALSE(borg::enterCheck("5", "", 0).accepted);
}

TEST(BorgEntryRules, EnterWalksThroughTheThreePhaseBlocks) {
    const borg::Blocks blocks{3, 6, 3};
    const auto open = [&](int box) { return box <= 74 && borg::inBlock(box, blocks); };
    std::vector<int> visited{0};
    borg::Move move;
    // The loop ends only when a move leaves the boxes. From 3, box 4 is closed and the move jumps
    // to 25; from 30 it jumps to 50; from 52, with 53 closed, it leaves.
    for (int e = 0;;) {
        move = borg::moveOn(e, open(e + 1), blocks);
        if (move.leave != borg::Leave::None) {
            break;
        }
        e = move.box;
        visited.push_back(e);
    }
    const std::vector<int> expected{0, 1, 2, 3, 25, 26, 27, 28, 29, 30, 50, 51, 52};
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(move.leave, borg::Leave::ToTestItems);

    // An open box past the recovery block hands over to the patient fields.
    EXPECT_EQ(borg::moveOn(52, true, blocks).leave, borg::Leave::ToPatient);
    // A box outside every block stays where it is.
    EXPECT_EQ(borg::moveOn(10, false, blocks).box, 10);
    EXPECT_EQ(borg::moveOn(10, false, blocks).leave, borg::Leave::None);
}

TEST(BorgEntryRules, PhaseCaptionsCarryTheLeadingBlank) {
    const borg::Blocks blocks{3, 6, 3};
    EXPECT_EQ(borg::phaseCaption(0, blocks).phase, QString("歩行前安静"));
    EXPECT_EQ(borg::phaseCaption(0, blocks).minute, QString(" 0 分"));
    EXPECT_EQ(borg::phaseCaption(27, blocks).phase, QString("歩行テスト"));
    // Walk minutes count from 1 at box 25, so box 27 is minute 27 - 25 + 1 = 3. The first rest
    // block starts at minute 0 instead.
    EXPECT_EQ(borg::phaseCaption(27, blocks).minute, QString(" 3 分"));
    EXPECT_EQ(borg::phaseCaption(50, blocks).phase, QString("歩行後安静"));
    EXPECT_EQ(borg::phaseCaption(50, blocks).minute, QString(" 1 分"));
    EXPECT_TRUE(borg::phaseCaption(4, blocks).phase.isEmpty());
    EXPECT_TRUE(borg::phaseCaption(31, blocks).minute.isEmpty());
}

}  // namespace
