#include <gtest/gtest.h>

#include "DistanceGraphSupport.h"
#include "EvaluationPress.h"
#include "MainWindowSupport.h"
#include "common/CompareGlobals.h"
#include "graphs/CompareAxisPick.h"
#include "graphs/EvalGraphGlobals.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "shell/Form11.h"

namespace {

// The walking-distance graph of the shown test (480 m against 600.9±82) behind its buttons.
class CompareRedrawButtons : public ::testing::Test {
protected:
    void SetUp() override {
        form = &testsupport::loadMainWindow();
        testsupport::shownTestDistanceGraph(*form, QStringLiteral("480"),
                                            QStringLiteral("600.9±82"), QStringLiteral("79.9"));
    }

    Form2* form = nullptr;
    platform::BeepRecorder beeps;
};

// "AUTO" runs graph, picker, graph; a step press redraws on the step it chose.
TEST_F(CompareRedrawButtons, DistanceButtonsRedrawTheGraph) {
    ASSERT_TRUE(testsupport::pressOnEvaluationPage(*form, form->evaluation().Command19[0]));
    EXPECT_EQ(g_Ref_Dist_Axis_M, 90);
    EXPECT_EQ(form->evaluation().VSDraw6[2].scaleHeight(), 810);

    ASSERT_TRUE(testsupport::pressOnEvaluationPage(*form, form->evaluation().Command19[1]));
    EXPECT_EQ(g_Ref_Dist_Axis_M, 100);
    EXPECT_EQ(form->evaluation().Label73[11].caption(), " 900");
    EXPECT_EQ(form->evaluation().VSDraw6[2].scaleHeight(), 900);
    // The box of 480 m now stands at 900 − 480.
    bool box = false;
    for (const platform::DrawShape& s : form->evaluation().VSDraw6[2].displayList()) {
        if (s.kind == platform::DrawShape::Kind::Rectangle) {
            box = (s.y1 + s.y2) / 2 == 420;
        }
    }
    EXPECT_TRUE(box);

    ASSERT_TRUE(testsupport::pressOnEvaluationPage(*form, form->evaluation().Command19[2]));
    ASSERT_TRUE(testsupport::pressOnEvaluationPage(*form, form->evaluation().Command19[2]));
    EXPECT_EQ(g_Ref_Dist_Axis_M, 80);
    EXPECT_EQ(form->evaluation().VSDraw6[2].scaleHeight(), 720);
}

// The other comparison graphs' "AUTO" leaves their axes on the pick of the largest values the
// graphs found, whatever step they stood on.
TEST_F(CompareRedrawButtons, AutoPicksTheTimeAxes) {
    g_Cmp_Max_Time = 300;
    g_Time_Axis_Step_No = 7;
    g_Time_Axis_Sec = 90;
    ASSERT_TRUE(testsupport::pressOnEvaluationPage(*form, form->evaluation().Command18[0]));
    const graphs::CompareAxisPick time = graphs::timeAxisPick(g_Cmp_Max_Time);
    EXPECT_EQ(g_Time_Axis_Step_No, time.stepNo);
    EXPECT_EQ(g_Time_Axis_Sec, time.step);
    EXPECT_EQ(form->evaluation().Label72[11].caption(), time.captions.value(9));

    g_Dist_Time_Axis_Step_No = 7;
    g_Dist_Axis_Step_No = 6;
    ASSERT_TRUE(testsupport::pressOnEvaluationPage(*form, form->evaluation().Command20[0]));
    EXPECT_EQ(g_Dist_Time_Axis_Step_No, graphs::timeAxisPick(g_Cmp_Max_Time).stepNo);
    const graphs::CompareAxisPick distance = graphs::distanceAxisPick(g_Cmp_Max_Distance);
    EXPECT_EQ(g_Dist_Axis_Step_No, distance.stepNo);
    EXPECT_EQ(form->evaluation().Label74[11].caption(), distance.captions.value(9));
}

}  // namespace
