/*
 * Fills the lung-function, smoking and walking-distance boxes from Test_Record and puts the same
 * trimmed text into g_Saved_Test_Fields, so box and copy start out equal. The derived read-outs
 * are refreshed between the fills, after the boxes set just before them.
 */
#include "common/MainWindowGlobals.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "mainwindow/TestOpening.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

using store::trimBlanks;

namespace mainwindow {

// Lung function, smoking and walking distance of the opened test, with the read-outs derived
// from what the fields now show.
void TestOpening::Open_Lung_Distance_Fields() {
    const store::Test_Record& r = Test_Record;
    Saved_Test_Fields& saved = g_Saved_Test_Fields;
    f.testData().Text9[2].setText(trimBlanks(r.Pct_FEV1));
    saved.Text9[2] = trimBlanks(r.Pct_FEV1);
    f.testData().Fev1_Ratio_Show();
    f.testData().Combo12[0].setText(trimBlanks(r.MRC_Scale));
    saved.Combo12[0] = trimBlanks(r.MRC_Scale);
    f.testData().Combo12[1].setText(trimBlanks(r.GOLD_Stage));
    saved.Combo12[1] = trimBlanks(r.GOLD_Stage);
    f.testData().Combo11[0].setText(trimBlanks(r.Smoking_Per_Day));
    saved.Combo11[0] = trimBlanks(r.Smoking_Per_Day);
    f.testData().Combo11[1].setText(trimBlanks(r.Smoking_Years));
    saved.Combo11[1] = trimBlanks(r.Smoking_Years);
    f.testData().Smoking_Index_Show();
    f.testData().Text9[3].setText(trimBlanks(r.Walk_Distance));
    // Open_Pages takes this copy again from the box after its lap analysis, because the laps may
    // fill in a distance.
    saved.Text9[3] = trimBlanks(r.Walk_Distance);
    f.testData().Walk_Speeds_Show();
}

}  // namespace mainwindow
