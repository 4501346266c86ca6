#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <vector>

#include "DisplayList.h"
#include "MainWindowSupport.h"
#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "graphs/LapGlobals.h"
#include "graphs/LapRun.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/VSDraw.h"
#include "store/ParamGlobals.h"

namespace {

using platform::DrawShape;

// A six-minute walk on a lap-time axis of 9 x 30 s, three past tests and the shown test in the
// table; palette entries are small distinct numbers so each slot's markers are known by fill.
class LapCompareGraphs : public ::testing::Test {
protected:
    void SetUp() override {
        form = &testsupport::loadMainWindow();
        graph().setScaleWidth(1440);
        graph().setScaleHeight(270);
        run.Lap_Axis_Top = 270;
        for (auto& slot : g_Lap_Time_Table) {
            slot.fill(QString());
        }
        g_Own_Lap_Sec.fill(0);
        g_Cmp_Count = 3;
        g_Lap_Cmp_Index = 0;
        g_Lap_Ref_Mode = 0;
        g_Lap_Display_Mode = 1;
        g_Lap_Speed_Unit = 1;
        g_Lap_Axis_Sec = 30;
        g_Lap_Axis_Step_No = 3;
        g_Walk_Minutes = QStringLiteral("6");
        g_Std_Lap_Time = QStringLiteral("02分00秒");
        g_Std_Speed_Mmin = QStringLiteral("60");
        const QStringList entries = {
            QStringLiteral("17"), QStringLiteral("18"), QStringLiteral("21"), QStringLiteral("22"),
            QStringLiteral("23"), QStringLiteral("24"), QStringLiteral("25"), QStringLiteral("26"),
            QStringLiteral("27"), QStringLiteral("28")};
        QString* palette[] = {&g_Graph_Color_17, &g_Graph_Color_18, &g_Graph_Color_21,
                              &g_Graph_Color_22, &g_Graph_Color_23, &g_Graph_Color_24,
                              &g_Graph_Color_25, &g_Graph_Color_26, &g_Graph_Color_27,
                              &g_Graph_Color_28};
        for (int i = 0; i < entries.size(); ++i) {
            *palette[i] = entries.at(i);
        }
        setLapLength(100);
    }

    // Later suites of the same process open tests without a comparison.
    void TearDown() override {
        g_Cmp_Count = 0;
        g_Lap_Length_Table.fill(QString());
        for (auto& slot : g_Lap_Time_Table) {
            slot.fill(QString());
        }
    }

    platform::VSDraw& graph() const { return form->evaluation().VSDraw6[3]; }

    // Every test walked on one course: the shown test's lap table and the compared records.
    void setLapLength(int metres) const {
        for (int k = 0; k < 30; ++k) {
            form->evaluation().Label76[k].setCaption(QStringLiteral("/ %1 m").arg(metres, 3));
        }
        for (int slot = 1; slot <= 10; ++slot) {
            g_Lap_Length_Table[std::size_t(slot)] = QString::number(metres);
        }
    }

    std::vector<DrawShape> boxes() const {
        std::vector<DrawShape> found = testsupport::shapesOf(graph(), DrawShape::Kind::Rectangle);
        for (const DrawShape& box :
             testsupport::shapesOf(graph(), DrawShape::Kind::RoundedRectangle)) {
            found.push_back(box);
        }
        return found;
    }

    // The fills of the markers in drawing order; the reference's wider black boxes read -1.
    std::vector<int> fills() const {
        std::vector<int> result;
        for (const DrawShape& box : testsupport::shapesOf(graph(), DrawShape::Kind::Rectangle)) {
            const bool reference = std::abs(box.x2 - box.x1 - 26) < 1e-9;
            result.push_back(reference ? -1 : static_cast<int>(box.brushColor));
        }
        return result;
    }

    // Index in the display list of the first dotted grid line, or -1.
    int firstGridLine() const {
        const std::vector<DrawShape>& list = graph().displayList();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].kind == DrawShape::Kind::Line && list[i].penStyle == 2) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    Form2* form = nullptr;
    graphs::LapRun run;
};

bool lapCmpNear(double a, double b) {
    return std::abs(a - b) < 0.01;
}

// Lap 4 empty: the line ends at lap 3, lap 5 starts a new piece at the time of laps 1, 2, 3
// and 5; no slot is marked, so no grid, standard line or reference.
TEST_F(LapCompareGraphs, EmptyLapBreaksTheLine) {
    for (const int lap : {1, 2, 3, 5, 6}) {
        g_Lap_Time_Table[1][lap] = QStringLiteral("01分00秒");
    }
    form->evaluation().lapCompareGraphs(run);

    const std::vector<DrawShape> markers = boxes();
    ASSERT_EQ(markers.size(), 5u);
    const double lap5X = 20 + 240 * 1400.0 / 360;
    EXPECT_TRUE(lapCmpNear((markers[3].x1 + markers[3].x2) / 2, lap5X));
    EXPECT_TRUE(lapCmpNear((markers[3].y1 + markers[3].y2) / 2, 210));
    EXPECT_EQ(markers[3].brushColor, 17u);

    const std::vector<DrawShape> lines = testsupport::shapesOf(graph(), DrawShape::Kind::Line);
    ASSERT_EQ(lines.size(), 3u);
    for (const DrawShape& line : lines) {
        EXPECT_FALSE(lapCmpNear(line.x2, lap5X)) << "a line joins lap 3 to lap 5";
        EXPECT_EQ(line.penStyle, 0);
    }
    EXPECT_TRUE(lapCmpNear(lines[2].x1, lap5X));
    // Lap times: the speed-unit button has nothing to switch.
    EXPECT_FALSE(form->evaluation().Command17[22].isEnabled());
}

struct LapMarkCase {
    int cmpIndex;
    int refMode;
    std::vector<int> fills;
    // Where the grid starts among the markers: the number of markers drawn before it.
    int markersBeforeGrid;
};

// One lap in each of slots 1 to 5 and 11; the own test's reference is one lap of 90 s.
TEST_F(LapCompareGraphs, MarkedTestEndsTheDrawing) {
    for (const int slot : {1, 2, 3, 4, 5, 11}) {
        g_Lap_Time_Table[slot][1] = QStringLiteral("01分00秒");
    }
    g_Own_Lap_Sec[0] = 90;
    const LapMarkCase cases[] = {
        {0, 0, {17, 18, 21, 22, 23, 0}, -1},
        {12, 1, {17, 18, 21, 22, 23, 0}, -1},
        {3, 0, {17, 18, -1, 21}, 2},
        {3, 1, {-1, 21}, 0},
    };
    for (const LapMarkCase& c : cases) {
        g_Lap_Cmp_Index = c.cmpIndex;
        g_Lap_Ref_Mode = c.refMode;
        form->evaluation().lapCompareGraphs(run);
        EXPECT_EQ(fills(), c.fills) << c.cmpIndex << " " << c.refMode;
        const int grid = firstGridLine();
        if (c.markersBeforeGrid < 0) {
            EXPECT_EQ(grid, -1);
            continue;
        }
        int before = 0;
        for (int i = 0; i < grid; ++i) {
            before += graph().displayList()[i].kind == DrawShape::Kind::Rectangle ? 1 : 0;
        }
        EXPECT_EQ(before, c.markersBeforeGrid) << c.cmpIndex << " " << c.refMode;
        // The standard lap time of 2 minutes, dashed in entry 24 across to the right edge.
        bool standard = false;
        for (const DrawShape& line : testsupport::shapesOf(graph(), DrawShape::Kind::Line)) {
            standard = standard || (line.penStyle == 1 && line.penColor == 24 &&
                                    lapCmpNear(line.y1, 150) && lapCmpNear(line.x2, 1440));
        }
        EXPECT_TRUE(standard);
    }
}

// Marking a past test never writes its laps into the shown test's lap entries, in either
// display.
TEST_F(LapCompareGraphs, ShownTestKeepsItsLapEntries) {
    form->testData().Combo13[0].setText(QStringLiteral("01分30秒"));
    form->testData().Combo13[1].setText(QString());
    g_Lap_Time_Table[2][1] = QStringLiteral("02分10秒");
    g_Lap_Time_Table[2][2] = QStringLiteral("02分20秒");
    g_Lap_Cmp_Index = 2;
    for (const int mode : {1, 0}) {
        g_Lap_Display_Mode = mode;
        form->evaluation().lapCompareGraphs(run);
        EXPECT_EQ(form->testData().Combo13[0].text(), "01分30秒");
        EXPECT_EQ(form->testData().Combo13[1].text(), "");
    }
}

// Six minutes, 50 m laps, the fastest lap 46.2 m/min: scale top 90 m/min. Slot 2's 60 s lap
// (50 m/min) lies at (253.33, 120); the own test's same lap on the reference has the wider box.
TEST_F(LapCompareGraphs, SpeedLinesOnTheWorkedScale) {
    setLapLength(50);
    g_Lap_Display_Mode = 0;
    g_Lap_Time_Table[1][1] = QStringLiteral("01分05秒");
    g_Lap_Time_Table[2][1] = QStringLiteral("01分00秒");
    g_Own_Lap_Sec[0] = 60;
    g_Lap_Cmp_Index = 2;
    form->evaluation().lapCompareGraphs(run);

    const std::vector<DrawShape> markers =
        testsupport::shapesOf(graph(), DrawShape::Kind::RoundedRectangle);
    ASSERT_EQ(markers.size(), 3u);
    const DrawShape& reference = markers[1];
    EXPECT_TRUE(lapCmpNear(reference.x1, 236.33) && lapCmpNear(reference.y1, 113.79));
    EXPECT_TRUE(lapCmpNear(reference.x2, 270.33) && lapCmpNear(reference.y2, 126.21));
    EXPECT_EQ(reference.brushColor, 0u);
    EXPECT_EQ(reference.penColor, 28u);
    const DrawShape& slot2 = markers[2];
    EXPECT_TRUE(lapCmpNear(slot2.x1, 240.33) && lapCmpNear(slot2.y1, 114.6));
    EXPECT_TRUE(lapCmpNear(slot2.x2, 266.33) && lapCmpNear(slot2.y2, 125.4));
    EXPECT_EQ(slot2.brushColor, 18u);
    EXPECT_EQ(slot2.penColor, 0u);
    EXPECT_TRUE(form->evaluation().Command17[22].isEnabled());
}

struct LapFastCase {
    const char* lap;
    int unit;
    double y;
};

// An ordinary walk of 100 m a minute, and faster, lies inside the speed graph in both units:
// 100 m/min on a top of 180, 6 km/h on 9, 200 m/min on 360, 12 km/h on 18.
TEST_F(LapCompareGraphs, FastLapsStayInsideTheSpeedGraph) {
    g_Lap_Display_Mode = 0;
    g_Lap_Time_Table[11][1] = QStringLiteral("01分40秒");
    const LapFastCase cases[] = {
        {"01分00秒", 1, 270 - 270 * 100.0 / 180},
        {"01分00秒", 0, 270 - 270 * 6.0 / 9},
        {"00分30秒", 1, 270 - 270 * 200.0 / 360},
        {"00分30秒", 0, 270 - 270 * 12.0 / 18},
    };
    for (const LapFastCase& c : cases) {
        g_Lap_Time_Table[1][1] = QString::fromUtf8(c.lap);
        g_Lap_Speed_Unit = c.unit;
        form->evaluation().lapCompareGraphs(run);
        const std::vector<DrawShape> markers = boxes();
        ASSERT_EQ(markers.size(), 2u);
        EXPECT_TRUE(lapCmpNear((markers[0].y1 + markers[0].y2) / 2, c.y)) << c.lap << c.unit;
        EXPECT_GT(markers[0].y1, 0) << c.lap << c.unit;
        EXPECT_LT(markers[1].y2, 270) << c.lap << c.unit;
    }
}

// Each compared test is measured on its own course: 30 s laps on 25 m and on 40 m are 50 and
// 80 m/min, so their markers stand 50 / 80 as high as each other above the graph's foot, while
// the shown test's 30 s lap on its 30 m lap table is 60 m/min.
TEST_F(LapCompareGraphs, EachComparedTestOnItsOwnCourse) {
    setLapLength(30);
    g_Lap_Length_Table[1] = QStringLiteral("25");
    g_Lap_Length_Table[2] = QStringLiteral("40");
    g_Lap_Display_Mode = 0;
    g_Lap_Time_Table[1][1] = QStringLiteral("00分30秒");
    g_Lap_Time_Table[2][1] = QStringLiteral("00分30秒");
    g_Own_Lap_Sec[0] = 30;
    g_Lap_Cmp_Index = 2;
    form->evaluation().lapCompareGraphs(run);

    // Slot 1, the shown test's reference line, slot 2.
    const std::vector<DrawShape> markers =
        testsupport::shapesOf(graph(), DrawShape::Kind::RoundedRectangle);
    ASSERT_EQ(markers.size(), 3u);
    const auto height = [](const DrawShape& m) { return 270 - (m.y1 + m.y2) / 2; };
    EXPECT_NEAR(height(markers[0]) / height(markers[2]), 50.0 / 80.0, 1e-6);
    EXPECT_NEAR(height(markers[1]) / height(markers[2]), 60.0 / 80.0, 1e-6);
}

}  // namespace
