#pragma once

#include "RoadDriver.h"
#include "mainwindow/Form2.h"
#include "patients/Form9.h"

namespace road {

// On the live screen, the patient list opened by its button and the first patient of the list
// chosen by a double click, as the operator chooses whom to measure.
inline void chooseFirstLivePatient(Driver& road) {
    constexpr int kPatientList = 1;
    road.then(
        "live screen",
        [] { return Forms::Form2().isVisible() && Forms::Form2().SSPanel16[1].isEnabled(); },
        [] { press(Forms::Form2().SSPanel16[kPatientList]); });
    road.then(
        "patient list",
        [] { return Forms::Form9().isVisible() && Forms::Form9().vsFlexGrid3->rows() > 1; },
        [] { doubleClickCell(*Forms::Form9().vsFlexGrid3, 1, 2); });
}

}  // namespace road
