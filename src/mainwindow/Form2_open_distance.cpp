/*
 * Fills the lung-function, smoking and walking-distance fields from Test_Record and puts the same
 * trimmed text into g_Saved_Test_Fields, so right after opening, the saved copy matches what was
 * put on screen.
 */
#include "common/MainWindowGlobals.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

using store::trimBlanks;

// Lung function, smoking and walking distance of the opened test, with the read-outs derived
// from what the fields now show.
void Form2::Open_Lung_Distance_Fields() {
    const store::Test_Record& r = Test_Record;
    Saved_Test_Fields& saved = g_Saved_Test_Fields;
    testData().Text9[2].setText(trimBlanks(r.Pct_FEV1));
    saved.Text9[2] = trimBlanks(r.Pct_FEV1);
    // Each derived read-out is refreshed only after the fields just above it are set; called
    // earlier, it would work from the texts of the test shown before.
    m_TestData->Fev1_Ratio_Show();
    testData().Combo12[0].setText(trimBlanks(r.MRC_Scale));
    saved.Combo12[0] = trimBlanks(r.MRC_Scale);
    testData().Combo12[1].setText(trimBlanks(r.GOLD_Stage));
    saved.Combo12[1] = trimBlanks(r.GOLD_Stage);
    testData().Combo11[0].setText(trimBlanks(r.Smoking_Per_Day));
    saved.Combo11[0] = trimBlanks(r.Smoking_Per_Day);
    testData().Combo11[1].setText(trimBlanks(r.Smoking_Years));
    saved.Combo11[1] = trimBlanks(r.Smoking_Years);
    m_TestData->Smoking_Index_Show();
    testData().Text9[3].setText(trimBlanks(r.Walk_Distance));
    saved.Text9[3] = trimBlanks(r.Walk_Distance);
    m_TestData->Walk_Speeds_Show();
}
