#pragma once

#include "help/HelpPageLayout.h"

#include <gtest/gtest.h>

#include <QString>
#include <vector>

namespace helptest {

// The page view's width in the tests, in twips.
constexpr int kViewWidth = 14385;

// What the help text says of one sub-topic: its END line, heading suffix, line-0 top, content
// height and the lines of each class of its style table.
struct SubTopicCase {
    const char* name;
    const help::HelpPage& (*page)();
    int subPage;
    QString suffix;
    int endLine;
    int line0Top;
    double contentHeight;
    std::vector<int> title;
    std::vector<int> emphasis;
    std::vector<int> faint = {};
    std::vector<int> muted = {};
};

inline void PrintTo(const SubTopicCase& c, std::ostream* os) {
    *os << c.name;
}

// Checks a sub-topic as written into a view of kViewWidth.
inline void expectSubTopic(const SubTopicCase& c) {
    const help::HelpPageLook look =
        help::layoutHelpPage(c.page(), c.subPage, QStringLiteral("見出し"), kViewWidth);
    ASSERT_EQ(look.lines.size(), static_cast<size_t>(help::kHelpLineCount)) << c.name;
    EXPECT_EQ(look.heading, QStringLiteral("見出し") + c.suffix);
    EXPECT_EQ(look.lines[c.endLine].caption, QStringLiteral("END"));
    for (int n = 0; n < c.endLine; ++n) {
        EXPECT_NE(look.lines[n].caption, QStringLiteral("END")) << "line " << n;
    }
    for (int n = c.endLine + 1; n < help::kHelpLineCount; ++n) {
        EXPECT_TRUE(look.lines[n].caption.isEmpty()) << "line " << n;
    }
    EXPECT_TRUE(look.lines[0].caption.isEmpty());
    EXPECT_EQ(look.lines[0].top, c.line0Top);
    EXPECT_NEAR(look.contentHeight, c.contentHeight, 0.01);
    const auto expectClass = [&look](const std::vector<int>& lines, help::Help_Line_Style style) {
        for (int n : lines) {
            EXPECT_EQ(look.lines[n].style, style) << "line " << n;
        }
    };
    expectClass(c.title, help::Help_Line_Style::Title_Line);
    expectClass(c.emphasis, help::Help_Line_Style::Emphasis_Line);
    expectClass(c.faint, help::Help_Line_Style::Faint_Line);
    expectClass(c.muted, help::Help_Line_Style::Muted_Line);
}

}  // namespace helptest
