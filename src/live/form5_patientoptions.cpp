/*
 * Keeps the era options (SSOption1) and the sex options (SSOption2) in step with m_Birth_Era and
 * m_Sex. The option with the focus is drawn in light red and the rest in the button text colour.
 * Enter leads from sex to the chosen era and from there to the birth year box.
 */
#include <QString>
#include <cstdint>

#include "live/RtColours.h"
#include "live/form5.h"
#include "patients/PatientFieldRules.h"
#include "platform/Colors.h"

namespace {

constexpr int kOptionEnterKey = 13;

}  // namespace

// A year typed under one era means another date under the next, so the date and age are emptied.
// Code that loads a record has to fill these boxes after checking the era.
void form5::SSOption1_Click(int Index) {
    for (int box : {patients::fields::Year, patients::fields::Month, patients::fields::Day}) {
        Text2[box].setText(QString());
    }
    Text3->setText(QString());
    m_Birth_Era = Index;
}

void form5::SSOption1_GotFocus(int Index) {
    // Repaints the whole group, so the previous option loses its colour without being remembered.
    for (const auto& [i, option] : SSOption1) {
        option->setForeColor(i == Index ? live::rtcolour::kLightRed
                                        : platform::syscolor::kButtonText);
    }
    SSPanel5->setCaption(QString());
}

void form5::SSOption1_KeyDown(int KeyCode) {
    if (KeyCode == kOptionEnterKey) {
        Text2[patients::fields::Year].setFocus();
    }
}

void form5::SSOption1_LostFocus() {
    for (const auto& [i, option] : SSOption1) {
        option->setForeColor(platform::syscolor::kButtonText);
    }
}

// A record being loaded checks the option; the loader has set the sex already.
void form5::SSOption2_Click(int Index) {
    // The flag covers one click: it is reset here, so the next click, made by the user, does
    // change m_Sex.
    if (m_Option_Loading == 1) {
        m_Option_Loading = 0;
        return;
    }
    m_Sex = Index;
    SSPanel5->setCaption(QString());
}

void form5::SSOption2_GotFocus(int Index) {
    Command16[0].setVisible(false);
    Command16[1].setVisible(false);
    SSPanel5->setCaption(QString());
    for (const auto& [i, option] : SSOption2) {
        option->setForeColor(i == Index ? live::rtcolour::kLightRed
                                        : platform::syscolor::kButtonText);
    }
}

void form5::SSOption2_KeyDown(int KeyCode) {
    if (KeyCode == kOptionEnterKey) {
        // Tested for null, so Enter does nothing when m_Birth_Era has no option.
        if (platform::SSOption* era = SSOption1.at(m_Birth_Era)) {
            era->setFocus();
        }
    }
}

void form5::SSOption2_LostFocus() {
    for (const auto& [i, option] : SSOption2) {
        option->setForeColor(platform::syscolor::kButtonText);
    }
}
