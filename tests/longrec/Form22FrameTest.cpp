/*
 * Checks how the long-recording window behaves as a frame: what loading fills and disables, what
 * an activation answers, what a resize does to the layout, and how hover marks are taken back. The
 * window takes its orders from program-wide flags, and the first request for it loads it, so a
 * test sets the clock and the flags first and asks for the window afterwards. Activations are sent
 * as events and resizes made by changing the width; the tests then read both the flags and the
 * controls. The last two tests check the fixed layout and the captions.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLockFile>
#include <QTest>
#include <QTimer>

#include "Form22ListSupport.h"
#include "Form22Screen.h"
#include "NoticeAnswerer.h"
#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/LiveGlobals.h"
#include "common/MS_Form3.h"
#include "common/ScreenModeState.h"
#include "common/SettingsGlobals.h"
#include "common/SingleInstance.h"
#include "common/TrendGlobals.h"
#include "common/WindowRequests.h"
#include "device/Form12.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "longrec/LongRecGlobals.h"
#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

// Fore colour that marks a view button as the current one; the hover test also uses it as a colour
// that has to be cleared.
constexpr std::uint32_t kMarked = 8421631;

// Each test starts from the program-wide state of a fresh run.
void resetLongRecordingGlobals() {
    // While this is 1 the window's loading fills nothing, so it has to be 0 before the window is
    // first asked for.
    g_Loading_Settings = 0;
    g_Live_Running = 0;
    g_Show_Download_Pending = 0;
    g_Activate_Request = QString();
    g_Form22_List_Refresh = 0;
    g_Window_Samples = 0;
    g_File_Patient_Name = QString();
    g_Walk_Graph_Made = 0;
    // 1 is the standard mode, in which a resize can be passed over; 0 is the scaled mode, which
    // lays out at each resize.
    g_Screen_Mode = 1;
    // Loading raises this flag and the next one to 1; starting from 0 lets a test see whether
    // loading got that far.
    g_Skip_Next_Event = 0;
    g_Suppress_Events = 0;
    g_Spo2_Drop_Hidden = 0;
    g_File_Is_Pretest = 0;
    g_File_Is_Rt_Capture = 0;
    g_Help_Sub_Page = 0;
    g_Params_Saved = 0;
    g_Long_Rec_Entry = 0;
}

// Only the globals are reset before each test. The window is not loaded here, so that a test can
// still decide in which state it loads.
class Form22Frame : public ::testing::Test {
protected:
    void SetUp() override { resetLongRecordingGlobals(); }
    // The first call loads the window, with whatever the clock and the globals say at that moment.
    Form22& window() { return Forms::Form22(); }
    // The pointer onto a free spot of the frame, where the frame itself shows between its
    // controls.
    static bool hoverFree(QWidget& frame) {
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns bool.
        EXPECT_TRUE(testsupport::showOnScreen(*frame.window()));
        // Tries every third pixel from 1 on, which is enough to find a gap between controls
        // without asking about each pixel.
        for (int y = 1; y < frame.height(); y += 3) {
            for (int x = 1; x < frame.width(); x += 3) {
                testsupport::f22ListInView(frame, QPoint(x, y));
                // widgetAt gives the topmost widget at the point, so it equals the frame only
                // where no child covers it. The point must be in view first, or another widget or
                // none would be found.
                if (QApplication::widgetAt(frame.mapToGlobal(QPoint(x, y))) == &frame) {
                    return testsupport::hoverAt(frame, QPoint(x, y));
                }
            }
        }
        ADD_FAILURE() << "no free spot of the frame shows";
        return false;
    }
    // Sends the pair of events directly, so the handler has run by the time this returns and
    // nothing depends on the desktop giving the window focus. The deactivation comes first so that
    // each call is a full change from inactive to active.
    void activate() {
        QEvent off(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&window(), &off);
        QEvent on(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window(), &on);
    }
    // The enabled states in button order: evaluation, graph, test data, history list.
    std::array<bool, 4> viewsEnabled() {
        std::array<bool, 4> states{};
        for (int i = 0; i <= 3; ++i) {
            states[static_cast<std::size_t>(i)] = window().SSPanel10[i].enabled();
        }
        return states;
    }
};

TEST_F(Form22Frame, LoadingFillsTheListsDisablesTheEntryPanelsAndShowsTheDataPage) {
    // The year and month lists are built from the clock while loading, so the clock is set before
    // the window is asked for.
    testsupport::useVirtualClock(QDateTime(QDate(2026, 12, 18), QTime(9, 30)));
    Form22& f = window();
    // One entry for each year from 2000 to 2026: 2026 - 2000 + 1 = 27, so index 26 is the current
    // year. The entries begin with a blank, the preselected text does not.
    ASSERT_EQ(f.listPage().Combo7[0].listCount(), 27);
    EXPECT_EQ(f.listPage().Combo7[0].list(0), QStringLiteral(" 2000"));
    EXPECT_EQ(f.listPage().Combo7[0].list(26), QStringLiteral(" 2026"));
    EXPECT_EQ(f.listPage().Combo7[0].text(), QStringLiteral("2026"));
    ASSERT_EQ(f.listPage().Combo7[1].listCount(), 12);
    EXPECT_EQ(f.listPage().Combo7[1].list(0), QStringLiteral("01"));
    EXPECT_EQ(f.listPage().Combo7[1].text(), QStringLiteral("12"));
    ASSERT_EQ(f.listPage().Combo6->listCount(), 10);
    EXPECT_EQ(f.listPage().Combo6->list(0), QStringLiteral("ID"));
    EXPECT_EQ(f.listPage().Combo6->list(9), QStringLiteral("歩行テスト中止ﾌｧｲﾙ"));
    EXPECT_EQ(f.dataPage().Combo11[0].listCount(), 201);
    EXPECT_EQ(f.dataPage().Combo11[1].listCount(), 101);
    EXPECT_EQ(f.dataPage().Combo11[1].list(100), QStringLiteral("100"));

    // Both entry panels start disabled; a later activation enables SSPanel7 and leaves SSPanel4 as
    // it is.
    EXPECT_FALSE(f.dataPage().SSPanel4->enabled());
    EXPECT_FALSE(f.dataPage().SSPanel7->enabled());
    EXPECT_TRUE(f.dataPage().SSOption2[0].value());
    EXPECT_EQ(f.SSTab1->tab(), 0);
    EXPECT_TRUE(f.Frame9[3].isHidden());
    // With the file operations panel closed the grid takes 0.823 of its frame. The tolerance of 15
    // twips is one pixel at 96 dpi, for the rounding to whole pixels.
    EXPECT_NEAR(f.listPage().vsFlexGrid2->heightTwips(),
                f.listPage().SSFrame2->heightTwips() * 0.823, 15);
    // Loading ends with both flags up; the raised g_Skip_Next_Event is what makes the standard
    // mode pass over the first resize.
    EXPECT_EQ(g_Suppress_Events, 1);
    EXPECT_EQ(g_Skip_Next_Event, 1);
}

// The lower end of the year list: 2000 - 2000 + 1 gives one entry, and March is preselected with
// its leading zero.
TEST_F(Form22Frame, LoadingInTheFirstYearOffersThatYearAlone) {
    testsupport::useVirtualClock(QDateTime(QDate(2000, 3, 5), QTime(0, 0)));
    Form22& f = window();
    ASSERT_EQ(f.listPage().Combo7[0].listCount(), 1);
    EXPECT_EQ(f.listPage().Combo7[0].list(0), QStringLiteral(" 2000"));
    EXPECT_EQ(f.listPage().Combo7[1].text(), QStringLiteral("03"));
}

TEST_F(Form22Frame, LoadingDuringTheParameterLoadChangesNothing) {
    g_Loading_Settings = 1;
    Form22& f = window();
    // Lowered as soon as the window has loaded; the empty lists below show that the loading itself
    // looked at the flag.
    g_Loading_Settings = 0;
    EXPECT_EQ(f.listPage().Combo6->listCount(), 0);
    EXPECT_EQ(f.listPage().Combo7[0].listCount(), 0);
    EXPECT_EQ(g_Suppress_Events, 0);
    EXPECT_EQ(g_Skip_Next_Event, 0);
}

TEST_F(Form22Frame, ASecondCopyOfTheProgramUnloadsTheWindowDuringItsLoading) {
    // The lock held here stands for the other running copy. tryLock(0) does not wait, so a lock
    // that is already taken fails the test at once.
    QLockFile otherCopy(shell::instanceLockPath(QDir::currentPath()));
    ASSERT_TRUE(otherCopy.tryLock(0));
    // An arbitrary number that has to survive, as a sign that the loading stopped early.
    g_Tick_No = 77;
    // The returned reference is dropped on purpose: the window is unloaded during its own loading,
    // so nothing may be called on it afterwards.
    window();
    EXPECT_FALSE(Forms::Form22_Loaded());
    EXPECT_EQ(g_Tick_No, 77);
    EXPECT_EQ(g_Skip_Next_Event, 0);
    EXPECT_EQ(g_Suppress_Events, 0);
}

// While the main window shows its live test the activation holds every request back; once that
// window has gone the flag of the live test stays up, and the requests are answered again.
TEST_F(Form22Frame, ActivationWaitsOnlyWhileTheLiveTestIsShown) {
    // g_Live_Running is 1 in both rounds and only the visibility of the main window differs, so
    // the visibility alone decides whether the requests wait.
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        Forms::Form2().setVisible(shown);
        Form22& f = window();
        // Loaded so that its unloading can serve as a sign: an activation that goes through closes
        // this window.
        Forms::MS_Form3();
        g_Live_Running = 1;
        g_Form22_List_Refresh = 1;
        g_Activate_Request = QStringLiteral("1_12");
        activate();
        Forms::Form2().setVisible(false);
        // In the first round everything is still pending: window loaded, refresh 1, request
        // unchanged. In the second all three have been dealt with.
        EXPECT_EQ(Forms::MS_Form3_Loaded(), shown);
        EXPECT_EQ(g_Form22_List_Refresh, shown ? 1 : 0);
        EXPECT_EQ(g_Activate_Request, shown ? QStringLiteral("1_12") : QString());
        EXPECT_EQ(f.mousePointer(), platform::Form::DefaultPointer);
        g_Live_Running = 0;
    }
}

TEST_F(Form22Frame, ActivationAnswersItsRequestsAndEnablesTheDataPanels) {
    Form22& f = window();
    Forms::MS_Form3();
    g_Form22_List_Refresh = 1;
    g_Params_Saved = 1;
    activate();
    EXPECT_FALSE(Forms::MS_Form3_Loaded());
    EXPECT_EQ(g_Form22_List_Refresh, 0);
    EXPECT_EQ(g_Params_Saved, 0);
    // 3 is the result when none of the view buttons has the marking colour.
    EXPECT_EQ(g_Help_Sub_Page, 3) << "no view carries the mark";
    EXPECT_TRUE(f.dataPage().SSPanel7->enabled());
    EXPECT_TRUE(f.dataPage().SSFrame4->enabled());
    EXPECT_FALSE(f.dataPage().SSPanel4->enabled()) << "the patient panel keeps its state";
    EXPECT_EQ(f.Image1->borderStyle(), platform::Image::FixedSingle);

    // Buttons 0 and 1 are both marked and the result is 1, so the mark on button 0 does not settle
    // it.
    f.SSPanel10[0].setForeColor(kMarked);
    f.SSPanel10[1].setForeColor(kMarked);
    activate();
    EXPECT_EQ(g_Help_Sub_Page, 1);
}

TEST_F(Form22Frame, TheLiveEntryRequestDisablesEveryViewOnce) {
    Form22& f = window();
    // The blanks around the request must not keep it from being recognised.
    g_Activate_Request = QStringLiteral(" 1_12 ");
    activate();
    EXPECT_EQ(viewsEnabled(), (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(g_Activate_Request, QString());

    // One button is enabled by hand; a request that had not been cleared would disable it again at
    // the next activation.
    f.SSPanel10[3].setEnabled(true);
    activate();
    EXPECT_TRUE(f.SSPanel10[3].enabled()) << "a second activation leaves the buttons alone";

    // A request this window does not answer stays in the variable, and the buttons keep their
    // state.
    g_Activate_Request = QStringLiteral("1_3");
    activate();
    EXPECT_EQ(g_Activate_Request, QStringLiteral("1_3"));
    EXPECT_TRUE(f.SSPanel10[3].enabled());
}

TEST_F(Form22Frame, PendingDownloadShowsTheDownloadWindowBeforeTheRestOfTheActivation) {
    window();
    g_Show_Download_Pending = 1;
    g_Form22_List_Refresh = 1;
    g_Params_Saved = 1;
    // -1 is a value neither flag takes here, so it would show that the timer never saw the
    // download window.
    int savedWhileShown = -1;
    int refreshWhileShown = -1;
    // Looks once the download window is shown, however long the activation takes to show it.
    QTimer shown;
    QObject::connect(&shown, &QTimer::timeout, [&] {
        if (Forms::Form12_Loaded() && Forms::Form12().isModalShown()) {
            // Stopped before the window is hidden, so the flags are read once only, while the
            // activation is still held up.
            shown.stop();
            savedWhileShown = g_Params_Saved;
            refreshWhileShown = g_Form22_List_Refresh;
            // Ends the modal wait; only then does activate() go on and return.
            Forms::Form12().hideForm();
        }
    });
    shown.start(10);
    activate();
    // Both flags were still up while the download window was shown and are down afterwards, which
    // fixes the order: download first, then the other requests.
    EXPECT_EQ(savedWhileShown, 1);
    EXPECT_EQ(refreshWhileShown, 1);
    EXPECT_EQ(g_Params_Saved, 0);
    EXPECT_EQ(g_Show_Download_Pending, 0);
    EXPECT_EQ(g_Help_Sub_Page, 3);
    EXPECT_EQ(g_Form22_List_Refresh, 0);
}

TEST_F(Form22Frame, StandardModePassesOverTheFirstResizeAndReselectsThePageOnTheNext) {
    Form22& f = window();
    // Qt delivers a resize at once only to a visible widget; for a hidden one it waits until the
    // window is shown.
    f.showForm(false);
    f.SSTab1->setTab(2);
    // The flags are set after showing the window, because showing it can bring a resize of its own
    // that would use them up.
    g_Screen_Mode = 1;
    g_Skip_Next_Event = 1;
    g_Suppress_Events = 0;
    f.resize(f.width() - 10, f.height());
    // The first resize only takes the skip flag down. g_Suppress_Events is still 0, so the layout
    // was not touched.
    EXPECT_EQ(g_Skip_Next_Event, 0);
    EXPECT_EQ(g_Suppress_Events, 0);

    // The width has to change again, since a resize to the same size sends no event. This one does
    // the work: the suppress flag goes up and the page chosen before is still the current one.
    f.resize(f.width() + 10, f.height());
    EXPECT_EQ(g_Suppress_Events, 1);
    EXPECT_EQ(f.SSTab1->tab(), 2);
}

TEST_F(Form22Frame, ResizeWithTheFileOperationsPanelOpenKeepsTheShortGrid) {
    Form22& f = window();
    f.showForm(false);
    g_Screen_Mode = 0;
    g_Skip_Next_Event = 1;
    f.SSTab1->setTab(1);
    // The disabled button stands for an open panel. The resize goes by it: it shows the panel and
    // gives the grid 0.565 of the frame instead of 0.823.
    f.listPage().SSCommand1[5].setEnabled(false);
    f.resize(f.width() - 10, f.height());
    EXPECT_FALSE(f.Frame9[3].isHidden());
    EXPECT_NEAR(f.listPage().vsFlexGrid2->heightTwips(),
                f.listPage().SSFrame2->heightTwips() * 0.565, 15);
    EXPECT_EQ(f.SSTab1->tab(), 1);
    EXPECT_EQ(g_Skip_Next_Event, 1) << "the scaled mode never passes a resize over";

    // Enabling the button is enough for the next resize to hide the panel and give the grid its
    // full height back.
    f.listPage().SSCommand1[5].setEnabled(true);
    f.resize(f.width() + 10, f.height());
    EXPECT_TRUE(f.Frame9[3].isHidden());
    EXPECT_NEAR(f.listPage().vsFlexGrid2->heightTwips(),
                f.listPage().SSFrame2->heightTwips() * 0.823, 15);
}

TEST_F(Form22Frame, HoverResetsOfTheDataFrameFramesAndWindow) {
    Form22& f = window();
    // Button 2 is left out: it stands on the window itself, while these four belong to the first
    // menu group.
    for (const int i : {0, 1, 3, 4}) {
        f.SSPanel2[i].setBevelOuter(platform::SSPanel::Inset);
        f.SSPanel2[i].setHighlight(true);
        f.SSPanel2[i].setForeColor(kMarked);
    }
    // A view button loses only its pressed look when the pointer leaves; its highlight has to
    // stay.
    f.SSPanel10[2].setBevelOuter(platform::SSPanel::Inset);
    f.SSPanel10[2].setHighlight(true);
    // The test-data panel fills the data frame, so no pointer comes onto the frame itself.
    emit f.dataPage().SSFrame4->MouseMove(0, 0, 10, 10);
    for (const int i : {0, 1, 3, 4}) {
        EXPECT_EQ(f.SSPanel2[i].bevelOuter(), platform::SSPanel::Raised) << i;
        EXPECT_FALSE(f.SSPanel2[i].highlight()) << i;
        EXPECT_EQ(f.SSPanel2[i].foreColor(), 0u) << i;
    }
    EXPECT_EQ(f.SSPanel10[2].bevelOuter(), platform::SSPanel::Raised);
    EXPECT_TRUE(f.SSPanel10[2].highlight()) << "the view's mark is not a hover";

    // The list page holds the list's frames.
    ASSERT_TRUE(testsupport::showOnScreen(f));
    f.SSTab1->setTab(2);
    // The hover colour is set by hand, so that the return to the button face colour can only come
    // from the pointer reaching the frame.
    f.listPage().Label59[2].setBackColor(0xE0E0E0);
    ASSERT_TRUE(hoverFree(*f.listPage().Frame10));
    EXPECT_EQ(f.listPage().Label59[2].backColor(), platform::syscolor::kButtonFace);

    // The file operations panel, opened by its button.
    ASSERT_TRUE(testsupport::pressInView(f.listPage().SSCommand1[5]));
    f.listPage().SSCommand25[1].setBackColor(0xE0E0E0);
    f.listPage().SSCommand17[0].setBackColor(0xE0E0E0);
    ASSERT_TRUE(hoverFree(f.Frame9[3]));
    EXPECT_EQ(f.listPage().SSCommand25[1].backColor(), platform::syscolor::kButtonFace);
    EXPECT_EQ(f.listPage().SSCommand17[0].backColor(), platform::syscolor::kButtonFace);
    // Closes the panel by its own button, so the window is not left with it open.
    ASSERT_TRUE(testsupport::pressInView(f.listPage().SSCommand25[3]));
}

}  // namespace

namespace {

// Uses no fixture, so it resets the globals itself before the window loads.
TEST(Form22Layout, EntryBoxesCarryTheirLimitsAndTheMenuItemsStandInTheirGroups) {
    resetLongRecordingGlobals();
    Form22& f = Forms::Form22();
    const int patient[] = {16, 48, 4, 2, 2, 12, 12, 6, 6};
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(f.dataPage().Text2[i].maxLength(), patient[i]) << i;
    }
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(f.dataPage().Text9[i].maxLength(), 5) << i;
    }
    EXPECT_EQ(f.dataPage().Text11[1].maxLength(), 5);
    for (int i = 0; i <= 28; ++i) {
        // Three ranges: 0 to 5 take 3 characters, 10 to 12 take 6, the rest 10. So index 5 gives
        // 3, index 6 gives 10 and index 11 gives 6.
        const int limit = i <= 5 ? 3 : (i >= 10 && i <= 12) ? 6 : 10;
        EXPECT_EQ(f.dataPage().Text12[i].maxLength(), limit) << i;
    }
    EXPECT_EQ(f.dataPage().Text3[0].maxLength(), 500);
    EXPECT_TRUE(f.dataPage().Text3[0].multiLine());
    EXPECT_EQ(f.listPage().Text5->maxLength(), 16);
    EXPECT_EQ(f.listPage().Text6->maxLength(), 24);
    EXPECT_FALSE(f.dataPage().Text2[6].enabled()) << "the order number is never typed";
    EXPECT_FALSE(f.dataPage().Text11[1].enabled()) << "no oxygen is used as designed";

    // Menu items by the frame that holds them. Item 2 is missing because its parent is the window,
    // which is checked after the loop.
    const struct {
        int group;
        std::vector<int> items;
    } groups[] = {
        {4, {0, 1, 3, 4, 5, 6}}, {5, {7, 8, 9, 10, 11, 12}}, {6, {13, 14, 15, 16, 17, 18}}};
    for (const auto& [group, items] : groups) {
        for (const int item : items) {
            EXPECT_EQ(f.SSPanel2[item].parentWidget(), &f.Frame9[group]) << item;
        }
    }
    EXPECT_EQ(f.SSPanel2[2].parentWidget(), &f);
    EXPECT_EQ(f.SSPanel2[2].caption(), QStringLiteral("その他項目"));
    // One item in each of the three groups leads back to the main menu.
    for (const int i : {0, 10, 16}) {
        EXPECT_EQ(f.SSPanel2[i].caption(), QStringLiteral("メインメニュー")) << i;
    }
    const char* views[] = {"データ評価", "SpO2・PR データグラフ", "検査データ", "検査履歴リスト"};
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(f.SSPanel10[i].caption(), QString::fromUtf8(views[i])) << i;
    }
    EXPECT_EQ(f.dataPage().Frame48[2].caption(), QStringLiteral("コメント"));
    EXPECT_EQ(f.dataPage().Frame19[1].caption(), QStringLiteral(" 酸素流量（ L/min ）"));
    EXPECT_EQ(f.dataPage().Command4[1].caption(), QStringLiteral("保 存"));
    EXPECT_EQ(f.listPage().SSCommand25[3].caption(), QStringLiteral("閉じる"));
}

// With a test opened the list page shows the opened file's kind under its title, and the title,
// the file count and the sort switch each stay in sight.
TEST(Form22Layout, TheOpenedFilesKindLeavesTheListCaptionsInSight) {
    resetLongRecordingGlobals();
    Form22& f = Forms::Form22();
    f.SSTab1->setTab(2);
    f.showForm(false);
    // Positions and pointer hits mean something only once the window is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // The captions are set by hand in place of opening a test, at a length that would show an
    // overlap.
    f.listPage().Label23[5].setCaption(QStringLiteral("〔 患者情報 ・ 測定データ保存 File 〕"));
    f.listPage().Label23[5].setVisible(true);
    f.listPage().Label59[0].setCaption(QStringLiteral("該当ファイル数　〔　 2  〕"));
    // The casts give the list one element type, since the controls are of different classes. A
    // caption covered by a neighbour would not receive the pointer.
    for (QWidget* caption :
         {static_cast<QWidget*>(&f.Label33[18]), static_cast<QWidget*>(&f.listPage().Label59[0]),
          static_cast<QWidget*>(&f.listPage().Label23[5]),
          static_cast<QWidget*>(&f.listPage().Label59[3])}) {
        EXPECT_TRUE(testsupport::hoverInView(*caption));
    }
    // The kind line has to end where the grid begins and not run down into it.
    EXPECT_LE(f.listPage().Label23[5].geometry().bottom(), f.listPage().vsFlexGrid2->y());
    f.listPage().Label23[5].setVisible(false);
    f.hide();
}

}  // namespace
