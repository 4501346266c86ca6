/*
 * Checks the five sub-topics of page F02 as laid out from the real help text. A parameterised test
 * passes each sub-topic's END line, sizes and style tables to expectSubTopic, and the plain tests
 * below look at what that shared check leaves out: unknown sub-pages, lines with a surprising
 * class, and captions quoted to the last blank. Line numbers are the key throughout, so adding or
 * removing a line in the help text shifts the expectations for everything after it in that
 * sub-topic.
 */
#include "HelpPageCheck.h"
#include "help/HelpPageLayout.h"
#include "help/HelpPages.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>

using help::Help_Line_Style;

namespace {

// The fixture holds no state; it exists to carry the parameter. PrintTo in HelpPageCheck.h makes a
// failing case show its name.
class DataScreensHelp : public ::testing::TestWithParam<helptest::SubTopicCase> {};

TEST_P(DataScreensHelp, WritesTheSubTopic) {
    helptest::expectSubTopic(GetParam());
}

// Heights follow from 179 line steps of 400, or 71600, times the page's factor: the evaluation
// sub-topic has 71600 x 0.85 = 60860. Its first line stands at 300 where the other four use 250,
// which does not change the height.
INSTANTIATE_TEST_SUITE_P(
    PageF02, DataScreensHelp,
    ::testing::Values(
        helptest::SubTopicCase{"evaluation",
                               help::pageF02,
                               0,
                               QStringLiteral(" ・［ データ評価 ］"),
                               149,
                               300,
                               60860,
                               {1, 11, 34, 59, 74, 88, 102, 110},
                               {3, 4, 6, 7, 133, 134, 136, 137, 138, 139, 141, 142, 144}},
        helptest::SubTopicCase{"walkTestGraph",
                               help::pageF02,
                               1,
                               QStringLiteral(" ・［ 歩行テストグラフ ］"),
                               143,
                               250,
                               57996,
                               {1, 10, 13, 23, 105},
                               {3,  4,  5,  6,  7,  19, 20, 21, 25, 29, 32,  35,  38,  41,  44,
                                47, 50, 56, 60, 64, 67, 82, 89, 95, 98, 106, 112, 119, 128, 136},
                               {},
                               {178}},
        helptest::SubTopicCase{
            "testData",
            help::pageF02,
            2,
            QStringLiteral(" ・［ 検査データ ］"),
            78,
            250,
            32936,
            {1, 9, 36},
            {3, 4, 5, 11, 14, 17, 21, 24, 32, 38, 41, 50, 53, 56, 59, 64, 67, 70, 73},
            {},
            {30, 31}},
        helptest::SubTopicCase{
            "testHistory",
            help::pageF02,
            3,
            QStringLiteral(" ・［ 検査履歴リスト ］"),
            77,
            250,
            32220,
            {1, 9},
            {3, 4, 5, 11, 18, 21, 25, 28, 35, 38, 42, 45, 48, 53, 55, 61, 64, 67, 70}},
        helptest::SubTopicCase{"dataGraph",
                               help::pageF02,
                               4,
                               QStringLiteral(" ・［ SpO2・PR データグラフ ］"),
                               126,
                               250,
                               52268,
                               {1, 9, 35, 71},
                               {3,  4,  5,  11, 22, 25, 28, 31, 36, 38,  41,  45,  48,
                                59, 63, 66, 72, 76, 79, 82, 86, 88, 103, 108, 111, 114}}),
    [](const ::testing::TestParamInfo<helptest::SubTopicCase>& info) {
        // GoogleTest builds the test name from this string and accepts letters, digits and
        // underscores, without duplicates. That is why the case names are written like
        // walkTestGraph, with no spaces.
        return std::string(info.param.name);
    });

// Lays out one sub-topic of F02 under a fixed heading, so that the tests below differ in sub-page
// and line alone.
help::HelpPageLook dataHelpLook(int subPage) {
    return help::layoutHelpPage(help::pageF02(), subPage, QStringLiteral("歩行テストデータ"),
                                helptest::kViewWidth);
}

TEST(DataScreensHelpPage, UnknownSubPagesShowTheBareHeading) {
    // Sub-pages 0 to 4 exist, so these are the nearest numbers outside the range. The heading then
    // comes back without a suffix.
    for (int subPage : {-1, 5}) {
        const auto look = dataHelpLook(subPage);
        EXPECT_EQ(look.heading, QStringLiteral("歩行テストデータ")) << subPage;
        EXPECT_TRUE(look.lines.empty()) << subPage;
        EXPECT_EQ(look.contentHeight, 0) << subPage;
    }
}

// Lines whose class the text alone would not tell: blank-only captions, empty lines styled by
// the table, a section line and button headings left in body style, and the line never written.
TEST(DataScreensHelpPage, OddLinesTakeTheirClass) {
    struct Expect {
        int subPage;
        int line;
        Help_Line_Style style;
        int width;
    };
    constexpr int full = helptest::kViewWidth;
    const Expect cases[] = {
        {0, 13, Help_Line_Style::Body_Line, full},
        {0, 32, Help_Line_Style::Body_Line, full},
        {0, 38, Help_Line_Style::Blank_Line, 100},  // a space and an ideographic space
        {0, 145, Help_Line_Style::Blank_Line, 100},
        {0, 149, Help_Line_Style::Body_Line, full},  // END
        {1, 22, Help_Line_Style::Blank_Line, 100},
        {1, 53, Help_Line_Style::Body_Line, full},
        {1, 111, Help_Line_Style::Blank_Line, 100},
        {1, 178, Help_Line_Style::Muted_Line, full},
        {2, 26, Help_Line_Style::Blank_Line, 100},
        {2, 30, Help_Line_Style::Muted_Line, full},
        {2, 31, Help_Line_Style::Muted_Line, full},
        {3, 30, Help_Line_Style::Blank_Line, 100},
        {3, 50, Help_Line_Style::Body_Line, full},
        {3, 69, Help_Line_Style::Blank_Line, 100},
        {4, 13, Help_Line_Style::Blank_Line, 100},
    };
    for (const Expect& e : cases) {
        const auto look = dataHelpLook(e.subPage);
        // An unknown sub-page yields an empty list, so the size has to be confirmed before a line
        // is picked by number.
        ASSERT_EQ(look.lines.size(), static_cast<size_t>(help::kHelpLineCount));
        const auto& line = look.lines[e.line];
        EXPECT_EQ(line.style, e.style) << e.subPage << "/" << e.line;
        EXPECT_EQ(line.width, e.width) << e.subPage << "/" << e.line;
    }
    // This has to be a copy. The look is a temporary that is gone after this statement, and a
    // reference to its line would dangle.
    const auto muted = dataHelpLook(2).lines[30];
    EXPECT_TRUE(muted.caption.isEmpty());
    EXPECT_EQ(muted.foreColour, 0xC0C0C0u);
    EXPECT_FALSE(muted.bold);
}

TEST(DataScreensHelpPage, QuotedLinesAreExact) {
    struct Expect {
        int subPage;
        int line;
        const char16_t* caption;
    };
    const Expect cases[] = {
        {0, 1, u"★★★\u3000 データ評価\u3000★★★"},
        {0, 27, u"     ・報告書     \u3000 ： 報告書 ｳｲﾝﾄﾞｳ を表示します。"},
        {0, 138,
         u"\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000     "
         u"［変更］ボタンを実行します。"},
        {1, 54, u"       **********************************************************  "},
        {2, 70, u"  □血液ガス：\""},
        {3, 13, u"    1)患者データファイル(黒色)\u3000 ： 患者情報を含む測定データです"},
        {4, 17,
         u"\u3000\u3000・標準スケール       ： SpO2・PRグラフのY軸目盛値を\u3000標準 ⇔ 自動 "
         u"に切り替えます。   "},
        {4, 56,
         u"\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000 \u3000パルスオキシメータのサンプリング"
         u"レートが1,2,5,10秒の場合は10秒に 4,6秒では12秒に設定。\u3000"},
    };
    for (const Expect& e : cases) {
        const auto look = dataHelpLook(e.subPage);
        ASSERT_EQ(look.lines.size(), static_cast<size_t>(help::kHelpLineCount));
        // fromUtf16 gets no length here and reads up to the terminating zero, so a caption must
        // not contain one.
        EXPECT_EQ(look.lines[e.line].caption, QString::fromUtf16(e.caption))
            << e.subPage << "/" << e.line;
    }
}

}  // namespace
