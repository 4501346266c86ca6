/*
 * Presses the recovery-edit panel's switch and spin buttons in the real main window and checks the
 * panel, the result cells in Label17 and the analysis globals against one fixed test. The fixture
 * puts the series into globals, and setResults fills the cells the panel loads from, so it has to
 * run before openPanel. A spin step then searches the recovery samples with the new reference and
 * passes the outcome to the time box, the panel labels, the cells and the base values. SpO2 counts
 * as back at or above its reference, the pulse rate at or below it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include "MainWindowSupport.h"
#include "RecoveryPageShown.h"
#include "ScreenPress.h"

#include "analysis/AnalysisGlobals.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

// The recovery-edit panel over a 3-6-3 test at one second per sample from sample 0: rest at
// 97 % and 70 bpm, a walk between 88 and 90 % and 110 and 120 bpm, and a recovery at 92 % and
// 100 bpm for 9 s, 96 % and 85 bpm up to 19 s and 98 % and 70 bpm from 20 s on. The walk ends
// at sample 540.
class RecoveryPanel : public ::testing::Test {
protected:
    // Recovery times count from this sample: 10 s of recovery belongs to index 540 + 10 = 550.
    static constexpr int kWalkEnd = 540;

    // The minutes, the sample counts and the series have to agree: 3 + 6 + 3 minutes at one second
    // make 720 samples, 180 of them recovery. The edit flags, recovery indexes and base values are
    // set again for each test because they are globals that a step changes.
    void SetUp() override {
        form = &testsupport::loadMainWindow();
        g_Pre_Rest_Minutes = "3";
        g_Walk_Minutes = "6";
        g_Post_Rest_Minutes = "3";
        g_Sample_Interval = 1;
        g_Window_First = 0;
        g_Window_Samples = 720;
        g_Span_Samples = -720;
        g_Post_Rest_Samples = 180;
        g_Pre_Rest_Shortfall = 0;
        g_Pre_Rest_Shortfall_Keep = 0;
        g_Spo2_Ref_Edited = 0;
        g_Pulse_Ref_Edited = 0;
        g_Base_Spo2 = 97;
        g_Base_Pulse = 70;
        g_Spo2_Recovery_Index = 0;
        g_Pulse_Recovery_Index = 0;
        // One entry more than the window's 720, since the recovery loop below writes up to index
        // 540 + 180 = 720.
        g_Sample_Spo2.assign(721, 97);
        g_Sample_Pulse.assign(721, 70);
        for (int i = 181; i <= kWalkEnd; ++i) {
            setSample(i, 90, 110);
        }
        setSample(300, 88, 120);
        // The stairs give each reference a known answer: SpO2 96 is first met at k = 10, but 97
        // not before k = 20, where the value jumps to 98. Pulse 85 is first met at k = 10 and 84
        // at k = 20.
        for (int k = 1; k <= 180; ++k) {
            setSample(kWalkEnd + k,
                      k < 10   ? 92
                      : k < 20 ? 96
                               : 98,
                      k < 10   ? 100
                      : k < 20 ? 85
                               : 70);
        }
    }

    // The globals outlive the fixture, so the lengths go to 0 together with the series; a window
    // of 720 samples over an empty series would send a later reader out of range.
    void TearDown() override {
        g_Sample_Spo2.clear();
        g_Sample_Pulse.clear();
        g_Window_Samples = 0;
        g_Span_Samples = 0;
        g_Post_Rest_Samples = 0;
    }

    // The index is not checked: the series must have its size first, and after SetUp 0 to 720 is
    // valid.
    static void setSample(int i, int spo2, int pulse) {
        g_Sample_Spo2[i] = spo2;
        g_Sample_Pulse[i] = pulse;
    }

    // The analysis results the panel loads: recovery time, reference and value reached of
    // SpO2, then of the pulse rate.
    void setResults(const QStringList& spo2, const QStringList& pulse) {
        // Each list needs three entries, as k runs to 2. For k = 1 the references go to cells 42
        // (SpO2) and 44 (pulse rate).
        for (int k = 0; k <= 2; ++k) {
            form->Label17[std::array{19, 42, 43}[k]].setCaption(spo2[k]);
            form->Label17[std::array{20, 44, 45}[k]].setCaption(pulse[k]);
        }
    }

    // A failed ASSERT inside the shared helper ends that helper but not the calling test, which
    // goes on with its own checks.
    void showRecoveryPage() { testsupport::showRecoveryPage(*form); }

    // The recovery page, entered with a test shown, enables the panel; its switch opens it on
    // SpO2 and a second press turns it to the pulse rate.
    void openPanel(bool pulse = false) {
        showRecoveryPage();
        // The page was reached with the switches' handling skipped, so the states the panel's
        // switch meets are set by hand. Setting them on every call also lets a loop open the panel
        // again from the same start.
        form->testData().SSCommand3[0].setForeColor(128);
        form->graph().SSCommand4->setEnabled(true);
        g_Past_Test_State = 0;
        form->Frame23[8].setEnabled(true);
        switchPanel();
        if (pulse) {
            switchPanel();
        }
    }

    void switchPanel() { EXPECT_TRUE(testsupport::click(form->testData().SSCommand3[0])); }

    // One press moves the reference by one, as from 97 to 96 or from 84 to 85.
    void spin(bool up) {
        platform::CSSpin& button = *form->testData().CSSpin1;
        EXPECT_TRUE(testsupport::click(up ? *button.upButton() : *button.downButton()));
    }

    QString cell(int i) const { return form->Label17[i].caption(); }

    Form2* form = nullptr;
    platform::BeepRecorder beeps;
};

}  // namespace

TEST_F(RecoveryPanel, TheSwitchLoadsThePanelWithEachQuantityInTurn) {
    setResults({"00分20秒", "97", "98"}, {"00分10秒", "84", "85"});
    form->Frame23[8].setEnabled(false);
    openPanel();
    EXPECT_TRUE(form->Frame23[8].enabled());
    EXPECT_EQ(form->Label46[0].caption(), "SpO");
    EXPECT_EQ(form->Label46[3].caption(), "2");
    EXPECT_EQ(form->testData().Combo19[0].text(), "00分20秒");
    EXPECT_EQ(form->testData().Label40[5].caption(), "97");
    EXPECT_EQ(form->testData().Label40[4].caption(), "98");
    EXPECT_EQ(form->testData().Label40[10].caption(), "00分20秒");
    EXPECT_EQ(g_Ref_Spin_Value, 97);
    EXPECT_EQ(form->testData().Ref_Spin_Max, 100);

    switchPanel();
    EXPECT_EQ(form->Label46[0].caption(), "PR");
    EXPECT_EQ(form->Label46[3].caption(), "");
    // In the series a pulse reference of 84 is first met at 20 s. The 10 s expected here is the
    // cell's text, so loading copies the cells and does not search.
    EXPECT_EQ(form->testData().Combo19[0].text(), "00分10秒");
    EXPECT_EQ(form->testData().Label40[5].caption(), "84");
    EXPECT_EQ(form->testData().Label40[4].caption(), "85");
    EXPECT_EQ(g_Ref_Spin_Value, 84);
    EXPECT_EQ(form->testData().Ref_Spin_Max, 250);
    EXPECT_EQ(form->testData().Ref_Spin_Min, 20);
}

TEST_F(RecoveryPanel, EachStepFindsTheRecoveryAgainstTheNewReference) {
    setResults({"00分20秒", "97", "98"}, {"00分10秒", "84", "85"});
    // A leftover text, so that the empty one expected after the step shows it was cleared on the
    // way.
    g_Spo2_Recovery_Time_Text = "01分00秒";
    openPanel();
    // 97 - 1 = 96, and the first recovery sample at 96 or more is 550, with exactly 96.
    spin(false);
    EXPECT_EQ(form->testData().Label40[5].caption(), "96");
    EXPECT_EQ(form->testData().Combo19[0].text(), "00分10秒");
    EXPECT_EQ(form->testData().Label40[4].caption(), "96");
    EXPECT_EQ(form->testData().Label40[10].caption(), "00分10秒");
    EXPECT_EQ(g_Spo2_Recovery_Index, kWalkEnd + 10);
    EXPECT_EQ(g_Base_Spo2, 96);
    EXPECT_EQ(form->Label46[12].caption(), "96");
    EXPECT_EQ(cell(19), "00分10秒");
    EXPECT_EQ(cell(42), "96");
    EXPECT_EQ(cell(43), "96");
    EXPECT_EQ(g_Spo2_Recovery_Ref, 96);
    EXPECT_EQ(g_Spo2_Recovery_Time_Text, "");
    EXPECT_EQ(g_Spo2_Ref_Edited, 0);

    // Back at 97, which no sample holds: the search passes the 96s and stops at sample 560. The
    // value reached is therefore 98 while the reference stays 97.
    spin(true);
    EXPECT_EQ(form->testData().Combo19[0].text(), "00分20秒");
    EXPECT_EQ(form->testData().Label40[4].caption(), "98");
    EXPECT_EQ(g_Spo2_Recovery_Index, kWalkEnd + 20);
    EXPECT_EQ(g_Base_Spo2, 97);

    // The pulse rate is back once it is at or below its reference.
    switchPanel();
    // 84 + 1 = 85, first met at sample 550. The SpO2 base of 97 from the step before must survive
    // this one.
    spin(true);
    EXPECT_EQ(form->testData().Combo19[0].text(), "00分10秒");
    EXPECT_EQ(g_Pulse_Recovery_Index, kWalkEnd + 10);
    EXPECT_EQ(g_Base_Pulse, 85);
    EXPECT_EQ(form->Label46[13].caption(), "85");
    EXPECT_EQ(cell(20), "00分10秒");
    EXPECT_EQ(cell(44), "85");
    EXPECT_EQ(cell(45), "85");
    EXPECT_EQ(g_Base_Spo2, 97);
    EXPECT_EQ(beeps.count(), 0);
}

TEST_F(RecoveryPanel, SteppingPastAOneSampleRecoveryBeepsAndPutsTheReferenceBack) {
    // SpO2 98 and pulse 60 at the first recovery sample.
    setSample(kWalkEnd + 1, 98, 60);
    for (const bool pulse : {false, true}) {
        setResults({"00分01秒", "97", "98"}, {"00分01秒", "61", "60"});
        openPanel(pulse);
        beeps.clear();
        // Both presses ease the reference, down for SpO2 and up for the pulse rate, and no
        // recovery can come earlier than the first sample. Instead of 96 or 62 the reference
        // becomes the value reached there, 98 or 60.
        spin(pulse);
        EXPECT_EQ(beeps.count(), 1) << pulse;
        const QString reached = pulse ? "60" : "98";
        EXPECT_EQ(form->testData().Label40[5].caption(), reached);
        EXPECT_EQ(g_Ref_Spin_Value, reached.toInt());
        EXPECT_EQ(form->testData().Combo19[0].text(), "00分01秒");
        EXPECT_EQ(pulse ? g_Base_Pulse : g_Base_Spo2, reached.toInt());
        EXPECT_EQ(cell(pulse ? 44 : 42), reached);
        EXPECT_EQ(pulse ? g_Pulse_Recovery_Index : g_Spo2_Recovery_Index, kWalkEnd + 1);
    }
}

TEST_F(RecoveryPanel, NoRecoveryShowsStarsAndTheRestReferenceStays) {
    setResults({"00分20秒", "98", "98"}, {"00分20秒", "70", "70"});
    // Starts away from 0, so that the 0 expected below proves the failed search resets the index.
    g_Spo2_Recovery_Index = kWalkEnd + 20;
    openPanel();
    // 98 + 1 = 99 lies above the highest recovery value, 98, so the search finds nothing. The
    // panel's reference returns to the rest value 97, while cell 42 keeps the stepped 99 and cell
    // 43 the loaded 98.
    spin(true);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(form->testData().Combo19[0].text(), "*******");
    EXPECT_EQ(g_Spo2_Recovery_Index, 0);
    EXPECT_EQ(form->testData().Label40[5].caption(), "97");
    EXPECT_EQ(g_Base_Spo2, 97);
    EXPECT_EQ(cell(19), "*******");
    EXPECT_EQ(cell(42), "99");
    EXPECT_EQ(cell(43), "98");
    EXPECT_EQ(form->testData().Label40[10].caption(), "*******");
    EXPECT_EQ(form->testData().Label40[4].caption(), "****");
}

TEST_F(RecoveryPanel, TheLimitsHoldTheReferenceWithABeep) {
    // Two beeps come where the limit is also out of the series' reach: no SpO2 gets to 100 and no
    // pulse falls to 20. SpO2 20 and pulse 250 are met by the first recovery sample, which leaves
    // the limit's own beep.
    const struct {
        bool pulse;
        bool up;
        int from;
        int held;
        // A reference that no recovery sample reaches beeps once more.
        int beeps;
    } cases[] = {
        {false, true, 100, 100, 2},
        {false, false, 20, 20, 1},
        {true, true, 250, 250, 1},
        {true, false, 20, 20, 2},
    };
    for (const auto& c : cases) {
        setResults({"00分20秒", "97", "98"}, {"00分20秒", "70", "70"});
        openPanel(c.pulse);
        // Written after the opening, which loads the reference from the cells and would replace
        // it.
        g_Ref_Spin_Value = c.from;
        beeps.clear();
        spin(c.up);
        EXPECT_EQ(g_Ref_Spin_Value, c.held) << c.pulse << c.up;
        EXPECT_EQ(cell(c.pulse ? 44 : 42), QString::number(c.held));
        EXPECT_EQ(beeps.count(), c.beeps) << c.pulse << c.up;
    }
}

TEST_F(RecoveryPanel, AProtocolWithoutARestPhaseShowsDashesInTheRecoveryRow) {
    setResults({"00分20秒", "97", "98"}, {"00分20秒", "70", "70"});
    openPanel();
    // Changed after the panel is open, so the step is what meets a protocol without recovery; the
    // "x" put in the cells next shows which of them it rewrites.
    g_Post_Rest_Minutes = "0";
    for (const int i : {19, 20, 21, 34, 35, 39}) {
        form->Label17[i].setCaption("x");
    }
    spin(false);
    for (const int i : {20, 21, 34, 35, 39}) {
        EXPECT_EQ(cell(i), "---") << i;
    }
    // The spin handler copies the panel's time after the computation.
    EXPECT_EQ(cell(19), form->testData().Combo19[0].text());
}

TEST_F(RecoveryPanel, TheReferenceAndValueListsRecomputeWithoutTouchingTheResultCells) {
    setResults({"00分20秒", "97", "98"}, {"00分20秒", "70", "70"});
    openPanel();
    form->testData().Label40[4].setCaption(QStringLiteral("96"));
    // The reference list Combo19(1) and the value list Combo19(2) lie under the time box by
    // design and get no entries: no user can choose in them, so only the handler reaches them.
    form->testData().Combo19_Click(2);
    EXPECT_EQ(form->testData().Combo19[0].text(), "00分10秒");
    EXPECT_EQ(g_Spo2_Recovery_Ref, 96);
    EXPECT_EQ(g_Spo2_Recovery_Index, kWalkEnd + 10);
    // The rest reference adopted is the one the panel shows.
    EXPECT_EQ(g_Base_Spo2, 97);
    EXPECT_EQ(g_Spo2_Ref_Edited, 0);
    EXPECT_EQ(cell(19), "00分20秒");
    EXPECT_EQ(cell(42), "97");

    // The leading blank must not disturb the reading: " 98" counts as 98 and leads to sample 560.
    form->testData().Label40[5].setCaption(QStringLiteral(" 98"));
    form->testData().Combo19_Click(1);
    EXPECT_EQ(form->testData().Combo19[0].text(), "00分20秒");
    EXPECT_EQ(g_Base_Spo2, 98);

    // No value reached: nothing to recompute against.
    form->testData().Label40[4].setCaption(QStringLiteral("****"));
    form->testData().Combo19_Click(2);
    EXPECT_EQ(form->testData().Combo19[0].text(), "00分20秒");
    // Still the 98 of the call before, so the stars were not read as a number.
    EXPECT_EQ(g_Spo2_Recovery_Ref, 98);
}

TEST_F(RecoveryPanel, TheNarrowListsUnderTheTimeBoxHaveNoEntriesAndRefuseEveryKey) {
    setResults({"00分20秒", "97", "98"}, {"00分20秒", "70", "70"});
    openPanel();
    platform::ComboBox& time = form->testData().Combo19[0];
    for (const int i : {1, 2}) {
        platform::ComboBox& box = form->testData().Combo19[i];
        EXPECT_EQ(box.listCount(), 0) << i;
        // The widget found at a point may be a child of the time box, such as its edit field, so a
        // descendant counts as covering the list too.
        const QWidget* shown = QApplication::widgetAt(box.mapToGlobal(box.rect().center()));
        EXPECT_TRUE(shown == &time || time.isAncestorOf(shown)) << i;
    }
    // The keyboard reaches them from the time box, one Shift+Tab after the other.
    ASSERT_TRUE(testsupport::click(time));
    for (const int i : {2, 1}) {
        testsupport::pressKey(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_TRUE(testsupport::hasFocus(form->testData().Combo19[i])) << i;
        for (const Qt::Key key :
             {Qt::Key_5, Qt::Key_Period, Qt::Key_A, Qt::Key_Backspace, Qt::Key_Return}) {
            // Cleared for each key, so the count of 1 holds for that key alone.
            beeps.clear();
            testsupport::pressKey(key);
            EXPECT_EQ(beeps.count(), 1) << i << " " << key;
            EXPECT_EQ(form->testData().Combo19[i].text(), "") << i << " " << key;
        }
    }
}
