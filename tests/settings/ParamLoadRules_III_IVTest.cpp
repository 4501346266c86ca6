/*
 * Pins down the small rules that turn stored parameter values into captions, box texts, list rows
 * and modes, without opening a window. Literal values go into free functions, and the returned
 * text, number, mode or optional is compared directly. An empty optional means that the value has
 * no display of its own. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <array>

#include "settings/ParamLoadRules_III_IV.h"

using namespace settings;

// 100 is the first value that reads OFF. Below it a number keeps one place in front for its sign:
// 99 gives a blank and 99, while -10 fills that place with the minus.
TEST(ParamLoadRulesIII, ScaleTopReadsOffFromOneHundred) {
    const struct {
        int value;
        const char* caption;
    } cases[] = {{100, "OFF"}, {110, "OFF"}, {120, "OFF"}, {99, " 99"}, {0, " 0"}, {-10, "-10"}};
    for (const auto& c : cases) {
        EXPECT_EQ(scaleTopCaption(c.value), QString::fromUtf8(c.caption)) << c.value;
    }
}

TEST(ParamLoadRulesIII, LapFormIsContinuousOnlyForZero) {
    EXPECT_EQ(lapFormWord(0), QStringLiteral("連続"));
    EXPECT_EQ(lapPagesCaption(0), QStringLiteral("ラップタイム(連続)"));
    for (int form : {1, 2, -1}) {
        EXPECT_EQ(lapFormWord(form), QStringLiteral("単回"));
        EXPECT_EQ(lapPagesCaption(form), QStringLiteral("ラップタイム(単回)"));
    }
}

TEST(ParamLoadRulesIII, StoredPickRowsEndAtTheFirstEmptyEntry) {
    // Entry 0 is filled only to show that reading starts at 1. Each row is trimmed, and entry 5,
    // which holds nothing but blanks, counts as empty. It ends the list, so entry 6 never appears
    // although it has text.
    std::array<QString, 31> field;
    field[0] = QStringLiteral("never read");
    field[1] = QStringLiteral("  内科  ");
    field[2] = QStringLiteral("外科");
    field[3] = QStringLiteral("整形外科");
    field[4] = QStringLiteral("リハビリ科");
    field[5] = QStringLiteral("    ");
    field[6] = QStringLiteral("behind the gap");
    EXPECT_EQ(storedPickRows(field, 30),
              (QStringList{QStringLiteral("内科"), QStringLiteral("外科"),
                           QStringLiteral("整形外科"), QStringLiteral("リハビリ科")}));

    // A field of a new file is all NUL bytes, which reads as an empty first entry.
    EXPECT_TRUE(storedPickRows(std::array<QString, 31>{}, 30).isEmpty());

    // The last row bounds the list even when the field holds more.
    std::array<QString, 21> comments;
    for (int i = 1; i <= 20; ++i) {
        comments[i] = QString::number(i);
    }
    EXPECT_EQ(storedPickRows(comments, 10).size(), 10);
    EXPECT_EQ(storedPickRows(comments, 20).size(), 20);
}

TEST(ParamLoadRulesIII, PhaseLengthsTakeTheirDefaultsAndCaptions) {
    // The second argument is the default. It is taken for a null text and for one made up of
    // blanks, while a stored length loses only its padding.
    EXPECT_EQ(phaseLength(QStringLiteral("  4"), QStringLiteral("3")), QStringLiteral("4"));
    EXPECT_EQ(phaseLength(QString(), QStringLiteral("6")), QStringLiteral("6"));
    EXPECT_EQ(phaseLength(QStringLiteral("      "), QStringLiteral("3")), QStringLiteral("3"));

    EXPECT_EQ(phaseFrameCaption(QStringLiteral("3"), QStringLiteral(" 6"), QStringLiteral("3 ")),
              QStringLiteral(" ［  3 － 6 － 3　］分  歩行テストグラフの作成"));
    EXPECT_EQ(phaseLabelCaption(QStringLiteral("6")), QStringLiteral("〔  6 分  〕"));

    // The lengths in use survive with false and 10. Changing either argument, to true or to 9,
    // lets the stored ones in.
    EXPECT_TRUE(phaseLengthsKept(false, 10));
    EXPECT_FALSE(phaseLengthsKept(true, 10));
    EXPECT_FALSE(phaseLengthsKept(false, 9));
}

TEST(ParamLoadRulesIII, BorgDisplayCodes) {
    // A stored 0 is read as code 100. The two optionals are independent: 1000 has a check variable
    // of 2 but no box value, and 5 has neither.
    const struct {
        int stored;
        int code;
        std::optional<int> checkVariable;
        std::optional<int> checkBox;
    } cases[] = {
        {0, 100, 1, 1},
        {100, 100, 1, 1},
        {10, 10, 0, 0},
        {1000, 1000, 2, std::nullopt},
        {5, 5, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const BorgDisplay display = borgDisplay(c.stored);
        EXPECT_EQ(display.code, c.code) << c.stored;
        EXPECT_EQ(display.checkVariable, c.checkVariable) << c.stored;
        EXPECT_EQ(display.checkBox, c.checkBox) << c.stored;
    }
}

TEST(ParamLoadRulesIII, WalkStartOffsetDefaultsToThreeMinutes) {
    EXPECT_EQ(walkStartOffset(QString()), QStringLiteral("00:03:00"));
    EXPECT_EQ(walkStartOffset(QStringLiteral(" 00:05:00 ")), QStringLiteral("00:05:00"));
}

TEST(ParamLoadRulesIII, BoxTextsForCodedValues) {
    EXPECT_EQ(makerText(1), QStringLiteral("ノーニン"));
    EXPECT_EQ(makerText(2), QStringLiteral("ネルコア"));
    EXPECT_EQ(makerText(3), QStringLiteral("マシモ"));
    EXPECT_EQ(makerText(4), QStringLiteral("光電"));
    EXPECT_FALSE(makerText(0));
    EXPECT_FALSE(makerText(5));

    // Only the steps from 10 to 50 have a text of their own; 15, 0 and -10 fall back to 30
    // seconds, so this rule always has something to show, unlike the maker and chime texts.
    const struct {
        int seconds;
        const char* text;
    } retries[] = {{10, "10秒"}, {20, "20秒"}, {30, "30秒"}, {40, "40秒"},
                   {50, "50秒"}, {15, "30秒"}, {0, "30秒"},  {-10, "30秒"}};
    for (const auto& c : retries) {
        EXPECT_EQ(retryWindowText(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
    }

    // 0, the counts up to 8 and 3600 have a text. 9 and 3599 sit just outside and must give none,
    // not the nearest one.
    const struct {
        int value;
        std::optional<QString> text;
    } chimes[] = {
        {0, QStringLiteral("OFF")},  {1, QStringLiteral("1 回")},
        {8, QStringLiteral("8 回")}, {3600, QStringLiteral("連続")},
        {9, std::nullopt},           {3599, std::nullopt},
        {-1, std::nullopt},
    };
    for (const auto& c : chimes) {
        EXPECT_EQ(chimeText(c.value), c.text) << c.value;
    }
}

TEST(ParamLoadRulesIII, RunModeStaysWhileTheStartButtonShowsARunningTest) {
    // Outer blanks of the caption are ignored, but the blank inside counts: the spaced form of the
    // end caption keeps the mode and the unspaced one does not. In a restore only the waiting
    // caption still keeps it.
    const struct {
        const char* caption;
        bool kept;
        bool keptByRestore;
    } cases[] = {
        {"スタート", true, true}, {" 測定中 ", true, false}, {"終 了", true, false},
        {"開 始", false, false},  {"終了", false, false},    {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(runModeKept(QString::fromUtf8(c.caption), false), c.kept) << c.caption;
        EXPECT_EQ(runModeKept(QString::fromUtf8(c.caption), true), c.keptByRestore) << c.caption;
    }
}

TEST(ParamLoadRulesIV, RunModeViewsAndCaption) {
    EXPECT_EQ(runModeView(1), RunModeView::WaitForWalkStart);
    EXPECT_EQ(runModeView(3), RunModeView::WalkWithoutWaiting);
    for (int mode : {0, 2, 4, -1}) {
        EXPECT_EQ(runModeView(mode), RunModeView::Continuous) << mode;
    }
    EXPECT_EQ(runModeCaption(QStringLiteral(" 待機無し ")), QStringLiteral("[ 待機無し ]"));
}

TEST(ParamLoadRulesIV, OfferedRowsPassOverGapsAndKeepBlanks) {
    // Unlike the stored rows, a gap does not end this list: empty row 2 and blank row 4 are passed
    // over. Row 30 is the last one offered, row 0 is not read, and the blanks around a name stay.
    std::array<QString, 201> column;
    column[0] = QStringLiteral("row 0");
    column[1] = QStringLiteral("山田");
    column[3] = QStringLiteral("  鈴木  ");
    column[4] = QStringLiteral("   ");
    column[30] = QStringLiteral("佐藤");
    column[31] = QStringLiteral("beyond");
    EXPECT_EQ(offeredRows(column), (QStringList{QStringLiteral("山田"), QStringLiteral("  鈴木  "),
                                                QStringLiteral("佐藤")}));
}

TEST(ParamLoadRulesIV, BorgPromptMarkOnlyForOne) {
    EXPECT_EQ(borgPromptMark(1), QStringLiteral("○"));
    EXPECT_EQ(borgPromptMark(0), QString());
    EXPECT_EQ(borgPromptMark(2), QString());
}
