#pragma once

#include <QApplication>

#include "RoadDriver.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "patients/Form9.h"

namespace road {

// On the live screen, the patient list opened by its button and the first patient of the list
// chosen by a double click, as the operator chooses whom to measure.
inline void chooseFirstLivePatient(Driver& road) {
    constexpr int kPatientList = 1;
    road.then(
        "live screen",
        [] { return Forms::Form2().isVisible() && Forms::Form2().live().SSPanel16[1].isEnabled(); },
        [] { press(Forms::Form2().live().SSPanel16[kPatientList]); });
    // The list is chosen from once the window has come to the front: its activation starts
    // each opening afresh, a choice made before it included.
    road.then(
        "patient list",
        [] {
            Form9& list = Forms::Form9();
            return list.isVisible() && QApplication::activeWindow() == &list &&
                   list.vsFlexGrid3->rows() > 1;
        },
        [] { doubleClickCell(*Forms::Form9().vsFlexGrid3, 1, 2); });
}

}  // namespace road
