#include "analysis/AnalysisGlobals.h"
#include "common/ControlRanges.h"
#include "graphs/GraphPanel.h"
#include "graphs/ScreenResetRules.h"
#include "mainwindow/FieldColours.h"
#include "mainwindow/Form2.h"
#include "mainwindow/MainWindowGlobals.h"
#include "mainwindow/TestDataPage.h"
#include "store/ShownTest.h"

namespace {

constexpr int kDistanceBox = 3;

// Borg tables, rest texts, lap times and the walking distance with its reference distance,
// achievement and speeds belong to the test, not to the patient file: a patient file kept for
// the next test brings none of them.
void emptyTestEntries(Form2& f) {
    f.testData().Borg_Tables_Clear();
    common::emptyCaptions(f.testData().Label38, 0, 7);
    common::emptyCombos(f.testData().Combo13, 0, 29);
    f.testData().Text9[kDistanceBox].setText(QString());
    for (const int i : {2, 3, 6, 7}) {
        f.Label40[i].setCaption(QString());
        f.Label40[i].setBackColor(mainwindow::kNoValueGrey);
    }
}

void emptyPatientFields(Form2& f) {
    f.testData().SSOption2[0].setValue(true);
    g_Sex = 0;
    f.testData().SSOption1[0].setValue(true);
    g_Birth_Era = 0;
    f.testData().Text8->setText(QString());
    f.testData().Label58->setCaption(QString());
    for (const int i : {0, 1, 6, 2, 3, 4}) {
        f.testData().Text2[i].setText(QString());
    }
    f.testData().Combo4->setText(QString());
    f.testData().Text2[7].setText(QString());
    f.testData().Text2[8].setText(QString());
    common::emptyTexts(f.testData().Text3, 0, 7);
    for (platform::ComboBox* combo : {f.testData().Combo1, f.testData().Combo10}) {
        combo->setText(QString());
    }
    common::emptyCombos(f.testData().Combo11, 0, 1);
    common::emptyCombos(f.testData().Combo12, 0, 1);
    f.testData().Combo15->setText(QString());
    // The free items Text12(8) and Text12(9) keep their text.
    for (const int i : {0, 1, 2, 3, 4, 5, 10, 11, 12, 6, 7}) {
        f.testData().Text12[i].setText(QString());
    }
}

void emptyTestData(Form2& f) {
    emptyTestEntries(f);
    common::emptyTexts(f.testData().Text9, 0, 2);
    for (const int i : {0, 1}) {
        f.Label40[i].setCaption(QString());
    }
    f.Label17[24].setCaption(QString());
    f.testData().Option7[0].setValue(true);
    f.testData().Text11[0].setText(QString());
    f.testData().Text11[1].setText(QString());
    f.graph().Command6->setEnabled(false);
    f.testData().Command4[1].setEnabled(false);
}

}  // namespace

namespace mainwindow {

void TestDataPage::reset() {
    if (graphs::keepsPatientFile(f.Label23[5].caption(), g_File_Is_Pretest, g_File_Is_Rt_Capture)) {
        emptyTestEntries(f);
        graphs::clearSavedTestEntries(g_Saved_Test_Fields);
        return;
    }
    emptyPatientFields(f);
    emptyTestData(f);
    graphs::resetSavedTestFields(g_Saved_Test_Fields);
    g_Check_Sex = 0;
    g_Check_Era = 0;
    g_Check_O2_Use = 0;
    g_Walk_Stop_Sample = 0;
    g_Spo2_Recovery_Index = 0;
    g_Pulse_Recovery_Index = 0;
    g_Borg_Chest_Values.fill(0);
    g_Borg_Leg_Values.fill(0);
}

}  // namespace mainwindow
