/*
 * Checks the laid-out help pages of the settings, menu, graph and print screens and of the main
 * page against fixed expected values. One table holds a row per sub-topic, and two parameterised
 * tests run over it: one hands the row to the common checker, the other confirms that the styled
 * lines the row names carry text. The plain tests pin down particulars such as unknown sub-pages,
 * exact wording, blank lines and departures in colour, height or width. Nearly all of them read
 * the result of layoutHelpPage. An unknown sub-page yields no lines, so a test must establish that
 * lines exist before indexing them.
 */
#include "HelpPageCheck.h"
#include "help/HelpPages.h"
#include "store/TimeText.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using help::Help_Line_Style;
using helptest::SubTopicCase;

namespace {

// Each sub-topic of the screen and settings pages as its help text gives it.
// clang-format off
const SubTopicCase kSettingsCases[] = {
    {"F09", help::pageF09, 1, QStringLiteral(" ・［ 患者情報 入力・選択 ］"), 72, 250, 30072,
     {1, 7, 10, 13, 16, 19, 23, 40, 66}, {3, 4, 43, 48, 55, 60}},
    {"F15", help::pageF15, 0, QString(), 20, 250, 10024, {1, 7, 10, 13, 16}, {3}},
    {"F14", help::pageF14, 0, QStringLiteral(" ・［ プレビュー と 印刷 ］"), 38, 400, 17184,
     {1, 9, 12}, {3, 4, 5, 10, 17, 20, 24, 29, 30, 31, 32, 33}},
    {"F13", help::pageF13, 0, QStringLiteral(" ・［ 各グラフライン ］"), 32, 250, 14320,
     {1, 9, 12, 15, 18, 21, 24, 27}, {4}},
    {"F10_1_0", help::pageF10_1, 0, QStringLiteral(" ・［ 安静・歩行 時間  ］"), 32, 450, 14320,
     {1, 8, 12, 19, 23, 27}, {3, 4}},
    {"F10_1_1", help::pageF10_1, 1, QStringLiteral(" ・［ 安静時基準値  ］"), 31, 250, 14320,
     {1, 10, 20}, {3, 4, 5, 6, 11, 21}},
    {"F10_1_2", help::pageF10_1, 2, QStringLiteral(" ・［ ラップタイム ］"), 37, 250, 16754.4,
     {1, 7, 10, 16, 22, 26, 29}, {3}},
    {"F10_1_3", help::pageF10_1, 3, QStringLiteral(" ・［ 基準歩行距離計算式 ］"), 28, 250, 13031.2,
     {1, 10, 14, 19}, {3, 4}},
    {"F10_1_4", help::pageF10_1, 4, QStringLiteral(" ・［ 歩行中止マーカー ］"), 27, 250, 12100.4,
     {1, 7}, {3, 4, 9, 17}},
    {"F10_1_5", help::pageF10_1, 5, QStringLiteral(" ・［ 印 刷 ］"), 19, 250, 9308,
     {1, 7, 12}, {3}},
    {"F10_1_6", help::pageF10_1, 6, QStringLiteral(" ・［ アラーム音・音量 ］"), 32, 250, 14427.4,
     {1, 7, 14}, {3}},
    {"F10_1_7", help::pageF10_1, 7, QStringLiteral(" ・［ 表示ON/OFF・上下限値 ］"), 45, 250, 19546.8,
     {1, 7, 10, 14, 17, 21, 24, 27, 32, 35, 40}, {3}},
    {"F10_2_8", help::pageF10_2, 8, QStringLiteral(" ・［  選択文字列   ］"), 50, 300, 20764,
     {1, 7, 17, 38, 45}, {4, 8, 12, 18, 20, 24, 29, 34}},
    {"F10_2_9", help::pageF10_2, 9, QStringLiteral(" ・［ 報告書・施設名  ］"), 40, 250, 17900,
     {1, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35}, {4}},
    {"F10_2_10", help::pageF10_2, 10, QStringLiteral(" ・［ フリー検査項目 ］"), 19, 250, 9308,
     {1, 9}, {4, 5, 10}},
    {"F10_2_11", help::pageF10_2, 11, QStringLiteral(" ・［ 画面サイズ ］"), 26, 250, 12100.4,
     {1, 8}, {4, 15, 18, 21}},
    {"F10_2_12", help::pageF10_2, 12, QStringLiteral(" ・［ 修正ボルグスケール ］"), 31, 250, 13031.2,
     {1, 9, 12, 16, 19, 23}, {4, 5}},
    {"F10_2_13", help::pageF10_2, 13, QStringLiteral(" ・［ SpO2・PR 測定値 ］"), 47, 250, 20477.6,
     {1, 7}, {4, 12, 18, 21, 24, 27, 35}},
    {"F10_2_14", help::pageF10_2, 14, QStringLiteral(" ・［ 歩行テストデータ取込  ］"), 28, 250, 13031.2,
     {1, 8, 21}, {3, 4, 10, 13, 16, 22}},
    {"F10_2_15", help::pageF10_2, 15, QStringLiteral(" ・［ Bluetooth 通信 ］"), 34, 250, 14892.8,
     {1, 8, 11}, {4, 9, 12, 15, 18, 21, 24, 29}},
    {"F11_1", help::pageF11, 1, QString(), 74, 300, 30788,
     {1, 5, 10, 18, 24, 35, 40, 47, 52, 59, 63, 69}, {}},
    {"F11_2", help::pageF11, 2, QString(), 50, 250, 20764,
     {1, 5, 13, 19, 24, 33, 42, 45}, {}},
    {"F11_3", help::pageF11, 3, QString(), 46, 250, 19546.8,
     {1, 5, 10, 14, 19, 26, 31, 38, 41}, {}},
    {"F11_4", help::pageF11, 4, QString(), 74, 250, 31181.8,
     {1, 5, 9, 14, 18, 23, 38, 42, 51, 53, 58, 63, 68}, {}},
    {"Main_0", help::pageMain, 0, QStringLiteral(" ・［  使用について  ］"), 39, 250, 17900,
     {1, 10, 16, 21, 30}, {100}},
    {"Main_1", help::pageMain, 1, QStringLiteral(" ・［ ソフトウェアの概要と仕様  ］"), 147, 250, 60860,
     {1, 4, 15, 31, 124}, {17, 22, 27, 33, 46, 57, 115, 126, 132, 136}},
    {"Main_2", help::pageMain, 2, QStringLiteral(" ・［ RTキャプチャの概要  ］"), 50, 250, 21480,
     {1, 4, 38}, {14, 18, 23, 27, 33}},
    {"Main_3", help::pageMain, 3, QStringLiteral(" ・［ リアルタイム測定の概要  ］"), 29, 250, 14320,
     {1, 4, 20}, {100}},
};
// clang-format on

class HelpPagesSettings : public ::testing::TestWithParam<SubTopicCase> {};

// Runs once per row of kSettingsCases, so a further sub-topic is covered by adding a row, with no
// new test code.
TEST_P(HelpPagesSettings, SubTopicIsWrittenAndStyledAsItsTextSays) {
    helptest::expectSubTopic(GetParam());
}

// A style table that points at an empty line hides a misnumbered text: every styled line above
// END carries text, save the few empty styled lines the pages keep on purpose.
TEST_P(HelpPagesSettings, StyledLinesAboveEndCarryText) {
    const SubTopicCase& c = GetParam();
    // The heading is left empty because only the line captions matter here.
    const auto look = help::layoutHelpPage(c.page(), c.subPage, QString(), helptest::kViewWidth);
    // Must be an ASSERT: the loop below indexes look.lines, and going on with an empty list would
    // read out of bounds.
    ASSERT_FALSE(look.lines.empty());
    const std::vector<std::pair<const char*, int>> keptEmpty = {{"F14", 33}};
    // Title and emphasis numbers follow the same rule, so both sets of the row go through one
    // loop.
    for (const auto* set : {&c.title, &c.emphasis}) {
        for (int n : *set) {
            // Numbers at or past END are skipped because there is no text to expect there. Main_0,
            // for example, has END at 39 and an emphasis entry of 100, so 100 is passed over while
            // its titles 1 to 30 are checked.
            if (n >= c.endLine || std::find(keptEmpty.begin(), keptEmpty.end(),
                                            std::pair{c.name, n}) != keptEmpty.end()) {
                continue;
            }
            // The caption is trimmed first, so a styled line holding nothing but blanks fails just
            // as an empty one does.
            EXPECT_FALSE(store::trimWideBlanks(look.lines[n].caption).isEmpty()) << "line " << n;
        }
    }
}

// The row's name becomes the end of the test's name, which is why the names must be unique and use
// only letters, digits and underscores, as in F10_1_0.
INSTANTIATE_TEST_SUITE_P(Pages, HelpPagesSettings, ::testing::ValuesIn(kSettingsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Lays a page out with no heading at the common view width. The result has no lines when the page
// lacks that sub-page, so callers assert on that before they index.
help::HelpPageLook settingsLook(const help::HelpPage& (*page)(), int subPage) {
    return help::layoutHelpPage(page(), subPage, QString(), helptest::kViewWidth);
}

TEST(HelpPagesSettingsLines, UnknownSubPagesGiveTheBareHeading) {
    struct Case {
        const help::HelpPage& (*page)();
        int subPage;
    };
    // The numbers lie just outside the ranges in kSettingsCases. pageF10_1 has sub-pages 0 to 7
    // and is tried with -1 and 8; pageF10_2 has 8 to 15 and is tried with 7 and 16.
    const Case cases[] = {
        {help::pageF09, 0},   {help::pageF15, 1},    {help::pageF14, 1},   {help::pageF13, -1},
        {help::pageF10_1, 8}, {help::pageF10_1, -1}, {help::pageF10_2, 7}, {help::pageF10_2, 16},
        {help::pageF11, 0},   {help::pageF11, 5},    {help::pageMain, 4},
    };
    for (const Case& c : cases) {
        // A heading with text is needed here: with an empty one, a bare heading could not be told
        // from a lost one.
        const auto look = help::layoutHelpPage(c.page(), c.subPage, QStringLiteral("見出し"),
                                               helptest::kViewWidth);
        // Exact equality also proves that no sub-topic suffix was appended.
        EXPECT_EQ(look.heading, QStringLiteral("見出し")) << c.subPage;
        EXPECT_TRUE(look.lines.empty()) << c.subPage;
        EXPECT_EQ(look.contentHeight, 0) << c.subPage;
    }
}

TEST(HelpPagesSettingsLines, OnlyPatientEntryKeepsTheViewShownWhileWriting) {
    // Patient entry is the one page of the eight with the flag off; the loop below holds the other
    // seven to the opposite.
    EXPECT_FALSE(help::pageF09().hidesView);
    // The page functions return references, so their addresses can be gathered in a list without
    // copying any page.
    for (const help::HelpPage* page :
         {&help::pageF13(), &help::pageF14(), &help::pageF15(), &help::pageF10_1(),
          &help::pageF10_2(), &help::pageF11(), &help::pageMain()}) {
        EXPECT_TRUE(page->hidesView);
        EXPECT_EQ(page->forcedSubPage, -1);
    }
}

TEST(HelpPagesSettingsLines, QuotedLinesAreKeptCharacterForCharacter) {
    struct Case {
        const help::HelpPage& (*page)();
        int subPage;
        int line;
        QString text;
    };
    const Case cases[] = {
        {help::pageF09, 1, 1, QStringLiteral("★★★\u3000 患者情報 入力・選択\u3000★★★")},
        {help::pageF09, 1, 60, QStringLiteral(" 4) 変更_：（名前 以外の患者情報）")},
        {help::pageF15, 0, 10, QStringLiteral("■患者情報 ")},
        {help::pageF13, 0, 18, QStringLiteral("【 PR  上下限値\u3000】ライン")},
        {help::pageF10_1, 0, 1, QStringLiteral("★★★\u3000 安静・歩行 時間 \u3000★★★")},
        {help::pageF10_1, 3, 11,
         QStringLiteral(" 男女 =   身長(m) × (( 454  -  ( 0.87 × 年齢(歳)) - ( 0.66 × 体重(Kg))) ± "
                        "82 )")},
        {help::pageF10_2, 9, 11, QStringLiteral("【 歩行テスト報告書Ⅱ Header） 】")},
        {help::pageF10_2, 15, 11, QStringLiteral("[ PC Bluetoothドングル ] ")},
        {help::pageF11, 4, 51, QStringLiteral("☆☆☆\u3000\u3000その他\u3000項目\u3000\u3000☆☆☆")},
        {help::pageMain, 1, 58, QStringLiteral("  \u3000■安静・歩行 時間")},
    };
    for (const Case& c : cases) {
        const auto look = settingsLook(c.page, c.subPage);
        ASSERT_FALSE(look.lines.empty());
        // Compared untrimmed, so one blank more or less, or a blank of the other width, fails.
        EXPECT_EQ(look.lines[c.line].caption, c.text) << c.line;
    }
}

// Lines that hold only blanks show as empty lines; styled lines without text are bold and full
// wide but show nothing.
TEST(HelpPagesSettingsLines, BlankAndEmptyStyledLinesShowNothing) {
    struct Case {
        const help::HelpPage& (*page)();
        int subPage;
        int line;
        Help_Line_Style style;
        int width;
    };
    const Case cases[] = {
        {help::pageF11, 1, 42, Help_Line_Style::Blank_Line, 100},
        {help::pageF11, 1, 66, Help_Line_Style::Blank_Line, 100},
        {help::pageMain, 1, 21, Help_Line_Style::Blank_Line, 100},
        {help::pageMain, 2, 46, Help_Line_Style::Blank_Line, 100},
        {help::pageMain, 3, 21, Help_Line_Style::Blank_Line, 100},
        {help::pageF14, 0, 33, Help_Line_Style::Emphasis_Line, helptest::kViewWidth},
        {help::pageMain, 0, 100, Help_Line_Style::Emphasis_Line, helptest::kViewWidth},
        {help::pageMain, 3, 100, Help_Line_Style::Emphasis_Line, helptest::kViewWidth},
    };
    for (const Case& c : cases) {
        const auto look = settingsLook(c.page, c.subPage);
        ASSERT_FALSE(look.lines.empty());
        const auto& line = look.lines[c.line];
        // This holds for both kinds of line; the style and width checked next are what tell them
        // apart.
        EXPECT_TRUE(store::trimWideBlanks(line.caption).isEmpty()) << c.line;
        EXPECT_EQ(line.style, c.style) << c.line;
        EXPECT_EQ(line.width, c.width) << c.line;
    }
    // The blanks themselves survive the layout: one here, two in the next check. A layout that
    // stripped captions would pass the loop above and fail here.
    EXPECT_EQ(settingsLook(help::pageF11, 1).lines[42].caption, QStringLiteral(" "));
    EXPECT_EQ(settingsLook(help::pageMain, 2).lines[46].caption, QStringLiteral("  "));
}

TEST(HelpPagesSettingsLines, RepeatedExplanationsReadAlike) {
    const auto graphLines = settingsLook(help::pageF13, 0);
    ASSERT_FALSE(graphLines.lines.empty());
    EXPECT_EQ(graphLines.lines[16].caption, graphLines.lines[19].caption);
    const auto measured = settingsLook(help::pageF10_2, 13);
    ASSERT_FALSE(measured.lines.empty());
    EXPECT_EQ(measured.lines[41].caption, measured.lines[43].caption);
}

TEST(HelpPagesSettingsLines, MenuSeparatorsAreGreyRowsOfAsterisks) {
    struct Case {
        int subPage;
        int line;
        int stars;
    };
    // The rows differ in length from place to place, from 108 to 111 asterisks, so the count is
    // given per line and not per page.
    const Case cases[] = {{1, 32, 108}, {1, 44, 109}, {1, 67, 109}, {2, 30, 111},
                          {2, 39, 111}, {3, 23, 111}, {3, 36, 111}, {4, 47, 111}};
    for (const Case& c : cases) {
        const auto look = settingsLook(help::pageF11, c.subPage);
        ASSERT_FALSE(look.lines.empty());
        const auto& line = look.lines[c.line];
        // Builds a string of exactly that many asterisks, so a single missing one is noticed.
        EXPECT_EQ(line.caption, QString(c.stars, QLatin1Char('*'))) << c.line;
        EXPECT_EQ(line.style, Help_Line_Style::Body_Line) << c.line;
        EXPECT_FALSE(line.bold) << c.line;
    }
}

TEST(HelpPagesSettingsLines, RestAndWalkTimesUseTallerLinesFurtherIn) {
    const auto tall = settingsLook(help::pageF10_1, 0);
    // Sub-page 1 of the same page serves as the contrast, showing that the larger values belong to
    // sub-page 0 alone and not to pageF10_1 as a whole.
    const auto usual = settingsLook(help::pageF10_1, 1);
    ASSERT_FALSE(tall.lines.empty());
    ASSERT_FALSE(usual.lines.empty());
    for (int n : {0, 1, 8, 32, 179}) {
        EXPECT_EQ(tall.lines[n].height, 450) << n;
        EXPECT_EQ(tall.lines[n].left, 460) << n;
        EXPECT_EQ(usual.lines[n].height, 400) << n;
        EXPECT_EQ(usual.lines[n].left, 360) << n;
    }
    EXPECT_EQ(tall.lines[1].top, 800);
    EXPECT_EQ(tall.lines[32].top, 13200);
}

TEST(HelpPagesSettingsLines, WalkStopMarkerEmphasisesInBlack) {
    const auto marker = settingsLook(help::pageF10_1, 4);
    const auto formula = settingsLook(help::pageF10_1, 3);
    ASSERT_FALSE(marker.lines.empty());
    ASSERT_FALSE(formula.lines.empty());
    // These are the emphasis numbers of the F10_1_4 row in kSettingsCases; a change there has to
    // be made here as well.
    for (int n : {3, 4, 9, 17}) {
        EXPECT_EQ(marker.lines[n].foreColour, 0x0u) << n;
        EXPECT_TRUE(marker.lines[n].bold) << n;
    }
    EXPECT_EQ(formula.lines[3].foreColour, 0x80000012u);
}

TEST(HelpPagesSettingsLines, OnlyMenuPageThreeScrollsSideways) {
    for (int subPage : {1, 2, 3, 4}) {
        const auto look = settingsLook(help::pageF11, subPage);
        // Sub-page 3 is laid out a tenth wider than the view, the other three exactly as wide as
        // it.
        const double expected = subPage == 3 ? helptest::kViewWidth * 1.1 : helptest::kViewWidth;
        // A tolerance is used because the factor 1.1 has no exact floating-point value.
        EXPECT_NEAR(look.contentWidth, expected, 0.01) << subPage;
    }
}

}  // namespace
