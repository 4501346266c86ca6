/*
 * Checks the distance-against-recovery-time picture, and the table beside it, that
 * Module1::History_Distance_Graph draws from captions and globals. Each case starts from the
 * fixture's fixed scale and empty history, fills the shown test or past slots, runs the draw and
 * then reads back the recorded shapes, cell captions and maxima. Inputs must be in place before
 * the draw, which reads them afresh at every call. Time runs along x in seconds, while y is
 * counted down from the top, so a distance d lies at 900 - d. The inputs are program-wide state,
 * so a new input needs its reset in SetUp too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DisplayList.h"
#include "MainWindowSupport.h"
#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/EvalGraphGlobals.h"
#include "graphs/EvaluationPages.h"
#include "graphs/Module1_CompareGraphs.h"
#include "shell/Form11.h"
#include "store/ParamGlobals.h"

namespace {

using platform::DrawShape;

// Both the division lines and the fill of the shown test's circle have this colour, so the checks
// separate them by shape kind and pen style.
constexpr std::uint32_t kCorrGrey = 0x808080;

// The correlation graph on a 9:00 by 900 m scale with 60 s and 100 m divisions, standard
// distances 400..700 m and a three-minute rest; no test compared, the shown test without
// results.
class CorrelationGraph : public ::testing::Test {
protected:
    void SetUp() override {
        form = &testsupport::loadMainWindow();
        // The launcher's loading reads the parameters: it comes before the values set here.
        Forms::Form11();
        // Colour screen drawing is the starting state. The line width of 3 shows up only in the
        // report case, since the screen pens checked here have width 0.
        g_Print_Mono = 0;
        g_Print_Drawing = 0;
        g_Print_Line_Width = 3;
        g_Data_File_Invalid = 0;
        g_Std_Distance_Upper = QStringLiteral("700");
        g_Std_Distance_Lower = QStringLiteral("400");
        g_Post_Rest_Minutes = QStringLiteral("3");
        // The steps have to fit the two captions set below: nine steps of 100 m make 900 and nine
        // of 60 s make 9:00, which leaves eight inner lines each way.
        g_Dist_Axis_M = 100;
        g_Dist_Axis_Step_No = 6;
        g_Dist_Time_Axis_Sec = 60;
        g_Dist_Time_Axis_Step_No = 4;
        form->evaluation().Label74[11].setCaption(QStringLiteral(" 900"));
        form->evaluation().Label74[29].setCaption(QStringLiteral("9:00"));
        // Slot 10 is cleared as well, because one case fills it to show that it is ignored.
        for (int i = 0; i <= 10; ++i) {
            const auto s = std::size_t(i);
            g_Hist_Test_Date[s].clear();
            g_Hist_Walk_Dist[s].clear();
            g_Hist_Ref_Dist[s].clear();
            g_Hist_Spo2_Recovery[s].clear();
            g_Hist_Pulse_Recovery[s].clear();
        }
        shown(QString(), QString(), QString(), QString());
    }
    // The shown test's captions, which the graph copies into slot 0.
    void shown(const QString& distance, const QString& reference, const QString& spo2,
               const QString& pulse) {
        form->Label11[4].setCaption(QStringLiteral("検査日 ： 2026年12月17日"));
        Forms::Form11().Label17[40].setCaption(distance);
        Forms::Form11().Label17[85].setCaption(reference);
        form->Label17[19].setCaption(spo2);
        form->Label17[20].setCaption(pulse);
    }
    // Fills one history slot. Date and reference distance are the same for every slot, so cases
    // differ only in distance and the two recovery texts; "---", asterisks and an empty text stand
    // for a recovery without a time.
    void past(int slot, const char* distance, const char* spo2, const char* pulse) {
        const auto s = std::size_t(slot);
        g_Hist_Test_Date[s] = QStringLiteral("2025/6/1");
        g_Hist_Walk_Dist[s] = QString::fromUtf8(distance);
        g_Hist_Ref_Dist[s] = QStringLiteral("550.0±82");
        g_Hist_Spo2_Recovery[s] = QString::fromUtf8(spo2);
        g_Hist_Pulse_Recovery[s] = QString::fromUtf8(pulse);
    }
    // Shapes come back in drawing order, which the cases rely on when they index the result or
    // compare whole lists.
    std::vector<DrawShape> shapes(DrawShape::Kind kind) const {
        return testsupport::shapesOf(form->evaluation().VSDraw6[1], kind);
    }
    std::vector<DrawShape> lines(int penStyle, std::uint32_t colour) const {
        std::vector<DrawShape> found;
        for (const DrawShape& shape : shapes(DrawShape::Kind::Line)) {
            if (shape.penStyle == penStyle && shape.penColor == colour) {
                found.push_back(shape);
            }
        }
        return found;
    }
    // The table has a block of ten indices per quantity, and the slot is added to its first index:
    // 133 SpO2 recovery, 143 distance, 153 date, 163 reference distance, 173 pulse recovery. Slot
    // 4's distance is therefore cell 147.
    QString cell(int index) const { return form->Label25[index].caption(); }
    // Marker positions are compared by their centres, so these checks hold whatever the marker
    // size is.
    static double centreX(const DrawShape& s) { return (s.x1 + s.x2) / 2; }
    static double centreY(const DrawShape& s) { return (s.y1 + s.y2) / 2; }
    // Set by SetUp to the window that loadMainWindow hands out by reference; the fixture does not
    // delete it.
    Form2* form = nullptr;
};

TEST_F(CorrelationGraph, BandRestAndStandardLinesOnTheCaptionsScale) {
    Module1::History_Distance_Graph();
    const platform::VSDraw& g = form->evaluation().VSDraw6[1];
    EXPECT_EQ(g.scaleWidth(), 540);
    EXPECT_EQ(g.scaleHeight(), 900);

    const std::vector<DrawShape> boxes = shapes(DrawShape::Kind::Rectangle);
    // Stops the case here if the band is absent, as the next line indexes the list.
    ASSERT_EQ(boxes.size(), 1u);
    const DrawShape& band = boxes[0];
    EXPECT_EQ(band.x1, 0);
    // The band spans the standard distances over the rest time: 900 - 700 = 200 at the top, 900 -
    // 400 = 500 at the bottom, and 3 minutes = 180 s at the right.
    EXPECT_EQ(band.y1, 200);
    EXPECT_EQ(band.x2, 180);
    EXPECT_EQ(band.y2, 500);
    EXPECT_EQ(band.penColor, 12648384u);
    EXPECT_EQ(band.penStyle, 1);
    EXPECT_EQ(band.penWidth, 0);
    EXPECT_EQ(band.brushColor, 12648416u);
    EXPECT_EQ(band.brushStyle, 0);

    // The rest line and the two standard distances, dashed green.
    std::vector<std::pair<double, double>> dashed;
    for (const DrawShape& line : lines(1, 49152)) {
        dashed.emplace_back(line.x1, line.y1);
        EXPECT_EQ(line.penWidth, 0);
    }
    // The rest line starts at x 180. Each standard distance is drawn as two lines, one starting at
    // x 20 and one at x 0, hence five entries.
    EXPECT_EQ(dashed, (std::vector<std::pair<double, double>>{
                          {180, 0}, {20, 200}, {0, 200}, {20, 500}, {0, 500}}));

    // Eight inner divisions each way, dotted grey.
    std::vector<double> across;
    std::vector<double> down;
    for (const DrawShape& line : lines(2, kCorrGrey)) {
        (line.x1 == line.x2 ? down : across).push_back(line.x1 == line.x2 ? line.x1 : line.y1);
    }
    EXPECT_EQ(across, (std::vector<double>{100, 200, 300, 400, 500, 600, 700, 800}));
    EXPECT_EQ(down, (std::vector<double>{60, 120, 180, 240, 300, 360, 420, 480}));
    EXPECT_TRUE(shapes(DrawShape::Kind::Ellipse).empty());
    EXPECT_EQ(g_Cmp_Max_Distance, 0);
    EXPECT_EQ(g_Cmp_Max_Time, 0);
    EXPECT_EQ(form->evaluation().Label18[24].caption(), QStringLiteral("歩行後 安静時間 ： 3 分"));
}

// The width is the caption read as minutes and seconds, with one or two minute digits: "36:00"
// gives 36 * 60 = 2160. The step stays at 60 s throughout, so the extent does not come from it.
TEST_F(CorrelationGraph, TimeExtentFromTheLastTickCaption) {
    const std::pair<const char*, double> cases[] = {{"9:00", 540}, {"10:00", 600}, {"36:00", 2160}};
    for (const auto& [caption, extent] : cases) {
        form->evaluation().Label74[29].setCaption(QString::fromUtf8(caption));
        Module1::History_Distance_Graph();
        EXPECT_EQ(form->evaluation().VSDraw6[1].scaleWidth(), extent) << caption;
    }
}

TEST_F(CorrelationGraph, MarkersAtTheRecoveryTimesAndTheWalkingDistance) {
    shown(QStringLiteral("480"), QStringLiteral("600.9±82"), QStringLiteral("02分30秒"),
          QStringLiteral("03分20秒"));
    past(1, "600.5", "01分00秒", "---");
    Module1::History_Distance_Graph();

    // The time maximum is the longest recovery plus a tenth: 03分20秒 is 200 s, giving 220. The
    // distance maximum is the rounded 600.5; the reference distance 600.9 does not count, or it
    // would be 601.
    EXPECT_EQ(g_Cmp_Max_Time, 220);
    EXPECT_EQ(g_Cmp_Max_Distance, 600);
    EXPECT_EQ(cell(153), QStringLiteral("2026年12月17日"));
    EXPECT_EQ(cell(143), QStringLiteral("480 m"));
    EXPECT_EQ(cell(163), QStringLiteral("600.9±82 m"));
    EXPECT_EQ(cell(133), QStringLiteral("02分30秒"));
    EXPECT_EQ(cell(173), QStringLiteral("03分20秒"));
    EXPECT_EQ(cell(154), QStringLiteral("2025年06月01日"));
    // A recovery of "---" leaves its cell empty and draws no square, unlike the asterisks in the
    // next case, which are kept as text.
    EXPECT_EQ(cell(174), QString());

    // Half sizes from the scale: 540 s wide, 900 m high.
    const double w = 540 * 0.016 * 0.8;
    const double h = 900 * 0.02 * 0.95;
    const std::vector<DrawShape> circles = shapes(DrawShape::Kind::Ellipse);
    ASSERT_EQ(circles.size(), 2u);
    // 02分30秒 puts the centre at 150 s, and 480 m at 900 - 480 = 420.
    EXPECT_DOUBLE_EQ(circles[0].x1, 150 - w);
    EXPECT_DOUBLE_EQ(circles[0].y1, 420 - h);
    EXPECT_DOUBLE_EQ(circles[0].x2, 150 + w);
    EXPECT_DOUBLE_EQ(circles[0].y2, 420 + h);
    EXPECT_EQ(circles[0].brushColor, kCorrGrey);
    EXPECT_EQ(circles[0].penColor, 255u);
    EXPECT_EQ(centreX(circles[1]), 60);
    EXPECT_EQ(centreY(circles[1]), 300);
    EXPECT_EQ(circles[1].brushColor, 16777152u);

    const std::vector<DrawShape> boxes = shapes(DrawShape::Kind::Rectangle);
    ASSERT_EQ(boxes.size(), 2u);  // the band and the one PR square
    EXPECT_EQ(centreX(boxes[1]), 200);
    EXPECT_EQ(centreY(boxes[1]), 420);
    EXPECT_EQ(boxes[1].penWidth, 0);
    EXPECT_EQ(boxes[1].penStyle, 0);
}

TEST_F(CorrelationGraph, RecoveryMarksAndSlotsWithoutADistance) {
    past(1, "500", "00分00秒", "*******");
    past(2, "---", "02分00秒", "02分00秒");
    past(3, "", "01分00秒", "01分00秒");
    past(4, "450", "", "");
    // A tenth past test is left out.
    past(10, "999", "09分00秒", "09分00秒");
    Module1::History_Distance_Graph();

    EXPECT_EQ(cell(134), QStringLiteral("00分00秒"));
    EXPECT_EQ(cell(174), QStringLiteral("*******"));
    // Without a distance, whether "---" or empty, a slot keeps only its date; its recovery times
    // are neither shown nor plotted.
    for (const int slot : {2, 3}) {
        EXPECT_EQ(cell(153 + slot), QStringLiteral("2025年06月01日")) << slot;
        for (const int first : {133, 143, 163, 173}) {
            EXPECT_EQ(cell(first + slot), QString()) << slot << " " << first;
        }
    }
    EXPECT_EQ(cell(147), QStringLiteral("450 m"));
    EXPECT_EQ(cell(167), QStringLiteral("550.0±82 m"));
    EXPECT_EQ(cell(137), QString());
    // Slot 10's 999 m and 9 minutes would raise both maxima if it were read. The 2 minutes of slot
    // 2 do not count either, and an immediate recovery adds 0 although its marker sits at 1 s.
    EXPECT_EQ(g_Cmp_Max_Distance, 500);
    EXPECT_EQ(g_Cmp_Max_Time, 0);

    // Only slot 1's SpO2 comes back at once, plotted at 1 s.
    const std::vector<DrawShape> circles = shapes(DrawShape::Kind::Ellipse);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(centreX(circles[0]), 1);
    EXPECT_EQ(centreY(circles[0]), 400);
    EXPECT_EQ(shapes(DrawShape::Kind::Rectangle).size(), 1u);
}

TEST_F(CorrelationGraph, DistanceCellsRoundHalvesToEven) {
    past(1, "600.9", "01分00秒", "");
    past(2, "600.5", "01分00秒", "");
    past(3, "601.5", "01分00秒", "");
    Module1::History_Distance_Graph();
    std::vector<double> heights;
    for (const DrawShape& circle : shapes(DrawShape::Kind::Ellipse)) {
        // Turns the y from the top back into metres. 600.5 goes down to 600 and 601.5 up to 602,
        // both to the even neighbour.
        heights.push_back(900 - centreY(circle));
    }
    EXPECT_EQ(heights, (std::vector<double>{601, 600, 602}));
    EXPECT_EQ(g_Cmp_Max_Distance, 602);
}

// The invalid flag suppresses the markers alone: band, table cells and maxima still come out, with
// 180 s plus a tenth giving 198.
TEST_F(CorrelationGraph, InvalidRecordingDrawsNoMarkers) {
    g_Data_File_Invalid = 1;
    past(1, "500", "02分00秒", "03分00秒");
    Module1::History_Distance_Graph();
    EXPECT_TRUE(shapes(DrawShape::Kind::Ellipse).empty());
    EXPECT_EQ(shapes(DrawShape::Kind::Rectangle).size(), 1u);
    EXPECT_EQ(cell(144), QStringLiteral("500 m"));
    EXPECT_EQ(cell(134), QStringLiteral("02分00秒"));
    EXPECT_EQ(g_Cmp_Max_Time, 198);
}

TEST_F(CorrelationGraph, MonochromeReportRepeatsFourGreysAndWidensTheBand) {
    for (int i = 0; i <= 9; ++i) {
        // The draw also colours labels 30 to 39 in the report case, so those the window lacks are
        // added first.
        if (!form->evaluation().Label21.contains(30 + i)) {
            form->evaluation().Label21.add(30 + i,
                                           new platform::Label(form->evaluation().SSTab2->page(0)));
        }
    }
    g_Print_Mono = 1;
    g_Print_Drawing = 1;
    Module1::History_Distance_Graph();
    // After the first entry the same four greys repeat, so entries 1, 5 and 9 are equal. Labels 59
    // down to 50 and 30 up to 39 take them in the same order.
    const std::uint32_t greys[] = {8421504,  14737632, 12632256, 8421504, 4210752,
                                   14737632, 12632256, 8421504,  4210752, 14737632};
    for (int i = 0; i <= 9; ++i) {
        EXPECT_EQ(form->evaluation().Label21[59 - i].backColor(), greys[i]) << i;
        EXPECT_EQ(form->evaluation().Label21[30 + i].backColor(), greys[i]) << i;
    }
    const std::vector<DrawShape> boxes = shapes(DrawShape::Kind::Rectangle);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].penWidth, 3);
    EXPECT_EQ(boxes[0].penColor, 12632256u);

    g_Print_Mono = 0;
    g_Print_Drawing = 0;
    Module1::History_Distance_Graph();
    EXPECT_EQ(form->evaluation().Label21[50].backColor(), 255u);
    EXPECT_EQ(form->evaluation().Label21[54].backColor(), 8454016u);
    // The first rectangle has width 0 again, so the second draw replaced the picture instead of
    // adding to it.
    EXPECT_EQ(shapes(DrawShape::Kind::Rectangle)[0].penWidth, 0);
}

// A step of zero could not divide the axis, so the draw writes 30 and step number 3 back into the
// globals themselves.
TEST_F(CorrelationGraph, ZeroStepsBecomeThirty) {
    g_Dist_Axis_M = 0;
    g_Dist_Time_Axis_Sec = 0;
    Module1::History_Distance_Graph();
    EXPECT_EQ(g_Dist_Axis_M, 30);
    EXPECT_EQ(g_Dist_Axis_Step_No, 3);
    EXPECT_EQ(g_Dist_Time_Axis_Sec, 30);
    EXPECT_EQ(g_Dist_Time_Axis_Step_No, 3);
    // 900 m in 30 m steps: 29 inner lines, and 17 across 540 s.
    EXPECT_EQ(lines(2, kCorrGrey).size(), 29u + 17u);
}

}  // namespace
