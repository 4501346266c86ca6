#include <QLineEdit>
#include "common/FieldColours.h"
#include "common/MainWindowGlobals.h"
#include "common/TestItemRules.h"
#include "patients/PanelKeyRules.h"
#include "patients/PanelTextRules.h"
#include "patients/PatientPanel.h"
#include "platform/Beep.h"
#include "platform/KeyCodes.h"
#include "store/TimeText.h"

namespace patients {

namespace {

using store::trimBlanks;

// Characters of the ID and the name; the record keeps 24 bytes of each.
constexpr int kIdLength = 16;
constexpr int kNameLength = 24;
// Bytes of a department, doctor or physiotherapist.
constexpr int kStaffBytes = 20;

// What the record files cannot hold is dropped with a beep; the rest is held to `limit` bytes
// of code page 932, the way the record field keeps it.
QString panelStoredText(const QString& text, int limit) {
    const texts::Storable storable = texts::storableOnly(text);
    if (storable.dropped) {
        platform::Beep();
    }
    return testitems::fitToByteLimit(storable.text, limit);
}

template <class Box>
void panelFitStored(Box& box, int limit) {
    const QString fitted = panelStoredText(box.text(), limit);
    if (fitted != box.text()) {
        box.setText(fitted);
    }
}

}  // namespace

// The ID takes typing only; the name takes kana. Either becomes the patient-list search key.
void PatientPanel::Text2_Click(int Index) {
    platform::TextBox& box = Text2[Index];
    Input_Mode_Set(box.focusProxy(), Index == 1);
    g_Patient_Search_Key = Index;
    box.setMaxLength(Index == 0 ? kIdLength : kNameLength);
}

void PatientPanel::Text2_GotFocus(int Index) {
    if (Skip_Text2_Focus == 1) {
        Skip_Text2_Focus = 0;
        return;
    }
    platform::TextBox& box = Text2[Index];
    box.setBackColor(mainwindow::kFieldFocusColour);
    if (m_config.searchButtons) {
        Command16[0].setVisible(Index == 0);
        Command16[1].setVisible(Index == 1);
    }
    Text2_Click(Index);
    box.setText(trimBlanks(box.text()));
}

// Enter fits the text to its record field, lets the window check the name against its chosen
// patient, refuses an ID with other characters than letters, digits and blanks, and moves on even
// after a refusal. An ID or a name keeps its "." whole.
void PatientPanel::Text2_KeyDown(int Index, int& KeyCode, int /*Shift*/) {
    if (KeyCode != platform::keys::kEnter) {
        return;
    }
    platform::TextBox& box = Text2[Index];
    box.setText(trimBlanks(box.text()));
    panelFitStored(box, box.maxLength());
    if (m_config.newNameCheck) {
        emit Name_Confirmed();
    }
    if (Index == 0) {
        const QString id = trimBlanks(box.text());
        if (id.isEmpty()) {
            platform::Beep();
        } else if (!texts::idAcceptable(id)) {
            box.setText(QString());
            platform::Beep();
        }
    }
    if (m_config.newNameCheck) {
        emit Store_Allowed(!trimBlanks(Text2[1].text()).isEmpty());
    }
    Enter_Move(&box);
}

// While the operator types a name the store button stays as the name allows: a press on it
// takes the focus, and so confirms the name as leaving the box does, before it stores.
void PatientPanel::Name_Typed() {
    if (m_config.newNameCheck && Text2[1].hasFocus()) {
        emit Store_Allowed(!trimBlanks(Text2[1].text()).isEmpty());
    }
}

// Leaving confirms the field as Enter does; the name is checked again, since a name left by a
// press elsewhere was never confirmed by Enter.
void PatientPanel::Text2_LostFocus(int Index) {
    platform::TextBox& box = Text2[Index];
    panelFitStored(box, box.maxLength());
    box.setBackColor(platform::syscolor::kWindowBackground);
    box.setText(trimBlanks(box.text()));
    if (m_config.newNameCheck) {
        emit Name_Confirmed();
    }
    emit Store_Allowed(true);
}

void PatientPanel::Staff_GotFocus(platform::ComboBox& box) {
    g_Focus_Text = trimBlanks(box.text());
    box.setText(g_Focus_Text);
    box.setBackColor(mainwindow::kFieldFocusColour);
}

void PatientPanel::Staff_Click(platform::ComboBox& box) {
    Input_Mode_Set(box.lineEdit(), true);
}

// Enter settles the text and moves on; the department and the doctor beep after the move.
void PatientPanel::Staff_KeyDown(platform::ComboBox& box, int& KeyCode) {
    if (KeyCode != platform::keys::kEnter) {
        return;
    }
    box.setText(trimBlanks(box.text()));
    panelFitStored(box, kStaffBytes);
    g_Focus_Text = QStringLiteral("*");
    Enter_Move(&box);
    if (&box != Combo3) {
        platform::Beep();
    }
}

void PatientPanel::Staff_LostFocus(platform::ComboBox& box) {
    panelFitStored(box, kStaffBytes);
    box.setBackColor(platform::syscolor::kWindowBackground);
}

void PatientPanel::Text1_GotFocus() {
    Text1->setBackColor(mainwindow::kFieldFocusColour);
}

// Enter settles the comment and moves on to the department instead of breaking the line.
void PatientPanel::Text1_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode != platform::keys::kEnter) {
        Text1->setBackColor(mainwindow::kFieldFocusColour);
        return;
    }
    KeyCode = 0;
    Text1->setText(trimBlanks(Text1->text()));
    Text1->setBackColor(platform::syscolor::kWindowBackground);
    Enter_Move(Text1);
}

void PatientPanel::Text1_LostFocus() {
    Text1->setBackColor(platform::syscolor::kWindowBackground);
}

// The staff and comment fields take any character the record files can hold.
void PatientPanel::Storable_KeyPress(int& KeyAscii) {
    if (!keys::pageCode(KeyAscii)) {
        KeyAscii = 0;
        platform::Beep();
    }
}

}  // namespace patients
