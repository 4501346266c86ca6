/*
 * Checks the helpers behind picking points on a graph and creating a walk-test graph: they turn
 * texts, sample arrays and phase lengths into positions, captions, list rows, questions and Borg
 * mark slots. The cases call them directly with plain values and open no window. The expected
 * strings fix the exact spacing and full-width characters, which matters where a reader cuts a row
 * by character position.
 */
#include <gtest/gtest.h>

#include <vector>

#include "analysis/BorgMarks.h"
#include "analysis/WindowBorgMarks.h"
#include "graphs/GraphCreateTexts.h"
#include "graphs/GraphPick.h"

TEST(GraphPick, ClickPositionRoundsHalvesToEven) {
    // An exact half goes to the even neighbour: 10.5 gives 10 and 11.5 gives 12, while rounding
    // halves away from zero would give 11 and 12.
    const struct {
        double x;
        int p;
    } cases[] = {{10.5, 10}, {11.5, 12}, {10.49, 10}, {10.51, 11}, {0.5, 0}, {-0.4, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(graphs::plotPosition(c.x), c.p) << c.x;
    }
}

TEST(GraphPick, WalkStartAndStopCaptions) {
    EXPECT_EQ(graphs::walkStartCaption("10:05:07"), "歩行開始時刻 ：10時05分07秒");
    EXPECT_EQ(graphs::walkStartCaption("開始 ：23:59:58"), "歩行開始時刻 ：23時59分58秒");
    EXPECT_EQ(graphs::walkStopCaption("歩行中 _ 04：30"), "歩行中止タイム ： 04分30秒");
    EXPECT_EQ(graphs::walkStopCaption("   歩行中 _ 00：05"), "歩行中止タイム ： 00分05秒");
}

TEST(GraphPick, WalkStartListStopsAtTheFirstEmptySample) {
    // Index 2 has SpO2 0 but pulse 82 and is still listed; index 3 has both at 0 and ends the
    // list.
    const std::vector<int> spo2{97, 96, 0, 0, 95};
    const std::vector<int> pulse{80, 81, 82, 0, 83};
    const std::vector<QString> time{"10:00:00", "10:00:02", "10:00:04", "10:00:06", "10:00:08"};
    const QStringList rows = graphs::walkStartListRows(spo2, pulse, time, 1, 4);
    EXPECT_EQ(rows, (QStringList{"", "  No 歩行開始時刻リスト", "", "    1   10:00:02",
                                 "    2   10:00:04"}));
    EXPECT_EQ(rows[4].mid(8, 8), "10:00:04") << "the list double-click reads characters 9 to 16";
    // A first sample that is already empty leaves just the three heading rows.
    EXPECT_EQ(graphs::walkStartListRows({0}, {0}, {"10:00:00"}, 0, 1).size(), 3);
}

TEST(GraphPick, RtQuestionsNameTheMarkersThatAreLost) {
    // Without RT data the phrase stays empty even when both markers exist.
    const struct {
        bool rt, stop, rests;
        QString phrase;
    } cases[] = {
        {false, true, true, ""},
        {true, false, false, ""},
        {true, true, false, "歩行中止マーカー   は反映されません。   "},
        {true, false, true, "休憩マーカー   は反映されません。   "},
        {true, true, true, "休憩マーカー  及び　歩行中止マーカー   は反映されません。   "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(graphs::createMarkerPhrase(c.rt, c.stop, c.rests), c.phrase);
    }
    const graphs::CreatePhases p{"3", "6", "3"};
    EXPECT_EQ(graphs::createRtQuestion(p, graphs::createSourcePhrase(0), "M"),
              "RT_キャプチャデータ で作成されたデータファイルです。\r\rグラフデータ "
              "で作成の場合、M\r\r3－6－3 歩行テストグラフを作成しますか？     ");
    EXPECT_EQ(graphs::createRemakeQuestion(p),
              "［ 3  － 6  － 3  ］分 の 歩行テストグラフを再作成します？ ");
    EXPECT_TRUE(graphs::createSourcePhrase(3).isEmpty());
}

TEST(GraphPick, BorgSlotsOfTheCutWindow) {
    // At one sample a second the walk runs from 180 to 540, so slot 25 is its first minute at 240
    // and slot 30 its end. A rest short by 120 drops slots 0 and 1 but keeps slot 2, which lies
    // exactly at 120. A tail of 100 leaves 180 - 100 = 80 recovery samples, so slot 50, 60 samples
    // after the walk, stays and slots 51 and 52 go.
    const struct {
        const char* name;
        int shortfall, postSamples, tail;
        std::vector<std::pair<int, double>> drawn;
        std::vector<int> skipped;
    } cases[] = {
        {"3/6/3 at 1 s",
         0,
         180,
         0,
         {{0, 0}, {3, 180}, {25, 240}, {30, 540}, {50, 600}, {52, 720}},
         {4, 24, 31, 53}},
        {"rest short by 120", 120, 180, 0, {{2, 120}, {3, 180}}, {0, 1}},
        {"recovery cut after 80", 0, 180, 100, {{50, 600}}, {51, 52}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        analysis::WindowBorgInputs in;
        in.preMinutes = "3";
        in.walkMinutes = "6";
        in.postMinutes = "3";
        in.preRestSteps = 3;
        in.walkSteps = 6;
        in.postRestSteps = 3;
        in.preRestShortfall = c.shortfall;
        in.postRestSamples = c.postSamples;
        in.tailShortfall = c.tail;
        const std::optional<analysis::BorgLayout> layout = analysis::windowBorgLayout(in);
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->totalSamples, 720);
        for (const auto& [slot, x] : c.drawn) {
            EXPECT_FALSE(layout->minuteSlots[slot].skipped) << slot;
            EXPECT_DOUBLE_EQ(layout->minuteSlots[slot].position, x) << slot;
        }
        for (const int slot : c.skipped) {
            EXPECT_TRUE(layout->minuteSlots[slot].skipped) << slot;
        }
    }
    EXPECT_DOUBLE_EQ(analysis::borgMarkHalfWidth(720, false), 4.0);
    EXPECT_DOUBLE_EQ(analysis::borgMarkHalfWidth(720, true), 2.4);
}
