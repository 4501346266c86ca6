#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <vector>

#include "RtBorgWindowFixture.h"
#include "common/LiveGlobals.h"
#include "common/RtLogGlobals.h"
#include "common/SettingsGlobals.h"
#include "live/form5.h"
#include "platform/Drawing.h"
#include "store/ShownTest.h"

namespace {

using platform::DrawShape;
using rtborg::RtBorgWindowTest;

constexpr unsigned kStripYellow = 65535;
constexpr unsigned kStripOrange = 8438015;
constexpr unsigned kStripLightGrey = 14737632;

using form5Indicator = RtBorgWindowTest;

struct StripSpan {
    double from;
    double to;
    unsigned colour;
    bool operator==(const StripSpan&) const = default;
};

std::ostream& operator<<(std::ostream& out, const StripSpan& s) {
    return out << "[" << s.from << ", " << s.to << "] " << s.colour;
}

// The full-height boxes of one progress colour each, as drawn.
std::vector<StripSpan> stripProgressSpans(const platform::Drawing& d) {
    std::vector<StripSpan> spans;
    for (const DrawShape& s : testsupport::shapesOf(d, DrawShape::Kind::Rectangle)) {
        if (s.y1 == 800 && s.y2 == 0 && s.penColor == s.brushColor) {
            spans.push_back({s.x1, s.x2, s.penColor});
        }
    }
    return spans;
}

std::vector<double> stripLinesX(const platform::Drawing& d, unsigned colour, double penWidth) {
    std::vector<double> xs;
    for (const DrawShape& s : testsupport::shapesOf(d, DrawShape::Kind::Line)) {
        if (s.penColor == colour && s.penWidth == penWidth) {
            xs.push_back(s.x1);
        }
    }
    return xs;
}

// T = 3, 6, 12, 13 minutes: 6, 4, 2, 2 units a second, axes 1080, 1440, 1440, 1560 wide.
TEST_F(form5Indicator, UnitAndWidthByRunLength) {
    struct Case {
        int pre, walk, post;
        int unit;
        double width;
    };
    for (const Case& c : {Case{1, 1, 1, 6, 1080}, Case{2, 2, 2, 4, 1440}, Case{3, 6, 3, 2, 1440},
                          Case{3, 6, 4, 2, 1560}}) {
        SCOPED_TRACE(c.pre + c.walk + c.post);
        w->m_Pre_Rest_Min = c.pre;
        w->m_Walk_Min = c.walk;
        w->m_Post_Rest_Min = c.post;
        tick(10);
        EXPECT_EQ(w->VSDraw1->scaleWidth(), c.width);
        EXPECT_EQ(w->VSDraw1->scaleHeight(), 800);
        const std::vector<StripSpan> spans = stripProgressSpans(*w->VSDraw1);
        ASSERT_EQ(spans.size(), 1u);
        EXPECT_EQ(spans[0], (StripSpan{0, 10.0 * c.unit, kStripYellow}));
    }
}

// 3/6/3 at its end: the walk spans x 360 to 1080, the rests are hatched every 10 units, the
// minutes ticked every 120 with grid lines at walk minutes 4 to 8.
TEST_F(form5Indicator, WalkSpanHatchingAndTicks) {
    tick(720);
    EXPECT_EQ(stripProgressSpans(*w->VSDraw1),
              (std::vector<StripSpan>{
                  {0, 360, kStripYellow}, {361, 1080, kStripOrange}, {1081, 1440, kStripYellow}}));
    const std::vector<double> hatch = stripLinesX(*w->VSDraw1, 32896, 0);
    ASSERT_EQ(hatch.size(), 74u);
    EXPECT_EQ(hatch[1], 10);
    EXPECT_EQ(hatch[36], 360);
    EXPECT_EQ(hatch[37], 1080);
    std::vector<double> ticks = stripLinesX(*w->VSDraw1, 4210752, 5);
    ASSERT_EQ(ticks.size(), 13u);
    EXPECT_EQ(ticks[6], 720);
    EXPECT_EQ(stripLinesX(*w->VSDraw1, 12632256, 1),
              (std::vector<double>{480, 600, 720, 840, 960}));
}

// t = 0 shows one yellow line at x = 0; past the planned end the axis widens and light grey
// fills the strip to its right edge.
TEST_F(form5Indicator, ProgressAtStartAndPastTheEnd) {
    tick(0);
    EXPECT_EQ(stripProgressSpans(*w->VSDraw1), (std::vector<StripSpan>{{0, 0, kStripYellow}}));
    tick(3600);
    EXPECT_EQ(w->VSDraw1->scaleWidth(), 7200);
    const std::vector<StripSpan> spans = stripProgressSpans(*w->VSDraw1);
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[3], (StripSpan{1441, 7200, kStripLightGrey}));
}

// The stop marker in both walk-stop modes; grey progress after it only when the stop ends the
// walk.
TEST_F(form5Indicator, WalkStopMarker) {
    w->m_Stop_Marker_X = 600;
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        g_Walk_Stop_Mode = mode;
        tick(400);
        EXPECT_EQ(stripLinesX(*w->VSDraw1, 8421631, 8), std::vector<double>{600});
        EXPECT_EQ(stripProgressSpans(*w->VSDraw1).back().colour,
                  mode == 1 ? 8421504u : kStripOrange);
    }
}

// A closed rest's band ends at its end; an open one reaches two units past the progress and
// gets a line at its start. Comments after the first free slot are not drawn.
TEST_F(form5Indicator, RestBandsAndCommentMarks) {
    w->m_Rest_Count = 2;
    w->m_Rest_Start_X[1] = 400;
    w->m_Rest_End_X[1] = 500;
    w->m_Rest_Start_X[2] = 700;
    w->m_Rest_End_X[2] = 0;
    g_Comment_Time[1] = 450;
    g_Comment_Time[2] = 0;
    g_Comment_Time[3] = 460;
    tick(400);
    std::vector<StripSpan> bands;
    for (const DrawShape& s : shapes(*w->VSDraw1, DrawShape::Kind::Rectangle)) {
        if (s.brushColor == 12648384) {
            bands.push_back({s.x1, s.x2, s.brushColor});
        }
    }
    EXPECT_EQ(bands, (std::vector<StripSpan>{
                         {400, 500, 12648384}, {0, 0, 12648384}, {700, 802, 12648384}}));
    EXPECT_EQ(g_Break_Start_Pos[1], 400);
    EXPECT_EQ(g_Break_End_Pos[1], 500);
    const std::vector<double> restLines = stripLinesX(*w->VSDraw1, 12632256, 0);
    EXPECT_EQ(restLines.front(), 400);
    EXPECT_EQ(restLines.back(), 700);
    EXPECT_EQ(stripLinesX(*w->VSDraw1, 49152, 10), std::vector<double>{450});
}

// Orange marks at the prompt minutes of the run, on the minute positions.
TEST_F(form5Indicator, BorgPromptMarks) {
    g_Borg_Input_Minutes.fill(0);
    g_Borg_Input_Minutes[3] = 1;
    g_Borg_Input_Minutes[26] = 1;
    g_Borg_Input_Minutes[51] = 1;
    tick(10);
    EXPECT_EQ(stripLinesX(*w->VSDraw1, 33023, 8), (std::vector<double>{360, 600, 1320}));
}

// 3/6/3 (f = 2, S = 720): the chest marker of slot 25 at x = 480, 18 wide and 0.14 F high; "5"
// centred at half height; a zero white just above the foot, the slot "0" again; an equal legs
// value inside the chest marker, a different one as large.
TEST_F(form5Indicator, BorgChartMarkers) {
    g_Borg_Legs_Mode = 0;
    g_RT_Borg_Chest[25] = QStringLiteral("5");
    g_RT_Borg_Legs[25] = QStringLiteral("5");
    g_RT_Borg_Chest[26] = QStringLiteral("0");
    g_RT_Borg_Legs[26] = QStringLiteral("4");
    tick(400);
    const std::vector<DrawShape> marks = shapes(*w->VSDraw1, DrawShape::Kind::Ellipse);
    ASSERT_EQ(marks.size(), 4u);
    const DrawShape& chest = marks[0];
    EXPECT_EQ((chest.x1 + chest.x2) / 2, 480);
    EXPECT_DOUBLE_EQ(chest.x2 - chest.x1, 18);
    EXPECT_DOUBLE_EQ(chest.y2 - chest.y1, 0.14 * 800);
    EXPECT_DOUBLE_EQ((chest.y1 + chest.y2) / 2, 400);
    EXPECT_EQ(chest.brushColor, 8421631u);
    const DrawShape& zero = marks[1];
    EXPECT_EQ((zero.x1 + zero.x2) / 2, 600);
    EXPECT_DOUBLE_EQ((zero.y1 + zero.y2) / 2, 800 - 0.1 * 800 / 10);
    EXPECT_EQ(zero.brushColor, 16777215u);
    EXPECT_EQ(g_RT_Borg_Chest[26], QStringLiteral("0"));
    const DrawShape& equalLegs = marks[2];
    EXPECT_DOUBLE_EQ(equalLegs.x2 - equalLegs.x1, 16);
    EXPECT_EQ(equalLegs.brushColor, 16761024u);
    EXPECT_DOUBLE_EQ(marks[3].x2 - marks[3].x1, 18);
}

// Before a run every slot awaits a value: no marker.
TEST_F(form5Indicator, NoMarkersBeforeARun) {
    g_RT_Borg_Chest.fill(QStringLiteral("100"));
    g_RT_Borg_Legs.fill(QStringLiteral("100"));
    g_Borg_Legs_Mode = 0;
    tick(0);
    EXPECT_TRUE(shapes(*w->VSDraw1, DrawShape::Kind::Ellipse).empty());
}

// New phase minutes: the strip drawn again, the phase text built, the Borg minute step skipped.
TEST_F(form5Indicator, PhaseMinutesRedraw) {
    w->Label1[3].setCaption(QStringLiteral("00:01:00"));
    w->Hoko_jikan_dsp();
    EXPECT_EQ(w->m_Phase_Minutes_Text, QStringLiteral("3 分 - 6 分 - 3 分"));
    EXPECT_EQ(w->m_Graph_Width, 1440);
    EXPECT_EQ(w->m_Redraw_Only, 0);
    EXPECT_EQ(w->m_Borg_Minute, 100);
    EXPECT_TRUE(w->VSDraw2->displayList().empty());
    EXPECT_EQ(stripLinesX(*w->VSDraw1, 4210752, 5).size(), 26u);
}

}  // namespace
