#include <gtest/gtest.h>

#include "EvaluationPress.h"
#include "MainWindowSupport.h"
#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/SettingsGlobals.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"

namespace {

QString evalBtnCaptions(const platform::ControlArray<platform::Label>& labels, int first,
                        int last) {
    QStringList captions;
    const int step = first <= last ? 1 : -1;
    for (int k = first; k != last + step; k += step) {
        captions << labels[k].caption();
    }
    return captions.join(' ');
}

class EvalButtons : public ::testing::Test {
protected:
    void SetUp() override {
        form = &testsupport::loadMainWindow();
        g_Cmp_Count = 0;
        g_Lap_Cmp_Index = 11;
        g_Lap_Ref_Mode = 0;
        g_Lap_Axis_Step_No = 3;
        g_Lap_Axis_Sec = 30;
        g_Time_Axis_Step_No = 3;
        g_Time_Axis_Sec = 50;
        g_Ref_Dist_Axis_Step_No = 3;
        g_Dist_Axis_Step_No = 3;
        g_Dist_Time_Axis_Step_No = 3;
        g_Area_Spo2_Axis_Step = 0;
        g_Area_Spo2_Axis_Max = 0;
        g_Area_Pulse_Axis_Step_No = 0;
        g_Area_Pulse_Axis_Step = 0;
        g_Area_Pulse_Axis_Max = 0;
        form->evaluation().Lap_Item_Cycle = 0;
    }

    // A press as the operator makes it, on the button's page.
    void press(platform::ControlArray<platform::CommandButton>& buttons, int index, int times = 1) {
        for (int k = 0; k < times; ++k) {
            ASSERT_TRUE(testsupport::pressOnEvaluationPage(*form, buttons[index]));
        }
    }

    Form2* form = nullptr;
    platform::BeepRecorder beeps;
};

// The lap, recovery, distance and correlation axes at both ends of their ladders: the beep,
// the step number held, and the captions the press still writes.
TEST_F(EvalButtons, ScaleButtonsStopAtTheirEndsWithABeep) {
    // The lap-time axis buttons work while the lap page shows the lap-time graph.
    g_Lap_Dual_Display = 0;
    g_Lap_Display_Mode = 1;
    struct {
        const char* press;
        platform::ControlArray<platform::CommandButton>* buttons;
        int index;
        int* step;
        int from;
        int held;
        platform::ControlArray<platform::Label>* ticks;
        int firstTick;
        const char* captions;
    } const cases[] = {
        {"lap ↑ at 1", &form->evaluation().Command17, 1, &g_Lap_Axis_Step_No, 1, 1,
         &form->evaluation().Label18, 2, "0:00 0:10 0:20 0:30 0:40 0:50 1:00 1:10 1:20 1:30"},
        {"lap ↓ at 6", &form->evaluation().Command17, 2, &g_Lap_Axis_Step_No, 6, 6,
         &form->evaluation().Label18, 2, "0:00 1:00 2:00 3:00 4:00 5:00 6:00 7:00 8:00 9:00"},
        {"recovery ↓ at 10", &form->evaluation().Command18, 1, &g_Time_Axis_Step_No, 10, 10,
         &form->evaluation().Label72, 2, "0:00 2:00 4:00 6:00 8:00 10:00 12:00 14:00 16:00 18:00"},
        {"recovery ↑ at 1", &form->evaluation().Command18, 2, &g_Time_Axis_Step_No, 1, 1,
         &form->evaluation().Label72, 2, "0:00 0:30 1:00 1:30 2:00 2:30 3:00 3:30 4:00 4:30"},
        {"distance ↓ at 6", &form->evaluation().Command19, 1, &g_Ref_Dist_Axis_Step_No, 6, 6,
         &form->evaluation().Label73, 2, " 0  100  200  300  400  500  600  700  800  900"},
        {"correlation ↑ below the ladder", &form->evaluation().Command20, 2, &g_Dist_Axis_Step_No,
         -1, 1, &form->evaluation().Label74, 2, " 0  50  100  150  200  250  300  350  400  450"},
        {"correlation → at 1", &form->evaluation().Command20, 4, &g_Dist_Time_Axis_Step_No, 1, 1,
         &form->evaluation().Label74, 20, "0:00 0:30 1:00 1:30 2:00 2:30 3:00 3:30 4:00 4:30"},
    };
    for (const auto& c : cases) {
        *c.step = c.from;
        beeps.clear();
        press(*c.buttons, c.index);
        EXPECT_EQ(beeps.count(), 1) << c.press;
        EXPECT_EQ(*c.step, c.held) << c.press;
        EXPECT_EQ(evalBtnCaptions(*c.ticks, c.firstTick, c.firstTick + 9), c.captions) << c.press;
    }
    // One step inside the ladder is silent and moves the seconds with the captions.
    g_Lap_Axis_Step_No = 3;
    beeps.clear();
    press(form->evaluation().Command17, 2);
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_EQ(g_Lap_Axis_Step_No, 4);
    EXPECT_EQ(g_Lap_Axis_Sec, 40);
    EXPECT_EQ(form->evaluation().Label18[11].caption(), "6:00");
}

// The lap axis never set writes no caption, while a time axis writes its captions from the
// seconds it keeps.
TEST_F(EvalButtons, AStepOffTheLadderKeepsTheSeconds) {
    g_Lap_Axis_Step_No = 0;
    form->evaluation().Label18[11].setCaption("keep");
    press(form->evaluation().Command17, 1);
    EXPECT_EQ(g_Lap_Axis_Step_No, -1);
    EXPECT_EQ(form->evaluation().Label18[11].caption(), "keep");

    // Above the picker's step 11: "↑" walks down silently without touching the 240 s.
    g_Time_Axis_Sec = 240;
    g_Time_Axis_Step_No = 12;
    press(form->evaluation().Command18, 2);
    EXPECT_EQ(g_Time_Axis_Step_No, 11);
    EXPECT_EQ(g_Time_Axis_Sec, 240);
    EXPECT_EQ(form->evaluation().Label72[11].caption(), "36:00");
}

TEST_F(EvalButtons, RefPressesStepThroughTheComparedTests) {
    struct {
        int cmpCount;
        int button;
        std::vector<int> shown;
        int mode;
    } const cases[] = {
        {3, 4, {1, 2, 3, 11, 1}, 1},
        {3, 3, {1, 2, 3, 11, 1}, 0},
        {0, 4, {1, 11, 1}, 1},
        // Nine past tests at most: no slot beyond the ninth is ever marked.
        {9, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 1}, 1},
    };
    // On the lap-time display the page keeps "no test marked" (11) as the buttons set it.
    g_Lap_Dual_Display = 0;
    g_Lap_Display_Mode = 1;
    for (const auto& c : cases) {
        g_Cmp_Count = c.cmpCount;
        g_Lap_Cmp_Index = 11;
        std::vector<int> shown;
        for (std::size_t k = 0; k < c.shown.size(); ++k) {
            press(form->evaluation().Command17, c.button);
            shown.push_back(g_Lap_Cmp_Index);
            EXPECT_EQ(g_Lap_Ref_Mode, c.mode);
        }
        EXPECT_EQ(shown, c.shown) << c.cmpCount << " compared, button " << c.button;
    }
}

// Every press of the item button is a press of "REF / 個" too.
TEST_F(EvalButtons, ItemButtonCyclesAndMovesTheComparedTest) {
    g_Cmp_Count = 0;
    const char* captions[] = {"ﾗｯﾌﾟﾀｲﾑと速度", "ラップタイム", "速 度"};
    const int shown[] = {1, 11, 1};
    for (int k = 0; k < 3; ++k) {
        press(form->evaluation().Command17, 25);
        EXPECT_EQ(form->evaluation().Command17[25].caption(), QString::fromUtf8(captions[k]));
        EXPECT_EQ(g_Lap_Cmp_Index, shown[k]);
        EXPECT_EQ(g_Lap_Ref_Mode, 1);
    }
}

// Without a compared test the redraw after the switch shows the average in the new unit.
TEST_F(EvalButtons, SpeedUnitAndAutoReturnToTheSetting) {
    g_Cmp_Count = 0;
    g_Std_Speed_Unit = 0;
    g_Lap_Speed_Unit = 0;
    press(form->evaluation().Command17, 22);
    EXPECT_EQ(g_Lap_Speed_Unit, 1);
    EXPECT_TRUE(form->Label25[10].caption().startsWith("平均 分速"))
        << form->Label25[10].caption().toStdString();
    press(form->evaluation().Command17, 22);
    EXPECT_EQ(g_Lap_Speed_Unit, 0);
    EXPECT_TRUE(form->Label25[10].caption().startsWith("平均 時速"))
        << form->Label25[10].caption().toStdString();
    press(form->evaluation().Command17, 22);
    press(form->evaluation().Command17, 0);
    EXPECT_EQ(g_Lap_Speed_Unit, 0);
}

TEST_F(EvalButtons, TargetPageSpo2AxisMovesByItsDivision) {
    // The first "↓" of the division after program start sets 1 % with a beep; then silent.
    form->evaluation().Label74[30].setCaption("100");
    press(form->evaluation().Command17, 10);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(g_Area_Spo2_Axis_Step, 1);
    EXPECT_EQ(evalBtnCaptions(form->evaluation().Label74, 30, 40),
              "100 99 98 97 96 95 94 93 92 91 90");
    press(form->evaluation().Command17, 10);
    EXPECT_EQ(beeps.count(), 1);

    // The window one division higher from 98 at 5 % reaches 103; the next press snaps back.
    g_Area_Spo2_Axis_Step = 5;
    form->evaluation().Label74[30].setCaption("98");
    beeps.clear();
    press(form->evaluation().Command17, 12);
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_EQ(evalBtnCaptions(form->evaluation().Label74, 30, 40),
              "103 98 93 88 83 78 73 68 63 58 53");
    press(form->evaluation().Command17, 12);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(evalBtnCaptions(form->evaluation().Label74, 30, 40),
              "100 95 90 85 80 75 70 65 60 55 50");

    // With the bottom at 20 the window does not go lower.
    form->evaluation().Label74[30].setCaption("70");
    form->evaluation().Label74[40].setCaption("20");
    beeps.clear();
    press(form->evaluation().Command17, 11);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(form->evaluation().Label74[30].caption(), "70");
}

TEST_F(EvalButtons, TargetPagePulseAxisAndScaleSources) {
    form->evaluation().Label74[64].setCaption("160");
    press(form->evaluation().Command17, 14);
    EXPECT_EQ(g_Area_Pulse_Axis_Step_No, 1);
    EXPECT_EQ(g_Area_Pulse_Axis_Step, 10);
    press(form->evaluation().Command17, 14);
    EXPECT_EQ(g_Area_Pulse_Axis_Step, 5);
    EXPECT_EQ(evalBtnCaptions(form->evaluation().Label74, 64, 54),
              "160 155 150 145 140 135 130 125 120 115 110");
    press(form->evaluation().Command17, 16);
    EXPECT_EQ(form->evaluation().Label74[64].caption(), "165");
    form->evaluation().Label74[64].setCaption("250");
    beeps.clear();
    press(form->evaluation().Command17, 16);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(form->evaluation().Label74[64].caption(), "250");
    // The save of a loaded recording ends with "↓": 10 bpm a division.
    press(form->evaluation().Command17, 15);
    EXPECT_EQ(g_Area_Pulse_Axis_Step, 10);

    g_Spo2_Max = 97;
    g_Std_Scale_Spo2_High = 100;
    press(form->evaluation().Command17, 18);
    EXPECT_EQ(form->evaluation().Command17[18].caption(), "MAX");
    EXPECT_EQ(evalBtnCaptions(form->evaluation().Label74, 30, 40),
              "97 95 93 91 89 87 85 83 81 79 77");
    press(form->evaluation().Command17, 18);
    EXPECT_EQ(form->evaluation().Command17[18].caption(), "AUTO");
    EXPECT_EQ(form->evaluation().Label74[30].caption(), "100");

    g_Pulse_Max = 143;
    press(form->evaluation().Command17, 19);
    EXPECT_EQ(evalBtnCaptions(form->evaluation().Label74, 64, 54),
              "143 133 123 113 103 93 83 73 63 53 43");
    // The fixed divisions hold for the source press only.
    EXPECT_EQ(g_Area_Pulse_Axis_Step, 10);
}

// The lap page's pop-up covers the upper half of its graph frame, a little lower than the
// frame's top, with the stored comment in its box.
TEST_F(EvalButtons, CommentPopupSitsOverItsGraphFrame) {
    platform::Frame& popup = form->evaluation().Frame8[3];
    const platform::Frame& graph = form->evaluation().Frame45[6];
    popup.setVisible(false);
    form->testData().Text3[4].setText("stored");
    press(form->evaluation().Command17, 5);
    ASSERT_TRUE(popup.visible());
    constexpr double kPixel = 15;
    EXPECT_EQ(popup.widthTwips(), graph.widthTwips());
    EXPECT_EQ(popup.leftTwips(), graph.leftTwips());
    EXPECT_NEAR(popup.heightTwips(), 0.47 * graph.heightTwips(), kPixel);
    EXPECT_NEAR(popup.topTwips(), 1.1 * graph.topTwips(), kPixel);
    const platform::TextBox& box = form->testData().Text3[3];
    EXPECT_NEAR(box.widthTwips(), 0.98 * popup.widthTwips(), kPixel);
    EXPECT_NEAR(box.leftTwips(), (popup.widthTwips() - box.widthTwips()) / 2.0, kPixel);
    EXPECT_NEAR(box.heightTwips(), 0.8 * popup.heightTwips(), kPixel);
    EXPECT_EQ(box.text(), "stored");
    press(form->evaluation().Command17, 5);
    EXPECT_FALSE(popup.visible());
}

TEST_F(EvalButtons, TargetCommentButtonsShareOneFrame) {
    platform::Frame& frame = form->evaluation().Frame8[5];
    frame.setVisible(false);
    form->testData().Text3[7].setText("kept");
    press(form->evaluation().Command17, 20);
    EXPECT_TRUE(frame.visible());
    press(form->evaluation().Command17, 21);
    EXPECT_FALSE(frame.visible());
    EXPECT_EQ(form->testData().Text3[7].text(), "kept");
    g_Area_Alt_Mode = 0;
    press(form->evaluation().Command17, 13);
    EXPECT_EQ(g_Area_Alt_Mode, 1);
}

}  // namespace
