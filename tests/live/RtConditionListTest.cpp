/*
 * Checks the numbered list of measuring conditions and the rows it is shown in. usual() supplies a
 * complete set of conditions; one test compares all thirteen lines made from it, and another
 * changes a setting or two at a time and compares the one line that should follow. The chime
 * wording and the spreading of lines over list rows are checked on their own, the rows with
 * made-up lines so that their wording plays no part.
 */
#include <gtest/gtest.h>

#include "live/RtConditionList.h"

using live::rt::Conditions;

namespace {

// A 3/6/3 protocol with everything on, waiting at the walk start, 10-point scale.
Conditions usual() {
    // Fields not set here keep the struct's defaults, and the expected list counts on them: rest
    // marks and laps on, both Borg scales on, reference distance off.
    Conditions c;
    c.preRestMin = 3;
    c.walkMin = 6;
    c.postRestMin = 3;
    c.deviceIntervalSec = 4;
    c.runMode = 1;
    c.waitAtStart = 1;
    c.retryWindowSec = 30;
    c.borgChestChime = 3;
    // 3600 is worded as 連続 and not as a number of chimes.
    c.borgLegsChime = 3600;
    return c;
}

}  // namespace

TEST(RtConditionList, BuildsTheThirteenLinesInOrder) {
    const auto lines = live::rt::conditionLines(usual());
    const char* expected[] = {
        " 1. 歩行テスト時間　  ： 3 分 - 6 分 - 3 分",
        " 2. 測定間隔          ： 4 秒",
        " 3. 歩行開始モード    ： 歩行開始前待機有り ［ 歩行開始時_待機 ］( "
        "歩行開始から30秒間まで有効 )",
        " 4. 休憩マーカー    　： ＯＮ",
        " 5. ラップタイム    　： ＯＮ　（ 連続 ）",
        " 6. 胸部ボルグスケール  ： ＯＮ   ( １０ )",
        " 7. 下肢部ボルグスケール： ＯＮ   ( １０ )",
        " 8. 基準歩行距離表示   :  ＯＦＦ",
        " 9. 歩行テスト終了時の自動停止    :  ＯＮ",
        "10. ボルグ値の入力を知らせるチャイム数　　： ３ 回",
        "11. 歩行中の声掛け文字の表示　 :  ＯＦＦ",
        "12. ラップタイム自動スタート　 :  ＯＦＦ  (連続測定の選択時）",
        "13. 下肢 ボルグ値の入力を知らせるチャイム数　　： 連続",
    };
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(lines[static_cast<std::size_t>(i)], QString::fromUtf8(expected[i])) << i;
    }
}

TEST(RtConditionList, LinesFollowTheirSettings) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*change)(Conditions&);
        // Index into the array, one less than the number printed in the text.
        int line;
        const char* text;
    };
    // The retry window of 30 s appears only in the two texts of run mode 1. An unknown run mode
    // empties the whole line, number included.
    const Case cases[] = {
        {"waiting on request", [](Conditions& c) { c.waitAtStart = 0; }, 2,
         " 3. 歩行開始モード    ： 歩行開始前待機有り ［ 歩行開始後_任意待機 ］( "
         "歩行開始から30秒間まで有効 )"},
        {"continuous", [](Conditions& c) { c.runMode = 2; }, 2,
         " 3. 歩行開始モード    ： ﾄﾚﾝﾄﾞﾁｴｯｸ連続測定"},
        {"no waiting", [](Conditions& c) { c.runMode = 3; }, 2,
         " 3. 歩行開始モード    ： 歩行開始前待機無し"},
        {"unknown run mode", [](Conditions& c) { c.runMode = 7; }, 2, ""},
        {"rests off", [](Conditions& c) { c.restTimingOff = 1; }, 3,
         " 4. 休憩マーカー    　： ＯＦＦ"},
        {"single laps", [](Conditions& c) { c.lapMeasureForm = 1; }, 4,
         " 5. ラップタイム    　： ＯＮ　（ 単回 ）"},
        {"automatic laps",
         [](Conditions& c) {
             c.lapTimingOff = 1;
             c.lapAutoStart = 1;
         },
         4, " 5. ラップタイム    　： ＯＦＦ（ 連続 ）自動スタート"},
        {"chest off", [](Conditions& c) { c.borgChestMode = 1; }, 5,
         " 6. 胸部ボルグスケール    ： ＯＦＦ ( １０ )"},
        {"chest in the rests", [](Conditions& c) { c.borgChestMode = 2; }, 5,
         " 6. 胸部ボルグスケール  ： ＯＮ 安静時間内  ( １０ )"},
        {"20-point scale", [](Conditions& c) { c.borgScaleMax = 1; }, 5,
         " 6. 胸部ボルグスケール  ： ＯＮ   ( ２０ )"},
        {"legs off", [](Conditions& c) { c.borgLegsMode = 1; }, 6,
         " 7. 下肢部ボルグスケール： ＯＦＦ ( １０ )"},
        {"reference distance", [](Conditions& c) { c.showRefDistance = 1; }, 7,
         " 8. 基準歩行距離表示   :  ＯＮ"},
        {"no automatic stop", [](Conditions& c) { c.autoStopOff = 1; }, 8,
         " 9. 歩行テスト終了時の自動停止    :  ＯＦＦ"},
        {"prompts I", [](Conditions& c) { c.walkPromptTextMode = 1; }, 10,
         "11. 歩行中の声掛け文字の表示Ⅰ :  ＯＮ"},
        {"prompts II", [](Conditions& c) { c.walkPromptTextMode = 2; }, 10,
         "11. 歩行中の声掛け文字の表示Ⅱ :  ＯＮ"},
        {"lap auto start", [](Conditions& c) { c.lapAutoStart = 1; }, 11,
         "12. ラップタイム自動スタート　 :  ＯＮ  (連続測定の選択時）"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Fresh conditions for each case, so that no change carries over into the next.
        Conditions c = usual();
        test.change(c);
        EXPECT_EQ(live::rt::conditionLines(c)[static_cast<std::size_t>(test.line)],
                  QString::fromUtf8(test.text));
    }
}

TEST(RtConditionList, ChimeWords) {
    // The counts tried from 1 to 8 are worded with full-width digits; 9 and -1, just outside the
    // wording, give an empty text.
    const struct {
        int chimes;
        const char* word;
    } cases[] = {{0, "ＯＦＦ"},  {1, "１ 回"}, {5, "５ 回"}, {8, "８ 回"},
                 {3600, "連続"}, {9, ""},      {-1, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(live::rt::chimeWord(c.chimes), QString::fromUtf8(c.word)) << c.chimes;
    }
}

TEST(RtConditionList, ListRowsHoldEachLineOnceAfterAnEmptyRow) {
    std::array<QString, 13> lines;
    for (int i = 0; i < 13; ++i) {
        lines[static_cast<std::size_t>(i)] = QStringLiteral("line %1").arg(i + 1);
    }
    const QStringList rows = live::rt::conditionListRows(lines);
    ASSERT_EQ(rows.size(), 30);
    EXPECT_EQ(rows[1], QStringLiteral(" 測定条件　一覧"));
    EXPECT_EQ(rows[2], QStringLiteral(" -----------------------------------------"));
    EXPECT_EQ(rows[4], QStringLiteral("line 1"));
    for (int n = 2; n <= 13; ++n) {
        EXPECT_TRUE(rows[3 + 2 * (n - 1)].isEmpty()) << n;
        EXPECT_EQ(rows[4 + 2 * (n - 1)], QStringLiteral("line %1").arg(n));
    }
    EXPECT_TRUE(rows.last().isEmpty());
}
