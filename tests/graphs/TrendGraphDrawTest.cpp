/*
 * Draws the trend graphs through Module1::Trend_Graph_Draw and checks the shapes left in the
 * display lists of the drawing surfaces, along with the plot arrays and flags the drawing writes.
 * The fixture puts the shared globals into a plain state, a test changes some of them and fills
 * the sample series, and small filters pick lines, boxes or texts out by colour and style. Several
 * tests draw twice, because the drawing keeps its position maps and some state between calls;
 * g_Plot_X_Built must be cleared when new samples need new maps.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <ostream>
#include <tuple>
#include <vector>

#include "MainWindowSupport.h"
#include "StoredPair.h"
#include "analysis/AnalysisGlobals.h"
#include "common/LiveGlobals.h"
#include "common/Module1_Palette.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "platform/Colors.h"
#include "platform/Dora.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

using DrawKind = platform::DrawShape::Kind;

// The colour palette's entries as the drawing gives them to the surfaces.
constexpr std::uint32_t kDrawSpo2 = 0xFF0000;
constexpr std::uint32_t kDrawPulse = 0x8000;
constexpr std::uint32_t kDrawBoth = 0x8080FF;
constexpr std::uint32_t kDrawGrey = 0x808080;
constexpr std::uint32_t kDrawNoValue = 0x404040;
constexpr std::uint32_t kDrawCode259 = 0xC0C0C0;
constexpr std::uint32_t kDrawPhaseBand = 0xC0FFFF;
constexpr std::uint32_t kDrawRestBar = 0xC0FFC0;
// The same value as kDrawCode259 and the dashed time dividers, so the shape kind and the pen style
// have to tell them apart.
constexpr std::uint32_t kDrawStopBand = 0xC0C0C0;
// Seconds since midnight: 36000 is 10:00:00.
constexpr int kDrawStart = 36000;

// Compared exactly, without a tolerance, so expected values must be written with the same
// arithmetic that the drawing ends up with, such as 400 * 1.005.
struct DrawSegment {
    double x1, y1, x2, y2;
    bool operator==(const DrawSegment&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the coordinates in
// failure messages, so it has to stay in the namespace of DrawSegment.
void PrintTo(const DrawSegment& s, std::ostream* os) {
    *os << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")";
}

// Keeps the order of the display list, so comparing the result also checks the order of drawing.
// The style must match exactly: dashed limit lines in the curve's colour are left out unless asked
// for.
std::vector<DrawSegment> drawLines(const platform::VSDraw& draw, std::uint32_t colour,
                                   int style = platform::Drawing::Solid) {
    std::vector<DrawSegment> found;
    for (const platform::DrawShape& s : draw.displayList()) {
        if (s.kind == DrawKind::Line && s.penColor == colour && s.penStyle == style) {
            found.push_back({s.x1, s.y1, s.x2, s.y2});
        }
    }
    return found;
}

std::vector<DrawSegment> drawBoxes(const platform::VSDraw& draw, std::uint32_t fill) {
    std::vector<DrawSegment> found;
    for (const platform::DrawShape& s : draw.displayList()) {
        if (s.kind == DrawKind::Rectangle && s.brushColor == fill) {
            found.push_back({s.x1, s.y1, s.x2, s.y2});
        }
    }
    return found;
}

// Gives the y position and the text only; the x position of a caption is not checked by callers.
std::vector<std::pair<double, QString>> drawTexts(const platform::VSDraw& strip) {
    std::vector<std::pair<double, QString>> found;
    for (const platform::DrawShape& s : strip.displayList()) {
        if (s.kind == DrawKind::Text) {
            found.emplace_back(s.y1, s.text);
        }
    }
    return found;
}

// The main window with a plain recording at one sample a second: SpO2 axis 100 over 80, pulse
// rate 150 over 50, limit lines SpO2 below 90, pulse rate 40 to 150, nothing else switched on.
class TrendGraphDraw : public ::testing::Test {
protected:
    // The globals outlive a test, so whatever the drawing reads and another test may have changed
    // is set back here. A new test that changes a further global should add it to this list.
    void SetUp() override {
        form = &testsupport::loadMainWindow();
        setAxes("100", "80", "150", "50");
        form->graph().Label35[0].setVisible(false);
        g_Print_Mono = 0;
        g_Print_Drawing = 0;
        g_Sample_Interval = 1;
        g_Window_First = 0;
        g_Full_Span_View = 0;
        g_Walk_Graph_Made = 0;
        g_Data_File_Invalid = 0;
        // Makes the next drawing build its position maps afresh instead of keeping those of an
        // earlier test.
        g_Plot_X_Built = 0;
        g_Pre_Rest_Shortfall = 0;
        g_Pre_Rest_Shortfall_Keep = 0;
        g_Cmp_Loading = 0;
        g_Walk_Stop_Sample = 0;
        g_Walk_Stop_Mode = 0;
        g_No_Break_Draw = 0;
        g_Rest_Draw_Count = 0;
        g_Break_Start_Pos.fill(0);
        g_Break_End_Pos.fill(0);
        g_Band_Rest_Start = g_Band_Walk_Start = g_Band_Walk_End = g_Band_Rest_End = 0;
        g_Spo2_Upper_Line = 101;
        g_Spo2_Lower_Line = 90;
        g_Pulse_Upper_Line = 150;
        g_Pulse_Lower_Line = 40;
        g_Show_Spo2_Upper_Line = g_Show_Spo2_Lower_Line = 0;
        g_Show_Pulse_Upper_Line = g_Show_Pulse_Lower_Line = 0;
        g_Show_Spo2_Base_Line = g_Show_Recovery_Ref_Lines = 0;
        g_Borg_Scale_Max = 0;
        g_Spo2_Recovery_Index = g_Pulse_Recovery_Index = 0;
        g_Show_Recovery_Markers = g_Show_Comment_Mark = 0;
        g_Comment_Time.fill(0);
        g_Range_State = 0;
        series({});
    }

    void setAxes(const char* spo2Top, const char* spo2Bottom, const char* pulseTop,
                 const char* pulseBottom) {
        form->graph().Label2->setCaption(spo2Top);
        form->graph().Label1->setCaption(spo2Bottom);
        form->graph().Label9->setCaption(pulseTop);
        form->graph().Label10->setCaption(pulseBottom);
    }

    // Samples as (seconds after 10:00:00, SpO2, pulse rate), shown as a window of `window`.
    void series(const std::vector<std::tuple<int, int, int>>& samples, int window = 100) {
        // Ten unused entries follow the samples, with values of 0 and empty times. g_Sample_Count,
        // not the size of the series, says how many samples are real.
        g_Sample_Spo2.assign(samples.size() + 10, 0);
        g_Sample_Pulse.assign(samples.size() + 10, 0);
        g_Sample_Time.assign(samples.size() + 10, QString());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const auto [t, spo2, pulse] = samples[i];
            // The clock wraps at midnight: t = 50400 gives 86400 % 86400 = 0, which is 00:00:00.
            g_Sample_Time[i] = platform::dora::Num2Time((kDrawStart + t) % 86400);
            g_Sample_Spo2[i] = spo2;
            g_Sample_Pulse[i] = pulse;
        }
        // A copy without marks. A test that wants rests must write 355 into it after this call, or
        // the copy is overwritten.
        g_Sample_Spo2_Marked = g_Sample_Spo2;
        g_Sample_Count = static_cast<int>(samples.size());
        g_Window_Samples = window;
    }

    Form2* form = nullptr;
};

// SpO2 y of a value on the 100-over-80 axis, pulse y on the 150-over-50 axis.
double drawSpo2Y(int spo2) {
    // Ten rows to a percent: 95 lies at y = 50.
    return (100 - spo2) * 10;
}
// One row to a beat: 80 lies at y = 70, and a rate of 0 at 150, below the 100 rows of the axis.
double drawPulseY(int pulse) {
    return 150 - pulse;
}

TEST_F(TrendGraphDraw, GridLinesTicksAndCaptionsFollowTheAxis) {
    struct Case {
        const char* top;
        const char* bottom;
        bool spo2;
        std::vector<double> lines;
        int step;
        std::vector<QString> captions;
    };
    // The ten-percent span of the first case gives 100 rows with a line every 20, that is every 2
    // %. The fifty-over-hundred-and-fifty pulse axis has the same height but a line every 10
    // beats.
    const std::vector<Case> cases = {
        {"100", "90", true, {20, 40, 60, 80, 100}, 184, {"100", " 98", " 96", " 94", " 92", " 90"}},
        {"150",
         "50",
         false,
         {10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
         92,
         {"150", "140", "130", "120", "110", "100", " 90", " 80", " 70", " 60", " 50"}},
    };
    // Only the axis under test changes; the other keeps the fixture's captions.
    for (const Case& c : cases) {
        if (c.spo2) {
            setAxes(c.top, c.bottom, "150", "50");
        } else {
            setAxes("100", "80", c.top, c.bottom);
        }
        Module1::Trend_Graph_Draw();
        const platform::VSDraw& graph = c.spo2 ? *form->graph().VSDraw1 : *form->graph().VSDraw2;
        const platform::VSDraw& strip = c.spo2 ? form->VSDraw7[0] : form->VSDraw7[1];
        std::vector<DrawSegment> grid;
        std::vector<DrawSegment> ticks;
        for (const double y : c.lines) {
            grid.push_back({0, y, 100, y});
            ticks.push_back({0, y, 1.5, y});
        }
        EXPECT_EQ(drawLines(graph, kDrawGrey, platform::Drawing::Dot), grid) << c.top;
        EXPECT_EQ(drawLines(graph, platform::colour::kBlack), ticks) << c.top;
        // The top caption stands at 1 and not at 0, while the others are whole multiples of the
        // step: 184, 368 and so on.
        std::vector<std::pair<double, QString>> captions = {{1, c.captions[0]}};
        for (std::size_t k = 1; k < c.captions.size(); ++k) {
            captions.emplace_back(c.step * static_cast<double>(k), c.captions[k]);
        }
        EXPECT_EQ(drawTexts(strip), captions) << c.top;
    }
}

TEST_F(TrendGraphDraw, CurvesFollowTheClockAndBreakOnlyAtHolesOfMoreThanThreeIntervals) {
    // A 10-second hole after 4 s, then an exact 3-interval step, then midnight.
    series({{0, 95, 80},
            {1, 96, 81},
            {2, 97, 82},
            {3, 98, 83},
            {4, 99, 84},
            {14, 94, 90},
            {15, 93, 91},
            {18, 92, 92}});
    Module1::Trend_Graph_Draw();
    const std::vector<DrawSegment> spo2 = {
        {0, drawSpo2Y(95), 1, drawSpo2Y(96)},
        {1, drawSpo2Y(96), 2, drawSpo2Y(97)},
        {2, drawSpo2Y(97), 3, drawSpo2Y(98)},
        {3, drawSpo2Y(98), 4, drawSpo2Y(99)},
        // The sample after the hole only moves the pen at the last valid level.
        {14, drawSpo2Y(99), 15, drawSpo2Y(93)},
        {15, drawSpo2Y(93), 18, drawSpo2Y(92)},
    };
    EXPECT_EQ(drawLines(*form->graph().VSDraw1, kDrawSpo2), spo2);
    const std::vector<DrawSegment> pulse = drawLines(*form->graph().VSDraw2, kDrawPulse);
    // Seven steps between eight samples, less the one across the hole, leave six segments.
    ASSERT_EQ(pulse.size(), 6u);
    EXPECT_EQ(pulse[4], (DrawSegment{14, drawPulseY(84), 15, drawPulseY(91)}));
    // Position 14 holds the sixth sample, index 5, because the clock and not the index places a
    // sample. Positions inside the hole, such as 10, keep an empty time.
    EXPECT_EQ(g_Plot_Sample_No[14], 5);
    EXPECT_EQ(g_Plot_Time[14], "10:00:14");
    EXPECT_EQ(g_Plot_X_Sample[18], 7);
    EXPECT_TRUE(g_Plot_Time[10].isEmpty());

    // 23:59:58 to 00:00:01.
    series({{50398, 95, 80}, {50399, 96, 81}, {50400, 97, 82}, {50401, 98, 83}});
    // The new samples lie at other positions than the first ones, so the maps must be built again.
    g_Plot_X_Built = 0;
    Module1::Trend_Graph_Draw();
    EXPECT_EQ(drawLines(*form->graph().VSDraw1, kDrawSpo2),
              (std::vector<DrawSegment>{{0, drawSpo2Y(95), 1, drawSpo2Y(96)},
                                        {1, drawSpo2Y(96), 2, drawSpo2Y(97)},
                                        {2, drawSpo2Y(97), 3, drawSpo2Y(98)}}));
    EXPECT_EQ(g_Plot_Time[2], "00:00:00");
}

TEST_F(TrendGraphDraw, AlarmStripMarksValuesOutsideTheLimitLinesAndMissingValues) {
    // SpO2 lower line 90, pulse-rate lines 40 to 150: a value on a line is inside it.
    series({{0, 90, 150},
            {1, 89, 100},
            {2, 95, 151},
            {3, 95, 39},
            {4, 89, 151},
            {5, 90, 40},
            {6, 254, 80},
            {7, 259, 80},
            {8, 89, 254},
            {9, 355, 80}});
    Module1::Trend_Graph_Draw();
    std::vector<std::pair<double, std::uint32_t>> marks;
    for (const platform::DrawShape& s : form->graph().VSDraw3->displayList()) {
        ASSERT_EQ(s.kind, DrawKind::Line);
        EXPECT_EQ(s.x1, s.x2);
        EXPECT_EQ(s.y1, 100);
        EXPECT_EQ(s.y2, -10);
        marks.emplace_back(s.x1, s.penColor);
    }
    // Samples 0 and 5 lie exactly on their limits and get no mark. Sample 8 has an SpO2 below the
    // line but the pulse code 254, and sample 9 carries the code 355; neither is marked. Sample 4
    // breaks both limits and gets the shared colour in place of two marks.
    EXPECT_EQ(marks, (std::vector<std::pair<double, std::uint32_t>>{{1, kDrawSpo2},
                                                                    {2, kDrawPulse},
                                                                    {3, kDrawPulse},
                                                                    {4, kDrawBoth},
                                                                    {6, kDrawNoValue},
                                                                    {7, kDrawCode259}}));
}

// A live record with an SpO2 and no pulse rate is stored as the SpO2 beside the code 255; in a
// recording opened from its file those seconds draw no pulse point off the scale and leave the
// alarm strip blank, though their SpO2 lies below the lower line like their neighbours'.
TEST_F(TrendGraphDraw, ARecordedSpo2WithoutPulseRateIsNeitherDrawnNorMarked) {
    g_Data_Folder = QDir::currentPath() + QStringLiteral("/data");
    QDir().mkpath(g_Data_Folder);
    const auto coded = [](int i) { return i >= 40 && i < 50; };
    // SpO2 falls to 85 at second 30, below the line at 90, and seconds 40 to 49 carry the pulse
    // code 255.
    testsupport::writeStoredPair(
        QStringLiteral("nopulse-20200501100000"), 100, [](int i) { return i < 30 ? 96 : 85; },
        [&](int i) { return coded(i) ? 255 : 70; });
    testsupport::showStoredPairWhole(QStringLiteral("nopulse-20200501100000"));
    // The opening takes the recording's own limit lines; the fixture's stand for the drawing.
    g_Spo2_Lower_Line = 90;
    g_Pulse_Lower_Line = 40;
    g_Pulse_Upper_Line = 150;
    setAxes("100", "80", "150", "50");
    Module1::Trend_Graph_Draw();

    for (const DrawSegment& s : drawLines(*form->graph().VSDraw2, kDrawPulse)) {
        // A plotted 255 would lie at 150 - 255 = -105, above the top edge.
        EXPECT_GE(std::min(s.y1, s.y2), 0) << testing::PrintToString(s);
        // A segment of no length is let through, since it draws no curve into the coded seconds; a
        // segment may also start in them without failing here.
        EXPECT_FALSE(coded(int(s.x2)) && s.x2 != s.x1) << testing::PrintToString(s);
    }
    for (const DrawSegment& s : drawLines(*form->graph().VSDraw1, kDrawSpo2)) {
        EXPECT_FALSE(coded(int(s.x2)) && s.x2 != s.x1) << testing::PrintToString(s);
    }
    std::vector<double> marked;
    for (const platform::DrawShape& s : form->graph().VSDraw3->displayList()) {
        marked.push_back(s.x1);
    }
    std::vector<double> expected;
    // Seconds 30 to 39 and 50 to 99 stay marked, so the blank stretch is exactly the coded one.
    for (int x = 30; x < 100; ++x) {
        if (!coded(x)) {
            expected.push_back(x);
        }
    }
    EXPECT_EQ(marked, expected);
    // The codes are kept in the stored series: the drawing leaves them out without rewriting the
    // samples.
    EXPECT_EQ(g_Sample_Pulse[45], 255);
    EXPECT_EQ(g_Sample_Spo2[45], 85);
}

// Samples a second apart at 2 s lie half a position apart; a position takes the nearest whole
// one, a half the even one, and a later sample overwrites an earlier one there; a redraw
// plots the same.
TEST_F(TrendGraphDraw, HalfPositionsRoundToTheEvenPosition) {
    g_Sample_Interval = 2;
    series({{0, 95, 80}, {1, 95, 81}, {2, 95, 82}, {3, 95, 83}, {4, 95, 84}, {5, 95, 85}}, 6);
    for (int draw = 0; draw < 2; ++draw) {
        Module1::Trend_Graph_Draw();
        const auto firstOf = [](const auto& plotted, int n) {
            std::vector<int> values;
            for (int i = 0; i < n; ++i) {
                values.push_back(plotted[i]);
            }
            return values;
        };
        // x = 0, 0.5, 1, 1.5, 2, 2.5.
        EXPECT_EQ(firstOf(g_Plot_Sample_X, 6), (std::vector{0, 0, 1, 2, 2, 2}));
        // Samples 0 and 1 share position 0 and samples 3, 4 and 5 share position 2, so the last of
        // each, 1 and 5, remains. Position 3 is reached by no sample and reads 0.
        EXPECT_EQ(firstOf(g_Plot_Sample_No, 4), (std::vector{1, 2, 5, 0}));
        EXPECT_EQ(firstOf(g_Plot_Pulse, 3), (std::vector{81, 82, 85}));
        EXPECT_EQ(g_Plot_Time[2], "10:00:05");
        EXPECT_EQ(g_Plot_X_Time[0], "10:00:01");
    }
}

TEST_F(TrendGraphDraw, ASampleWithoutSpo2KeepsItsStoredPulseRate) {
    series({{0, 95, 80}, {1, 254, 77}, {2, 96, 81}});
    const std::vector<int> stored = g_Sample_Pulse.asVector();
    Module1::Trend_Graph_Draw();
    EXPECT_EQ(g_Sample_Pulse.asVector(), stored);
    // The plotted copy takes over the code 254 from the SpO2 while the stored 77 stays. Writing
    // the code back into the samples would lose the measured rate at the first drawing.
    EXPECT_EQ(g_Plot_Pulse[1], 254);
    EXPECT_EQ(g_Plot_Pulse[2], 81);
    // A redraw finds the same stored rate and plots the same.
    Module1::Trend_Graph_Draw();
    EXPECT_EQ(g_Sample_Pulse[1], 77);
    EXPECT_EQ(g_Plot_Pulse[1], 254);
}

// The series hold only what was written; a pulse rate never written past the last one reads as
// 0 beside a valid SpO2, whether or not the series were made to hold their whole room.
TEST_F(TrendGraphDraw, APulseRateNeverWrittenReadsAsZeroBesideAValidSpo2) {
    const auto drawnCurves = [this] {
        // Both drawings start without maps, so a difference could come only from the series
        // themselves.
        g_Plot_X_Built = 0;
        Module1::Trend_Graph_Draw();
        return std::pair{drawLines(*form->graph().VSDraw1, kDrawSpo2),
                         drawLines(*form->graph().VSDraw2, kDrawPulse)};
    };
    series({{0, 95, 80}, {1, 96, 81}, {2, 97, 82}});
    // Cutting the series to 2 drops the 82 of the third sample, and growing it back to 13, the
    // three samples and the ten spare entries, leaves that place never written.
    g_Sample_Pulse.resize(2);
    g_Sample_Pulse.resize(13);
    const auto held = drawnCurves();
    EXPECT_EQ(held.second, (std::vector<DrawSegment>{{0, drawPulseY(80), 1, drawPulseY(81)},
                                                     {1, drawPulseY(81), 2, drawPulseY(0)}}));
    EXPECT_EQ(g_Plot_Pulse[2], 0);
    // The returned vectors are not needed; the calls are made for their effect on the series
    // before the second drawing.
    static_cast<void>(g_Sample_Spo2.asVector());
    static_cast<void>(g_Sample_Pulse.asVector());
    static_cast<void>(g_Sample_Time.asVector());
    EXPECT_EQ(drawnCurves(), held);
}

// 32767 is the largest signed 16-bit number, so sample numbers here need a wider type throughout.
TEST_F(TrendGraphDraw, WindowsPastSample32767ArePlottedAndMapped) {
    const int first = 40000;
    std::vector<std::tuple<int, int, int>> samples;
    for (int i = 0; i < first + 200; ++i) {
        samples.emplace_back(i, 95, 80);
    }
    series(samples, 100);
    g_Window_First = first;
    Module1::Trend_Graph_Draw();
    // Positions 0 to 100 are both plotted, which makes 101 points and 100 segments.
    EXPECT_EQ(drawLines(*form->graph().VSDraw1, kDrawSpo2).size(), 100u);
    EXPECT_EQ(g_Plot_Sample_No[0], first);
    EXPECT_EQ(g_Plot_Sample_No[100], first + 100);
    EXPECT_EQ(g_Plot_X_Sample[50], first + 50);
    // Sample numbers count from the start of the recording and positions from the window's first
    // sample: 40050 lies at 50.
    EXPECT_EQ(g_Plot_Sample_X[first + 50], 50);
}

TEST_F(TrendGraphDraw, ShortfallShiftsTheCurveAndIsKeptForTheRedraw) {
    series({{0, 95, 80}, {1, 96, 81}});
    g_Pre_Rest_Shortfall = 30;
    Module1::Trend_Graph_Draw();
    const std::vector<DrawSegment> expected = {{30, drawSpo2Y(95), 31, drawSpo2Y(96)}};
    EXPECT_EQ(drawLines(*form->graph().VSDraw1, kDrawSpo2), expected);
    // The first drawing moves the shift into the keep variable and clears the original. The second
    // therefore has only the kept 30 to go by and must still place sample 1 at position 31.
    EXPECT_EQ(g_Pre_Rest_Shortfall, 0);
    EXPECT_EQ(g_Pre_Rest_Shortfall_Keep, 30);
    Module1::Trend_Graph_Draw();
    EXPECT_EQ(drawLines(*form->graph().VSDraw1, kDrawSpo2), expected);
    EXPECT_EQ(g_Plot_Sample_No[31], 1);
}

TEST_F(TrendGraphDraw, BandsRestBarsAndTheWalkStopBandOfAWalkTestGraph) {
    // A 3-6-3 walk test at 1 s with rests in samples 200 to 230 and 300 to 310, stopped at 400.
    std::vector<std::tuple<int, int, int>> samples;
    for (int i = 0; i <= 720; ++i) {
        samples.emplace_back(i, 95, 80);
    }
    series(samples, 720);
    // Starts the marked copy again from the plain values, so that only the two rests below differ
    // from g_Sample_Spo2.
    g_Sample_Spo2_Marked = g_Sample_Spo2;
    for (const auto& [from, to] : {std::pair{200, 230}, {300, 310}}) {
        for (int i = from; i <= to; ++i) {
            g_Sample_Spo2_Marked[i] = 355;
        }
    }
    g_Pre_Rest_Minutes = "3";
    g_Walk_Minutes = "6";
    g_Post_Rest_Minutes = "3";
    g_Walk_Graph_Made = 1;
    // At one sample a second 3, 6 and 3 minutes are 180, 360 and 180 samples, which puts the
    // borders at 0, 180, 540 and 720.
    g_Band_Rest_Start = 0;
    g_Band_Walk_Start = 180;
    g_Band_Walk_End = 540;
    g_Band_Rest_End = 720;
    // Two rests are marked while the count is 1 and the fixture has zeroed the break positions,
    // yet two bars are expected: their places come from the marked samples.
    g_Rest_Draw_Count = 1;
    g_Walk_Stop_Sample = 400;
    g_Walk_Stop_Mode = 1;
    Module1::Trend_Graph_Draw();
    // The boxes span the full height of each graph, 200 rows for SpO2 and 100 for the pulse rate,
    // from the bottom up to 0.
    for (const auto& [graph, h] :
         {std::pair{form->graph().VSDraw1, 200.0}, {form->graph().VSDraw2, 100.0}}) {
        EXPECT_EQ(drawBoxes(*graph, kDrawPhaseBand),
                  (std::vector<DrawSegment>{{0, h, 180, 0}, {540, h, 720, 0}}));
        EXPECT_EQ(drawBoxes(*graph, kDrawRestBar),
                  (std::vector<DrawSegment>{{200, h, 230, 0}, {300, h, 310, 0}}));
        // The walk time from just after the stop line at 400 is shaded up to the walk end.
        EXPECT_EQ(drawBoxes(*graph, kDrawStopBand),
                  (std::vector<DrawSegment>{{400 * 1.005, h, 540, 0}}));
        // A walk-test graph has no time dividers.
        EXPECT_TRUE(drawLines(*graph, 0xC0C0C0, platform::Drawing::Dash).empty());
    }

    // The graph-creation redraw and the stop mode that keeps the walk area leave out the band.
    g_No_Break_Draw = 1;
    Module1::Trend_Graph_Draw();
    EXPECT_TRUE(drawBoxes(*form->graph().VSDraw1, kDrawStopBand).empty());
    g_No_Break_Draw = 0;
    g_Walk_Stop_Mode = 0;
    Module1::Trend_Graph_Draw();
    EXPECT_TRUE(drawBoxes(*form->graph().VSDraw2, kDrawStopBand).empty());
}

TEST_F(TrendGraphDraw, APlainRecordingGetsNineTimeDividers) {
    series({{0, 95, 80}}, 800);
    Module1::Trend_Graph_Draw();
    std::vector<DrawSegment> dividers;
    // The window of 800 is cut into eighths of 100, and both edges get a divider too, hence nine.
    for (int k = 0; k <= 8; ++k) {
        dividers.push_back({100.0 * k, 200, 100.0 * k, 0});
    }
    EXPECT_EQ(drawLines(*form->graph().VSDraw1, 0xC0C0C0, platform::Drawing::Dash), dividers);
}

TEST_F(TrendGraphDraw, LimitStandardAndReferenceLinesStandAtTheirLevels) {
    series({{0, 95, 80}});
    g_Show_Spo2_Upper_Line = g_Show_Spo2_Lower_Line = 1;
    g_Show_Pulse_Upper_Line = g_Show_Pulse_Lower_Line = 1;
    // 102 is drawn as 100 %, at row 0 and not at -20. The lower line at 88 lies at (100 - 88) x 10
    // = 120.
    g_Spo2_Upper_Line = 102;
    g_Spo2_Lower_Line = 88;
    g_Pulse_Upper_Line = 130;
    g_Pulse_Lower_Line = 60;
    g_Show_Spo2_Base_Line = 1;
    g_Std_Line_Spo2 = 93;
    g_Show_Recovery_Ref_Lines = 1;
    g_Base_Spo2 = 96;
    g_Base_Pulse = 75;
    // The caption decides whether a reference line is drawn, and g_Base_Spo2 gives its level: 96
    // lies at row 40. The pulse rate has a level of 75 but a blank caption.
    form->Label46[12].setCaption("96");
    form->Label46[13].setCaption("  ");
    Module1::Trend_Graph_Draw();
    EXPECT_EQ(drawLines(*form->graph().VSDraw1, kDrawSpo2, platform::Drawing::Dash),
              (std::vector<DrawSegment>{{0, 0, 100, 0}, {0, 120, 100, 120}}));
    EXPECT_EQ(drawLines(*form->graph().VSDraw2, kDrawPulse, platform::Drawing::Dash),
              (std::vector<DrawSegment>{{0, 20, 100, 20}, {0, 90, 100, 90}}));
    EXPECT_EQ(drawLines(*form->graph().VSDraw1, 0xC000, platform::Drawing::Dash),
              (std::vector<DrawSegment>{{0, 70, 100, 70}}));
    EXPECT_EQ(drawLines(*form->graph().VSDraw1, kDrawBoth),
              (std::vector<DrawSegment>{{0, 40, 100, 40}}));
    // A reference caption of blanks counts as no reference.
    EXPECT_TRUE(drawLines(*form->graph().VSDraw2, kDrawBoth).empty());
}

TEST_F(TrendGraphDraw, BorgCaptionsAndTicksOnlyWhileTheBorgCaptionShows) {
    series({{0, 95, 80}});
    form->VSDraw7[3].clear();
    // With the Borg caption hidden the strip is neither cleared nor written to, so this text must
    // be the one found afterwards.
    form->VSDraw7[3].setText("kept");
    Module1::Trend_Graph_Draw();
    EXPECT_EQ(drawTexts(form->VSDraw7[3]).size(), 1u);

    form->graph().Label35[0].setVisible(true);
    g_Borg_Scale_Max = 1;
    Module1::Trend_Graph_Draw();
    const std::vector<std::pair<double, QString>> captions = drawTexts(form->VSDraw7[4]);
    // The scale runs from 20 down to 0 in steps of 2, which gives 11 captions. They lie 93 apart,
    // the last at 10 x 93 = 930, and the top one stands at 1.
    ASSERT_EQ(captions.size(), 11u);
    EXPECT_EQ(captions.front(), (std::pair<double, QString>{1, " 20"}));
    EXPECT_EQ(captions[1], (std::pair<double, QString>{93, " 18"}));
    EXPECT_EQ(captions.back(), (std::pair<double, QString>{930, "  0"}));
    // Nine ticks over the right edge of the pulse-rate graph, a tenth of its height apart.
    std::vector<DrawSegment> right;
    for (const DrawSegment& s : drawLines(*form->graph().VSDraw2, platform::colour::kBlack)) {
        // Picks out the ticks across the right edge at 100, from 99 to 101; the black ticks of the
        // left axis start at 0.
        if (s.x1 == 99) {
            right.push_back(s);
        }
    }
    ASSERT_EQ(right.size(), 9u);
    EXPECT_EQ(right[0], (DrawSegment{99, 90, 101, 90}));
    EXPECT_EQ(right[8], (DrawSegment{99, 10, 101, 10}));
}

TEST_F(TrendGraphDraw, NoValidDataDrawsTheFrameOnlyAndStillClosesTheDrawing) {
    series({{0, 95, 80}, {1, 96, 81}});
    // The series still hold two samples, but the count and the invalid flag both say that there is
    // nothing to plot.
    g_Sample_Count = 0;
    g_Window_Samples = 2000;
    g_Data_File_Invalid = 1;
    Module1::Trend_Graph_Draw();
    EXPECT_TRUE(drawLines(*form->graph().VSDraw1, kDrawSpo2).empty());
    EXPECT_TRUE(form->graph().VSDraw3->displayList().empty());
    EXPECT_EQ(drawLines(*form->graph().VSDraw1, kDrawGrey, platform::Drawing::Dot).size(), 10u);
    EXPECT_EQ(form->graph().VSDraw1->scaleWidth(), 2000);
    // The drawing has to be ended on the path without data as well, and the maps count as built
    // there too.
    EXPECT_EQ(form->graph().VSDraw1->action(), platform::Drawing::EndDrawing);
    EXPECT_EQ(form->graph().Label20->caption(), "2000");
    EXPECT_EQ(g_Plot_X_Built, 1);
}

TEST_F(TrendGraphDraw, ARedrawOfAnUnchangedStateDrawsTheSameAndKeepsTheMaps) {
    // Mixes the cases that take different ways through the drawing: the codes 254 and 450, a hole
    // from 3 s to 20 s, and values outside both limits.
    series({{0, 95, 80}, {1, 254, 81}, {2, 450, 82}, {3, 97, 83}, {20, 89, 160}});
    Module1::Trend_Graph_Draw();
    const auto listOf = [](const platform::VSDraw& d) {
        // Pen width and style are not part of the comparison.
        std::vector<std::tuple<int, double, double, double, double, std::uint32_t, QString>> out;
        for (const platform::DrawShape& s : d.displayList()) {
            out.emplace_back(static_cast<int>(s.kind), s.x1, s.y1, s.x2, s.y2, s.penColor, s.text);
        }
        return out;
    };
    const auto first1 = listOf(*form->graph().VSDraw1);
    const auto first3 = listOf(*form->graph().VSDraw3);
    // The maps stay as the first drawing built them while the flag says so.
    g_Plot_X_Sample[50] = 7;
    Module1::Trend_Graph_Draw();
    EXPECT_EQ(listOf(*form->graph().VSDraw1), first1);
    EXPECT_EQ(listOf(*form->graph().VSDraw3), first3);
    EXPECT_EQ(g_Plot_X_Sample[50], 7);
}

TEST_F(TrendGraphDraw, ComparisonLoadingWidensThePlottedWindowButNotTheGraphsScale) {
    std::vector<std::tuple<int, int, int>> samples;
    for (int i = 0; i < 1000; ++i) {
        samples.emplace_back(i, 95, 80);
    }
    series(samples, 720);
    g_Pre_Rest_Minutes = "3";
    g_Walk_Minutes = "6";
    g_Post_Rest_Minutes = "3";
    // A recording of 1000 s whose pulse rate never came back to its rest reference.
    g_Rec_Start_Date = g_Rec_End_Date = "2024/05/01";
    // 10:00:00 to 10:16:40 is 1000 s, or 1000 samples at one a second, against a window of 720.
    g_Rec_Start_Time = "10:00:00";
    g_Rec_End_Time = "10:16:40";
    g_Spo2_Recovery_Index = 600;
    // An index of 0 stands for a pulse rate that never recovered, which is what widens the window
    // here.
    g_Pulse_Recovery_Index = 0;
    g_Max_Sample_Count = 0;
    g_Multi_Select = 0;
    g_Cmp_Loading = 1;
    Module1::Trend_Graph_Draw();
    g_Cmp_Loading = 0;
    EXPECT_EQ(g_Recovery_Past_Window, 1);
    EXPECT_EQ(g_Window_Samples, 1000);
    EXPECT_EQ(g_Max_Sample_Count, 1000);
    // The curve graph keeps the scale of 720 while the alarm strip takes the wider 1000, so the
    // two scales differ after a comparison has been loaded.
    EXPECT_EQ(form->graph().VSDraw1->scaleWidth(), 720);
    EXPECT_EQ(form->graph().VSDraw3->scaleWidth(), 1000);
    EXPECT_EQ(g_Plot_Sample_No[900], 900);

    // A drawing outside the loading takes the flag back, so it does not carry over to later
    // drawings.
    Module1::Trend_Graph_Draw();
    EXPECT_EQ(g_Recovery_Past_Window, 0);
}

TEST_F(TrendGraphDraw, PrintedCurvesTakeTheReportLineWidth) {
    series({{0, 95, 80}, {1, 96, 81}, {2, 450, 82}, {3, 97, 83}, {4, 98, 84}});
    g_Print_Drawing = 1;
    g_Print_Line_Width = 3;
    Module1::Trend_Graph_Draw();
    g_Print_Drawing = 0;
    std::vector<double> curves;
    std::vector<double> hatches;
    for (const platform::DrawShape& s : form->graph().VSDraw1->displayList()) {
        if (s.kind == DrawKind::Line && s.penColor == kDrawSpo2 && s.penStyle == 0) {
            curves.push_back(s.penWidth);
        } else if (s.kind == DrawKind::Line && s.penColor == kDrawGrey && s.x1 == 2) {
            hatches.push_back(s.penWidth);
        }
    }
    // The code splits the curve into the segments 0 to 1 and 3 to 4. Both take the report width of
    // 3, while the grey line keeps width 0.
    EXPECT_EQ(curves, (std::vector<double>{3, 3}));
    EXPECT_EQ(hatches, (std::vector<double>{0}));
}

}  // namespace
