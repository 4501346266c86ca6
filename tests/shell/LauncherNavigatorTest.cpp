/*
 * Presses the boxes of the launcher's navigator page and checks which window each one opens, what
 * that window looks like at that moment and what is left behind afterwards. SetUp starts the
 * launcher and requires the page whose Label2 reads "4". A test that opens a window arms its
 * closer before the press, because the callback has to run while the press is still under way:
 * done() is asserted right after it. The values read in those callbacks are kept in locals and
 * compared once the window has closed. g_Menu_Busy is the state shared with the program, and it
 * has to be back at 0 at the end.
 */
#include "LauncherSupport.h"
#include "ScreenPress.h"
#include "common/SettingsGlobals.h"
#include "common/WindowRequests.h"
#include "device/Form1.h"
#include "device/Form12.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "longrec/Form22.h"
#include "mainwindow/Form2.h"
#include "patients/Form9.h"
#include "settings/Form10.h"
#include "store/ShownTest.h"

using namespace launchertest;

namespace {

class LauncherNavigator : public LauncherTest {
protected:
    // The patient name and the screen modes are set before startLauncher, so the launcher starts
    // with them. A failed ASSERT here keeps googletest from running the test body, so no test
    // presses a box on the wrong page.
    void SetUp() override {
        LauncherTest::SetUp();
        g_File_Patient_Name.clear();
        writeModes(1, 1);  // the design places
        launcher = &startLauncher();
        ASSERT_EQ(launcher->Label2->caption(), "4");
    }

    // Usable only once SetUp has set launcher. The index is the one the SSPanel11_ handlers take,
    // so box(6) and SSPanel11_Click(6) speak of the same box.
    platform::SSPanel& box(int index) { return launcher->SSPanel11[index]; }

    // Borrowed from startLauncher; the fixture does not delete it.
    Form11* launcher = nullptr;
};

}  // namespace

// The numbers are design positions in twips and hold because SetUp writes mode 1 for both values;
// a scaled launcher would place its controls elsewhere.
TEST_F(LauncherNavigator, ButtonsStandAsTheFlowChartPlacesThem) {
    EXPECT_EQ(box(0).caption(), "検査前患者情報 登録");
    EXPECT_EQ(box(0).leftTwips(), 480);
    EXPECT_EQ(box(0).topTwips(), 960);
    EXPECT_EQ(box(15).caption(), "戻 る");
    EXPECT_EQ(box(15).leftTwips(), 11460);
    EXPECT_EQ(box(15).topTwips(), 5760);
    EXPECT_EQ(box(5).parentWidget(), launcher->Frame11);
    EXPECT_EQ(box(11).caption(), "バックアップ値 取込");
    // The navigator panel takes its left edge from Label3 and its top edge from Label4. SSPanel3,
    // the panel of page 1, has the same rectangle, so one replaces the other on a change of page.
    EXPECT_EQ(launcher->SSPanel13->leftTwips(), launcher->Label3->leftTwips());
    EXPECT_EQ(launcher->SSPanel13->topTwips(), launcher->Label4->topTwips());
    EXPECT_EQ(launcher->SSPanel3->geometry(), launcher->SSPanel13->geometry());
}

TEST_F(LauncherNavigator, RegistrationButtonOpensTheRegistrationWindow) {
    int busyWhileShown = -1;
    // Form9_Loaded() is asked first so that waiting does not itself load the window through
    // Forms::Form9().
    const WhenReady close([] { return Forms::Form9_Loaded() && Forms::Form9().isVisible(); },
                          [&busyWhileShown] {
                              busyWhileShown = g_Menu_Busy;
                              Forms::Form9().hideForm();
                          });
    ASSERT_TRUE(testsupport::click(box(0)));
    EXPECT_TRUE(close.done());
    EXPECT_EQ(busyWhileShown, 1);
    EXPECT_EQ(g_Menu_Busy, 0);
}

TEST_F(LauncherNavigator, DownloadButtonOpensTheDownloadWindowOverTheMainWindow) {
    bool overMain = false;
    auto download = closeWhenShown<Form12>(
        Forms::Form12, [&overMain](Form12&) { overMain = Forms::Form2().isVisible(); });
    // The main window is hidden only after the download window is done, since overMain is read
    // while both should be up. Hiding the main window sooner would spoil that reading.
    const WhenReady main([&] { return download->done() && Forms::Form2().isModalShown(); },
                         [] { Forms::Form2().hideForm(); });
    ASSERT_TRUE(testsupport::click(box(3)));
    EXPECT_TRUE(main.done());
    EXPECT_TRUE(overMain);
    EXPECT_EQ(g_Menu_Busy, 0);
}

TEST_F(LauncherNavigator, ManualBlankAndBadgePressesDoNothing) {
    ASSERT_TRUE(testsupport::click(box(6)));
    EXPECT_EQ(g_Menu_Busy, 0);
    EXPECT_EQ(launcher->Label2->caption(), "4");
    for (int index : {8, 9, 12, 13}) {
        ASSERT_FALSE(box(index).isVisible());
        // The handler is called directly, so the test covers its own refusal of these indexes as
        // well as the hidden state of the boxes.
        launcher->SSPanel11_Click(index);  // a blank box is hidden: no press reaches it
        EXPECT_EQ(g_Menu_Busy, 0);
        EXPECT_EQ(launcher->Label2->caption(), "4");
    }
    ASSERT_TRUE(testsupport::click(launcher->SSPanel1[17]));
    EXPECT_EQ(launcher->Label2->caption(), "4");
    EXPECT_FALSE(Forms::Form2().isVisible());
}

TEST_F(LauncherNavigator, PointerLooks) {
    launcher->SSPanel11_MouseMove(0);
    // The hover look is an inset bevel with white text. Moving over the panel behind the boxes
    // brings back the raised bevel and black text.
    EXPECT_EQ(box(0).bevelOuter(), platform::SSPanel::Inset);
    EXPECT_EQ(box(0).foreColor(), 0xFFFFFFu);
    launcher->SSPanel13_MouseMove();
    EXPECT_EQ(box(0).bevelOuter(), platform::SSPanel::Raised);
    EXPECT_EQ(box(0).foreColor(), 0u);
    // "手 動" is no button: no hover look, and leaving it changes nothing.
    box(6).setBevelOuter(platform::SSPanel::BevelNone);
    // BevelNone is neither the hover bevel nor the normal one, so a change made by either handler
    // would show.
    launcher->SSPanel11_MouseMove(6);
    launcher->SSPanel11_MouseLeave(6);
    EXPECT_EQ(box(6).bevelOuter(), platform::SSPanel::BevelNone);
    // Over the bottom frame the frame's buttons take their normal look again.
    launcher->SSPanel11_MouseMove(10);
    launcher->SSPanel11_MouseMove(5);
    // A colour that no handler sets. Frame11_MouseMove has to raise the bevel of both boxes but
    // set the text colour of box 10 only, so box 5 must keep 0x123456.
    box(5).setForeColor(0x123456);
    launcher->Frame11_MouseMove();
    EXPECT_EQ(box(10).bevelOuter(), platform::SSPanel::Raised);
    EXPECT_EQ(box(10).foreColor(), 0u);
    EXPECT_EQ(box(5).bevelOuter(), platform::SSPanel::Raised);
    EXPECT_EQ(box(5).foreColor(), 0x123456u);
}

TEST_F(LauncherNavigator, MenuIsBusyWhileTheHistoryListItOpenedIsShown) {
    // Each row holds the box pressed, the g_Menu_Busy expected while the main window is up and
    // whether the test data tabs replace the evaluation tabs. Box 3 opens the same window with the
    // flag at 0, and only box 4 swaps the tabs.
    const struct {
        int index;
        int busyWhileShown;
        bool testDataTabs;
    } cases[] = {{2, 1, false}, {4, 1, true}, {3, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        Form2& main = Forms::Form2();
        // Both tab controls start in the opposite of the test data state, so testData becomes true
        // only if the press hides the one and shows the other. It also undoes what the row before
        // left.
        main.evaluation().SSTab2->setVisible(true);
        main.SSTab4->setVisible(false);
        int busy = -1;
        int tab = -1;
        bool testData = false;
        auto closer = closeWhenShown<Form2>(Forms::Form2, [&](Form2& w) {
            busy = g_Menu_Busy;
            tab = w.SSTab1->tab();
            testData = !w.evaluation().SSTab2->visible() && w.SSTab4->visible();
            w.Timer5->setEnabled(false);
        });
        // The main window is closed as soon as it shows: the pauses of its activation move no
        // time on, so the download window that "ダウンロード" defers does not open over it.
        clock->setAdvanceOnDoEvents(false);
        press(box(c.index));
        // Turned on again before the ASSERT, which may leave the test at once.
        clock->setAdvanceOnDoEvents(true);
        ASSERT_TRUE(closer->done());
        EXPECT_EQ(busy, c.busyWhileShown);
        EXPECT_EQ(tab, 2);
        EXPECT_EQ(testData, c.testDataTabs);
        EXPECT_EQ(g_Menu_Busy, 0);
        EXPECT_EQ(launcher->mousePointer(), platform::Form::DefaultPointer);
    }
}

TEST_F(LauncherNavigator, ReportWithoutAFileRefusesAndOpensNothing) {
    // A caption other than the expected one, so the last check proves that even a refused press
    // puts it back.
    Forms::Form2().SSPanel2[2].setCaption("ファイル操作");
    ShownBox refusal;
    // The answer is armed before the press, because the box appears and is answered within it.
    auto ok = answerMsForm3(&refusal);
    press(box(7));
    ASSERT_TRUE(ok->done());
    EXPECT_EQ(refusal.title, " データファイル");
    EXPECT_EQ(refusal.line0, "データがありません、ファイルを選択して下さい。");
    EXPECT_EQ(refusal.yesCaption, "OK");
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(g_Menu_Busy, 0);
    EXPECT_FALSE(Forms::Form2().isVisible());
    EXPECT_EQ(Forms::Form2().SSPanel2[2].caption(), "その他項目");
}

TEST_F(LauncherNavigator, ReportWithAFileOpensTheGraphForTheReport) {
    // A name that is not empty is what sets this test apart from the refusal above: the same box
    // now opens the main window on tab 1.
    g_File_Patient_Name = "山田太郎";
    bool reportAsked = false;
    int tab = -1;
    auto closer = closeWhenShown<Form2>(Forms::Form2, [&](Form2& main) {
        reportAsked = main.Timer30->enabled();
        tab = main.SSTab1->tab();
        // Timer30 is the sign that a report was asked for. It is stopped here so that it cannot
        // fire once the window has closed.
        main.Timer30->setEnabled(false);
    });
    press(box(7));
    ASSERT_TRUE(closer->done());
    EXPECT_TRUE(reportAsked);
    EXPECT_EQ(tab, 1);
}

TEST_F(LauncherNavigator, LiveEntryAlsoLocksTheMeasurementItem) {
    g_BT_Adapter_Off = 0;
    // Both locals start at the opposite of what is expected, so a callback that never ran would
    // fail the test.
    bool item7Enabled = true;
    bool runMode = false;
    auto closer = closeWhenShown<Form2>(Forms::Form2, [&](Form2& main) {
        item7Enabled = main.SSPanel2[7].enabled();
        runMode = main.Label17[48].enabled();
    });
    press(box(14));
    ASSERT_TRUE(closer->done());
    EXPECT_FALSE(item7Enabled);
    EXPECT_TRUE(runMode);
}

TEST_F(LauncherNavigator, LiveEntryEmptiesTheGraphPanel) {
    Form2& main = Forms::Form2();
    // A caption, an enabled button and a drawn line stand for a graph left from an earlier test.
    // The callback must find all three gone by the time the window shows, not merely after it
    // closes.
    main.graph().Label3[4].setCaption("00:06");
    main.SSPanel6[3].setEnabled(true);
    main.graph().VSDraw1->drawLine(0, 0, 10, 10);
    QString axisCaption;
    bool listButton = true;
    std::size_t shapes = 1;
    auto closer = closeWhenShown<Form2>(Forms::Form2, [&](Form2& w) {
        axisCaption = w.graph().Label3[4].caption();
        listButton = w.SSPanel6[3].enabled();
        shapes = w.graph().VSDraw1->displayList().size();
    });
    press(box(14));
    ASSERT_TRUE(closer->done());
    EXPECT_EQ(axisCaption, "0");
    EXPECT_FALSE(listButton);
    EXPECT_EQ(shapes, 0u);
}

TEST_F(LauncherNavigator, RegistryAndParameterButtonsShowTheirWindows) {
    int busy = 0;
    // The flag is read while the registry window is up. The check for 0 comes after the second
    // window has closed as well, so it covers both presses.
    auto registry = closeWhenShown<Form1>(Forms::Form1, [&](Form1&) { busy = g_Menu_Busy; });
    press(box(5));
    ASSERT_TRUE(registry->done());
    EXPECT_EQ(busy, 1);
    auto params = closeWhenShown<Form10>(Forms::Form10);
    press(box(10));
    EXPECT_TRUE(params->done());
    EXPECT_EQ(g_Menu_Busy, 0);
}

TEST_F(LauncherNavigator, ReturnLeadsToPageOne) {
    // Box 15 exchanges the two page panels: Label2 goes from "4" to "1", SSPanel3 appears and
    // SSPanel13 is hidden.
    press(box(15));
    EXPECT_EQ(launcher->Label2->caption(), "1");
    EXPECT_TRUE(launcher->SSPanel3->isVisible());
    EXPECT_FALSE(launcher->SSPanel13->isVisible());
    EXPECT_EQ(launcher->SSPanel1[13].caption(), "歩行テスト ナビゲーター");
    EXPECT_TRUE(launcher->SSPanel1[14].isEnabled());
}
