/*
 * Routes the two sheet buttons through one handler that tells them apart by index.
 */
#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/TestDataCheck.h"
#include "mainwindow/Form2.h"
#include "mainwindow/PanelToggleRules.h"
#include "mainwindow/TestDataPage.h"

namespace mainwindow {

void TestDataPage::wireSheetButtons() {
    connect(&Command4[1], &platform::CommandButton::Click, this, [this] { Command4_Click(1); });
    connect(&Command4[0], &platform::CommandButton::Click, this, [this] { Command4_Click(0); });
}

// "リセット" removes the last diagnosis name; "保 存" saves the shown test.
void TestDataPage::Command4_Click(int Index) {
    switch (Index) {
        case 0:
            Combo15->setText(diagnosisWithoutLastName(Combo15->text()));
            // The global is taken from the box after the edit, so both hold the shortened
            // diagnosis; the global's copy has no blanks around it.
            g_Diagnosis_Text = trimBlanks(Combo15->text());
            break;
        case 1:
            f.Command6_Click();
            break;
        default:
            break;
    }
}

}  // namespace mainwindow
