#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "GraphPageShown.h"
#include "MainWindowSupport.h"
#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/GraphCreateGlobals.h"
#include "graphs/CursorStep.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "store/ShownSeries.h"

namespace {

using graphs::step::cursorStep;
using graphs::step::restPointInWalk;
using testsupport::click;
using testsupport::pressDown;
using testsupport::releaseUp;

TEST(CursorStep, StopsAtEitherEndOfTheRecording) {
    const struct {
        int pos, width;
        bool forward;
        int pos2;
        bool atEnd;
    } cases[] = {
        {5, 1, false, 4, false},     {1, 1, false, 0, true},
        {3, 10, false, 0, true},     {0, 1, false, 0, true},
        {718, 1, true, 719, false},  {719, 1, true, 720, true},
        {700, 200, true, 720, true}, {720, 1, true, 720, true},
        {10, 0, true, 10, false},    {2147483600, 200, true, 720, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos << (c.forward ? " + " : " - ") << c.width);
        const graphs::step::Result r = cursorStep(c.pos, c.width, c.forward, 720);
        EXPECT_EQ(r.pos, c.pos2);
        EXPECT_EQ(r.atEnd, c.atEnd);
    }
}

// The long-recording cursor reaches either end of its range without stopping there: only a
// step that would pass a bound is an end.
TEST(CursorStep, PastBoundEndsOnlyBeyondTheRange) {
    using graphs::step::EndAt;
    const struct {
        int pos, width;
        bool forward;
        int pos2;
        bool atEnd;
    } cases[] = {
        {1, 1, false, 0, false},   {0, 1, false, 0, true},     {3, 10, false, 0, true},
        {10, 0, false, 10, false}, {718, 2, true, 720, false}, {718, 3, true, 720, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos << (c.forward ? " + " : " - ") << c.width);
        const graphs::step::Result r = cursorStep(c.pos, c.width, c.forward, 720, EndAt::PastBound);
        EXPECT_EQ(r.pos, c.pos2);
        EXPECT_EQ(r.atEnd, c.atEnd);
    }
}

// 2 s per sample, 3 minutes of rest and a 6-minute walk: the walk lies between 90 and 270.
TEST(CursorStep, RestPointMustLieStrictlyInsideTheWalk) {
    const std::pair<int, bool> cases[] = {{90, false},  {91, true}, {269, true},
                                          {270, false}, {0, false}, {400, false}};
    for (const auto& [pos, inside] : cases) {
        EXPECT_EQ(restPointInWalk(pos, 3, 6, 2), inside) << pos;
    }
    EXPECT_FALSE(restPointInWalk(100, 3, 6, 0));
}

// The main window shown on its graph page, a recording of many samples behind the cursor.
class CursorStepWindow : public testing::Test {
protected:
    void SetUp() override {
        clock = &testsupport::useVirtualClock(QDateTime(QDate(2024, 5, 20), QTime(10, 0, 0)));
        f.graph().SSCommand7->setCaption(QString());
        f.graph().SSCommand11->setForeColor(platform::syscolor::kButtonText);
        f.graph().SSCommand4->setForeColor(platform::syscolor::kButtonText);
        f.graph().Step_Buttons_Rest();
        g_Sample_Count = 100000;
        g_Mouse_Plot_Pos = 1000;
        ASSERT_TRUE(testsupport::showGraphPage(f));
    }
    void TearDown() override { f.graph().Step_Buttons_Rest(); }

    Form2& f = testsupport::loadMainWindow();
    platform::VirtualClock* clock = nullptr;
    platform::BeepRecorder beeps;
};

TEST_F(CursorStepWindow, HeldButtonStepsOnceThenPausesThenSpeedsUp) {
    ASSERT_TRUE(pressDown(f.graph().SSPanel9[2]));
    EXPECT_EQ(g_Mouse_Plot_Pos, 1001);
    EXPECT_EQ(f.graph().SSPanel9[2].backColor(), 0xC0C0C0u);
    clock->advance(1000);
    EXPECT_EQ(g_Mouse_Plot_Pos, 1001);
    for (int width : {2, 3, 4}) {
        const int before = g_Mouse_Plot_Pos;
        clock->advance(100);
        EXPECT_EQ(g_Mouse_Plot_Pos - before, width);
    }
    clock->advance(100 * 300);
    const int before = g_Mouse_Plot_Pos;
    clock->advance(100);
    EXPECT_EQ(g_Mouse_Plot_Pos - before, 200);
    EXPECT_EQ(beeps.count(), 0);

    ASSERT_TRUE(releaseUp(f.graph().SSPanel9[2]));
    const int released = g_Mouse_Plot_Pos;
    clock->advance(1000);
    EXPECT_EQ(g_Mouse_Plot_Pos, released);
    EXPECT_EQ(f.graph().Step_Width, 1);
    EXPECT_EQ(f.graph().SSPanel9[2].backColor(), platform::syscolor::kButtonFace);
}

TEST_F(CursorStepWindow, HeldButtonStopsAtTheEndWithABeepAndAYellowPanel) {
    g_Sample_Count = 1010;
    ASSERT_TRUE(pressDown(f.graph().SSPanel9[2]));
    clock->advance(1000 + 4 * 100);  // 1001, 1003, 1006, 1010: the end
    EXPECT_EQ(g_Mouse_Plot_Pos, 1010);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(f.graph().SSPanel9[2].backColor(), 0x00FFFFu);
    EXPECT_FALSE(f.graph().Timer32[1].enabled());
    clock->advance(5000);
    EXPECT_EQ(g_Mouse_Plot_Pos, 1010);
    EXPECT_EQ(beeps.count(), 1);
    ASSERT_TRUE(releaseUp(f.graph().SSPanel9[2]));
}

// "<<" and ">>" step by one sample and stop at either end with a beep and the yellow panel of
// their direction.
TEST_F(CursorStepWindow, StepButtonsMoveOneSampleAndStopAtTheEnds) {
    g_Sample_Count = 720;
    const struct {
        int index, from;
        int presses, to, beeps;
    } cases[] = {{2, 500, 2, 502, 0}, {0, 3, 3, 0, 1}, {0, 0, 1, 0, 1}, {2, 719, 2, 720, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " from " << c.from);
        const platform::BeepRecorder stepBeeps;
        f.graph().Step_Buttons_Rest();
        g_Mouse_Plot_Pos = c.from;
        for (int i = 0; i < c.presses; ++i) {
            ASSERT_TRUE(click(f.graph().Command12[c.index]));
        }
        EXPECT_EQ(g_Mouse_Plot_Pos, c.to);
        EXPECT_EQ(stepBeeps.count(), c.beeps);
        EXPECT_EQ(f.graph().SSPanel9[c.index].backColor(),
                  c.beeps ? 0x00FFFFu : platform::syscolor::kButtonFace);
    }
}

TEST_F(CursorStepWindow, ArrowKeysStepOnlyOnTheGraphPage) {
    f.live().Text4->setFocus();
    const struct {
        int page;
        Qt::Key key;
        int pos;
    } cases[] = {
        {1, Qt::Key_Right, 1001}, {1, Qt::Key_Left, 999},  {1, Qt::Key_Up, 1000},
        {0, Qt::Key_Right, 1000}, {2, Qt::Key_Left, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        g_Mouse_Plot_Pos = 1000;
        f.Tab1_Click_Skip = 1;
        g_Tab_Click_Skip = 1;
        f.SSTab1->setTab(c.page);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, c.key);
        EXPECT_EQ(g_Mouse_Plot_Pos, c.pos);
    }
}

}  // namespace
