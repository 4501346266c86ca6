#include "longrec/Form22.h"
#include "longrec/OverviewPage.h"

// Every analysis writes the heads of the threshold rows and of the run tables from the settings,
// the same for every recording: their arrows and signs are shaped and drawn ahead.
std::vector<std::pair<platform::Label*, QString>> Form22::captionsToCome() {
    std::vector<std::pair<platform::Label*, QString>> captions = overviewPage().thresholdCaptions();
    for (const auto& caption : overviewPage().runHeadCaptions()) {
        captions.push_back(caption);
    }
    return captions;
}
