/*
 * Drives the graph page's reading controls with real mouse clicks on the loaded main window: the
 * axis spinners, the sample list that moves the cursor, and the Borg captions and window. The
 * controls take their state from globals and label captions, so the fixture sets both before each
 * test, and the tests read the results back from the same places. Pages have to be shown before
 * their controls are clicked; the spinner tests alone click without that step.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>

#include "GraphPageShown.h"
#include "MainWindowSupport.h"
#include "Reachability.h"
#include "ScreenPress.h"
#include "common/GraphCreateGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

// The main window with a window of 720 samples shown at the standard scale 100/80, 150/50.
class GraphReadingControls : public ::testing::Test {
protected:
    // The axis limits are put into the captions because a spinner steps from the caption it finds
    // there. The cursor starts at 50, a value none of the valid list rows below lead to.
    void SetUp() override {
        form = &testsupport::loadMainWindow();
        g_Window_First = 0;
        g_Window_Samples = 720;
        g_Full_Span_View = 0;
        g_BT_Adapter_Off = 1;
        g_Past_Test_State = 0;
        g_Pre_Rest_Shortfall_Keep = 0;
        g_Loaded_Pre_Rest_Shortfall = 0;
        g_Mouse_Plot_Pos = 50;
        form->graph().Label2->setCaption("100");
        form->graph().Label1->setCaption("80");
        form->graph().Label9->setCaption("150");
        form->graph().Label10->setCaption("50");
    }

    void spin(int index, bool up) {
        // Index 0 moves the upper SpO2 label, 1 the lower one and 2 the upper pulse label.
        platform::CSSpin& spinner = form->graph().CSSpin3[index];
        QTest::mouseClick(up ? spinner.upButton() : spinner.downButton(), Qt::LeftButton);
    }

    Form2* form = nullptr;
};

TEST_F(GraphReadingControls, SpinnersMoveTheAxisLabelsWithinTheirBounds) {
    platform::BeepRecorder beeps;
    // The bottom label steps by 2 and stops at 92 under a top of 100. The step that reaches 92
    // already beeps, and the refused one after it beeps again while the label stays.
    form->graph().Label1->setCaption("90");
    spin(1, true);
    EXPECT_EQ(form->graph().Label1->caption(), "92");
    EXPECT_EQ(g_Axis_Spo2_Bottom, 92);
    EXPECT_EQ(beeps.count(), 1);
    spin(1, true);
    EXPECT_EQ(form->graph().Label1->caption(), "92");
    EXPECT_EQ(beeps.count(), 2);

    form->graph().Label9->setCaption("120");
    form->graph().Label10->setCaption("100");
    // The global is set to match the caption, so the check after the refused step shows that
    // neither was changed. With the bottom at 100, a top of 120 can go no lower.
    g_Axis_Pulse_Top = 120;
    spin(2, false);
    EXPECT_EQ(form->graph().Label9->caption(), "120");
    EXPECT_EQ(g_Axis_Pulse_Top, 120);
    EXPECT_EQ(beeps.count(), 3);

    // Lowering the bottom to 80 first gives the top room to step from 100 to 98, and this free
    // step adds no beep.
    form->graph().Label1->setCaption("80");
    spin(0, false);
    EXPECT_EQ(form->graph().Label2->caption(), "98");
    EXPECT_EQ(g_Axis_Spo2_Top, 98);
    EXPECT_EQ(beeps.count(), 3);
}

TEST_F(GraphReadingControls, SpinnersWaitForAWindow) {
    platform::BeepRecorder beeps;
    // With no samples a click is ignored silently, unlike a refusal at a bound, which beeps.
    g_Window_Samples = 0;
    for (int i = 0; i <= 3; ++i) {
        spin(i, true);
        spin(i, false);
    }
    EXPECT_EQ(form->graph().Label2->caption(), "100");
    EXPECT_EQ(form->graph().Label1->caption(), "80");
    EXPECT_EQ(form->graph().Label9->caption(), "150");
    EXPECT_EQ(form->graph().Label10->caption(), "50");
    EXPECT_EQ(beeps.count(), 0);
}

TEST_F(GraphReadingControls, FirstSampleRowsPutTheCursorOnTheirSamples) {
    ASSERT_TRUE(testsupport::showGraphPage(*form));
    // The list as the sample-list button opens it, with rows of the test's own choosing.
    form->SSPanel6[3].setEnabled(true);
    ASSERT_TRUE(testsupport::click(form->SSPanel6[3]));
    ASSERT_TRUE(form->graph().List2->visible());
    form->graph().List2->clear();
    form->graph().List2->addItems(
        {"   No Spo2 PR  測定時刻", "", "    1   97  72 10:00:00", "    2   96  73 10:00:01"});
    // The cursor is the row's number less one plus the rest shortfall: row 2 holds number 1,
    // giving 0 without a shortfall and 1 with a shortfall of 1. The heading and the blank row
    // leave the cursor at 50.
    const struct {
        int row;
        int shortfall;
        int cursor;
    } cases[] = {{2, 0, 0}, {3, 0, 1}, {2, 1, 1}, {0, 0, 50}, {1, 0, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row * 10 + c.shortfall);
        // Reset for each case, or a click that does nothing would be judged against the previous
        // case's cursor.
        g_Mouse_Plot_Pos = 50;
        g_Pre_Rest_Shortfall_Keep = c.shortfall;
        platform::ListBox& list = *form->graph().List2;
        // The item's rectangle is in viewport coordinates, so the click has to go to the viewport
        // and not to the list itself.
        ASSERT_TRUE(
            testsupport::clickAt(*list.viewport(), list.visualItemRect(list.item(c.row)).center()));
        EXPECT_EQ(g_Mouse_Plot_Pos, c.cursor);
    }
    // The button toggles: the press that opened the list is matched by one that hides it.
    ASSERT_TRUE(testsupport::click(form->SSPanel6[3]));
    EXPECT_FALSE(form->graph().List2->visible());
}

}  // namespace

namespace {

// Both "Borg値" captions stand whole beside the Borg strips a made walk-test graph shows, and each
// takes its press, in both screen modes.
TEST_F(GraphReadingControls, BorgCaptionGivesTheScaleButtonBackAndTheBorgWindowClosesUnloaded) {
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(testsupport::showGraphPage(*form, mode));
        for (const int i : {0, 1}) {
            form->graph().Label35[i].setVisible(true);
        }
        for (const int i : {3, 4}) {
            form->VSDraw7[i].setVisible(true);
        }
        for (const int i : {0, 1}) {
            SCOPED_TRACE(i);
            const QString caption = reach::describe(form->graph().Label35[i]);
            // The check covers the whole window, so findings about other controls are passed over
            // and only those naming this caption fail.
            for (const reach::Finding& found : reach::checkWindow(*form)) {
                EXPECT_NE(found.control, caption) << found.problem.toStdString();
            }
            // Disabled first, so that the enabled state afterwards can come only from the click on
            // the caption.
            form->SSCommand6[0].setEnabled(false);
            ASSERT_TRUE(testsupport::click(form->graph().Label35[i]));
            EXPECT_TRUE(form->SSCommand6[0].enabled());
        }
    }

    // With no samples loaded the Borg window must still close on its button.
    g_Window_Samples = 0;
    ASSERT_TRUE(testsupport::showGraphPage(*form));
    form->testData().Frame49[0].setVisible(true);
    ASSERT_TRUE(testsupport::click(form->SSCommand6[1]));
    EXPECT_FALSE(form->testData().Frame49[0].visible());
}

}  // namespace
