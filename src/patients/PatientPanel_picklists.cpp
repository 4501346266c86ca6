/*
 * Ties pick-list indexes 0, 1 and 2 to the department, physiotherapist and doctor boxes, and hands
 * out the Frame7 of each patient window.
 */
#include "common/PickListWindow.h"
#include "patients/Form15.h"
#include "patients/Form9.h"
#include "patients/PatientPanel.h"

namespace patients {

common::PickListBoxes PatientPanel::pickListBoxes() {
    return {{{0, Combo2}, {1, Combo3}, {2, Combo4}}, {}};
}

}  // namespace patients

namespace common {

PickListWindow& registrationPickLists() {
    return *Forms::Form9().Frame7;
}

PickListWindow& patientChangePickLists() {
    return *Forms::Form15().Frame7;
}

}  // namespace common
