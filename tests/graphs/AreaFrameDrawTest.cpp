/*
 * Draws the area page through Module1::Area_Recovery_Calc and examines the shapes, pens, scales
 * and captions it leaves behind. The fixture puts one known test into the globals and the form's
 * patient boxes; a test then changes an input, draws, and searches the display lists of the SpO2
 * and pulse graphs. Inputs must be in place before the draw, because the page takes them from this
 * shared state. On both graphs x counts samples and y grows downwards from the top of the scale.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <cstdint>
#include <vector>

#include "DisplayList.h"
#include "EvaluationPress.h"
#include "MainWindowSupport.h"
#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/EventFlags.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/EvalGraphGlobals.h"
#include "graphs/EvaluationPages.h"
#include "graphs/Module1_AreaPage.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"

namespace {

using platform::DrawShape;

const QString kFrameNoRecovery = QStringLiteral("SpO2 の 安静回復時間がありません。");

// A shown 3-6-3 test at 2 s whose SpO2 comes back 120 samples after the walk start, drawn on
// the standard scales (SpO2 100 .. 80, PR 150 .. 50) with a rest reference of 96 % and 72 bpm
// and decline ranges of 4 and 8.
class AreaFrameDraw : public ::testing::Test {
protected:
    // The globals keep their values between tests, so each test starts by setting them again. At 2
    // s a minute holds 30 samples: the walk starts at 3 x 30 = 90, and the whole 12 minutes make
    // 360. The recovery index of 210 therefore lies after the walk start, which the page requires
    // before it draws.
    void SetUp() override {
        form = &testsupport::loadMainWindow();
        g_Pre_Rest_Minutes = "3";
        g_Walk_Minutes = "6";
        g_Post_Rest_Minutes = "3";
        g_Sample_Interval = 2;
        g_Window_First = 0;
        g_Opened_Window_First = 0;
        g_Window_Samples = 360;
        g_Spo2_Recovery_Index = 90 + 120;
        g_Base_Spo2 = 96;
        g_Base_Pulse = 72;
        g_Area_Drop_Range_1 = 4;
        g_Area_Drop_Range_2 = 8;
        g_Print_Drawing = 0;
        g_Print_Mono = 0;
        g_Area_Alt_Mode = 0;
        g_Std_Scale_Spo2_High = 100;
        g_Std_Scale_Pulse_High = 150;
        g_Sample_Time.clear();
        // This must follow the two standard tops, because the reset writes the axis captions from
        // them.
        Module1::Area_HR_Scale_Reset();
        form->testData().Text2[7].setText("160");
        form->testData().Text2[8].setText("55");
        form->testData().Text8->setText("30");
        for (const int i : {4, 5}) {
            form->evaluation().VSDraw6[i].clear();
            // The page sets heights of 200 and 100 for this data, so a height still at 1000 shows
            // that no drawing took place.
            form->evaluation().VSDraw6[i].setScaleHeight(1000);
        }
    }
    platform::VSDraw& spo2() const { return form->evaluation().VSDraw6[4]; }
    platform::VSDraw& pulse() const { return form->evaluation().VSDraw6[5]; }
    QString caption(int index) const { return form->evaluation().Label18[index].caption(); }

    static std::vector<DrawShape> shapes(const platform::VSDraw& graph, DrawShape::Kind kind) {
        return testsupport::shapesOf(graph, kind);
    }
    // The lines across the graph, from its left edge to the span.
    static std::vector<DrawShape> levelLines(const platform::VSDraw& graph, double span) {
        std::vector<DrawShape> found;
        for (const DrawShape& shape : shapes(graph, DrawShape::Kind::Line)) {
            // The exact comparison keeps out the axis ticks, which are level too but end at 2 % of
            // the span.
            if (shape.x1 == 0 && shape.x2 == span && shape.y1 == shape.y2) {
                found.push_back(shape);
            }
        }
        return found;
    }
    // Style and colour are compared as well as height, because a dotted grid line and a solid
    // reference line can share the same y. The result points into the vector passed in, so that
    // vector has to outlive it; nullptr means no match.
    static const DrawShape* lineAt(const std::vector<DrawShape>& lines, double y,
                                   std::uint32_t colour, int style) {
        for (const DrawShape& line : lines) {
            if (line.y1 == y && line.penColor == colour && line.penStyle == style) {
                return &line;
            }
        }
        return nullptr;
    }
    // Points at the window that loadMainWindow returns by reference; the fixture does not delete
    // it.
    Form2* form = nullptr;
};

// The SpO2 scale of 100 .. 80 is 200 high, 10 units to a percent, so y = (100 - value) x 10. The
// rest value 96 lies at 40, and the decline limits 96 - 4 = 92 and 96 - 8 = 88 lie at 80 and 120.
// Grid lines come every 2 %, or 20 units, and end at 200. The label starts out red to show that a
// successful draw turns it black again.
TEST_F(AreaFrameDraw, Spo2FrameShowsBandsGridAndReferenceLines) {
    form->evaluation().Label18[35].setForeColor(platform::colour::kRed);
    Module1::Area_Recovery_Calc();

    EXPECT_EQ(form->evaluation().Label18[35].foreColor(), platform::colour::kBlack);
    // The width is a lead-in of 10, then 180 samples of walk and 90 of recovery: 10 + 180 + 90 =
    // 280. The recovery band therefore starts at 190.
    EXPECT_DOUBLE_EQ(spo2().scaleWidth(), 280);
    EXPECT_DOUBLE_EQ(pulse().scaleWidth(), 280);
    EXPECT_DOUBLE_EQ(spo2().scaleHeight(), 200);

    // The lead-in and the recovery band on both graphs, over the whole height.
    for (platform::VSDraw* graph : {&spo2(), &pulse()}) {
        const auto boxes = shapes(*graph, DrawShape::Kind::Rectangle);
        // Fatal, because the two bands are taken by index below.
        ASSERT_GE(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].x1, 1);
        EXPECT_EQ(boxes[0].x2, 10);
        EXPECT_EQ(boxes[1].x1, 190);
        EXPECT_EQ(boxes[1].x2, 280);
        for (const DrawShape& band : {boxes[0], boxes[1]}) {
            EXPECT_EQ(band.brushColor, 12648447u);
            EXPECT_EQ(band.penColor, platform::syscolor::kWindowBackground);
            EXPECT_EQ(band.y1, 0);
            EXPECT_GE(band.y2, graph->scaleHeight());
        }
    }
    EXPECT_EQ(g_Area_X_Walk_Start, 10);
    EXPECT_EQ(g_Area_X_Recovery_End, 280);

    const auto lines = levelLines(spo2(), 280);
    for (int k = 20; k <= 200; k += 20) {
        EXPECT_NE(lineAt(lines, k, platform::colour::kGrey, platform::Drawing::Dot), nullptr) << k;
    }
    EXPECT_EQ(lineAt(lines, 220, platform::colour::kGrey, platform::Drawing::Dot), nullptr);
    const struct {
        double y;
        double width;
    } references[] = {{40, 1}, {80, 2}, {120, 2}};
    // These heights are also multiples of 20, so the solid lines lie on top of dotted grid lines.
    for (const auto& [y, width] : references) {
        const DrawShape* line = lineAt(lines, y, platform::colour::kGrey, platform::Drawing::Solid);
        ASSERT_NE(line, nullptr) << y;
        EXPECT_EQ(line->penWidth, width) << y;
    }
    // Each grid line has its black tick at the left edge.
    int ticks = 0;
    for (const DrawShape& line : shapes(spo2(), DrawShape::Kind::Line)) {
        ticks += line.x2 == 0.02 * 280 && line.penColor == platform::colour::kBlack ? 1 : 0;
    }
    EXPECT_EQ(ticks, 10);
}

// Age 30 gives a maximum rate of 220 - 30 = 190, and the zones begin at 40, 60 and 70 % of it: 76,
// 114 and 133. The pulse scale of 150 .. 50 has one unit to a beat, so y = 150 - value puts them
// at 74, 36 and 17, and the rest pulse of 72 at 78. The label starts out visible to show that a
// valid age hides it.
TEST_F(AreaFrameDraw, PulseFrameShowsTargetZonesFromTheAge) {
    form->evaluation().Label18[61].setVisible(true);
    Module1::Area_Recovery_Calc();

    EXPECT_DOUBLE_EQ(pulse().scaleHeight(), 100);
    EXPECT_FALSE(form->evaluation().Label18[61].visible());
    EXPECT_EQ(caption(61), "190");
    EXPECT_EQ(caption(40), "76");
    EXPECT_EQ(caption(41), "114");
    EXPECT_EQ(caption(42), "133");
    EXPECT_EQ(caption(58), "76 ～ 114");
    EXPECT_EQ(caption(59), "114 ～ 133");
    EXPECT_EQ(caption(60), "133 以上");
    EXPECT_EQ(form->evaluation().Label21[70].backColor(), 8454016u);
    EXPECT_EQ(form->evaluation().Label21[71].backColor(), 8438015u);
    EXPECT_EQ(form->evaluation().Label21[72].backColor(), 8421631u);

    const auto lines = levelLines(pulse(), 280);
    const struct {
        double y;
        std::uint32_t colour;
    } zones[] = {{74, 8454016u}, {36, 8438015u}, {17, 8421631u}};
    for (const auto& [y, colour] : zones) {
        EXPECT_NE(lineAt(lines, y, colour, platform::Drawing::Solid), nullptr) << y;
    }
    // The zone bands after the two phase bands: light 74..36, moderately hard 36..17, hard from
    // 17 above the top edge.
    const auto boxes = shapes(pulse(), DrawShape::Kind::Rectangle);
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[2].y1, 74);
    EXPECT_EQ(boxes[2].y2, 36);
    EXPECT_EQ(boxes[3].y2, 17);
    EXPECT_EQ(boxes[4].y1, 17);
    EXPECT_LT(boxes[4].y2, 0);
    EXPECT_EQ(boxes[4].x2, 280);
    for (int k = 10; k <= 90; k += 10) {
        EXPECT_NE(lineAt(lines, k, platform::colour::kGrey, platform::Drawing::Dot), nullptr) << k;
    }
    EXPECT_EQ(lineAt(lines, 100, platform::colour::kGrey, platform::Drawing::Dot), nullptr);
    const DrawShape* rest = lineAt(lines, 78, 8438015u, platform::Drawing::Solid);
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest->penWidth, 1);

    // The trace pens the sample pass draws with.
    EXPECT_EQ(spo2().penColor(), 255u);
    EXPECT_EQ(pulse().penColor(), 16711680u);
    EXPECT_EQ(pulse().penWidth(), 0);
}

// A monochrome report redraws the page in greys with the report's pen.
TEST_F(AreaFrameDraw, ReportDrawingUsesGreysAndTheReportPen) {
    g_Print_Drawing = 1;
    g_Print_Mono = 1;
    g_Print_Line_Width = 3;
    Module1::Area_Recovery_Calc();
    // The flags are put back before the checks, because a failing ASSERT leaves the test at once
    // and would otherwise leave them set for later tests.
    g_Print_Drawing = 0;
    g_Print_Mono = 0;
    const auto bands = shapes(spo2(), DrawShape::Kind::Rectangle);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].brushColor, 14737632u);
    EXPECT_EQ(bands[0].penWidth, 3);
    EXPECT_EQ(form->evaluation().Label21[70].backColor(), 14737632u);
    EXPECT_EQ(form->evaluation().Label21[72].backColor(), 8421504u);
    EXPECT_EQ(spo2().penColor(), platform::syscolor::kWindowText);
    EXPECT_EQ(pulse().penColor(), 4210752u);
    // The grid is drawn thin whatever the report pen.
    EXPECT_EQ(levelLines(spo2(), 280).front().penWidth, 0);
}

// A missing age is computed as 1 but never written into the age box, which a save would store.
TEST_F(AreaFrameDraw, AgeZeroComputesWithOneAndLeavesTheAgeBox) {
    form->testData().Text8->setText("0");
    Module1::Area_Recovery_Calc();
    EXPECT_EQ(form->testData().Text8->text(), "0");
    EXPECT_TRUE(form->evaluation().Label18[61].visible());
    EXPECT_EQ(caption(61), "年齢 がありません。");
    // An age of 1 gives 220 - 1 = 219, and the limits are rounded to the nearest beat: 87.6 to 88,
    // 131.4 to 131 and 153.3 to 153.
    EXPECT_EQ(caption(40), "88");
    EXPECT_EQ(caption(41), "131");
    EXPECT_EQ(caption(42), "153");
    EXPECT_EQ(caption(58), "88 ～ 131");
    EXPECT_EQ(caption(59), "131 ～ 153");
    EXPECT_EQ(caption(60), "153 以上");

    // Drawing again with an age shows that the message does not linger.
    form->testData().Text8->setText("30");
    Module1::Area_Recovery_Calc();
    EXPECT_FALSE(form->evaluation().Label18[61].visible());
    EXPECT_EQ(caption(61), "190");
}

// The walk starts at sample 90, and a recovery index at or before it counts as no recovery, just
// as 0 does. The cases vary the walk and rest lengths to show that the rule holds for other
// protocols too.
TEST_F(AreaFrameDraw, NoRecoveryShowsTheMessageAndClearsBothGraphs) {
    const struct {
        const char* name;
        QString walk;
        QString post;
        int recoveryIndex;
    } cases[] = {
        {"no recovery point", "6", "3", 0},
        {"recovery at the walk start", "6", "3", 90},
        {"short protocol, recovery before the walk start", "6", "2", 80},
        {"long protocol, recovery at the walk start", "10", "5", 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A valid page is drawn first in each round, since empty graphs afterwards prove clearing
        // only if they held something before.
        g_Walk_Minutes = "6";
        g_Post_Rest_Minutes = "3";
        g_Spo2_Recovery_Index = 210;
        Module1::Area_Recovery_Calc();
        ASSERT_FALSE(spo2().displayList().empty());
        ASSERT_FALSE(pulse().displayList().empty());
        // These marker texts would be overwritten if the draw went on past the missing recovery.
        form->evaluation().Label74[70].setCaption("time");
        form->evaluation().Label18[40].setCaption("rate");

        g_Walk_Minutes = c.walk;
        g_Post_Rest_Minutes = c.post;
        g_Spo2_Recovery_Index = c.recoveryIndex;
        Module1::Area_Recovery_Calc();
        EXPECT_EQ(caption(35), kFrameNoRecovery);
        EXPECT_EQ(form->evaluation().Label18[35].foreColor(), platform::colour::kRed);
        EXPECT_TRUE(spo2().displayList().empty());
        EXPECT_TRUE(pulse().displayList().empty());
        // Neither the time axis nor the later stages ran.
        EXPECT_EQ(form->evaluation().Label74[70].caption(), "time");
        EXPECT_EQ(caption(40), "rate");
    }
}

// A box holding just blanks counts as missing. The recovery index is 0, so the unchanged caption
// also shows that these checks come before the no-recovery message, and that the graphs are not
// even cleared or rescaled.
TEST_F(AreaFrameDraw, MissingPatientDataOrSamplesChangeNothing) {
    const struct {
        const char* height;
        const char* weight;
        const char* age;
        int samples;
    } cases[] = {{" ", "55", "30", 360},
                 {"160", "", "30", 360},
                 {"160", "55", "  ", 360},
                 {"160", "55", "30", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE((QStringList{c.height, c.weight, c.age, QString::number(c.samples)}.join("/"))
                         .toStdString());
        form->testData().Text2[7].setText(c.height);
        form->testData().Text2[8].setText(c.weight);
        form->testData().Text8->setText(c.age);
        g_Window_Samples = c.samples;
        g_Spo2_Recovery_Index = 0;
        form->evaluation().Label18[35].setCaption("date");
        Module1::Area_Recovery_Calc();
        EXPECT_EQ(caption(35), "date");
        EXPECT_TRUE(spo2().displayList().empty());
        EXPECT_DOUBLE_EQ(spo2().scaleHeight(), 1000);
    }
}

// Tops of 80 and 90 differ from the fixture's, so the captions must come from the current
// settings. SpO2 steps down by 2 to 60 and pulse by 10 to -10, without stopping at zero. The SpO2
// labels run up from index 30, the pulse labels down from 64.
TEST_F(AreaFrameDraw, ScaleResetStartsBothAxesAtTheStandardTops) {
    g_Std_Scale_Spo2_High = 80;
    g_Std_Scale_Pulse_High = 90;
    g_Area_Spo2_Axis_Max = 1;
    g_Area_Pulse_Axis_Max = 1;
    form->evaluation().Command17[18].setCaption("MAX");
    form->evaluation().Command17[19].setCaption("MAX");
    Module1::Area_HR_Scale_Reset();
    EXPECT_EQ(form->evaluation().Command17[18].caption(), "AUTO");
    EXPECT_EQ(form->evaluation().Command17[19].caption(), "AUTO");
    EXPECT_EQ(g_Area_Spo2_Axis_Max, 0);
    EXPECT_EQ(g_Area_Pulse_Axis_Max, 0);
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(form->evaluation().Label74[30 + i].caption(), QString::number(80 - 2 * i));
        EXPECT_EQ(form->evaluation().Label74[64 - i].caption(), QString::number(90 - 10 * i));
    }
    EXPECT_EQ(form->evaluation().Label74[54].caption(), "-10");
}

// The page draws when it is selected and again after each of its buttons.
TEST_F(AreaFrameDraw, PageSelectionAndButtonsRedraw) {
    g_Tab_Click_Skip = 0;
    // Showing page 0 first makes the selection of page 5 a real change, whichever page the form
    // was on.
    ASSERT_TRUE(testsupport::showEvaluationPage(*form, 0));
    ASSERT_TRUE(testsupport::showEvaluationPage(*form, 5));
    EXPECT_FALSE(spo2().displayList().empty());
    EXPECT_DOUBLE_EQ(spo2().scaleWidth(), 280);

    // The maxima differ from the standard tops, 99 against 100 and 160 against 150, so an axis set
    // from the data can be told from a standard one.
    g_Spo2_Max = 99;
    g_Pulse_Max = 160;
    // The order matters: 19 comes last and decides the final pulse axis. Both graphs are emptied
    // before each click, so what they hold afterwards was drawn by that button.
    for (const int index : {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) {
        SCOPED_TRACE(index);
        spo2().clear();
        pulse().clear();
        ASSERT_TRUE(testsupport::click(form->evaluation().Command17[index]));
        EXPECT_FALSE(spo2().displayList().empty());
        EXPECT_FALSE(pulse().displayList().empty());
    }
    // "※" was pressed once; the last press put the PR axis on the data's maximum.
    EXPECT_EQ(g_Area_Alt_Mode, 1);
    EXPECT_DOUBLE_EQ(pulse().scaleHeight(), 100);
    EXPECT_EQ(form->evaluation().Label74[64].caption(), "160");
}

}  // namespace
