// The reference-distance formula page: the symbol keypad, the keyboard filter of the two
// formula boxes, the example formulas and the check of both formulas with sample values.
#include <cstdint>
#include <initializer_list>

#include "common/StoreMessages.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "settings/Form10.h"
#include "settings/Form10Marks.h"
#include "settings/FormulaCheck.h"

namespace {

using platform::syscolor::kButtonFace;

constexpr std::uint32_t kFormulaUnderPointer = platform::colour::kLightGrey;
constexpr std::uint32_t kFormulaKeyPressed = settings::marks::kCurrent;
constexpr int kFormulaCheckButton = 0;
constexpr int kFormulaExampleButton = 1;

}  // namespace

// The mouse signals carry more arguments than the handlers need, so the generic lambdas keep the
// index and drop the rest.
void Form10::connectFormulaHandlers() {
    using platform::CommandButton;
    using platform::SSPanel;
    Command3.connectEach(&CommandButton::Click, [this](int i) { Command3_Click(i); });
    Command3.connectEach(&CommandButton::MouseMove,
                         [this](int i, auto&&...) { Command3_MouseMove(i); });
    Command3.connectEach(&CommandButton::MouseUp,
                         [this](int i, auto&&...) { Command3_MouseUp(i); });
    SSPanel1.connectEach(&SSPanel::Click, [this](int i) { SSPanel1_Click(i); });
    SSPanel1.connectEach(&SSPanel::MouseDown, [this](int i, auto&&...) { SSPanel1_MouseDown(i); });
    SSPanel1.connectEach(&SSPanel::MouseEnter, [this](int i) { SSPanel1_MouseEnter(i); });
    SSPanel1.connectEach(&SSPanel::MouseLeave, [this](int i) { SSPanel1_MouseLeave(i); });
    connect(Timer1, &platform::Timer::Tick, this, &Form10::Timer1_Timer);
    // Both boxes share one filter; it needs no index because it touches nothing but the key code.
    for (platform::TextBox* box : {Text3, Text2}) {
        connect(box, &platform::TextBox::KeyPress, this, &Form10::Formula_KeyPress);
    }
}

void Form10::Command3_Click(int Index) {
    if (Index == kFormulaCheckButton) {
        checkFormulas();
    } else if (Index == kFormulaExampleButton) {
        Text3->setText(settings::formula::kExampleMale);
        Text2->setText(settings::formula::kExampleFemale);
    }
}

// Only reports: neither box, the stored formulas nor their program-wide copies change.
void Form10::checkFormulas() {
    // The male formula in Text3 goes first, the female one in Text2 second; the sample values fill
    // the third line of the message.
    const auto lines = settings::formula::checkLines(Text3->text(), Text2->text());
    storemessages::notifyThreeLines(settings::formula::kCheckTitle,
                                    {lines[0], lines[1], settings::formula::kSampleLine});
}

// The grey is taken back by Command3_MouseUp, or by Frame17_MouseMove once the pointer reaches the
// frame around the button.
void Form10::Command3_MouseMove(int Index) {
    Command3[Index].setBackColor(kFormulaUnderPointer);
}

void Form10::Command3_MouseUp(int Index) {
    Command3[Index].setBackColor(kButtonFace);
}

void Form10::SSPanel1_Click(int Index) {
    // Option21[0] marks the male formula. If it is not chosen, the symbol goes to the female box,
    // even when neither option is set.
    platform::TextBox* box = Option21[0].value() ? Text3 : Text2;
    // The key's caption is itself the text put into the formula; trimming keeps outer blanks of
    // the caption out of it.
    box->setSelText(SSPanel1[Index].caption().trimmed());
    box->setFocus();
    // The timer ends the pressed look: its tick raises the keys and clears their colour.
    Timer1->setEnabled(true);
}

void Form10::SSPanel1_MouseDown(int Index) {
    // The sunken bevel outlasts the mouse button, because leaving the key resets its colour alone;
    // Timer1_Timer raises it.
    SSPanel1[Index].setBevelOuter(platform::SSPanel::Inset);
    SSPanel1[Index].setBackColor(kFormulaKeyPressed);
}

void Form10::SSPanel1_MouseEnter(int Index) {
    SSPanel1[Index].setBackColor(kFormulaUnderPointer);
}

void Form10::SSPanel1_MouseLeave(int Index) {
    SSPanel1[Index].setBackColor(kButtonFace);
}

// Raises every key, also the one still under the pointer.
void Form10::Timer1_Timer() {
    for (auto& [index, key] : SSPanel1) {
        key->setBevelOuter(platform::SSPanel::Raised);
        key->setBackColor(kButtonFace);
    }
    // Stopping here makes the timer fire once per start; the next click on a key enables it again.
    Timer1->setEnabled(false);
}

void Form10::Formula_KeyPress(int& KeyAscii) {
    if (!settings::formula::typedIntoFormula(KeyAscii)) {
        // KeyAscii is a reference, so setting it to 0 hands the sender a cancelled key; the beep
        // tells the user that the character was refused.
        KeyAscii = 0;
        platform::Beep();
    }
}
