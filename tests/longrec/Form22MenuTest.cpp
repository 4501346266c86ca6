/*
 * Drives the menu of the long-recording window through simulated presses and pointer moves, then
 * checks what the window shows and which globals it leaves. One toggle button opens a group of
 * items for the page shown, and the view buttons switch pages and carry a mark. The tests share
 * process-wide globals with the form, so the fixture resets several of them before each test, and
 * a test sets whatever else it relies on. Notices, beeps and the clock go through test doubles,
 * which must exist before the press that triggers them.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "Form22Screen.h"
#include "NoticeAnswerer.h"
#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/MainWindowGlobals.h"
#include "common/TrendGlobals.h"
#include "common/WindowRequests.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "help/Form3.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "longrec/LongRecGlobals.h"
#include "patients/Form15.h"
#include "platform/Beep.h"
#include "reports/Form14.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

// 0x8080FF in hex, compared with foreColor() of a view button; an unmarked button is expected to
// have 0.
constexpr std::uint32_t kMenuMarked = 8421631;
const QString kClosedToggle = QStringLiteral("その他項目");

// Page n of SSTab1 has its menu group in Frame9[n + 4]: page 0 opens frame 4, page 1 frame 5 and
// page 2 frame 6. The tests use these indexes directly.
class Form22Menu : public ::testing::Test {
protected:
    void SetUp() override {
        // The globals outlive a test, so a value left by an earlier one would change what the menu
        // does here. They are set before the form is fetched, so that a form loaded at this point
        // starts from them too.
        g_Loading_Settings = 0;
        g_Window_Samples = 0;
        g_File_Patient_Name = QString();
        g_Walk_Graph_Made = 0;
        g_Spo2_Drop_Hidden = 0;
        g_Help_Sub_Page = 0;
        g_Long_Rec_Entry = 1;
        f = &Forms::Form22();
    }
    // isHidden() reads the frame's own hidden flag, whereas isVisible() would also be false
    // whenever a parent is not on screen. The answer therefore holds even while the window itself
    // is hidden.
    bool groupOpen(int i) const { return !f->Frame9[i].isHidden(); }
    // A clinician's press on a control of the shown window.
    void press(QWidget& control) {
        // An ASSERT in a helper returns from the helper alone: the test is marked failed but goes
        // on with its next line.
        ASSERT_TRUE(testsupport::showOnScreen(*f));
        EXPECT_TRUE(testsupport::pressInView(control));
    }
    // The pointer onto a control, and off it again onto the window's free corner.
    void hoverOn(QWidget& control) {
        ASSERT_TRUE(testsupport::showOnScreen(*f));
        EXPECT_TRUE(testsupport::hoverInView(control));
    }
    void hoverOff() { QTest::mouseMove(f, QPoint(f->width() / 2, 4)); }
    // Borrowed from Forms; the fixture never deletes it.
    Form22* f = nullptr;
};

TEST_F(Form22Menu, TheToggleOpensAndClosesTheShownPagesGroup) {
    f->SSTab1->setTab(1);
    press(f->SSPanel2[2]);
    EXPECT_TRUE(groupOpen(5));
    EXPECT_FALSE(groupOpen(4));
    EXPECT_FALSE(groupOpen(6));
    EXPECT_EQ(f->SSPanel2[2].caption(), QStringLiteral("閉じる"));
    EXPECT_EQ(f->SSPanel3[1].caption(), QStringLiteral("SpO2下降値 非表示"));
    press(f->SSPanel2[2]);
    EXPECT_FALSE(groupOpen(5));
    EXPECT_EQ(f->SSPanel2[2].caption(), kClosedToggle);

    // Changed while the group is closed, so the new caption has to come from the next opening.
    g_Spo2_Drop_Hidden = 1;
    press(f->SSPanel2[2]);
    EXPECT_EQ(f->SSPanel3[1].caption(), QStringLiteral("SpO2下降値  表示"));
}

TEST_F(Form22Menu, PatientChangeIsOfferedOnlyForATestOpenedFromTheList) {
    f->SSTab1->setTab(0);
    press(f->SSPanel2[2]);
    EXPECT_TRUE(groupOpen(4));
    EXPECT_FALSE(f->SSPanel2[6].enabled());
    press(f->SSPanel2[2]);
    // The item's state is checked after a fresh opening, so the group is closed before the caption
    // changes and opened again afterwards.
    f->listPage().Label59[7].setCaption(QStringLiteral("〔  番号_3   山田 花子  〕"));
    press(f->SSPanel2[2]);
    EXPECT_TRUE(f->SSPanel2[6].enabled());
}

TEST_F(Form22Menu, ReportWithoutAnOpenedRecordingOnlyTellsSo) {
    // Each case lacks one of the two things a report needs: a patient name or samples. A name of
    // three spaces counts as no name, even with 360 samples.
    const std::pair<const char*, int> cases[] = {{"", 360}, {"山田", 0}, {"   ", 360}};
    for (const auto& [name, samples] : cases) {
        g_File_Patient_Name = QString::fromUtf8(name);
        g_Window_Samples = samples;
        f->SSTab1->setTab(2);
        press(f->SSPanel2[2]);
        ASSERT_TRUE(groupOpen(6));
        // Created anew in each round, so the lists hold the notices of this one press and can be
        // compared whole.
        testsupport::NoticeAnswerer answers;
        press(f->SSPanel2[15]);
        EXPECT_EQ(answers.lines,
                  QStringList{QStringLiteral("データがありません、ファイルを選択して下さい。")})
            << name << samples;
        EXPECT_EQ(answers.captions, QStringList{QStringLiteral(" データファイル")});
        EXPECT_FALSE(groupOpen(6));
        EXPECT_EQ(f->SSPanel2[2].caption(), kClosedToggle);
        EXPECT_FALSE(Forms::Form14_Loaded());
    }
}

TEST_F(Form22Menu, PatientChangeWithoutAChosenFileOnlyTellsSoAndClosesTheGroup) {
    f->SSTab1->setTab(1);
    press(f->SSPanel2[2]);
    testsupport::NoticeAnswerer answers;
    press(f->SSPanel2[12]);
    EXPECT_EQ(answers.lines,
              QStringList{QStringLiteral("患者情報を変更するファイルを選択して下さい。 ")});
    EXPECT_EQ(answers.captions, QStringList{QStringLiteral(" 患者情報変更")});
    EXPECT_FALSE(groupOpen(5));
    EXPECT_FALSE(Forms::Form15_Loaded());
}

TEST_F(Form22Menu, AnyItemOnlyClosesTheHourlyStrips) {
    // The strips open from the graph page's group by its hourly switch, which folds the group
    // away: over them the toggle is the menu item that shows, and twice it only closes them.
    g_Window_Samples = 360;
    for (const int item : {2, 2}) {
        f->SSTab1->setTab(1);
        f->SSTab2->setTab(0);
        press(f->SSPanel2[2]);
        ASSERT_TRUE(groupOpen(5));
        press(f->SSPanel3[2]);
        ASSERT_EQ(f->SSTab2->tab(), 1);
        // All four view buttons are switched off first, so the checks below show which ones
        // closing the strips switches on again: 1 to 3 come back, 0 stays off.
        for (int i = 0; i <= 3; ++i) {
            f->SSPanel10[i].setEnabled(false);
        }
        testsupport::NoticeAnswerer answers;
        press(f->SSPanel2[item]);
        EXPECT_EQ(f->SSTab2->tab(), 0) << item;
        EXPECT_FALSE(f->SSPanel10[0].enabled()) << item;
        for (int i = 1; i <= 3; ++i) {
            EXPECT_TRUE(f->SSPanel10[i].enabled()) << item << " " << i;
        }
        EXPECT_EQ(f->SSPanel2[2].caption(), kClosedToggle) << item;
        EXPECT_TRUE(answers.lines.isEmpty()) << item;
        EXPECT_EQ(f->SSTab1->tab(), 1) << item;
    }
}

TEST_F(Form22Menu, AMenuClickDuringAMemoryDownloadOnlyBeeps) {
    platform::VirtualClock& clock = testsupport::useVirtualClock(QDateTime::currentDateTime());
    // Keeps virtual time still while events are processed, so the timer enabled next stays pending
    // through the press.
    clock.setAdvanceOnDoEvents(false);
    Forms::Form12().Timer1->setEnabled(true);
    platform::BeepRecorder beeps;
    f->SSTab1->setTab(0);
    press(f->SSPanel2[2]);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_FALSE(groupOpen(4));
    EXPECT_EQ(f->SSPanel2[2].caption(), kClosedToggle);
    // SetUp does not touch this timer, and while it is enabled a menu click does nothing but beep.
    Forms::Form12().Timer1->setEnabled(false);
}

TEST_F(Form22Menu, ReturnToTheLauncherHidesTheWindowOnTheListPageWithoutAQuestion) {
    // Pairs g_Walk_Graph_Made with the expected state of the four view buttons: with a graph made
    // all are enabled, without one just the last.
    const std::pair<int, std::array<bool, 4>> cases[] = {{1, {true, true, true, true}},
                                                         {0, {false, false, false, true}}};
    for (const auto& [graphMade, enabled] : cases) {
        g_Walk_Graph_Made = graphMade;
        // These start away from the values expected at the end, so the final checks prove a real
        // reset.
        g_Window_Samples = 360;
        g_Long_Rec_Entry = 1;
        g_BT_Wait = 1;
        f->Skip_Tab1_Click = 0;
        f->showForm(false);
        // A test is open, so the data page stays; its change to the list is passed over, which
        // uses the flag up.
        f->listPage().Label59[7].setCaption(QStringLiteral("〔  番号_1   山田  〕"));
        g_Test_File_Loaded = 0;
        g_Suppress_Events = 0;
        f->SSTab1->setTab(0);
        // The return must end on page 2, which proves something only if the window starts on
        // another page.
        ASSERT_EQ(f->SSTab1->tab(), 0);
        press(f->SSPanel2[2]);
        press(f->SSPanel2[0]);
        // Cleared before the window is shown again, so that the second showing runs as with no
        // test opened from the list.
        f->listPage().Label59[7].setCaption(QString());
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(f->SSTab1->tab(), 2);
        EXPECT_EQ(f->Skip_Tab1_Click, 0);
        EXPECT_FALSE(groupOpen(4));
        // Shown again, the menu is closed and its button says so.
        f->showForm(false);
        EXPECT_EQ(f->SSPanel2[2].caption(), kClosedToggle) << graphMade;
        EXPECT_FALSE(groupOpen(4) || groupOpen(5) || groupOpen(6));
        f->hideForm();
        EXPECT_EQ(g_Window_Samples, 0);
        EXPECT_EQ(g_BT_Wait, 0);
        EXPECT_EQ(g_Long_Rec_Entry, 0);
        EXPECT_EQ(g_Skip_Next_Event, 1);
        EXPECT_EQ(f->SSPanel2[7].caption(), QStringLiteral("ダウンロード"));
        EXPECT_FALSE(f->SSPanel2[7].enabled());
        for (const int i : {8, 9, 10}) {
            EXPECT_TRUE(f->SSPanel2[i].enabled()) << i;
        }
        for (int i = 0; i <= 3; ++i) {
            EXPECT_EQ(f->SSPanel10[i].enabled(), enabled[static_cast<std::size_t>(i)])
                << graphMade << " " << i;
        }
    }
}

TEST_F(Form22Menu, HoverAndLeaveOfMenuItemsAndViewButtons) {
    f->SSTab1->setTab(0);
    press(f->SSPanel2[2]);
    ASSERT_TRUE(groupOpen(4));
    platform::SSPanel& item = f->SSPanel2[3];
    // Given the mark's colour by hand, the item still loses its highlight when the pointer leaves.
    item.setForeColor(kMenuMarked);
    hoverOn(item);
    EXPECT_EQ(item.bevelOuter(), platform::SSPanel::Inset);
    EXPECT_TRUE(item.highlight());
    hoverOff();
    EXPECT_EQ(item.bevelOuter(), platform::SSPanel::Raised);
    EXPECT_FALSE(item.highlight()) << "hovering turned it black";

    // This item answers the pointer with its inner bevel, where the one above used the outer
    // bevel.
    hoverOn(f->SSPanel2[5]);
    EXPECT_EQ(f->SSPanel2[5].bevelInner(), platform::SSPanel::Raised);
    hoverOff();
    EXPECT_EQ(f->SSPanel2[5].bevelInner(), platform::SSPanel::Inset);

    // View 3 now carries the mark. Leaving it keeps the highlight, while view 0 lights up just for
    // as long as the pointer is over it.
    press(f->SSPanel10[3]);
    for (const int view : {3, 0}) {
        hoverOn(f->SSPanel10[view]);
        EXPECT_TRUE(f->SSPanel10[view].highlight());
        hoverOff();
        EXPECT_EQ(f->SSPanel10[view].highlight(), view == 3) << view;
    }
}

TEST_F(Form22Menu, ViewButtonsShowTheirPagesAndCarryTheMark) {
    // Without a test opened from the list every page change ends on the list.
    f->listPage().Label59[7].setCaption(QStringLiteral("〔  番号_1   山田  〕"));
    g_Test_File_Loaded = 0;
    // Page expected for each view button. Views 0 and 2 share page 0, so the page alone cannot
    // tell them apart; g_Help_Sub_Page and the mark do.
    const int pages[] = {0, 1, 0, 2};
    for (int view = 0; view <= 3; ++view) {
        // Each round starts from page 1. View 1 therefore changes no page, and its evidence is the
        // mark, the help number and the closed group.
        f->SSTab1->setTab(1);
        // The open group drops over "データ評価"; that button is pressed with the group closed.
        if (view != 0) {
            press(f->SSPanel2[2]);
        }
        press(f->SSPanel10[view]);
        EXPECT_EQ(f->SSTab1->tab(), pages[view]) << view;
        EXPECT_EQ(g_Help_Sub_Page, view);
        EXPECT_FALSE(groupOpen(5)) << view;
        EXPECT_EQ(f->SSPanel2[2].caption(), kClosedToggle);
        for (int i = 0; i <= 3; ++i) {
            EXPECT_EQ(f->SSPanel10[i].foreColor(), i == view ? kMenuMarked : 0u) << view << i;
            EXPECT_EQ(f->SSPanel10[i].highlight(), i == view) << view << i;
        }
    }
    f->listPage().Label59[7].setCaption(QString());
}

TEST_F(Form22Menu, OnlyTheTestDataViewShowsTheTabsAndSetsTheSaveButton) {
    // Hidden by hand first: view 0 must leave the tabs hidden, and view 2, on the same page, must
    // bring them back.
    f->dataPage().SSTab4->setVisible(false);
    press(f->SSPanel10[0]);
    EXPECT_TRUE(f->dataPage().SSTab4->isHidden());

    for (const int samples : {0, 360}) {
        g_Window_Samples = samples;
        press(f->SSPanel10[2]);
        EXPECT_FALSE(f->dataPage().SSTab4->isHidden());
        EXPECT_EQ(f->dataPage().Command4[1].enabled(), samples != 0) << samples;
    }
}

TEST_F(Form22Menu, HelpAsksForTheGraphTopicFromTheGraphViewAndTheViewOtherwise) {
    // The help window's start timer is left waiting, so that no help shows modally here.
    testsupport::useVirtualClock(QDateTime::currentDateTime()).setAdvanceOnDoEvents(false);
    press(f->SSPanel10[1]);
    press(*f->Image1);
    ASSERT_TRUE(Forms::Form3_Loaded());
    EXPECT_TRUE(Forms::Form3().Timer1->enabled());
    EXPECT_EQ(g_Help_Page, 2);
    EXPECT_EQ(g_Help_Heading, QStringLiteral("SpO2・PR 測定データ"));
    // The press on view 1 had set this to 1; asking for help from the graph view turns it into 4.
    // From view 2 it stays 2, as checked below.
    EXPECT_EQ(g_Help_Sub_Page, 4);

    // Kept for comparing addresses and not dereferenced after the next help press, which puts
    // another window in its place.
    Form3* first = &Forms::Form3();
    press(f->SSPanel10[2]);
    press(*f->Image1);
    EXPECT_NE(&Forms::Form3(), first) << "the help opens freshly loaded each time";
    EXPECT_EQ(g_Help_Sub_Page, 2);
}

TEST_F(Form22Menu, ItemCodesSetTheViewButtons) {
    f->Tab_Koumoku_Code = QStringLiteral("1011");
    f->Tab_Koumoku_On_Off();
    // The digits do not map to the buttons by position: in "1011" the 0 stands second, yet button
    // 0 goes off and button 1 stays on.
    const bool expected[] = {false, true, true, true};
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(f->SSPanel10[i].enabled(), expected[i]) << i;
    }
    // Runs on the state left by "1011", so the same expected array proves that nothing moved.
    f->Tab_Koumoku_Code = QStringLiteral("10");
    f->Tab_Koumoku_On_Off();
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(f->SSPanel10[i].enabled(), expected[i]) << "an unknown code changes nothing";
    }
}

}  // namespace
