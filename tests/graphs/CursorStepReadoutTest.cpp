#include <gtest/gtest.h>

#include "graphs/CursorReadout.h"
#include "platform/Dora.h"

namespace {

// A 3/6/3-minute test at 2 s per sample (Borg window limit 3600 positions): SpO2 96, PR 80 from
// 10:00:00; the chest Borg reads 0.5 and the legs Borg 3 at every position.
struct ReadoutBFixture {
    std::vector<QString> time;
    std::vector<int> spo2 = std::vector<int>(3100, 96);
    std::vector<int> pulse = std::vector<int>(3100, 80);
    std::vector<double> chest = std::vector<double>(3100, 0.5);
    std::vector<double> legs = std::vector<double>(3100, 3);
    graphs::CursorInputs in{.own = {time, spo2, pulse, chest, legs},
                            .cmp = {time, spo2, pulse, chest, legs},
                            .windowSamples = 360,
                            .windowFirst = 5,
                            .preRestSamples = 90,
                            .preRestMinutes = "3",
                            .walkMinutes = "6",
                            .interval = 2,
                            .borgChestDrawn = 1,
                            .borgLegsDrawn = 1,
                            .step = true,
                            .stepShowsPhase = true};

    ReadoutBFixture() {
        for (int i = 0; i < 3100; ++i) {
            time.push_back(platform::dora::Num2Time(36000 + 2 * i));
        }
    }

    graphs::CursorTexts readAt(int pos, graphs::CursorTexts texts = readoutBOld()) {
        in.mousePlotPos = pos;
        graphs::cursorReadout(in, pos, texts);
        return texts;
    }

    static graphs::CursorTexts readoutBOld() {
        return {.phase = "oldPhase",
                .chestBorg = "oldChest",
                .chestWord = "oldChestWord",
                .legsBorg = "oldLegs",
                .legsWord = "oldLegsWord",
                .cmpChest = "oldCmpChest",
                .cmpLegs = "oldCmpLegs"};
    }
};

}  // namespace

TEST(CursorStepReadout, BorgValuesOnlyInsideAWalkTestWindow) {
    struct {
        const char* name;
        bool step;
        int windowFirst;
        int windowSamples;
        int chestDrawn, legsDrawn;
        int pos;
        bool emptyTime;
        const char *chest, *chestWord, *legs, *legsWord;
    } const cases[] = {
        {"step inside the window", true, 5, 360, 1, 1, 50, false,  //
         "Borg _0.5", "oldChestWord", "Borg _ 3", "下肢部"},
        {"step, window from sample 0", true, 0, 360, 1, 1, 50, false,  //
         "oldChest", "oldChestWord", "", ""},
        {"step, window at the limit", true, 5, 3600, 1, 1, 50, false,  //
         "oldChest", "oldChestWord", "", ""},
        {"step, nothing drawn", true, 5, 360, 0, 0, 50, false,  //
         "oldChest", "oldChestWord", "oldLegs", "oldLegsWord"},
        {"step past 1000", true, 5, 3000, 1, 1, 1500, false,  //
         "Borg _0.5", "oldChestWord", "Borg _ 3", "下肢部"},
        {"mouse past 1000", false, 5, 3000, 1, 1, 1500, false,  //
         "", "", "", ""},
        {"mouse, window from sample 0", false, 0, 360, 1, 1, 50, false,  //
         "Borg _0.5", "胸部", "Borg _ 3", "下肢部"},
        {"step at an empty time", true, 5, 360, 1, 1, 50, true,  //
         "Borg _0.5", "", "Borg _ 3", "下肢部"},
        {"mouse at an empty time", false, 5, 360, 1, 1, 50, true,  //
         "", "", "", ""},
    };
    for (const auto& c : cases) {
        ReadoutBFixture f;
        f.in.step = c.step;
        f.in.windowFirst = c.windowFirst;
        f.in.windowSamples = c.windowSamples;
        f.in.borgChestDrawn = c.chestDrawn;
        f.in.borgLegsDrawn = c.legsDrawn;
        if (c.emptyTime) {
            f.time[c.pos].clear();
        }
        const graphs::CursorTexts t = f.readAt(c.pos);
        EXPECT_EQ(t.chestBorg, c.chest) << c.name;
        EXPECT_EQ(t.chestWord, c.chestWord) << c.name;
        EXPECT_EQ(t.legsBorg, c.legs) << c.name;
        EXPECT_EQ(t.legsWord, c.legsWord) << c.name;
        if (c.emptyTime) {
            EXPECT_EQ(t.time, "") << c.name;
        }
    }
}

TEST(CursorStepReadout, PulseRangeAndPhaseWording) {
    ReadoutBFixture f;
    graphs::CursorTexts t = f.readAt(150);
    EXPECT_EQ(t.time, "測定時刻 _ 10:05:00");
    EXPECT_EQ(t.phase, "   歩行中 _ 02：00");
    EXPECT_EQ(t.pulse, "PR_ 80");
    EXPECT_TRUE(t.phaseShown);

    f.spo2[150] = 254;
    EXPECT_EQ(f.readAt(150).pulse, "PR _ ---");

    // After a step the caption is written, in black, but hidden unless a graph is on show.
    f.in.stepShowsPhase = false;
    t = graphs::CursorTexts{.phaseShown = true};
    t = f.readAt(100, t);
    EXPECT_EQ(t.phase, "   歩行中 _ 00：20");
    EXPECT_FALSE(t.phaseShown);
    EXPECT_TRUE(t.phaseBlack);

    // A range from 100 back to 40 at 2 s per sample lasts two minutes.
    f.in.rangeState = 1;
    f.in.rangeStartIndex = 100;
    t = f.readAt(40);
    EXPECT_EQ(t.phase, "選択範囲 _02：00");
    EXPECT_TRUE(t.phaseShown);
    f.in.step = false;
    EXPECT_EQ(f.readAt(40).phase, "休憩範囲 _ 02：00");
}

TEST(CursorStepReadout, ComparedBorgOnlyInsideAWindowThatDoesNotStartAtZero) {
    struct {
        bool step;
        int windowFirst;
        const char *chest, *legs;
    } const cases[] = {
        {true, 5, "0.5", " 3"},
        {true, 0, "oldCmpChest", "oldCmpLegs"},
        {false, 0, "0.5", " 3"},
        {false, -1, "", ""},
    };
    for (const auto& c : cases) {
        ReadoutBFixture f;
        f.in.pastTestState = 1;
        f.in.step = c.step;
        f.in.windowFirst = c.windowFirst;
        const graphs::CursorTexts t = f.readAt(50);
        EXPECT_EQ(t.cmpChest, c.chest) << c.step << " " << c.windowFirst;
        EXPECT_EQ(t.cmpLegs, c.legs) << c.step << " " << c.windowFirst;
    }
}

TEST(CursorStepReadout, SettingOfThePhaseCaption) {
    using S = graphs::CursorSetting;
    struct {
        bool step;
        const char* status;
        const char* create;
        bool frame4;
        S expected;
    } const cases[] = {
        {false, "", "選 択", false, S::Elapsed},
        {false, "", "選 択", true, S::WalkTest},
        {true, "", "開 始", true, S::Elapsed},
        {true, " 測定開始より ： ", "開 始", false, S::LiveContinuous},
        {false, " 開始より ： ", "開 始", false, S::Elapsed},
        {true, "", "作 成", false, S::WalkTest},
        {false, " 開始より ： ", "作 成", true, S::LiveContinuous},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(graphs::cursorSetting(c.step, c.status, c.create, c.frame4), c.expected)
            << c.step << " " << c.status << " " << c.create << " " << c.frame4;
    }
    for (const char* shown : {"作 成", "選 択", " 開 始 "}) {
        EXPECT_TRUE(graphs::creationShown(shown)) << shown;
    }
    for (const char* hidden : {"作成", "", "再 作 成"}) {
        EXPECT_FALSE(graphs::creationShown(hidden)) << hidden;
    }
}
