/*
 * Checks a confirmed date, height, weight or calendar field and shows what follows from it.
 * Combo1_Check picks the rule for the field, apply puts the rule's text, beeps and focus request
 * into effect, and a passed value goes on to the age or the body-mass index. A picked calendar
 * instead replaces the year list and empties the age.
 */
#include "common/StoreMessages.h"
#include "patients/BirthFieldRules.h"
#include "patients/BodyFieldRules.h"
#include "patients/PatientFieldRules.h"
#include "patients/PatientPanel.h"
#include "platform/Beep.h"
#include "platform/Clock.h"

namespace patients {

namespace {

int panelYear() {
    return platform::clock().today().year();
}

void panelBeepTimes(int beeps) {
    for (int i = 0; i < beeps; ++i) {
        platform::Beep();
    }
}

}  // namespace

void PatientPanel::apply(platform::ComboBox& field, const FieldOutcome& outcome) {
    // An unchanged text is left alone, so a deferred check that finds nothing to correct does not
    // disturb the caret or selection while the operator types.
    if (field.text() != outcome.text) {
        field.setText(outcome.text);
    }
    panelBeepTimes(outcome.beeps);
    if (outcome.focusBack) {
        field.setFocus();
    }
}

void PatientPanel::Deferred_Check_Drop(int Index) {
    // One timer serves all the Combo1 fields, so it is stopped only when the waiting check is this
    // field's own.
    if (Pending_Check_Index == Index) {
        Timer4->setEnabled(false);
    }
}

void PatientPanel::Combo1_Check(int Index, Trigger trigger) {
    Deferred_Check_Drop(Index);
    platform::ComboBox& field = Combo1[Index];
    switch (Index) {
        case 0: {
            const FieldOutcome year = birth::yearCheck(trigger, field.text(), Era_Index,
                                                       panelYear(), m_config.emptiesCutYearOnEnter);
            apply(field, year);
            if (year.passed) {
                Birth_Date_Check(trigger);
            }
            return;
        }
        case 1:
        case 2: {
            const FieldOutcome part = Index == 1 ? birth::monthCheck(trigger, field.text())
                                                 : birth::dayCheck(trigger, field.text());
            apply(field, part);
            if (part.passed) {
                Birth_Date_Check(trigger);
            }
            return;
        }
        case 3:
        case 4: {
            // A picked measure goes straight to the index; typed text has to pass measureCheck
            // first.
            if (trigger == Trigger::Pick) {
                Bmi_Show();
                return;
            }
            const FieldOutcome measure =
                body::measureCheck(field.text(), Index == 3 ? body::kHeight : body::kWeight);
            apply(field, measure);
            if (measure.passed) {
                Bmi_Show();
            }
            return;
        }
        default:
            // Refilling the list also replaces the year shown, so it is tied to a pick.
            if (trigger == Trigger::Pick) {
                Era_Year_List_Set();
            }
            return;
    }
}

// The age, then a day its month never had, then the warning about a date still to come.
void PatientPanel::Birth_Date_Check(Trigger trigger) {
    // The fields are read again here, so the date is tested with any text that apply has just
    // corrected.
    const birth::DateOutcome date =
        birth::birthDateCheck({Combo1[0].text(), Combo1[1].text(), Combo1[2].text()}, Era_Index,
                              platform::clock().today());
    if (!date.ran) {
        return;
    }
    if (date.age) {
        Text3->setText(*date.age);
    }
    panelBeepTimes(date.beeps);
    if (date.dayEmptied) {
        Combo1[2].setText(QString());
    }
    if (date.future) {
        const bool variant = m_config.variantFutureLineOnEnter && trigger == Trigger::Enter;
        storemessages::notify(
            QStringLiteral(" 生年月日"),
            variant ? QStringLiteral("【  　生年月日の設定に間違いがあります。 　】 ")
                    : QStringLiteral("【  　生年月日の設定に間違いがあります。　　】 "));
    }
}

void PatientPanel::Bmi_Show() {
    // When the two values give no caption, the earlier one stays.
    if (const std::optional<QString> caption =
            patients::fields::bmiCaption(Combo1[3].text(), Combo1[4].text())) {
        Label58->setCaption(*caption);
    }
}

void PatientPanel::Era_Year_List_Set() {
    // The age belonged to the year that is about to be replaced.
    Text3->setText(QString());
    platform::ComboBox& years = Combo1[0];
    years.clear();
    const QStringList entries = birth::eraYearList(Era_Index, panelYear());
    for (const QString& year : entries) {
        years.addItem(year);
    }
    if (!entries.isEmpty()) {
        years.setText(entries.front());
    }
}

void PatientPanel::Sex_Calendar_Clear() {
    // A check still due from the last key would otherwise run after the reset and could put its
    // "0" into the emptied year.
    Timer4->setEnabled(false);
    SSOption2[0].setValue(true);
    Sex_Index = 0;
    Combo1[5].setText(QString());
    Era_Index = 0;
    platform::ComboBox& years = Combo1[0];
    years.clear();
    years.addItems(birth::loadedYearList(panelYear()));
}

}  // namespace patients
