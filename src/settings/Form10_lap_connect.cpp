// Wiring of the lap, print, statistics and report-text handlers and of the tab switch.
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "settings/Form10.h"
#include "settings/Form10Marks.h"

namespace {

// One colour serves both the focus and the open list, so moving from one state to the other causes
// no visible change.
constexpr std::uint32_t kChoosingColour = settings::marks::kCurrent;

// A box whose value comes from its list alone: highlighted while it has the focus or its list
// is open, and every typed character refused with a beep.
void choiceOnly(platform::ComboBox& box) {
    // The box is both sender and context object, so Qt drops these connections when the box is
    // destroyed and the captured reference cannot be used after that.
    QObject::connect(&box, &platform::ComboBox::GotFocus, &box,
                     [&box] { box.setBackColor(kChoosingColour); });
    QObject::connect(&box, &platform::ComboBox::DropDown, &box,
                     [&box] { box.setBackColor(kChoosingColour); });
    // Closing the list has no handler of its own; the highlight stays until the focus leaves.
    QObject::connect(&box, &platform::ComboBox::LostFocus, &box,
                     [&box] { box.setBackColor(platform::syscolor::kWindowBackground); });
    // The key code arrives by reference, so writing 0 changes the sender's own value and cancels
    // the character. KeyDown is a separate signal, which is how Combo2 can still react to Enter.
    QObject::connect(&box, &platform::ComboBox::KeyPress, &box, [](int& keyAscii) {
        keyAscii = 0;
        platform::Beep();
    });
}

template <class T>
void choiceOnlyAll(const platform::ControlArray<T>& boxes) {
    for (const auto& entry : boxes) {
        choiceOnly(*entry.second);
    }
}

}  // namespace

void Form10::connectLapPrintHandlers() {
    using platform::ComboBox;
    using platform::TextBox;
    // The arrays are listed by address to avoid copying them. They must all share one type, or the
    // loop variable's type cannot be deduced.
    for (const auto* boxes : {&Combo1, &Combo2, &Combo3, &Combo10, &Combo9, &Combo8, &Combo7}) {
        choiceOnlyAll(*boxes);
    }
    choiceOnly(*Combo18);

    connect(SSTab1, &platform::SSTab::Click, this, &Form10::SSTab1_Click);
    Combo2.connectEach(&ComboBox::Click, [this](int i) { Combo2_Click(i); });
    // The code is passed on by reference, so a change made in the handler would reach the sender.
    Combo2.connectEach(&ComboBox::KeyDown,
                       [this](int i, int& code, int shift) { Combo2_KeyDown(i, code, shift); });
    Combo10.connectEach(&ComboBox::Click, [this](int i) { Combo10_Click(i); });
    connect(Combo18, &ComboBox::Click, this, &Form10::Combo18_Click);
    Combo9.connectEach(&ComboBox::Click, [this](int i) { Combo9_Click(i); });
    Combo8.connectEach(&ComboBox::Click, [this](int i) { Combo8_Click(i); });

    Text14.connectEach(&TextBox::Click, [this](int i) { Text14_Click(i); });
    Text14.connectEach(&TextBox::GotFocus, [this](int i) { Text14_GotFocus(i); });
    Text14.connectEach(&TextBox::LostFocus, [this](int i) { Text14_LostFocus(i); });
    Text14.connectEach(&TextBox::KeyDown,
                       [this](int i, int& code, int shift) { Text14_KeyDown(i, code, shift); });
    Text14.connectEach(&TextBox::KeyPress,
                       [this](int i, int& ascii) { Text14_KeyPress(i, ascii); });
}
