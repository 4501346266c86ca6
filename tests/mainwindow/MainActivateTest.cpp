/*
 * Drives the real main window through activation and resizing, and checks what each does to its
 * controls and to the globals. Every test starts from activatedWindow or shownWindow, which put
 * the shared globals back to known values; a test then changes the few it cares about, triggers
 * the event and reads the result. The globals outlive a test, so that order matters: a value set
 * before the helper runs would be overwritten. Activation tests call activate directly, while
 * resize tests need a shown window and a real change of size.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTimer>

#include "MainWindowSupport.h"
#include "common/EventFlags.h"
#include "common/LiveGlobals.h"
#include "common/MS_Form3.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/ProtocolGlobals.h"
#include "common/ScreenModeState.h"
#include "common/WindowRequests.h"
#include "device/Form12.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/TestDataPage.h"
#include "store/ParamGlobals.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace {

// The main window without its start-up work, on the standard screen with a 3-6-3 protocol.
Form2& activatedWindow() {
    Form2& f = testsupport::loadMainWindow();
    g_Live_Running = 0;
    g_Show_Download_Pending = 0;
    g_Screen_Mode = 1;
    g_Skip_Next_Event = 0;
    g_Suppress_Events = 0;
    g_Activate_Request = QString();
    g_Borg_Scale_Max = 0;
    g_Pre_Rest_Steps = 3;
    g_Walk_Steps = 6;
    g_Post_Rest_Steps = 3;
    g_Borg_Chest_Values = {};
    g_Borg_Leg_Values = {};
    g_Data_Folder = "data/";
    QDir().mkpath("data");
    return f;
}

using testsupport::activate;

// A shown window takes its resize events at once.
Form2& shownWindow() {
    Form2& f = activatedWindow();
    f.showForm(false);
    return f;
}

// Each call widens the window by 10 pixels, because Qt sends no resize event when the size stays
// the same. Calling it twice in one test therefore gives two events.
void resize(Form2& f) {
    f.resize(f.width() + 10, f.height());
}

// Closes the download window each time the activation shows it modally, counting the showings
// and noting whether the request was already cleared then.
class DownloadCloser {
public:
    // Showing a modal window blocks the caller in a nested event loop, so the test cannot close it
    // in a later statement. The timer keeps firing inside that loop and hides the window from
    // there. The object must therefore exist before activate is called.
    DownloadCloser() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // The loaded check comes first, so that polling does not reach for the window before
            // the activation has loaded it.
            if (Forms::Form12_Loaded() && Forms::Form12().isModalShown()) {
                ++shown;
                clearedBefore = g_Show_Download_Pending == 0;
                Forms::Form12().hideForm();
            }
        });
        m_timer.start(5);
    }

    int shown = 0;
    bool clearedBefore = false;

private:
    // The connection ends with its sender, so as a member the timer cannot call the lambda after
    // this object is gone.
    QTimer m_timer;
};

}  // namespace

TEST(MainActivate, LiveMeasurementLeavesEveryRequestWaiting) {
    Form2& f = activatedWindow();
    // The call alone loads the window, which the first activation must leave loaded and the second
    // must unload.
    Forms::MS_Form3();
    g_Live_Running = 1;
    g_Activate_Request = "1_12";
    g_Show_Download_Pending = 1;
    f.Image1->setBorderStyle(platform::Image::NoBorder);
    f.SSPanel7->setEnabled(false);
    activate(f);
    EXPECT_EQ(g_Activate_Request, "1_12");
    EXPECT_EQ(g_Show_Download_Pending, 1);
    EXPECT_TRUE(Forms::MS_Form3_Loaded());
    EXPECT_EQ(f.Image1->borderStyle(), platform::Image::NoBorder);
    EXPECT_FALSE(f.SSPanel7->enabled());

    // The download request is withdrawn before the second activation, since no DownloadCloser runs
    // here and a modal window would block the test.
    g_Live_Running = 0;
    g_Show_Download_Pending = 0;
    activate(f);
    EXPECT_FALSE(Forms::MS_Form3_Loaded());
    EXPECT_EQ(f.Image1->borderStyle(), platform::Image::FixedSingle);
    EXPECT_TRUE(f.SSPanel7->enabled());
    EXPECT_TRUE(f.SSFrame4->enabled());
    EXPECT_EQ(f.mousePointer(), platform::Form::DefaultPointer);
}

TEST(MainActivate, LiveEntryRequestClosesTheMainTabsOnce) {
    Form2& f = activatedWindow();
    // The spaces around the request show that it is still recognised when padded.
    g_Activate_Request = " 1_12 ";
    f.SSTab3->setTab(2);
    activate(f);
    EXPECT_EQ(g_Activate_Request, "");
    for (int i = 0; i <= 3; ++i) {
        EXPECT_FALSE(f.SSPanel10[i].enabled());
    }
    EXPECT_EQ(f.SSTab3->tab(), 0);
    EXPECT_EQ(f.SSTab3->tabCaption(1), QString(28, ' '));

    // Reopening one panel by hand shows that the request was used up: a second activation acting
    // on it would close the panel again.
    f.SSPanel10[3].setEnabled(true);
    activate(f);
    EXPECT_TRUE(f.SSPanel10[3].enabled());
}

TEST(MainActivate, DownloadRequestOpensTheDownloadWindowOnce) {
    Form2& f = activatedWindow();
    g_Show_Download_Pending = 1;
    DownloadCloser closer;
    activate(f);
    EXPECT_EQ(closer.shown, 1);
    EXPECT_TRUE(closer.clearedBefore);
    EXPECT_EQ(g_Show_Download_Pending, 0);
    // The steps after the download window still ran.
    EXPECT_EQ(f.mousePointer(), platform::Form::DefaultPointer);
    EXPECT_TRUE(f.SSPanel7->enabled());

    activate(f);
    EXPECT_EQ(closer.shown, 1);
}

TEST(MainActivate, DownloadListIsEnabledAndItsWindowLoadedHidden) {
    Form2& f = activatedWindow();
    Forms::Form12().Frame5->setEnabled(false);
    activate(f);
    EXPECT_TRUE(Forms::Form12().Frame5->enabled());

    // With the window unloaded, activation has to load it again to enable the frame, yet must not
    // show it.
    Forms::Form12().unload();
    activate(f);
    ASSERT_TRUE(Forms::Form12_Loaded());
    EXPECT_FALSE(Forms::Form12().isVisible());
    EXPECT_TRUE(Forms::Form12().Frame5->enabled());
}

TEST(MainActivate, BorgScaleRowFollowsTheScaleMaximum) {
    Form2& f = activatedWindow();
    f.testData().Frame49[1].setWidthTwips(11535);
    // The width is read back because the expected values must rest on what the frame really holds.
    // For 11535 the quotient by 14 rounds to 824, so a label is about 783 twips wide and
    // Label70[22] starts near 977. Rounding comes before the factor 0.95.
    const int width = f.testData().Frame49[1].widthTwips();
    activate(f);
    // Positions and widths are whole pixels of 15 twips.
    EXPECT_NEAR(f.live().Label70[23].leftTwips(), 100, 15);
    EXPECT_NEAR(f.live().Label70[22].leftTwips(), 100 + 1.12 * 0.95 * qRound(width / 14.0), 15);
    EXPECT_NEAR(f.live().Label70[10].widthTwips(), 0.95 * qRound(width / 14.0), 15);
    for (int i = 0; i <= 9; ++i) {
        EXPECT_FALSE(f.live().Label70[i].visible()) << i;
    }

    // With a maximum of 1 the ten labels 0 to 9 appear, between Label70[12] and Label70[10], and
    // the row starts at 200 instead of 100.
    g_Borg_Scale_Max = 1;
    activate(f);
    for (int i = 0; i <= 9; ++i) {
        EXPECT_TRUE(f.live().Label70[i].visible()) << i;
    }
    EXPECT_GT(f.live().Label70[0].leftTwips(), f.live().Label70[12].leftTwips());
    EXPECT_GT(f.live().Label70[10].leftTwips(), f.live().Label70[9].leftTwips());
    EXPECT_NEAR(f.live().Label70[23].leftTwips(), 200, 15);

    // Any other setting leaves the row as it stands.
    const int star = f.live().Label70[10].leftTwips();
    g_Borg_Scale_Max = 2;
    // The frame is narrowed as well, because a new layout at the old width could give the same
    // position and prove nothing.
    f.testData().Frame49[1].setWidthTwips(5000);
    activate(f);
    EXPECT_EQ(f.live().Label70[10].leftTwips(), star);
}

TEST(MainActivate, StandardScreenSetsTheChartFontAndBorgChartsShowWithTheirCaption) {
    Form2& f = activatedWindow();
    // Mode 0 must leave the font size alone, and the hidden caption must keep the chart hidden.
    // The second half reverses both conditions.
    g_Screen_Mode = 0;
    f.VSDraw7[0].setFontSize(10);
    f.graph().Label35[0].setVisible(false);
    f.VSDraw7[3].setVisible(false);
    activate(f);
    EXPECT_EQ(f.VSDraw7[0].fontSize(), 10);
    EXPECT_FALSE(f.VSDraw7[3].visible());

    g_Screen_Mode = 1;
    f.graph().Label35[0].setVisible(true);
    activate(f);
    for (const int i : {0, 1, 3, 4}) {
        EXPECT_EQ(f.VSDraw7[i].fontSize(), 52) << i;
    }
    EXPECT_TRUE(f.VSDraw7[3].visible());
    EXPECT_TRUE(f.VSDraw7[4].visible());
}

// The boxes form three blocks starting at 0, 25 and 50. The first opens one more box than its step
// count, the others exactly as many: 3-6-3 opens 0 to 3, 25 to 30 and 50 to 52, while 0-0-2 opens
// 0, 50 and 51.
TEST(MainResize, BorgBoxesOutsideTheProtocolAreZeroedGreyAndClosed) {
    struct Case {
        int pre, walk, post;
        std::vector<int> open;
    };
    const Case cases[] = {
        {3, 6, 3, {0, 1, 2, 3, 25, 26, 27, 28, 29, 30, 50, 51, 52}},
        {0, 0, 2, {0, 50, 51}},
    };
    for (const Case& c : cases) {
        Form2& f = shownWindow();
        g_Pre_Rest_Steps = c.pre;
        g_Walk_Steps = c.walk;
        g_Post_Rest_Steps = c.post;
        // Every box and stored value starts non-zero, so a zero afterwards can only come from the
        // resize. Using 5 for one set and 4 for the other would reveal a mix-up between them.
        for (int i = 0; i <= 74; ++i) {
            f.testData().Text10[i].setText("5");
            f.testData().Text14[i].setText("4");
            g_Borg_Chest_Values[i] = 5;
            g_Borg_Leg_Values[i] = 4;
        }
        resize(f);
        for (int i = 0; i <= 74; ++i) {
            const bool open = std::find(c.open.begin(), c.open.end(), i) != c.open.end();
            EXPECT_EQ(f.testData().Text10[i].enabled(), open) << i;
            EXPECT_EQ(f.testData().Text14[i].enabled(), open) << i;
            EXPECT_EQ(f.testData().Text10[i].text(), open ? "5" : "0") << i;
            EXPECT_EQ(f.testData().Text14[i].text(), open ? "4" : "0") << i;
            EXPECT_EQ(g_Borg_Chest_Values[i], open ? 5 : 0) << i;
            EXPECT_EQ(g_Borg_Leg_Values[i], open ? 4 : 0) << i;
            EXPECT_EQ(f.testData().Text10[i].backColor(),
                      open ? platform::syscolor::kWindowBackground : 0xE0E0E0u)
                << i;
            EXPECT_EQ(f.testData().Text14[i].foreColor(), open ? 0u : 0xE0E0E0u) << i;
        }
    }
}

TEST(MainResize, HistoryGridMakesRoomForTheOpenFileOperationsAndIsReadAgain) {
    Form2& f = shownWindow();
    const int frame = f.SSFrame2->heightTwips();
    // The button's enabled state decides the layout: disabled gives the grid 0.565 of the frame
    // height and shows Frame9[3], enabled gives 0.823 and hides it.
    f.history().SSCommand1[5].setEnabled(false);
    resize(f);
    EXPECT_NEAR(f.history().vsFlexGrid2->heightTwips(), 0.565 * frame, 15);
    EXPECT_TRUE(f.Frame9[3].visible());

    // The record is written between the two resizes, so its name in the grid shows that the second
    // one read the folder again. The key holds the digits of date and start time, as does the file
    // name.
    store::Test_Record record;
    record.Patient_Name = "A";
    record.Test_Date = "2016/01/05";
    record.Start_Time = "09:30:00";
    record.File_Key = 20160105093000.0;
    ASSERT_TRUE(store::writeTestRecordFile("data/a-20160105093000.KPF", record));
    f.history().SSCommand1[5].setEnabled(true);
    resize(f);
    EXPECT_NEAR(f.history().vsFlexGrid2->heightTwips(), 0.823 * frame, 15);
    EXPECT_FALSE(f.Frame9[3].visible());
    EXPECT_EQ(f.history().vsFlexGrid2->textMatrix(1, 2), "A");
}

TEST(MainResize, StandardScreenSkipsOnlyTheFlaggedResize) {
    Form2& f = shownWindow();
    g_Skip_Next_Event = 1;
    // Box 60 lies outside the 3-6-3 protocol, whose last block ends at 52. Its text thus tells
    // whether the resize did its work: 7 means skipped, 0 means done.
    f.testData().Text10[60].setText("7");
    resize(f);
    EXPECT_EQ(g_Skip_Next_Event, 0);
    EXPECT_EQ(f.testData().Text10[60].text(), "7");
    resize(f);
    EXPECT_EQ(f.testData().Text10[60].text(), "0");

    // The scaled screen neither tests nor clears the flag.
    g_Screen_Mode = 0;
    g_Skip_Next_Event = 1;
    f.testData().Text10[60].setText("7");
    resize(f);
    EXPECT_EQ(g_Skip_Next_Event, 1);
    EXPECT_EQ(f.testData().Text10[60].text(), "0");
}

TEST(MainResize, HistoryPageIsSelectedAgainWithTheEventsFlagRaised) {
    Form2& f = shownWindow();
    f.Tab1_Click_Skip = 1;
    f.SSTab1->setTab(2);
    // Frames 1 to 3 must be hidden by the resize, while frame 4 is shown as a control that must
    // stay visible.
    for (const int i : {1, 2, 3}) {
        f.evaluation().Frame8[i].setVisible(true);
    }
    f.evaluation().Frame8[4].setVisible(true);
    resize(f);
    EXPECT_EQ(f.SSTab1->tab(), 2);
    // The flag is still 1 after the resize has returned; activatedWindow puts it back to 0 for the
    // next test.
    EXPECT_EQ(g_Suppress_Events, 1);
    for (const int i : {1, 2, 3}) {
        EXPECT_FALSE(f.evaluation().Frame8[i].visible()) << i;
    }
    EXPECT_TRUE(f.evaluation().Frame8[4].visible());
}
