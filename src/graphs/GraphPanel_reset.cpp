#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/ScreenResetRules.h"

namespace graphs {

void GraphPanel::reset() {
    for (const auto& [index, caption] : readoutCaptions()) {
        Label19[index].setCaption(caption);
    }
    SSPanel13->setCaption(QStringLiteral("Borg_"));
    SSPanel14->setCaption(QStringLiteral("下肢部"));
    Label19[4].setCaption(QStringLiteral(" "));
    // The read-out shows again at the first reading of the next test, as in a fresh window.
    for (const auto& [index, caption] : readoutCaptions()) {
        Label19[index].setVisible(false);
    }
    Label19[4].setVisible(false);
    // The cursor lines stand where the last test was read.
    for (const auto& [index, line] : Line6) {
        line->setVisible(false);
    }
    spanViewReset();
    scaleReset();
}

}  // namespace graphs
