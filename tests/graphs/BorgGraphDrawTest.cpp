#include <gtest/gtest.h>

#include <vector>

#include "MainWindowSupport.h"
#include "analysis/BorgMarks.h"
#include "common/LiveGlobals.h"
#include "common/Module1_Palette.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

using platform::DrawShape;

// A made walk-test graph of the 3-6-3 protocol at 1 s, the whole window recorded, every
// protocol box enabled and empty, both graphs 1000 units high.
class BorgGraphDraw : public ::testing::Test {
protected:
    void SetUp() override {
        form = &testsupport::loadMainWindow();
        useProtocol("3", "6", "3");
        g_Sample_Interval = 1;
        g_Pre_Rest_Shortfall = 0;
        g_Tail_Shortfall = 0;
        g_Window_First = 0;
        g_Borg_Scale_Max = 0;
        g_Borg_Chest_Display = 100;
        g_Borg_Leg_Display = 100;
        g_Borg_Chest_Drawn = 0;
        g_Borg_Legs_Drawn = 0;
        g_Walk_Stop_Sample = 0;
        g_Walk_Stop_Mode = 0;
        g_Past_List_Redraw = 0;
        g_Print_Mono = 0;
        g_Borg_Prompt_Minutes.fill(0);
        g_Plot_Borg_Chest.assign(2501, -1);
        g_Plot_Borg_Legs.assign(2501, -1);
        for (platform::VSDraw* graph : {form->graph().VSDraw1, form->graph().VSDraw2}) {
            graph->clear();
            graph->setScaleHeight(1000);
        }
    }
    void useProtocol(const QString& pre, const QString& walk, const QString& post) {
        g_Pre_Rest_Minutes = pre;
        g_Walk_Minutes = walk;
        g_Post_Rest_Minutes = post;
        g_Pre_Rest_Steps = pre.toInt();
        g_Walk_Steps = walk.toInt();
        g_Post_Rest_Steps = post.toInt();
        g_Pre_Rest_Samples = pre.toInt() * 60;
        g_Post_Rest_Samples = post.toInt() * 60;
        g_Window_Samples = (pre.toInt() + walk.toInt() + post.toInt()) * 60;
        for (int i = 0; i <= 74; ++i) {
            const bool open = i <= g_Pre_Rest_Steps || (i >= 25 && i <= 24 + g_Walk_Steps) ||
                              (i >= 50 && i <= 49 + g_Post_Rest_Steps);
            for (auto* boxes : {&form->testData().Text10, &form->testData().Text14}) {
                (*boxes)[i].setText(QString());
                (*boxes)[i].setEnabled(open);
            }
        }
    }
    // The Borg marks of a graph in the order drawn.
    static std::vector<DrawShape> marks(const platform::VSDraw* graph) {
        std::vector<DrawShape> found;
        for (const DrawShape& shape : graph->displayList()) {
            if (shape.kind == DrawShape::Kind::Ellipse) {
                found.push_back(shape);
            }
        }
        return found;
    }
    static double centre(const DrawShape& mark) { return (mark.x1 + mark.x2) / 2; }
    Form2* form = nullptr;
};

TEST_F(BorgGraphDraw, LegMarkSitsInsideAnEqualChestMark) {
    const struct {
        QString chest;
        QString legs;
        double legsHalfWidth;
    } cases[] = {{"3", "3", 2.4}, {"3", "3.0", 4}, {"3", "5", 4}};
    for (const auto& c : cases) {
        SetUp();
        form->testData().Text10[26].setText(c.chest);
        form->testData().Text14[26].setText(c.legs);
        Module1::Borg_Graph_Draw();
        const std::vector<DrawShape> drawn = marks(form->graph().VSDraw1);
        // Chest and legs of 13 protocol minutes; the end of walk minute 2 is the sixth pair.
        ASSERT_EQ(drawn.size(), 26u);
        const DrawShape& chest = drawn[10];
        const DrawShape& legs = drawn[11];
        EXPECT_DOUBLE_EQ(chest.x1, 296) << c.legs.toStdString();
        EXPECT_DOUBLE_EQ(chest.x2, 304);
        EXPECT_NEAR(legs.x2 - legs.x1, 2 * c.legsHalfWidth, 1e-9) << c.legs.toStdString();
        EXPECT_DOUBLE_EQ(chest.y1, 700) << "3 of 10 stands 30 % up";
    }
    // An empty box of a drawn minute hangs from the bottom edge in white and stays empty: a
    // minute without a rating takes no part in the Borg results.
    EXPECT_EQ(form->testData().Text10[0].text(), "");
    const DrawShape first = marks(form->graph().VSDraw1).front();
    EXPECT_EQ(first.y1, 1000);
    EXPECT_EQ(first.brushColor, platform::colour::kWhite);
}

TEST_F(BorgGraphDraw, HalfWidthDivisorsFollowTheProtocolLength) {
    const struct {
        int n;
        double chest;
        double equalLegs;
    } cases[] = {{89, 89.0 / 50, 89.0 / 75},
                 {100, 1, 100.0 / 150},
                 {106, 106.0 / 180, 106.0 / 300},
                 {720, 4, 2.4}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(analysis::borgMarkHalfWidth(c.n, false), c.chest) << c.n;
        EXPECT_DOUBLE_EQ(analysis::borgMarkHalfWidth(c.n, true), c.equalLegs) << c.n;
    }
}

TEST_F(BorgGraphDraw, MinutesOutsideTheRecordingGetNoMark) {
    // The recording starts 100 s into the rest: minutes 0 and 1 of the rest are not recorded.
    g_Pre_Rest_Shortfall = 100;
    Module1::Borg_Graph_Draw();
    EXPECT_EQ(centre(marks(form->graph().VSDraw1).front()), 120);
    EXPECT_EQ(form->testData().Text10[1].text(), "") << "a skipped minute keeps its box";

    // 70 recovery samples recorded: only the first recovery minute ends inside them.
    SetUp();
    g_Tail_Shortfall = 110;
    Module1::Borg_Graph_Draw();
    EXPECT_EQ(centre(marks(form->graph().VSDraw1).back()), 600);
    EXPECT_EQ(form->testData().Text10[51].text(), "");
}

TEST_F(BorgGraphDraw, TwentyPointScaleAndPromptTicks) {
    g_Borg_Scale_Max = 1;
    form->testData().Text10[25].setText("10");
    // Minute 4 of the window is the end of walk minute 1 after a 3-minute rest.
    g_Borg_Prompt_Minutes[4] = 1;
    Module1::Borg_Graph_Draw();
    const std::vector<DrawShape> drawn = marks(form->graph().VSDraw1);
    EXPECT_EQ(drawn[8].y1, 500) << "10 of 20 stands at half height";
    EXPECT_EQ(marks(form->graph().VSDraw2)[8].y1, 500);
    int ticks = 0;
    for (const DrawShape& shape : form->graph().VSDraw1->displayList()) {
        if (shape.kind == DrawShape::Kind::Line && shape.penColor == 0x80FF) {
            ++ticks;
            EXPECT_EQ(shape.x1, 240);
            EXPECT_EQ(shape.y1, 20);
            EXPECT_EQ(shape.penWidth, 4) << "the width of the chest mark";
        }
    }
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(form->graph().VSDraw2->penWidth(), 0);
}

TEST_F(BorgGraphDraw, PhaseLinesBandsAndTheMadeGraph) {
    g_Tail_Shortfall = 30;
    Module1::Borg_Graph_Draw();
    EXPECT_EQ(g_Band_Walk_Start, 180);
    EXPECT_EQ(g_Band_Walk_End, 510);
    EXPECT_EQ(g_Band_Rest_End, 690);
    EXPECT_EQ(form->graph().SSCommand11->caption(), "作 成");
    int grey = 0;
    for (const DrawShape& shape : form->graph().VSDraw2->displayList()) {
        grey += shape.kind == DrawShape::Kind::Line && shape.penColor == 0x808080;
    }
    EXPECT_EQ(grey, 2);

    // The past-test list redraws without them.
    SetUp();
    g_Past_List_Redraw = 1;
    g_Band_Walk_End = -5;
    Module1::Borg_Graph_Draw();
    EXPECT_EQ(g_Band_Walk_End, -5);
    for (const DrawShape& shape : form->graph().VSDraw2->displayList()) {
        EXPECT_NE(shape.penColor, 0x808080u);
    }
}

TEST_F(BorgGraphDraw, MinutesAfterAnEarlyWalkStopAreLeftOut) {
    g_Walk_Stop_Sample = 480;
    g_Walk_Stop_Time = "00:04:00";
    g_Walk_Stop_Mode = 1;
    form->testData().Text10[28].setText("7");
    Module1::Borg_Graph_Draw();
    std::vector<double> walk;
    for (const DrawShape& mark : marks(form->graph().VSDraw1)) {
        if (centre(mark) > 180 && centre(mark) < 600) {
            walk.push_back(centre(mark));
        }
    }
    // Walk minutes 4 and 5 are left out; the planned walk end stays.
    EXPECT_EQ(walk, (std::vector<double>{240, 240, 300, 300, 360, 360, 540, 540}));
    EXPECT_EQ(form->testData().Text10[28].text(), "7");
}

TEST_F(BorgGraphDraw, CurvesReachTheEndOfALongProtocol) {
    useProtocol("20", "20", "20");
    form->testData().Text10[69].setText("6");
    form->testData().Text14[69].setText("2");
    Module1::Borg_Graph_Draw();
    // The last recovery minute ends at 3600 and its value holds one minute beyond.
    ASSERT_GE(g_Plot_Borg_Chest.size(), 3661u);
    EXPECT_EQ(g_Plot_Borg_Chest[3600], 6);
    EXPECT_EQ(g_Plot_Borg_Chest[3660], 6);
    EXPECT_EQ(g_Plot_Borg_Legs[3600], 2);
    EXPECT_EQ(g_Plot_Borg_Chest[3540], 0);
    EXPECT_EQ(g_Borg_Chest_Drawn, 1);

    // A disabled box draws its mark but leaves the curve alone.
    SetUp();
    form->testData().Text10[26].setText("4");
    form->testData().Text10[26].setEnabled(false);
    Module1::Borg_Graph_Draw();
    EXPECT_EQ(g_Plot_Borg_Chest[330], -1);
    EXPECT_EQ(marks(form->graph().VSDraw1).size(), 26u);
}

}  // namespace
