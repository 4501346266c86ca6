#include "longrec/Form22.h"
#include "longrec/OverviewPage.h"

// Every analysis writes the heads of the threshold rows and of the run tables from the settings,
// the same for every recording: their arrows and signs are shaped and drawn ahead.
std::vector<std::pair<platform::Label*, QString>> Form22::captionsToCome() {
    std::vector<std::pair<platform::Label*, QString>> captions = overviewPage().thresholdCaptions();
    const std::vector<std::pair<platform::Label*, QString>> heads =
        overviewPage().runHeadCaptions();
    captions.insert(captions.end(), heads.begin(), heads.end());
    return captions;
}
