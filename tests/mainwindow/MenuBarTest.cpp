/*
 * Presses the menu button SSPanel2[2] and the items of its three menus on a real main window, then
 * checks what each press did to frames, captions, timers and globals. A test starts from
 * menuWindow or liveWindow, picks a page with showPage and opens that page's menu, usually through
 * openMenuBar. Items that open a modal window hold up the press until that window closes, so a
 * ModalResponder has to exist before such a press; it answers from a timer and keeps what was
 * shown. Many tests first set a value opposite to the expected one, so that a passing check proves
 * the item did the work.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTimer>
#include <functional>

#include "MainWindowSupport.h"
#include "ModalShown.h"
#include "ScreenPress.h"
#include "common/EventFlags.h"
#include "common/LiveGlobals.h"
#include "common/MS_Form2.h"
#include "common/MS_Form3.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/TrendGlobals.h"
#include "common/WindowRequests.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "device/LiveReception.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "patients/Form15.h"
#include "platform/Beep.h"
#include "reports/Form14.h"
#include "settings/Form10.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestRecord.h"

namespace {

using testsupport::showing;

// 8421631 is 0x8080FF, the text colour expected of the menu button while its menu is open and of
// an item while its window is open.
constexpr std::uint32_t kMenuChosen = 8421631;
constexpr std::uint32_t kButtonText = platform::syscolor::kButtonText;

// The main window without its start-up work (folders, parameter file, other windows).
Form2& menuWindow() {
    // The globals set below outlive a single test, so they are put back here; a test that needs
    // another value must set it after this call.
    Form2& f = testsupport::loadMainWindow();
    g_Suppress_Events = 0;
    g_Long_Rec_Entry = 0;
    g_File_Patient_Name.clear();
    g_Window_Samples = 0;
    g_Walk_Graph_Made = 0;
    g_Download_Shown = 0;
    // A value other than 0, so that a test can tell a port search reset to 0 from one that was
    // left alone (5).
    g_Usb_Port_Ordinal = 5;
    g_Test_File_Loaded = 0;
    f.show();
    return f;
}

// Shows a page of SSTab1 without running the page switch's work.
void showPage(Form2& f, int page) {
    // The flag is cleared by hand afterwards because setting the page that is already shown causes
    // no page change to use it up; left at 1, it would swallow the work of the next real change.
    f.Tab1_Click_Skip = 1;
    f.SSTab1->setTab(page);
    f.Tab1_Click_Skip = 0;
}

// Answers whatever modal window a menu item opens and keeps what it showed: the question with
// `answer`, notices with OK, the other windows by hiding them.
class ModalResponder {
public:
    // Polls every 10 ms, since the press that opened a modal window does not return until it
    // closes and only events still run meanwhile. One tick handles at most one window. The lambda
    // holds `this`, so the responder has to stay where it was built.
    explicit ModalResponder(int answer = 0) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
            // In each branch the loaded test comes first, so the form's accessor is reached only
            // for a window that already exists and the polling itself creates none.
            if (Forms::MS_Form2_Loaded() && showing(Forms::MS_Form2())) {
                MS_Form2& box = Forms::MS_Form2();
                // Questions and notices are kept as "caption|message", which is the form the tests
                // compare. The text is taken before the press, because the press closes the box.
                shown << box.caption() + "|" + box.Ms_bun[0].caption();
                // Any answer but 1 presses cancel, so a responder built without an argument
                // declines a question.
                testsupport::click(answer == 1 ? *box.はい : *box.キャンセル);
            } else if (Forms::MS_Form3_Loaded() && showing(Forms::MS_Form3())) {
                MS_Form3& box = Forms::MS_Form3();
                shown << box.caption() + "|" + box.Ms_bun->caption();
                testsupport::click(*box.はい);
            } else if (Forms::Form10_Loaded() && showing(Forms::Form10())) {
                shown << "Form10";
                if (whileShown) {
                    whileShown();
                }
                Forms::Form10().hideForm();
            } else if (Forms::Form14_Loaded() && showing(Forms::Form14())) {
                shown << "Form14";
                Forms::Form14().hideForm();
            } else if (Forms::Form15_Loaded() && showing(Forms::Form15())) {
                shown << "Form15";
                Forms::Form15().hideForm();
            } else if (Forms::Form12_Loaded() && showing(Forms::Form12())) {
                shown << "Form12";
                Forms::Form12().hideForm();
            }
        });
        m_timer.start(10);
    }

    // One entry for each window answered, in order of appearance; empty means that nothing modal
    // was seen.
    QStringList shown;
    // Runs while the parameter window is open, before it is hidden.
    std::function<void()> whileShown;

private:
    // Declared last, so it is destroyed first and cannot fire once `shown` and `whileShown` are
    // gone.
    QTimer m_timer;
};

// Opens the menu of the page shown by its button.
void openMenuBar(Form2& f) {
    // The button toggles, so the menu must be closed on entry. A failed assertion here ends this
    // helper only; the calling test goes on with its next statement.
    ASSERT_TRUE(testsupport::click(f.SSPanel2[2]));
    // The menu frames follow the pages: page 0 has Frame9[4], page 1 Frame9[5] and page 2
    // Frame9[6].
    ASSERT_TRUE(f.Frame9[4 + f.SSTab1->tab()].isVisible());
}

// The measurement list of the graph page, open with the pages it disables.
void openMeasurementList(Form2& f) {
    // Height, visibility, text colour and the two disabled frames together make up the open state.
    // The closing steps of an item are checked by these same values going back: height 0, list
    // hidden, kButtonText, frames enabled.
    f.graph().List2->setHeightTwips(3000);
    f.graph().List2->setVisible(true);
    f.SSPanel6[3].setForeColor(255);
    f.SSFrame2->setEnabled(false);
    f.SSFrame4->setEnabled(false);
}

// A live measurement in progress on the walk-test page.
Form2& liveWindow(const char* state) {
    Form2& f = menuWindow();
    showPage(f, 1);
    f.Frame4->setVisible(true);
    f.Frame27->setEnabled(true);
    f.live().SSCommand2->setEnabled(true);
    // The caption of this button is what tells the menu how far the live test has come, so tests
    // move between states by setting the caption alone.
    f.live().SSCommand2->setCaption(QString::fromUtf8(state));
    f.live().SSPanel16[0].setEnabled(true);
    f.live().SSPanel16[1].setEnabled(false);
    // These timers run from the start so that a test can see which of them an item stops.
    f.live().Timer6->setEnabled(true);
    f.live().Timer11->setEnabled(true);
    f.live().Timer9->setEnabled(true);
    // A value other than 0, so that the reset of the reception to 0 can be seen.
    f.reception().PDQComm2->setRThreshold(5);
    f.showForm(false);
    return f;
}

}  // namespace

TEST(MenuBar, OpenCloseShowsTheMenuOfTheShownPage) {
    Form2& f = menuWindow();
    for (const int page : {0, 1, 2}) {
        showPage(f, page);
        // On page 1 the file caption is empty, which is why item 6 is expected to be disabled
        // there and enabled on pages 0 and 2.
        f.Label59[7].setCaption(page == 1 ? "" : "yamada.KPF");
        ASSERT_TRUE(testsupport::click(f.SSPanel2[2]));
        for (const int frame : {4, 5, 6}) {
            EXPECT_EQ(f.Frame9[frame].visible(), frame == 4 + page) << page;
        }
        EXPECT_EQ(f.SSPanel2[2].caption(), "閉じる");
        EXPECT_EQ(f.SSPanel2[2].foreColor(), kMenuChosen);
        EXPECT_EQ(f.SSPanel2[6].enabled(), page != 1) << "needs a chosen file";

        ASSERT_TRUE(testsupport::click(f.SSPanel2[2]));
        EXPECT_FALSE(f.Frame9[4 + page].visible());
        EXPECT_EQ(f.SSPanel2[2].caption(), "その他項目");
        EXPECT_EQ(f.SSPanel2[2].foreColor(), kButtonText);
    }
}

TEST(MenuBar, OpenCloseFollowsTheLiveTest) {
    Form2& f = liveWindow("終 了");
    // Disabled beforehand, so that finding it enabled after the press shows that the menu button
    // enabled it.
    f.live().SSCommand2->setEnabled(false);
    ASSERT_TRUE(testsupport::click(f.SSPanel2[2]));
    EXPECT_TRUE(f.live().SSCommand2->enabled()) << "the end of the walk can be confirmed again";
    EXPECT_FALSE(f.SSPanel2[8].enabled()) << "no parameters while a live test runs";
    EXPECT_FALSE(f.Frame15->visible());
    EXPECT_FALSE(f.SSPanel2[7].enabled());

    f.live().SSCommand2->setCaption("測定中");
    // Hidden first, so that its return together with the panel comes from the press.
    f.Label50[0].setVisible(false);
    ASSERT_TRUE(testsupport::click(f.SSPanel2[2]));
    EXPECT_TRUE(f.Frame15->visible());
    EXPECT_TRUE(f.Label50[0].visible());
    EXPECT_TRUE(f.SSPanel2[7].enabled()) << "monitoring item while measuring";

    f.live().SSCommand2->setCaption("開 始");
    // The reverse of the pair set by liveWindow. The caption changes in the same step, so this
    // check does not tell which of the two frees item 8.
    f.live().SSPanel16[0].setEnabled(false);
    f.live().SSPanel16[1].setEnabled(true);
    ASSERT_TRUE(testsupport::click(f.SSPanel2[2]));
    EXPECT_TRUE(f.SSPanel2[8].enabled());
}

TEST(MenuBar, RefusalsWhileTheWalkStartIsPicked) {
    Form2& f = menuWindow();
    ModalResponder responder;
    // Counts the beeps from here on; a refusal is recognised by its beep, the item's black text
    // and the absence of a window.
    platform::BeepRecorder beeps;
    // The menu does not open while the walk start is picked.
    f.graph().SSCommand11->setCaption("選 択");
    ASSERT_TRUE(testsupport::click(f.SSPanel2[2]));
    EXPECT_EQ(f.SSPanel2[2].foreColor(), 0u);
    EXPECT_FALSE(f.Frame9[4].visible());
    // Opened before the pick began, its parameters and report refuse too.
    f.graph().SSCommand11->setCaption("開 始");
    openMenuBar(f);
    f.graph().SSCommand11->setCaption("選 択");
    for (const int index : {1, 4}) {
        ASSERT_TRUE(testsupport::click(f.SSPanel2[index]));
        EXPECT_EQ(f.SSPanel2[index].foreColor(), 0u) << index;
    }
    // One beep for the refused menu button, plus one each for items 1 and 4.
    EXPECT_EQ(beeps.count(), 3);
    EXPECT_TRUE(responder.shown.isEmpty());

    // The same items of the other pages still work. Off the live screen, so that the parameter
    // window's tab lock does not beep as it opens.
    f.Frame4->setVisible(false);
    // The refused items left the menu of page 0 open. The pick has to end before the button
    // responds, and the next press then closes that menu so that openMenuBar finds a closed one on
    // page 2.
    f.graph().SSCommand11->setCaption("開 始");
    ASSERT_TRUE(testsupport::click(f.SSPanel2[2]));
    showPage(f, 2);
    openMenuBar(f);
    f.graph().SSCommand11->setCaption("選 択");
    ASSERT_TRUE(testsupport::click(f.SSPanel2[14]));
    EXPECT_EQ(responder.shown, QStringList{"Form10"});
    // Still the three from before: item 14 was accepted although the pick caption was set again.
    EXPECT_EQ(beeps.count(), 3);
}

// A choice closes the menu, so that it does not stay over the graph.
TEST(MenuBar, ParametersCloseTheMenu) {
    Form2& f = menuWindow();
    ModalResponder responder;
    // The chosen item is marked while its window is open; the pointer back on it afterwards
    // turns it black, as pointing at an item does.
    std::uint32_t markedWhileOpen = 0;
    responder.whileShown = [&f, &markedWhileOpen] { markedWhileOpen = f.SSPanel2[1].foreColor(); };
    openMenuBar(f);
    // Enabled by hand, because otherwise the later check that the closing steps disable it could
    // pass without them.
    f.SSPanel2[7].setEnabled(true);
    ASSERT_TRUE(testsupport::click(f.SSPanel2[1]));
    EXPECT_EQ(responder.shown, QStringList{"Form10"});
    EXPECT_FALSE(f.Frame9[4].visible());
    EXPECT_EQ(f.SSPanel2[2].caption(), QStringLiteral("その他項目"));
    EXPECT_EQ(markedWhileOpen, kMenuChosen);
    EXPECT_FALSE(f.SSPanel2[7].enabled()) << "closing steps: no live measurement";
    EXPECT_EQ(f.mousePointer(), platform::Form::DefaultPointer);
}

TEST(MenuBar, ReportNeedsAFileWithSamples) {
    struct Case {
        const char* file;
        int samples;
        const char* shown;
    };
    // A name of blanks counts as no file even with 360 samples, and a name with 0 samples is
    // refused with the same notice. Only the last row passes both conditions and reaches the
    // report window.
    const Case cases[] = {
        {"", 360, " データファイル|データがありません、ファイルを選択して下さい。"},
        {"  ", 360, " データファイル|データがありません、ファイルを選択して下さい。"},
        {"yamada", 0, " データファイル|データがありません、ファイルを選択して下さい。"},
        {"yamada", 360, "Form14"},
    };
    Form2& f = menuWindow();
    for (const Case& c : cases) {
        // A new responder for each case, so `shown` holds only that case's window.
        ModalResponder responder;
        g_File_Patient_Name = QString::fromUtf8(c.file);
        g_Window_Samples = c.samples;
        // Opens the menu in each pass, because the item pressed in the pass before has closed it,
        // whether it was refused or not.
        ASSERT_TRUE(testsupport::click(f.SSPanel2[2]));
        openMeasurementList(f);
        ASSERT_TRUE(testsupport::click(f.SSPanel2[4]));
        EXPECT_EQ(responder.shown, QStringList{QString::fromUtf8(c.shown)}) << c.file;
        EXPECT_FALSE(f.Frame9[4].visible());
        EXPECT_FALSE(f.graph().List2->visible()) << "the report closes the measurement list";
        EXPECT_EQ(f.graph().List2->heightTwips(), 0);
        EXPECT_TRUE(f.SSFrame2->enabled());
        EXPECT_TRUE(f.SSFrame4->enabled());
        EXPECT_EQ(f.SSPanel6[3].foreColor(), kButtonText);
    }
}

TEST(MenuBar, PatientChangeWithoutAFileEndsAfterItsNotice) {
    Form2& f = menuWindow();
    ModalResponder responder;
    // The first page's item needs a chosen file before it can be pressed; the history page's
    // asks for one.
    openMenuBar(f);
    EXPECT_FALSE(f.SSPanel2[6].enabled());
    ASSERT_TRUE(testsupport::click(f.SSPanel2[2]));
    showPage(f, 2);
    openMenuBar(f);
    openMeasurementList(f);
    f.SSPanel2[7].setEnabled(true);
    ASSERT_TRUE(testsupport::click(f.SSPanel2[18]));
    EXPECT_EQ(responder.shown,
              QStringList{" 患者情報変更|患者情報を変更するファイルを選択して下さい。 "});
    EXPECT_FALSE(f.Frame9[6].visible());
    // The notice ends the item after the menu has closed but before the list and item 7 are
    // touched, unlike the report item, which closes the list even when it refuses.
    EXPECT_TRUE(f.graph().List2->visible()) << "no closing steps";
    EXPECT_TRUE(f.SSPanel2[7].enabled());

    // The change window opens on the chosen test's file.
    QDir().mkpath(QStringLiteral("data"));
    g_Data_Folder = QStringLiteral("data/");
    // The name has to match the two globals set below: the patient name, a hyphen, then the 14
    // digits of g_File_Key. A double holds a whole number of that size exactly, being below 2^53,
    // so no digit is lost.
    QFile test(QStringLiteral("data/yamada-20260101090000.KPF"));
    ASSERT_TRUE(test.open(QIODevice::WriteOnly));
    test.write(store::encodeTestRecord(store::Test_Record()));
    // Closed before the item is pressed, so that the buffered record is on disk when it is read.
    test.close();
    g_File_Patient_Name = "yamada";
    g_File_Key = 20260101090000.0;
    openMenuBar(f);
    openMeasurementList(f);
    ASSERT_TRUE(testsupport::click(f.SSPanel2[18]));
    // The same responder still holds the earlier notice, so only its last entry is compared.
    EXPECT_EQ(responder.shown.last(), "Form15");
    EXPECT_FALSE(f.graph().List2->visible());
    EXPECT_FALSE(f.SSPanel2[7].enabled());
}

TEST(MenuBar, DownloadItemInLiveModeTogglesTheMonitoringPanel) {
    Form2& f = liveWindow("測定中");
    struct Item {
        int index;
        int page;
    };
    // The same function has a different index in each page's menu: 3 on page 0, 7 on page 1 and 13
    // on page 2. No responder exists during this loop, as no item in live mode is expected to open
    // a window.
    for (const Item item : {Item{3, 0}, Item{7, 1}, Item{13, 2}}) {
        SCOPED_TRACE(item.index);
        showPage(f, item.page);
        // After the walk the menu opens without the panel, and the item shows it.
        f.live().SSCommand2->setCaption("終 了");
        openMenuBar(f);
        ASSERT_FALSE(f.Frame15->visible());
        if (f.SSPanel2[item.index].enabled()) {
            ASSERT_TRUE(testsupport::click(f.SSPanel2[item.index]));
        } else {
            // Unreachable by a press: the live page's item is disabled after the walk, and
            // during it the menu opens with the panel already shown.
            f.SSPanel2_Click(item.index);
        }
        EXPECT_TRUE(f.Frame15->visible());
        EXPECT_TRUE(f.live().Label41[0].visible());
        // During the measurement the menu opens with the panel, and the item hides it.
        f.live().SSCommand2->setCaption("測定中");
        // Moved off the first tab, so that the 0 expected below shows that hiding the panel also
        // resets the tab.
        f.SSTab3->setTab(2);
        openMenuBar(f);
        ASSERT_TRUE(f.Frame15->visible());
        ASSERT_TRUE(testsupport::click(f.SSPanel2[item.index]));
        EXPECT_FALSE(f.Frame15->visible());
        EXPECT_EQ(f.SSTab3->tab(), 0);
    }
    EXPECT_EQ(g_Download_Shown, 0) << "no download in live mode";
    EXPECT_EQ(g_Usb_Port_Ordinal, 5);

    ModalResponder responder;
    // With Frame4 hidden live mode is over, and the item that toggled the panel now opens the
    // download window. The loop ended on page 2, hence item 13 without another showPage.
    f.Frame4->setVisible(false);
    openMenuBar(f);
    ASSERT_TRUE(testsupport::click(f.SSPanel2[13]));
    EXPECT_EQ(responder.shown, QStringList{"Form12"});
    EXPECT_EQ(g_Download_Shown, 1);
    EXPECT_EQ(g_Usb_Port_Ordinal, 0) << "the port search starts from the first USB port";
}

TEST(MenuBar, DownloadItemOpensTheDownloadWindow) {
    Form2& f = menuWindow();
    showPage(f, 0);
    // Opened from the launcher's history list, not for a live measurement.
    f.Frame4->setVisible(false);
    f.show();
    ModalResponder responder;
    ASSERT_TRUE(testsupport::click(f.SSPanel2[2]));
    ASSERT_TRUE(f.Frame9[4].isVisible());
    ASSERT_TRUE(testsupport::click(f.SSPanel2[3]));
    EXPECT_EQ(responder.shown, QStringList{"Form12"});
    // menuWindow set this to 0 and the port ordinal to 5, so both values seen here come from the
    // item.
    EXPECT_EQ(g_Download_Shown, 1);
    EXPECT_EQ(g_Usb_Port_Ordinal, 0);
}

TEST(MenuBar, MainMenuReturnsToTheLauncherOnTheHistoryPage) {
    struct Case {
        int index;
        int page;
    };
    // The main-menu item is 0 on page 0, 16 on page 2 and 10 on page 1. Each pass unloads the
    // window at its end, so the next one starts from a newly loaded window.
    for (const Case c : {Case{0, 0}, Case{16, 2}, Case{10, 1}}) {
        Form2& f = menuWindow();
        ModalResponder responder;
        showPage(f, c.page);
        // With the start caption no measurement is running, so item 10 leaves without its question
        // and the responder must stay empty.
        f.live().SSCommand2->setCaption("開 始");
        f.live().SSCommand2->setEnabled(true);
        f.Frame27->setEnabled(true);
        f.Frame4->setVisible(true);
        f.SSPanel2[9].setEnabled(false);
        g_Long_Rec_Entry = 1;
        g_BT_Wait = 1;
        // Called just to have the parameter window loaded, so that its unloading by the item can
        // be checked.
        Forms::Form10();
        f.showForm(false);
        ASSERT_TRUE(testsupport::click(f.SSPanel2[2]));

        ASSERT_TRUE(testsupport::click(f.SSPanel2[c.index]));
        EXPECT_TRUE(responder.shown.isEmpty()) << c.index;
        EXPECT_FALSE(f.isVisible()) << c.index;
        EXPECT_EQ(f.SSTab1->tab(), 2);
        EXPECT_EQ(f.Frame9[4 + c.page].visible(), false);
        EXPECT_EQ(g_Skip_Next_Event, 1);
        EXPECT_EQ(g_Long_Rec_Entry, 0);
        EXPECT_EQ(g_BT_Wait, 0);
        EXPECT_FALSE(Forms::Form10_Loaded()) << "the parameters are read afresh next time";
        EXPECT_FALSE(f.live().SSCommand2->enabled());
        EXPECT_FALSE(f.Frame27->enabled());
        EXPECT_EQ(f.SSPanel2[7].caption(), "ダウンロード");
        EXPECT_TRUE(f.SSPanel2[9].enabled());
        EXPECT_FALSE(f.SSPanel2[7].enabled()) << "closing steps disable it again";
        EXPECT_EQ(f.Frame4->visible(), c.index != 10) << "only the live page ends live mode";
        // One digit for each of SSPanel10[0] to [3], with 1 for a tab that can be pressed; "0001"
        // leaves only the last one open.
        EXPECT_EQ(f.Tab_Item_Code, "0001");
        EXPECT_FALSE(f.SSPanel10[0].enabled()) << "only the history tab stays open";
        EXPECT_TRUE(f.SSPanel10[3].enabled());
        Forms::Form2().unload();
    }
}

TEST(MenuBar, LivePageMainMenuKeepsTheResultTabsOfAMadeGraph) {
    Form2& f = menuWindow();
    showPage(f, 1);
    // Has to follow menuWindow, which sets it to 0. This flag makes the difference between "1111"
    // here and the "0001" of a return without a graph.
    g_Walk_Graph_Made = 1;
    f.live().SSCommand2->setCaption("開 始");
    f.live().SSCommand2->setEnabled(false);
    for (int i = 0; i <= 3; ++i) {
        f.SSPanel10[i].setEnabled(false);
    }
    openMenuBar(f);
    ASSERT_TRUE(testsupport::click(f.SSPanel2[10]));
    EXPECT_EQ(f.Tab_Item_Code, "1111");
    for (int i = 0; i <= 3; ++i) {
        EXPECT_TRUE(f.SSPanel10[i].enabled()) << i;
    }
}

TEST(MenuBar, MainMenuOnTheHistoryPageLeavesTheSkipForTheNextPageChange) {
    Form2& f = menuWindow();
    // The item itself selects page 2 with the skip raised. As that page is already shown, no page
    // change takes place and the flag stays at 1 until the move to page 0 uses it up.
    showPage(f, 2);
    openMenuBar(f);
    ASSERT_TRUE(testsupport::click(f.SSPanel2[16]));
    EXPECT_EQ(f.Tab1_Click_Skip, 1);
    f.SSTab1->setTab(0);
    EXPECT_EQ(f.Tab1_Click_Skip, 0);
}

TEST(MenuBar, LiveMainMenuAnsweredNoLeavesTheTestRunning) {
    Form2& f = liveWindow("測定中");
    ModalResponder responder(0);
    ASSERT_TRUE(testsupport::click(f.SSPanel2[2]));
    ASSERT_TRUE(testsupport::click(f.SSPanel2[10]));
    EXPECT_EQ(responder.shown,
              QStringList{"測定中止|Bluetooth リアルタイム測定を中止、リセットします。"});
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.live().SSCommand2->caption(), "測定中");
    // Timer6 and Timer11 were both started by liveWindow; after the refused question only Timer6
    // is off, so the measurement itself goes on.
    EXPECT_TRUE(f.live().Timer11->enabled());
    EXPECT_FALSE(f.live().Timer6->enabled()) << "the blinking stopped before the question";
    EXPECT_EQ(f.live().SSCommand2->foreColor(), 0u);
    EXPECT_FALSE(f.Frame9[5].visible());
    EXPECT_TRUE(f.Frame4->visible());
    EXPECT_EQ(f.mousePointer(), platform::Form::DefaultPointer);
}

TEST(MenuBar, IndexZeroAndSixteenNeverAsk) {
    for (const auto [index, page] : {std::pair{0, 0}, std::pair{16, 2}}) {
        // The same state in which item 10 asks before it leaves; items 0 and 16 go back to the
        // launcher at once.
        Form2& f = liveWindow("測定中");
        ModalResponder responder(0);
        showPage(f, page);
        openMenuBar(f);
        ASSERT_TRUE(testsupport::click(f.SSPanel2[index]));
        EXPECT_TRUE(responder.shown.isEmpty()) << index;
        EXPECT_FALSE(f.isVisible()) << index;
        // The next pass needs a newly loaded window, as this one has been left hidden with its
        // live state still set.
        Forms::Form2().unload();
    }
}

TEST(MenuBar, LiveMainMenuAnsweredYesStopsAndResetsTheTest) {
    Form2& f = liveWindow("歩行開始");
    ModalResponder responder(1);
    // Opened before the fields are filled, because opening the menu itself sets Frame15 according
    // to the live state.
    openMenuBar(f);
    f.testData().Text2[1].setText("山田");
    f.Frame15->setVisible(true);
    f.graph().Label19[12].setVisible(true);
    f.live().SSCommand30[0].setCaption("再 開");
    f.live().SSCommand30[0].setEnabled(true);
    f.live().Timer15->setEnabled(true);
    // Slot 30 is filled both in the boxes and in the value arrays, since the reset has to clear
    // the two together.
    f.testData().Text10[30].setText("5");
    f.testData().Text14[30].setText("7");
    g_Borg_Chest_Values[30] = 5;
    g_Borg_Leg_Values[30] = 7;
    g_Connecting = 1;
    // Both flags start at 0 because the reset is expected to turn them back to 1.
    g_Countdown_Chimes = 0;
    g_Alarm2_State = 0;

    ASSERT_TRUE(testsupport::click(f.SSPanel2[10]));

    EXPECT_EQ(responder.shown.size(), 1) << "the inner return to the launcher asks nothing";
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.SSTab1->tab(), 2);
    EXPECT_FALSE(f.Frame4->visible());
    // At 15 twips to a pixel, 100 twips are 6.67 pixels; rounded to 7 pixels this reads back as
    // 105.
    EXPECT_EQ(f.Frame4->widthTwips(), 105) << "100 twips, whole pixels";
    EXPECT_EQ(f.live().SSCommand2->caption(), "開 始");
    EXPECT_EQ(f.reception().PDQComm2->rThreshold(), 0);
    EXPECT_EQ(g_Connecting, 0);
    // Timers 6, 9, 11 and 15 were started in the preparation and must have been stopped; for the
    // other four the check is that the reset does not leave them running.
    for (platform::Timer* timer :
         {f.live().Timer6, f.live().Timer8, f.live().Timer9, f.live().Timer10, f.live().Timer11,
          f.live().Timer13, f.live().Timer15, f.live().Timer16}) {
        EXPECT_FALSE(timer->enabled());
    }
    EXPECT_TRUE(f.live().Timer23->enabled()) << "the patient selection blinks";
    EXPECT_TRUE(f.live().SSPanel16[1].enabled());
    EXPECT_TRUE(f.live().SSPanel16[2].enabled());
    EXPECT_EQ(f.live().SSCommand30[0].caption(), "休 憩");
    EXPECT_FALSE(f.live().SSCommand30[0].enabled());
    EXPECT_EQ(f.live().SSCommand30[1].caption(), "スタート");
    EXPECT_EQ(f.testData().Text2[1].text(), "");
    EXPECT_FALSE(f.Frame15->visible());
    EXPECT_FALSE(f.graph().Label19[12].visible());
    // The reset leaves every minute unrated, neither a rating of 0 nor of 2.
    EXPECT_EQ(f.testData().Text10[30].text(), "");
    EXPECT_EQ(g_Borg_Chest_Values[30], 0);
    EXPECT_EQ(f.testData().Text14[30].text(), "") << "an unrated leg minute is no rating of 2";
    EXPECT_EQ(g_Borg_Leg_Values[30], 0);
    EXPECT_EQ(g_Countdown_Chimes, 1);
    EXPECT_EQ(g_Alarm2_State, 1);
    EXPECT_EQ(f.SSPanel2[7].caption(), "ダウンロード");
    EXPECT_EQ(f.mousePointer(), platform::Form::DefaultPointer);
}
