#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "MainWindowSupport.h"
#include "TestFolder.h"
#include "graphs/CursorStep.h"
#include "graphs/GraphCreateGlobals.h"
#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "shell/Globals.h"
#include "store/Globals.h"

namespace {

using graphs::step::cursorStep;
using graphs::step::restPointInWalk;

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

class CursorStepWindow : public testing::Test {
protected:
    void SetUp() override {
        clock = &testsupport::useVirtualClock(QDateTime(QDate(2024, 5, 20), QTime(10, 0, 0)));
        f.SSCommand7->setCaption(QString());
        f.SSCommand11->setForeColor(platform::syscolor::kButtonText);
        f.SSCommand4->setForeColor(platform::syscolor::kButtonText);
        f.Step_Buttons_Rest();
        g_Sample_Count = 100000;
        g_Mouse_Plot_Pos = 1000;
    }
    void TearDown() override { f.Step_Buttons_Rest(); }

    Form2& f = testsupport::loadMainWindow();
    platform::VirtualClock* clock = nullptr;
    platform::BeepRecorder beeps;
};

TEST_F(CursorStepWindow, HeldButtonStepsOnceThenPausesThenSpeedsUp) {
    f.SSPanel9_MouseDown(2);
    EXPECT_EQ(g_Mouse_Plot_Pos, 1001);
    EXPECT_EQ(f.SSPanel9[2].backColor(), 0xC0C0C0u);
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

    f.SSPanel9_MouseUp();
    const int released = g_Mouse_Plot_Pos;
    clock->advance(1000);
    EXPECT_EQ(g_Mouse_Plot_Pos, released);
    EXPECT_EQ(f.Step_Width, 1);
    EXPECT_EQ(f.SSPanel9[2].backColor(), platform::syscolor::kButtonFace);
}

TEST_F(CursorStepWindow, HeldButtonStopsAtTheEndWithABeepAndAYellowPanel) {
    g_Sample_Count = 1010;
    f.SSPanel9_MouseDown(2);
    clock->advance(1000 + 4 * 100);  // 1001, 1003, 1006, 1010: the end
    EXPECT_EQ(g_Mouse_Plot_Pos, 1010);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(f.SSPanel9[2].backColor(), 0x00FFFFu);
    EXPECT_FALSE(f.Timer32[1].enabled());
    clock->advance(5000);
    EXPECT_EQ(g_Mouse_Plot_Pos, 1010);
    EXPECT_EQ(beeps.count(), 1);

    g_Mouse_Plot_Pos = 3;
    for (int i = 0; i < 3; ++i) {
        f.Command12_Click(0);
    }
    EXPECT_EQ(g_Mouse_Plot_Pos, 0);
    EXPECT_EQ(beeps.count(), 2);
    EXPECT_EQ(f.SSPanel9[0].backColor(), 0x00FFFFu);
}

TEST_F(CursorStepWindow, ArrowKeysStepOnlyOnTheGraphPage) {
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.Text4->setFocus();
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
