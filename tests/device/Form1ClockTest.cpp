/*
 * Drives the clock correction of the registry window on a virtual clock: the guided measurement,
 * the manual correction, the expiry colours with their blink, and the reset. clockWindow puts the
 * clock, the shared g_Clock_ globals and the panel into a known state; a test then clicks controls
 * or calls handlers and moves time with virtualClock().advance. Results are read from the same
 * globals, from captions and colours, and from the recorders for sounds and message boxes. Windows
 * and globals are shared between passes, so clockWindow has to run first.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "SerialTestSupport.h"
#include "TestFolder.h"
#include "common/ProgramFolders.h"
#include "device/Form1.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "device/RegistryGlobals.h"
#include "platform/Colors.h"
#include "platform/MsgBox.h"
#include "platform/Sound.h"

namespace {

// Zero-based row; the texts shown to the user count from one, so row 3 appears there as No 4.
constexpr int kClockRow = 3;

// The registry window on a virtual clock, with the correction panel built, row 3 selected and the
// panel closed. A DoEvents inside a handler leaves the clock where it is, so every step below
// happens at the time the test moves it to.
Form1& clockWindow(const QDateTime& start) {
    platform::VirtualClock& clock = testsupport::useVirtualClock(start);
    clock.setAdvanceOnDoEvents(false);
    g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
    serialtest::mainWindow();
    Form1& f = Forms::Form1();
    // The window is shared, so the set-up may have run already. The panel lying on page 0 of
    // SSTab2 is the sign that it has.
    if (f.SSPanel1->parentWidget() != f.SSTab2->page(0)) {
        f.clockPanelSetUp();
    }
    g_Dev_Slot_Auto = kClockRow;
    g_Clock_Adjust_Mode = 0;
    // Known values in all ten rows: a later 120 or 2024/01/01 means that a handler left the row
    // alone, and an empty time means that no reference was taken.
    for (int r = 0; r < 10; ++r) {
        g_Clock_Ref_Date[r] = QStringLiteral("2024/01/01");
        g_Clock_Ref_Time[r].clear();
        g_Clock_Offset_Sec[r] = 120;
        g_Clock_Offset_Sign[r] = QStringLiteral("－");
    }
    // Command6 toggles the panel, so it must start hidden for the first click to open it.
    f.SSTab2->setVisible(false);
    return f;
}

platform::VirtualClock& virtualClock() {
    return dynamic_cast<platform::VirtualClock&>(platform::Clock::current());
}

}  // namespace

// The start lies 3.5 s before 10:00:00, which is the delay between the click and the taking of the
// reference. Another 10 s pass before the second sound ends the measurement and enables the
// download button.
TEST(Form1Clock, TheGuidedMeasurementTakesTheReferenceAfterTheChime) {
    Form1& f = clockWindow(QDateTime(QDate(2024, 1, 10), QTime(9, 59, 56, 500)));
    platform::SoundRecorder sounds;
    f.Command6->click();
    ASSERT_TRUE(f.SSTab2->visible());
    EXPECT_EQ(f.Command6->caption(), QStringLiteral("閉じる"));
    EXPECT_TRUE(f.Command7[0].isEnabled());
    EXPECT_FALSE(f.Command7[1].isEnabled());
    EXPECT_FALSE(f.Label7[4].isEnabled());

    f.Command7[0].click();
    ASSERT_EQ(sounds.requests().size(), 1u);
    EXPECT_TRUE(sounds.requests()[0].file.endsWith(QStringLiteral("kaishimae_4_2sec.wav")));

    virtualClock().advance(3499);
    EXPECT_TRUE(g_Clock_Ref_Time[kClockRow].isEmpty());
    virtualClock().advance(1);
    EXPECT_EQ(g_Clock_Ref_Time[kClockRow], QStringLiteral("10:00:00"));
    EXPECT_EQ(g_Clock_Ref_Date[kClockRow], QStringLiteral("2024/01/10"));
    EXPECT_TRUE(f.ProgressBar1->visible());
    EXPECT_TRUE(f.Label7[7].visible());

    // One 90 ms step brings the countdown to 9.9 and the bar to 2; 98 further steps of one each
    // make 100.
    virtualClock().advance(90);
    EXPECT_EQ(f.Label7[7].caption(), QStringLiteral("Waiting time : 9.9"));
    EXPECT_EQ(f.ProgressBar1->value(), 2);
    // Full after 99 steps of 90 ms; the chime does not wait for the bar.
    virtualClock().advance(98 * 90);
    EXPECT_EQ(f.ProgressBar1->value(), 100);
    // 99 steps make 8910 ms, so this moves on by 1089 ms, to 9999 ms after the reference. The bar
    // is full, but the second sound is still one millisecond away.
    virtualClock().advance(10000 - 99 * 90 - 1);
    EXPECT_EQ(sounds.requests().size(), 1u);
    EXPECT_FALSE(f.Command7[1].isEnabled());

    virtualClock().advance(1);
    ASSERT_EQ(sounds.requests().size(), 2u);
    EXPECT_TRUE(sounds.requests()[1].file.endsWith(QStringLiteral("kaishimae_1.wav")));
    EXPECT_EQ(sounds.requests()[1].at, QDateTime(QDate(2024, 1, 10), QTime(10, 0, 10)));
    EXPECT_TRUE(f.Command7[1].isEnabled());
    EXPECT_TRUE(f.Command7[2].isEnabled());
    EXPECT_TRUE(f.Label7[4].isEnabled());
    EXPECT_FALSE(f.Command7[0].isEnabled());
    EXPECT_FALSE(f.ProgressBar1->visible());
    EXPECT_FALSE(f.Timer1->enabled());
    // Only the reference moment is taken; the offset waits for the download.
    EXPECT_EQ(g_Clock_Offset_Sec[kClockRow], 120);

    f.Command7[1].click();
    EXPECT_EQ(g_Clock_Adjust_Mode, 1);
    EXPECT_TRUE(Forms::Form12().Timer2->enabled());
    EXPECT_FALSE(Forms::Form12().isVisible());
    EXPECT_FALSE(f.Label7[4].isEnabled());
}

// The first reference falls at 10:00:03.5 and is stored without its fraction. The second click
// comes at 10:00:08.5, so the new reference is 10:00:12 and its wait ends at 10:00:22.
TEST(Form1Clock, StartingAgainDuringTheWaitTakesANewReference) {
    Form1& f = clockWindow(QDateTime(QDate(2024, 1, 10), QTime(10, 0, 0)));
    platform::SoundRecorder sounds;
    f.Command6->click();
    f.Command7[0].click();
    virtualClock().advance(3500 + 5000);
    EXPECT_EQ(g_Clock_Ref_Time[kClockRow], QStringLiteral("10:00:03"));
    f.Command7[0].click();
    virtualClock().advance(3500);
    EXPECT_EQ(g_Clock_Ref_Time[kClockRow], QStringLiteral("10:00:12"));
    // The first wait would have ended at 10:00:13.5, inside this stretch; the button staying
    // disabled shows that the second click dropped it.
    virtualClock().advance(9999);
    EXPECT_FALSE(f.Command7[1].isEnabled());
    virtualClock().advance(1);
    EXPECT_TRUE(f.Command7[1].isEnabled());
    EXPECT_EQ(sounds.requests().size(), 3u);
}

// Closing tells a running download by the caption of the button on Form12, and cancels it by
// enabling Timer2, the timer that also starts one.
TEST(Form1Clock, ClosingThePanelCancelsARunningDownload) {
    struct Case {
        const char* downloadCaption;
        bool cancelled;
    };
    const Case cases[] = {{"ダウンロード 中", true}, {"ダウンロード", false}};
    for (const Case& c : cases) {
        Form1& f = clockWindow(QDateTime(QDate(2024, 1, 10), QTime(10, 0, 0)));
        platform::SoundRecorder sounds;
        f.Command6->click();
        f.Command7[0].click();
        virtualClock().advance(3500);
        Form12& download = Forms::Form12();
        // Switched off first, so that an enabled timer after the click is the work of the closing.
        download.Timer2->setEnabled(false);
        download.SSCommand10->setCaption(QString::fromUtf8(c.downloadCaption));
        g_Clock_Adjust_Mode = 1;

        f.Command7[2].click();
        EXPECT_EQ(download.Timer2->enabled(), c.cancelled) << c.downloadCaption;
        EXPECT_FALSE(f.SSTab2->visible());
        EXPECT_EQ(f.Command6->caption(), QStringLiteral("表示"));
        EXPECT_EQ(g_Clock_Adjust_Mode, 0);
        EXPECT_FALSE(f.Timer1->enabled());
        EXPECT_FALSE(f.Timer6->enabled());
        // The reference already taken stays, with the previous size and sign.
        EXPECT_EQ(g_Clock_Ref_Date[kClockRow], QStringLiteral("2024/01/10"));
        EXPECT_EQ(g_Clock_Offset_Sec[kClockRow], 120);
        download.Timer2->setEnabled(false);
    }
}

// The chosen text is split into a full-width sign and a time: －00:30:00 gives － and 30 * 60 = 1800
// seconds, so the size itself is stored without a minus. Zero has a sign of its own, ±.
TEST(Form1Clock, AManualCorrectionTakesTheListsSizeAndSign) {
    struct Case {
        const char* item;
        qint32 seconds;
        const char* sign;
    };
    const Case cases[] = {
        {"－00:30:00", 1800, "－"},
        {"±00:00:00", 0, "±"},
        {"＋00:00:45", 45, "＋"},
    };
    for (const Case& c : cases) {
        Form1& f = clockWindow(QDateTime(QDate(2024, 1, 10), QTime(10, 0, 0)));
        ASSERT_TRUE(f.Combo12[1].setText(QString::fromUtf8(c.item))) << c.item;
        f.Command4->click();
        EXPECT_EQ(g_Clock_Offset_Sec[kClockRow], c.seconds) << c.item;
        EXPECT_EQ(g_Clock_Offset_Sign[kClockRow], QString::fromUtf8(c.sign)) << c.item;
        EXPECT_EQ(g_Clock_Ref_Date[kClockRow], QStringLiteral("2024/01/10")) << c.item;
        EXPECT_EQ(f.Label6[kClockRow].caption(),
                  QStringLiteral("2024/01/10  ") + QString::fromUtf8(c.item));
        EXPECT_EQ(f.Label6[kClockRow].foreColor(), platform::colour::kBlack) << c.item;
    }
}

// The last valid day is still black and the day after it is red. The red case must come last,
// because the blinking part after the loop goes on with the row colour and the clock it leaves
// behind.
TEST(Form1Clock, ACorrectionPastItsValidDaysTurnsRedAndBlinks) {
    struct Case {
        QDate today;
        bool red;
    };
    // Corrected on 2024/01/10 with 30 valid days: valid through 2024/02/09.
    const Case cases[] = {{QDate(2024, 2, 9), false}, {QDate(2024, 2, 10), true}};
    for (const Case& c : cases) {
        Form1& f = clockWindow(QDateTime(c.today, QTime(9, 0, 0)));
        g_Clock_Ref_Date[kClockRow] = QStringLiteral("2024/01/10");
        f.Label6[kClockRow].setForeColor(platform::colour::kBlack);
        // Entry 29 is the text 30. Going through entry 28 makes the choice a change in the second
        // pass too, when the list already stands at 29.
        ASSERT_TRUE(f.Combo12[0].setListIndex(28));
        ASSERT_TRUE(f.Combo12[0].setListIndex(29));
        EXPECT_EQ(g_Clock_Valid_Days, 30);
        EXPECT_EQ(f.Label6[kClockRow].foreColor(),
                  c.red ? platform::colour::kRed : platform::colour::kBlack)
            << c.today.toString().toStdString();
        // The rows corrected on 2024/01/01 have expired by either day.
        EXPECT_EQ(f.Label6[0].foreColor(), platform::colour::kRed);
    }

    // Choosing the red row starts the blinking and names the row on the correction pages;
    // choosing a black row stops it.
    Form1& f = Forms::Form1();
    // This row is dated 2024/01/01 and is past its days as well, so it is painted black by hand to
    // serve as the row that stops the blinking.
    f.Label6[kClockRow - 1].setForeColor(platform::colour::kBlack);
    // Unreachable by a press: the automatic table's tab gives way to the last other tab.
    f.Option12_Click(kClockRow);
    ASSERT_TRUE(f.Timer5->enabled());
    EXPECT_EQ(f.Label7[0].caption(), QStringLiteral("機器 No_ 4 を補正します。"));
    EXPECT_EQ(f.Frame23[27].caption(), QStringLiteral("機器 No_ 4 の補正値を設定"));
    // The colour changes after 500 ms, to black first, so a full second brings the red back.
    virtualClock().advance(500);
    EXPECT_EQ(f.Label6[kClockRow].foreColor(), platform::colour::kBlack);
    virtualClock().advance(500);
    EXPECT_EQ(f.Label6[kClockRow].foreColor(), platform::colour::kRed);
    // Unreachable by a press: the automatic table's tab gives way to the last other tab.
    f.Option12_Click(kClockRow - 1);
    EXPECT_FALSE(f.Timer5->enabled());
}

TEST(Form1Clock, AResetAskedForIsDoneOnlyOnYes) {
    struct Case {
        int answer;
        bool reset;
    };
    const Case cases[] = {{platform::vbNo, false}, {platform::vbYes, true}};
    for (const Case& c : cases) {
        Form1& f = clockWindow(QDateTime(QDate(2024, 3, 1), QTime(9, 0, 0)));
        f.Label6[kClockRow].setCaption(QStringLiteral("2024/01/01  －00:02:00"));
        f.Label6[kClockRow].setForeColor(platform::colour::kRed);
        f.Timer5->setEnabled(true);
        // Set up before the double click, because the box is asked and answered inside the
        // handler. On No the date, the size and the blink stay as they were.
        platform::MsgBoxResponder boxes(c.answer);

        // Unreachable by a press: the automatic table's tab gives way to the last other tab.
        emit f.Label6[kClockRow].DblClick();

        ASSERT_EQ(boxes.requests().size(), 1u);
        EXPECT_EQ(boxes.requests()[0].title, QStringLiteral(" 補正データ"));
        EXPECT_EQ(boxes.requests()[0].prompt,
                  QStringLiteral("[ No  4  ] の補正データをリセットします。        　　"));
        EXPECT_EQ(boxes.requests()[0].buttons,
                  platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2);
        // The reset text takes the place of the date and has the same ten characters. The size
        // goes to 0 while the sign keeps its old value.
        EXPECT_EQ(g_Clock_Ref_Date[kClockRow], c.reset ? "-  Reset -" : "2024/01/01");
        EXPECT_EQ(g_Clock_Offset_Sec[kClockRow], c.reset ? 0 : 120);
        EXPECT_EQ(g_Clock_Offset_Sign[kClockRow], QStringLiteral("－"));
        EXPECT_EQ(f.Timer5->enabled(), !c.reset);
        if (c.reset) {
            EXPECT_EQ(f.Label6[kClockRow].caption(), QStringLiteral("-  Reset -"));
            EXPECT_EQ(f.Label6[kClockRow].foreColor(), platform::colour::kBlack);
            // The blink leaves a reset line black, and the validity check finds nothing to
            // expire.
            f.Timer5_Timer();
            EXPECT_EQ(f.Label6[kClockRow].foreColor(), platform::colour::kBlack);
            f.clockValidityCheck(kClockRow);
            EXPECT_EQ(f.Label6[kClockRow].foreColor(), platform::colour::kBlack);
        }
        f.Timer5->setEnabled(false);
    }
}
