/*
 * Links stored report choices to the window's boxes: the tens of an item are the group and the
 * units the box, so item 27 is box 7 of group 2.
 */
#include "common/ReportChoiceSettings.h"
#include "reports/Form14.h"

void Form14::showReportCheck(int item, int state) {
    groupChecks(item / 10)[item % 10].setValue(state);
}

int Form14::reportCheck(int item) const {
    const platform::ControlArray<platform::CheckBox>* groups[3] = {&Check2, &Check3, &Check4};
    return (*groups[item / 10])[item % 10].value();
}

void Form14::showReportGroup(int group) {
    // A group with no button leaves the choice as it is.
    if (platform::OptionButton* button = Option1.at(group)) {
        button->setValue(true);
    }
}

namespace common {

ReportChoiceSettings& reportChoiceWindow() {
    return Forms::Form14();
}

bool reportChoiceWindowLoaded() {
    return Forms::Form14_Loaded();
}

}  // namespace common
