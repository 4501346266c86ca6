#include <gtest/gtest.h>

#include <QTime>
#include <algorithm>

#include "common/LiveGlobals.h"
#include "common/Module1_Palette.h"
#include "common/Module1_Time.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/FirstDrawFlags.h"
#include "longrec/Form22.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/LongRecGraphGlobals.h"
#include "longrec/Module1_F22Graphs.h"
#include "longrec/Module1_F22Stats.h"
#include "longrec/OverviewPage.h"
#include "platform/Drawing.h"
#include "platform/Label.h"
#include "platform/VSDraw.h"
#include "store/ShownSeries.h"

namespace {

using Shape = platform::DrawShape;

constexpr std::uint32_t kGraphsBlue = 0xFF0000;
constexpr std::uint32_t kGraphsGreen = 0x008000;
constexpr std::uint32_t kGraphsWhite = 0xFFFFFF;

// Seconds of the day of sample k: every 4 s from 10:00:00, with a pause of 40 s before
// sample 25.
int graphsSecondsOf(int k) {
    return 36000 + 4 * k + (k >= 25 ? 40 : 0);
}

QString graphsTimeOf(int k) {
    return QTime(0, 0).addSecs(graphsSecondsOf(k)).toString(QStringLiteral("hh:mm:ss"));
}

// 40 samples (indexes 0 to 39): SpO2 96, below the lower limit at 10 to 14 (88); pulse 70,
// above the upper limit at 30 (130).
void graphsRecording() {
    g_Sample_Spo2.assign(400, 0);
    g_Sample_Pulse.assign(400, 0);
    g_Sample_Time.assign(400, QString());
    for (int k = 0; k <= 39; ++k) {
        g_Sample_Spo2[size_t(k)] = k >= 10 && k <= 14 ? 88 : 96;
        g_Sample_Pulse[size_t(k)] = k == 30 ? 130 : 70;
        g_Sample_Time[size_t(k)] = graphsTimeOf(k);
    }
    g_Sample_Count = 39;
    g_Sample_Interval = 4;
    g_F22_View_Start = 0;
    g_F22_View_Count = 39;
}

std::vector<Shape> graphsLines(const platform::VSDraw& d, std::uint32_t colour) {
    std::vector<Shape> out;
    for (const Shape& s : d.displayList()) {
        if (s.kind == Shape::Kind::Line && s.penColor == colour) {
            out.push_back(s);
        }
    }
    return out;
}

class Form22Graphs : public ::testing::Test {
protected:
    void SetUp() override {
        graphsRecording();
        g_Print_Mono = 0;
        g_Print_Drawing = 0;
        g_Data_File_Invalid = 0;
        g_Full_Span_View = 0;
        g_First_Draw_Done = 0;
        g_F22_Sel_Preview = 0;
        g_Spo2_Lower_Line = 90;
        g_Pulse_Lower_Line = 50;
        g_Pulse_Upper_Line = 120;
        g_Show_Spo2_Upper_Line = 0;
        g_Show_Spo2_Lower_Line = 0;
        g_Show_Pulse_Upper_Line = 0;
        g_Show_Pulse_Lower_Line = 0;
        g_Show_Spo2_Base_Line = 0;
        f = &Forms::Form22();
        f->overviewPage().Label2->setCaption(QStringLiteral("100"));
        f->overviewPage().Label1->setCaption(QStringLiteral("80"));
        f->overviewPage().Label9->setCaption(QStringLiteral("140"));
        f->overviewPage().Label10->setCaption(QStringLiteral("40"));
    }
    Form22* f = nullptr;
};

// Without a pause sample k lies at x = k; SpO2 96 on a 100 / 80 scale at 40 tenths down, pulse
// 70 on 140 / 40 at 70 down. After the 40-second pause (11 intervals) sample 25 lies at 35 and
// is not drawn; sample 26 at 36 joins the pause's end at the last drawn level.
TEST_F(Form22Graphs, RangeTracesFollowTheClockAndBreakAtAPause) {
    Module1::F22_Range_Graph();
    const auto spo2 = graphsLines(f->overviewPage().VSDraw6[8], kGraphsBlue);
    const auto pulse = graphsLines(f->overviewPage().VSDraw6[7], kGraphsGreen);
    const auto endsAt = [](const std::vector<Shape>& lines, double x, double y) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const Shape& s) { return s.x2 == x && s.y2 == y; });
    };
    EXPECT_TRUE(endsAt(spo2, 5, 40));
    EXPECT_TRUE(endsAt(spo2, 12, 120));
    EXPECT_TRUE(endsAt(pulse, 5, 70));
    EXPECT_TRUE(endsAt(pulse, 40, 10));
    for (const Shape& s : spo2) {
        EXPECT_FALSE(s.x2 > 24 && s.x2 <= 35 && s.x1 != s.x2) << s.x1 << ".." << s.x2;
    }
    EXPECT_TRUE(std::any_of(spo2.begin(), spo2.end(), [](const Shape& s) {
        return s.x1 == 35 && s.y1 == 40 && s.x2 == 36 && s.y2 == 40;
    }));

    // Each plot position maps back to its sample; the pause's positions stay empty.
    EXPECT_EQ(g_Plot_Sample_No[5], 5);
    EXPECT_EQ(g_Plot_Sample_No[36], 26);
    EXPECT_EQ(g_Plot_Time[35], graphsTimeOf(25));
    EXPECT_TRUE(g_Plot_Time[30].isEmpty());
    EXPECT_EQ(g_Plot_Spo2[12], 88);
    EXPECT_EQ(g_Plot_Pulse[40], 130);
    EXPECT_EQ(g_Plot_X_Sample[36], 26);
    EXPECT_EQ(g_Plot_Sample_X[26], 36);
    EXPECT_EQ(f->overviewPage().Label20->caption(), QStringLiteral("39"));
    EXPECT_EQ(g_First_Draw_Done, 1);
}

TEST_F(Form22Graphs, OverviewStripMarksSamplesOutsideTheirLimitsByColour) {
    Module1::F22_Range_Graph();
    const auto low = graphsLines(f->overviewPage().VSDraw6[10], kGraphsBlue);
    ASSERT_EQ(low.size(), 5U);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(low[size_t(k)].x1, 10 + k);
    }
    const auto pulse = graphsLines(f->overviewPage().VSDraw6[10], kGraphsGreen);
    ASSERT_EQ(pulse.size(), 1U);
    EXPECT_EQ(pulse[0].x1, 40);
}

TEST_F(Form22Graphs, InvalidDataDrawsNoTraces) {
    g_Data_File_Invalid = 1;
    Module1::F22_Range_Graph();
    Module1::F22_Trend_Graph();
    EXPECT_TRUE(graphsLines(f->overviewPage().VSDraw6[8], kGraphsBlue).empty());
    EXPECT_TRUE(graphsLines(f->overviewPage().VSDraw6[10], kGraphsBlue).empty());
    EXPECT_TRUE(graphsLines(f->overviewPage().VSDraw1[0], kGraphsBlue).empty());
    EXPECT_TRUE(std::all_of(g_Plot_X_Time.begin(), g_Plot_X_Time.end(),
                            [](const QString& t) { return t.isEmpty(); }));
}

// The whole recording with the analysed range as a white band; the pause leaves a gap in the
// traces and in the time read-out.
TEST_F(Form22Graphs, TrendShowsTheAnalysedBandAndThePauseAsAGap) {
    g_F22_Sel_Start = 10;
    g_F22_Sel_End = 20;
    Module1::F22_Trend_Graph();
    for (const int g : {0, 1}) {
        const platform::VSDraw& d = f->overviewPage().VSDraw1[g];
        EXPECT_EQ(d.scaleWidth(), 39);
        EXPECT_TRUE(std::any_of(d.displayList().begin(), d.displayList().end(),
                                [&](const Shape& s) {
                                    return s.kind == Shape::Kind::Rectangle && s.x1 == 10 &&
                                           s.x2 == 20 && s.brushColor == kGraphsWhite &&
                                           s.y1 == d.scaleHeight() && s.y2 == 0;
                                }))
            << g;
    }
    EXPECT_EQ(f->overviewPage().VSDraw1[0].scaleHeight(), 200);
    EXPECT_EQ(f->overviewPage().VSDraw1[1].scaleHeight(), 100);
    const auto spo2 = graphsLines(f->overviewPage().VSDraw1[0], kGraphsBlue);
    EXPECT_TRUE(std::any_of(spo2.begin(), spo2.end(),
                            [](const Shape& s) { return s.x2 == 12 && s.y2 == 120; }));
    for (const Shape& s : spo2) {
        EXPECT_FALSE(s.x2 > 24 && s.x2 <= 35 && s.x1 != s.x2) << s.x1 << ".." << s.x2;
    }
    EXPECT_EQ(g_Plot_X_Time.size(), 391U);
    EXPECT_EQ(g_Plot_X_Time[24], graphsTimeOf(24));
    EXPECT_EQ(g_Plot_X_Time[35], graphsTimeOf(25));
    EXPECT_EQ(g_Plot_X_Time[49], graphsTimeOf(39));
    EXPECT_TRUE(g_Plot_X_Time[30].isEmpty());
    EXPECT_TRUE(f->overviewPage().VSDraw1[0].isEnabled());
}

// 39 samples at 4 s: 156 s in eighths of 20 s (19.5 rounds to even); marks every 5 samples, the
// last past the recording and carried on from the two before it.
TEST_F(Form22Graphs, TimeAxisCaptionsOfTheRange) {
    Module1::F22_Time_Axis_Labels();
    QStringList elapsed;
    QStringList clock;
    for (int k = 0; k <= 8; ++k) {
        elapsed << f->Label33[k].caption();
        clock << f->Label33[9 + k].caption();
    }
    EXPECT_EQ(elapsed.join(u' '),
              QString::fromUtf8("00:00 00:20 00:40 01:00 01:20 01:40 02:00 02:20 02:40秒"));
    EXPECT_EQ(clock.join(u' '), QStringLiteral("10:00:00 10:00:20 10:00:40 10:01:00 10:01:20 "
                                               "10:02:20 10:02:40 10:03:00 10:03:20"));
}

}  // namespace
