/*
 * Empties the test data page, in one of two depths. When the shown caption and the two file flags
 * say that a patient file is kept, the entries that belong to the test go and the patient's fields
 * stay; otherwise the patient fields, the test data and the related globals are emptied together.
 * Both paths also bring g_Saved_Test_Fields into line with the emptied page.
 */
#include "analysis/AnalysisGlobals.h"
#include "common/ControlRanges.h"
#include "common/FieldColours.h"
#include "common/MainWindowGlobals.h"
#include "graphs/GraphPanel.h"
#include "graphs/ScreenResetRules.h"
#include "mainwindow/TestDataFrame.h"
#include "mainwindow/TestDataPage.h"
#include "store/ShownTest.h"

namespace {

constexpr int kDistanceBox = 3;

// Borg tables, rest texts, lap times and the walking distance with its reference distance,
// achievement and speeds belong to the test, not to the patient file: a patient file kept for
// the next test brings none of them.
void emptyTestEntries(mainwindow::TestDataPage& page) {
    page.Borg_Tables_Clear();
    common::emptyCaptions(page.Label38, 0, 7);
    common::emptyCombos(page.Combo13, 0, 29);
    page.Text9[kDistanceBox].setText(QString());
    for (const int i : {2, 3, 6, 7}) {
        page.Label40[i].setCaption(QString());
        page.Label40[i].setBackColor(mainwindow::kNoValueGrey);
    }
}

void emptyPatientFields(mainwindow::TestDataPage& page) {
    // The globals are set after the options are selected, so they end at 0 whatever the selection
    // itself sets off.
    page.SSOption2[0].setValue(true);
    g_Sex = 0;
    page.SSOption1[0].setValue(true);
    g_Birth_Era = 0;
    page.Text8->setText(QString());
    page.Label58->setCaption(QString());
    for (const int i : {0, 1, 6, 2, 3, 4}) {
        page.Text2[i].setText(QString());
    }
    page.Combo4->setText(QString());
    page.Text2[7].setText(QString());
    page.Text2[8].setText(QString());
    common::emptyTexts(page.Text3, 0, 7);
    for (platform::ComboBox* combo : {page.Combo1, page.Combo10}) {
        combo->setText(QString());
    }
    common::emptyCombos(page.Combo11, 0, 1);
    common::emptyCombos(page.Combo12, 0, 1);
    page.Combo15->setText(QString());
    // The free items Text12(8) and Text12(9) keep their text.
    for (const int i : {0, 1, 2, 3, 4, 5, 10, 11, 12, 6, 7}) {
        page.Text12[i].setText(QString());
    }
}

void emptyTestData(mainwindow::TestDataFrame& f, mainwindow::TestDataPage& page) {
    emptyTestEntries(page);
    common::emptyTexts(page.Text9, 0, 2);
    for (const int i : {0, 1}) {
        page.Label40[i].setCaption(QString());
    }
    f.Label17()[24].setCaption(QString());
    page.Option7[0].setValue(true);
    page.Text11[0].setText(QString());
    page.Text11[1].setText(QString());
    // Command4(1) ends in the same handler as Command6, so the two save buttons are disabled
    // together.
    f.Command6()->setEnabled(false);
    page.Command4[1].setEnabled(false);
}

}  // namespace

namespace mainwindow {

void TestDataPage::reset() {
    if (graphs::keepsPatientFile(f.Label23()[5].caption(), g_File_Is_Pretest,
                                 g_File_Is_Rt_Capture)) {
        // This path returns early, so the check flags, the walk stop sample and the recovery
        // indexes below keep their values.
        emptyTestEntries(*this);
        graphs::clearSavedTestEntries(g_Saved_Test_Fields);
        return;
    }
    emptyPatientFields(*this);
    emptyTestData(f, *this);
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
