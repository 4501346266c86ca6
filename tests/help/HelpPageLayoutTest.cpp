/*
 * Feeds a small hand-made help page to layoutHelpPage and checks the look that comes back:
 * heading, style, colour, position and size of each line, and the size of the whole content.
 * samplePage builds a new page on each call, so a test can change its copy without touching the
 * others. The expected numbers follow from the sub-topic's own fields, its tops, step, factors and
 * style tables, together with the view width.
 */
#include "help/HelpPageLayout.h"

#include <gtest/gtest.h>

using help::Help_Line_Style;
using help::HelpPage;
using help::HelpSubTopic;

namespace {

constexpr int kLayoutViewWidth = 14385;

// A small page in the shape of the memory-download page: title, emphasis and faint lines, empty
// lines, a line of spaces, and a style-table entry after END.
HelpPage samplePage() {
    // Fields not set here keep their defaults, which the expectations below rely on: 250 for the
    // first top, 400 for step and line height, 360 for left.
    HelpSubTopic topic;
    topic.subPage = 0;
    topic.suffix = QStringLiteral(" ・［ 例 ］");
    topic.lines = {QString(),
                   QStringLiteral("★★★ 例 ★★★"),
                   QString(),
                   QStringLiteral("■項目"),
                   QStringLiteral("　 　"),
                   QStringLiteral("本文"),
                   QStringLiteral("薄い行")};
    topic.titleLines = {1, 9};
    topic.emphasisLines = {3};
    topic.faintLines = {6};
    topic.heightFactor = 0.26;
    HelpPage page;
    page.subTopics = {topic};
    return page;
}

TEST(HelpPageLayout, StylesEveryLineByTableThenByText) {
    const auto look = help::layoutHelpPage(samplePage(), 0, QStringLiteral("データ ダウンロード"),
                                           kLayoutViewWidth);
    EXPECT_EQ(look.heading, QStringLiteral("データ ダウンロード ・［ 例 ］"));
    ASSERT_EQ(look.lines.size(), 180u);
    struct Expect {
        int line;
        Help_Line_Style style;
        std::uint32_t colour;
        bool bold;
        int width;
    };
    const Expect cases[] = {
        {0, Help_Line_Style::Blank_Line, 0xFFFFFF, false, 100},
        {1, Help_Line_Style::Title_Line, 0xFF0000, true, kLayoutViewWidth},
        {3, Help_Line_Style::Emphasis_Line, 0x80000012, true, kLayoutViewWidth},
        {4, Help_Line_Style::Blank_Line, 0xFFFFFF, false, 100},  // spaces only
        {5, Help_Line_Style::Body_Line, 0x404040, false, kLayoutViewWidth},
        {6, Help_Line_Style::Faint_Line, 0xE0E0E0, true, kLayoutViewWidth},
        {7, Help_Line_Style::Body_Line, 0x404040, false, kLayoutViewWidth},  // END
        {8, Help_Line_Style::Blank_Line, 0xFFFFFF, false, 100},
        {9, Help_Line_Style::Title_Line, 0xFF0000, true, kLayoutViewWidth},  // after END
    };
    for (const Expect& e : cases) {
        const auto& line = look.lines[e.line];
        EXPECT_EQ(line.style, e.style) << "line " << e.line;
        EXPECT_EQ(line.foreColour, e.colour) << "line " << e.line;
        EXPECT_EQ(line.bold, e.bold) << "line " << e.line;
        EXPECT_EQ(line.width, e.width) << "line " << e.line;
        EXPECT_EQ(line.left, 360);
        EXPECT_EQ(line.height, 400);
    }
    EXPECT_EQ(look.lines[7].caption, QStringLiteral("END"));
    EXPECT_TRUE(look.lines[9].caption.isEmpty());
    EXPECT_EQ(look.lines[0].top, 250);
    EXPECT_EQ(look.lines[43].top, 17600);
    EXPECT_EQ(look.lines[178].top, 71600);
    // 179 steps of 400 make 71600, and 71600 x 0.26 = 18616.
    EXPECT_NEAR(look.contentHeight, 18616, 0.001);
    EXPECT_EQ(look.contentWidth, kLayoutViewWidth);
}

TEST(HelpPageLayout, UnknownSubPageLeavesTheBareHeadingAndNoLines) {
    // The sample has sub-page 0 alone, so these lie below it, just after it and far beyond it.
    for (int subPage : {-1, 1, 99}) {
        const auto look =
            help::layoutHelpPage(samplePage(), subPage, QStringLiteral("見出し"), kLayoutViewWidth);
        EXPECT_EQ(look.heading, QStringLiteral("見出し"));
        EXPECT_TRUE(look.lines.empty());
        EXPECT_EQ(look.contentHeight, 0);
    }
}

TEST(HelpPageLayout, VariantsPlaceAndSizeAsTheirPagesSay) {
    struct Case {
        // The lambdas in the table capture nothing, so they convert to this plain function
        // pointer.
        const char* name;
        void (*vary)(HelpSubTopic&);
        int line0Top;
        int line1Top;
        double height;
        double width;
        int lineHeight;
        int left;
    };
    const Case cases[] = {
        {"300 apart",
         [](HelpSubTopic& t) {
             t.line0Top = 300;
             t.lineStep = 300;
             t.heightFactor = 0.43;
         },
         300, 600, 23091, kLayoutViewWidth, 400, 360},
        {"450 high",
         [](HelpSubTopic& t) {
             t.line0Top = 450;
             t.lineHeight = 450;
             t.left = 460;
             t.heightFactor = 0.2;
         },
         450, 800, 14320, kLayoutViewWidth, 450, 460},
        {"1.3 x f",
         [](HelpSubTopic& t) {
             // The scale multiplies the usual result: 71600 x 0.18 = 12888, and 12888 x 1.3 =
             // 16754.4.
             t.heightScale = 1.3;
             t.heightFactor = 0.18;
         },
         250, 800, 16754.4, kLayoutViewWidth, 400, 360},
        {"wider",
         [](HelpSubTopic& t) {
             t.widthFactor = 1.35;
             t.heightFactor = 0.34;
         },
         250, 800, 24344, kLayoutViewWidth * 1.35, 400, 360},
    };
    for (const Case& c : cases) {
        HelpPage page = samplePage();
        c.vary(page.subTopics[0]);
        const auto look = help::layoutHelpPage(page, 0, QString(), kLayoutViewWidth);
        EXPECT_EQ(look.lines[0].top, c.line0Top) << c.name;
        EXPECT_EQ(look.lines[1].top, c.line1Top) << c.name;
        EXPECT_NEAR(look.contentHeight, c.height, 0.01) << c.name;
        EXPECT_NEAR(look.contentWidth, c.width, 0.01) << c.name;
        EXPECT_EQ(look.lines[100].height, c.lineHeight) << c.name;
        EXPECT_EQ(look.lines[100].left, c.left) << c.name;
    }
}

TEST(HelpPageLayout, StyleFirstPagesHaveNoBlankLines) {
    HelpPage page = samplePage();
    page.subTopics[0].styleFirst = true;
    const auto look = help::layoutHelpPage(page, 0, QString(), kLayoutViewWidth);
    // Two empty lines, the line of spaces, the line after END and the last of the 180: with
    // styleFirst set, all of them take the full-width body style.
    for (int n : {0, 2, 4, 8, 179}) {
        EXPECT_EQ(look.lines[n].style, Help_Line_Style::Body_Line) << n;
        EXPECT_EQ(look.lines[n].width, kLayoutViewWidth) << n;
    }
}

}  // namespace
