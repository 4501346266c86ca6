/*
 * Drives the parameter window Form10 through its tabs and checks what a choice does to its boxes,
 * to the program's global settings and to the stored parameter file. The base fixture writes a
 * known record, loads the other windows and leaves the main window with no recording and no live
 * screen on view; a test changes that state before it acts. Choices run through the window's own
 * handlers, and the outcome is read back from captions, the g_ variables and the raw file bytes. A
 * derived fixture adds a shown, active window for the report boxes, whose handling hangs on real
 * focus changes.
 */
#include <gtest/gtest.h>
#include "StartupWindows.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <memory>

#include "OptionGroups.h"
#include "ParameterWindowPress.h"
#include "TestFolder.h"
#include "common/MS_Form3.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/WindowRequests.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/CredentialStore.h"
#include "settings/Form10.h"
#include "store/ParamFile.h"
#include "store/ParamRecord.h"
#include "store/ShownSeries.h"

namespace {

constexpr std::uint32_t kFocusOrange = 0xC0E0FF;
constexpr int kPrintTab = 5;

// The parameter window over a stored record whose lap length is "150" and thinning count 2.
class Form10LapPrint : public testsupport::ParameterWindowTest {
protected:
    // The record is written before the windows are loaded and before a test first asks for Form10,
    // so whatever reads the file on the way finds lap length 150 and thinning 2. The globals
    // outlive a single test and are set here so that the order of the tests does not matter.
    void SetUp() override {
        ParameterWindowTest::SetUp();
        g_Window_Samples = 0;
        g_Sample_Count = 0;
        g_Lap_Timing_Off = 0;
        g_Report_Monochrome = 0;
        store::Param_Record record;
        record.Lap_Length = QStringLiteral("150");
        record.List_Thinning = 2;
        testsupport::writeProgramFile(store::kParamFileName, store::encodeParamRecord(record));
        testsupport::loadWindowsBeforeParameters();
        Form2& main = Forms::Form2();
        // A visible Frame4 together with the caption "開 始" sends every tab choice to tab 6. Hiding
        // the frame here keeps the tab switches of the other tests free; the live screen test
        // shows it again.
        main.Frame4->setVisible(false);
        main.live().SSCommand2->setCaption(QStringLiteral("開 始"));
        // An empty interval caption and the two zeroed sample counters make up the state without a
        // recording, which showRecording() turns round.
        main.Label17[24].setCaption(QString());
    }
    void TearDown() override {
        g_Window_Samples = 0;
        g_Sample_Count = 0;
        ParameterWindowTest::TearDown();
    }

    static QByteArray storedBytes() { return testsupport::readProgramFile(store::kParamFileName); }

    // Makes the main window look as if a recording were shown: the interval text, such as "2秒",
    // from which the printed interval is worked out, plus sample counters that are no longer zero.
    // No samples are supplied.
    static void showRecording(const QString& interval) {
        Forms::Form2().Label17[24].setCaption(interval);
        g_Window_Samples = 100;
        g_Sample_Count = 500;
    }

    // Chooses an item of a list as the user does.
    static void choose(platform::ComboBox& box, const QString& item) {
        // A missing item fails the test, but ASSERT_GE returns from this helper alone, so the
        // calling test runs on with the list unchanged.
        const int index = box.findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        // Clearing the selection first makes the next line a real change even when the item is
        // already the chosen one; otherwise its handler might not run.
        box.setListIndex(-1);
        box.setListIndex(index);
    }

    // Takes the window to a tab without running the tab switch.
    static void quietlyOnTab(Form10& f, int tab) {
        // The blocker silences SSTab1 until the function returns, so the tab moves while no slot
        // of the window hears of it and neither the sound tab rule nor the help page number comes
        // into play.
        const QSignalBlocker quiet(f.SSTab1);
        f.SSTab1->setTab(tab);
    }
};

TEST_F(Form10LapPrint, TabsAndFramesStandWhereTheirSettingsAre) {
    Form10& f = Forms::Form10();
    // isAncestorOf() holds at any depth, so a control counts as being on a page even when it sits
    // inside nested frames there.
    const auto onPage = [&f](QWidget* w, int tab) { return f.SSTab1->page(tab)->isAncestorOf(w); };
    EXPECT_TRUE(f.Frame13.at(4)->isAncestorOf(f.Combo10.at(3)));
    EXPECT_TRUE(onPage(f.Frame13.at(4), 2));
    EXPECT_TRUE(f.Frame10.at(10)->isAncestorOf(f.Check1));
    EXPECT_FALSE(f.Frame10[10].visible());
    EXPECT_FALSE(f.Frame10[8].visible());
    EXPECT_TRUE(f.Frame18.at(9)->isAncestorOf(f.Combo18));
    EXPECT_TRUE(onPage(f.Frame18.at(9), 5));
    EXPECT_TRUE(f.Frame52.at(10)->isAncestorOf(f.Option8.at(1)));
    EXPECT_FALSE(f.Frame52[10].enabled());
    EXPECT_TRUE(onPage(f.Frame13.at(6), 9));
    EXPECT_TRUE(f.Frame52.at(13)->isAncestorOf(f.Text14.at(28)));
    EXPECT_FALSE(f.Frame52[13].enabled());
    EXPECT_TRUE(onPage(f.Frame23.at(3), 10));
    EXPECT_TRUE(onPage(f.SSPanel2, 10));
    EXPECT_TRUE(onPage(f.Frame20.at(5), 13));
    // These frames are looked at for their enabled state alone; a control inside a disabled frame,
    // such as Combo8[8] in Frame20[18], takes no user input until the frame is enabled.
    for (int disabled : {8, 13, 18, 26}) {
        EXPECT_FALSE(f.Frame20[disabled].enabled()) << disabled;
    }
    EXPECT_TRUE(f.Frame20.at(18)->isAncestorOf(f.Combo8.at(8)));
    EXPECT_TRUE(onPage(f.Frame13.at(10), 14));
    EXPECT_TRUE(f.Frame20.at(1)->isAncestorOf(f.Combo7.at(1)));
    EXPECT_FALSE(f.Frame20[1].visible());
    EXPECT_EQ(f.Option112[0].foreColor(), 0x0040C0u);
    EXPECT_EQ(f.Check3->foreColor(), 0x0040C0u);
}

// While the main window's live screen waits to start, the window offers the sound tab alone.
TEST_F(Form10LapPrint, TheLiveScreenKeepsEveryTabChoiceOnTheSoundTab) {
    Form10& f = Forms::Form10();
    Form2& main = Forms::Form2();
    // SetUp left the caption at "開 始", so showing the frame completes the condition that holds the
    // tabs.
    main.Frame4->setVisible(true);
    platform::BeepRecorder beeps;
    for (int tab = 0; tab <= 15; ++tab) {
        SCOPED_TRACE(tab);
        // The start tab has to differ from the chosen one, or setTab() would change nothing: tab 6
        // is approached from 0 and the others from 6. The move is silent, and the recorder is
        // cleared after it, so the single beep belongs to the choice itself, even for tab 6.
        quietlyOnTab(f, tab == 6 ? 0 : 6);
        beeps.clear();
        f.SSTab1->setTab(tab);
        EXPECT_EQ(beeps.count(), 1);
        EXPECT_EQ(f.SSTab1->tab(), 6);
        EXPECT_EQ(g_Help_Sub_Page, 6);
    }

    // Both parts of the condition are needed. Here the frame is still visible but the caption
    // differs, and tab 9 is kept; further down the caption is back but the frame is hidden, and
    // tab 3 is kept. The recorder is cleared once, so the final zero covers both choices.
    main.live().SSCommand2->setCaption(QStringLiteral(" 接続中 "));
    beeps.clear();
    f.SSTab1->setTab(9);
    EXPECT_EQ(f.SSTab1->tab(), 9);
    main.Frame4->setVisible(false);
    main.live().SSCommand2->setCaption(QStringLiteral("開 始"));
    f.SSTab1->setTab(3);
    EXPECT_EQ(f.SSTab1->tab(), 3);
    EXPECT_EQ(g_Help_Sub_Page, 3);
    EXPECT_EQ(beeps.count(), 0);
}

TEST_F(Form10LapPrint, TheSwitchAfterTheLoadingOnlyClearsTheSkip) {
    Form10& f = Forms::Form10();
    // 42 is no tab number, so finding it unchanged proves that the switch to tab 5 left the help
    // page alone. The skip is used up by that one switch.
    g_Help_Sub_Page = 42;
    f.Skip_Tab_Click = 1;
    f.SSTab1->setTab(5);
    EXPECT_EQ(f.Skip_Tab_Click, 0);
    EXPECT_EQ(g_Help_Sub_Page, 42);
}

// Unsaved changes of other tabs stay unsaved until "保 存" whichever tab is chosen.
TEST_F(Form10LapPrint, ChoosingTheSoundTabWritesNothing) {
    Form10& f = Forms::Form10();
    const QByteArray before = storedBytes();
    // Edits on two different tabs are left pending, so a write set off by the tab choice would
    // show up as a difference in the file bytes.
    choose(f.Combo1[0], QStringLiteral("250"));
    f.Text14[1].setText(QStringLiteral("新しい病院"));
    f.SSTab1->setTab(6);
    EXPECT_EQ(storedBytes(), before);
}

TEST_F(Form10LapPrint, ACountChosenWithoutARecordingIsOnlyNoticed) {
    Form10& f = Forms::Form10();
    const QByteArray before = storedBytes();
    QString notice;
    QString title;
    QTimer answer;
    // The notice is modal, so choose() does not return until it is answered. The timer fires
    // inside the notice's event loop, notes the texts and presses the button; it must therefore be
    // running before the choice is made.
    QObject::connect(&answer, &QTimer::timeout, [&notice, &title] {
        if (Forms::MS_Form3_Loaded() && Forms::MS_Form3().isModalShown()) {
            notice = Forms::MS_Form3().Ms_bun->caption();
            title = Forms::MS_Form3().caption();
            EXPECT_TRUE(testsupport::click(*Forms::MS_Form3().はい));
        }
    });
    answer.start(10);
    choose(*f.Combo18, QStringLiteral(" 4"));
    EXPECT_EQ(notice, QStringLiteral("グラフ データがありません。 "));
    EXPECT_EQ(title, QStringLiteral(" 印刷間隔"));
    EXPECT_EQ(storedBytes(), before);
    // The refused count stays visible in the list although the file still holds 2.
    EXPECT_EQ(f.Combo18->text(), QStringLiteral(" 4"));
}

// The count is stored at once, and nothing else: a lap length chosen and not saved stays
// unsaved.
TEST_F(Form10LapPrint, ACountChosenWithARecordingStoresTheCountAlone) {
    Form10& f = Forms::Form10();
    showRecording(QStringLiteral("2秒"));
    choose(f.Combo1[0], QStringLiteral("250"));
    // Read after 250 was chosen, yet the file still holds 150, because that choice is not saved.
    // Only the thinning count is then patched in: its two bytes lie at 3452 with the low byte
    // first, so 4 becomes 4, 0. Comparing the whole file shows that the lap length did not slip in
    // with it.
    QByteArray expected = storedBytes();
    expected[3452] = 4;
    expected[3453] = 0;
    choose(*f.Combo18, QStringLiteral(" 4"));
    // The printed interval is the recording interval times the count: 2 seconds by 4 gives 8.
    EXPECT_EQ(f.Label42[1].caption(), QStringLiteral("印刷データ間隔　= 8 秒"));
    EXPECT_EQ(storedBytes(), expected);
    EXPECT_EQ(g_List_Thinning, 4);
    store::Param_Record stored;
    ASSERT_TRUE(store::readParamFile(g_Program_Folder + store::kParamFileName, stored));
    EXPECT_EQ(stored.List_Thinning, 4);
    EXPECT_EQ(stored.Lap_Length.trimmed(), QStringLiteral("150"));

    // A large product stays in seconds: 30 by 120 reads 3600 and is not turned into minutes or
    // hours.
    showRecording(QStringLiteral("30秒"));
    choose(*f.Combo18, QStringLiteral(" 120"));
    EXPECT_EQ(f.Label42[1].caption(), QStringLiteral("印刷データ間隔　= 3600 秒"));
}

TEST_F(Form10LapPrint, ThePrintTabShowsTheIntervalsWhileARecordingIsShown) {
    Form10& f = Forms::Form10();
    // The text is set directly instead of being chosen from the list; the count of 5 is what the
    // later read-outs multiply by.
    f.Combo18->setText(QStringLiteral("5"));
    g_Report_Monochrome = 1;
    ASSERT_NO_FATAL_FAILURE(testsupport::showParameterPage(f, kPrintTab));
    // With no recording there is no interval to show, so both read-outs end in a question mark
    // even though a count is present.
    EXPECT_EQ(f.Label42[0].caption(), QStringLiteral("測定データ間隔  = ?"));
    EXPECT_EQ(f.Label42[1].caption(), QStringLiteral("印刷データ間隔 = ?"));
    EXPECT_EQ(testsupport::selected(f.Option3), 1);
    EXPECT_FALSE(f.Combo9[1].enabled());

    showRecording(QStringLiteral("2秒"));
    // The read-outs are worked out when the tab is entered, so the window has to leave the print
    // tab and come back before the 2 second recording shows; 2 by 5 gives 10.
    ASSERT_NO_FATAL_FAILURE(testsupport::showParameterPage(f, 0));
    ASSERT_NO_FATAL_FAILURE(testsupport::showParameterPage(f, kPrintTab));
    EXPECT_EQ(f.Label42[0].caption(), QStringLiteral("測定データ間隔　= 2秒"));
    EXPECT_EQ(f.Label42[1].caption(), QStringLiteral("印刷データ間隔　= 10 秒"));

    // "保 存" on this tab works the read-out out again from the count it stores.
    Forms::Form2().Label17[24].setCaption(QStringLiteral("4秒"));
    // The caption changed while the tab stayed open, so the read-out still rests on the old
    // interval until the button is pressed; 4 by 5 then gives 20.
    ASSERT_TRUE(testsupport::pressInView(f.Command1[2]));
    EXPECT_EQ(f.Label42[1].caption(), QStringLiteral("印刷データ間隔　= 20 秒"));
}

TEST_F(Form10LapPrint, LineWidthsTakeTheChosenNumber) {
    Form10& f = Forms::Form10();
    // The order follows Combo9[1] to Combo9[4] and is crossed in the middle: the second list sets
    // g_Print_Line_Width_3 and the third g_Print_Line_Width_2. Sorting this array by name would
    // break the pairing.
    int* const widths[] = {&g_Print_Line_Width, &g_Print_Line_Width_3, &g_Print_Line_Width_2,
                           &g_Print_Line_Width_4};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        *widths[i - 1] = 9;
        // Each variable starts at 9, so reading 0 afterwards shows that this very list wrote it.
        choose(f.Combo9[i], QStringLiteral("0"));
        EXPECT_EQ(*widths[i - 1], 0);
    }
}

TEST_F(Form10LapPrint, LapBoxesTakeNoTypingAndShapeTheLapTimeOnEnter) {
    Form10& f = Forms::Form10();
    platform::BeepRecorder beeps;
    g_Std_Lap_Time_Male = QStringLiteral("kept");
    // Enter takes the last two digits as seconds and the rest as minutes, so 530 becomes 05分30秒.
    // Only the box is reshaped; the global keeps its marker text.
    f.Combo2[0].setText(QStringLiteral("530"));
    QTest::keyClick(&f.Combo2[0], Qt::Key_Return);
    EXPECT_EQ(f.Combo2[0].text(), QStringLiteral("05分30秒"));
    EXPECT_EQ(g_Std_Lap_Time_Male, QStringLiteral("kept"));
    QTest::keyClick(&f.Combo3[1], Qt::Key_5);
    // Two refused keys, Enter in Combo2[0] and the digit in Combo3[1], add up to two beeps.
    EXPECT_EQ(beeps.count(), 2);

    // Unlike Enter, picking an item from the list does carry the lap time into the global.
    choose(f.Combo2[1], QStringLiteral("06分10秒"));
    EXPECT_EQ(g_Std_Lap_Time_Female, QStringLiteral("06分10秒"));
}

TEST_F(Form10LapPrint, ASpeedChoiceRewritesAllFourSpeeds) {
    Form10& f = Forms::Form10();
    // One choice in Combo10[1] takes over all four boxes, so the other three are prepared with a
    // whole number, a text that is no number and nothing at all. The number gains two decimals,
    // "4" to "4.00", while "abc" and the empty text pass through unchanged.
    f.Combo10[0].setText(QStringLiteral("4"));
    f.Combo10[2].setText(QStringLiteral("abc"));
    f.Combo10[3].setText(QString());
    choose(f.Combo10[1], QStringLiteral("75.0"));
    EXPECT_EQ(f.Combo10[0].text(), QStringLiteral("4.00"));
    EXPECT_EQ(g_Std_Speed_Kmh_Male, QStringLiteral("4.00"));
    EXPECT_EQ(g_Std_Speed_Mmin_Male, QStringLiteral("75.0"));
    EXPECT_EQ(g_Std_Speed_Kmh_Female, QStringLiteral("abc"));
    EXPECT_EQ(g_Std_Speed_Mmin_Female, QString());
}

TEST_F(Form10LapPrint, TheLapTabEnablesItsBoxesOnlyWhileLapTimingIsOn) {
    Form10& f = Forms::Form10();
    // The boxes are enabled or disabled when tab 2 is entered, so the global must be set before
    // the switch.
    g_Lap_Timing_Off = 1;
    f.SSTab1->setTab(2);
    EXPECT_FALSE(f.Combo3[0].enabled());
    EXPECT_FALSE(f.Combo1[0].enabled());
    EXPECT_FALSE(f.Option4[1].enabled());
    EXPECT_FALSE(f.Check3->enabled());
    // Leaving for another tab makes the second choice of tab 2 a real switch; without it the new
    // value of the global would not be looked at.
    f.SSTab1->setTab(0);
    g_Lap_Timing_Off = 0;
    f.SSTab1->setTab(2);
    EXPECT_TRUE(f.Combo10[3].enabled());
    EXPECT_TRUE(f.Combo2[1].enabled());
    EXPECT_TRUE(f.Check3->enabled());
}

TEST_F(Form10LapPrint, StatisticsListsSetTheirParameters) {
    Form10& f = Forms::Form10();
    // Pairs each Combo8 list with the variable it sets. The indexes do not follow the order of the
    // variables, and the items carry the leading blank under which the list holds them. Index 1 is
    // missing because its effect also depends on Option14, which the next test covers.
    const struct {
        int index;
        const char* item;
        int* variable;
        int value;
    } cases[] = {
        {0, " 5", &g_Spo2_Drop_1, 5},
        {5, " 6", &g_Spo2_Drop_2, 6},
        {6, " 7", &g_Spo2_Drop_3, 7},
        {7, " 30", &g_Pulse_Rise_1, 30},
        {8, " 40", &g_Pulse_Rise_2, 40},
        {9, " 50", &g_Pulse_Rise_3, 50},
        {2, " 12", &g_Desat_Count1_Limit, 12},
        {3, " 9", &g_Desat_Count2_Limit, 9},
        {10, " 88", &g_Spo2_Ref_1, 88},
        {13, " 85", &g_Spo2_Ref_2, 85},
        {11, " 120", &g_Pulse_Ref_1, 120},
        {14, " 130", &g_Pulse_Ref_2, 130},
        {4, " 240", &g_Desat_Graph_Scale_Max, 240},
        {12, " 30", &g_Data_Mask_Minutes, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        *c.variable = -1;
        // The variable was just set to -1, a value no case expects, so a match can only come from
        // this choice.
        choose(f.Combo8[c.index], QString::fromUtf8(c.item));
        EXPECT_EQ(*c.variable, c.value);
    }
}

TEST_F(Form10LapPrint, TheDeclineWidthIsFixedOnlyWithTheFixedChoice) {
    Form10& f = Forms::Form10();
    // With Option14[0] the chosen width is taken over and both labels repeat it.
    f.Option14[0].setValue(true);
    choose(f.Combo8[1], QStringLiteral(" 12"));
    EXPECT_EQ(g_Desat_Width_Sec, 12);
    EXPECT_EQ(f.Label13[0].caption(), QStringLiteral("12"));
    EXPECT_EQ(f.Label13[1].caption(), QStringLiteral("12"));

    // With Option14[1] a choice of 10 must not reach the variable, which keeps the 12 from before,
    // and the labels show a note mark in place of a number.
    f.Option14[1].setValue(true);
    choose(f.Combo8[1], QStringLiteral(" 10"));
    EXPECT_EQ(g_Desat_Width_Sec, 12);
    EXPECT_EQ(f.Label13[0].caption(), QStringLiteral("注1"));
    EXPECT_EQ(f.Label13[1].caption(), QStringLiteral("注1"));

    f.SSTab1->setTab(13);
    EXPECT_EQ(f.Combo8[8].text(), QStringLiteral("---"));
    EXPECT_EQ(f.Combo8[14].text(), QStringLiteral("---"));
}

TEST_F(Form10LapPrint, StatisticsListsHighlightWhileFocusedAndRefuseKeys) {
    Form10& f = Forms::Form10();
    platform::BeepRecorder beeps;
    // The area-graph ranges' frame stays hidden on its page: the list's events are raised here.
    emit f.Combo7[0].DropDown();
    EXPECT_EQ(f.Combo7[0].backColor(), kFocusOrange);
    emit f.Combo7[0].LostFocus();
    EXPECT_EQ(f.Combo7[0].backColor(), platform::syscolor::kWindowBackground);
    const QString before = f.Combo8[4].text();
    // The list's value may change by choice alone; a typed digit is dropped with a beep and the
    // text stays.
    QTest::keyClick(&f.Combo8[4], Qt::Key_7);
    EXPECT_EQ(f.Combo8[4].text(), before);
    EXPECT_EQ(beeps.count(), 1);
}

// Report boxes: an edit counts only when Enter confirms it, and Enter moves on in its cycle.
class Form10ReportTexts : public Form10LapPrint {
protected:
    // Focus events reach the boxes properly only in an active window, so the window is shown and
    // waited for first. EXPECT is used because a function that returns a value cannot contain an
    // ASSERT. The tab is set silently to keep the tab switch out of these tests.
    Form10& shown() {
        Form10& f = Forms::Form10();
        f.show();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        quietlyOnTab(f, 9);
        return f;
    }
    static void focus(platform::TextBox& box) {
        box.setFocus();
        // Lets pending events run, so that the handlers for leaving and entering have done their
        // work before the test looks.
        QApplication::processEvents();
    }
    static bool hasFocus(platform::TextBox& box) {
        QWidget* w = QApplication::focusWidget();
        // The keyboard focus may rest on an inner widget, the box's focus proxy, so a descendant
        // counts as the box itself.
        return w != nullptr && (w == &box || box.isAncestorOf(w));
    }
};

TEST_F(Form10ReportTexts, EnterCutsToTheFieldAndMovesOn) {
    Form10& f = shown();
    focus(f.Text14[0]);
    EXPECT_EQ(f.Text14[0].backColor(), kFocusOrange);
    // The field holds 50 bytes and this character takes two, so 26 of them need 52 and Enter cuts
    // the text to 25.
    f.Text14[0].setText(QString(26, QChar(0x3042)));
    QTest::keyClick(f.Text14[0].focusProxy(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(f.Text14[0].text(), QString(25, QChar(0x3042)));
    EXPECT_EQ(f.Text14[0].backColor(), platform::syscolor::kWindowBackground);
    EXPECT_TRUE(hasFocus(f.Text14[29]));

    // Tab 10 has a cycle of its own, in which Text14[25] leads to Text14[2].
    quietlyOnTab(f, 10);
    focus(f.Text14[25]);
    QTest::keyClick(f.Text14[25].focusProxy(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(hasFocus(f.Text14[2]));
    f.hide();
}

TEST_F(Form10ReportTexts, AnEditLeftWithoutEnterIsDiscarded) {
    Form10& f = shown();
    // Entering the box trims the text, and that trimmed text is what returns when a later edit is
    // left without Enter.
    f.Text14[7].setText(QStringLiteral(" 歩行 "));
    focus(f.Text14[7]);
    EXPECT_EQ(f.Text14[7].text(), QStringLiteral("歩行"));
    f.Text14[7].setText(QStringLiteral("書き換え"));
    focus(f.Text14[26]);
    EXPECT_EQ(f.Text14[7].text(), QStringLiteral("歩行"));
    EXPECT_EQ(f.Text14[7].backColor(), platform::syscolor::kWindowBackground);

    // The spare box keeps the focus on Enter; what follows counts as confirmed.
    f.Frame52[13].setEnabled(true);
    // A box inside a disabled frame cannot take the focus, which is why the frame had to be
    // enabled first.
    focus(f.Text14[28]);
    QTest::keyClick(f.Text14[28].focusProxy(), Qt::Key_Return);
    EXPECT_TRUE(hasFocus(f.Text14[28]));
    // This edit comes after Enter while the focus never left, so it survives the move to another
    // box, unlike the edit in Text14[7].
    f.Text14[28].setText(QStringLiteral("予備"));
    focus(f.Text14[1]);
    EXPECT_EQ(f.Text14[28].text(), QStringLiteral("予備"));
    f.hide();
}

TEST_F(Form10ReportTexts, TypingLimitsTheBoxToItsFieldWidth) {
    Form10& f = shown();
    for (const auto& [index, limit] : {std::pair{0, 50}, {1, 40}, {12, 20}}) {
        // The limit is looked at after a key has arrived, since typing is what sets it; it differs
        // from box to box.
        QTest::keyClick(f.Text14[index].focusProxy(), Qt::Key_A);
        EXPECT_EQ(f.Text14[index].maxLength(), limit) << index;
    }
    f.hide();
}

}  // namespace
