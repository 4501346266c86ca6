/*
 * Takes the patient boxes of Text2 from keystroke to finished value: keys are filtered as they
 * arrive, and a finished value is confirmed, checked and then used for the age, the BMI caption
 * and Yosoku_Walk_distance22. A value is finished either by Enter or by the focus leaving the box,
 * and both paths share Entry_Confirm, form22PatientCheck and Patient_Recompute. Entering_Box links
 * the two, so that a focus change made by Enter does not process the same box twice.
 */
#include <optional>

#include "longrec/Form22.h"
#include "mainwindow/FieldColours.h"
#include "patients/PatientFieldRules.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "shell/Globals.h"
#include "store/Globals.h"
#include "store/TimeText.h"

namespace fields = patients::fields;

namespace {

using platform::keys::kEnter;

// A refused value: the box is emptied with a beep and keeps the focus.
void form22PatientRefuse(platform::TextBox& box) {
    box.setText(QString());
    platform::Beep();
    box.setFocus();
}

// All three date boxes are handed over whatever the index, so that one part can be judged together
// with the other two.
fields::Check form22PatientCheck(platform::ControlArray<platform::TextBox>& boxes, int index) {
    const fields::BirthDate date{boxes[fields::Year].text(), boxes[fields::Month].text(),
                                 boxes[fields::Day].text()};
    return fields::checkBox(index, date, g_Birth_Era, platform::clock().today().year());
}

}  // namespace

// Moving the focus raises Text2_LostFocus for the box being left while setFocus is still running.
// Entering_Box marks that box for just this time, so the handler skips a value Enter has already
// dealt with. With no next control the focus stays and no mark is set, so a later loss of focus
// runs the full check.
void Form22::Entry_Move_On(platform::TextBox& box, QWidget* next) {
    if (next == nullptr) {
        return;
    }
    Entering_Box = &box;
    next->setFocus();
    Entering_Box = nullptr;
}

// Writes the confirmed text back; false when the value was refused.
bool Form22::Entry_Confirm(platform::TextBox& box, const QString& text, bool refused) {
    if (refused) {
        form22PatientRefuse(box);
        return false;
    }
    // Text already in its confirmed form is not written again.
    if (box.text() != text) {
        box.setText(text);
    }
    return true;
}

void Form22::Text2_Click(int Index) {
    g_Patient_Search_Key = Index;
    if (Index == fields::Name) {
        Name_Limit_Set();
    }
}

void Form22::Text2_GotFocus(int Index) {
    platform::TextBox& box = Text2[Index];
    if (Index == fields::Name) {
        Name_Limit_Set();
    }
    box.setText(store::trimBlanks(box.text()));
    box.setBackColor(mainwindow::kFieldFocusColour);
}

void Form22::Text2_KeyPress(int Index, int& KeyAscii) {
    if (Index == fields::Name) {
        Name_Limit_Set();
    } else if (Index == fields::Year) {
        // The length depends on the era, so it is set from the current g_Birth_Era at each key.
        Text2[fields::Year].setMaxLength(fields::yearLength(g_Birth_Era));
    } else if (Index == fields::Month || Index == fields::Day) {
        Text2[fields::Month].setMaxLength(2);
        Text2[fields::Day].setMaxLength(2);
    }
    // KeyAscii is a reference; setting it to 0 drops the character before the box takes it.
    if (!fields::keyPasses(Index, KeyAscii, Text2[Index].text())) {
        KeyAscii = 0;
        platform::Beep();
    }
}

// Enter confirms the box and checks a birth-date value before the focus leaves it (a refused
// one keeps the focus), then moves on and recomputes what the box feeds.
void Form22::Text2_KeyDown(int Index, int& KeyCode, int /*Shift*/) {
    if (KeyCode != kEnter) {
        return;
    }
    platform::TextBox& box = Text2[Index];
    const fields::Confirmed confirmed = fields::confirm(Index, box.text());
    if (!Entry_Confirm(box, confirmed.text, confirmed.refused)) {
        return;
    }
    // The check reads the boxes themselves, so the confirmed text has to be written back first.
    const fields::Check check = form22PatientCheck(Text2, Index);
    if (check == fields::Check::Failed) {
        form22PatientRefuse(box);
        return;
    }
    Entry_Move_On(box, Patient_Next(Index));
    // An empty result still lets the focus move on, but nothing is recomputed from it.
    if (check == fields::Check::Empty) {
        platform::Beep();
        return;
    }
    Patient_Recompute(Index);
}

// ID, name, sex, (era), birth year, month, day, height, weight, department; the serial number
// leads back to the ID.
QWidget* Form22::Patient_Next(int Index) {
    switch (Index) {
        case fields::Id:
            return &Text2[fields::Name];
        case fields::Name:
            // g_Sex is the index of the option button that receives the focus.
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

void Form22::Text2_LostFocus(int Index) {
    platform::TextBox& box = Text2[Index];
    // The colour is restored ahead of the early return, because a box left through Enter must lose
    // its focus colour too.
    box.setBackColor(platform::syscolor::kWindowBackground);
    if (Entering_Box == &box) {
        return;
    }
    const fields::Confirmed confirmed = fields::confirm(Index, box.text());
    if (!Entry_Confirm(box, confirmed.text, confirmed.refused)) {
        return;
    }
    switch (form22PatientCheck(Text2, Index)) {
        // Unlike on the Enter path, a failed check empties the box without calling the focus back.
        case fields::Check::Failed:
            box.setText(QString());
            platform::Beep();
            return;
        case fields::Check::Empty:
            platform::Beep();
            return;
        case fields::Check::Passed:
            Patient_Recompute(Index);
            return;
    }
}

void Form22::Patient_Recompute(int Index) {
    if (Index == fields::Year || Index == fields::Month || Index == fields::Day) {
        Age_Show();
    } else if (Index == fields::Height || Index == fields::Weight) {
        Bmi_Show();
    }
}

// A birthday still to come has no age: the box is emptied rather than showing -1.
void Form22::Age_Show() {
    const fields::Age age =
        fields::age(Text2[fields::Year].text(), Text2[fields::Month].text(),
                    Text2[fields::Day].text(), g_Birth_Era, platform::clock().today());
    // Missing and Unreadable return without a new walk distance, and Unreadable also leaves the
    // age box as it was.
    switch (age.kind) {
        case fields::Age::Missing:
            Text8->setText(QString());
            platform::Beep();
            return;
        case fields::Age::Unreadable:
            return;
        case fields::Age::Unborn:
            Text8->setText(QString());
            platform::Beep();
            Yosoku_Walk_distance22();
            return;
        case fields::Age::Years:
            Text8->setText(QString::number(age.years));
            Yosoku_Walk_distance22();
            return;
    }
}

void Form22::Bmi_Show() {
    const std::optional<QString> caption =
        fields::bmiCaption(Text2[fields::Height].text(), Text2[fields::Weight].text());
    // Without a caption the label keeps its text; the distance is worked out again either way.
    if (caption) {
        Label58->setCaption(*caption);
    }
    Yosoku_Walk_distance22();
}

// Without an input method to ask, the name box takes the record field's 24 characters, and
// Name_Length_Keep holds it to its 24 bytes.
void Form22::Name_Limit_Set() {
    // A character takes at least one byte, so this limit never cuts a name that fits. It is not
    // enough alone: 24 two-byte characters pass it but need 48 bytes.
    Text2[fields::Name].setMaxLength(fields::kNameBytes);
}

void Form22::Name_Length_Keep() {
    platform::TextBox& box = Text2[fields::Name];
    // No result means the new text fits and becomes the kept one; otherwise the fitted text
    // replaces both.
    const std::optional<fields::NameFit> fit = fields::fitName(Name_Kept_Text, box.text());
    if (!fit) {
        Name_Kept_Text = box.text();
        return;
    }
    // Kept before setText, so that a handler run by the change finds the box and the kept text
    // equal.
    Name_Kept_Text = fit->text;
    box.setText(fit->text);
    box.setSelStart(fit->caret);
}
