#pragma once

#include <QString>

// The pre-test registration window (form9) or the patient change window (form15) after the
// program's start-up over a data folder of a few patient files, a patient shown as an operator
// would choose it. Saves a picture of the screen; false when it cannot be saved.
bool shootPatientWindow(const QString& pngPath, int screenMode, const QString& page);
