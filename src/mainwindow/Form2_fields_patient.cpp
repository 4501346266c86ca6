#include "mainwindow/FieldColours.h"
#include "mainwindow/Form2.h"
#include "mainwindow/Module1_RefDistance.h"
#include "mainwindow/TestDataCheck.h"
#include "patients/PatientFieldRules.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "shell/Globals.h"
#include "store/Globals.h"

namespace patient = patients::fields;

namespace {

using platform::keys::kEnter;

int currentYear() {
    return platform::clock().today().year();
}

// A refused value: the box is emptied with a beep and keeps the focus.
void refusePatientValue(platform::TextBox& box) {
    box.setText(QString());
    platform::Beep();
    box.setFocus();
}

// The check of box `index` against the birth date the three date boxes show.
patient::Check patientCheck(platform::ControlArray<platform::TextBox>& boxes, int index) {
    const patient::BirthDate date{boxes[patient::Year].text(), boxes[patient::Month].text(),
                                  boxes[patient::Day].text()};
    return patient::checkBox(index, date, g_Birth_Era, currentYear());
}

}  // namespace

// The entry boxes of the patient block and of the walk distance share how they take the focus,
// confirm a value and hand the focus on.
void Form2::Entry_Focus_Get(platform::TextBox& box) {
    g_Focus_Text = mainwindow::trimBlanks(box.text());
    box.setText(g_Focus_Text);
    box.setBackColor(mainwindow::kFieldFocusColour);
}

void Form2::Entry_Move_On(platform::TextBox& box, QWidget* next) {
    if (next == nullptr) {
        return;
    }
    Entering_Box = &box;
    next->setFocus();
    Entering_Box = nullptr;
}

// Writes the confirmed text back; false when the value was refused.
bool Form2::Entry_Confirm(platform::TextBox& box, const QString& text, bool refused) {
    if (refused) {
        refusePatientValue(box);
        return false;
    }
    if (box.text() != text) {
        box.setText(text);
    }
    return true;
}

void Form2::Text2_Click(int Index) {
    g_Patient_Search_Key = Index;
}

void Form2::Text2_GotFocus(int Index) {
    Entry_Focus_Get(Text2[Index]);
}

void Form2::Text2_KeyPress(int Index, int& KeyAscii) {
    if (Index == patient::Year) {
        Text2[patient::Year].setMaxLength(patient::yearLength(g_Birth_Era));
    } else if (Index == patient::Month || Index == patient::Day) {
        Text2[patient::Month].setMaxLength(2);
        Text2[patient::Day].setMaxLength(2);
    }
    if (!patient::keyPasses(Index, KeyAscii, Text2[Index].text())) {
        KeyAscii = 0;
        platform::Beep();
    }
}

void Form2::Text2_KeyDown(int Index, int& KeyCode, int /*Shift*/) {
    if (KeyCode == kEnter) {
        Patient_Enter(Index);
    }
}

// Enter confirms the box, checks a birth-date value before the focus leaves it (a refused one
// keeps the focus), moves on and recomputes what the box feeds.
void Form2::Patient_Enter(int Index) {
    platform::TextBox& box = Text2[Index];
    g_Focus_Text = QStringLiteral("*");
    const patient::Confirmed confirmed = patient::confirm(Index, box.text());
    if (!Entry_Confirm(box, confirmed.text, confirmed.refused)) {
        return;
    }
    const patient::Check check = patientCheck(Text2, Index);
    if (check == patient::Check::Failed) {
        refusePatientValue(box);
        return;
    }
    Entry_Move_On(box, Patient_Next(Index));
    if (check == patient::Check::Empty) {
        platform::Beep();
        return;
    }
    Patient_Recompute(Index);
}

// The Enter chain: ID, name, sex, (era), birth year, month, day, height, weight, department;
// the serial number leads back to the ID.
QWidget* Form2::Patient_Next(int Index) {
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

void Form2::Text2_LostFocus(int Index) {
    platform::TextBox& box = Text2[Index];
    box.setBackColor(platform::syscolor::kWindowBackground);
    g_Focus_Text = QStringLiteral("*");
    if (Entering_Box == &box) {
        return;
    }
    const patient::Confirmed confirmed = patient::confirm(Index, box.text());
    if (!Entry_Confirm(box, confirmed.text, confirmed.refused)) {
        return;
    }
    switch (patientCheck(Text2, Index)) {
        case patient::Check::Failed:
            box.setText(QString());
            platform::Beep();
            return;
        case patient::Check::Empty:
            platform::Beep();
            return;
        case patient::Check::Passed:
            Patient_Recompute(Index);
            return;
    }
}

void Form2::Patient_Recompute(int Index) {
    if (Index == patient::Year || Index == patient::Month || Index == patient::Day) {
        Age_Show();
    } else if (Index == patient::Height || Index == patient::Weight) {
        Bmi_Show();
    }
}

void Form2::Age_Show() {
    const patient::Age age =
        patient::age(Text2[patient::Year].text(), Text2[patient::Month].text(),
                     Text2[patient::Day].text(), g_Birth_Era, platform::clock().today());
    switch (age.kind) {
        case patient::Age::Missing:
            Text8->setText(QString());
            platform::Beep();
            return;
        case patient::Age::Unreadable:
            return;
        case patient::Age::Unborn:
            Text8->setText(QString());
            platform::Beep();
            Module1::Yosoku_Walk_distance();
            return;
        case patient::Age::Years:
            Text8->setText(QString::number(age.years));
            Module1::Yosoku_Walk_distance();
            return;
    }
}

void Form2::Bmi_Show() {
    const std::optional<QString> caption =
        patient::bmiCaption(Text2[patient::Height].text(), Text2[patient::Weight].text());
    if (caption) {
        Label58->setCaption(*caption);
    }
    Module1::Yosoku_Walk_distance();
}

// The name is held to the bytes its record field has, however it was typed or committed.
void Form2::Name_Length_Keep() {
    platform::TextBox& box = Text2[patient::Name];
    const std::optional<patient::NameFit> fit = patient::fitName(Name_Kept_Text, box.text());
    if (!fit) {
        Name_Kept_Text = box.text();
        return;
    }
    Name_Kept_Text = fit->text;
    box.setText(fit->text);
    box.setSelStart(fit->caret);
}
