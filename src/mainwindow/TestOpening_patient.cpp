/*
 * Shows who was tested and when, first in the header captions, then in the editable boxes with
 * their saved copies. Patient data come from Test_Record, while the shown dates, times and length
 * come from the g_Rec_ globals that Open_Read_Files sets, so that read has to succeed first. A
 * test with an end code gets its end time replaced near the end.
 */
#include "analysis/WindowExtremes.h"
#include "common/HistoryGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/OpenedTestText.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "mainwindow/TestOpening.h"
#include "patients/PatientFieldRules.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

using store::trimBlanks;

namespace {

// A text that is no date or clock time stands in the header as it was stored.
QString openHeaderDate(const QString& date) {
    return analysis::headerDate(date).value_or(trimBlanks(date));
}

QString openHeaderClock(const QString& time) {
    return analysis::headerClock(time).value_or(trimBlanks(time));
}

}  // namespace

namespace mainwindow {

// The patient header, the patient and recording fields, and their copies against which leaving
// the page finds edits.
void TestOpening::Open_Patient_Fields() {
    namespace opening = mainwindow::opening;
    const store::Test_Record& r = Test_Record;
    Saved_Test_Fields& saved = g_Saved_Test_Fields;
    for (const auto& [label, caption] : opening::patientHeaderCaptions(r)) {
        f.Label11[label].setCaption(caption);
    }
    f.Label11[14].setCaption(QStringLiteral("ｵｰﾀﾞNo：") + trimBlanks(r.Order_No));
    f.Label11[8].setCaption(opening::weightCaption(r.Weight));
    f.Label11[7].setCaption(opening::heightCaption(r.Height));
    // A stored value other than 0 or 1 leaves the caption as it stands.
    if (r.Sex == 0 || r.Sex == 1) {
        f.Label11[9].setCaption(r.Sex == 0 ? QStringLiteral("性別 ：  男性")
                                           : QStringLiteral("性別 ：  女性"));
    }
    // The era's name is taken from its option button, so a stored era without a button leaves the
    // birth caption unchanged.
    if (const platform::SSOption* era = f.testData().SSOption1.at(r.Birth_Era)) {
        f.Label11[0].setCaption(
            opening::birthCaption(era->caption(), r.Birth_Year, r.Birth_Month, r.Birth_Day));
    }
    f.Label11[10].setCaption(opening::ageCaption(r.Age));
    f.Label11[4].setCaption(QStringLiteral("検査日  ：  ") + openHeaderDate(g_Rec_Start_Date));
    f.Label11[5].setCaption(QStringLiteral("開始時刻 ：  ") + openHeaderClock(g_Rec_Start_Time));
    f.Label11[6].setCaption(QStringLiteral("終了時刻 ：  ") + openHeaderClock(g_Rec_End_Time));

    // Emptied before the record's values go in; a later clear would drop them again. Combo15 gets
    // its diagnosis text in Open_Markers_Items.
    for (platform::ComboBox* combo :
         {f.testData().Combo1, f.testData().Combo4, f.testData().Combo10, f.testData().Combo15}) {
        combo->clear();
    }
    f.testData().Patient_Boxes_From_Record(r);
    f.testData().Label14->setCaption(trimBlanks(r.Device_Model));
    saved.Label14 = r.Device_Model;
    f.testData().Text2[5].setText(r.Device_Serial);
    saved.Text2[5] = r.Device_Serial;
    f.testData().Text2[6].setText(trimBlanks(r.Order_No));
    f.testData().Birth_Age_Boxes_From_Record(r);

    f.testData().Label24[0].setCaption(trimBlanks(r.Reception_Date));
    f.testData().Combo3->setText(trimBlanks(g_Rec_Start_Date));
    saved.Combo3 = r.Test_Date;
    f.testData().Label24[1].setCaption(trimBlanks(g_Rec_End_Date));
    saved.End_Date = r.End_Date;
    f.testData().Combo2->setText(trimBlanks(g_Rec_Start_Time));
    saved.Combo2 = r.Start_Time;
    f.testData().Label24[2].setCaption(trimBlanks(g_Rec_End_Time));
    saved.End_Time = r.End_Time;
    f.testData().Label24[3].setCaption(trimBlanks(g_Rec_Length_Text));
    saved.Measuring_Time = r.Measure_Time;
    // Has to follow the normal end-time lines, which would otherwise overwrite it. The copy above
    // came from the record's own end time, so it is replaced too: with 10:30:00 stored and the
    // code found at 10:12:40, header, label and copy all take 10:12:40.
    if (g_Code260_Found == 1) {
        f.Label11[6].setCaption(QStringLiteral("終了：") + openHeaderClock(Open_Code260_Time));
        f.testData().Label24[2].setCaption(trimBlanks(Open_Code260_Time));
        saved.End_Time = Open_Code260_Time;
    }
    const QString* comments[] = {&r.Comment, &r.Distance_Lap_Comment, &r.Recovery_Comment,
                                 &r.Target_HR_Comment};
    // Pairs by position with the comments above, so the lap comment (i = 1) goes to Text3[4] and
    // the target heart rate comment (i = 3) to Text3[7].
    const int commentBoxes[] = {0, 4, 6, 7};
    for (int i = 0; i < 4; ++i) {
        f.testData().Text3[commentBoxes[i]].setText(trimBlanks(*comments[i]));
        saved.Text3[commentBoxes[i]] = trimBlanks(*comments[i]);
    }
    // Text9[0] and Text9[1] are filled here, while Text9[2] and Text9[3] follow in
    // Open_Lung_Distance_Fields, which also refreshes the ratio read-out.
    f.testData().Text9[0].setText(trimBlanks(r.FVC));
    saved.Text9[0] = trimBlanks(r.FVC);
    f.testData().Text9[1].setText(trimBlanks(r.FEV1));
    saved.Text9[1] = trimBlanks(r.FEV1);
}

}  // namespace mainwindow
