#include "LiveSoundFixture.h"
#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/TrendGlobals.h"
#include "device/LiveReception.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/TestDataPage.h"
#include "mainwindow/TestOpening.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"

namespace {

using DeferredTimersWindow = livesound::LiveSoundTest;

// Each deferred click presses its button once, after the starting handler has returned.
TEST_F(DeferredTimersWindow, DeferredClicksPressTheirButtonsOnce) {
    form->graph().SSCommand11->setCaption(QStringLiteral("選 択"));
    // The protocol of the test last opened from the history list is the one set.
    form->opening().Opened_Pre_Rest_Minutes = g_Pre_Rest_Minutes.trimmed();
    form->opening().Opened_Walk_Minutes = g_Walk_Minutes.trimmed();
    form->opening().Opened_Post_Rest_Minutes = g_Post_Rest_Minutes.trimmed();
    form->live().Timer1->setEnabled(true);
    clock->advance(499);
    EXPECT_EQ(form->graph().SSCommand11->caption(), QStringLiteral("選 択"));
    clock->advance(1);
    EXPECT_EQ(form->graph().SSCommand11->caption(), QStringLiteral("開 始"));
    EXPECT_FALSE(form->live().Timer1->enabled());

    form->testData().Frame16[0].setVisible(true);
    form->testData().Frame16[1].setVisible(false);
    form->live().Timer28->setEnabled(true);
    clock->advance(500);
    EXPECT_TRUE(form->testData().Frame16[1].visible());
    EXPECT_FALSE(form->testData().Frame16[0].visible());
    EXPECT_FALSE(form->live().Timer28->enabled());
}

// The opened test is redrawn in its span only when its drawing reaches past the walk end and
// the span button can be pressed: two presses, the span as it was.
TEST_F(DeferredTimersWindow, OpenedTestRedrawsItsSpanWhenItPassesTheWalkEnd) {
    struct Case {
        double extent;
        bool enabled;
        bool pressed;
    };
    for (const Case& c :
         {Case{120.6, true, true}, Case{100.0, true, false}, Case{120.6, false, false}}) {
        SCOPED_TRACE(c.extent);
        g_Window_Samples = 600;
        g_Band_Walk_End = 100;
        g_Trend_X_Extent = c.extent;
        g_Full_Span_View = 7;
        form->SSCommand6[4].setCaption(QStringLiteral("歩行テスト グラフ"));
        form->SSCommand6[4].setEnabled(c.enabled);
        form->live().Timer29->setEnabled(true);
        clock->advance(50);
        EXPECT_FALSE(form->live().Timer29->enabled());
        EXPECT_EQ(form->SSCommand6[4].caption(), QStringLiteral("歩行テスト グラフ"));
        EXPECT_EQ(g_Full_Span_View, c.pressed ? 0 : 7);
    }
}

// Waits and the button lock: each one-shot ends after its interval; the lock gives the rest
// button back.
TEST_F(DeferredTimersWindow, WaitBoundsAndTheButtonLockStopThemselves) {
    form->live().Timer20->setInterval(20000);
    form->live().Timer20->setEnabled(true);
    form->live().Timer31[0].setInterval(3000);
    form->live().Timer31[0].setEnabled(true);
    form->live().SSCommand30[0].setEnabled(false);
    form->live().SSCommand30[0].setForeColor(platform::rgb(255, 128, 0));
    form->live().Timer31[1].setEnabled(true);
    clock->advance(2999);
    EXPECT_TRUE(form->live().Timer31[0].enabled());
    clock->advance(1);
    EXPECT_FALSE(form->live().Timer31[0].enabled());
    clock->advance(2000);
    EXPECT_FALSE(form->live().Timer31[1].enabled());
    EXPECT_TRUE(form->live().SSCommand30[0].enabled());
    EXPECT_EQ(form->live().SSCommand30[0].foreColor(), 0u);
    EXPECT_TRUE(form->live().Timer20->enabled());
    clock->advance(15000);
    EXPECT_FALSE(form->live().Timer20->enabled());

    form->reception().Timer24->restart(1200);
    clock->advance(1199);
    EXPECT_TRUE(form->reception().Timer24->enabled());
    clock->advance(1);
    EXPECT_FALSE(form->reception().Timer24->enabled());
}

// A held step button: nothing for a second, then a step one larger every 100 ms, up to 200.
TEST_F(DeferredTimersWindow, HeldStepButtonRepeatsWithGrowingSteps) {
    g_Sample_Count = 1000000;
    g_Mouse_Plot_Pos = 0;
    form->graph().Step_Button = 2;
    form->graph().Step_Width = 1;
    form->graph().Timer32[0].setEnabled(true);
    clock->advance(999);
    EXPECT_FALSE(form->graph().Timer32[1].enabled());
    clock->advance(1);
    EXPECT_FALSE(form->graph().Timer32[0].enabled());
    EXPECT_TRUE(form->graph().Timer32[1].enabled());
    EXPECT_EQ(form->graph().Timer32[1].interval(), 100);
    clock->advance(2000);
    EXPECT_EQ(form->graph().Step_Width, 21);
    clock->advance(60000);
    EXPECT_EQ(form->graph().Step_Width, 200);
}

}  // namespace
