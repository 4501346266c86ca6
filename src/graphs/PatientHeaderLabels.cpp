/*
 * Puts the shared patient header back to its blank state, captions and values separately.
 */
#include "graphs/PatientHeaderLabels.h"

#include "graphs/ScreenResetRules.h"

namespace graphs {

void patientHeaderCaptionsReset(const platform::ControlArray<platform::Label>& header) {
    for (const auto& [index, caption] : patientHeaderCaptions()) {
        // A window that lacks a label gets null for its index, and that caption is skipped.
        if (platform::Label* label = header.at(index)) {
            label->setCaption(caption);
        }
    }
}

void patientHeaderValuesEmpty(const platform::ControlArray<platform::Label>& values) {
    for (const int i : {6, 23, 24}) {
        values[i].setCaption(QString());
    }
}

}  // namespace graphs
