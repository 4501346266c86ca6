#pragma once

#include <QString>

#include "patients/FieldOutcome.h"

// The deferred field check of the patient entry panel: a tenth of a second after a key in the
// year, month, day, height or weight field, that field is looked at again as it then stands.
// It only beeps, empties or cuts the field and may put the focus back into it; the full check
// of a value belongs to its confirmation.
namespace patients::deferred {

// Field 0 year (counted in `era`), 1 month, 2 day, 3 height, 4 weight; any other field is left
// alone. `passed` is not used.
FieldOutcome deferredCheck(int field, const QString& text, int era, int currentYear);

}  // namespace patients::deferred
