#include "common/FieldColours.h"
#include "common/SettingsGlobals.h"
#include "common/TestDataCheck.h"
#include "mainwindow/EntryFieldWiring.h"
#include "mainwindow/TestDataPage.h"
#include "patients/TestDataFieldRules.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"

namespace {

using platform::colour::kWhite;
using platform::keys::kEnter;
constexpr int kSmokingDigits = 3;
constexpr int kGradeLength = 10;

}  // namespace

namespace mainwindow {

void TestDataPage::connectPickFields() {
    mainwindow::connectPickFocus(*this);
}

void TestDataPage::Pick_GotFocus(platform::ComboBox& field) {
    field.setText(mainwindow::trimBlanks(field.text()));
    field.setBackColor(mainwindow::kFieldFocusColour);
}

// The doctor and physiotherapist fields sit on white; the others on the window background.
void TestDataPage::Pick_LostFocus(platform::ComboBox& field) {
    const bool white = &field == Combo4 || &field == Combo10;
    field.setBackColor(white ? kWhite : platform::syscolor::kWindowBackground);
}

// Enter walks the fixed chain of the sheet; the staff and diagnosis fields beep after the move.
// The diagnosis field first takes a text the operator typed as its collection.
void TestDataPage::Pick_KeyDown(platform::ComboBox& field, int KeyCode) {
    if (KeyCode != kEnter) {
        return;
    }
    if (&field == Combo15) {
        if (const std::optional<QString> typed =
                patients::testdata::diagnosisTyped(Combo15->text(), g_Diagnosis_Text)) {
            g_Diagnosis_Text = *typed;
            Combo15->setText(*typed);
        }
    }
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

// A chosen diagnosis joins the names chosen before.
void TestDataPage::Combo15_Click() {
    const patients::testdata::DiagnosisText joined =
        patients::testdata::diagnosisPicked(g_Diagnosis_Text, Combo15->text());
    g_Diagnosis_Text = joined.collected;
    Combo15->setText(joined.shown);
}

// Runs after the focus move of Enter and sees the box before the key's character enters it,
// so the index follows the typing one key behind.
void TestDataPage::Combo11_KeyDown(int Index, int /*KeyCode*/) {
    platform::ComboBox& box = Combo11[Index];
    if (box.text().size() > kSmokingDigits) {
        platform::Beep();
        box.setText(box.text().left(kSmokingDigits));
        return;
    }
    Smoking_Index_Show();
}

void TestDataPage::Combo11_KeyPress(int /*Index*/, int& KeyAscii) {
    if (!patients::testdata::smokingKeyPasses(KeyAscii)) {
        KeyAscii = 0;
        platform::Beep();
    }
}

void TestDataPage::Combo11_Click(int /*Index*/) {
    Smoking_Index_Show();
}

// Cigarettes a day times years; empty unless both are whole numbers other than 0.
void TestDataPage::Smoking_Index_Show() {
    bool ok = false;
    Label40[0].setCaption(mainwindow::smokingIndex(Combo11[0].text(), Combo11[1].text(), ok));
}

void TestDataPage::Combo12_KeyPress(int Index, int& KeyAscii) {
    if (!patients::testdata::gradeKeyPasses(Index, KeyAscii)) {
        KeyAscii = 0;
        platform::Beep();
    }
}

// A grade or stage holds one character when typed; a longer text beeps on every key release.
void TestDataPage::Combo12_KeyUp(int Index) {
    platform::ComboBox& box = Combo12[Index];
    if (box.text().size() >= 2) {
        platform::Beep();
        box.setText(box.text().left(kGradeLength));
    }
}

}  // namespace mainwindow
