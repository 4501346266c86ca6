/*
 * Runs the closing steps of the lap page on the loaded main window: the second pass, which fills
 * the lap table, averages and distance from the lap entries, and then the titles and standard
 * values, which write captions and draw the minute ticks. Input comes from the entry fields, the
 * globals and the LapRun handed to the calls; results land in captions, globals and the display
 * lists of the drawing areas. The fixture puts back the globals it keeps, since they outlive a
 * test.
 */
#include <gtest/gtest.h>

#include "MainWindowSupport.h"
#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/LiveGlobals.h"
#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "graphs/EvaluationPages.h"
#include "graphs/LapGlobals.h"
#include "graphs/LapRun.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Colors.h"
#include "platform/Drawing.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"

namespace {

// The shown test's laps 3:10, none and 3:20 on a 100 m course, with no distance of its own.
class LapClosingForm : public ::testing::Test {
protected:
    void SetUp() override {
        f = &testsupport::loadMainWindow();
        for (int i = 0; i < 30; ++i) {
            f->testData().Combo13[i].setText(QString());
            for (int c = 0; c < 3; ++c) {
                // Label76 holds three blocks of 30 captions: course length from 0, speed per
                // minute from 30 and speed per hour from 60. The stale text shows up wherever a
                // pass fails to overwrite or clear a cell.
                f->evaluation().Label76[30 * c + i].setCaption(QStringLiteral("stale"));
            }
        }
        // Laps 1 and 3 take 190 s and 200 s; lap 2 stays empty to put a gap between timed laps.
        f->testData().Combo13[0].setText(QStringLiteral("03分10秒"));
        f->testData().Combo13[2].setText(QStringLiteral("03分20秒"));
        f->testData().Text9[3].setText(QString());
        f->Label25[0].setCaption(QStringLiteral("平均ラップタイム："));
        // This 1.90 differs from the 1.23 the pass works out itself, so a test can tell which of
        // the two a caption shows.
        f->Label25[6].setCaption(QStringLiteral("平均 時速 ：1.90(km)"));
        g_Lap_Length = QStringLiteral("100");
        g_Walk_Remainder = QString();
        g_Cmp_Count = 0;
        g_Lap_Speed_Unit = 1;
        g_Lap_Max_Sec = 0;
        Test_Record.Walk_Distance = QStringLiteral("0.0");
    }
    // Later suites of this program expect the settings as they found them.
    void TearDown() override {
        g_Cmp_Count = kept.cmpCount;
        g_Lap_Cmp_Index = kept.cmpIndex;
        g_Lap_Display_Mode = kept.displayMode;
        g_Lap_Dual_Display = kept.dual;
        g_Lap_Speed_Unit = kept.speedUnit;
        g_Lap_Length = kept.lapLength;
        g_Walk_Minutes = kept.walkMinutes;
        g_Walk_Remainder = kept.walkRemainder;
        g_Hist_Test_Date = kept.histDates;
        Test_Record.Walk_Distance = kept.walkDistance;
    }
    // The member initialisers read the globals while the fixture is being constructed, which
    // happens before SetUp, so they hold the values from before the test changed anything.
    struct Kept {
        int cmpCount = g_Cmp_Count;
        int cmpIndex = g_Lap_Cmp_Index;
        int displayMode = g_Lap_Display_Mode;
        int dual = g_Lap_Dual_Display;
        int speedUnit = g_Lap_Speed_Unit;
        QString lapLength = g_Lap_Length;
        QString walkMinutes = g_Walk_Minutes;
        QString walkRemainder = g_Walk_Remainder;
        std::array<QString, 31> histDates = g_Hist_Test_Date;
        QString walkDistance = Test_Record.Walk_Distance;
    } kept;
    Form2* f = nullptr;
    graphs::LapRun run;
};

TEST_F(LapClosingForm, SecondPassWritesTheShownTestsTableAveragesAndDistance) {
    f->evaluation().lapSecondPass(run);
    EXPECT_EQ(f->evaluation().Label76[0].caption(), QStringLiteral("/  100 m"));
    // 100 m in 190 s is 31.6 m a minute, or 1.89 km an hour; the 200 s lap gives 30.0 m and 1.80
    // km.
    EXPECT_EQ(f->evaluation().Label76[30].caption(), QStringLiteral("31.6 m"));
    EXPECT_EQ(f->evaluation().Label76[32].caption(), QStringLiteral("30.0 m"));
    EXPECT_EQ(f->evaluation().Label76[60].caption(), QStringLiteral("1.89 km"));
    EXPECT_EQ(f->evaluation().Label76[62].caption(), QStringLiteral("1.80 km"));
    // Cells 1, 31 and 61 are the three columns of the empty lap 2; 3 and 89 lie past the last
    // timed lap.
    for (const int i : {1, 31, 61, 3, 89}) {
        EXPECT_TRUE(f->evaluation().Label76[i].caption().isEmpty()) << i;
    }
    // The averages divide by three, the number of the last timed lap, so the empty lap counts: 390
    // s / 3 = 130 s, (31.6 + 30.0) / 3 = 20.5 m and (1.89 + 1.80) / 3 = 1.23 km. The distance
    // follows the same count, 3 x 100 m = 300.
    EXPECT_EQ(f->Label25[0].caption(), QStringLiteral("平均ラップタイム：02分10秒"));
    EXPECT_EQ(f->Label25[4].caption(), QStringLiteral("平均 分速 ：20.5(m)"));
    EXPECT_EQ(f->evaluation().Label39->caption(), QStringLiteral("平均 時速 ：1.23(km)"));
    EXPECT_EQ(f->testData().Text9[3].text(), QStringLiteral("300"));
    // The record held 0.0 before the pass and must be blank after it, while the distance field
    // gets the 300.
    EXPECT_TRUE(Test_Record.Walk_Distance.trimmed().isEmpty());
    EXPECT_EQ(g_Lap_Max_Sec, 200);
    EXPECT_TRUE(f->Label25[0].isEnabled());
    EXPECT_TRUE(f->evaluation().Label39->isEnabled());
    EXPECT_FALSE(f->testData().Combo13[0].locked());

    // With unit 0 the caption shows 1.90, the text SetUp placed in Label25[6], rather than the
    // calculated 1.23.
    g_Lap_Speed_Unit = 0;
    f->evaluation().lapSecondPass(run);
    EXPECT_EQ(f->Label25[4].caption(), QStringLiteral("平均 時速 ：1.90(km)"));
    EXPECT_EQ(f->evaluation().Label36->caption(), QStringLiteral("平均 時速 ：1.90(km)"));
}

// The comparison graphs raise the longest lap for past tests and leave the entries alone; the
// pass takes the shown test's values again and still writes the average and the distance.
TEST_F(LapClosingForm, WithPastTestsTheShownTestsValuesStand) {
    g_Cmp_Count = 3;
    // 480 exceeds both laps, so a pass that merely raised the maximum would leave it standing; 200
    // shows that it starts afresh.
    g_Lap_Max_Sec = 480;
    f->evaluation().lapSecondPass(run);
    EXPECT_EQ(g_Lap_Max_Sec, 200);
    EXPECT_EQ(f->testData().Combo13[0].text(), QStringLiteral("03分10秒"));
    // A comparison locks the entries, from the first to the last of the 30; without one the first
    // entry stayed unlocked in the test above.
    EXPECT_TRUE(f->testData().Combo13[0].locked());
    EXPECT_TRUE(f->testData().Combo13[29].locked());
    EXPECT_EQ(f->Label25[0].caption(), QStringLiteral("平均ラップタイム：02分10秒"));
    EXPECT_EQ(f->testData().Text9[3].text(), QStringLiteral("300"));
}

TEST_F(LapClosingForm, NoLapDimsTheAveragesAndEmptiesTheTable) {
    f->testData().Combo13[0].setText(QString());
    // A zero time written with full-width digits counts as no lap, just like an empty entry.
    f->testData().Combo13[2].setText(QStringLiteral("００分００"));
    f->evaluation().lapSecondPass(run);
    EXPECT_EQ(f->Label25[0].caption(), QStringLiteral("平均ラップタイム："));
    EXPECT_EQ(f->evaluation().Label39->caption(), QStringLiteral("平均 時速 ："));
    EXPECT_FALSE(f->Label25[0].isEnabled());
    EXPECT_FALSE(f->Label25[4].isEnabled());
    EXPECT_FALSE(f->evaluation().Label39->isEnabled());
    // Labels 3 and 82 carry the standard values, which do not depend on the laps, so they stay
    // enabled while the averages are dimmed.
    EXPECT_TRUE(f->Label25[3].isEnabled());
    EXPECT_TRUE(f->Label25[82].isEnabled());
    for (int i = 0; i < 90; ++i) {
        EXPECT_TRUE(f->evaluation().Label76[i].caption().isEmpty()) << i;
    }
    EXPECT_EQ(g_Lap_Max_Sec, 0);
}

TEST_F(LapClosingForm, TitlesThenStandardsCloseThePage) {
    g_Cmp_Count = 3;
    // Index 2 selects the date at position 2 of the history, 2025/09/01, and the captions number
    // it one higher, as No_3.
    g_Lap_Cmp_Index = 2;
    g_Lap_Display_Mode = 1;
    g_Lap_Dual_Display = 0;
    g_Hist_Test_Date.fill(QString());
    g_Hist_Test_Date[0] = QStringLiteral("2026/12/01");
    g_Hist_Test_Date[1] = QStringLiteral("2025/06/10");
    g_Hist_Test_Date[2] = QStringLiteral("2025/09/01");
    g_Hist_Test_Date[3] = QStringLiteral("2024/12/24");
    g_Walk_Minutes = QStringLiteral("6");
    g_Std_Lap_Time = QStringLiteral("02分00秒");
    g_Std_Speed_Mmin = QStringLiteral("80");
    g_Std_Speed_Kmh = QStringLiteral("4.8");
    run.Lap_Axis_Top = 270;
    platform::VSDraw& graph = f->evaluation().VSDraw6[3];
    // The drawing is opened here because the two calls below must leave it closed, which the check
    // for EndDrawing proves.
    graph.setAction(platform::Drawing::BeginDrawing);

    f->evaluation().lapTitles(run);
    f->evaluation().lapStandardValues(run);

    EXPECT_EQ(f->Label25[30].caption(), QStringLiteral("ラップタイム推移グラフ ( 2 / 4 )"));
    EXPECT_EQ(f->Label25[13].caption(), QStringLiteral("No_3 ："));
    EXPECT_EQ(f->Label25[17].caption(),
              QStringLiteral("検査日 ： 2025年09月01日 ( No_3 選択データ)"));
    EXPECT_EQ(f->Label25[82].caption(), QStringLiteral("標準ラップタイム ：02分00秒"));
    EXPECT_EQ(f->Label25[3].caption(), QStringLiteral("標準 分速 ：80(m)"));
    EXPECT_EQ(f->Label25[29].caption(), QStringLiteral("標準 時速 ：4.8(Km)"));

    EXPECT_EQ(graph.action(), platform::Drawing::EndDrawing);
    std::vector<double> ticks;
    for (const platform::DrawShape& s : graph.displayList()) {
        ASSERT_EQ(s.kind, platform::DrawShape::Kind::Line);
        EXPECT_DOUBLE_EQ(s.x1, s.x2);
        EXPECT_DOUBLE_EQ(s.y1, 270);
        // A tick runs from the graph's foot at 270 up to 261.9, which is 3 percent of the axis
        // height.
        EXPECT_NEAR(s.y2, 261.9, 1e-9);
        EXPECT_EQ(s.penColor, platform::syscolor::kWindowText);
        ticks.push_back(s.x1);
    }
    // Six minutes need seven ticks, both ends included. They spread over 1400 units from 20, so
    // minute 3 stands at 20 + 3 x 1400 / 6 = 720 and minute 6 at 1420.
    ASSERT_EQ(ticks.size(), 7u);
    EXPECT_DOUBLE_EQ(ticks.front(), 20);
    EXPECT_NEAR(ticks[3], 720, 1e-9);
    EXPECT_DOUBLE_EQ(ticks.back(), 1420);

    QStringList minutes;
    for (const platform::DrawShape& s : f->VSDraw7[2].displayList()) {
        ASSERT_EQ(s.kind, platform::DrawShape::Kind::Text);
        EXPECT_EQ(s.textColor, live::paletteColour(g_Graph_Color_36));
        minutes << s.text;
    }
    // One-digit minutes are padded to two characters, hence the leading spaces.
    EXPECT_EQ(minutes.join(u'|'), QStringLiteral(" 0| 1| 2| 3| 4| 5| 6"));
}

}  // namespace
