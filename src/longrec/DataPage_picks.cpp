#include <optional>
#include <utility>

#include "common/FieldColours.h"
#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/TestDataCheck.h"
#include "longrec/DataPage.h"
#include "patients/TestDataFieldRules.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "store/TimeText.h"

using longrec::DataPage;

namespace testdata = patients::testdata;

namespace {

using platform::keys::kEnter;
constexpr int kForm22SmokingDigits = 3;
constexpr int kForm22GradeLength = 10;

}  // namespace

void DataPage::Pick_GotFocus(platform::ComboBox& field) {
    g_Focus_Text = store::trimBlanks(field.text());
    field.setText(g_Focus_Text);
    field.setBackColor(mainwindow::kFieldFocusColour);
}

// The doctor and physiotherapist fields sit on white; the others on the window background.
void DataPage::Pick_LostFocus(platform::ComboBox& field) {
    const bool white = &field == Combo4 || &field == Combo10;
    field.setBackColor(white ? platform::colour::kWhite : platform::syscolor::kWindowBackground);
}

// Enter walks the fixed chain of the sheet; the staff and diagnosis fields beep after the move.
// The diagnosis field first takes a text the operator typed as its collection. A smoking field
// then checks its length and the index.
void DataPage::Pick_KeyDown(platform::ComboBox& field, int KeyCode) {
    if (KeyCode == kEnter) {
        g_Focus_Text = QStringLiteral("*");
        if (&field == Combo15) {
            if (const std::optional<QString> typed =
                    testdata::diagnosisTyped(Combo15->text(), g_Diagnosis_Text)) {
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
                Fold_Focus(*to);
                if (from == Combo1 || from == Combo4 || from == Combo10 || from == Combo15) {
                    platform::Beep();
                }
                break;
            }
        }
    }
    // The smoking fields see their text before the key's character enters it, so the index
    // follows the typing one key behind.
    if (&field == &Combo11[0] || &field == &Combo11[1]) {
        if (field.text().size() > kForm22SmokingDigits) {
            platform::Beep();
            field.setText(field.text().left(kForm22SmokingDigits));
            return;
        }
        Smoking_Index_Show();
    }
}

// A chosen diagnosis joins the names chosen before.
void DataPage::Combo15_Click() {
    const testdata::DiagnosisText joined =
        testdata::diagnosisPicked(g_Diagnosis_Text, Combo15->text());
    g_Diagnosis_Text = joined.collected;
    Combo15->setText(joined.shown);
}

void DataPage::Combo11_Click(int /*Index*/) {
    Smoking_Index_Show();
}

void DataPage::Combo11_KeyPress(int /*Index*/, int& KeyAscii) {
    if (!testdata::smokingKeyPasses(KeyAscii)) {
        KeyAscii = 0;
        platform::Beep();
    }
}

void DataPage::Smoking_Index_Show() {
    bool ok = false;
    Label40[0].setCaption(mainwindow::smokingIndex(Combo11[0].text(), Combo11[1].text(), ok));
}

void DataPage::Combo12_KeyPress(int Index, int& KeyAscii) {
    if (!testdata::gradeKeyPasses(Index, KeyAscii)) {
        KeyAscii = 0;
        platform::Beep();
    }
}

// A grade or stage holds one character when typed; a longer text beeps on every key release.
void DataPage::Combo12_KeyUp(int Index, int& /*KeyCode*/, int /*Shift*/) {
    platform::ComboBox& box = Combo12[Index];
    if (box.text().size() >= 2) {
        platform::Beep();
        box.setText(box.text().left(kForm22GradeLength));
    }
}
