/*
 * Copies the shown Test_Record to the test-data page and the graph settings.
 * Patient_jizen_file_torikomi assigns the record first, then runs these steps, and renames the
 * file only afterwards. Most values are written twice, to a control and to g_Saved_Test_Fields, so
 * that a later comparison doesn't take imported text for an operator's edit. Anyone adding an
 * editable field here has to set both. The derived captions are worked out from the boxes, so the
 * boxes must be filled first.
 */
#include "common/FieldColours.h"
#include "common/MainWindowGlobals.h"
#include "common/OpenedTestText.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TestDataCheck.h"
#include "graphs/Module1_TrendGraph.h"
#include "live/RtImportFrame.h"
#include "live/RtImportPanel.h"
#include "live/TestDataFields.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestLoad.h"
#include "store/TimeText.h"

using shell::skipOnFailure;
using store::trimBlanks;

namespace live {

// The device, birth date, recording header, comments, lung function and walking distance.
void RtImportPanel::Import_Test_Fields() {
    // This is a reference to the global record, not a copy, so a change to Test_Record shows
    // through it at once.
    const store::Test_Record& r = Test_Record;
    Saved_Test_Fields& saved = g_Saved_Test_Fields;
    f.testData().Label14()->setCaption(trimBlanks(r.Device_Model));
    saved.Label14 = r.Device_Model;
    f.testData().Text2()[5].setText(r.Device_Serial);
    saved.Text2[5] = r.Device_Serial;
    f.testData().Birth_Age_Boxes_From_Record(r);
    f.testData().Label24()[0].setCaption(trimBlanks(r.Reception_Date));
    f.testData().Combo3()->setText(trimBlanks(r.Test_Date));
    saved.Combo3 = trimBlanks(r.Test_Date);
    f.testData().Label24()[1].setCaption(trimBlanks(r.End_Date));
    saved.End_Date = trimBlanks(r.End_Date);
    f.testData().Combo2()->setText(trimBlanks(r.Start_Time));
    saved.Combo2 = trimBlanks(r.Start_Time);
    f.testData().Label24()[2].setCaption(trimBlanks(r.End_Time));
    saved.End_Time = trimBlanks(r.End_Time);
    f.testData().Label24()[3].setCaption(trimBlanks(r.Measure_Time));
    saved.Measuring_Time = trimBlanks(r.Measure_Time);
    g_Sample_Count = r.Sample_Count;

    const QString* comments[] = {&r.Comment, &r.Distance_Lap_Comment, &r.Recovery_Comment,
                                 &r.Target_HR_Comment};
    // Entry i here is the box for comment i above: the lap comment, entry 1, goes to box 4. The
    // two arrays must keep the same order and length.
    const int commentBoxes[] = {0, 4, 6, 7};
    for (int i = 0; i < 4; ++i) {
        f.testData().Text3()[commentBoxes[i]].setText(trimBlanks(*comments[i]));
        saved.Text3[commentBoxes[i]] = trimBlanks(*comments[i]);
    }
    // The order fixes the boxes: FVC in 0, FEV1 in 1 and the percentage in 2. The ratio below
    // reads boxes 0 and 1 by these positions.
    const QString* lung[] = {&r.FVC, &r.FEV1, &r.Pct_FEV1};
    for (int i = 0; i < 3; ++i) {
        f.testData().Text9()[i].setText(trimBlanks(*lung[i]));
        saved.Text9[i] = trimBlanks(*lung[i]);
    }
    bool ok = true;
    const QString ratio =
        mainwindow::fev1Ratio(f.testData().Text9()[0].text(), f.testData().Text9()[1].text(), ok);
    // The caption is replaced only when the ratio could be worked out from the two texts.
    if (ok) {
        f.Label40()[1].setCaption(ratio);
    }
    const QString* scales[] = {&r.MRC_Scale, &r.GOLD_Stage};
    const QString* smoking[] = {&r.Smoking_Per_Day, &r.Smoking_Years};
    // Each pass fills one box of two separate groups: pass 0 sets the MRC scale and the cigarettes
    // per day, pass 1 the GOLD stage and the years. The smoking index below needs both smoking
    // boxes filled.
    for (int i = 0; i < 2; ++i) {
        f.testData().Combo12()[i].setText(trimBlanks(*scales[i]));
        saved.Combo12[i] = trimBlanks(*scales[i]);
        f.testData().Combo11()[i].setText(trimBlanks(*smoking[i]));
        saved.Combo11[i] = trimBlanks(*smoking[i]);
    }
    const QString index = mainwindow::smokingIndex(f.testData().Combo11()[0].text(),
                                                   f.testData().Combo11()[1].text(), ok);
    if (ok) {
        f.Label40()[0].setCaption(index);
    }
    // Box 3 belongs to the same array as the lung function values, but holds the walking distance,
    // so the loop above stops at 2.
    f.testData().Text9()[3].setText(trimBlanks(r.Walk_Distance));
    saved.Text9[3] = trimBlanks(r.Walk_Distance);
    // This runs after the distance is in its box, so that the reference values are worked out with
    // the imported test on show.
    skipOnFailure([&] { f.Yosoku_Walk_distance(); });

    for (int i = 0; i <= 9; ++i) {
        f.testData().Label38()[i].setCaption(QString());
    }
    const std::array<QString*, 10> texts = store::breakTexts(Test_Record);
    // Text i goes to cell i, after restCellText has shaped it for display.
    for (int i = 0; i < 10; ++i) {
        f.testData().Label38()[i].setCaption(
            mainwindow::opening::restCellText(*texts[std::size_t(i)]));
    }
    g_Test_Lap_Form = r.Lap_Form;
    // Form 0 is continuous and any other value counts as single. The caption on both panels and
    // the word kept below follow this one test.
    const bool single = g_Test_Lap_Form != 0;
    const QString lapCaption =
        single ? QStringLiteral("ラップタイム(単回)") : QStringLiteral("ラップタイム(連続)");
    f.SSPanel15()[21].setCaption(lapCaption);
    f.SSPanel15()[49].setCaption(lapCaption);
    g_Test_Lap_Form_Word = single ? QStringLiteral("単回") : QStringLiteral("連続");
}

// The test-data page: blood pressures, test items, blood gases, diagnosis and oxygen.
void RtImportPanel::Import_Test_Data() {
    const store::Test_Record& r = Test_Record;
    Saved_Test_Fields& saved = g_Saved_Test_Fields;
    const QString* pressures[] = {&r.Bp_Pre_Systolic,   &r.Bp_Pre_Diastolic, &r.Bp_Walk_Systolic,
                                  &r.Bp_Walk_Diastolic, &r.Bp_Post_Systolic, &r.Bp_Post_Diastolic};
    for (int i = 0; i < 6; ++i) {
        f.testData().Text12()[i].setText(trimBlanks(*pressures[i]));
        saved.Text12[i] = trimBlanks(*pressures[i]);
    }
    f.Label42()[1].setCaption(trimBlanks(r.Walk_Stop_Text));
    const QString* items[] = {&r.Item_1,  &r.Item_2,  &r.Item_3,  &r.Item_4,  &r.Item_5,
                              &r.Item_6,  &r.Item_7,  &r.Item_8,  &r.Item_9,  &r.Item_10,
                              &r.Item_11, &r.Item_12, &r.Item_13, &r.Item_14, &r.Item_15,
                              &r.Item_16, &r.Item_17, &r.Item_18, &r.Item_19, &r.Item_20};
    for (int k = 1; k <= 20; ++k) {
        // Items 1 to 4 go to boxes 6 to 9 and items 5 to 20 to boxes 13 to 28. The gap, boxes 10
        // to 12, holds the blood gases set below, and boxes 0 to 5 hold the pressures. Item 4
        // gives 4 + 5 = 9, item 5 gives 5 + 8 = 13.
        const int box = k <= 4 ? k + 5 : k + 8;
        f.testData().Text12()[box].setText(trimBlanks(*items[k - 1]));
        saved.Text12[std::size_t(box)] = trimBlanks(*items[k - 1]);
    }
    const QString* gases[] = {&r.Blood_Gas_pH, &r.Blood_Gas_PaO2, &r.Blood_Gas_PaCO2};
    for (int i = 0; i < 3; ++i) {
        f.testData().Text12()[10 + i].setText(trimBlanks(*gases[i]));
        saved.Text12[std::size_t(10 + i)] = trimBlanks(*gases[i]);
    }
    g_Walk_Start_Clock = r.Walk_Start_Clock;
    f.testData().Combo15()->setText(trimBlanks(r.Diagnosis));
    saved.Combo15 = trimBlanks(r.Diagnosis);
    f.testData().Text11()[1].setText(trimBlanks(r.O2_Flow));
    saved.Text11 = trimBlanks(r.O2_Flow);

    g_O2_Use = r.O2_Use;
    // The record's value is used directly as the button index. If no button has that index, the
    // present choice stays.
    if (platform::OptionButton* oxygen = f.testData().Option7().at(g_O2_Use)) {
        oxygen->setValue(true);
    }
    g_Check_O2_Use = r.O2_Use;
    // Value 0 greys and locks the flow box but leaves the text set above in it. Value 1 opens the
    // box, and any other value leaves its state as it was.
    if (r.O2_Use == 0) {
        f.testData().Text11()[1].setBackColor(mainwindow::kNoValueGrey);
        f.testData().Text11()[1].setEnabled(false);
    } else if (r.O2_Use == 1) {
        f.testData().Text11()[1].setBackColor(platform::syscolor::kWindowBackground);
        f.testData().Text11()[1].setEnabled(true);
    }
}

// The graph settings, the kept comparison test and recovery values of the record.
void RtImportPanel::Import_Graph_State() {
    const store::Test_Record& r = Test_Record;
    g_Pre_Rest_Shortfall_Keep = r.Pre_Rest_Shortfall;
    g_Auto_Scale = r.Auto_Scale;
    skipOnFailure(Module1::Graph_Make_Reset);
    // The interval comes from the global, not from the record: a value of 3 is shown as " 3秒".
    f.Label17()[24].setCaption(u' ' + QString::number(g_Sample_Interval) + QStringLiteral("秒"));
    store::restorePastAndRecovery(r);
}

}  // namespace live
