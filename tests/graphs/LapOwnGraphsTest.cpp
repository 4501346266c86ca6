/*
 * Runs the evaluation page's lap-time and lap-speed graphs in a loaded main window and checks the
 * shapes left in the surface's display list, the axis captions and the state of the controls. The
 * fixture resets shared globals and begins a new drawing. The tests then take a LapRun from one of
 * two axis helpers, fill in laps where needed and pass it to the graph calls. The run carries
 * results back too, such as the standard lap seconds and the top of the speed scale.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DisplayList.h"
#include "MainWindowSupport.h"
#include "common/CompareGlobals.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/EvaluationPages.h"
#include "graphs/LapRun.h"
#include "platform/Colors.h"
#include "platform/VSDraw.h"
#include "store/ParamGlobals.h"

namespace {

using platform::DrawShape;

// The shown test's graphs on a fresh lap surface, with the axis captions the page will make.
class LapOwnGraphs : public ::testing::Test {
protected:
    void SetUp() override {
        form = &testsupport::loadMainWindow();
        g_Print_Mono = 0;
        Module1::Graph_Colour_Set();
        g_Data_File_Invalid = 0;
        // Six minutes are the 360 s behind the x positions below: a lap that ends after s seconds
        // lies at 20 + s * 1400 / 360, which leaves 20 units free at either side of the 1440.
        g_Walk_Minutes = QStringLiteral("6");
        // Globals keep their values between tests, and some tests below leave dual display at 1,
        // so it has to go back to 0 here.
        g_Lap_Dual_Display = 0;
        g_Cmp_Count = 0;
        surface().setAction(platform::Drawing::BeginDrawing);
    }

    platform::VSDraw& surface() const { return form->evaluation().VSDraw6[3]; }

    std::vector<DrawShape> shapes(DrawShape::Kind kind) const {
        return testsupport::shapesOf(surface(), kind);
    }

    // The lap-time axis as the surface set-up leaves it: 20 s a division, top 3:00.
    graphs::LapRun timeAxisRun() const {
        // The caption, the scale height and Lap_Axis_Top have to describe the same 180 s. One unit
        // of y is then one second, counted down from the top, so a lap of 100 s lies at y = 80.
        form->evaluation().Label18[11].setCaption(QStringLiteral("3:00"));
        surface().setScaleWidth(1440);
        surface().setScaleHeight(180);
        graphs::LapRun run;
        run.Lap_Axis_Top = 180;
        return run;
    }

    // A lap-time axis of 30 s a division, top 4:30.
    graphs::LapRun speedAxisRun() const {
        // Nine divisions of 30 s give 270, and again the caption, the scale height and
        // Lap_Axis_Top must agree. Speeds are stretched over the same height: 50 on a scale up to
        // 90 rises 150 units and lies at y = 120.
        form->evaluation().Label18[11].setCaption(QStringLiteral("4:30"));
        surface().setScaleWidth(1440);
        surface().setScaleHeight(270);
        graphs::LapRun run;
        run.Lap_Axis_Top = 270;
        return run;
    }

    QStringList speedCaptions() const {
        QStringList captions;
        // Label 71 holds the top of the speed axis and label 80 its zero, so the list runs from
        // the highest value down.
        for (int k = 71; k <= 80; ++k) {
            captions << form->evaluation().Label18[k].caption();
        }
        return captions;
    }

    Form2* form = nullptr;
};

// Colours keep red in the lowest byte, so 0x0000FF is red and not blue.
constexpr std::uint32_t kOwnTestRed = 0x0000FF;
constexpr std::uint32_t kOwnTestGreen = 0x00C000;

TEST_F(LapOwnGraphs, LapTimeMarkersJoinedUnderTheStandardLine) {
    g_Std_Lap_Time = QStringLiteral("01分30秒");
    g_Lap_Display_Mode = 1;
    graphs::LapRun run = timeAxisRun();
    // These laps end after 100, 220 and 330 s of walking; the x positions come from those running
    // sums, the heights from the single lap times.
    run.Lap_Sec[0] = 100;
    run.Lap_Sec[1] = 120;
    run.Lap_Sec[2] = 110;
    form->evaluation().lapTimeGraph(run);

    const std::vector<DrawShape> lines = shapes(DrawShape::Kind::Line);
    // An ASSERT, because the entries are indexed right after it and a shorter list would be read
    // past its end.
    ASSERT_EQ(lines.size(), 3U);
    // The standard line is drawn first, so it is entry 0 and the two joins follow. Its 90 s on an
    // axis of 180 give y = 90.
    EXPECT_EQ(lines[0].penStyle, platform::Drawing::Dash);
    EXPECT_EQ(lines[0].penColor, kOwnTestGreen);
    EXPECT_DOUBLE_EQ(lines[0].x1, 20);
    EXPECT_DOUBLE_EQ(lines[0].x2, 1420);
    EXPECT_DOUBLE_EQ(lines[0].y1, 90);
    EXPECT_DOUBLE_EQ(lines[0].y2, 90);
    // A join runs from one lap's point to the next: from 20 + 100 * 1400 / 360 = 408.89 to 20 +
    // 220 * 1400 / 360 = 875.56. Three laps therefore give two joins.
    EXPECT_NEAR(lines[1].x1, 408.89, 0.01);
    EXPECT_DOUBLE_EQ(lines[1].y1, 80);
    EXPECT_NEAR(lines[1].x2, 875.56, 0.01);
    EXPECT_DOUBLE_EQ(lines[1].y2, 60);
    EXPECT_NEAR(lines[2].x2, 1303.33, 0.01);
    EXPECT_DOUBLE_EQ(lines[2].y2, 70);
    EXPECT_EQ(lines[2].penStyle, platform::Drawing::Solid);
    EXPECT_EQ(lines[2].penColor, kOwnTestRed);

    const std::vector<DrawShape> boxes = shapes(DrawShape::Kind::Rectangle);
    ASSERT_EQ(boxes.size(), 3U);
    // The marker is centred on the lap's point, 12 units to either side and 3.6 up and down, which
    // is 2 % of the axis height of 180.
    EXPECT_NEAR(boxes[0].x1, 396.89, 0.01);
    EXPECT_NEAR(boxes[0].x2, 420.89, 0.01);
    EXPECT_NEAR(boxes[0].y1, 76.4, 1e-9);
    EXPECT_NEAR(boxes[0].y2, 83.6, 1e-9);
    EXPECT_EQ(boxes[0].brushStyle, platform::Drawing::SolidFill);
    EXPECT_EQ(boxes[0].brushColor, platform::colour::kBlack);
    EXPECT_EQ(boxes[0].penColor, kOwnTestRed);
    EXPECT_EQ(run.Std_Lap_Sec, 90);
}

TEST_F(LapOwnGraphs, LapTimeControlsFollowTheDisplay) {
    graphs::LapRun run = timeAxisRun();
    g_Lap_Display_Mode = 1;
    form->evaluation().lapTimeGraph(run);
    EXPECT_TRUE(form->evaluation().Command17[1].enabled());
    EXPECT_TRUE(form->evaluation().Label18[12].visible());
    // In single display the time graph leaves these two labels disabled; lapTimeControlsOff
    // enables them again.
    EXPECT_FALSE(form->Label25[4].enabled());
    EXPECT_FALSE(form->Label25[3].enabled());

    form->evaluation().lapTimeControlsOff();
    EXPECT_TRUE(shapes(DrawShape::Kind::Rectangle).empty());
    for (const int k : {1, 2, 22}) {
        EXPECT_FALSE(form->evaluation().Command17[k].enabled()) << k;
    }
    for (int k = 2; k <= 12; ++k) {
        EXPECT_FALSE(form->evaluation().Label18[k].visible()) << k;
    }
    EXPECT_FALSE(form->Label25[0].enabled());
    EXPECT_FALSE(form->Label25[82].enabled());
    EXPECT_TRUE(form->Label25[4].enabled());
    EXPECT_TRUE(form->Label25[3].enabled());

    // With dual display the same call leaves label 4 enabled, where the single display above
    // disabled it.
    g_Lap_Dual_Display = 1;
    form->evaluation().lapTimeGraph(run);
    EXPECT_TRUE(form->evaluation().Command17[2].enabled());
    EXPECT_TRUE(form->Label25[0].enabled());
    EXPECT_TRUE(form->Label25[4].enabled());
}

TEST_F(LapOwnGraphs, SpeedOvalAtTheLapsEndOverTheStandardSpeed) {
    g_Lap_Speed_Unit = 1;
    g_Std_Speed_Mmin = QStringLiteral("60");
    graphs::LapRun run = speedAxisRun();
    run.Lap_Sec[0] = 60;
    run.Lap_Mmin_List[0] = 50.0;
    run.Lap_Mmin_Max = 50.0;
    form->evaluation().lapSpeedGraph(run);

    EXPECT_EQ(speedCaptions().join(u' '), "90.0 80.0 70.0 60.0 50.0 40.0 30.0 20.0 10.0 0.0");
    EXPECT_EQ(form->evaluation().Label18[81].caption(), QStringLiteral("分速 (m)"));
    // The maximum goes in as the fastest lap, 50, and comes back as the top of the chosen scale.
    EXPECT_DOUBLE_EQ(run.Lap_Mmin_Max, 90);

    const std::vector<DrawShape> lines = shapes(DrawShape::Kind::Line);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].penStyle, platform::Drawing::DashDotDot);
    EXPECT_EQ(lines[0].penColor, kOwnTestGreen);
    EXPECT_DOUBLE_EQ(lines[0].x1, 20);
    EXPECT_DOUBLE_EQ(lines[0].x2, 1420);
    // The standard speed of 60 on a scale up to 90 rises 60 / 90 * 270 = 180 units, so the line
    // lies at 270 - 180 = 90.
    EXPECT_DOUBLE_EQ(lines[0].y1, 90);

    const std::vector<DrawShape> ovals = shapes(DrawShape::Kind::RoundedRectangle);
    ASSERT_EQ(ovals.size(), 1U);
    // The oval is centred on x = 253.33, the end of a 60 s lap, with 15 units to either side. Its
    // half height of 5.4 is 2 % of 270.
    EXPECT_NEAR(ovals[0].x1, 238.33, 0.01);
    EXPECT_NEAR(ovals[0].x2, 268.33, 0.01);
    EXPECT_NEAR(ovals[0].y1, 114.6, 1e-9);
    EXPECT_NEAR(ovals[0].y2, 125.4, 1e-9);
    EXPECT_EQ(ovals[0].brushStyle, platform::Drawing::NoFill);
    EXPECT_EQ(ovals[0].penColor, kOwnTestRed);
    EXPECT_TRUE(form->evaluation().Command17[22].enabled());
}

// An ordinary walk of 100 m/min stays inside the graph: the scale goes on to 180.
TEST_F(LapOwnGraphs, FastLapsRaiseTheScaleInsteadOfLeavingTheGraph) {
    struct Case {
        int unit;
        double speed;
        const char* captions;
        // The expected centre of the oval, 270 - speed / top * 270; for 100 on the scale up to 180
        // that is 120.
        double y;
    };
    const Case cases[] = {
        {1, 100.0, "180.0 160.0 140.0 120.0 100.0 80.0 60.0 40.0 20.0 0.0", 120},
        {0, 6.0, "9.00 8.00 7.00 6.00 5.00 4.00 3.00 2.00 1.00 0.00", 90},
        {0, 2.0, "4.50 4.00 3.50 3.00 2.50 2.00 1.50 1.00 0.50 0.00", 150},
    };
    for (const Case& c : cases) {
        // Each case needs a new drawing, or the ovals of the cases before it would still count.
        surface().setAction(platform::Drawing::BeginDrawing);
        g_Lap_Speed_Unit = c.unit;
        graphs::LapRun run = speedAxisRun();
        run.Lap_Sec[0] = 60;
        // Both lists get the same number, so the case holds for either unit.
        run.Lap_Mmin_List[0] = c.speed;
        run.Lap_Mmin_Max = c.speed;
        run.Lap_Kmh_List[0] = c.speed;
        run.Lap_Kmh_Max = c.speed;
        form->evaluation().lapSpeedGraph(run);
        EXPECT_EQ(speedCaptions().join(u' ').toStdString(), c.captions);
        EXPECT_EQ(form->evaluation().Label18[81].caption(),
                  c.unit == 1 ? QStringLiteral("分速 (m)") : QStringLiteral("時速 (Km)"));
        const std::vector<DrawShape> ovals = shapes(DrawShape::Kind::RoundedRectangle);
        ASSERT_EQ(ovals.size(), 1U) << c.speed;
        EXPECT_NEAR((ovals[0].y1 + ovals[0].y2) / 2, c.y, 1e-9) << c.speed;
    }
}

// Both graphs share one picture and both axes stay shown.
TEST_F(LapOwnGraphs, DualDisplayDrawsBothGraphsOnOnePicture) {
    g_Lap_Dual_Display = 1;
    g_Lap_Speed_Unit = 1;
    graphs::LapRun run = speedAxisRun();
    run.Lap_Sec = {60, 60};
    run.Lap_Mmin_List = {50.0, 55.0};
    run.Lap_Mmin_Max = 55.0;
    form->evaluation().lapTimeGraph(run);
    form->evaluation().lapSpeedGraph(run);
    // The rectangles of the time graph must still be there after the speed graph has drawn, two
    // markers for each graph.
    EXPECT_EQ(shapes(DrawShape::Kind::Rectangle).size(), 2U);
    EXPECT_EQ(shapes(DrawShape::Kind::RoundedRectangle).size(), 2U);
    // Labels 2, 11 and 12 belong to the time axis, 71, 80 and 81 to the speed axis.
    for (const int k : {2, 11, 12, 71, 80, 81}) {
        EXPECT_TRUE(form->evaluation().Label18[k].visible()) << k;
    }
    EXPECT_TRUE(form->Label25[3].enabled());
    EXPECT_TRUE(form->Label25[0].enabled());
    for (const DrawShape& shape : surface().displayList()) {
        EXPECT_EQ(shape.penWidth, 0);
    }
}

TEST_F(LapOwnGraphs, SpeedControlsOffHideTheSpeedAxis) {
    graphs::LapRun run = speedAxisRun();
    form->evaluation().lapSpeedGraph(run);
    form->evaluation().lapSpeedControlsOff();
    EXPECT_FALSE(form->evaluation().Command17[22].enabled());
    // The range takes in label 81, the unit caption, besides the ten scale values.
    for (int k = 71; k <= 81; ++k) {
        EXPECT_FALSE(form->evaluation().Label18[k].visible()) << k;
    }
}

}  // namespace
