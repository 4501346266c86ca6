#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DisplayList.h"
#include "DistanceGraphSupport.h"
#include "MainWindowSupport.h"
#include "common/CompareGlobals.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/EvalGraphGlobals.h"
#include "graphs/EvaluationPages.h"
#include "graphs/Module1_CompareGraphs.h"
#include "platform/Colors.h"
#include "shell/Form11.h"

namespace {

using platform::DrawShape;

// The shown test alone, on the design axis of 900 m with no step picked yet.
class RefDistanceGraph : public ::testing::Test {
protected:
    void SetUp() override {
        form = &testsupport::loadMainWindow();
        testsupport::shownTestDistanceGraph(*form, QStringLiteral("480"),
                                            QStringLiteral("600.9±82"), QStringLiteral("79.9"));
        form->Label11[4].setCaption(QStringLiteral("検査日 ： 2024年05月01日"));
        // After the launcher's load, whose parameter loader sets them too.
        g_Std_Distance_Upper = QStringLiteral("700");
        g_Std_Distance_Lower = QStringLiteral("400");
    }

    static void past(int slot, const QString& walk, const QString& ref) {
        g_Hist_Test_Date[slot] = QStringLiteral("2024/04/0%1").arg(slot);
        g_Hist_Walk_Dist[slot] = walk;
        g_Hist_Ref_Dist[slot] = ref;
        g_Hist_Achievement[slot] = QStringLiteral("90.0");
    }

    std::vector<DrawShape> shapes(DrawShape::Kind kind) const {
        return testsupport::shapesOf(form->evaluation().VSDraw6[2], kind);
    }

    QString row(int slot) const {
        QStringList cells;
        for (const int first : {103, 93, 113, 83, 123, 19}) {
            cells << form->Label25[first + slot].caption();
        }
        return cells.join(", ");
    }

    Form2* form = nullptr;
};

bool refGraphNear(double a, double b) {
    return std::abs(a - b) < 1e-6;
}

// Graph, picker, graph: the second run draws on the 90 m step the first run's largest
// distance chose.
TEST_F(RefDistanceGraph, ShownTestOnThePickedAxis) {
    graphs::runRefDistanceComparison();

    EXPECT_EQ(g_Cmp_Max_Distance, 751);
    EXPECT_EQ(g_Ref_Dist_Axis_M, 90);
    EXPECT_EQ(g_Ref_Dist_Axis_Step_No, 5);
    EXPECT_EQ(form->evaluation().Label73[11].caption(), " 810");
    const platform::VSDraw& graph = form->evaluation().VSDraw6[2];
    EXPECT_EQ(graph.scaleHeight(), 810);
    EXPECT_EQ(graph.scaleWidth(), 940);
    EXPECT_EQ(row(0), "2024年05月01日, 480 m, 600.9±82 m, 79.9 %, 80.0 m, 4.8 Km");

    const std::vector<DrawShape> boxes = shapes(DrawShape::Kind::Rectangle);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_DOUBLE_EQ(boxes[0].x1, 8);
    EXPECT_DOUBLE_EQ(boxes[0].x2, 32);
    EXPECT_DOUBLE_EQ((boxes[0].y1 + boxes[0].y2) / 2, 330);
    EXPECT_DOUBLE_EQ(boxes[0].y2 - boxes[0].y1, 0.04 * 810);
    EXPECT_EQ(boxes[0].brushColor, 0x808080u);
    const std::vector<DrawShape> circles = shapes(DrawShape::Kind::Ellipse);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_DOUBLE_EQ((circles[0].y1 + circles[0].y2) / 2, 209);
    EXPECT_DOUBLE_EQ((circles[0].x1 + circles[0].x2) / 2, 20);
    EXPECT_EQ(circles[0].penColor, 0x404040u);

    // The range bar, the standard distances dashed in green, and the inner grid every 90 m.
    int rangeBars = 0;
    std::vector<double> standard;
    std::vector<double> grid;
    for (const DrawShape& s : shapes(DrawShape::Kind::Line)) {
        if (s.x1 == 20 && s.x2 == 20 && refGraphNear(s.y1, 209 - 82) && refGraphNear(s.y2, 291)) {
            ++rangeBars;
        }
        if (s.penStyle == platform::Drawing::Dash) {
            EXPECT_EQ(s.penColor, 0xC000u);
            standard.push_back(s.y1);
        }
        if (s.penStyle == platform::Drawing::Dot) {
            grid.push_back(s.y1);
        }
    }
    EXPECT_EQ(rangeBars, 1);
    // Each runs in from x = 20 to the left edge, then across to x = 1000.
    EXPECT_EQ(standard, (std::vector<double>{110, 110, 410, 410}));
    EXPECT_EQ(grid, (std::vector<double>{90, 180, 270, 360, 450, 540, 630, 720}));

    // The test numbers 1 to 10 on the strip.
    std::vector<QString> numbers;
    for (const DrawShape& s : form->VSDraw7[5].displayList()) {
        if (s.kind == DrawShape::Kind::Text) {
            numbers.push_back(s.text);
            EXPECT_DOUBLE_EQ(s.y1, 200);
        }
    }
    ASSERT_EQ(numbers.size(), 10u);
    EXPECT_EQ(numbers.front(), " 1");
    EXPECT_EQ(numbers.back(), "10");
}

// A slot without a walking distance between drawn slots: no markers there, its row empty but
// for the date, and the next point starts a new line.
TEST_F(RefDistanceGraph, AMissingDistanceBreaksTheLine) {
    past(1, "500", "610.0±82");
    past(2, "520", "620.0±82");
    past(3, "---", "630.0±82");
    past(4, "540", "640.0±82");
    graphs::runRefDistanceComparison();
    const double h = form->evaluation().VSDraw6[2].scaleHeight();

    std::vector<double> boxCentres;
    for (const DrawShape& s : shapes(DrawShape::Kind::Rectangle)) {
        boxCentres.push_back((s.x1 + s.x2) / 2);
    }
    EXPECT_EQ(boxCentres, (std::vector<double>{20, 120, 220, 420}));
    EXPECT_EQ(shapes(DrawShape::Kind::Ellipse).size(), 4u);

    std::vector<std::pair<double, double>> joins;
    for (const DrawShape& s : shapes(DrawShape::Kind::Line)) {
        if (s.penColor == platform::syscolor::kWindowText && s.x1 != s.x2) {
            joins.emplace_back(s.x1, s.x2);
            EXPECT_DOUBLE_EQ(s.y2, h - (s.x2 == 120 ? 500 : 520));
        }
    }
    EXPECT_EQ(joins, (std::vector<std::pair<double, double>>{{20, 120}, {120, 220}}));
    EXPECT_EQ(row(3), "2024年04月03日, , , , , ");
}

// In greys slots 5 to 9 repeat the swatches of slots 1 to 4, while slot 9's markers keep its
// own black; in colour each swatch is its markers' fill.
TEST_F(RefDistanceGraph, SwatchesInColourAndGreys) {
    testsupport::shownDistances(QStringLiteral("---"), QString(), QString());
    past(9, "480", "600.9±82");
    g_Print_Mono = 1;
    Module1::History_RefDistance_Graph();
    EXPECT_EQ(form->evaluation().Label21[39].backColor(), 0xE0E0E0u);
    EXPECT_EQ(form->evaluation().Label21[35].backColor(), 0xE0E0E0u);
    EXPECT_EQ(form->evaluation().Label21[38].backColor(), 0x404040u);
    ASSERT_EQ(shapes(DrawShape::Kind::Rectangle).size(), 1u);
    EXPECT_EQ(shapes(DrawShape::Kind::Rectangle)[0].brushColor, 0u);
    EXPECT_EQ(shapes(DrawShape::Kind::Ellipse)[0].brushColor, 0u);

    g_Print_Mono = 0;
    Module1::History_RefDistance_Graph();
    EXPECT_EQ(form->evaluation().Label21[39].backColor(), 255u);
    EXPECT_EQ(form->evaluation().Label21[35].backColor(), 0x80FF80u);
    EXPECT_EQ(shapes(DrawShape::Kind::Rectangle)[0].brushColor, 255u);
}

// With no valid data in the recording the table and the axis are still made, but neither
// series is drawn.
TEST_F(RefDistanceGraph, NoSeriesWithoutValidData) {
    g_Data_File_Invalid = 1;
    graphs::runRefDistanceComparison();
    g_Data_File_Invalid = 0;
    EXPECT_TRUE(shapes(DrawShape::Kind::Rectangle).empty());
    EXPECT_TRUE(shapes(DrawShape::Kind::Ellipse).empty());
    EXPECT_EQ(g_Ref_Dist_Axis_M, 90);
    EXPECT_EQ(form->Label25[93].caption(), "480 m");
}

// The first run on the design axis, before any pick: a grid every 30 m and step number 3.
TEST_F(RefDistanceGraph, FirstRunUsesTheDefaultGrid) {
    Module1::History_RefDistance_Graph();
    EXPECT_EQ(g_Ref_Dist_Axis_M, 30);
    EXPECT_EQ(g_Ref_Dist_Axis_Step_No, 3);
    EXPECT_EQ(form->evaluation().VSDraw6[2].scaleHeight(), 900);
    int gridLines = 0;
    for (const DrawShape& s : shapes(DrawShape::Kind::Line)) {
        gridLines += s.penStyle == platform::Drawing::Dot ? 1 : 0;
    }
    EXPECT_EQ(gridLines, 29);
}

}  // namespace
