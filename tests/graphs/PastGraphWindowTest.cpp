#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <set>
#include <vector>

#include "MainWindowSupport.h"
#include "PastTestLoader.h"
#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/PastGraphGlobals.h"
#include "live/LivePanel.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "platform/Colors.h"
#include "platform/Dora.h"
#include "shell/Form11.h"
#include "store/CompareSeries.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

using PastKind = platform::DrawShape::Kind;

constexpr std::uint32_t kPastTrace = platform::syscolor::kWindowText;
constexpr std::uint32_t kPastMarkerGrey = 0xC0C0C0;

// The shown test: 3-6-3 minutes at 1 s from 10:00:00, 720 samples at 97 % and 70 bpm.
void pastShownTest() {
    Test_Record = {};
    Test_Record.Interval_Sec = 1;
    g_Sample_Spo2.assign(7200, 0);
    g_Sample_Pulse.assign(7200, 0);
    g_Sample_Time.assign(7200, QString());
    for (int i = 0; i < 720; ++i) {
        g_Sample_Spo2[i] = 97;
        g_Sample_Pulse[i] = 70;
        g_Sample_Time[i] = platform::dora::Num2Time(36000 + i);
    }
    g_Sample_Spo2_Marked = g_Sample_Spo2;
    g_Sample_Count = 719;
    g_Sample_Interval = 1;
    g_Window_First = 0;
    g_Window_Samples = 720;
    g_Pre_Rest_Minutes = QStringLiteral("3");
    g_Walk_Minutes = QStringLiteral("6");
    g_Post_Rest_Minutes = QStringLiteral("3");
    g_Pre_Rest_Shortfall = g_Pre_Rest_Shortfall_Keep = 0;
    g_Pre_Rest_Samples = g_Post_Rest_Samples = 180;
    g_Tail_Shortfall = 0;
    g_Test_Date = QStringLiteral("2024/05/01");
    g_Print_Mono = g_Print_Drawing = 0;
    g_Full_Span_View = g_Walk_Graph_Made = 0;
    g_Data_File_Invalid = 0;
    g_Plot_X_Built = 0;
    g_Range_State = 0;
    g_Walk_Stop_Sample = 0;
    g_Cmp_Walk_Stop_Sample = 0;
    g_Comment_Time.fill(0);
    g_Show_Recovery_Markers = 0;
    g_Multi_Select = 1;
    g_Max_Sample_Count = 0;
    g_Cmp_Loading = 0;
}

// The comparison sequence the past-test list runs for one selected test.
void pastCompare(Form2& f) {
    g_Cmp_Graph_Black = 1;
    g_Past_Test_State = 1;
    f.compare().Compare_6mw_GF2();
    f.graph().Compare_Auto_GF2();
    g_Cmp_Samples_Copy = g_Cmp_Sample_Count;
    f.compare().Compare_6mw_Analysis();
    f.graph().WT_Make_Graph2();
    f.graph().Standard_Line();
    f.graph().Compare_Break_Show();
    Module1::Trend_Marker_Draw();
    f.graph().VSDraw1->setAction(platform::Drawing::EndDrawing);
    f.graph().VSDraw2->setAction(platform::Drawing::EndDrawing);
}

std::vector<const platform::DrawShape*> pastLines(const platform::VSDraw& g, std::uint32_t c) {
    std::vector<const platform::DrawShape*> found;
    for (const platform::DrawShape& s : g.displayList()) {
        if (s.kind == PastKind::Line && s.penColor == c && !(s.x1 == s.x2 && s.y1 == s.y2)) {
            found.push_back(&s);
        }
    }
    return found;
}

// A full-height line at each of these x.
std::set<double> pastFullHeight(const platform::VSDraw& g, std::uint32_t c) {
    std::set<double> xs;
    for (const platform::DrawShape* s : pastLines(g, c)) {
        if (s->x1 == s->x2 && s->y2 == 0 && s->y1 == g.scaleHeight()) {
            xs.insert(s->x1);
        }
    }
    return xs;
}

// The copy shows the drawing scaled to the box.
bool pastCopied(const platform::PictureBox& box, const platform::VSDraw& source) {
    const QImage copy = box.picture().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(box.contentsRect().size(), QImage::Format_RGB32);
    QPainter painter(&expected);
    source.renderTo(painter, QRectF(QPointF(0, 0), expected.size()));
    painter.end();
    return !copy.isNull() && copy == expected;
}

class PastGraphWindow : public testing::Test {
protected:
    void SetUp() override {
        pastShownTest();
        f.graph().Label2->setCaption(QStringLiteral("100"));
        f.graph().Label1->setCaption(QStringLiteral("80"));
        f.graph().Label9->setCaption(QStringLiteral("150"));
        f.graph().Label10->setCaption(QStringLiteral("50"));
        f.Label50[45].setCaption(QStringLiteral("歩行開始 10:03:00"));
        f.resize(1200, 900);
        Module1::Walk_Test_Analysis();
        Module1::Trend_Graph_Draw();
        Module1::Trend_Marker_Draw();
        Module1::Time_Axis_Labels();
    }

    Form11& launcher = Forms::Form11();
    Form2& f = testsupport::loadMainWindow();
};

}  // namespace

// Two past pairs over the shown test: their traces in the window-text colour with each test's
// own dip, their grey recovery lines and rest hatching, and the panel's copy of it all.
TEST_F(PastGraphWindow, TwoPastPairsAreDrawnOverTheShownTestAndCopied) {
    const testsupport::PastPair pairs[] = {{1, "3", "6", "3", "2024/04/01", 89},
                                           {1, "3", "6", "3", "2024/03/01", 86}};
    for (int k = 1; k <= 2; ++k) {
        testsupport::loadPastPair(pairs[k - 1], k);
        // A rest break of eight samples: at 720 samples (ratio 4) its 1st and 5th are hatched.
        for (int i = 600; i < 608; ++i) {
            g_Cmp_Spo2_Marked[i] = 355;
        }
        pastCompare(f);
    }
    f.graph().GF_Dsp_Copy();

    // Each past dip at walk sample 10 (x = 190), SpO2 y = (100 - dip) x 10, pulse 150 - 120.
    std::multiset<std::pair<double, double>> dips;
    for (const platform::DrawShape* s : pastLines(*f.graph().VSDraw1, kPastTrace)) {
        if (s->x2 == 190) {
            dips.insert({s->x2, s->y2});
        }
    }
    EXPECT_EQ(dips, (std::multiset<std::pair<double, double>>{{190, 110}, {190, 140}}));
    EXPECT_GE(pastLines(*f.graph().VSDraw2, kPastTrace).size(), 2u * 700);
    // Back at rest after 1 and 2 recovery samples: recovery lines at 542 and 543 on each graph,
    // with the hatch lines at 600 and 604.
    for (const platform::VSDraw* g : {f.graph().VSDraw1, f.graph().VSDraw2}) {
        const std::set<double> grey = pastFullHeight(*g, kPastMarkerGrey);
        for (const double x : {542, 543, 600, 604}) {
            EXPECT_TRUE(grey.contains(x)) << x;
        }
        for (const double x : {541, 544, 601, 602, 603, 605}) {
            EXPECT_FALSE(grey.contains(x)) << x;
        }
    }
    // The past series keep what was recorded.
    EXPECT_EQ(g_Cmp_Spo2[190], 86);

    EXPECT_EQ(g_Window_Samples, static_cast<int>(f.graph().VSDraw1->scaleWidth()));
    EXPECT_EQ(f.Picture1[0].scaleWidth(), f.graph().VSDraw1->scaleWidth());
    EXPECT_EQ(f.Picture1[1].scaleWidth(), f.graph().VSDraw1->scaleWidth());
    EXPECT_EQ(f.Picture1[2].scaleWidth(), f.graph().VSDraw2->scaleWidth());
    EXPECT_TRUE(pastCopied(f.Picture1[1], *f.graph().VSDraw1));
    EXPECT_TRUE(pastCopied(f.Picture1[2], *f.graph().VSDraw2));
    EXPECT_TRUE(pastCopied(f.Picture1[0], *f.graph().VSDraw3));
    EXPECT_TRUE(pastCopied(f.Picture2[0], f.VSDraw7[0]));
    EXPECT_TRUE(pastCopied(f.Picture2[2], f.VSDraw7[1]));
    for (int k = 0; k <= 8; ++k) {
        EXPECT_EQ(f.Label28[k].caption(), f.graph().Label3[k].caption()) << k;
    }
    EXPECT_EQ(f.Label28[0].caption(), "00:00 ");
    EXPECT_EQ(f.Label29[15].caption(), "歩行開始 10:03:00");
}

// A past test every 4 s over the shown test at 1 s is one joined trace at every fourth
// position, and its plot table holds its values, not "no value".
TEST_F(PastGraphWindow, AFourSecondPastTestOverAOneSecondTestShowsNoGaps) {
    testsupport::loadPastPair({4, "3", "6", "3", "2024/04/01", 89}, 1);
    const std::vector<int> recorded = g_Cmp_Spo2;
    pastCompare(f);

    const std::vector<const platform::DrawShape*> trace = pastLines(*f.graph().VSDraw1, kPastTrace);
    ASSERT_GE(trace.size(), 170u);
    for (const platform::DrawShape* s : trace) {
        EXPECT_EQ(s->x2 - s->x1, 4) << s->x1;
    }
    EXPECT_EQ(g_Cmp_Spo2, recorded);
    // Walk sample 10 of the 4-s test (45 + 10) lies at x = 220.
    EXPECT_EQ(g_Cmp_Plot_Spo2[220], 89);
    EXPECT_EQ(g_Cmp_Plot_Pulse[220], 120);
    EXPECT_EQ(g_Cmp_Plot_Time[220], "10:03:40");
}

// The past traces: black on the screen while comparing, red and blue on the screen redraw after
// printing; printed with one pixel less than the report's line width.
TEST_F(PastGraphWindow, TraceColoursAndPrintWidths) {
    struct Case {
        int black, printing, lineWidth;
        std::uint32_t spo2, pulse;
        double width;
    };
    const Case cases[] = {
        {1, 0, 3, kPastTrace, kPastTrace, 0}, {0, 0, 3, 0x0000FF, 0xFF0000, 0},
        {1, 1, 3, kPastTrace, kPastTrace, 2}, {1, 1, 1, kPastTrace, kPastTrace, 0},
        {1, 1, 0, kPastTrace, kPastTrace, 0},
    };
    for (const Case& c : cases) {
        Module1::Trend_Graph_Draw();
        testsupport::loadPastPair({1, "3", "6", "3", "2024/04/01", 89}, 1);
        f.compare().Compare_6mw_GF2();
        f.compare().Compare_6mw_Analysis();
        g_Cmp_Graph_Black = c.black;
        g_Print_Drawing = c.printing;
        g_Print_Line_Width = c.lineWidth;
        f.graph().WT_Make_Graph2();
        g_Print_Drawing = 0;
        const auto spo2 = pastLines(*f.graph().VSDraw1, c.spo2);
        const auto pulse = pastLines(*f.graph().VSDraw2, c.pulse);
        ASSERT_GE(spo2.size(), 700u) << c.black << c.printing << c.lineWidth;
        ASSERT_GE(pulse.size(), 700u);
        EXPECT_EQ(spo2.back()->penWidth, c.width) << c.lineWidth;
        EXPECT_EQ(pulse.back()->penWidth, c.width) << c.lineWidth;
        EXPECT_EQ(g_Graph_Color_01, QString::number(c.spo2));
        EXPECT_EQ(g_Graph_Color_02, QString::number(c.pulse));
    }
}

// The past test's whole recording in samples of the shown test's interval.
TEST_F(PastGraphWindow, ThePastRecordingsLength) {
    struct Case {
        const char *startDate, *endDate, *startTime, *endTime;
        int interval, samples;
    };
    const Case cases[] = {{"2024/05/01", "2024/05/01", "23:50:00", "00:10:00", 1, 1200},
                          {"2024/05/01", "2024/05/02", "23:50:00", "00:10:00", 1, 1200},
                          {"2024/05/01", "2024/05/01", "10:00:00", "10:20:01", 2, 600}};
    for (const Case& c : cases) {
        g_Cmp_Start_Date = c.startDate;
        g_Cmp_End_Date = c.endDate;
        g_Cmp_Start_Time = c.startTime;
        g_Cmp_End_Time = c.endTime;
        g_Sample_Interval = c.interval;
        f.graph().Compare_Auto_GF2();
        EXPECT_EQ(g_Cmp_Sample_Count, c.samples) << c.startTime << " " << c.endDate;
    }
}
