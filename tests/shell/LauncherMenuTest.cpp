/*
 * Drives the launcher's menu as a user would, pressing items on its four pages and checking which
 * window opens, on which tab, and in what state. A press that opens a window returns only after
 * that window has closed, so a test first arms a watcher that waits for the window, copies what it
 * needs into local variables and closes it; the expectations follow the press. The same item index
 * means different things on different pages, so the page reached beforehand matters. Globals such
 * as g_Window_Samples and g_Walk_Graph_Made carry state between the launcher and the windows and
 * are set by the tests that depend on them.
 */
#include <QCoreApplication>
#include <QEvent>
#include <QFile>

#include "LauncherSupport.h"
#include "ScreenPress.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "common/WindowRequests.h"
#include "device/Form1.h"
#include "device/Form12.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "live/form5.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "mainwindow/Form2.h"
#include "patients/Form9.h"
#include "settings/Form10.h"
#include "shell/LauncherState.h"
#include "store/ParamFile.h"
#include "store/ShownSeries.h"

using namespace launchertest;

namespace {

class LauncherMenu : public LauncherTest {
protected:
    // The graph globals are cleared before the launcher starts, so page 2 has no graph to offer
    // until a test sets them. Every test begins on page 1.
    void SetUp() override {
        LauncherTest::SetUp();
        g_Window_Samples = 0;
        g_Walk_Graph_Made = 0;
        launcher = &startLauncher();
        press(launcher->SSPanel11[15]);  // from the navigator back to page 1
    }

    // One array of panels serves all pages; what item(n) does depends on the page currently built,
    // so check page() before relying on an index.
    platform::SSPanel& item(int index) { return launcher->SSPanel1[index]; }
    QString page() const { return launcher->Label2->caption(); }

    Form11* launcher = nullptr;
};

// Caption colour of the tab button that is marked as current; in the long recording window an
// unmarked button is expected to have 0.
constexpr std::uint32_t kSelectedTab = 0x8080FF;

}  // namespace

TEST_F(LauncherMenu, PagesFollowEachOtherByTheirButtons) {
    ASSERT_EQ(page(), "1");
    EXPECT_TRUE(launcher->SSPanel3->isVisible());
    EXPECT_FALSE(launcher->SSPanel13->isVisible());
    EXPECT_TRUE(item(14).isEnabled());  // until it is pressed once

    // Each step starts where the last one ended: 1 to 2 to 3 with item 15, back to 2 and 1 with
    // item 14, then 2 again through item 4, which on page 1 is a second way there, and back to 1.
    // The caption of item 0 proves that the page was rebuilt and not just renumbered.
    const struct {
        int press;
        const char* page;
        const char* item0;
    } steps[] = {
        {15, "2", "検査履歴 リスト"}, {15, "3", "測定パラメータ 設定"},
        {14, "2", "検査履歴 リスト"}, {14, "1", "検査前患者情報 登録"},
        {4, "2", "検査履歴 リスト"},  {14, "1", "検査前患者情報 登録"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.press);
        press(item(s.press));
        EXPECT_EQ(page(), s.page);
        EXPECT_EQ(item(0).caption(), s.item0);
        EXPECT_TRUE(launcher->SSPanel3->isVisible());
    }
    // From page 1, item 13 jumps straight to the navigator, where SSPanel13 takes the place of
    // SSPanel3. Menu_Item keeps the index of the item pressed.
    press(item(13));
    EXPECT_EQ(page(), "4");
    EXPECT_TRUE(launcher->SSPanel13->isVisible());
    EXPECT_FALSE(launcher->SSPanel3->isVisible());
    EXPECT_EQ(launcher->Menu_Item, 13);

    // Page 3's "次ページ" also leads to the navigator.
    press(launcher->SSPanel11[15]);
    press(item(15));
    press(item(15));
    ASSERT_EQ(page(), "3");
    press(item(15));
    EXPECT_EQ(page(), "4");
    EXPECT_TRUE(launcher->SSPanel13->isVisible());
}

TEST_F(LauncherMenu, BackOnPageOneBeepsOnceAndLocksItself) {
    press(item(14));
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_FALSE(item(14).isEnabled());
    EXPECT_EQ(page(), "1");
    // After a visit to page 2 the page is rebuilt with the button enabled again.
    press(item(15));
    EXPECT_TRUE(item(14).isEnabled());
    EXPECT_TRUE(launcher->SSPanel11[15].isEnabled());
    // The lock has to work again after the rebuild, not just the first time.
    press(item(14));
    EXPECT_EQ(page(), "1");
    EXPECT_FALSE(item(14).isEnabled());
}

TEST_F(LauncherMenu, PageTwoOffersTheGraphItemsOnlyWithAWalkTestGraph) {
    press(item(15));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(item(i).isEnabled()) << i;
    }
    EXPECT_TRUE(item(0).isEnabled());
    // Both globals are set, then Gamen_set rebuilds the page in place so that the items take their
    // enabled state from them. Item 0, the history list, needs no graph.
    g_Window_Samples = 10;
    g_Walk_Graph_Made = 1;
    launcher->Gamen_set();
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(item(i).isEnabled()) << i;
    }
}

TEST_F(LauncherMenu, VersionItemTogglesAndARebuildResetsIt) {
    press(item(15));
    press(item(15));
    ASSERT_EQ(page(), "3");
    EXPECT_FALSE(item(1).isEnabled());
    EXPECT_FALSE(item(2).isEnabled());
    EXPECT_TRUE(item(1).isVisible());
    press(item(4));
    EXPECT_EQ(item(4).caption(), "Ver1.201  2018/11/10");
    press(item(4));
    EXPECT_EQ(item(4).caption(), "バージョン情報");
    // The third press shows the version again, so the plain caption seen after Gamen_set can only
    // come from the rebuild.
    press(item(4));
    launcher->Gamen_set();
    EXPECT_EQ(item(4).caption(), "バージョン情報");
}

// The registration item opens the registration window for registering and listing alone (the
// main window's live preparation hidden); its "閉じる" brings the launcher back.
TEST_F(LauncherMenu, RegistrationItemOpensThePatientWindow) {
    // Made visible first; otherwise finding it hidden later would prove nothing.
    Forms::Form2().Frame4->setVisible(true);
    bool shown = false;
    bool liveHidden = false;
    // Form9_Loaded is asked first because calling Forms::Form9() would load the window: the
    // condition must wait for the launcher to open it, not create it itself. The click on
    // Command16[4] closes the window and lets the press return.
    WhenReady closer([] { return Forms::Form9_Loaded() && Forms::Form9().isModalShown(); },
                     [&] {
                         shown = true;
                         liveHidden = !Forms::Form2().Frame4->visible();
                         testsupport::click(Forms::Form9().Command16[4]);
                     });
    press(item(0));
    EXPECT_TRUE(closer.done());
    EXPECT_TRUE(shown);
    EXPECT_TRUE(liveHidden);
    EXPECT_FALSE(Forms::Form9().isVisible());
    EXPECT_EQ(item(0).foreColor(), 0u);
    EXPECT_EQ(launcher->mousePointer(), platform::Form::DefaultPointer);
}

TEST_F(LauncherMenu, StepBadgesIgnoreThePress) {
    // The badges stand on the navigator, after the last page.
    for (int i = 0; i < 3; ++i) {
        press(item(15));
    }
    ASSERT_EQ(page(), "4");
    // A marker value: a press that was handled would replace it with the item's index, as item 13
    // does on page 1, so 5 still standing after the clicks on 16 and 22 shows that both were
    // ignored.
    launcher->Menu_Item = 5;
    ASSERT_TRUE(testsupport::click(item(16)));
    ASSERT_TRUE(testsupport::click(item(22)));
    EXPECT_EQ(launcher->Menu_Item, 5);
    EXPECT_EQ(launcher->mousePointer(), platform::Form::DefaultPointer);
}

TEST_F(LauncherMenu, PointerLooksOfThePageButtons) {
    launcher->SSPanel1_MouseMove(0);
    EXPECT_EQ(item(0).bevelOuter(), platform::SSPanel::Inset);
    EXPECT_EQ(item(0).foreColor(), 0xFFFFFFu);
    launcher->SSPanel1_MouseLeave(0);
    EXPECT_EQ(item(0).bevelOuter(), platform::SSPanel::Raised);
    EXPECT_EQ(item(0).foreColor(), 0u);
    // A blank button and a step badge keep their look under the pointer.
    item(7).setBevelOuter(platform::SSPanel::BevelNone);
    launcher->SSPanel1_MouseMove(7);
    EXPECT_EQ(item(7).bevelOuter(), platform::SSPanel::BevelNone);
    launcher->SSPanel1_MouseLeave(7);
    EXPECT_EQ(item(7).bevelOuter(), platform::SSPanel::Raised);
    launcher->SSPanel1_MouseMove(16);
    EXPECT_EQ(item(16).foreColor(), 0u);
    // The exit button insets under the pointer and keeps its black caption.
    launcher->SSPanel6_MouseMove();
    EXPECT_EQ(launcher->SSPanel6->bevelOuter(), platform::SSPanel::Inset);
    EXPECT_EQ(launcher->SSPanel6->foreColor(), 0u);
    launcher->SSPanel6_MouseLeave();
    EXPECT_EQ(launcher->SSPanel6->bevelOuter(), platform::SSPanel::Raised);
}

TEST_F(LauncherMenu, HistoryListOpensTheMainWindowOnItsListTab) {
    int tabShown = -1;
    std::uint32_t tabButtonText = 0;
    bool highlighted = false;
    QString selectedFile;
    // The values are copied while the window is open, since the launcher goes on and changes the
    // main window's state once it closes.
    auto closer = closeWhenShown<Form2>(Forms::Form2, [&](Form2& main) {
        tabShown = main.SSTab1->tab();
        tabButtonText = main.SSPanel10[3].foreColor();
        highlighted = main.SSPanel10[3].highlight() && !main.SSPanel10[1].highlight();
        selectedFile = main.Label23[5].caption();
    });
    // Puts the button into its pressed look first, so that the raised bevel and black caption
    // checked at the end show a real reset.
    launcher->SSPanel1_MouseMove(2);
    press(item(2));
    ASSERT_TRUE(closer->done());
    EXPECT_EQ(tabShown, 2);
    EXPECT_EQ(tabButtonText, kSelectedTab);
    EXPECT_TRUE(highlighted);
    EXPECT_EQ(selectedFile, "〔  選択　File 　〕");
    // Once the window is closed the button looks normal again and page 1 locks "戻 る".
    EXPECT_EQ(item(2).bevelOuter(), platform::SSPanel::Raised);
    EXPECT_EQ(item(2).foreColor(), 0u);
    EXPECT_FALSE(item(14).isEnabled());
    EXPECT_FALSE(Forms::Form2().Frame4->visible());
    EXPECT_EQ(Forms::Form2().SSPanel2[7].caption(), "ダウンロード");
}

TEST_F(LauncherMenu, DownloadItemOpensTheDownloadWindowOverTheMainWindow) {
    bool overMain = false;
    int tab = -1;
    // The main window's activation opens the download window; once that is closed, so is the
    // main window.
    auto download = closeWhenShown<Form12>(Forms::Form12, [&](Form12&) {
        overMain = Forms::Form2().isVisible();
        tab = Forms::Form2().SSTab1->tab();
    });
    // Waits for the download window to be done before it hides the main window, so the two close
    // in the order in which a user would close them. It refers to the download watcher, which is
    // declared earlier and therefore outlives it. Timer5 is stopped before the window is hidden.
    auto main = std::make_unique<WhenReady>(
        [&] { return download->done() && Forms::Form2().isModalShown(); },
        [] {
            Forms::Form2().Timer5->setEnabled(false);
            Forms::Form2().hideForm();
        });
    // Starts from 0, so the download window can only appear because of this press and not because
    // of a request left over from earlier.
    g_Show_Download_Pending = 0;
    press(item(3));
    ASSERT_TRUE(main->done());
    EXPECT_TRUE(overMain);
    EXPECT_EQ(tab, 2);
    EXPECT_EQ(g_Show_Download_Pending, 0);
}

TEST_F(LauncherMenu, PageTwoItemsOpenTheMainWindowOnTheirTabs) {
    press(item(15));
    g_Window_Samples = 10;
    g_Walk_Graph_Made = 1;
    launcher->Gamen_set();
    // Item pressed, tab expected on SSTab1, index of the SSPanel10 button that must be marked, and
    // whether the evaluation tabs show in place of SSTab4. Items 2 and 3 both land on tab 0 and
    // differ only in the last two columns: {2, 0, 0, true} against {3, 0, 2, false}.
    const struct {
        int item;
        int tab;
        int marked;
        bool evaluationTabs;
    } cases[] = {{0, 2, 3, true}, {1, 1, 1, false}, {2, 0, 0, true}, {3, 0, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        int tab = -1;
        bool marked = false;
        bool evaluation = false;
        auto closer = closeWhenShown<Form2>(Forms::Form2, [&](Form2& main) {
            tab = main.SSTab1->tab();
            marked = main.SSPanel10[c.marked].foreColor() == kSelectedTab;
            evaluation = main.evaluation().SSTab2->visible() && !main.SSTab4->visible();
        });
        // The list item is expected to leave the evaluation tabs as they are, so they are put into
        // the state that the table asks for.
        if (c.item == 0) {
            Forms::Form2().evaluation().SSTab2->setVisible(true);
            Forms::Form2().SSTab4->setVisible(false);
        }
        press(item(c.item));
        ASSERT_TRUE(closer->done());
        EXPECT_EQ(tab, c.tab);
        EXPECT_TRUE(marked);
        EXPECT_EQ(evaluation, c.evaluationTabs);
        EXPECT_EQ(page(), "2");
        // Page 2 keeps its way back enabled after a window closes, unlike page 1, where item 14 is
        // locked afterwards.
        EXPECT_TRUE(item(14).isEnabled());
    }
}

TEST_F(LauncherMenu, OximeterAndParameterItemsShowTheirWindows) {
    auto registry = closeWhenShown<Form1>(Forms::Form1);
    press(item(5));
    EXPECT_TRUE(registry->done());

    // Page 1 shows a fresh parameter window, page 3 the one that is loaded.
    const Form10* before = &Forms::Form10();
    const Form10* shown = nullptr;
    auto fresh = closeWhenShown<Form10>(Forms::Form10, [&](Form10& w) { shown = &w; });
    press(item(6));
    ASSERT_TRUE(fresh->done());
    EXPECT_NE(shown, before);
    // Taken after the fresh window has closed; this is the instance that page 3 has to show again.
    const Form10* loaded = &Forms::Form10();
    press(item(15));
    press(item(15));
    auto same = closeWhenShown<Form10>(Forms::Form10, [&](Form10& w) { shown = &w; });
    press(item(0));
    ASSERT_TRUE(same->done());
    EXPECT_EQ(shown, loaded);
}

TEST_F(LauncherMenu, LongRecordingEntryOpensTheLongRecordingListFreshly) {
    // Samples left from an earlier measurement; opening the long recording list has to bring them
    // down to 0.
    g_Window_Samples = 25;
    g_Form22_List_Refresh = 0;
    int tab = -1;
    bool listMarked = false;
    bool tabs4Hidden = false;
    auto closer = closeWhenShown<Form22>(Forms::Form22, [&](Form22& w) {
        // The window comes to the front, if the platform has not brought it there yet.
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&w, &activation);
        tab = w.SSTab1->tab();
        listMarked = w.SSPanel10[3].foreColor() == kSelectedTab && w.SSPanel10[3].highlight() &&
                     w.SSPanel10[0].foreColor() == 0;
        tabs4Hidden = !w.dataPage().SSTab4->visible();
    });
    press(item(10));
    ASSERT_TRUE(closer->done());
    EXPECT_EQ(tab, 2);
    EXPECT_TRUE(listMarked);
    EXPECT_TRUE(tabs4Hidden);
    EXPECT_EQ(g_Window_Samples, 0);
    EXPECT_EQ(g_Long_Rec_Entry, 1);
    EXPECT_EQ(g_Form22_List_Refresh, 0)
        << "the window's activation took the request for a fresh list";
}

TEST_F(LauncherMenu, RtCaptureEntryClearsTheMainWindowsGraphsWhileItsPastListIsEnabled) {
    Form2& main = Forms::Form2();
    // Label65[0] decides what is cleared. Enabled, the label and frame are switched off and the
    // samples go from 30 to 0; disabled, both stay and the samples remain 30. g_Walk_Graph_Made
    // goes to 0 either way.
    for (const bool pastListEnabled : {true, false}) {
        SCOPED_TRACE(pastListEnabled);
        main.Label65[0].setEnabled(pastListEnabled);
        // Set again in every round, because the first round clears them.
        main.Label50[45].setVisible(true);
        main.Frame23[8].setEnabled(true);
        g_Window_Samples = 30;
        g_Walk_Graph_Made = 1;
        auto closer = closeWhenShown<form5>(Forms::form5);
        press(item(11));
        ASSERT_TRUE(closer->done());
        EXPECT_EQ(main.Label50[45].visible(), !pastListEnabled);
        EXPECT_EQ(main.Frame23[8].enabled(), !pastListEnabled);
        EXPECT_EQ(g_Window_Samples, pastListEnabled ? 0 : 30);
        EXPECT_EQ(g_Walk_Graph_Made, 0);
        if (pastListEnabled) {
            EXPECT_EQ(main.graph().VSDraw1->backColor(), 0xFFFFFFu);
        }
    }
}

TEST_F(LauncherMenu, RtCaptureEntryShowsAFreshlyLoadedWindowEachTime) {
    // A QPointer, because the first window may be destroyed by the time the second has been shown;
    // the later check accepts either a null pointer or a window marked as released.
    QPointer<form5> first;
    bool timersOn = false;
    auto closer = closeWhenShown<form5>(Forms::form5, [&](form5& w) {
        first = &w;
        timersOn = w.Timer1->enabled() && w.Timer8->enabled();
        // Marks this instance. If the second press showed the same window, it would read 1 there
        // and not the 0 of a newly loaded one.
        w.m_Keep_Patient_Fields = 1;
    });
    press(item(11));
    ASSERT_TRUE(closer->done());
    EXPECT_TRUE(timersOn);

    int keptBySecond = -1;
    closer = closeWhenShown<form5>(Forms::form5,
                                   [&](form5& w) { keptBySecond = w.m_Keep_Patient_Fields; });
    press(item(11));
    ASSERT_TRUE(closer->done());
    EXPECT_TRUE(!first || first->isReleased());
    EXPECT_EQ(keptBySecond, 0);
    Forms::form5().unload();
}

TEST_F(LauncherMenu, LiveEntryPreparesTheMainWindowForAMeasurement) {
    // Set once, before the loop: the first round has to clear it and the second must not raise it
    // again.
    g_Form2_First_Show = 1;
    for (const int adapterOff : {0, 1}) {
        SCOPED_TRACE(adapterOff);
        g_BT_Adapter_Off = adapterOff;
        // Filled in by the watcher while the window is open. Several start values are the opposite
        // of what is expected, such as item8Enabled being true and the tab -1, so a callback that
        // did not run would not pass unnoticed.
        struct {
            int tab = -1;
            QString item7;
            bool item7Enabled = false;
            bool item8Enabled = true;
            bool frame27 = false;
            bool frame4 = false;
            bool tabsLocked = false;
            QString walkTab;
            QString otherTab;
            QString name;
        } seen;
        auto closer = closeWhenShown<Form2>(Forms::Form2, [&](Form2& main) {
            seen.tab = main.SSTab1->tab();
            seen.item7 = main.SSPanel2[7].caption();
            seen.item7Enabled = main.SSPanel2[7].enabled();
            seen.item8Enabled = main.SSPanel2[8].enabled();
            seen.frame27 = main.Frame27->enabled() && main.live().SSCommand2->enabled();
            seen.frame4 = main.Frame4->visible();
            seen.tabsLocked = !main.SSPanel10[0].enabled() && !main.SSPanel10[3].enabled();
            seen.walkTab = main.SSTab3->tabCaption(0);
            seen.otherTab = main.SSTab3->tabCaption(2);
            seen.name = main.Label4[0].caption();
        });
        press(item(12));
        ASSERT_TRUE(closer->done());
        EXPECT_EQ(g_Form2_First_Show, 0);
        EXPECT_EQ(seen.tab, 1);
        EXPECT_EQ(seen.item7, "測定情報");
        EXPECT_TRUE(seen.item7Enabled);  // the navigator's entry disables it, page 1's not
        EXPECT_FALSE(seen.item8Enabled);
        // Measuring is offered only while the adapter is in use: g_BT_Adapter_Off 0 gives enabled
        // controls, 1 gives disabled ones. The rest of the preparation is the same in both rounds.
        EXPECT_EQ(seen.frame27, adapterOff == 0);
        EXPECT_TRUE(seen.frame4);
        EXPECT_TRUE(seen.tabsLocked);
        EXPECT_EQ(seen.walkTab, "       歩行データ           ");
        // The tab's caption is blanked with 28 spaces, not emptied, so the comparison needs the
        // exact count.
        EXPECT_EQ(seen.otherTab, QString(28, ' '));
        EXPECT_EQ(seen.name, "名前：");
    }
}

TEST_F(LauncherMenu, BackupAndRestoreAskFirstAndReport) {
    // Written after the launcher has started, so the bytes compared below are exactly these and
    // not what the start-up left.
    store::Param_Record current;
    current.Screen_Mode = 1;
    ASSERT_TRUE(store::writeParamFile(g_Program_Folder + "System_data.FIL", current));
    const QByteArray currentBytes = testsupport::readProgramFile("System_data.FIL");
    press(item(15));
    press(item(15));
    ASSERT_EQ(page(), "3");

    // "いいえ" copies nothing.
    ShownBox question;
    auto no = answerMsForm2(false, &question);
    press(item(10));
    ASSERT_TRUE(no->done());
    EXPECT_EQ(question.title, " 測定パラメータ");
    EXPECT_EQ(question.line0, "現行の測定パラメータをバックアップ値として保存します。");
    EXPECT_EQ(question.line1, "");
    EXPECT_EQ(question.yesCaption, "はい");
    EXPECT_EQ(question.noCaption, "いいえ");
    EXPECT_FALSE(QFileInfo::exists(testsupport::pathInProgramFolder("System_data_STD.FIL")));

    // Restoring without a backup restores nothing and says so.
    ShownBox report;
    auto yes = answerMsForm2(true, &question);
    // The question and the report both appear within one press, so both answers have to be armed
    // before it.
    auto ok = answerMsForm3(&report);
    press(item(11));
    ASSERT_TRUE(ok->done());
    EXPECT_EQ(question.line0, "バックアップ値を現行の測定パラメータ として取り込みます。");
    EXPECT_EQ(report.line0, "バックアップ値がありません。 ");
    EXPECT_EQ(testsupport::readProgramFile("System_data.FIL"), currentBytes);

    // The earlier watchers have done their work and each serves one box, so new ones are armed for
    // every further press.
    yes = answerMsForm2(true);
    ok = answerMsForm3(&report);
    press(item(10));
    ASSERT_TRUE(ok->done());
    EXPECT_EQ(report.title, " 測定パラメータ");
    EXPECT_EQ(report.line0, "保存しました。 ");
    EXPECT_EQ(report.yesCaption, "OK");
    EXPECT_EQ(testsupport::readProgramFile("System_data_STD.FIL"), currentBytes);

    yes = answerMsForm2(true);
    ok = answerMsForm3(&report);
    press(item(11));
    ASSERT_TRUE(ok->done());
    EXPECT_EQ(report.line0, "バックアップ値 に 変更しました。 ");
    // One beep for the question answered "No", then a question and a report for each of the three
    // presses that went through: 1 + 2 + 2 + 2 = 7.
    EXPECT_EQ(beeps.count(), 7);  // each question and each report
}

TEST_F(LauncherMenu, ABackupThatCannotBeMadeIsReportedAsSuch) {
    // The start-up gave the fresh folder its parameter file; here it is gone again.
    ASSERT_TRUE(QFile::remove(testsupport::pathInProgramFolder("System_data.FIL")));
    press(item(15));
    press(item(15));
    ShownBox report;
    // The question is still asked and answered "Yes"; the missing source file shows only when the
    // copy is tried, so the failure arrives through the same report box as a success.
    auto yes = answerMsForm2(true);
    auto ok = answerMsForm3(&report);
    press(item(10));
    ASSERT_TRUE(ok->done());
    EXPECT_EQ(report.line0, "バックアップ値を保存できませんでした。 ");
    // The failed attempt must not leave a backup file behind, since a later restore would take it
    // for a real one.
    EXPECT_FALSE(QFileInfo::exists(testsupport::pathInProgramFolder("System_data_STD.FIL")));
}
