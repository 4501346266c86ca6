/*
 * Gives the pick-list fields one shared behaviour: a highlight while in use, a resting colour on
 * leaving, and Enter as a step to the next control. The connect routine binds the same handlers to
 * every field in its list, and each handler tells the fields apart by address.
 */
#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "platform/Colors.h"

namespace {

constexpr std::uint32_t kFocusColour = 12640511;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr int kEnter = 13;

}  // namespace

void Form2::connectPickFields() {
    std::vector<platform::ComboBox*> fields{Combo1, Combo4, Combo10, Combo15};
    for (const int i : {0, 1}) {
        fields.push_back(&Combo11[i]);
        fields.push_back(&Combo12[i]);
    }
    for (platform::ComboBox* field : fields) {
        // The lambdas copy the pointer, because the loop variable is gone by the time a signal
        // fires.
        connect(field, &platform::ComboBox::GotFocus, this,
                [this, field] { Pick_GotFocus(*field); });
        connect(field, &platform::ComboBox::DropDown, this,
                [field] { field->setBackColor(kFocusColour); });
        connect(field, &platform::ComboBox::LostFocus, this,
                [this, field] { Pick_LostFocus(*field); });
        connect(field, &platform::ComboBox::KeyDown, this,
                [this, field](int& code, int) { Pick_KeyDown(*field, code); });
    }
}

void Form2::Pick_GotFocus(platform::ComboBox& field) {
    // Entering a field rewrites its text without outer blanks, even if nothing is typed.
    field.setText(field.text().trimmed());
    field.setBackColor(kFocusColour);
}

// The doctor and physiotherapist fields sit on white; the others on the window background.
void Form2::Pick_LostFocus(platform::ComboBox& field) {
    const bool white = &field == Combo4 || &field == Combo10;
    field.setBackColor(white ? kWhite : platform::syscolor::kWindowBackground);
}

// Enter walks the fixed chain of the sheet; the staff and diagnosis fields beep after the move.
void Form2::Pick_KeyDown(platform::ComboBox& field, int KeyCode) {
    if (KeyCode != kEnter) {
        return;
    }
    // Three separate runs, each ending in a text box: Enter in Combo15 focuses Text9[3] and beeps,
    // while Combo11[0] passes silently to Combo11[1].
    const std::pair<QWidget*, QWidget*> chain[] = {
        {Combo1, Combo4},           {Combo4, Combo10},          {Combo10, Combo15},
        {Combo15, &Text9[3]},       {&Combo11[0], &Combo11[1]}, {&Combo11[1], &Text12[0]},
        {&Combo12[0], &Combo12[1]}, {&Combo12[1], &Text12[6]},
    };
    for (const auto& [from, to] : chain) {
        if (from == &field) {
            to->setFocus();
            if (from == Combo1 || from == Combo4 || from == Combo10 || from == Combo15) {
                platform::Beep();
            }
            return;
        }
    }
}
