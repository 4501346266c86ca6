#include "reports/Form14.h"

#include <array>

#include "settings/ParamSave.h"
#include "store/ParamGlobals.h"

PEDION_DEFINE_FORM(Form14)

namespace {

void layoutControls(Form14& f) {
    f.setClientSize(9600, 6600);
    // One row of option buttons for the groups, a column of report boxes below each.
    const std::array<const platform::ControlArray<platform::CheckBox>*, 3> groups = {
        &f.Check2, &f.Check3, &f.Check4};
    for (int group = 0; group < 3; ++group) {
        const int left = 240 + 3120 * group;
        f.Option1[group].setGeometryTwips(left, 240, 2880, 360);
        for (int i = 0; i <= 9; ++i) {
            (*groups[group])[i].setGeometryTwips(left, 720 + 480 * i, 2880, 360);
        }
    }
    f.Command5[0].setGeometryTwips(7800, 5880, 1560, 480);
    f.Command5[0].setCaption(QStringLiteral("閉じる"));
}

}  // namespace

Form14::Form14() {
    layoutControls(*this);
    Option1.connectEach(&platform::OptionButton::Click, [this](int i) { Option1_Click(i); });
    Command5.connectEach(&platform::CommandButton::Click, [this](int i) { Command5_Click(i); });
}

void Form14::Option1_Click(int Index) {
    g_Report_Group = Index;
}

void Form14::Command5_Click(int Index) {
    if (Index == 0) {
        Module1::Settings_File_Put();
        hideForm();
    }
}
