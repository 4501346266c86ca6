#include <optional>

#include "common/FieldColours.h"
#include "common/MainWindowGlobals.h"
#include "longrec/DataPage.h"
#include "patients/PatientBoxSteps.h"
#include "patients/PatientFieldRules.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

using longrec::DataPage;

namespace fields = patients::fields;

namespace boxes = patients::boxes;

using platform::keys::kEnter;

void DataPage::Entry_Move_On(platform::TextBox& box, QWidget* next) {
    boxes::moveOn(box, next, Entering_Box);
}

bool DataPage::Entry_Confirm(platform::TextBox& box, const QString& text, bool refused) {
    return boxes::takeConfirmed(box, text, refused);
}

void DataPage::Text2_Click(int Index) {
    g_Patient_Search_Key = Index;
    if (Index == fields::Name) {
        Name_Limit_Set();
    }
}

void DataPage::Text2_GotFocus(int Index) {
    platform::TextBox& box = Text2[Index];
    if (Index == fields::Name) {
        Name_Limit_Set();
    }
    box.setText(store::trimBlanks(box.text()));
    box.setBackColor(mainwindow::kFieldFocusColour);
}

void DataPage::Text2_KeyPress(int Index, int& KeyAscii) {
    if (Index == fields::Name) {
        Name_Limit_Set();
    }
    boxes::filterKey(Text2, Index, KeyAscii);
}

// Enter confirms the box and checks a birth-date value before the focus leaves it (a refused
// one keeps the focus), then moves on and recomputes what the box feeds.
void DataPage::Text2_KeyDown(int Index, int& KeyCode, int /*Shift*/) {
    if (KeyCode == kEnter && boxes::enter(Text2, Index, Patient_Next(Index), Entering_Box)) {
        Patient_Recompute(Index);
    }
}

// ID, name, sex, (era), birth year, month, day, height, weight, department; the serial number
// leads back to the ID.
QWidget* DataPage::Patient_Next(int Index) {
    switch (Index) {
        case fields::Id:
            return &Text2[fields::Name];
        case fields::Name:
            return SSOption2.at(g_Sex);
        case fields::Year:
            return &Text2[fields::Month];
        case fields::Month:
            return &Text2[fields::Day];
        case fields::Day:
            return &Text2[fields::Height];
        case fields::Serial:
            return &Text2[fields::Id];
        case fields::Height:
            return &Text2[fields::Weight];
        case fields::Weight:
            return Combo1;
        default:
            return nullptr;
    }
}

void DataPage::Text2_LostFocus(int Index) {
    platform::TextBox& box = Text2[Index];
    box.setBackColor(platform::syscolor::kWindowBackground);
    if (Entering_Box != &box && boxes::leave(Text2, Index)) {
        Patient_Recompute(Index);
    }
}

void DataPage::Patient_Recompute(int Index) {
    if (Index == fields::Year || Index == fields::Month || Index == fields::Day) {
        Age_Show();
    } else if (Index == fields::Height || Index == fields::Weight) {
        Bmi_Show();
    }
}

void DataPage::Age_Show() {
    if (boxes::showAge(Text2, *Text8)) {
        Yosoku_Walk_distance22();
    }
}

void DataPage::Bmi_Show() {
    boxes::showBmi(Text2, *Label58);
    Yosoku_Walk_distance22();
}

// Without an input method to ask, the name box takes the record field's 24 characters, and
// Name_Length_Keep holds it to its 24 bytes.
void DataPage::Name_Limit_Set() {
    Text2[fields::Name].setMaxLength(fields::kNameBytes);
}

void DataPage::Name_Length_Keep() {
    boxes::keepNameLength(Text2[fields::Name], Name_Kept_Text);
}
