/*
 * Draws the recovery time comparison with Module1::History_Time_Graph and checks shapes, table
 * captions and globals. Inputs reach it as captions on the main window for the shown test, slot 0,
 * and as g_Hist_ arrays for the past tests in slots 1 to 9. A test changes these after SetUp, runs
 * the graph and reads the display lists back. On the graph a slot stands at x = 20 + 100 * slot,
 * and a time at the scale height minus its seconds, since y grows downwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "DisplayList.h"
#include "MainWindowSupport.h"
#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/Module1_Palette.h"
#include "common/TrendGlobals.h"
#include "graphs/EvalGraphGlobals.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_CompareGraphs.h"
#include "store/ParamGlobals.h"

namespace {

using platform::DrawShape;

// The series are told apart by pen colour alone, so these must match the pens the graph uses for
// circles and for boxes.
constexpr std::uint32_t kRecoverySpo2Pen = 255;
constexpr std::uint32_t kRecoveryPulsePen = 0xFF0000;

// The shown test with its result captions and no past tests, on the design axis of 4:30 with
// the default step, a post-walk rest of 3 minutes, in colour.
class RecoveryTimeGraph : public ::testing::Test {
protected:
    void SetUp() override {
        form = &testsupport::startedMainWindow();
        // These globals outlive a test, so past tests left by an earlier one would add markers and
        // table rows here.
        for (auto* texts : {&g_Hist_Test_Date, &g_Hist_Spo2_Recovery, &g_Hist_Pulse_Recovery,
                            &g_Hist_Spo2_Ref_Pair, &g_Hist_Pulse_Ref_Pair}) {
            texts->fill(QString());
        }
        g_Print_Mono = 0;
        g_Data_File_Invalid = 0;
        g_Time_Axis_Sec = 30;
        g_Time_Axis_Step_No = 1;
        // A start value no run can produce, so a maximum of 0 shows that the graph wrote it.
        g_Cmp_Max_Time = -1;
        g_Post_Rest_Minutes = QStringLiteral("3");
        // This tick caption is the source of the axis end: 4:30 becomes a scale height of 270.
        form->evaluation().Label72[11].setCaption(QStringLiteral("4:30"));
        shownTest(QStringLiteral("02分30秒"), QStringLiteral("03分10秒"));
    }
    // The date caption carries a heading before the date, as on the form; the graph has to strip
    // it for the table. The pulse pair is long enough to be compacted there.
    void shownTest(const QString& spo2, const QString& pulse) {
        form->Label11[4].setCaption(QStringLiteral("検査日  ：  2024年03月05日"));
        form->Label17[19].setCaption(spo2);
        form->Label17[20].setCaption(pulse);
        form->Label17[34].setCaption(QStringLiteral("( 96 - 91 )"));
        form->Label17[35].setCaption(QStringLiteral("( 72 - 118 )"));
    }
    // Takes slots 1 to 9, as slot 0 belongs to the shown test. Both pairs are filled even for
    // marks such as "---", so an empty pair in the table is the graph's doing.
    static void pastTest(int slot, const char* spo2, const char* pulse) {
        g_Hist_Test_Date[std::size_t(slot)] = QStringLiteral("2023/01/02");
        g_Hist_Spo2_Recovery[std::size_t(slot)] = QString::fromUtf8(spo2);
        g_Hist_Pulse_Recovery[std::size_t(slot)] = QString::fromUtf8(pulse);
        g_Hist_Spo2_Ref_Pair[std::size_t(slot)] = QStringLiteral("( 95 - 90 )");
        g_Hist_Pulse_Ref_Pair[std::size_t(slot)] = QStringLiteral("( 70 - 99 )");
    }
    const platform::VSDraw& graph() const { return form->evaluation().VSDraw6[0]; }
    std::vector<DrawShape> shapes(DrawShape::Kind kind) const {
        return testsupport::shapesOf(graph(), kind);
    }
    // The series' connecting lines: drawn in the circles' or the PR pen.
    std::vector<DrawShape> seriesLines(std::uint32_t pen) const {
        std::vector<DrawShape> found;
        for (const DrawShape& shape : shapes(DrawShape::Kind::Line)) {
            if (shape.penColor == pen) {
                found.push_back(shape);
            }
        }
        return found;
    }
    static QPointF centre(const DrawShape& shape) {
        return {(shape.x1 + shape.x2) / 2, (shape.y1 + shape.y2) / 2};
    }
    Form2* form = nullptr;
};

TEST_F(RecoveryTimeGraph, ShownTestAloneDrawsOneCircleAndOneBox) {
    Module1::History_Time_Graph();

    const double h = graph().scaleHeight();
    ASSERT_EQ(h, 270);
    EXPECT_EQ(graph().scaleWidth(), 940);
    const std::vector<DrawShape> circles = shapes(DrawShape::Kind::Ellipse);
    const std::vector<DrawShape> boxes = shapes(DrawShape::Kind::Rectangle);
    ASSERT_EQ(circles.size(), 1u);
    ASSERT_EQ(boxes.size(), 1u);
    // 150 s stands at y = 270 - 150 = 120 and 190 s at y = 80.
    EXPECT_EQ(centre(circles[0]), QPointF(20, h - 150));
    EXPECT_EQ(centre(boxes[0]), QPointF(20, h - 190));
    EXPECT_DOUBLE_EQ(circles[0].x2 - circles[0].x1, 24);
    // The box height follows the scale, 0.04 * 270 = 10.8, while the width stays at 24 units, so
    // markers keep their proportions when the axis end changes.
    EXPECT_NEAR(boxes[0].y2 - boxes[0].y1, 0.04 * h, 1e-9);
    EXPECT_EQ(circles[0].penColor, kRecoverySpo2Pen);
    EXPECT_EQ(circles[0].brushColor, 0x808080u);
    EXPECT_EQ(boxes[0].penColor, kRecoveryPulsePen);
    // One point per series leaves nothing to connect.
    EXPECT_TRUE(seriesLines(kRecoverySpo2Pen).empty());
    EXPECT_TRUE(seriesLines(kRecoveryPulsePen).empty());
    EXPECT_EQ(g_Cmp_Max_Time, 190);

    // The shown test's row, the compacted PR pair, and nine empty rows.
    EXPECT_EQ(form->Label25[52].caption(), QStringLiteral("2024年03月05日"));
    EXPECT_EQ(form->Label25[62].caption(), QStringLiteral("02分30秒"));
    EXPECT_EQ(form->Label25[42].caption(), QStringLiteral("( 96 - 91 )"));
    EXPECT_EQ(form->Label25[72].caption(), QStringLiteral("03分10秒"));
    EXPECT_EQ(form->Label25[32].caption(), QStringLiteral("(72-118)"));
    for (int i = 1; i <= 9; ++i) {
        // Each number is the first label of a block of ten, one label per slot: date, SpO2 time,
        // SpO2 pair, pulse time and pulse pair.
        for (const int first : {52, 62, 42, 72, 32}) {
            EXPECT_TRUE(form->Label25[first + i].caption().isEmpty()) << first + i;
        }
    }
    EXPECT_EQ(form->evaluation().Label18[18].caption(), QStringLiteral("歩行後 安静時間 ： 3 分"));
}

TEST_F(RecoveryTimeGraph, RestLineGridAndColumnMarks) {
    Module1::History_Time_Graph();

    std::vector<DrawShape> rest;
    std::vector<double> grid;
    int columnMarks = 0;
    // A line counts for the first branch it matches: the rest line by its colour, the grid by its
    // dotted style, the column marks by the text colour.
    for (const DrawShape& line : shapes(DrawShape::Kind::Line)) {
        if (line.penColor == 0xC000) {
            rest.push_back(line);
        } else if (line.penStyle == platform::Drawing::Dot) {
            grid.push_back(line.y1);
        } else if (line.penColor == platform::syscolor::kWindowText) {
            EXPECT_DOUBLE_EQ(line.y1, 270);
            // The marks rise from the bottom edge at 270 to 261.9.
            EXPECT_DOUBLE_EQ(line.y2, 270 - 0.03 * 270);
            ++columnMarks;
        }
    }
    // The rest line is drawn in two pieces; the second one runs across the graph at y = 270 - 180
    // = 90, for a rest of 3 minutes.
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(rest[1].y1, 270 - 180);
    EXPECT_EQ(rest[1].x2, 1000);
    EXPECT_EQ(rest[1].penStyle, platform::Drawing::Dash);
    // Steps of 30 s inside the axis; the edges at 0 and 270 get no grid line.
    EXPECT_EQ(grid, (std::vector<double>{30, 60, 90, 120, 150, 180, 210, 240}));
    EXPECT_EQ(columnMarks, 10);

    // The test numbers under the columns.
    std::vector<DrawShape> numbers;
    for (const DrawShape& shape : form->VSDraw7[6].displayList()) {
        numbers.push_back(shape);
    }
    ASSERT_EQ(numbers.size(), 10u);
    EXPECT_EQ(numbers[0].text, QStringLiteral(" 1"));
    EXPECT_EQ(numbers[9].text, QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(numbers[9].x1, 10 + 9 * 950.0 / 9);
    EXPECT_DOUBLE_EQ(numbers[9].y1, 200);
}

TEST_F(RecoveryTimeGraph, NoResultJoinsAcrossItsSlotNotBackStartsAnew) {
    // "---" is a test without a result and the line passes over it; the asterisks mark a time that
    // did not come back and break the line. Both passes share one window, so the exact counts also
    // need each run to clear the graph.
    for (const char* between : {"---", "*******"}) {
        pastTest(1, "01分00秒", "01分00秒");
        pastTest(2, "02分00秒", "02分00秒");
        pastTest(3, between, between);
        pastTest(4, "03分00秒", "03分00秒");
        Module1::History_Time_Graph();

        const bool joins = QString::fromUtf8(between) == QStringLiteral("---");
        // Slot 3 of the four time and pair blocks: 62 + 3, 42 + 3, 72 + 3 and 32 + 3. "---"
        // empties them, the asterisks stay visible.
        EXPECT_EQ(form->Label25[65].caption().isEmpty(), joins) << between;
        EXPECT_EQ(form->Label25[45].caption().isEmpty(), joins) << between;
        EXPECT_EQ(form->Label25[75].caption().isEmpty(), joins) << between;
        EXPECT_EQ(form->Label25[35].caption().isEmpty(), joins) << between;
        for (const std::uint32_t pen : {kRecoverySpo2Pen, kRecoveryPulsePen}) {
            // Slot 0 to 1 and 1 to 2 always; 2 to 4 only across "---".
            const std::vector<DrawShape> lines = seriesLines(pen);
            ASSERT_EQ(lines.size(), joins ? 3u : 2u) << between;
            EXPECT_EQ(QPointF(lines[1].x2, lines[1].y2), QPointF(220, 270 - 120));
            if (joins) {
                // The joining line leaves slot 2 at x = 220 and ends at slot 4 at x = 420,
                // skipping x = 320.
                EXPECT_EQ(QPointF(lines[2].x1, lines[2].y1), QPointF(220, 270 - 120));
                EXPECT_EQ(QPointF(lines[2].x2, lines[2].y2), QPointF(420, 270 - 180));
            }
        }
        // Slots 0, 1, 2 and 4 have a circle; slot 3 has none with either mark.
        EXPECT_EQ(shapes(DrawShape::Kind::Ellipse).size(), 4u) << between;
    }
}

TEST_F(RecoveryTimeGraph, AtOnceTimeStandsOneSecondUpAndRaisesNoMaximum) {
    shownTest(QStringLiteral("00分00秒"), QStringLiteral("00分00秒"));
    Module1::History_Time_Graph();

    const std::vector<DrawShape> circles = shapes(DrawShape::Kind::Ellipse);
    ASSERT_EQ(circles.size(), 1u);
    // A time of 0 is drawn as 1 s, because 0 seconds otherwise means that there is no point. The
    // maximum ignores this raised value and stays 0.
    EXPECT_EQ(centre(circles[0]), QPointF(20, 270 - 1));
    EXPECT_EQ(form->Label25[62].caption(), QStringLiteral("00分00秒"));
    EXPECT_EQ(g_Cmp_Max_Time, 0);
}

TEST_F(RecoveryTimeGraph, TickNineCaptionSetsTheAxisEnd) {
    // "900" has no colon, so it reads as 0 seconds and the scale height becomes 0.
    const std::pair<const char*, double> cases[] = {
        {"4:30", 270}, {"12:00", 720}, {"36:00", 2160}, {"900", 0}};
    for (const auto& [caption, height] : cases) {
        form->evaluation().Label72[11].setCaption(QString::fromUtf8(caption));
        Module1::History_Time_Graph();
        EXPECT_EQ(graph().scaleHeight(), height) << caption;
    }
}

TEST_F(RecoveryTimeGraph, UnsetStepTakesThirtySecondsAsStepNumberThree) {
    // SetUp leaves step number 1, so both globals are cleared here to reach the default branch.
    g_Time_Axis_Sec = 0;
    g_Time_Axis_Step_No = 0;
    Module1::History_Time_Graph();
    EXPECT_EQ(g_Time_Axis_Sec, 30);
    EXPECT_EQ(g_Time_Axis_Step_No, 3);
}

TEST_F(RecoveryTimeGraph, MonochromeSwatchesRepeatWhileMarkersKeepTheirGreys) {
    // With the shown test in slot 0 all ten slots have both times, so the index of a circle or box
    // below equals its slot.
    for (int slot = 1; slot <= 9; ++slot) {
        pastTest(slot, "01分00秒", "02分00秒");
    }
    g_Print_Mono = 1;
    Module1::History_Time_Graph();

    // Slots 1 to 4 define the four greys and slots 5 to 9 reuse them, so slot 9 gets the grey of
    // slot 1.
    const std::uint32_t swatches[] = {0x808080, 0xE0E0E0, 0xC0C0C0, 0x808080, 0x404040,
                                      0xE0E0E0, 0xC0C0C0, 0x808080, 0x404040, 0xE0E0E0};
    for (int i = 0; i <= 9; ++i) {
        EXPECT_EQ(form->evaluation().Label21[40 + i].backColor(), swatches[i]) << i;
    }
    const std::vector<DrawShape> circles = shapes(DrawShape::Kind::Ellipse);
    const std::vector<DrawShape> boxes = shapes(DrawShape::Kind::Rectangle);
    ASSERT_EQ(circles.size(), 10u);
    ASSERT_EQ(boxes.size(), 10u);
    // Differs from the swatches only in slot 9, whose markers are filled with 0, black.
    const std::uint32_t fills[] = {0x808080, 0xE0E0E0, 0xC0C0C0, 0x808080, 0x404040,
                                   0xE0E0E0, 0xC0C0C0, 0x808080, 0x404040, 0};
    for (int i = 0; i <= 9; ++i) {
        EXPECT_EQ(circles[std::size_t(i)].brushColor, fills[i]) << i;
        EXPECT_EQ(boxes[std::size_t(i)].brushColor, fills[i]) << i;
    }
    EXPECT_EQ(circles[9].penColor, 0u);

    g_Print_Mono = 0;
    Module1::History_Time_Graph();
    // Back in colour, the swatch of slot 9 and its box share the fill 255.
    EXPECT_EQ(form->evaluation().Label21[49].backColor(), 255u);
    EXPECT_EQ(form->evaluation().Label21[45].backColor(), 0x80FF80u);
    EXPECT_EQ(shapes(DrawShape::Kind::Rectangle)[9].brushColor, 255u);
}

TEST_F(RecoveryTimeGraph, InvalidRecordingDrawsNoSeriesButFillsTheTable) {
    // Four minutes exceed the shown test's 190 s, so a maximum of 240 proves that past tests are
    // still evaluated though nothing is plotted.
    pastTest(1, "04分00秒", "01分00秒");
    g_Data_File_Invalid = 1;
    Module1::History_Time_Graph();

    EXPECT_TRUE(shapes(DrawShape::Kind::Ellipse).empty());
    EXPECT_TRUE(shapes(DrawShape::Kind::Rectangle).empty());
    EXPECT_TRUE(seriesLines(kRecoverySpo2Pen).empty());
    EXPECT_TRUE(seriesLines(kRecoveryPulsePen).empty());
    EXPECT_EQ(form->Label25[63].caption(), QStringLiteral("04分00秒"));
    EXPECT_EQ(g_Cmp_Max_Time, 240);
    EXPECT_EQ(form->VSDraw7[6].displayList().size(), 10u);
}

}  // namespace
