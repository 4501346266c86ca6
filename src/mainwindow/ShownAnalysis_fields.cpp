#include "analysis/ResultPublishing.h"
#include "common/SkipOnFailure.h"
#include "mainwindow/Form2.h"
#include "mainwindow/ShownAnalysis.h"
#include "mainwindow/TestDataPage.h"

namespace mainwindow {

// The oxygen flow, walking distance, reference distance and achievement, and whether the
// recovery-edit panel is enabled.
void ShownAnalysis::readMainWindowFields(analysis::PublishInput& in) {
    shell::skipOnFailure([&] { in.oxygen = f.testData().Text11[1].text(); });
    shell::skipOnFailure([&] { in.distance = f.testData().Text9[3].text(); });
    shell::skipOnFailure([&] { in.refDistance = f.testData().Label40[2].caption(); });
    shell::skipOnFailure([&] { in.achievement = f.testData().Label40[3].caption(); });
    shell::skipOnFailure([&] { in.editPanelEnabled = f.Frame23[8].enabled(); });
}

}  // namespace mainwindow
