/*
 * Guides the user through correcting a device's clock and keeps the correction of each row of the
 * automatic table. The start button plays a chime; Timer1 then ticks twice, first to take the
 * reference time, then to end a ten-second wait that Timer6 shows on the progress bar. The
 * download button hands over to Form12's Timer2. A correction can also be chosen by hand or reset.
 * Results go to the g_Clock_ arrays and the row's label, and Para_put2 carries them to the file.
 */
#include <QProgressBar>

#include "common/Module3_Sound.h"
#include "device/ClockCorrection.h"
#include "device/Form1.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "device/RegistryGlobals.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/MsgBox.h"
#include "store/TimeText.h"

namespace {

// A step button that has been carried out.
constexpr std::uint32_t kClockStepDone = 0x0080FF;
// Also the stored date of a reset row: Para_get2 recognises it by the word "Reset" and then shows
// no offset.
const QString kClockResetMark = QStringLiteral("-  Reset -");
// One timer serves both delays: Timer1 starts with these 3500 ms, and its first tick changes it to
// the 10000 ms wait.
constexpr int kClockChimeMs = 3500;
constexpr int kClockWaitMs = 10000;

// Sets the hourglass but does not take it back: each click path must restore the default pointer,
// or leave that to Timer1_Timer as the start button does.
void clockPressed(Form1& f, platform::CommandButton& button) {
    button.setBackColor(platform::colour::kLightGrey);
    f.setMousePointer(Form1::Hourglass);
}

}  // namespace

// Steps ② ③ and the start button serve before the reference time, ④ ⑤ ⑥ and the download after
// the wait.
void Form1::clockStepsForStart(bool ready) {
    // Label 8, step ①, is in neither list and so is not greyed here; nor is the close button,
    // Command7[2].
    for (const int i : {0, 2, 3}) {
        Label7[i].setEnabled(ready);
    }
    Command7[0].setEnabled(ready);
    for (const int i : {1, 6, 4}) {
        Label7[i].setEnabled(!ready);
    }
    Command7[1].setEnabled(!ready);
}

void Form1::Command6_Click() {
    clockPressed(*this, *Command6);
    clockPanelToggle();
}

void Form1::clockPanelToggle() {
    SSTab2->setTab(0);
    Label7[7].setVisible(false);
    for (const auto& entry : Command7) {
        entry.second->setBackColor(platform::syscolor::kButtonFace);
    }
    // The panel's own visibility is the state: the close button calls this with the panel open and
    // so takes the closing branch.
    if (SSTab2->visible()) {
        SSTab2->setVisible(false);
        Command6->setCaption(QStringLiteral("表示"));
        ProgressBar1->setVisible(false);
        g_Clock_Adjust_Mode = 0;
        // Stopped here too, so that closing during the chime or the wait leaves no later tick to
        // take a reference time.
        Timer1->setEnabled(false);
        Timer6->setEnabled(false);
    } else {
        g_Usb_Port_Ordinal = 0;
        SSTab2->setVisible(true);
        Command6->setCaption(QStringLiteral("閉じる"));
        clockStepsForStart(true);
        ProgressBar1->setVisible(false);
    }
    setMousePointer(DefaultPointer);
}

void Form1::Command7_Click(int index) {
    clockPressed(*this, Command7[index]);
    if (index == 0) {
        ProgressBar1->setRange(0, 100);
        ProgressBar1->setValue(1);
        ProgressBar1->setVisible(false);
        // A second press during the chime or the wait starts over: both timers are stopped before
        // Timer1 is set to the chime again.
        Timer1->setEnabled(false);
        Timer6->setEnabled(false);
        Module3::playPrompt(6, QStringLiteral("kaishimae_4_2sec.wav"));
        Timer1->restart(kClockChimeMs);
        // Makes Timer1's next tick take the reference time instead of ending the wait.
        Clock_Ref_Pending = 1;
        Command7[0].setBackColor(kClockStepDone);
        g_Usb_Port_Ordinal = 0;
        // The hourglass stays until the wait is over.
        return;
    }
    if (index == 1) {
        for (const int i : {1, 6, 4}) {
            Label7[i].setEnabled(false);
        }
        Command7[1].setBackColor(kClockStepDone);
        setMousePointer(DefaultPointer);
        g_Clock_Adjust_Mode = 1;
        // Nothing advances it during the download: it only shows that one runs.
        ProgressBar1->setRange(1, 131070);
        ProgressBar1->setValue(1);
        // Form12 does the download; starting its Timer2 is the whole hand-over.
        Form12& download = Forms::Form12();
        download.Timer2->setEnabled(true);
        platform::DoEvents();
        ProgressBar1->setVisible(true);
        return;
    }
    Timer1->setEnabled(false);
    Timer6->setEnabled(false);
    ProgressBar1->setVisible(false);
    Form12& download = Forms::Form12();
    // Pressing the running download's button again cancels it.
    if (store::trimBlanks(download.SSCommand10->caption()) == QStringLiteral("ダウンロード 中")) {
        download.Timer2->setEnabled(true);
    }
    Command7[2].setBackColor(kClockStepDone);
    clockPanelToggle();
}

void Form1::Timer1_Timer() {
    // First tick, at the end of the chime, when step ③ has the user switch the device on. The
    // clock is read before any display work can delay it.
    if (Clock_Ref_Pending == 1) {
        const int row = g_Dev_Slot_Auto;
        const device::ClockReading now = device::clockReadingNow();
        g_Clock_Ref_Time[row] = now.time;
        g_Clock_Ref_Date[row] = now.date;
        Timer1->setInterval(kClockWaitMs);
        // Cleared before DoEvents, so a tick served inside it cannot take the reference time
        // again.
        Clock_Ref_Pending = 0;
        ProgressBar1->setRange(0, 100);
        ProgressBar1->setValue(1);
        platform::DoEvents();
        ProgressBar1->setVisible(true);
        Clock_Wait_Elapsed = 0;
        Label7[7].setVisible(true);
        Timer6->setEnabled(true);
        return;
    }
    // Second tick: the wait is over, and the panel changes to the steps for connecting and
    // downloading.
    clockStepsForStart(false);
    Command7[2].setEnabled(true);
    setMousePointer(DefaultPointer);
    ProgressBar1->setVisible(false);
    Label7[7].setVisible(false);
    Clock_Wait_Elapsed = 0;
    Command7[0].setBackColor(platform::syscolor::kButtonFace);
    Module3::playPrompt(7, QStringLiteral("kaishimae_1.wav"));
    Timer1->setEnabled(false);
    Timer6->setEnabled(false);
}

// The bar starts at 1 and gains 1 a tick, so it reaches 100 after 99 ticks, with the shown time at
// about 9.9 seconds. The next tick stops the timer, unless Timer1_Timer has done so already.
void Form1::Timer6_Timer() {
    if (ProgressBar1->value() >= 100) {
        Timer6->setEnabled(false);
        return;
    }
    ProgressBar1->setValue(ProgressBar1->value() + 1);
    Clock_Wait_Elapsed += 0.1;
    Label7[7].setCaption(device::waitingTimeText(Clock_Wait_Elapsed));
}

// Stored with the registry's save button, not here.
void Form1::Command4_Click() {
    const int row = g_Dev_Slot_Auto;
    const QString today = device::clockReadingNow().date;
    g_Clock_Ref_Date[row] = today;
    const QString item = Combo12[1].text().trimmed();
    const device::ClockOffset offset = device::manualOffset(item);
    g_Clock_Offset_Sec[row] = offset.seconds;
    g_Clock_Offset_Sign[row] = offset.sign;
    Label6[row].setCaption(today + QStringLiteral("  ") + item);
    // Comes after the new date is stored, because the check reads g_Clock_Ref_Date[row].
    clockValidityCheck(row);
}

// The sign stays: with a size of 0 it shifts nothing.
void Form1::Label6_DblClick(int row) {
    const QString question = QStringLiteral("[ No  ") + QString::number(row + 1) +
                             QStringLiteral("  ] の補正データをリセットします。        　　");
    if (platform::MsgBox(question,
                         platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2,
                         QStringLiteral(" 補正データ")) != platform::vbYes) {
        return;
    }
    // Timer5_Timer flips the label's colour, so it is stopped before the label is set to black.
    Timer5->setEnabled(false);
    g_Clock_Ref_Date[row] = kClockResetMark;
    g_Clock_Offset_Sec[row] = 0;
    Label6[row].setCaption(kClockResetMark);
    Label6[row].setForeColor(platform::colour::kBlack);
}

void Form1::Combo12_Click(int index) {
    if (index != 0) {
        return;
    }
    // Text that is not a number gives 0 days. A new period can change the state of any row, so all
    // ten are coloured again.
    g_Clock_Valid_Days = Combo12[0].text().trimmed().toInt();
    for (int row = 0; row < 10; ++row) {
        clockValidityCheck(row);
    }
}

// Changes the label's colour and nothing else: an expired correction keeps its date, size and
// sign.
void Form1::clockValidityCheck(int row) {
    const bool expired = device::clockCorrectionExpired(device::clockReadingNow().date,
                                                        g_Clock_Ref_Date[row], Combo12[0].text());
    Label6[row].setForeColor(expired ? platform::colour::kRed : platform::colour::kBlack);
}

void Form1::Timer5_Timer() {
    platform::Label& line = Label6[g_Dev_Slot_Auto];
    line.setForeColor(line.foreColor() == platform::colour::kRed ? platform::colour::kBlack
                                                                 : platform::colour::kRed);
    // Tested last, so that a reset row ends up black whatever the flip above did.
    if (line.caption() == kClockResetMark) {
        line.setForeColor(platform::colour::kBlack);
    }
}
