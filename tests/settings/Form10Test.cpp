/*
 * Drives the parameter window through its own controls and checks the settings globals, captions
 * and enabled states that its handlers leave behind. The window is loaded at a test's first call
 * of Forms::Form10(), so a test that cares about the stored record or the screen mode prepares it
 * before that call. Later changes go through setValue, setText, setListIndex or a sent event, and
 * the handlers have finished when those calls return. Three shared flags, g_Loading_Settings,
 * g_Suppress_Events and g_Filling_Free_Items, hold handlers off, and the tests raise and lower
 * them by hand. Two closing tests inspect how the controls are laid out in frames and pages.
 */
#include <gtest/gtest.h>
#include "StartupWindows.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "OptionGroups.h"
#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/MS_Form2.h"
#include "common/ScreenModeState.h"
#include "common/SettingsGlobals.h"
#include "common/SoundTable.h"
#include "live/Form7.h"
#include "live/form5.h"
#include "longrec/Form22.h"
#include "mainwindow/Form2.h"
#include "patients/Form15.h"
#include "patients/Form9.h"
#include "platform/Beep.h"
#include "platform/CredentialStore.h"
#include "platform/Twips.h"
#include "reports/Form14.h"
#include "settings/Form10.h"
#include "settings/ParamLoad.h"
#include "store/ParamGlobals.h"
#include "store/ParamRecord.h"

namespace {

using platform::ControlArray;
using platform::OptionButton;

using testsupport::selected;

// Does not load the parameter window itself, which leaves a test free to write a record or set a
// mode global first and have the load pick it up.
class Form10Window : public testsupport::ParameterWindowTest {
protected:
    // The base class prepares its part first, and the two list globals are zeroed before any
    // window is loaded.
    void SetUp() override {
        ParameterWindowTest::SetUp();
        g_List_Col = 0;
        g_Pick_List_Shown = 0;
        testsupport::loadWindowsBeforeParameters();
    }

    // Replaces System_data.FIL in the program folder with the encoded record. Written before the
    // first Forms::Form10() it feeds the load; written afterwards it is seen when the window is
    // activated.
    static void writeRecord(const store::Param_Record& record) {
        testsupport::writeProgramFile(QStringLiteral("System_data.FIL"),
                                      store::encodeParamRecord(record));
    }
};

// Each handler the loader raises while it pushes the stored values: one change while the flag
// is raised must leave its variable alone, the next one with the flag down must set it.
TEST_F(Form10Window, HandlersKeepStillWhileTheStoredValuesArePushed) {
    Form10& f = Forms::Form10();
    // One control and the global it drives. change(false) runs with the flag up and change(true)
    // with it down, and the two pass opposite values, so the second call is a real change of the
    // control.
    struct Case {
        const char* name;
        std::function<void(bool)> change;
        std::function<int()> variable;
        int expected;
    };
    // Indexed by the Check5 element. The nullptr entries have no plain 0 or 1 variable to test
    // here: box 2 has a case of its own below, and box 5 is covered by the reference distance
    // test.
    int* const checkVariables[] = {&g_Show_Recovery_Ref_Lines,
                                   nullptr,
                                   nullptr,
                                   &g_Show_Recovery_Markers,
                                   nullptr,
                                   nullptr,
                                   &g_Show_Spo2_Base_Line,
                                   &g_Show_Pulse_Lower_Line,
                                   &g_Show_Pulse_Upper_Line,
                                   &g_Show_Spo2_Lower_Line,
                                   &g_Show_Spo2_Upper_Line,
                                   &g_Show_Pretest_Guide,
                                   &g_Show_Comment_Mark};
    // Most second changes switch off or choose button 0, which gives 0. The Borg boxes store 10
    // for off and 100 for on: Check5(2) ends unticked and expects 10, Check5(13) runs the other
    // way round and expects 100.
    std::vector<Case> cases = {
        {"Check1", [&](bool second) { f.Check1->setValue(second ? 0 : 1); },
         [] { return g_Lap_Dual_Display; }, 0},
        {"Check3", [&](bool second) { f.Check3->setValue(second ? 0 : 1); },
         [] { return g_Lap_Auto_Start; }, 0},
        {"Check5(2)", [&](bool second) { f.Check5[2].setValue(second ? 0 : 1); },
         [] { return g_Borg_Chest_Display; }, 10},
        {"Check5(13)", [&](bool second) { f.Check5[13].setValue(second ? 1 : 0); },
         [] { return g_Borg_Leg_Display; }, 100},
        {"Option4", [&](bool second) { f.Option4[second ? 0 : 1].setValue(true); },
         [] { return g_Lap_Measure_Form; }, 0},
        {"Option8", [&](bool second) { f.Option8[second ? 0 : 1].setValue(true); },
         [] { return g_Walk_Report_Layout; }, 0},
        {"Option12", [&](bool second) { f.Option12[second ? 0 : 1].setValue(true); },
         [] { return g_Lap_Display_Mode; }, 0},
        {"Option13", [&](bool second) { f.Option13[second ? 0 : 1].setValue(true); },
         [] { return g_Walk_Stop_Mode; }, 0},
    };
    // These are the indexes with a variable in the table above. box and variable are captured by
    // value because both are gone when the case runs in the loop below.
    for (int box : {0, 3, 6, 7, 8, 9, 10, 11, 12}) {
        int* variable = checkVariables[box];
        cases.push_back({"Check5",
                         [&f, box](bool second) { f.Check5[box].setValue(second ? 0 : 1); },
                         [variable] { return *variable; }, 0});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 77 is none of the expected results, so a variable still at 77 was not written and one
        // that changed was written by the handler.
        g_Lap_Dual_Display = g_Lap_Auto_Start = g_Borg_Chest_Display = g_Borg_Leg_Display = 77;
        g_Lap_Measure_Form = g_Walk_Report_Layout = g_Lap_Display_Mode = g_Walk_Stop_Mode = 77;
        for (int* variable : checkVariables) {
            if (variable) {
                *variable = 77;
            }
        }
        // The held-off change comes first: if the handler ignored the flag, the 77 would already
        // be replaced here and not just after the second change.
        g_Loading_Settings = 1;
        c.change(false);
        EXPECT_EQ(c.variable(), 77);
        g_Loading_Settings = 0;
        c.change(true);
        EXPECT_EQ(c.variable(), c.expected);
    }

    // Order of the Combo3 elements: upper, lower, female upper, female lower. A swapped index
    // would write a neighbour and leave the expected variable at "kept".
    const QString* const distances[4] = {&g_Std_Distance_Upper, &g_Std_Distance_Lower,
                                         &g_Std_Distance_Female_Upper,
                                         &g_Std_Distance_Female_Lower};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        g_Std_Distance_Upper = g_Std_Distance_Lower = QStringLiteral("kept");
        g_Std_Distance_Female_Upper = g_Std_Distance_Female_Lower = QStringLiteral("kept");
        g_Loading_Settings = 1;
        // With the flag up the text is not taken. With it down " 550" is stored trimmed, and the
        // box itself is rewritten to "550".
        f.Combo3[i].setText(QStringLiteral(" 500 "));
        EXPECT_EQ(*distances[i], QStringLiteral("kept"));
        g_Loading_Settings = 0;
        f.Combo3[i].setText(QStringLiteral(" 550"));
        EXPECT_EQ(*distances[i], QStringLiteral("550"));
        EXPECT_EQ(f.Combo3[i].text(), QStringLiteral("550"));
    }
    // A lone "0" is refused in normal use, but during a load neither the variable nor the text in
    // the box is touched.
    g_Lap_Length = QStringLiteral("kept");
    g_Loading_Settings = 1;
    f.Combo1[0].setText(QStringLiteral("0"));
    EXPECT_EQ(g_Lap_Length, QStringLiteral("kept"));
    EXPECT_EQ(f.Combo1[0].text(), QStringLiteral("0"));
}

TEST_F(Form10Window, LapLengthRule) {
    Form10& f = Forms::Form10();
    platform::BeepRecorder beeps;
    // The rule works on the trimmed text, not on its number: "0" and " 0 " are emptied with a beep
    // while "00" passes. Four characters as in "1000" are accepted, the five of "12345" are
    // refused.
    const struct {
        const char* typed;
        const char* result;
        int beeps;
    } cases[] = {{" 150 ", "150", 0}, {"00", "00", 0},  {"1000", "1000", 0},
                 {"0", "", 1},        {"12345", "", 1}, {" 0 ", "", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // A valid length goes in first, so an empty result comes from the refusal and not from the
        // case before. The beeps are cleared after this step to count the typed text alone.
        f.Combo1[0].setText(QStringLiteral("77"));
        beeps.clear();
        f.Combo1[0].setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(g_Lap_Length, QString::fromUtf8(c.result));
        EXPECT_EQ(f.Combo1[0].text(), QString::fromUtf8(c.result));
        EXPECT_EQ(beeps.count(), c.beeps);
    }
}

TEST_F(Form10Window, ScreenSizeChoicesWaitForTheNextStart) {
    Form10& f = Forms::Form10();
    // The stored record and the running globals start out equal at 1. The pending flags are judged
    // against the record, so both sides have to be known.
    Param_Record.Screen_Mode = 1;
    Param_Record.Menu_Screen_Mode = 1;
    g_Screen_Mode = g_RT_Screen_Size = g_Menu_Screen_Mode = 1;
    f.Option16[1].setValue(true);
    f.Option18[1].setValue(true);

    // The handler lowers the flag itself, so it has to be raised again before the second group is
    // tried. Without that the Option18 choice would count as one made by the operator.
    g_Loading_Settings = 1;
    f.Option16[0].setValue(true);
    EXPECT_EQ(g_Loading_Settings, 0) << "the selection during a load only lowers the flag";
    EXPECT_EQ(g_RT_Screen_Size, 1);
    g_Loading_Settings = 1;
    f.Option18[0].setValue(true);
    EXPECT_EQ(g_Loading_Settings, 0);
    EXPECT_EQ(g_Menu_Screen_Mode_Pending, 0);

    // Pending means that the choice differs from the record: button 1 matches the stored 1 and
    // gives 0, button 0 differs and gives 1.
    f.Option16[1].setValue(true);
    EXPECT_EQ(g_Screen_Mode_Pending, 0) << "the stored size again";
    f.Option16[0].setValue(true);
    EXPECT_EQ(g_Screen_Mode_Pending, 1);
    EXPECT_EQ(g_Screen_Mode, 1) << "the running windows keep the stored size";
    // This global follows the choice at once, unlike g_Screen_Mode, which stays at 1.
    EXPECT_EQ(g_RT_Screen_Size, 0);
    f.Option18[1].setValue(true);
    EXPECT_EQ(g_Menu_Screen_Mode_Pending, 0);
    f.Option18[0].setValue(true);
    EXPECT_EQ(g_Menu_Screen_Mode_Pending, 1);
    EXPECT_EQ(g_Menu_Screen_Mode, 1);
}

TEST_F(Form10Window, DesaturationWidthFixedOrAutomatic) {
    Form10& f = Forms::Form10();
    f.Combo8[1].setText(QStringLiteral(" 12"));
    // Set apart from the 12 in the box, and after it, so the test can tell a width that was kept
    // (10) from one read out of the box (12).
    g_Desat_Width_Sec = 10;
    // Automatic width disables the box but leaves the number of seconds alone. Both labels show
    // the note mark in place of a number.
    f.Option14[1].setValue(true);
    EXPECT_EQ(g_Desat_Width_Auto, 1);
    EXPECT_FALSE(f.Combo8[1].enabled());
    EXPECT_EQ(g_Desat_Width_Sec, 10);
    EXPECT_EQ(f.Label13[0].caption(), QStringLiteral("(注1)"));
    EXPECT_EQ(f.Label13[1].caption(), QStringLiteral("(注1)"));
    // Going back to the fixed width reads the box again: " 12" is trimmed, stored as 12 and shown
    // in both labels.
    f.Option14[0].setValue(true);
    EXPECT_EQ(g_Desat_Width_Auto, 0);
    EXPECT_TRUE(f.Combo8[1].enabled());
    EXPECT_EQ(g_Desat_Width_Sec, 12);
    EXPECT_EQ(f.Label13[0].caption(), QStringLiteral("12"));
    EXPECT_EQ(f.Label13[1].caption(), QStringLiteral("12"));
}

TEST_F(Form10Window, FreeItemKindsFollowTheButtonsOutsideTheLoad) {
    Form10& f = Forms::Form10();
    // The handler writes 0 or 1, so a 5 marks an element it has not touched.
    g_Free_Item_Kind.fill(5);
    g_Filling_Free_Items = 1;
    // Item n owns buttons 2n - 2 and 2n - 1, so this picks the first button of items 1 to 19, that
    // is 0, 2 and so on up to 36. Item 20, with buttons 38 and 39, is left without a choice.
    for (int item = 1; item <= 19; ++item) {
        f.Option15[2 * item - 2].setValue(true);
    }
    EXPECT_EQ(g_Free_Item_Kind[0], 5) << "the load sets the buttons and the elements itself";
    g_Filling_Free_Items = 0;
    // Button 3 is the second of item 2. This one click rewrites elements 0 to 39 from the buttons:
    // element 2 falls to 0, element 3 becomes 1, and element 38 goes from 5 to 0.
    f.Option15[3].setValue(true);
    for (int j = 0; j < 40; ++j) {
        EXPECT_EQ(g_Free_Item_Kind[j], f.Option15[j].value() ? 1 : 0) << j;
    }
    EXPECT_EQ(g_Free_Item_Kind[2], 0);
    EXPECT_EQ(g_Free_Item_Kind[3], 1);
    EXPECT_EQ(g_Free_Item_Kind[38], 0) << "item No20 has neither kind";
    EXPECT_EQ(g_Free_Item_Kind[40], 5) << "element 40 is not the buttons'";
}

TEST_F(Form10Window, ReferenceDistanceOnlyForASixMinuteWalk) {
    Form10& f = Forms::Form10();
    // Unticked first so that the tick with six minutes set is a change and reaches the handler.
    f.Check5[5].setValue(0);
    f.Combo23->setText(QStringLiteral("6"));
    f.Check5[5].setValue(1);
    EXPECT_EQ(g_Show_Ref_Distance, 1);
    f.Check5[5].setValue(0);
    EXPECT_EQ(g_Show_Ref_Distance, 0);

    // With this flag up the tick stays in the box although the walk time is 3, and the variable is
    // not switched on.
    g_Suppress_Events = 1;
    f.Combo23->setText(QStringLiteral("3"));
    f.Check5[5].setValue(1);
    EXPECT_EQ(g_Show_Ref_Distance, 0) << "held off";
    EXPECT_EQ(f.Check5[5].value(), 1);
    g_Suppress_Events = 0;
    // Taken back with the flag down, so the tick further below is a fresh change.
    f.Check5[5].setValue(0);

    QStringList shown;
    // Queued before the tick because setValue does not return until the message box is closed. The
    // timer fires while the box is open, notes its texts and presses the OK button.
    QTimer::singleShot(0, [&shown] {
        MS_Form2& box = Forms::MS_Form2();
        shown << box.caption() << box.Ms_bun[0].caption() << box.Ms_bun[1].caption()
              << box.はい->caption() << (box.キャンセル->visible() ? "visible" : "hidden");
        QTest::mouseClick(box.はい, Qt::LeftButton);
    });
    platform::BeepRecorder beeps;
    f.Check5[5].setValue(1);
    // The handler undoes the tick itself. Its own change must not raise a second warning, hence
    // the single beep, and the suppress flag has to be down again afterwards.
    EXPECT_EQ(f.Check5[5].value(), 0);
    EXPECT_EQ(g_Show_Ref_Distance, 0);
    EXPECT_EQ(g_Suppress_Events, 0);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(shown,
              (QStringList{QStringLiteral(" 警告"),
                           QStringLiteral("基準歩行距離 は 歩行時間 6分 を対象に計算されます。"),
                           QStringLiteral("6分以外 の設定時は 基準歩行距離の表示をOFFとします。"),
                           QStringLiteral("OK"), QStringLiteral("hidden")}));
}

TEST_F(Form10Window, AreaRangesStayInOrder) {
    Form10& f = Forms::Form10();
    platform::BeepRecorder beeps;
    // Range 1 must stay strictly below range 2. With both at 0 no entry fits range 1, so the
    // choice of 3 is refused and the box goes back to the value in force.
    g_Area_Drop_Range_1 = 0;
    g_Area_Drop_Range_2 = 0;
    f.Combo7[0].setListIndex(0);  // " 3", not below range 2 of 0
    EXPECT_EQ(g_Area_Drop_Range_1, 0);
    EXPECT_EQ(f.Combo7[0].text(), QStringLiteral("0"));
    EXPECT_EQ(beeps.count(), 1);
    // The upper range has to be raised first: 7 lies above 0 and is taken, and only then does 5
    // fit below it.
    f.Combo7[1].setListIndex(4);  // " 7"
    EXPECT_EQ(g_Area_Drop_Range_2, 7);
    EXPECT_EQ(f.Combo7[1].text(), QStringLiteral("7"));
    f.Combo7[0].setListIndex(2);  // " 5"
    EXPECT_EQ(g_Area_Drop_Range_1, 5);
    // Equal is refused as well: 5 against a range 1 of 5 leaves 7 in force, in the variable and in
    // the box.
    f.Combo7[1].setListIndex(2);  // " 5", not above range 1
    EXPECT_EQ(g_Area_Drop_Range_2, 7);
    EXPECT_EQ(f.Combo7[1].text(), QStringLiteral("7"));
    g_Suppress_Events = 1;
    f.Combo7[1].setListIndex(7);
    EXPECT_EQ(g_Area_Drop_Range_2, 7);
}

TEST_F(Form10Window, LoadingFillsTheListsAndTheStoredValues) {
    // Starts from what an empty byte array decodes to and changes three fields. It has to be on
    // disk before the window is loaded in the lines that follow.
    store::Param_Record r = store::decodeParamRecord(QByteArray());
    r.Start_Mat_On = 1;
    r.BT_Adapter_Off = 1;
    r.Lap_Length = QStringLiteral("120");
    writeRecord(r);
    Form10& f = Forms::Form10();
    EXPECT_EQ(f.caption(), QStringLiteral("測定パラメータ設定"));
    // The lists are filled while loading, so their lengths show that this step ran for the single
    // box and for the elements of arrays.
    EXPECT_EQ(f.Combo4->listCount(), 3601);
    EXPECT_EQ(f.Combo2[1].listCount(), 360);
    EXPECT_EQ(f.Combo8[12].listCount(), 10);
    EXPECT_EQ(f.Combo1[0].text(), QStringLiteral("120")) << "the stored length, not the design one";
    EXPECT_EQ(g_Lap_Length, QStringLiteral("120"));
    EXPECT_EQ(f.Skip_Tab_Click, 0);
    EXPECT_EQ(f.SSTab1->tab(), 0);
    EXPECT_EQ(f.mousePointer(), platform::Form::DefaultPointer);
    // The two switches are stored in opposite senses. A 1 in Start_Mat_On enables the mat's labels
    // and Combo101, while a 1 in BT_Adapter_Off disables the four adapter labels.
    EXPECT_EQ(selected(f.Option113), 1);
    for (int i : {6, 7, 9, 10}) {
        EXPECT_TRUE(f.Label101[i].enabled()) << i;
    }
    EXPECT_TRUE(f.Combo101->enabled());
    EXPECT_EQ(selected(f.Option114), 1);
    for (int i : {8, 0, 5, 12}) {
        EXPECT_FALSE(f.Label101[i].enabled()) << i;
    }
    // A flag left up would keep the handlers from taking the operator's later changes.
    EXPECT_EQ(g_Loading_Settings, 0);
}

TEST_F(Form10Window, ScaledModeSizesTheWindowFromTheScreen) {
    // Must be set before the window is loaded, since the size is worked out during the load.
    g_Screen_Mode = 0;
    Form10& f = Forms::Form10();
    // The height is 0.7 of the screen and the width 1.75 times that height. A screen 16200 twips
    // high gives 11340 by 19845. One pixel of tolerance absorbs the rounding to whole pixels.
    const int height = qRound(0.7 * platform::screenHeightTwips());
    const int width = qRound(1.75 * height);
    EXPECT_NEAR(f.heightTwips(), height, platform::kTwipsPerPixel);
    EXPECT_NEAR(f.widthTwips(), width, platform::kTwipsPerPixel);
    // Centring is checked against the size the window really has, so the rounding of the size does
    // not add to the error here.
    EXPECT_NEAR(f.leftTwips(), (platform::screenWidthTwips() - f.widthTwips()) / 2,
                platform::kTwipsPerPixel);
    EXPECT_NEAR(f.topTwips(), (platform::screenHeightTwips() - f.heightTwips()) / 2,
                platform::kTwipsPerPixel);
}

TEST_F(Form10Window, ActivationTakesTheStoredSoundSettings) {
    Form10& f = Forms::Form10();
    const ControlArray<platform::SSPanel>* sliders[10] = {
        &f.SSPanel3, &f.SSPanel4, &f.SSPanel5,  &f.SSPanel6,  &f.SSPanel7,
        &f.SSPanel8, &f.SSPanel9, &f.SSPanel20, &f.SSPanel21, &f.SSPanel22};
    const ControlArray<OptionButton>* switches[10] = {
        &f.Option106, &f.Option102, &f.Option120, &f.Option121, &f.Option122,
        &f.Option123, &f.Option124, &f.Option125, &f.Option126, &f.Option127};
    // A track height of 1200 makes the knob positions whole numbers: 10 * k percent of it is 120 *
    // k, so sound 3 stands at 360.
    for (const auto* slider : sliders) {
        (*slider)[0].setHeightTwips(1200);
    }
    // Written after the window was loaded, so these values can reach the globals through the
    // activation alone. Odd sounds are switched off: sound 3 must end with volume 0, sound 4 with
    // 4000.
    store::Param_Record r = store::decodeParamRecord(QByteArray());
    for (int k = 0; k <= 9; ++k) {
        r.Sound_Volume[k] = 1000 * k;
        r.Sound_Slider_Pct[k] = qint16(10 * k);
        r.Sound_Off[k] = qint16(k % 2);
    }
    r.Facility_Name = QStringLiteral("not taken");
    writeRecord(r);
    // -1 marks the elements that activation does not write. Element 11 lies beyond the ten sounds
    // and has to keep it.
    g_Sound_Volume.fill(-1);
    g_Sound_Off.fill(0);
    // Kept for comparison: the facility name in the new record differs, and it must reach
    // Param_Record but not this box. The file's bytes are kept too, because activation must read
    // the file without writing it.
    const QString facility = f.Text14[1].text();
    const QByteArray before = testsupport::readProgramFile(QStringLiteral("System_data.FIL"));

    // sendEvent delivers the event directly, so the handler has finished before the checks start
    // and no real window focus is needed.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&f, &activate);

    for (int k = 0; k <= 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(g_Sound_Slider_Pct[k], 10 * k);
        EXPECT_EQ(g_Sound_Off[k], k % 2);
        EXPECT_EQ(selected(*switches[k]), k % 2);
        EXPECT_EQ((*sliders[k])[1].topTwips(), 1200 * k / 10);
        EXPECT_EQ(g_Sound_Volume[k], k % 2 == 1 ? 0 : 1000 * k) << "a sound switched off is silent";
    }
    EXPECT_EQ(g_Pulse_Sound_Off, 0);
    EXPECT_EQ(g_Sound_Volume[11], -1) << "only the ten sounds are taken";
    EXPECT_EQ(Param_Record.Facility_Name.trimmed(), QStringLiteral("not taken"))
        << "the record in memory is read again";
    EXPECT_EQ(f.Text14[1].text(), facility) << "nothing else reaches the controls";
    EXPECT_EQ(testsupport::readProgramFile(QStringLiteral("System_data.FIL")), before);
}

TEST_F(Form10Window, EveryOptionGroupHasAFrameOfItsOwn) {
    Form10& f = Forms::Form10();
    std::vector<std::vector<OptionButton*>> groups;
    for (const auto* array :
         {&f.Option1,   &f.Option2,   &f.Option3,   &f.Option4,   &f.Option6,   &f.Option7,
          &f.Option8,   &f.Option9,   &f.Option11,  &f.Option12,  &f.Option13,  &f.Option14,
          &f.Option16,  &f.Option18,  &f.Option19,  &f.Option20,  &f.Option101, &f.Option102,
          &f.Option103, &f.Option104, &f.Option105, &f.Option106, &f.Option107, &f.Option108,
          &f.Option110, &f.Option111, &f.Option112, &f.Option113, &f.Option114, &f.Option116,
          &f.Option120, &f.Option121, &f.Option122, &f.Option123, &f.Option124, &f.Option125,
          &f.Option126, &f.Option127, &f.Option200}) {
        std::vector<OptionButton*> group;
        for (const auto& entry : *array) {
            group.push_back(entry.second);
        }
        groups.push_back(group);
    }
    // Option15 is one array of 40 buttons but 20 separate choices, so it is split into pairs: item
    // 1 has buttons 0 and 1, item 20 has 38 and 39.
    for (int item = 1; item <= 20; ++item) {
        groups.push_back({&f.Option15[2 * item - 2], &f.Option15[2 * item - 1]});
    }
    for (const auto& group : groups) {
        // The parent widget stands for the group here. Buttons placed straight on the window would
        // share that parent with other groups, so this is ruled out first.
        QWidget* frame = group.front()->parentWidget();
        ASSERT_NE(frame, &f);
        // Direct children only, so a group in a nested frame is not counted. Equal counts,
        // together with the parent check below, prove that the frame holds this group and no other
        // option button.
        const QList<OptionButton*> inFrame =
            frame->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly);
        EXPECT_EQ(inFrame.size(), qsizetype(group.size()))
            << group.front()->caption().toStdString();
        for (OptionButton* button : group) {
            EXPECT_EQ(button->parentWidget(), frame);
        }
    }
}

TEST_F(Form10Window, PagesHoldTheControlsAndTheDesignStates) {
    Form10& f = Forms::Form10();
    // Stops the test here if pages are missing, because page 15 is used below.
    ASSERT_GE(f.SSTab1->tabs(), 16);
    EXPECT_EQ(f.SSTab1->tabCaption(0), QStringLiteral("  安静 ・ 歩行 時間 "));
    EXPECT_EQ(f.SSTab1->tabCaption(7), QStringLiteral("表示ON/OFF・上下限値"));
    EXPECT_EQ(f.SSTab1->tabCaption(15), QStringLiteral(" Bluetooth 通信 "));
    // A control counts as on a page at any depth, so it may sit in frames within that page.
    const auto onPage = [&f](QWidget* w, int tab) { return f.SSTab1->page(tab)->isAncestorOf(w); };
    EXPECT_TRUE(onPage(f.Label4.at(1), 7));
    EXPECT_TRUE(onPage(f.Check5.at(13), 7));
    EXPECT_TRUE(onPage(f.Text14.at(27), 9));
    EXPECT_TRUE(onPage(f.Text14.at(25), 10));
    EXPECT_TRUE(onPage(f.Option15.at(39), 10));
    EXPECT_TRUE(onPage(f.Combo8.at(14), 13));
    EXPECT_TRUE(onPage(f.Combo1.at(0), 2));
    EXPECT_TRUE(onPage(f.Option16.at(0), 11));
    EXPECT_TRUE(onPage(f.SSPanel22.at(1), 6));
    // Whatever hangs directly on the window must be one of three Frame1 elements. A control
    // created with the wrong parent shows up here.
    for (QWidget* w : f.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool top = w == f.Frame1.at(0) || w == f.Frame1.at(1) || w == f.Frame1.at(2);
        EXPECT_TRUE(top) << "a control left off the pages";
    }
    EXPECT_FALSE(f.Option108[2].visible());
    EXPECT_FALSE(f.Combo9[2].visible());
    EXPECT_TRUE(f.Combo9[1].visible());
    EXPECT_FALSE(f.Check2->visible());
    // Asks the parent and not the box, so the whole frame around it has to be disabled.
    EXPECT_FALSE(f.Text14[28].parentWidget()->isEnabled());
    EXPECT_FALSE(f.Combo4->enabled());
}

}  // namespace
