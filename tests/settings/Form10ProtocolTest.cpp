/*
 * Drives the controls of the settings window Form10 and checks what their handlers leave behind in
 * the g_ globals, in neighbouring controls and on the main window Form2. The forms and globals are
 * shared by the whole program, so a test first puts the controls and globals it depends on into a
 * known state. Where a handler has to run, the test usually selects another entry or button
 * beforehand, so that the step under test is a real change. g_Loading_Settings serves as the
 * switch that keeps many handlers still, and message boxes are answered by a timer queued before
 * the step that opens them.
 */
#include <gtest/gtest.h>
#include "ParameterWindowPress.h"
#include "StartupWindows.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QTest>
#include <QTimer>
#include <memory>
#include <set>
#include <vector>

#include "OptionGroups.h"
#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/MS_Form2.h"
#include "common/SettingsGlobals.h"
#include "common/SoundTable.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/CredentialStore.h"
#include "settings/Form10.h"
#include "settings/ParamLoad.h"
#include "store/ParamGlobals.h"
#include "store/ParamRecord.h"

namespace {

using testsupport::selected;

// Fixture for the tests below. The base class sets up first, then the windows are loaded, and only
// then can Frame4 of the main window be hidden. The two helpers cover what the tests need around
// handlers: selecting a button without side effects, and answering a modal box.
class Form10Protocol : public testsupport::ParameterWindowTest {
protected:
    void SetUp() override {
        ParameterWindowTest::SetUp();
        testsupport::loadWindowsBeforeParameters();
        // No live test on the main window, which would hold every tab choice on the sound tab.
        Forms::Form2().Frame4->setVisible(false);
    }

    // Selects a button the way the loader does, without running its handler.
    static void selectQuietly(platform::OptionButton& button) {
        // Quiet only for handlers that look at this flag; the sound switch Option127 acts even
        // while it is set. The flag ends at 0 whatever it was before, so a call from inside a
        // section that holds it at 1 would end that section.
        g_Loading_Settings = 1;
        button.setValue(true);
        g_Loading_Settings = 0;
    }

    // Presses "OK" of the next message box and gives back what it showed.
    static void answerNextBox(QStringList& shown) {
        // A zero timer fires the next time events are processed, which is inside the box's own
        // modal loop. It must therefore be queued before the step that opens the box, because that
        // step does not return until the box is closed. The list is captured by reference and has
        // to outlive the timer.
        QTimer::singleShot(0, [&shown] {
            MS_Form2& box = Forms::MS_Form2();
            // The order is fixed, as the tests read it by position: 0 is the title, 1 and 2 the
            // message lines, 3 the caption of the confirming button, 4 whether the cancel button
            // shows.
            shown << box.caption() << box.Ms_bun[0].caption() << box.Ms_bun[1].caption()
                  << box.はい->caption()
                  << (box.キャンセル->visible() ? QStringLiteral("visible")
                                                : QStringLiteral("hidden"));
            // The click comes last: it closes the box and lets the blocked handler continue.
            QTest::mouseClick(box.はい, Qt::LeftButton);
        });
    }
};

// The 75 boxes form three blocks of 25 for rest, walk and rest. With 3, 6 and 3 minutes in force,
// the boxes 0 to 3, 25 to 30 and 50 to 52 stay open. The first block has one box more than its
// minutes, the other two have exactly as many.
TEST_F(Form10Protocol, RestLengthsRefreshTheMainWindowsBorgBoxesFromTheLengthsInForce) {
    Form10& f = Forms::Form10();
    Form2& f2 = Forms::Form2();
    std::set<int> open;
    for (int i = 0; i <= 3; ++i)
        open.insert(i);
    for (int i = 25; i <= 30; ++i)
        open.insert(i);
    for (int i = 50; i <= 52; ++i)
        open.insert(i);
    for (platform::ComboBox* box : {f.Combo22, f.Combo24}) {
        SCOPED_TRACE(box == f.Combo22 ? "Combo22" : "Combo24");
        for (int i = 0; i <= 74; ++i) {
            // With all boxes enabled beforehand, a closed one can only come from the refresh.
            f2.testData().Text10[i].setEnabled(true);
            f2.testData().Text14[i].setEnabled(true);
        }
        // These are the lengths the refresh has to use. Had it taken the newly chosen 10 minutes
        // instead, boxes beyond 3 or beyond 52 would be open too.
        g_Pre_Rest_Minutes = QStringLiteral("3");
        g_Walk_Minutes = QStringLiteral("6");
        g_Post_Rest_Minutes = QStringLiteral("3");
        // The chosen 10 minutes reach the boxes only when saved.
        box->setListIndex(-1);
        // Index 9 is the entry for 10 minutes; clearing the list to -1 first makes this a change
        // even if 9 was already chosen.
        box->setListIndex(9);
        for (int i = 0; i <= 74; ++i) {
            EXPECT_EQ(f2.testData().Text10[i].enabled(), open.count(i) == 1) << i;
            EXPECT_EQ(f2.testData().Text14[i].enabled(), open.count(i) == 1) << i;
        }
    }

    for (int i = 0; i <= 74; ++i) {
        f2.testData().Text10[i].setEnabled(true);
    }
    // With this box ticked, leaving six minutes opens a warning, and no answer is queued here.
    f.Check5[5].setValue(0);
    f.Combo23->setListIndex(-1);
    f.Combo23->setListIndex(7);
    // Box 74 lies outside the open ranges, so any refresh would have closed it.
    EXPECT_TRUE(f2.testData().Text10[74].enabled()) << "the walk length leaves the boxes alone";
}

// List index and minutes differ by one: index 5 is 6 minutes, 7 is 8 minutes and 4 is 5 minutes.
// Going from 6 to 8 with the reference distance ticked has to warn, untick the box and clear
// g_Show_Ref_Distance.
TEST_F(Form10Protocol, AWalkOtherThanSixMinutesTakesBackTheReferenceDistance) {
    Form10& f = Forms::Form10();
    f.Check5[5].setValue(0);
    // Six minutes are chosen before the tick, since the reference distance goes with that length
    // only.
    f.Combo23->setListIndex(5);
    f.Check5[5].setValue(1);
    ASSERT_EQ(g_Show_Ref_Distance, 1);

    QStringList shown;
    answerNextBox(shown);
    platform::BeepRecorder beeps;
    f.Combo23->setListIndex(7);
    EXPECT_EQ(f.Check5[5].value(), 0);
    EXPECT_EQ(g_Show_Ref_Distance, 0);
    EXPECT_EQ(beeps.count(), 1);
    // An assertion that stops the test, because the lines below index into the list.
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown[0], QStringLiteral(" 警告"));
    EXPECT_EQ(shown[3], QStringLiteral("OK"));
    EXPECT_EQ(shown[4], QStringLiteral("hidden"));

    beeps.clear();
    f.Combo23->setListIndex(4);
    EXPECT_EQ(beeps.count(), 0) << "an unchecked box and 5 minutes ask nothing";
}

// Combo102 turns its index into seconds as (index + 1) * 10, so index 3 gives 40 and index 0 gives
// 10.
TEST_F(Form10Protocol, ListChoicesReachTheProgramWideCopies) {
    Form10& f = Forms::Form10();
    // Starts at a value that neither choice below produces, so both results must come from the
    // handler.
    g_Retry_Window_Sec = 30;
    f.Combo102->setListIndex(3);
    EXPECT_EQ(g_Retry_Window_Sec, 40);
    f.Combo102->setListIndex(0);
    EXPECT_EQ(g_Retry_Window_Sec, 10);
    // No entry holds this text and the box takes no typing: only a stored text brings it, so its
    // choice is raised here.
    f.Combo102->setText(QStringLiteral("45秒"));
    emit f.Combo102->Click();
    EXPECT_EQ(g_Retry_Window_Sec, 10) << "a text outside the list changes nothing";

    // The clock correction list runs through zero at index 1800, and its neighbour 1799 is one
    // second slower.
    f.Combo4->setListIndex(1799);
    EXPECT_EQ(g_RT_Clock_Correction, QStringLiteral("- 00:00:01"));
    f.Combo4->setListIndex(1800);
    EXPECT_EQ(g_RT_Clock_Correction, QStringLiteral("+ 00:00:00"));

    g_RT_Capture_Interval = 0;
    f.Combo5->setListIndex(3);
    EXPECT_EQ(g_RT_Capture_Interval, 4);
}

TEST_F(Form10Protocol, ProtocolListsTakeNoTypingAndShowTheirFocus) {
    Form10& f = Forms::Form10();
    // A fatal failure inside a helper only leaves the helper; the wrapper also ends this test,
    // which is pointless without the page.
    ASSERT_NO_FATAL_FAILURE(testsupport::showParameterPage(f, 0));
    // The walk test's times are set with the walk test chosen.
    ASSERT_TRUE(testsupport::pressInView(f.Option200[0]));
    // The lists of the times page, reached with the Tab key as the clinician moves through it.
    const auto times = {f.Combo22, f.Combo23, f.Combo24, f.Combo102};
    for (platform::ComboBox* box : times) {
        // Clears any highlight left from before, so the colour found after tabbing in comes from
        // the focus handler.
        box->setBackColor(platform::syscolor::kWindowBackground);
    }
    for (platform::ComboBox* box : times) {
        ASSERT_TRUE(testsupport::tabInto(*box));
        EXPECT_EQ(box->backColor(), 0xC0E0FFu);
        const QString before = box->text();
        platform::BeepRecorder beeps;
        // A refused key costs one beep and leaves the text as it was.
        testsupport::typeText(QStringLiteral("x"));
        EXPECT_EQ(beeps.count(), 1);
        EXPECT_EQ(box->text(), before);

        // The focus colour is taken away again so that opening the list with F4 has to set it by
        // itself.
        box->setBackColor(platform::syscolor::kWindowBackground);
        testsupport::pressKey(Qt::Key_F4);
        EXPECT_EQ(box->backColor(), 0xC0E0FFu);
        // Escape closes the opened list first, so that Tab then moves the focus on and the box
        // loses its colour.
        testsupport::pressKey(Qt::Key_Escape);
        testsupport::pressKey(Qt::Key_Tab);
        EXPECT_EQ(box->backColor(), platform::syscolor::kWindowBackground);
    }
    // These lists stand in frames the page never shows: no key or pointer reaches them, so
    // their events are raised here.
    for (platform::ComboBox* box : {f.Combo5, f.Combo13, f.Combo4}) {
        const QString before = box->text();
        platform::BeepRecorder beeps;
        // The key is passed by reference, and the handler refuses it by setting it to 0.
        int key = 'x';
        emit box->KeyPress(key);
        EXPECT_EQ(key, 0);
        EXPECT_EQ(beeps.count(), 1);
        EXPECT_EQ(box->text(), before);

        box->setBackColor(platform::syscolor::kWindowBackground);
        emit box->GotFocus();
        // Combo13 and Combo4 take the highlight on DropDown only, while Combo5 already takes it on
        // GotFocus. Comparing two booleans below checks both directions at once.
        const bool gotFocusShows = box != f.Combo13 && box != f.Combo4;
        EXPECT_EQ(box->backColor() == 0xC0E0FFu, gotFocusShows);
        emit box->DropDown();
        EXPECT_EQ(box->backColor(), 0xC0E0FFu);
        emit box->LostFocus();
        EXPECT_EQ(box->backColor(), platform::syscolor::kWindowBackground);
    }
}

TEST_F(Form10Protocol, AutomaticStopAndWalkStartModeEnableTheirControls) {
    Form10& f = Forms::Form10();
    // The walk test has to be chosen first, because continuous measurement disables Check102
    // whatever the automatic stop says.
    f.Option200[0].setValue(true);
    f.Option107[0].setValue(true);
    f.Check102->setValue(1);
    ASSERT_TRUE(f.Check102->enabled());
    f.Option107[1].setValue(true);
    EXPECT_FALSE(f.Check102->enabled());
    EXPECT_EQ(f.Check102->value(), 1) << "the box keeps its mark";
    EXPECT_EQ(g_Stop_After_Recovery, 0);
    f.Option107[0].setValue(true);
    EXPECT_TRUE(f.Check102->enabled());
    g_Loading_Settings = 1;
    // Besides showing that the global stays at 0, this unticks the box, so that the tick after
    // loading is a change and reaches the global.
    f.Check102->setValue(0);
    EXPECT_EQ(g_Stop_After_Recovery, 0);
    g_Loading_Settings = 0;
    f.Check102->setValue(1);
    EXPECT_EQ(g_Stop_After_Recovery, 1);

    f.Option108[1].setValue(true);
    // g_Run_Mode does not follow the button index: button 0 gives 1, button 1 gives 3 and button 2
    // gives 2.
    EXPECT_EQ(g_Run_Mode, 3);
    EXPECT_FALSE(f.Combo102->enabled());
    EXPECT_FALSE(f.Frame118->enabled());
    // Puts the group and its global at 1 without the handler, so the return to 0 below is visibly
    // the work of Option108[0].
    selectQuietly(f.Option110[1]);
    g_Walk_Wait_At_Start = 1;
    f.Option108[0].setValue(true);
    EXPECT_EQ(g_Run_Mode, 1);
    EXPECT_TRUE(f.Combo102->enabled());
    EXPECT_EQ(selected(f.Option110), 0);
    EXPECT_EQ(g_Walk_Wait_At_Start, 0);
    f.Option108[1].setValue(true);
    // Selected straight after button 1, which had disabled the controls; that is the state
    // expected to remain.
    f.Option108[2].setValue(true);
    EXPECT_EQ(g_Run_Mode, 2);
    EXPECT_FALSE(f.Combo102->enabled()) << "continuous mode leaves the frames as they were";
    EXPECT_FALSE(f.Option110[0].enabled());
}

// Option200 governs Option108 in both directions. Button 1 forces Option108 to 2, and button 0
// turns a 2 back into 0 but leaves 0 and 1 alone. A choice of 1 made before continuous measurement
// is thus not restored afterwards: 1 becomes 2, then 0.
TEST_F(Form10Protocol, ContinuousMeasurementSwitchesTheProtocolOff) {
    Form10& f = Forms::Form10();
    Form2& f2 = Forms::Form2();
    // Begins with the walk test, waiting and automatic stop all on, so each control checked below
    // has something to lose.
    f.Option200[0].setValue(true);
    f.Option108[0].setValue(true);
    f.Option107[0].setValue(true);

    f.Option200[1].setValue(true);
    EXPECT_EQ(selected(f.Option108), 2);
    EXPECT_EQ(g_Walk_Start_Mode, 2);
    EXPECT_FALSE(f2.live().SSPanel16[2].enabled());
    for (QWidget* w :
         std::initializer_list<QWidget*>{f.Combo22, f.Combo23, f.Combo24, f.Combo102, f.Check102,
                                         f.Frame117, f.Frame104, f.Frame110, &f.Frame42[6]}) {
        EXPECT_FALSE(w->isEnabled());
    }
    // This button runs the other way from the rest: it is open in continuous measurement and
    // closed in the walk test.
    EXPECT_TRUE(f.Option105[3].enabled());

    f.Option200[0].setValue(true);
    EXPECT_EQ(selected(f.Option108), 0) << "continuous mode gives way to waiting";
    EXPECT_EQ(selected(f.Option110), 0);
    EXPECT_TRUE(f2.live().SSPanel16[2].enabled());
    EXPECT_TRUE(f.Combo22->isEnabled());
    EXPECT_TRUE(f.Check102->isEnabled());
    EXPECT_FALSE(f.Option105[3].enabled());

    // Both groups now differ from their first buttons, so a handler that reset them on activation
    // would be noticed.
    f.Option108[1].setValue(true);
    f.Option107[1].setValue(true);
    // Activation runs the handler again for the walk test.
    ASSERT_NO_FATAL_FAILURE(testsupport::showParameterWindow(f));
    EXPECT_EQ(selected(f.Option108), 1) << "waiting off stays";
    EXPECT_FALSE(f.Check102->enabled()) << "no automatic stop, no stop after recovery";
    f.Option200[1].setValue(true);
    f.Option200[0].setValue(true);
    EXPECT_EQ(selected(f.Option108), 0) << "mode 2 of the continuous choice returns to waiting";
}

// In both groups, button 0 is plain ON, 1 is off and 2 is ON at the rests only. Combining 0 in one
// group with 2 in the other is refused: the group just clicked falls back to 1 and the other keeps
// its choice.
TEST_F(Form10Protocol, BorgInputsRefuseAlwaysBesideRestsOnly) {
    Form10& f = Forms::Form10();
    const auto& chest = f.Option111;
    const auto& legs = f.Option116;
    struct Case {
        bool chestClicked;
        int clicked;
        int otherSelected;
        const char* first;
        const char* second;
    };
    // The texts are compared character for character, so the uneven spaces, the mixed brackets and
    // the trailing space in the third case belong to the expected result.
    const Case cases[] = {
        {true, 0, 2, "下肢部 修正ボルグ値入力 = ON (歩行前後の安静時のみ入力)と",
         "胸部 修正ボルグ値入力 = ON の組み合わせはできません。"},
        {true, 2, 0, "下肢部 修正ボルグ値入力 = ON と",
         "胸部 修正ボルグ値入力 = ON (歩行前後の安静時のみ入力)の組み合わせはできません。"},
        {false, 0, 2, "胸部 修正ボルグ値入力 = ON( 歩行前後の安静時のみ入力 ）と",
         "下肢部 修正ボルグ値入力 = ON の組み合わせはできません。 "},
        {false, 2, 0, "胸部 修正ボルグ値入力 = ON と",
         "下肢部 修正ボルグ値入力 = ON (歩行前後の安静時のみ入力)の組み合わせはできません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        const auto& own = c.chestClicked ? chest : legs;
        const auto& other = c.chestClicked ? legs : chest;
        platform::ComboBox* chimes = c.chestClicked ? f.Combo107 : f.Combo108;
        // Both groups are placed quietly, so no box can open before its answer is queued.
        selectQuietly(other[c.otherSelected]);
        selectQuietly(own[1]);
        // The grid starts closed with the opposite caption, which lets the checks below tell an
        // opened grid from an untouched one.
        f.Frame115[3].setEnabled(false);
        f.SSPanel12->setEnabled(false);
        f.SSPanel12->setCaption(QStringLiteral("ALL_OFF"));
        QStringList shown;
        answerNextBox(shown);
        platform::BeepRecorder beeps;
        // Blocks inside the message box until the queued click. In the first case, chest 0 meets
        // legs 2, so chest returns to 1 and g_Borg_Chest_Mode becomes 1.
        own[c.clicked].setValue(true);
        EXPECT_EQ(selected(own), 1);
        EXPECT_EQ(c.chestClicked ? g_Borg_Chest_Mode : g_Borg_Legs_Mode, 1);
        EXPECT_FALSE(chimes->enabled());
        EXPECT_EQ(beeps.count(), 1);
        EXPECT_EQ(shown, (QStringList{QStringLiteral(" 修正ボルグ値入力"),
                                      QString::fromUtf8(c.first), QString::fromUtf8(c.second),
                                      QStringLiteral("OK"), QStringLiteral("hidden")}));
        // Only a refused plain ON opens the prompt grid.
        EXPECT_EQ(f.Frame115[3].enabled(), c.clicked == 0);
        EXPECT_EQ(f.SSPanel12->enabled(), c.clicked == 0);
        EXPECT_EQ(f.SSPanel12->caption(),
                  c.clicked == 0 ? QStringLiteral("ALL_ON") : QStringLiteral("ALL_OFF"));
    }
}

// The prompt grid serves both inputs, so it is emptied and closed only when the second one goes
// off. Switching one back on is enough to open it again.
TEST_F(Form10Protocol, BothBorgInputsOffEmptyThePromptGrid) {
    Form10& f = Forms::Form10();
    selectQuietly(f.Option111[0]);
    selectQuietly(f.Option116[0]);
    for (int i = 0; i <= 74; ++i) {
        f.Text10[i].setText(QStringLiteral("○"));
    }
    f.Option111[1].setValue(true);
    EXPECT_EQ(f.Text10[40].text(), QStringLiteral("○")) << "the legs are still asked";
    EXPECT_TRUE(f.Frame115[3].enabled());
    f.Option116[1].setValue(true);
    for (int i = 0; i <= 74; ++i) {
        EXPECT_EQ(f.Text10[i].text(), QString()) << i;
    }
    EXPECT_FALSE(f.Frame115[3].enabled());
    EXPECT_FALSE(f.SSPanel12->enabled());
    EXPECT_EQ(f.SSPanel12->caption(), QStringLiteral("ALL_ON"));
    f.Option116[0].setValue(true);
    EXPECT_TRUE(f.Frame115[3].enabled());
    EXPECT_TRUE(f.SSPanel12->enabled());
    EXPECT_TRUE(f.Combo108->enabled());
}

// The volume falls linearly as the knob moves down: 65535 * (1800 - top) / 1800. Top 0 gives
// 65535, top 1800 gives 0, and top 900 gives 32767.5, which is rounded to 32768.
TEST_F(Form10Protocol, SoundSwitchesTakeTheVolumeTheirKnobShows) {
    Form10& f = Forms::Form10();
    f.SSPanel4[0].setHeightTwips(1800);
    const struct {
        int knobTop;
        int volume;
    } knobs[] = {{0, 65535}, {1800, 0}, {900, 32768}};
    for (const auto& knob : knobs) {
        SCOPED_TRACE(knob.knobTop);
        // Switching off first sets the volume to 0 and makes the later switch on a change that has
        // to read the knob.
        f.Option102[1].setValue(true);
        EXPECT_EQ(g_Sound_Off[1], 1);
        EXPECT_EQ(g_Sound_Volume[1], 0);
        f.SSPanel4[1].setTopTwips(knob.knobTop);
        f.Option102[0].setValue(true);
        EXPECT_EQ(g_Sound_Off[1], 0);
        EXPECT_EQ(g_Sound_Volume[1], knob.volume);
    }

    selectQuietly(f.Option106[0]);
    g_Alarm1_Off = 0;
    g_Loading_Settings = 1;
    f.Option106[1].setValue(true);
    EXPECT_EQ(g_Alarm1_Off, 0) << "the alarm keeps still while the file is read";
    g_Loading_Settings = 0;
    // Button 1 is already selected from the loading step, so the test goes back to 0 for the next
    // selection to run the handler.
    f.Option106[0].setValue(true);
    f.Option106[1].setValue(true);
    EXPECT_EQ(g_Alarm1_Off, 1);
    EXPECT_EQ(g_Sound_Off[0], 1);
    g_Loading_Settings = 1;
    f.Option127[1].setValue(true);
    EXPECT_EQ(g_Sound_Off[9], 1) << "the other sounds act even then";
}

TEST_F(Form10Protocol, ReceptionFormFollowsTheRegistrysThresholdRule) {
    Form10& f = Forms::Form10();
    struct Case {
        int index;
        int makerKind;
        int threshold;
        const char* maker;
    };
    // A null maker means that Combo103 must be hidden, while an empty one means it shows without a
    // text. The threshold depends on both inputs: maker kind 1 gives 18 with format 1 but 3 with
    // format 0.
    const Case cases[] = {
        {1, 3, 99, "マシモ"}, {1, 1, 18, "ノーニン"}, {1, 0, 10, ""},
        {0, 0, 3, nullptr},   {0, 1, 3, nullptr},     {0, 4, 99, nullptr},
    };
    for (const Case& c : cases) {
        // Labels a case by format and maker, so 13 is format 1 with maker kind 3.
        SCOPED_TRACE(c.index * 10 + c.makerKind);
        selectQuietly(f.Option103[1 - c.index]);
        g_Rx_Maker_Kind = c.makerKind;
        // Preset to 99, so the results 18, 10 and 3 must come from the handler.
        g_Rx_Threshold = 99;
        f.Option103[c.index].setValue(true);
        EXPECT_EQ(g_Rx_Data_Format, c.index);
        EXPECT_EQ(g_Rx_Threshold, c.threshold);
        EXPECT_EQ(g_Rx_Maker_Kind, c.makerKind) << "the maker stays the registry's";
        EXPECT_EQ(f.Combo103->visible(), c.maker != nullptr);
        if (c.maker) {
            EXPECT_EQ(f.Combo103->text(), QString::fromUtf8(c.maker));
            EXPECT_EQ(f.Combo103->listCount(), 4);
        }
    }
}

// Loads a record whose choices have no matching button. The buttons must stay as they were, and
// the load must not throw, while the globals still take over the raw numbers.
TEST_F(Form10Protocol, StoredChoicesOutsideTheirGroupsSelectNothing) {
    Form10& f = Forms::Form10();
    store::Param_Record record;
    for (qint16* field :
         {&record.Report_Monochrome,     &record.Start_By_Time,      &record.Baseline_Method,
          &record.Borg_Scale_Max,        &record.Lap_Measure_Form,   &record.Distance_Formula,
          &record.Walk_Report_Layout,    &record.Std_Speed_Unit,     &record.Lap_Display_Mode,
          &record.Walk_Stop_Mode,        &record.Desat_Width_Auto,   &record.Screen_Mode,
          &record.Menu_Screen_Mode,      &record.Walk_Wait_At_Start, &record.Auto_Stop_Off,
          &record.Continuous_Hours,      &record.Lap_Timing_Off,     &record.Rest_Timing_Off,
          &record.Borg_Chest_Mode,       &record.Borg_Legs_Mode,     &record.File_Join_Limit,
          &record.BT_Adapter_Off,        &record.Start_Mat_On,       &record.Rx_Data_Format,
          &record.Walk_Data_Import_Mode, &record.Walk_Start_Mode,    &record.Run_Mode}) {
        *field = 9;
    }
    // Set after the loop, which would overwrite them: one value below the range and one at the top
    // of a qint16.
    record.Borg_Chest_Mode = -1;
    record.File_Join_Limit = 32767;
    for (qint16& off : record.Sound_Off) {
        off = 7;
    }
    testsupport::writeProgramFile(QStringLiteral("System_data.FIL"),
                                  store::encodeParamRecord(record));
    const platform::ControlArray<platform::OptionButton>* groups[] = {
        &f.Option1,   &f.Option3,   &f.Option7,   &f.Option9,   &f.Option13,  &f.Option19,
        &f.Option101, &f.Option104, &f.Option105, &f.Option107, &f.Option111, &f.Option112,
        &f.Option116, &f.Option102, &f.Option106, &f.Option127};
    std::vector<int> before;
    for (const auto* group : groups) {
        // Taken before the load, since the rule is that the selection stays unchanged, not that it
        // becomes empty.
        before.push_back(selected(*group));
    }
    EXPECT_NO_THROW(Module1::Settings_File_Get());
    for (std::size_t g = 0; g < std::size(groups); ++g) {
        EXPECT_EQ(selected(*groups[g]), before[g]) << g;
    }
    EXPECT_EQ(g_File_Join_Limit, 32767) << "the stored value itself is kept";
    EXPECT_EQ(g_Borg_Chest_Mode, -1);
}

TEST_F(Form10Protocol, PagesHoldTheirNamedFramesAndMarkTheLiveSettings) {
    Form10& f = Forms::Form10();
    // isAncestorOf accepts any depth, so an additional container between the two widgets would
    // still pass.
    const auto holds = [](QWidget* outer, std::initializer_list<QWidget*> inner) {
        for (QWidget* w : inner) {
            EXPECT_TRUE(outer->isAncestorOf(w)) << outer->objectName().toStdString();
        }
    };
    holds(f.SSTab1->page(0), {&f.Frame13[2], &f.Frame42[4], f.Frame8, f.Frame3, &f.Frame42[9]});
    holds(&f.Frame13[2], {&f.Frame42[0], &f.Frame42[5], f.Frame104, f.Frame110, f.Frame117});
    holds(&f.Frame42[0], {&f.Option200[1], f.Frame107});
    holds(f.Frame107, {&f.Option105[0], &f.Option105[3]});
    holds(f.Frame117, {&f.Option108[2], f.Frame118});
    holds(f.Frame118, {&f.Option110[1], f.Frame108});
    holds(f.Frame108, {f.Combo102});
    holds(f.Frame110, {&f.Option107[1], f.Check102});
    holds(&f.Frame42[4], {f.Combo13, &f.Option6[1], f.Combo14, f.Label5});
    holds(f.Frame8, {&f.Frame13[0], f.Combo5});
    holds(&f.Frame13[0], {f.Combo4});
    holds(f.Frame3, {&f.Option101[8]});
    holds(&f.Frame42[9], {&f.Option10[1]});
    holds(f.SSTab1->page(1), {&f.Frame13[3]});
    holds(&f.Frame13[3], {&f.Option9[2], &f.Frame15[0]});
    holds(&f.Frame15[0], {&f.Option5[0], &f.Option5[3], f.Label2});
    holds(f.SSTab1->page(4), {&f.Frame20[0]});
    holds(&f.Frame20[0], {&f.Option13[1]});
    holds(f.SSTab1->page(11), {&f.Frame13[22]});
    holds(&f.Frame13[22], {&f.Option16[0], &f.Option18[1]});
    EXPECT_EQ(f.Frame13[2].caption(), QStringLiteral("安静 ・ 歩行 時間"));
    EXPECT_EQ(f.Frame42[0].caption(), QStringLiteral("歩行テスト or 連続測定"));
    EXPECT_EQ(f.Frame20[0].caption(), QStringLiteral("歩行中止マーカー "));

    for (QWidget* hidden : std::initializer_list<QWidget*>{
             &f.Frame42[4], &f.Frame42[9], f.Frame8, f.Frame3, &f.Option101[7], &f.Option101[8],
             &f.Option5[2], f.Label2, &f.Option108[2]}) {
        // isHidden reports a control's own hidden state. A test on visibility would also pass for
        // controls that are merely on a page not shown at the moment.
        EXPECT_TRUE(hidden->isHidden());
    }
    for (QWidget* disabled : std::initializer_list<QWidget*>{&f.Frame13[0], &f.Frame15[0],
                                                             &f.Option5[0], &f.Option5[3]}) {
        // A control also counts as disabled through its parent, as the two buttons inside
        // Frame15[0] do.
        EXPECT_FALSE(disabled->isEnabled());
    }
    EXPECT_EQ(selected(f.Option5), 3);
    EXPECT_EQ(selected(f.Option10), 0);

    constexpr std::uint32_t orange = 0x0040C0;
    for (platform::Frame* live : {&f.Frame42[0], f.Frame104, f.Frame110, f.Frame117, f.Frame108}) {
        EXPECT_EQ(live->foreColor(), orange) << live->caption().toStdString();
    }
    for (platform::OptionButton* live :
         {&f.Option200[1], &f.Option105[2], &f.Option104[0], &f.Option107[1], &f.Option108[0],
          &f.Option110[1], &f.Option112[0], &f.Option4[1]}) {
        EXPECT_EQ(live->foreColor(), orange) << live->caption().toStdString();
    }
    EXPECT_EQ(f.Check102->foreColor(), orange);
    EXPECT_EQ(f.Check3->foreColor(), orange);
    for (QWidget* lapFrame : {f.Option112[0].parentWidget(), f.Option4[0].parentWidget()}) {
        // Relies on the direct parent being a platform::Frame; with another container in between,
        // the cast would give null.
        EXPECT_EQ(qobject_cast<platform::Frame*>(lapFrame)->foreColor(), orange);
    }
    EXPECT_NE(f.Frame42[5].foreColor(), orange) << "the phase lengths are no live setting";
    EXPECT_NE(f.Option9[0].foreColor(), orange);
    EXPECT_EQ(f.Frame3->foreColor(), 0xFF0000u);
}

// Option21 decides which of the two boxes is open: button 0 opens Text3 and button 1 opens Text2,
// with the other one closed.
TEST_F(Form10Protocol, TheKeypadTypesIntoTheChosenFormulaBox) {
    Form10& f = Forms::Form10();
    f.Option21[0].setValue(true);
    EXPECT_TRUE(f.Text3->enabled());
    EXPECT_FALSE(f.Text2->enabled());
    f.Option21[1].setValue(true);
    EXPECT_FALSE(f.Text3->enabled());
    EXPECT_TRUE(f.Text2->enabled());
    EXPECT_TRUE(f.SSTab1->page(3)->isAncestorOf(&f.Option21[0]));
}

TEST_F(Form10Protocol, LapStartMatAndDongleGroupsEnableTheirValues) {
    Form10& f = Forms::Form10();
    f.Option4[1].setValue(true);
    EXPECT_FALSE(f.Check3->enabled());
    f.Option112[1].setValue(true);
    EXPECT_EQ(g_Lap_Timing_Off, 1);
    for (QWidget* lap : std::initializer_list<QWidget*>{&f.Combo3[3], &f.Combo10[0], &f.Combo2[1],
                                                        &f.Option4[0], &f.Combo1[0], f.Check3}) {
        EXPECT_FALSE(lap->isEnabled());
    }
    // Option4[1] is still selected here, yet Check3 opens. The rule that single laps close it
    // applies only when Option4 itself is clicked, so the test then goes through button 0 and back
    // to 1.
    f.Option112[0].setValue(true);
    EXPECT_TRUE(f.Check3->enabled()) << "lap timing on enables it even for single laps";
    EXPECT_TRUE(f.Combo10[3].isEnabled());
    f.Option4[0].setValue(true);
    f.Option4[1].setValue(true);
    EXPECT_FALSE(f.Check3->enabled());

    // Button 1 means on in this group, whereas in Option112 and Option114 it means off.
    f.Option113[1].setValue(true);
    EXPECT_EQ(g_Start_Mat_On, 1);
    EXPECT_TRUE(f.Combo101->enabled());
    EXPECT_TRUE(f.SSPanel15[1].enabled());
    f.Option113[0].setValue(true);
    EXPECT_FALSE(f.Label101[10].enabled());
    EXPECT_FALSE(f.SSPanel15[0].enabled());

    f.Option114[0].setValue(true);
    EXPECT_TRUE(f.Label101[12].enabled());
    g_Loading_Settings = 1;
    f.Option114[1].setValue(true);
    EXPECT_EQ(g_BT_Adapter_Off, 0) << "the dongle keeps still while the file is read";
    EXPECT_TRUE(f.SSPanel14[0].enabled());
    g_Loading_Settings = 0;
    // The loading step moved the selection to button 1 without effect, so button 0 is chosen first
    // to make the next line a change.
    f.Option114[0].setValue(true);
    f.Option114[1].setValue(true);
    EXPECT_EQ(g_BT_Adapter_Off, 1);
    EXPECT_FALSE(f.Label101[8].enabled());
    EXPECT_FALSE(f.SSPanel14[1].enabled());
}

}  // namespace
