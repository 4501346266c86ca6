/*
 * Lets common settings code work on the long-recording window through the LongRecWindowSettings
 * interface, with the form handing calls on to its pages.
 */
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

bool Form22::windowShown() const {
    return isVisible();
}

// Puts back the same SSPanel2 caption that SSPanel10_Click sets.
void Form22::hideMenuFrames() {
    for (int i = 4; i <= 6; ++i) {
        Frame9[i].setVisible(false);
    }
    SSPanel2[2].setCaption(QStringLiteral("その他項目"));
}

namespace common {

LongRecWindowSettings& longRecWindow() {
    return Forms::Form22();
}

// longRecWindow makes no such check itself.
bool longRecWindowLoaded() {
    return Forms::Form22_Loaded();
}

}  // namespace common

void Form22::F22_Analysis_Refresh() {
    overviewPage().F22_Analysis_Refresh();
}
