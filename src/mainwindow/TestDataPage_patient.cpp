#include "common/FieldColours.h"
#include "common/MainWindowGlobals.h"
#include "common/TestDataCheck.h"
#include "mainwindow/TestDataPage.h"
#include "patients/PatientBoxSteps.h"
#include "patients/PatientFieldRules.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "store/ShownTest.h"

namespace patient = patients::fields;

namespace boxes = patients::boxes;

using platform::keys::kEnter;

namespace mainwindow {

// The entry boxes of the patient block and of the walk distance share how they take the focus,
// confirm a value and hand the focus on.
void TestDataPage::Entry_Focus_Get(platform::TextBox& box) {
    g_Focus_Text = mainwindow::trimBlanks(box.text());
    box.setText(g_Focus_Text);
    box.setBackColor(mainwindow::kFieldFocusColour);
}

void TestDataPage::Entry_Move_On(platform::TextBox& box, QWidget* next) {
    boxes::moveOn(box, next, Entering_Box);
}

bool TestDataPage::Entry_Confirm(platform::TextBox& box, const QString& text, bool refused) {
    return boxes::takeConfirmed(box, text, refused);
}

void TestDataPage::Text2_Click(int Index) {
    g_Patient_Search_Key = Index;
}

void TestDataPage::Text2_GotFocus(int Index) {
    Entry_Focus_Get(Text2[Index]);
}

void TestDataPage::Text2_KeyPress(int Index, int& KeyAscii) {
    boxes::filterKey(Text2, Index, KeyAscii);
}

void TestDataPage::Text2_KeyDown(int Index, int& KeyCode, int /*Shift*/) {
    if (KeyCode == kEnter) {
        Patient_Enter(Index);
    }
}

// Enter confirms the box, checks a birth-date value before the focus leaves it (a refused one
// keeps the focus), moves on and recomputes what the box feeds.
void TestDataPage::Patient_Enter(int Index) {
    g_Focus_Text = QStringLiteral("*");
    if (boxes::enter(Text2, Index, Patient_Next(Index), Entering_Box)) {
        Patient_Recompute(Index);
    }
}

// The Enter chain: ID, name, sex, (era), birth year, month, day, height, weight, department;
// the serial number leads back to the ID.
QWidget* TestDataPage::Patient_Next(int Index) {
    switch (Index) {
        case patient::Id:
            return &Text2[patient::Name];
        case patient::Name:
            return SSOption2.at(g_Sex);
        case patient::Year:
            return &Text2[patient::Month];
        case patient::Month:
            return &Text2[patient::Day];
        case patient::Day:
            return &Text2[patient::Height];
        case patient::Serial:
            return &Text2[patient::Id];
        case patient::Order:
            return &Text2[patient::Serial];
        case patient::Height:
            return &Text2[patient::Weight];
        case patient::Weight:
            return Combo1;
        default:
            return nullptr;
    }
}

void TestDataPage::Text2_LostFocus(int Index) {
    platform::TextBox& box = Text2[Index];
    box.setBackColor(platform::syscolor::kWindowBackground);
    g_Focus_Text = QStringLiteral("*");
    if (Entering_Box != &box && boxes::leave(Text2, Index)) {
        Patient_Recompute(Index);
    }
}

void TestDataPage::Patient_Recompute(int Index) {
    if (Index == patient::Year || Index == patient::Month || Index == patient::Day) {
        Age_Show();
    } else if (Index == patient::Height || Index == patient::Weight) {
        Bmi_Show();
    }
}

void TestDataPage::Age_Show() {
    if (boxes::showAge(Text2, *Text8)) {
        Yosoku_Walk_distance();
    }
}

void TestDataPage::Bmi_Show() {
    boxes::showBmi(Text2, *Label58);
    Yosoku_Walk_distance();
}

// The name is held to the bytes its record field has, however it was typed or committed.
void TestDataPage::Name_Length_Keep() {
    boxes::keepNameLength(Text2[patient::Name], Name_Kept_Text);
}

}  // namespace mainwindow
