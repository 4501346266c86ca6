/*
 * Handles typing, checking and leaving the patient fields of the RT-capture window. Key presses
 * are filtered first; Enter then confirms the value, moves the focus on and checks the box, while
 * leaving a box in another way runs the same confirmation and check from Text2_LostFocus. A date
 * box that passes updates the age, and height or weight updates the BMI. m_Entering_Field is set
 * while Enter moves the focus, so that the LostFocus events this raises check nothing. Enter also
 * detaches the chosen patient file once the name no longer matches it.
 */
#include <QDate>
#include <QString>
#include <optional>

#include "common/FieldColours.h"
#include "live/form5.h"
#include "patients/PatientFieldRules.h"
#include "patients/PatientGlobals.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "settings/Form10.h"
#include "store/TestFileNames.h"

namespace patient = patients::fields;

namespace {

constexpr int kPatientEnterKey = 13;

void refuseFieldValue(platform::TextBox& box) {
    box.setText(QString());
    platform::Beep();
    box.setFocus();
}

// The whole minutes of a protocol combo box: its first two characters.
int protocolMinutes(const platform::ComboBox& combo) {
    // "10分" gives 10. "5 分" gives the pair "5 ", which the second trim turns into 5. A pair that
    // is no number gives 0, as toInt does on failure.
    return combo.text().trimmed().left(2).trimmed().toInt();
}

}  // namespace

void form5::connectPatientFields() {
    Text2.connectEach(&platform::TextBox::Click, [this](int i) { Text2_Click(i); });
    Text2.connectEach(&platform::TextBox::GotFocus, [this](int i) { Text2_GotFocus(i); });
    Text2.connectEach(&platform::TextBox::KeyPress,
                      [this](int i, int& ascii) { Text2_KeyPress(i, ascii); });
    Text2.connectEach(&platform::TextBox::KeyDown,
                      [this](int i, int& code, int shift) { Text2_KeyDown(i, code, shift); });
    Text2.connectEach(&platform::TextBox::LostFocus, [this](int i) { Text2_LostFocus(i); });
    // Only these two boxes are cut to a byte length, so only they need to follow each change of
    // their text.
    for (int box : {patient::Id, patient::Name}) {
        connect(&Text2[box], &platform::TextBox::Change, this, [this, box] { Text2_Fit(box); });
    }
    SSOption1.connectEach(&platform::SSOption::Click, [this](int i) { SSOption1_Click(i); });
    SSOption1.connectEach(&platform::SSOption::GotFocus, [this](int i) { SSOption1_GotFocus(i); });
    SSOption1.connectEach(&platform::SSOption::KeyDown,
                          [this](int, int& code, int) { SSOption1_KeyDown(code); });
    SSOption1.connectEach(&platform::SSOption::LostFocus, [this](int) { SSOption1_LostFocus(); });
    SSOption2.connectEach(&platform::SSOption::Click, [this](int i) { SSOption2_Click(i); });
    SSOption2.connectEach(&platform::SSOption::GotFocus, [this](int i) { SSOption2_GotFocus(i); });
    SSOption2.connectEach(&platform::SSOption::KeyDown,
                          [this](int, int& code, int) { SSOption2_KeyDown(code); });
    SSOption2.connectEach(&platform::SSOption::LostFocus, [this](int) { SSOption2_LostFocus(); });
    SSCommand4.connectEach(&platform::SSCommand::Click, [this](int i) { SSCommand4_Click(i); });
    layoutPatientFields();
}

void form5::Text2_Click(int Index) {
    if (Index != patient::Id && Index != patient::Name) {
        SSPanel5->setCaption(QString());
    }
    m_Search_Key = Index;
}

void form5::Text2_GotFocus(int Index) {
    // The flag skips a single GotFocus: it is cleared here, so the next one trims and colours the
    // box as usual.
    if (m_Skip_Text2_GotFocus == 1) {
        m_Skip_Text2_GotFocus = 0;
        return;
    }
    Command16[0].setVisible(Index == patient::Id);
    Command16[1].setVisible(Index == patient::Name);
    if (Index != patient::Id && Index != patient::Name) {
        SSPanel5->setCaption(QString());
    }
    platform::TextBox& box = Text2[Index];
    box.setText(box.text().trimmed());
    box.setBackColor(mainwindow::kFieldFocusColour);
}

void form5::Text2_KeyPress(int Index, int& KeyAscii) {
    // The length limit depends on the era, which can change between two visits to the box, so it
    // is set again at each key.
    if (Index == patient::Year) {
        Text2[patient::Year].setMaxLength(patient::yearLength(m_Birth_Era));
    } else if (Index == patient::Month || Index == patient::Day) {
        Text2[patient::Month].setMaxLength(2);
        Text2[patient::Day].setMaxLength(2);
    }
    // The text passed is the one before this key goes in. KeyAscii is a reference, and setting it
    // to 0 drops the key.
    if (!patient::keyPasses(Index, KeyAscii, Text2[Index].text())) {
        KeyAscii = 0;
        platform::Beep();
    }
}

// The ID and the name are held to the bytes their record fields have (24 each), whatever the
// input method: cutting them by characters lost the end of a 24-character ID.
void form5::Text2_Fit(int Index) {
    platform::TextBox& box = Text2[Index];
    // The last text that fitted, kept per box, so that fitName can compare the new text with it.
    QString& kept = Index == patient::Id ? m_Kept_Id : m_Kept_Name;
    const std::optional<patient::NameFit> fit = patient::fitName(kept, box.text());
    if (!fit) {
        kept = box.text();
        return;
    }
    // Stored before setText: if that raises Change again, the nested call finds the box and the
    // kept text equal. The caret comes last because it is a position in the fitted text.
    kept = fit->text;
    box.setText(fit->text);
    box.setSelStart(fit->caret);
}

void form5::Text2_KeyDown(int Index, int& KeyCode, int /*Shift*/) {
    if (KeyCode != kPatientEnterKey) {
        return;
    }
    platform::TextBox& box = Text2[Index];
    box.setText(box.text().trimmed());
    // Runs before the box is read for confirming, since it can empty this very box: after a
    // changed name, Enter in the height box clears the height, and the blank is what gets
    // confirmed.
    Patient_Detach();
    // Names and IDs keep a "." as typed: only the number fields take the two-decimal rule.
    const patient::Confirmed confirmed = patient::confirm(Index, box.text());
    if (confirmed.refused) {
        refuseFieldValue(box);
        return;
    }
    if (box.text() != confirmed.text) {
        box.setText(confirmed.text);
    }
    // The box the focus passes to is left again at once when this box's check refuses its
    // value: that box was only passed through, so its leaving checks nothing and sounds nothing.
    m_Entering_Field = &box;
    // A null next field leaves the focus where it is.
    if (QWidget* next = Patient_Next_Field(Index)) {
        next->setFocus();
    }
    // Checked after the focus has moved, so that a failed value can pull it back to this box. That
    // return raises LostFocus in the next box, so m_Entering_Field must stay set until this call
    // is done.
    Patient_Field_Checked(Index, true);
    m_Entering_Field = nullptr;
}

void form5::Text2_LostFocus(int Index) {
    platform::TextBox& box = Text2[Index];
    // Comes before the guard below, so a box that was only passed through loses its focus colour
    // too.
    box.setBackColor(platform::syscolor::kWindowBackground);
    if (m_Entering_Field) {
        return;
    }
    box.setText(box.text().trimmed());
    const patient::Confirmed confirmed = patient::confirm(Index, box.text());
    if (confirmed.refused) {
        refuseFieldValue(box);
        return;
    }
    if (box.text() != confirmed.text) {
        box.setText(confirmed.text);
    }
    // With false, a value that fails the check is emptied with a beep but the focus is left where
    // the user put it. A value refused by confirm above does take the focus back.
    Patient_Field_Checked(Index, false);
}

// The date fields' checks and what a passing value feeds: the age or the BMI.
void form5::Patient_Field_Checked(int Index, bool refocus) {
    platform::TextBox& box = Text2[Index];
    const patient::BirthDate date{Text2[patient::Year].text(), Text2[patient::Month].text(),
                                  Text2[patient::Day].text()};
    // A failed value is emptied; an empty result only beeps. Both return before the age or the BMI
    // is touched.
    switch (patient::checkBox(Index, date, m_Birth_Era, platform::clock().today().year())) {
        case patient::Check::Failed:
            if (refocus) {
                refuseFieldValue(box);
            } else {
                box.setText(QString());
                platform::Beep();
            }
            return;
        case patient::Check::Empty:
            platform::Beep();
            return;
        case patient::Check::Passed:
            break;
    }
    if (Index == patient::Year || Index == patient::Month || Index == patient::Day) {
        Patient_Age_Show();
    } else if (Index == patient::Height || Index == patient::Weight) {
        const std::optional<QString> bmi =
            patient::bmiCaption(Text2[patient::Height].text(), Text2[patient::Weight].text());
        // Without a result the caption stays as it was.
        if (bmi) {
            Label58->setCaption(*bmi);
        }
    }
}

// A birth date that has not come yet has no age: the box stays empty rather than showing -1.
void form5::Patient_Age_Show() {
    const patient::Age age =
        patient::age(Text2[patient::Year].text(), Text2[patient::Month].text(),
                     Text2[patient::Day].text(), m_Birth_Era, platform::clock().today());
    // Missing leaves the age box as it is, while Unborn empties it. A kind other than these and
    // Years changes nothing and makes no sound.
    if (age.kind == patient::Age::Missing) {
        platform::Beep();
        return;
    }
    if (age.kind == patient::Age::Unborn) {
        Text3->setText(QString());
        platform::Beep();
        return;
    }
    if (age.kind != patient::Age::Years) {
        return;
    }
    Text3->setText(QString::number(age.years));
}

QWidget* form5::Patient_Next_Field(int Index) {
    switch (Index) {
        case patient::Id:
            return &Text2[patient::Name];
        case patient::Name:
            // Goes to the option of the sex already chosen, not to the first one.
            return SSOption2.at(m_Sex);
        case patient::Year:
            return &Text2[patient::Month];
        case patient::Month:
            return &Text2[patient::Day];
        case patient::Day:
            return &Text2[patient::Height];
        case patient::Height:
            return &Text2[patient::Weight];
        case patient::Weight:
            return Combo2;
        default:
            return nullptr;
    }
}

// A new name no longer names the chosen file; a patient from a pre-registered file is cleared
// for the new one, keeping the name, the sex and the era.
void form5::Patient_Detach() {
    const QString chosen = g_RT_Patient_File.trimmed();
    if (chosen.isEmpty()) {
        return;
    }
    // Split at the last "-": a "-" inside a name must not read as a changed name.
    const store::BaseNameParts parts = store::splitBaseName(chosen);
    // A base name without a key counts as having no name, so it matches only an empty name box;
    // with any other name the file is detached.
    const QString chosenName = parts.key.isEmpty() ? QString() : parts.name;
    if (chosenName == Text2[patient::Name].text().trimmed()) {
        return;
    }
    // Clearing the name makes the next call return at its first test, so values typed for the new
    // patient are not wiped by a later Enter. A file that was not pre-registered is let go here
    // too, but its fields stay.
    g_RT_Patient_File.clear();
    m_Chosen_Patient_File.clear();
    if (Label7->caption().trimmed() != QStringLiteral("検査前登録File")) {
        return;
    }
    Label7->setCaption(QString());
    for (int box : {patient::Id, patient::Year, patient::Month, patient::Day, patient::Height,
                    patient::Weight}) {
        Text2[box].setText(QString());
    }
    Text3->setText(QString());
    Label58->setCaption(QString());
    for (platform::ComboBox* combo : {Combo2, Combo4, Combo3}) {
        combo->setText(QString());
    }
    Text9[3].setText(QString());
    Label40[2].setCaption(QString());
    Label40[3].setCaption(QString());
    Text11[1].setText(QString());
    SSPanel5->setCaption(QString());
    Form10& settings = Forms::Form10();
    // The three protocol lengths are read again from the settings form, so those in use for the
    // detached patient do not carry over.
    m_Pre_Rest_Min = protocolMinutes(*settings.Combo22);
    m_Walk_Min = protocolMinutes(*settings.Combo23);
    m_Post_Rest_Min = protocolMinutes(*settings.Combo24);
}
