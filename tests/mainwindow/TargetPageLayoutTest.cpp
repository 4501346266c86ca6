/*
 * Checks the geometry, parents and captions of one tab page, SSTab2 page 5, on the form that
 * testsupport::loadMainWindow() hands back. targetRect turns control positions into QRects, and
 * the two graph rectangles then serve as the marks against which frames, buttons and time captions
 * are placed. No input is simulated; the test reads the state the form has after loading.
 */
#include <gtest/gtest.h>

#include <QRect>
#include <vector>

#include "MainWindowSupport.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"

namespace {

// Works for any control with the four twips getters, so graphs, frames, buttons and labels share
// one unit. QRect edges are inclusive: left 100 with width 50 gives right() 149, so a strict
// less-than still lets neighbours touch.
template <class Control>
QRect targetRect(const Control& control) {
    return QRect(control.leftTwips(), control.topTwips(), control.widthTwips(),
                 control.heightTwips());
}

// The SpO2 area graph and the PR graph stand side by side inside their frames on the page,
// with their captions, and the page's buttons in one row that nothing covers.
TEST(TargetPageLayout, GraphsFramesAndButtonsShareThePage) {
    Form2& form = testsupport::loadMainWindow();
    QWidget* page = form.evaluation().SSTab2->page(5);

    const QRect spo2 = targetRect(form.evaluation().VSDraw6[4]);
    const QRect pulse = targetRect(form.evaluation().VSDraw6[5]);
    EXPECT_LT(spo2.right(), pulse.left());
    EXPECT_TRUE(targetRect(form.evaluation().Frame45[11]).contains(spo2));
    EXPECT_TRUE(targetRect(form.evaluation().Frame45[12]).contains(pulse));
    for (const int i : {4, 5}) {
        // Positions compare only among children of one parent, so the graphs must sit on the page
        // itself and not inside their frames.
        EXPECT_EQ(form.evaluation().VSDraw6[i].parentWidget(), page);
    }

    std::vector<QRect> buttons;
    for (int i = 9; i <= 21; ++i) {
        EXPECT_EQ(form.evaluation().Command17[i].parentWidget(), page) << i;
        // isHidden() reports an explicit hide, so this holds even while another tab is in front,
        // when isVisible() would be false.
        EXPECT_FALSE(form.evaluation().Command17[i].isHidden()) << i;
        buttons.push_back(targetRect(form.evaluation().Command17[i]));
    }
    for (std::size_t a = 0; a < buttons.size(); ++a) {
        EXPECT_LT(buttons[a].bottom(), spo2.top());
        for (std::size_t b = a + 1; b < buttons.size(); ++b) {
            // Entry 0 is button 9, hence the + 9 in the message. Starting b after a tests each of
            // the 78 pairs once.
            EXPECT_FALSE(buttons[a].intersects(buttons[b])) << a + 9 << " " << b + 9;
        }
    }
    // The SpO2 buttons and the first comment button over the area graph, the rest over the PR
    // graph.
    for (const int i : {9, 10, 11, 12, 13, 18, 20}) {
        EXPECT_LT(targetRect(form.evaluation().Command17[i]).right(), pulse.left()) << i;
    }
    for (const int i : {14, 15, 16, 17, 19, 21}) {
        EXPECT_GT(targetRect(form.evaluation().Command17[i]).left(), spo2.right()) << i;
    }

    const struct {
        int index;
        const char* caption;
    } captions[] = {{31, "SpO2　 歩行・ 回復　面積グラフ"},
                    {32, "ＰＲ　目標心拍数 表示グラフ"},
                    {33, "回復面積 ："},
                    {34, "歩行面積 ："},
                    {36, "激しい運動 (70% )"},
                    {37, "軽い運動 (40% )"},
                    {38, "ややきつい運動 (60% )"},
                    {56, "0.00 %"},
                    {57, "0.00 % "},
                    {68, "基準値以下"},
                    {69, "基準値-8"},
                    {70, "基準値-4"}};
    for (const auto& [index, caption] : captions) {
        // The comparison is exact to the last blank: 56 and 57 differ only in a trailing space.
        EXPECT_EQ(form.evaluation().Label18[index].caption(), QString::fromUtf8(caption)) << index;
        EXPECT_EQ(form.evaluation().Label18[index].parentWidget(), page) << index;
    }
    // Time captions under each graph, the walk start first.
    EXPECT_EQ(form.evaluation().Label74[66].caption(), "0:00");
    EXPECT_EQ(form.evaluation().Label74[53].caption(), "0:00");
    EXPECT_EQ(form.evaluation().Label74[75].caption(), "3:00");
    EXPECT_EQ(form.evaluation().Label74[44].caption(), "3:00");
    EXPECT_EQ(form.evaluation().Label74[65].caption(), "PR(bpm)");
    for (const int i : {66, 75, 53, 44}) {
        EXPECT_GT(targetRect(form.evaluation().Label74[i]).top(), spo2.bottom()) << i;
    }
    for (const int i : {70, 71, 72}) {
        EXPECT_EQ(form.evaluation().Label21[i].parentWidget(), page) << i;
    }
}

}  // namespace
