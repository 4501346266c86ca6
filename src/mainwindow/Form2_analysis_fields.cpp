#include "analysis/ResultPublishing.h"
#include "common/SkipOnFailure.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"

// The oxygen flow, walking distance, reference distance and achievement, and whether the
// recovery-edit panel is enabled.
void Form2::readMainWindowFields(analysis::PublishInput& in) {
    shell::skipOnFailure([&] { in.oxygen = testData().Text11[1].text(); });
    shell::skipOnFailure([&] { in.distance = testData().Text9[3].text(); });
    shell::skipOnFailure([&] { in.refDistance = testData().Label40[2].caption(); });
    shell::skipOnFailure([&] { in.achievement = testData().Label40[3].caption(); });
    shell::skipOnFailure([&] { in.editPanelEnabled = Frame23[8].enabled(); });
}
