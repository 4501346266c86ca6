/*
 * Switches the settings panel between its enabled and greyed states and turns option clicks into
 * the numbers the device uses. The helpers at the top each handle one group of controls, and the
 * Form4 methods combine them into whole panel states. The click handlers leave their numbers in
 * BT_Flag, Disp_Mode, Interval_Sec and Start_Mode, from which Send_3150 builds the configuration.
 */
#include "device/Form4.h"
#include "device/WristOxSchedule.h"
#include "platform/Colors.h"

namespace {

using namespace platform::syscolor;
using platform::colour::kBlack;

// The schedule's date and time labels.
void scheduleLook(Form4& f, bool on) {
    for (int i = 0; i < 6; ++i) {
        for (platform::Label* label : {&f.Label3[i], &f.Label6[i]}) {
            label->setEnabled(on);
            label->setBackColor(on ? kWindowBackground : kButtonFace);
            label->setForeColor(on ? kButtonText : kButtonShadow);
        }
    }
}

// Program captions, results and row captions.
void captionsLook(Form4& f, std::uint32_t captions, std::uint32_t results, std::uint32_t rows,
                  bool rowsEnabled) {
    // Label7 goes beyond these six: showConfig puts device data into indexes 10 to 14, and those
    // keep their colour here.
    for (int i = 0; i < 6; ++i) {
        f.Label7[i].setForeColor(captions);
        f.Label2[i].setForeColor(results);
    }
    for (int i = 0; i < 2; ++i) {
        f.Label1[i].setForeColor(rows);
        f.Label1[i].setEnabled(rowsEnabled);
    }
}

void displayLook(Form4& f, bool on, std::uint32_t text) {
    for (int i = 0; i < 2; ++i) {
        f.Option1[i].setEnabled(on);
        f.Option1[i].setForeColor(text);
    }
}

// Start modes, intervals, Bluetooth, the device clock and the patient ID.
void settingsLook(Form4& f, bool on) {
    for (int i = 0; i < 3; ++i) {
        for (platform::OptionButton* option : {&f.Option3[i], &f.Option2[i]}) {
            option->setEnabled(on);
            option->setForeColor(on ? kBlack : k3DDarkShadow);
        }
    }
    f.Check1->setEnabled(on);
    for (platform::Label* label : {&f.Label4[0], &f.Label5[0]}) {
        label->setEnabled(on);
        label->setBackColor(on ? kWindowBackground : kButtonFace);
    }
    f.Text1->setEnabled(on);
    f.Text1->setBackColor(on ? kWindowBackground : kButtonFace);
    f.Text1->setForeColor(on ? kWindowText : k3DDarkShadow);
    // Command1[1] is left out so that the caller decides about it: greyAll disables it, while
    // Dis_3 keeps it usable with the other three off.
    for (int i : {0, 2, 3}) {
        f.Command1[i].setEnabled(on);
    }
    f.Command2->setEnabled(on);
}

}  // namespace

void Form4::greyAll() {
    scheduleLook(*this, false);
    captionsLook(*this, kButtonShadow, kButtonShadow, kButtonShadow, false);
    displayLook(*this, false, k3DDarkShadow);
    settingsLook(*this, false);
    Command1[1].setEnabled(false);
}

void Form4::Dis_chk() {
    scheduleLook(*this, true);
    captionsLook(*this, kButtonText, kButtonText, kButtonText, true);
    displayLook(*this, true, kBlack);
    settingsLook(*this, true);
    Command1[1].setEnabled(true);
    Timer2->restart(100);
}

void Form4::Dis_chk2() {
    scheduleLook(*this, false);
    // Text drawn in kButtonFace blends into a surface of that colour, so results and row captions
    // fade out while the program captions stay legible in grey.
    captionsLook(*this, kButtonShadow, kButtonFace, kButtonFace, true);
    displayLook(*this, false, kBlack);
}

void Form4::Dis_3() {
    Timer2->setEnabled(false);
    settingsLook(*this, false);
    Label4[0].setCaption(QString());
    Label5[0].setCaption(QString());
    scheduleLook(*this, false);
    for (int i = 0; i < 6; ++i) {
        Label3[i].setCaption(QString());
        Label6[i].setCaption(QString());
    }
    captionsLook(*this, kButtonShadow, kButtonShadow, kButtonShadow, false);
    displayLook(*this, false, k3DDarkShadow);
    Command1[1].setEnabled(true);
}

void Form4::selectOption(platform::OptionButton& option) {
    // Switching an option off first makes the following true a real change even when the option
    // was already chosen.
    if (option.value()) {
        option.setValue(false);
    }
    option.setValue(true);
}

void Form4::Check1_Click() {
    // Unticked is 2, not 0: the configuration knows 1 and 2, and showConfig accepts just these two
    // when reading.
    BT_Flag = Check1->value() == 1 ? 1 : 2;
}

void Form4::Option1_Click(int Index) {
    Disp_Mode = Index == 0 ? 1 : 2;
}

void Form4::Option2_Click(int Index) {
    // Index 2 means 4 seconds, not 3, and showConfig maps 4 back to index 2. Index must lie in 0
    // to 2.
    constexpr int kSeconds[3] = {1, 2, 4};
    Interval_Sec = kSeconds[Index];
}

void Form4::Option3_Click(int Index) {
    // Buttons and modes are not in the same order: index 1 is mode 3 and index 2 is mode 2.
    // showConfig holds the reverse mapping, so both must change together.
    constexpr int kModes[3] = {1, 3, 2};
    Start_Mode = kModes[Index];
    // Mode 2 is the one that uses the program schedule, so its labels are enabled here alone;
    // commandWrite checks the program times for this mode only.
    if (Index == 2) {
        scheduleLook(*this, true);
        captionsLook(*this, kButtonText, kButtonText, kButtonText, true);
        displayLook(*this, true, kBlack);
        return;
    }
    scheduleLook(*this, false);
    captionsLook(*this, kButtonShadow, kButtonFace, kButtonFace, true);
    if (Index == 0) {
        displayLook(*this, true, kBlack);
        return;
    }
    // This mode leaves no choice of display: the options are greyed and the first one, whose click
    // stores 1 in Disp_Mode, is selected.
    displayLook(*this, false, k3DDarkShadow);
    selectOption(Option1[0]);
}

void Form4::kaishi_Time_keisan() {
    const QString date = Label4[0].caption();
    const QString time = Label5[0].caption();
    // Start n sits at index n and its stop at n + 3. For n = 1 the waiting time goes to Label2[1],
    // and the total from labels 1 and 4 goes to Label2[4]. Both are reckoned against the device
    // clock shown on the panel, not the PC's.
    for (int n = 0; n < 3; ++n) {
        Label2[n].setCaption(
            device::wristox::waitingTime(Label3[n].caption(), Label6[n].caption(), date, time));
        Label2[n + 3].setCaption(device::wristox::totalTime(
            Label3[n].caption(), Label6[n].caption(), Label3[n + 3].caption(),
            Label6[n + 3].caption(), date, time));
    }
}
