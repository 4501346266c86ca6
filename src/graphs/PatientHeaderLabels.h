#pragma once

#include "platform/Controls.h"

// The patient header the main window and the long-recording window both show.
namespace graphs {

// The header's lines back at their bare captions; index 11 (the measuring-time caption) exists
// on the main window only.
void patientHeaderCaptionsReset(const platform::ControlArray<platform::Label>& header);
// The header's value lines emptied.
void patientHeaderValuesEmpty(const platform::ControlArray<platform::Label>& values);

}  // namespace graphs
