/*
 * Checks how values are chosen by a label and stepped by a pair of panels, and how the reference
 * distance, Borg and pairing controls act on other windows. A press on a label colours it and
 * records its index in Spin_Target, and a panel then steps the value that this names. Tests use
 * real presses and hovers where the control can be reached, which needs its page shown first, and
 * call the handler directly where a hidden frame covers it. Message boxes are answered by timers
 * queued beforehand.
 */
#include <gtest/gtest.h>
#include "StartupWindows.h"

#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "ParameterWindowPress.h"
#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/MS_Form2.h"
#include "common/SettingsGlobals.h"
#include "device/Form20.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/CredentialStore.h"
#include "settings/Form10.h"
#include "store/ParamGlobals.h"

namespace {

// Used for a chosen label and for one merely under the pointer, so the colour does not tell the
// two apart. Spin_Target_Locked does.
constexpr std::uint32_t kChosen = 0xC0E0FF;
constexpr std::uint32_t kWhite = platform::colour::kWhite;
// Page numbers of SSTab1 count from 0.
constexpr int kValuesTab = 7;
constexpr int kAdapterTab = 15;

// Each test starts with no label chosen and none coloured, because the panels look at both the
// colour and the index.
class Form10Values : public testsupport::ParameterWindowTest {
protected:
    void SetUp() override {
        ParameterWindowTest::SetUp();
        testsupport::loadWindowsBeforeParameters();
        // No live test on the main window, which would hold every tab choice on the sound tab.
        Forms::Form2().Frame4->setVisible(false);
        Form10& f = Forms::Form10();
        // Clears any choice before a test makes its own. A label left coloured would let its pair
        // act although nothing was pressed.
        f.Spin_Target = 0;
        f.Spin_Target_Locked = 0;
        for (const auto* labels : {&f.Label4, &f.Label21, &f.Label101}) {
            for (const auto& entry : *labels) {
                entry.second->setBackColor(kWhite);
            }
        }
    }
};

}  // namespace

// Each case chooses a label by a press on it, sets the values it starts from and presses a
// panel; the expectations are worked out by hand from the bounds and steps of the value.
TEST_F(Form10Values, PanelPairsStepTheChosenValue) {
    Form10& f = Forms::Form10();
    // Wraps the press in a function to be run later, since the table is built before any page is
    // shown. The widget is held by reference and belongs to the window, which outlives the table.
    const auto press = [](QWidget& w) {
        return [&w] { EXPECT_TRUE(testsupport::pressInView(w)); };
    };
    // choose picks the label, press acts on the panel. mirror is the global behind the value,
    // expected and caption are what it and the label must show afterwards, and beeps counts the
    // panel presses alone.
    struct Case {
        const char* name;
        int tab;
        std::function<void()> choose;
        int* mirror;
        int start;
        // Extra setup for a case, such as the opposite end of a scale or a caption that has to
        // replace the common one.
        std::function<void()> also;
        std::function<void()> press;
        int presses;
        int expected;
        platform::Label* label;
        const char* caption;
        int beeps;
    };
    const auto none = [] {};
    // Bounds differ in when they beep. The SpO2 upper line reaches 101, shown as OFF, silently and
    // beeps on the next press; the base line beeps on arriving at 99. That line also steps from
    // its caption: 98 becomes 99 although the global holds 50. Off-grid values snap, 81 going down
    // to 80. A scale bottom of 80 moves to 100 under a top of 120 but stays put under a top of 90.
    // The damaged 32767 is pulled back to 330.
    const std::vector<Case> cases = {
        {"SpO2 upper line up to no line", kValuesTab, press(f.Label4[1]), &g_Spo2_Upper_Line, 100,
         none, press(f.SSPanel10[0]), 1, 101, &f.Label4[1], "OFF", 0},
        {"SpO2 upper line past no line", kValuesTab, press(f.Label4[1]), &g_Spo2_Upper_Line, 100,
         none, press(f.SSPanel10[0]), 2, 101, &f.Label4[1], "OFF", 1},
        {"SpO2 upper line off the grid down", kValuesTab, press(f.Label4[1]), &g_Spo2_Upper_Line,
         81, none, press(f.SSPanel10[1]), 1, 80, &f.Label4[1], "80", 0},
        {"SpO2 upper line at its bottom", kValuesTab, press(f.Label4[1]), &g_Spo2_Upper_Line, 81,
         none, press(f.SSPanel10[1]), 2, 80, &f.Label4[1], "80", 1},
        {"base line from its caption", kValuesTab, press(f.Label21[0]), &g_Spo2_Base_Line, 50,
         [&] { f.Label21[0].setCaption(QStringLiteral("98")); }, press(f.SSPanel10[0]), 1, 99,
         &f.Label21[0], "99", 1},
        {"pulse scale bottom under its top", kValuesTab, press(f.Label21[15]),
         &g_Std_Scale_Pulse_Low, 80, [] { g_Std_Scale_Pulse_High = 120; }, press(f.SSPanel11[0]), 1,
         100, &f.Label21[15], "OFF", 1},
        {"SpO2 scale bottom may not meet its top", kValuesTab, press(f.Label21[13]),
         &g_Std_Scale_Spo2_Low, 80, [] { g_Std_Scale_Spo2_High = 90; }, press(f.SSPanel11[0]), 1,
         80, &f.Label21[13], "80", 1},
        {"adapter alarm wait", kAdapterTab, press(f.Label101[5]), &g_Alarm_Wait_Sec, 10, none,
         press(f.SSPanel14[0]), 1, 12, &f.Label101[5], " 12", 0},
        // The start mat's frame stays hidden on the adapter page: no press reaches its values.
        {"start-mat parity at its bottom", kAdapterTab, [&] { f.Label101_Click(10); },
         &g_Mat_Parity, 0, none, [&] { f.SSPanel15_Click(1); }, 1, 0, &f.Label101[10], " 0", 1},
        {"a damaged pulse upper line", kValuesTab, press(f.Label4[3]), &g_Pulse_Upper_Line, 32767,
         none, press(f.SSPanel10[0]), 1, 330, &f.Label4[3], "OFF", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The page has to be showing before a label on it can be pressed. The macro is needed
        // because a fatal failure inside the helper ends just the helper, not this test.
        ASSERT_NO_FATAL_FAILURE(testsupport::showParameterPage(f, c.tab));
        *c.mirror = c.start;
        // A placeholder, so a matching caption at the end was written by the panel. also() comes
        // after it because the base line case sets the caption that the step starts from.
        c.label->setCaption(QStringLiteral("before"));
        c.also();
        c.choose();
        // Created after the choice, so a beep from choosing would not be counted.
        platform::BeepRecorder beeps;
        // Two presses in a row also show that the choice survives the pointer entering the panel.
        for (int i = 0; i < c.presses; ++i) {
            c.press();
        }
        EXPECT_EQ(*c.mirror, c.expected);
        EXPECT_EQ(c.label->caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(beeps.count(), c.beeps);
    }
}

TEST_F(Form10Values, APairActsOnlyWhenOneOfItsOwnLabelsIsChosen) {
    Form10& f = Forms::Form10();
    g_Spo2_Lower_Line = 90;
    g_Display_Interval_Sec = 7;
    f.Label101[0].setCaption(QStringLiteral(" 7"));
    ASSERT_NO_FATAL_FAILURE(testsupport::showParameterPage(f, kValuesTab));
    // Chooses a label on the values page, which belongs to another pair than the panel pressed
    // next.
    ASSERT_TRUE(testsupport::pressInView(f.Label4[2]));
    ASSERT_NO_FATAL_FAILURE(testsupport::showParameterPage(f, kAdapterTab));
    {
        // None of this pair's own labels is chosen, so the press gives one beep and steps nothing.
        // The inner block ends this recorder before the second one starts.
        platform::BeepRecorder beeps;
        ASSERT_TRUE(testsupport::pressInView(f.SSPanel14[0]));
        EXPECT_EQ(beeps.count(), 1);
    }
    EXPECT_EQ(g_Display_Interval_Sec, 7);
    EXPECT_EQ(g_Spo2_Lower_Line, 90);
    EXPECT_EQ(f.Label101[0].caption(), QStringLiteral(" 7"));

    // A label of the pair is coloured but the chosen index names none of its values: no step
    // and no beep.
    ASSERT_NO_FATAL_FAILURE(testsupport::showParameterPage(f, kValuesTab));
    // Builds the mismatch by hand after a normal choice: label 13 gets the colour, but the index
    // is set to 2, which is not among the labels 12 to 15 in this pair's frame.
    ASSERT_TRUE(testsupport::pressInView(f.Label21[12]));
    f.Label21[13].setBackColor(kChosen);
    f.Spin_Target = 2;
    // A known start value, so that any step would show.
    g_Std_Scale_Spo2_High = 100;
    platform::BeepRecorder beeps;
    ASSERT_TRUE(testsupport::pressInView(f.SSPanel11[1]));
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_EQ(g_Std_Scale_Spo2_High, 100);
}

TEST_F(Form10Values, ClickingALabelChoosesItUntilThePointerEntersAPanel) {
    Form10& f = Forms::Form10();
    g_Spo2_Lower_Line = 90;
    ASSERT_NO_FATAL_FAILURE(testsupport::showParameterPage(f, kValuesTab));
    ASSERT_TRUE(testsupport::pressInView(f.Label4[2]));
    // One press down from 90 gives 88: the choice made by the press on the label is the one the
    // panel uses.
    ASSERT_TRUE(testsupport::pressInView(f.SSPanel10[1]));
    EXPECT_EQ(g_Spo2_Lower_Line, 88) << "the pointer's clicks reach the handlers";
    EXPECT_EQ(f.Label4[2].caption(), QStringLiteral("88"));

    ASSERT_TRUE(testsupport::pressInView(f.Label21[0]));
    // Label 13 belongs to the other panel pair, so choosing it does not clear the base line's
    // colour. The index moves on to 13 all the same, so two labels are coloured but one is the
    // target.
    ASSERT_TRUE(testsupport::pressInView(f.Label21[13]));
    EXPECT_EQ(f.Label21[0].backColor(), kChosen) << "the base line keeps its colour";
    EXPECT_EQ(f.Label21[13].backColor(), kChosen);
    EXPECT_EQ(f.Spin_Target, 13);
    EXPECT_EQ(f.Spin_Target_Locked, 1);

    // A label of the Label4 group clears both coloured Label21 labels, whichever pair they belong
    // to.
    ASSERT_TRUE(testsupport::pressInView(f.Label4[2]));
    EXPECT_EQ(f.Label21[0].backColor(), kWhite);
    EXPECT_EQ(f.Label21[13].backColor(), kWhite);
    EXPECT_EQ(f.Label4[2].backColor(), kChosen);

    ASSERT_TRUE(testsupport::hoverInView(f.Label4[3]));
    EXPECT_EQ(f.Label4[3].backColor(), kWhite) << "no hover colour while a label is chosen";
    // Entering a panel ends the lock but keeps the choice, so hover colours work again afterwards.
    // The panel is drawn pressed in while the pointer is on it.
    ASSERT_TRUE(testsupport::hoverInView(f.SSPanel10[1]));
    EXPECT_EQ(f.Spin_Target_Locked, 0);
    EXPECT_EQ(f.SSPanel10[1].bevelOuter(), platform::SSPanel::Inset);
    // Leaving the panel for the label raises it again and lights the label.
    ASSERT_TRUE(testsupport::hoverInView(f.Label4[3]));
    EXPECT_EQ(f.SSPanel10[1].bevelOuter(), platform::SSPanel::Raised);
    EXPECT_EQ(f.Label4[3].backColor(), kChosen);

    ASSERT_NO_FATAL_FAILURE(testsupport::showParameterPage(f, kAdapterTab));
    // Coloured by hand, since this label is one of the start mat's and cannot be pressed. It shows
    // that a new choice clears the other Label101 labels even when they were not chosen by a
    // press.
    f.Label101[6].setBackColor(kChosen);
    ASSERT_TRUE(testsupport::pressInView(f.Label101[8]));
    ASSERT_TRUE(testsupport::pressInView(f.Label101[5]));
    EXPECT_EQ(f.Label101[6].backColor(), kWhite);
    EXPECT_EQ(f.Label101[8].backColor(), kWhite);
    EXPECT_EQ(f.Label101[5].backColor(), kChosen);
    EXPECT_EQ(f.Spin_Target, 5);
    EXPECT_EQ(f.Label4[2].backColor(), kChosen) << "the other tab's labels are left alone";
}

TEST_F(Form10Values, ReferenceDistanceFollowsTheWalkTime) {
    Form10& f = Forms::Form10();
    Form2& main = Forms::Form2();
    // Held off so that ticking the box neither warns nor sets the variable, whatever walk time is
    // set at this point.
    g_Suppress_Events = 1;
    f.Check5[5].setValue(1);
    g_Suppress_Events = 0;
    f.Combo23->setText(QStringLiteral("3"));
    // A colour of its own, so that the return to the window background below proves the main
    // window's box was reset.
    main.testData().Text9[3].setBackColor(0x00FFFF);
    QStringList shown;
    // Must be queued before checkReferenceDistance, which waits in the message box until the
    // button is pressed. The texts are kept in shown and compared after the call.
    QTimer::singleShot(0, [&shown] {
        MS_Form2& box = Forms::MS_Form2();
        shown << box.Ms_bun[1].caption() << box.はい->caption()
              << (box.キャンセル->visible() ? "no shown" : "no hidden");
        QTest::mouseClick(box.はい, Qt::LeftButton);
    });
    platform::BeepRecorder beeps;
    // Starts at 1, so the 0 below is the work of the check.
    g_Show_Ref_Distance = 1;
    f.checkReferenceDistance(true);
    EXPECT_EQ(f.Check5[5].value(), 0);
    EXPECT_EQ(g_Show_Ref_Distance, 0);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(main.testData().Text9[3].backColor(), platform::syscolor::kWindowBackground);
    EXPECT_EQ(shown, (QStringList{
                         QStringLiteral("6分以外の設定時は 基準歩行距離 の Check をOFFとします。"),
                         QStringLiteral("OK"), QStringLiteral("no hidden")}));

    // Back to six minutes with the switch off: the operator is asked, and "はい" ticks it.
    f.Combo23->setText(QStringLiteral("6"));
    // "No" comes first because it leaves the switch off. After a "yes" the box is ticked, and the
    // question is meant for a switch that is off.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        QStringList asked;
        // A timer fires once, so each round needs its own. asked may be captured by reference
        // because the box closes within the same round.
        QTimer::singleShot(0, [&asked, yes] {
            MS_Form2& box = Forms::MS_Form2();
            asked << box.caption() << box.Ms_bun[1].caption()
                  << (box.キャンセル->visible() ? "no shown" : "no hidden");
            QTest::mouseClick(yes ? box.はい : box.キャンセル, Qt::LeftButton);
        });
        f.checkReferenceDistance(true);
        EXPECT_EQ(asked, (QStringList{QStringLiteral(" 基準歩行距離"),
                                      QStringLiteral("基準歩行距離 を表示しますか。 "),
                                      QStringLiteral("no shown")}));
        // Box and variable must agree with the answer in both rounds.
        EXPECT_EQ(f.Check5[5].value(), yes ? 1 : 0);
        EXPECT_EQ(g_Show_Ref_Distance, yes ? 1 : 0);
    }

    // While the stored values are pushed, ticking the box changes nothing and warns of nothing.
    f.Combo23->setText(QStringLiteral("3"));
    g_Loading_Settings = 1;
    g_Show_Ref_Distance = 0;
    // Presses the button if a warning does open, so a broken guard shows as a failed check and not
    // as a test that waits for ever. Without a warning it does nothing.
    QTimer::singleShot(0, [] {
        if (Forms::MS_Form2_Loaded() && Forms::MS_Form2().isVisible()) {
            QTest::mouseClick(Forms::MS_Form2().はい, Qt::LeftButton);
        }
    });
    {
        platform::BeepRecorder quiet;
        // The box is still ticked from the "yes" above, so it is cleared first to make the tick a
        // change.
        f.Check5[5].setValue(0);
        f.Check5[5].setValue(1);
        EXPECT_EQ(quiet.count(), 0);
    }
    EXPECT_EQ(f.Check5[5].value(), 1);
    // The box shows the tick while the variable stays at 0: during a load the handler leaves it
    // alone.
    EXPECT_EQ(g_Show_Ref_Distance, 0);
    g_Loading_Settings = 0;

    // A walk time that is no number never switches the distance on.
    f.Combo23->setText(QString());
    g_Suppress_Events = 1;
    f.Check5[5].setValue(0);
    g_Suppress_Events = 0;
    g_Show_Ref_Distance = 0;
    f.checkReferenceDistance(true);
    EXPECT_EQ(g_Show_Ref_Distance, 0);
    EXPECT_EQ(f.Check5[5].value(), 0);
}

TEST_F(Form10Values, OnlyTheLegBorgSwitchRefreshesTheMainWindowsEntryBoxes) {
    Form10& f = Forms::Form10();
    Form2& main = Forms::Form2();
    // Gives the main window a complete set of times before its entry boxes are refreshed.
    g_Pre_Rest_Minutes = QStringLiteral("3");
    g_Walk_Minutes = QStringLiteral("6");
    g_Post_Rest_Minutes = QStringLiteral("3");
    f.Check5[2].setValue(0);
    f.Check5[13].setValue(0);
    // Disabled by hand as a marker. The chest switch leaves it disabled; the leg switch has to
    // enable it again.
    main.testData().Text10[27].setEnabled(false);
    f.Check5[2].setValue(1);
    EXPECT_FALSE(main.testData().Text10[27].isEnabled());
    EXPECT_EQ(g_Borg_Chest_Display, 100);
    // The leg switch keeps two variables: the display value, 100 for on, and a separate check flag
    // of 1.
    f.Check5[13].setValue(1);
    EXPECT_TRUE(main.testData().Text10[27].isEnabled());
    EXPECT_EQ(g_Borg_Leg_Display, 100);
    EXPECT_EQ(g_Borg_Leg_Check, 1);
}

TEST_F(Form10Values, PairingPanelOpensAFreshPairingWindow) {
    Form10& f = Forms::Form10();
    // Leaves text in the window beforehand, so a pairing window that was merely shown again would
    // be noticed.
    Forms::Form20().Text1->setText(QStringLiteral("typed before"));
    bool fresh = false;
    // Runs while SSPanel13_Click is still waiting for the pairing window. Hiding the window lets
    // the click return, and fresh records what was seen until then.
    QTimer::singleShot(0, [&fresh] {
        Form20& pairing = Forms::Form20();
        fresh = pairing.isVisible() && pairing.Text1->text() != QStringLiteral("typed before");
        pairing.hide();
    });
    // The pairing panel's frame stays hidden on the adapter page: no press reaches the panel.
    f.SSPanel13_Click();
    EXPECT_TRUE(fresh);
    EXPECT_EQ(f.SSPanel13->caption(), QStringLiteral("ペアリング "));
}

TEST_F(Form10Values, ValueFramesStandOnTheirPages) {
    Form10& f = Forms::Form10();
    const auto onPage = [&f](QWidget* w, int tab) { return f.SSTab1->page(tab)->isAncestorOf(w); };
    // True at any depth, so frames in between do not matter.
    const auto inside = [](QWidget* outer, QWidget* w) { return outer->isAncestorOf(w); };
    EXPECT_TRUE(inside(f.Frame18.at(13), f.Frame4));
    EXPECT_TRUE(inside(f.Frame18.at(13), f.Frame6));
    EXPECT_TRUE(inside(f.Frame4, f.SSPanel10.at(0)));
    EXPECT_TRUE(inside(f.Frame6, f.SSPanel11.at(1)));
    // The four scale labels follow their frames with an offset of 12: Frame7(0) holds Label21(12),
    // Frame7(3) holds Label21(15).
    for (int i = 0; i <= 3; ++i) {
        EXPECT_TRUE(inside(f.Frame7.at(i), f.Label21.at(12 + i))) << i;
        EXPECT_TRUE(inside(f.Frame6, f.Frame7.at(i))) << i;
    }
    // The base line has a frame of its own in the same array, so the loop for the Label4 lines
    // starts at 1.
    EXPECT_TRUE(inside(f.Frame10.at(0), f.Label21.at(0)));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(inside(f.Frame10.at(i), f.Label4.at(i))) << i;
        EXPECT_TRUE(inside(f.Frame4, f.Frame10.at(i))) << i;
    }
    EXPECT_TRUE(inside(f.Frame18.at(8), f.Check5.at(5)));
    EXPECT_TRUE(onPage(f.Frame18.at(8), 7));
    EXPECT_TRUE(onPage(f.Frame18.at(13), 7));
    EXPECT_FALSE(f.Frame18[4].visible());
    EXPECT_FALSE(f.Frame18[1].visible());
    EXPECT_EQ(f.Check5[11].foreColor(), 0x0040C0u);
    EXPECT_EQ(f.Check5[12].foreColor(), f.Check5[10].foreColor());

    EXPECT_TRUE(onPage(f.Frame13.at(9), 15));
    // The casts give the list one element type, which a braced list in a range loop needs.
    for (QWidget* w : {static_cast<QWidget*>(f.Frame19), static_cast<QWidget*>(f.Frame21),
                       static_cast<QWidget*>(f.Frame13.at(12))}) {
        EXPECT_TRUE(inside(f.Frame13.at(9), w));
    }
    EXPECT_TRUE(inside(f.Frame19, f.SSPanel14.at(0)));
    EXPECT_TRUE(inside(f.Frame9, f.SSPanel15.at(1)));
    EXPECT_TRUE(inside(f.Frame21, f.Frame9));
    EXPECT_TRUE(inside(f.Frame13.at(12), f.SSPanel13));
    // Label numbers in the order of their frames: Frame2(1) holds label 8, Frame2(2) label 0,
    // Frame2(3) label 5 and Frame2(4) label 12.
    const int adapterLabels[] = {8, 0, 5, 12};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(inside(f.Frame2.at(1 + i), f.Label101.at(adapterLabels[i])));
        EXPECT_TRUE(inside(f.Frame19, f.Frame2.at(1 + i)));
    }
    // These hidden frames hold SSPanel15 and SSPanel13, which is why other tests call those
    // handlers directly. Frame19 is visible, so SSPanel14 can be pressed for real.
    EXPECT_FALSE(f.Frame21->visible());
    EXPECT_FALSE(f.Frame13[12].visible());
    EXPECT_TRUE(f.Frame19->visible());
}
