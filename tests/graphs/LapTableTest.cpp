#include <gtest/gtest.h>

#include <vector>

#include "DisplayList.h"
#include "MainWindowSupport.h"
#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/LiveGlobals.h"
#include "common/SettingsGlobals.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "graphs/LapGlobals.h"
#include "graphs/LapRun.h"
#include "graphs/Module1_LapPage.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Colors.h"
#include "platform/Drawing.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"

namespace {

const QString kLapTableUntouched = QStringLiteral("x");

// The shown test alone with 100 m laps, no distance in the record and no remainder; the lap
// graph and the table's speed captions are added while the page's layout is not there.
class LapTable : public ::testing::Test {
protected:
    void SetUp() override {
        form = &testsupport::loadMainWindow();
        for (int i = 0; i < 30; ++i) {
            form->testData().Combo13[i].setText(QString());
            form->evaluation().Label76[i].setCaption(QStringLiteral("/  100 m"));
            form->evaluation().Label76[30 + i].setCaption(kLapTableUntouched);
            form->evaluation().Label76[60 + i].setCaption(kLapTableUntouched);
        }
        form->testData().Text9[3].setText(QString());
        g_Cmp_Count = 0;
        g_Lap_Cmp_Index = 0;
        g_Lap_Calc_On_Open = 0;
        g_Lap_Dual_Display = 0;
        g_Lap_Display_Mode = 0;
        g_Lap_Length = QStringLiteral("100");
        g_Walk_Remainder.clear();
        Test_Record.Walk_Distance.clear();
        g_Own_Lap_Sec.fill(0);
        g_Lap_Max_Sec = 0;
        Module1::Lap_Axis_Set();
    }

    void laps(const QStringList& entries) {
        for (int i = 0; i < entries.size(); ++i) {
            form->testData().Combo13[i].setText(entries.at(i));
        }
    }

    graphs::LapRun table() {
        graphs::LapRun run;
        form->evaluation().lapOpening(run);
        form->evaluation().lapFirstLoop(run);
        return run;
    }

    QString speed(int index) const { return form->evaluation().Label76[index].caption(); }
    QString label(int index) const { return form->Label25[index].caption(); }
    platform::VSDraw& graph() const { return form->evaluation().VSDraw6[3]; }

    // The y of each line of the given style, pen and span, in drawing order.
    std::vector<double> levels(int style, std::uint32_t pen, double x1, double x2) const {
        std::vector<double> ys;
        for (const platform::DrawShape& s :
             testsupport::shapesOf(graph(), platform::DrawShape::Kind::Line)) {
            if (s.penStyle == style && s.penColor == pen && s.x1 == x1 && s.x2 == x2 &&
                s.y1 == s.y2) {
                ys.push_back(s.y1);
            }
        }
        return ys;
    }

    Form2* form = nullptr;
};

TEST_F(LapTable, WorkedCase) {
    laps({QStringLiteral("03分10秒"), QString(), QStringLiteral("03分20秒")});
    const graphs::LapRun run = table();

    EXPECT_EQ(run.Lap_Sec[0], 190);
    EXPECT_EQ(run.Lap_Sec[1], 0);
    EXPECT_EQ(run.Lap_Sec[2], 200);
    EXPECT_EQ(label(0), "平均ラップタイム：02分10秒");
    EXPECT_EQ(form->testData().Text9[3].text(), "300");
    EXPECT_EQ(speed(30), "31.6 m");
    EXPECT_EQ(speed(32), "30.0 m");
    EXPECT_EQ(speed(60), "1.89 km");
    EXPECT_EQ(speed(62), "1.80 km");
    EXPECT_EQ(speed(31), kLapTableUntouched);
    EXPECT_EQ(speed(61), kLapTableUntouched);
    EXPECT_EQ(label(6), "平均 時速 ：1.23(km)");
    EXPECT_EQ(label(5), "平均 分速 ：");
    EXPECT_EQ(g_Lap_Max_Sec, 200);
    EXPECT_EQ(g_Own_Lap_Sec[0], 190);
    EXPECT_EQ(g_Own_Lap_Sec[2], 200);
    EXPECT_DOUBLE_EQ(run.Lap_Mmin_Max, 31.6);
    EXPECT_DOUBLE_EQ(run.Lap_Kmh_Max, 1.89);
    EXPECT_EQ(run.Lap_New_Segment[1], 0);
}

struct LapDistanceCase {
    const char* stored;
    const char* remainder;
    const char* fieldBefore;
    const char* field;
    const char* storedAfter;
};

// Laps 1 and 3 entered: the field ends with 3 laps of 100 m and the remainder, unless the
// record holds a distance that is more than a zero.
TEST_F(LapTable, DistanceFromTheLaps) {
    const LapDistanceCase cases[] = {
        {"0.0", "", "", "300", ""},          {"0000", "", "280", "300", ""},
        {"  450 ", "", "", "450", "  450 "}, {"450", "", "420", "420", "450"},
        {"", "35", "999", "335", ""},        {"", "abc", "", "300", ""},
    };
    laps({QStringLiteral("03分10秒"), QString(), QStringLiteral("03分20秒")});
    for (const LapDistanceCase& c : cases) {
        Test_Record.Walk_Distance = QString::fromUtf8(c.stored);
        g_Walk_Remainder = QString::fromUtf8(c.remainder);
        form->testData().Text9[3].setText(QString::fromUtf8(c.fieldBefore));
        table();
        EXPECT_EQ(form->testData().Text9[3].text(), c.field) << c.stored << "/" << c.remainder;
        EXPECT_EQ(Test_Record.Walk_Distance, c.storedAfter) << c.stored;
    }
}

TEST_F(LapTable, EmptyEntriesTouchNothing) {
    laps({QString(), QStringLiteral("00分00秒"), QStringLiteral("００分００")});
    form->testData().Text9[3].setText(QStringLiteral("480"));
    g_Lap_Max_Sec = 77;
    const graphs::LapRun run = table();

    EXPECT_EQ(g_Lap_Max_Sec, 0);
    EXPECT_EQ(form->testData().Text9[3].text(), "480");
    EXPECT_EQ(label(0), "平均ラップタイム：");
    EXPECT_EQ(label(5), "平均 分速 ：");
    EXPECT_EQ(label(6), "平均 時速 ：");
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(run.Lap_Sec[i], 0) << i;
        EXPECT_EQ(run.Lap_New_Segment[i], 0) << i;
        EXPECT_EQ(speed(30 + i), kLapTableUntouched) << i;
        EXPECT_EQ(speed(60 + i), kLapTableUntouched) << i;
    }
}

// An entry that is there but gives no seconds breaks the line and clears its speeds; it
// still counts as a lap for the average and the distance.
TEST_F(LapTable, ZeroLapBreaksTheLine) {
    laps({QStringLiteral("00分00"), QStringLiteral("01分00秒")});
    const graphs::LapRun run = table();

    EXPECT_EQ(run.Lap_New_Segment[0], 1);
    EXPECT_EQ(run.Lap_New_Segment[1], 0);
    EXPECT_EQ(speed(30), "");
    EXPECT_EQ(speed(60), "");
    EXPECT_EQ(speed(31), "100.0 m");
    EXPECT_EQ(speed(61), "6.00 km");
    EXPECT_EQ(label(0), "平均ラップタイム：00分30秒");
    EXPECT_EQ(form->testData().Text9[3].text(), "200");
}

// A compared past test on the page: the speeds are the laps', the average lap time, the
// distance and the own laps kept for the comparison graphs stay as they were.
TEST_F(LapTable, ComparisonLeavesTheShownTestsTotals) {
    laps({QStringLiteral("03分10秒"), QString(), QStringLiteral("03分20秒")});
    g_Cmp_Count = 3;
    g_Lap_Cmp_Index = 2;
    g_Lap_Calc_On_Open = 1;
    Test_Record.Walk_Distance = QStringLiteral("0.0");
    form->testData().Text9[3].setText(QStringLiteral("480"));
    table();

    EXPECT_EQ(label(0), "平均ラップタイム：");
    EXPECT_EQ(form->testData().Text9[3].text(), "480");
    EXPECT_EQ(Test_Record.Walk_Distance, "0.0");
    EXPECT_EQ(g_Own_Lap_Sec[0], 0);
    EXPECT_EQ(speed(30), "31.6 m");
    EXPECT_EQ(label(5), "平均 分速 ：20.5(m)");
    EXPECT_EQ(label(6), "平均 時速 ：1.23(km)");
    EXPECT_EQ(g_Lap_Max_Sec, 200);
}

// A 60 s step: the extent comes from the top caption 9:00, the grid lies at each inner
// division with its ticks at both edges, none at the edges of the graph.
TEST_F(LapTable, AxisSurfaceAndGrid) {
    g_Lap_Max_Sec = 500;
    Module1::Lap_Axis_Set();
    ASSERT_EQ(form->evaluation().Label18[11].caption(), "9:00");
    graphs::LapRun run;
    form->evaluation().lapAxisSurface(run);

    EXPECT_EQ(graph().scaleHeight(), 540);
    EXPECT_EQ(graph().scaleWidth(), 1440);
    EXPECT_EQ(run.Lap_Axis_Top, 540);
    EXPECT_EQ(run.Lap_Axis_Zero, 0);
    const std::vector<double> inner = {60, 120, 180, 240, 300, 360, 420, 480};
    EXPECT_EQ(levels(platform::Drawing::Dot, 0x808080, 0, 1440), inner);
    EXPECT_EQ(levels(platform::Drawing::Solid, platform::colour::kBlack, 0, 20), inner);
    EXPECT_EQ(levels(platform::Drawing::Solid, platform::colour::kBlack, 1420, 1440), inner);
    for (const platform::DrawShape& s : graph().displayList()) {
        EXPECT_EQ(s.penWidth, 0);
    }
}

// No step picked yet: the grid takes 30 s.
TEST_F(LapTable, GridWithoutAStep) {
    g_Lap_Axis_Sec = 0;
    g_Lap_Axis_Step_No = 0;
    form->evaluation().Label18[11].setCaption(QStringLiteral("4:30"));
    graphs::LapRun run;
    form->evaluation().lapAxisSurface(run);

    EXPECT_EQ(g_Lap_Axis_Sec, 30);
    EXPECT_EQ(g_Lap_Axis_Step_No, 3);
    EXPECT_EQ(levels(platform::Drawing::Dot, 0x808080, 0, 1440).size(), 8u);
}

struct LapRunCase {
    const char* lap;
    int seconds;
    const char* top;
    double height;
};

// Run, picker, run: the first run draws on the axis it finds and only then reads the laps, the
// second draws on the axis that fits the longest lap, past 540 s too.
TEST_F(LapTable, RunPickerRunFitsTheLongestLap) {
    const LapRunCase cases[] = {
        {"01分30秒", 10, "1:30", 90},
        {"01分31秒", 20, "3:00", 180},
        {"10分30秒", 70, "10:30", 630},
        {"12分00秒", 80, "12:00", 720},
    };
    for (const LapRunCase& c : cases) {
        g_Lap_Max_Sec = 0;
        Module1::Lap_Axis_Set();
        laps({QStringLiteral("00分50秒"), QString::fromUtf8(c.lap)});
        Module1::Lap_Speed_Analysis();
        EXPECT_EQ(graph().scaleHeight(), 90) << c.lap;

        graphs::runLapPage();
        EXPECT_EQ(g_Lap_Axis_Sec, c.seconds) << c.lap;
        EXPECT_EQ(form->evaluation().Label18[11].caption(), c.top) << c.lap;
        EXPECT_EQ(graph().scaleHeight(), c.height) << c.lap;
        const std::vector<double> grid = levels(platform::Drawing::Dot, 0x808080, 0, 1440);
        ASSERT_EQ(grid.size(), 8u) << c.lap;
        EXPECT_EQ(grid.front(), c.seconds);
        EXPECT_EQ(grid.back(), 8 * c.seconds);
    }
}

}  // namespace
