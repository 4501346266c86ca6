/*
 * Fills the gaps in Label19 from 0 to 14 with hidden labels; existing elements are kept.
 */
#include "mainwindow/Form2.h"

bool Form2::makeReadoutLabels() {
    for (int i = 0; i <= 14; ++i) {
        if (Label19.contains(i)) {
            continue;
        }
        auto* label = new platform::Label(i == 11 ? SSPanel14 : SSPanel13);
        label->setVisible(false);
        Label19.add(i, label);
    }
    return true;
}
