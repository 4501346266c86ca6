#include "common/LongRecWindowSettings.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/OverviewPage.h"

void Form22::showItemFrameCaption(int frame, const QString& caption) {
    dataPage().Frame24[frame].setCaption(caption);
}

common::PickListBoxes Form22::pickListBoxes() {
    return {{{3, dataPage().Combo15}}, {}};
}

namespace common {

LongRecWindowSettings& longRecWindow() {
    return Forms::Form22();
}

bool longRecWindowLoaded() {
    return Forms::Form22_Loaded();
}

}  // namespace common

void Form22::F22_Analysis_Refresh() {
    overviewPage().F22_Analysis_Refresh();
}
