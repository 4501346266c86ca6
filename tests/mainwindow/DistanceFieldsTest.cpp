/*
 * Types into the distance boxes of the main window and checks what Enter and leaving a box do to
 * the focus, colours, beeps and result labels. SetUp brings the settings globals and the window to
 * a known state; a test then fills in the patient's values where it needs them, sends keys, mostly
 * through enterIn, and reads the labels back. Tests that expect a notice create a NoticeAnswerer
 * first, as the modal window would otherwise hold up the key press.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "MainWindowSupport.h"
#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/MS_Form3.h"
#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "mainwindow/Form2.h"
#include "mainwindow/Module1_RefDistance.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "shell/Form11.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"

namespace {

using testsupport::kFocusColour;
constexpr std::uint32_t kGrey = 0xE0E0E0;
constexpr std::uint32_t kWindow = platform::syscolor::kWindowBackground;

using testsupport::hasFocus;

// Answers the reference distance's notice with OK and counts it.
class NoticeAnswerer {
public:
    NoticeAnswerer() {
        // A modal notice returns to the key press that raised it only once it is closed, so a
        // timer running in the notice's own event loop has to do the click. Title and text are
        // read before the click and keep the last notice seen. The lambda uses this; the timer is
        // a member, so the connection ends with the object.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (Forms::MS_Form3_Loaded() && Forms::MS_Form3().isModalShown()) {
                caption = Forms::MS_Form3().windowTitle();
                text = Forms::MS_Form3().Ms_bun->caption();
                ++shown;
                testsupport::click(*Forms::MS_Form3().はい);
            }
        });
        m_timer.start(10);
    }

    int shown = 0;
    QString caption;
    QString text;

private:
    QTimer m_timer;
};

class DistanceFields : public ::testing::Test {
protected:
    void SetUp() override {
        // The launcher is up whenever the main window is: the distance graph reads its store.
        Forms::Form11();
        g_Loading_Settings = 1;
        form = &Forms::Form2();
        g_Loading_Settings = 0;
        // The globals outlive a test, so those the tests change are set again for each one.
        g_O2_Use = 1;
        g_Walk_Minutes = "6";
        g_Show_Ref_Distance = 1;
        g_Distance_Entered = 0;
        g_Ref_Dist_Formula_Male = QStringLiteral("(7.57 × a) - (5.02 × b) - (1.76 × c) - 309");
        // This string is just the height, so formula 2 yields 170.0 for a height of 170 and can be
        // told from formula 0, which yields 457.0.
        g_Ref_Dist_Formula_Female = QStringLiteral("a");
        ::Test_Record.Ref_Distance_Formula = 0;
        form->testData().SSOption2[0].setValue(true);
        // The boxes must be on the shown tab of an active window, or they would not take the focus
        // and the keys.
        form->SSTab1->setTab(0);
        form->SSTab4->setVisible(true);
        form->SSTab4->setTab(0);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    platform::TextBox& box(int i) { return form->testData().Text9[i]; }
    void reactivate() {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
    platform::Label& label(int i) { return form->testData().Label40[i]; }

    void patient(const char* height, const char* weight, const char* age) {
        form->testData().Text2[7].setText(height);
        form->testData().Text2[8].setText(weight);
        form->testData().Text8->setText(age);
    }

    // Gives a box the focus, types into it and presses Enter; counts the beeps from the typing on.
    // The window is first made active again, as a notice closed before may have left it inactive.
    void enterIn(int i, const QString& typed) {
        reactivate();
        box(i).setFocus();
        beeps.clear();
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    Form2* form = nullptr;
    platform::BeepRecorder beeps;
};

TEST_F(DistanceFields, EnterWalksTheBoxesWithOneBeepEach) {
    // With the reference distance off, the missing-values notice cannot appear and take the focus
    // out of the chain.
    g_Show_Ref_Distance = 0;
    box(0).setFocus();
    EXPECT_EQ(box(0).backColor(), kFocusColour);
    const std::pair<int, QWidget*> chain[] = {{0, &box(1)},
                                              {1, &box(2)},
                                              {2, &form->testData().Option7[1]},
                                              {3, &form->testData().Combo12[0]}};
    for (const auto& [i, next] : chain) {
        enterIn(i, "100");
        EXPECT_TRUE(hasFocus(*next)) << i;
        EXPECT_EQ(box(i).backColor(), kWindow) << i;
        EXPECT_EQ(beeps.count(), 1) << i;
    }
}

TEST_F(DistanceFields, TheBoxesTakeDigitsAndOnePointUpToFiveCharacters) {
    box(0).setFocus();
    beeps.clear();
    QTest::keyClicks(QApplication::focusWidget(), "1a2.3.4-56");
    // The letter, the second point and the minus are refused with a beep each; 12.34 already has
    // its five characters, so 5 and 6 are dropped silently.
    EXPECT_EQ(box(0).text(), "12.34");
    EXPECT_EQ(beeps.count(), 3);
    box(1).setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "1.234");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(box(1).text(), "1.23");

    // setText bypasses the key filter, so a text with two points gets in; Enter then empties the
    // box, keeps the focus there and beeps twice instead of once.
    box(2).setText("1.2.");
    box(2).setFocus();
    beeps.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(box(2).text(), "");
    EXPECT_TRUE(hasFocus(box(2)));
    EXPECT_EQ(beeps.count(), 2);
}

TEST_F(DistanceFields, Fev1RatioFollowsEnterAndLeaving) {
    label(1).setCaption("old");
    box(0).setText("3500");
    enterIn(1, "3000");
    // Box 1 over box 0 as a percentage: 3000 / 3500 = 0.857.
    EXPECT_EQ(label(1).caption(), "85.7");

    box(0).setFocus();
    box(0).setText("2800");
    box(1).setText("2100");
    // Moving the focus is enough here; box 0 is left without Enter.
    box(3).setFocus();
    EXPECT_EQ(label(1).caption(), "75.0");

    box(0).setText("");
    // A divisor of 0 empties the label; below, an empty box 1 does the same, even with Enter in
    // box 2.
    enterIn(0, "0");
    EXPECT_EQ(label(1).caption(), "");
    label(1).setCaption("old");
    box(0).setText("3500");
    box(1).setText("");
    enterIn(2, "");
    EXPECT_EQ(label(1).caption(), "");
}

TEST_F(DistanceFields, EnterAnywhereShowsTheSpeedsOfTheDistance) {
    patient("170", "59", "75");
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"450", "75.0 m", "4.5 km"},
        {"480", "80.0 m", "4.8 km"},
        {"450.5", "75.0 m", "4.5 km"},
        {"451.5", "75.3 m", "4.5 km"},
    };
    for (const auto& [distance, perMinute, perHour] : cases) {
        box(3).setText(distance);
        // Enter in box 0 is enough, although the distance stands in box 3.
        enterIn(0, "");
        EXPECT_EQ(label(6).caption(), perMinute) << distance;
        EXPECT_EQ(label(7).caption(), perHour) << distance;
        EXPECT_EQ(label(6).backColor(), kWindow);
        EXPECT_EQ(label(7).backColor(), kWindow);
        EXPECT_EQ(label(2).backColor(), kWindow);
        // The speeds use a rounded whole distance, but the typed text stays, 450.5 included.
        EXPECT_EQ(box(3).text(), distance);
    }

    box(3).setText("");
    enterIn(3, "");
    for (const int i : {6, 7}) {
        EXPECT_EQ(label(i).caption(), "") << i;
        EXPECT_EQ(label(i).backColor(), kGrey) << i;
    }
    EXPECT_EQ(label(2).backColor(), kGrey);
    EXPECT_EQ(label(3).backColor(), kGrey);

    // The display switch covers the reference and the achievement only; the speeds still appear.
    g_Show_Ref_Distance = 0;
    enterIn(3, "450");
    EXPECT_EQ(label(6).caption(), "75.0 m");
    EXPECT_EQ(label(2).backColor(), kGrey);
    EXPECT_EQ(label(3).backColor(), kGrey);
}

TEST_F(DistanceFields, LeavingABoxLeavesTheSpeedsAsTheyWere) {
    patient("170", "59", "75");
    enterIn(3, "450");
    ASSERT_EQ(label(6).caption(), "75.0 m");
    box(3).setFocus();
    // 480 would give 80.0 m; unlike the ratio, the speeds wait for Enter.
    box(3).setText("480");
    box(0).setFocus();
    EXPECT_EQ(label(6).caption(), "75.0 m");
}

TEST_F(DistanceFields, TheDistanceShowsItsReferenceAndAchievement) {
    patient("170", "59", "75");
    enterIn(3, "400");
    // 7.57 × 170 - 5.02 × 75 - 1.76 × 59 - 309 = 497.56, cut to 497.5, not rounded. The
    // achievement is taken from the shown value and cut too: 400 / 497.5 is 80.402 %, while 497.56
    // would give 80.39 and so 80.3.
    EXPECT_EQ(label(2).caption(), "497.5");
    EXPECT_EQ(label(3).caption(), "80.4");

    form->testData().SSOption2[1].setValue(true);
    enterIn(3, "");
    EXPECT_EQ(label(2).caption(), "457.0");
    EXPECT_EQ(label(3).caption(), "87.5");

    ::Test_Record.Ref_Distance_Formula = 2;
    enterIn(3, "");
    EXPECT_EQ(label(2).caption(), "170.0");
    EXPECT_EQ(label(3).caption(), "235.2");

    ::Test_Record.Ref_Distance_Formula = 1;
    form->testData().SSOption2[0].setValue(true);
    box(3).setText("");
    enterIn(3, "400");
    // Formula 1 adds a spread to the caption; the achievement leaves it out: 400 / 594.6 is 67.27
    // %, cut to 67.2.
    EXPECT_EQ(label(2).caption(), "594.6±82");
    EXPECT_EQ(label(3).caption(), "67.2");
}

TEST_F(DistanceFields, ReferenceNeedsAWalkedDistanceAndOnlyKnownFormulas) {
    patient("170", "59", "75");
    box(3).setText("");
    label(2).setCaption("x");
    Module1::Yosoku_Walk_distance();
    EXPECT_EQ(label(2).caption(), "");
    EXPECT_EQ(label(3).caption(), "");

    ::Test_Record.Ref_Distance_Formula = 3;
    label(2).setCaption("kept");
    label(3).setCaption("kept");
    // An unknown formula leaves both labels alone, yet the box still loses its focus colour.
    box(3).setBackColor(kFocusColour);
    Module1::Yosoku_Walk_distance();
    EXPECT_EQ(label(2).caption(), "kept");
    EXPECT_EQ(label(3).caption(), "kept");
    EXPECT_EQ(box(3).backColor(), kWindow);
}

TEST_F(DistanceFields, AMissingValueIsExplainedOnceForEachEnterInTheDistance) {
    patient("", "59", "75");
    NoticeAnswerer notices;
    enterIn(3, "400");
    EXPECT_EQ(notices.shown, 1);
    EXPECT_EQ(notices.caption, " 基準歩行距離");
    EXPECT_EQ(notices.text,
              "「 基準歩行距離 」 の表示は 歩行時間 6分 の設定を対象に  計算されます。\r"
              "また 同時に 身長、体重、年齢　の入力 が必要です。");
    EXPECT_EQ(g_Distance_Entered, 0);
    EXPECT_EQ(label(2).caption(), "");

    // The distance is still there and the height still missing, but Enter in another box says
    // nothing.
    enterIn(0, "3000");
    EXPECT_EQ(notices.shown, 1);
    reactivate();
    box(3).setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(notices.shown, 2);

    // A walk that is not six minutes long refuses too; with the display off nothing is said.
    patient("170", "59", "75");
    // 6.0 equals 6 as a number and is still refused; it is the text of the setting that counts.
    g_Walk_Minutes = "6.0";
    enterIn(3, "");
    EXPECT_EQ(notices.shown, 3);
    g_Show_Ref_Distance = 0;
    enterIn(3, "");
    EXPECT_EQ(notices.shown, 3);
}

TEST_F(DistanceFields, APendingRequestIsWithdrawnByEnterInALungBox) {
    patient("", "59", "75");
    NoticeAnswerer notices;
    box(1).setFocus();
    // Set by hand as an open request. The height is missing, so a request still open at Enter
    // would bring the notice.
    g_Distance_Entered = 1;
    QTest::keyClicks(QApplication::focusWidget(), "3000");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(g_Distance_Entered, 0);
    EXPECT_EQ(notices.shown, 0);
}

// A distance past what the figures can be worked out from is told and emptied, on Enter and on
// leaving the box, so no save or report takes it; the largest one that fits is taken.
TEST_F(DistanceFields, ADistanceNoFigureCanTakeIsToldAndEmptied) {
    g_Show_Ref_Distance = 0;
    NoticeAnswerer notices;
    enterIn(3, "40350");
    EXPECT_EQ(notices.shown, 1);
    EXPECT_EQ(notices.caption, " 歩行距離");
    EXPECT_EQ(box(3).text(), "");
    reactivate();
    EXPECT_TRUE(hasFocus(box(3)));
    EXPECT_EQ(label(6).caption(), "");

    QTest::keyClicks(QApplication::focusWidget(), "99999");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(notices.shown, 2);
    EXPECT_EQ(box(3).text(), "");

    enterIn(3, "32767");
    EXPECT_EQ(notices.shown, 2);
    EXPECT_EQ(box(3).text(), "32767");
    // 32767 m over 360 s, as metres a minute and kilometres an hour.
    EXPECT_EQ(label(6).caption(), "5461.2 m");
    // 32767 / 6 = 5461.17 and 32767 × 60 / 6 / 1000 = 327.67: the speeds are rounded, where the
    // reference is cut.
    EXPECT_EQ(label(7).caption(), "327.7 km");
}

}  // namespace
