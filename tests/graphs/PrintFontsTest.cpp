/*
 * Checks the texts, positions and fonts that Font_Henkan leaves on the VSDraw7 strips of the main
 * window. The fixture loads the window and then sets the globals the drawing reads; each test sets
 * the walk minutes, calls Font_Henkan and inspects the strips. Positions come from a strip's
 * display list, through copyAxisTexts.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "MainWindowSupport.h"
#include "common/Module1_Palette.h"
#include "graphs/GraphPanel.h"
#include "graphs/PastGraphGlobals.h"
#include "mainwindow/Form2.h"
#include "store/ParamGlobals.h"

namespace {

// Keeps drawing order and skips shapes other than texts, so the index of a pair is the number's
// place on the axis.
std::vector<std::pair<double, QString>> copyAxisTexts(const platform::VSDraw& strip) {
    std::vector<std::pair<double, QString>> found;
    for (const platform::DrawShape& s : strip.displayList()) {
        if (s.kind == platform::DrawShape::Kind::Text) {
            found.emplace_back(s.x1, s.text);
        }
    }
    return found;
}

class PrintFonts : public testing::Test {
protected:
    // The window is loaded by the member initializer below, before SetUp runs, so these values
    // replace whatever loading left in the globals.
    void SetUp() override {
        g_Graph_Color_36 = QStringLiteral("255");
        g_Click_Pos = 0;
    }
    Form2& f = testsupport::loadMainWindow();
};

}  // namespace

// The minute axis steps by (1000 - 40) / W rounded at every step; the test-number axis ends
// with the position after the number 10.
TEST_F(PrintFonts, AxisNumbersStandAtTheirRoundedSteps) {
    struct Case {
        const char* minutes;
        std::vector<double> xs;
    };
    // For 7 minutes the step is 137.14. Rounding after each addition loses the fraction every
    // time, so the last number stands at 959 instead of 960.
    const Case cases[] = {
        {"7", {0, 137, 274, 411, 548, 685, 822, 959}},
        {"6", {0, 160, 320, 480, 640, 800, 960}},
    };
    for (const Case& c : cases) {
        g_Walk_Minutes = QString::fromUtf8(c.minutes);
        f.graph().Font_Henkan();
        const auto texts = copyAxisTexts(f.VSDraw7[2]);
        // The second pass finds 7 texts, not 8 + 7, so a run must clear the strip before drawing.
        ASSERT_EQ(texts.size(), c.xs.size()) << c.minutes;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].first, c.xs[i]) << c.minutes << " minute " << i;
            EXPECT_EQ(texts[i].second, QStringLiteral("%1").arg(i, 2)) << i;
        }
    }
    const auto numbers = copyAxisTexts(f.VSDraw7[5]);
    const std::vector<double> xs{0, 106, 212, 318, 424, 530, 636, 742, 848, 954};
    ASSERT_EQ(numbers.size(), xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_EQ(numbers[i].first, xs[i]);
    }
    EXPECT_EQ(numbers.back().second, "10");
    // Ten numbers stand 106 apart; the last is at 954, and one more step gives 1060.
    EXPECT_EQ(g_Click_Pos, 1060);
    EXPECT_EQ(f.VSDraw7[5].textColor(), 255u);
}

TEST_F(PrintFonts, CaptionStripsTakeThePrintFont) {
    g_Walk_Minutes = QStringLiteral("6");
    f.graph().Font_Henkan();
    for (const int k : {0, 1, 3, 4}) {
        EXPECT_EQ(f.VSDraw7[k].fontName(), "ＭＳ Ｐゴシック") << k;
        EXPECT_EQ(f.VSDraw7[k].fontSize(), 65) << k;
    }
    for (const int k : {2, 5}) {
        EXPECT_EQ(f.VSDraw7[k].fontName(), "ＭＳ Ｐゴシック") << k;
        EXPECT_EQ(f.VSDraw7[k].fontSize(), 600) << k;
    }
}
