/*
 * Checks what loading the main window prepares, the state its controls have by design, and how its
 * tab, resize and timer handlers behave. The fixture installs an in-memory credential store and
 * lowers the event flags before the window is fetched. Since a handler lowers the flag it obeys, a
 * test raises the flag directly before the event and reads it directly after. The blink test
 * replaces waiting by a virtual clock.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/ProgramFolders.h"
#include "common/ScreenModeState.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/CredentialStore.h"
#include "settings/Form10.h"

namespace {
class MainWindowFrame : public ::testing::Test {
protected:
    void SetUp() override {
        platform::CredentialStore::install(std::make_unique<platform::MemoryCredentialStore>());
        g_Loading_Settings = 0;
        g_Suppress_Events = 0;
        g_Tab_Click_Skip = 0;
        g_Skip_Next_Event = 0;
    }
    // Takes the test's store out again, so that the next test does not meet its contents.
    void TearDown() override { platform::CredentialStore::install(nullptr); }
};
}  // namespace

TEST_F(MainWindowFrame, LoadingPreparesFoldersAndPathsAndLetsTheParameterWindowGo) {
    // One folder exists beforehand and the other does not: the load has to accept data as it is
    // and create data0.
    QDir().mkdir("data");
    Form2& form = Forms::Form2();
    const QString start = QDir::currentPath();
    EXPECT_TRUE(QFileInfo(start + "/data").isDir());
    EXPECT_TRUE(QFileInfo(start + "/data0").isDir());
    EXPECT_EQ(g_Start_Dir, start);
    // The start folder is kept without a closing slash, the program and data folders with one.
    // Code that appends a file name depends on that difference.
    EXPECT_EQ(g_Program_Folder, start + "/");
    EXPECT_EQ(g_Data_Folder, start + "/data/");
    EXPECT_FALSE(Forms::Form10_Loaded());
    EXPECT_TRUE(form.Label65[0].enabled());
    EXPECT_FALSE(form.Label65[0].visible());
    EXPECT_FALSE(form.isVisible());
}

TEST_F(MainWindowFrame, LoadingDuringAParameterLoadDoesNothing) {
    g_Loading_Settings = 1;
    // A marker no load would produce: if it is still there, the path setup did not run.
    g_Data_Folder = "as it was";
    Forms::Form2();
    g_Loading_Settings = 0;
    EXPECT_FALSE(QFileInfo::exists("data0"));
    EXPECT_EQ(g_Data_Folder, "as it was");
}

// Captions are compared to the blank, as in "開 始", so a purely cosmetic change to the form design
// fails here.
TEST_F(MainWindowFrame, DesignCaptionsTheLauncherReliesOn) {
    Form2& form = Forms::Form2();
    EXPECT_EQ(form.SSPanel2[2].caption(), "その他項目");
    EXPECT_EQ(form.SSPanel2[7].caption(), "ダウンロード");
    EXPECT_EQ(form.SSPanel10[3].caption(), "検査履歴リスト");
    EXPECT_EQ(form.SSPanel10[0].foreColor(), 0u);
    EXPECT_EQ(form.SSTab1->tabs(), 3);
    EXPECT_EQ(form.live().SSCommand2->caption(), "開 始");
    EXPECT_EQ(form.Label33[18].caption(), "[  検査履歴 リスト  ]");
    EXPECT_FALSE(form.Label17[48].visible());
    for (const int i : {4, 5, 6}) {
        EXPECT_FALSE(form.Frame9[i].visible());
    }
    EXPECT_TRUE(form.testData().Text10[14].visible());
    EXPECT_FALSE(form.testData().Text14[62].visible());
}

// Each tab control lowers its own flag: SSTab1 uses g_Suppress_Events and SSTab3 uses
// g_Tab_Click_Skip.
TEST_F(MainWindowFrame, RaisedFlagsAreConsumedByTheTabHandlers) {
    Form2& form = Forms::Form2();
    g_Suppress_Events = 1;
    form.SSTab1->setTab(2);
    EXPECT_EQ(g_Suppress_Events, 0);
    g_Tab_Click_Skip = 1;
    form.SSTab3->setTab(1);
    EXPECT_EQ(g_Tab_Click_Skip, 0);
}

TEST_F(MainWindowFrame, NextResizeInStandardModeOnlyLowersTheSkipFlag) {
    Form2& form = Forms::Form2();
    // Qt puts off the resize event of a hidden widget until it is shown. The window must be up for
    // the flag to fall within resize().
    form.showForm(false);
    const int mode = g_Screen_Mode;
    g_Screen_Mode = 1;
    g_Skip_Next_Event = 1;
    // The events flag of the page switch does not hold the resize back.
    g_Suppress_Events = 1;
    form.resize(form.width() + 10, form.height());
    EXPECT_EQ(g_Skip_Next_Event, 0);
    EXPECT_EQ(g_Suppress_Events, 1);
    g_Screen_Mode = mode;
}

TEST_F(MainWindowFrame, PatientSelectionBlinksFirstAfter100MsThenInsetTwoSecondsRaisedOne) {
    auto& clock = testsupport::useVirtualClock(QDateTime(QDate(2026, 5, 1), QTime(9, 0, 0)));
    Form2& form = Forms::Form2();
    platform::SSPanel& panel = form.live().SSPanel16[1];
    panel.setBevelOuter(platform::SSPanel::Raised);
    form.live().Timer23->setEnabled(true);
    clock.advance(100);
    EXPECT_EQ(panel.bevelOuter(), platform::SSPanel::Inset);
    // The steps of 1999 + 1 and 999 + 1 ms pin the edges of the blink: inset at 100 ms, raised at
    // 2100 ms, inset again at 3100 ms.
    clock.advance(1999);
    EXPECT_EQ(panel.bevelOuter(), platform::SSPanel::Inset);
    clock.advance(1);
    EXPECT_EQ(panel.bevelOuter(), platform::SSPanel::Raised);
    clock.advance(999);
    EXPECT_EQ(panel.bevelOuter(), platform::SSPanel::Raised);
    clock.advance(1);
    EXPECT_EQ(panel.bevelOuter(), platform::SSPanel::Inset);
}
