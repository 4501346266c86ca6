#include "graphs/ScreenResetRules.h"
#include "mainwindow/Form2.h"

// Every opening of a test writes the patient header's captions, which the window's first
// showing leaves empty.
std::vector<std::pair<platform::Label*, QString>> Form2::captionsToCome() {
    std::vector<std::pair<platform::Label*, QString>> captions;
    for (const auto& [index, caption] : graphs::patientHeaderCaptions()) {
        if (platform::Label* label = Label11.at(index)) {
            captions.emplace_back(label, caption);
        }
    }
    return captions;
}
