#include <QCoreApplication>
#include <QLineEdit>

#include "common/TestItemRules.h"
#include "patients/DeferredCheckRules.h"
#include "patients/PanelKeyRules.h"
#include "patients/PatientPanel.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/KeyCodes.h"

namespace patients {

namespace {

// The text a key goes into: a selection that the key replaces is no part of it.
QString keyedText(const platform::ComboBox& field) {
    const QLineEdit* edit = field.lineEdit();
    if (edit == nullptr || !edit->hasSelectedText()) {
        return field.text();
    }
    return edit->text().remove(edit->selectionStart(), edit->selectedText().size());
}

}  // namespace

void PatientPanel::Combo1_KeyPress(int Index, int& KeyAscii) {
    Birth_Era_Detect();
    if (Index == 3 || Index == 4) {
        // A deferred check already due, or an event already queued, runs before the key is
        // looked at; the virtual clock is not moved on.
        QCoreApplication::processEvents();
    }
    // A character the code page cannot hold is refused like any double-byte one.
    const int code = keys::pageCode(KeyAscii).value_or(-1);
    platform::ComboBox& field = Combo1[Index];
    const keys::ComboKey key =
        keys::comboKey(Index, code, keyedText(field), Era_Index, m_config.calendarTakesKeys);
    for (int i = 0; i < key.beeps; ++i) {
        platform::Beep();
    }
    if (key.text) {
        field.setText(*key.text);
    }
    if (key.swallowed) {
        KeyAscii = 0;
    }
    // Enter has confirmed the field by the full check; nothing is left to look at later.
    if (key.arms && code != platform::keys::kEnter) {
        Pending_Check_Index = Index;
        Timer4->restart(100);
    }
}

void PatientPanel::Timer4_Timer() {
    Timer4->setEnabled(false);
    platform::ComboBox* field = Combo1.at(Pending_Check_Index);
    if (field == nullptr) {
        return;
    }
    const bool wasEmpty = field->text().trimmed().isEmpty();
    apply(*field, deferred::deferredCheck(Pending_Check_Index, field->text(), Era_Index,
                                          platform::clock().today().year()));
    // The "0" put into an emptied year is none of the operator's digits: the next key takes its
    // place instead of being added behind it.
    if (QLineEdit* edit = field->lineEdit(); wasEmpty && edit != nullptr) {
        edit->selectAll();
    }
}

void PatientPanel::Text2_KeyPress(int Index, int& KeyAscii) {
    const std::optional<int> code = keys::pageCode(KeyAscii);
    if (!code || (Index == 0 && !keys::idKeyPasses(*code))) {
        KeyAscii = 0;
        platform::Beep();
    }
}

void PatientPanel::Text3_KeyPress(int& KeyAscii) {
    const std::optional<int> code = keys::pageCode(KeyAscii);
    if (!code || !testitems::ageKeyPasses(*code)) {
        KeyAscii = 0;
        platform::Beep();
    }
}

}  // namespace patients
