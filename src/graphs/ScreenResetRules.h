#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "common/MainWindowGlobals.h"

struct Saved_Test_Fields;

// What the resets of the main window's analysis screen and of the patient headers put back.
namespace graphs {

// The shown patient file stays on screen while it is a pre-registered or RT-capture patient
// file: by the heading of the selected-file panel or by the flags its registration set.
bool keepsPatientFile(const QString& fileHeading, int isPretest, int isRtCapture);

// The bare patient-header captions (index of Label11, caption) in the order they are written,
// every line of the header, so no value of the patient before stays beside the emptied ones;
// index 11 (the measuring time) and 14 (the order number) are the main window's only.
std::vector<std::pair<int, QString>> patientHeaderCaptions();

// The cursor read-out back at its own captions (index of Label19, caption) in writing order;
// the chest and leg panels' captions follow separately.
std::vector<std::pair<int, QString>> readoutCaptions();

// The saved copy of the test fields as an empty test: the empty date and time forms, every other
// copy the unsaved-change check compares empty. The device model's copy is left alone.
void resetSavedTestFields(Saved_Test_Fields& saved);
// Only the copies of the test's own entries (lap times, walking distance), for a patient file
// that stays on screen.
void clearSavedTestEntries(Saved_Test_Fields& saved);

}  // namespace graphs
