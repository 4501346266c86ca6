/*
 * Fills the page from a stored test record and keeps, beside the shown values, copies of the
 * loaded state. showTest drives it: header lines first, then the program-wide recording values,
 * the patient panel and the test data. Most stored text goes through small helpers that write a
 * control and its entry in g_Saved_Test_Fields together. The FEV1 ratio, smoking index and walking
 * speed are worked from the boxes, so those boxes must be filled before the captions are set.
 */
#include "analysis/AnalysisGlobals.h"
#include "analysis/WindowExtremes.h"
#include "common/LiveGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/OpenedTestText.h"
#include "common/SettingsGlobals.h"
#include "common/TestDataCheck.h"
#include "longrec/DataPage.h"
#include "longrec/LongRecDistance.h"
#include "patients/PatientFieldRules.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestRecord.h"
#include "store/TimeText.h"

using longrec::DataPage;
using store::trimBlanks;

namespace {

// Grey of the speed and reference labels while they have nothing to show, and of the flow box
// while it is disabled.
constexpr std::uint32_t kShownGrey = 0xE0E0E0;

// A stored date or clock time that is none stands in the header as it was stored.
QString shownHeaderDate(const QString& date) {
    return analysis::headerDate(date).value_or(trimBlanks(date));
}

QString shownHeaderClock(const QString& time) {
    return analysis::headerClock(time).value_or(trimBlanks(time));
}

// Sets a text box and its saved copy to the trimmed stored text.
void shownText(platform::TextBox& box, QString& saved, const QString& stored) {
    box.setText(trimBlanks(stored));
    saved = trimBlanks(stored);
}

// The combo box counterpart of shownText: box and copy get the same trimmed text, so an untouched
// field compares equal to its copy.
void shownCombo(platform::ComboBox& box, QString& saved, const QString& stored) {
    box.setText(trimBlanks(stored));
    saved = trimBlanks(stored);
}

}  // namespace

// The patient header lines; the BMI line from the record's own height and weight.
void DataPage::Patient_Header_Show(const store::Test_Record& r) {
    namespace opening = mainwindow::opening;
    for (const auto& [label, caption] : opening::patientHeaderCaptions(r)) {
        if (platform::Label* target = Label11.at(label)) {
            target->setCaption(caption);
        }
    }
    Label11[8].setCaption(opening::weightCaption(r.Weight));
    Label11[7].setCaption(opening::heightCaption(r.Height));
    // A sex other than 0 or 1 writes nothing, and the line keeps the caption it had.
    if (r.Sex == 0 || r.Sex == 1) {
        Label11[9].setCaption(r.Sex == 0 ? QStringLiteral("性別 ：  男性")
                                         : QStringLiteral("性別 ：  女性"));
    }
    // The era's name comes from the caption of its option button: Birth_Era 2 gives 昭和, as
    // layoutPatientPanel labels it. A number without an option leaves the birth line as it is.
    if (const platform::SSOption* era = SSOption1.at(r.Birth_Era)) {
        Label11[0].setCaption(
            opening::birthCaption(era->caption(), r.Birth_Year, r.Birth_Month, r.Birth_Day));
    }
    Label11[10].setCaption(opening::ageCaption(r.Age));
    // showTest calls this before the panel boxes are filled, so height and weight come from the
    // record. When no BMI results, the line shows its title alone.
    const QString bmi = patients::fields::bmiCaption(trimBlanks(r.Height), trimBlanks(r.Weight))
                            .value_or(QString());
    Label11[13].setCaption(QStringLiteral("BMI  ：  ") + trimBlanks(bmi));
}

// The ID and the name are shown whole: a box that lost a character would save it lost, and a
// name cut short would make the save write a new test.
void DataPage::Patient_Fields_Show(const store::Test_Record& r) {
    Saved_Test_Fields& saved = g_Saved_Test_Fields;
    shownText(Text2[0], saved.Text2[0], r.Patient_ID);
    shownText(Text2[1], saved.Text2[1], r.Patient_Name);
    shownCombo(*Combo4, saved.Combo4, r.Doctor);
    shownCombo(*Combo1, saved.Combo1, r.Department);
    shownCombo(*Combo10, saved.Combo10, r.Therapist);
    shownText(Text2[8], saved.Text2[8], r.Weight);
    shownText(Text2[7], saved.Text2[7], r.Height);
    // Reads the height and weight boxes set just above and so must follow them; when no BMI
    // results, the label is emptied.
    Label58->setCaption(
        patients::fields::bmiCaption(Text2[7].text(), Text2[8].text()).value_or(QString()));
    g_Sex = r.Sex;
    if (platform::SSOption* sex = SSOption2.at(g_Sex)) {
        sex->setValue(true);
    }
    // SSOption2_Click changes g_Sex but not this copy, which goes on holding the sex as loaded.
    g_Check_Sex = g_Sex;
    g_Birth_Era = r.Birth_Era;
    if (platform::SSOption* era = SSOption1.at(g_Birth_Era)) {
        era->setValue(true);
    }
    // Likewise, focus arriving at an era option changes g_Birth_Era and leaves this copy alone.
    g_Check_Era = g_Birth_Era;
    const QString* birth[] = {&r.Birth_Year, &r.Birth_Month, &r.Birth_Day};
    for (int i = 0; i < 3; ++i) {
        Text2[2 + i].setText(trimBlanks(*birth[i]));
        saved.Text2[2 + i] = *birth[i];
    }
    // The age is shown as stored, not worked out from the birth date; Age_Show does that once a
    // date box has changed.
    shownText(*Text8, saved.Text8, r.Age);
    shownText(Text3[0], saved.Text3[0], r.Comment);
}

// The opened test's header lines, patient panel and test-data sheet, the values the program
// keeps of it, and the saved copies against which the page change finds edits.
void DataPage::showTest(const store::Test_Record& r) {
    Saved_Test_Fields& saved = g_Saved_Test_Fields;
    Patient_Header_Show(r);
    Label11[4].setCaption(QStringLiteral("検査日  ：  ") + shownHeaderDate(r.Test_Date));
    Label11[5].setCaption(QStringLiteral("開始時刻 ：  ") + shownHeaderClock(r.Start_Time));
    Label11[6].setCaption(QStringLiteral("終了時刻 ：  ") + shownHeaderClock(r.End_Time));

    g_Rec_Start_Date = r.Test_Date;
    g_Rec_End_Date = r.End_Date;
    g_Rec_Start_Time = r.Start_Time;
    g_Rec_End_Time = r.End_Time;
    g_Rec_Length_Text = r.Measure_Time;
    g_Sample_Count = r.Sample_Count;
    // An interval stored as 0 becomes 4, so g_Sample_Interval is not 0 once this line has run;
    // other values pass unchanged.
    g_Sample_Interval = r.Interval_Sec == 0 ? 4 : r.Interval_Sec;

    // Cleared before any of the four gets its text: Patient_Fields_Show sets three of them next,
    // and the diagnosis follows near the end.
    for (platform::ComboBox* combo : {Combo1, Combo4, Combo10, Combo15}) {
        combo->clear();
    }
    Patient_Fields_Show(r);
    // Must be set before walkSpeedLine is called below, which takes it together with the distance.
    g_Walk_Minutes = r.Walk_Minutes;
    Label14->setCaption(trimBlanks(r.Device_Model));
    saved.Label14 = r.Device_Model;
    Text2[5].setText(r.Device_Serial);
    saved.Text2[5] = r.Device_Serial;
    saved.Combo3 = r.Test_Date;
    saved.End_Date = r.End_Date;
    saved.Combo2 = r.Start_Time;
    saved.End_Time = r.End_Time;
    saved.Measuring_Time = r.Measure_Time;

    shownText(Text9[0], saved.Text9[0], r.FVC);
    shownText(Text9[1], saved.Text9[1], r.FEV1);
    shownText(Text9[2], saved.Text9[2], r.Pct_FEV1);
    // The call reports through this flag whether the two boxes gave a ratio; if it comes back
    // false, Label40(1) is not written.
    bool numbers = true;
    const QString ratio = mainwindow::fev1Ratio(Text9[0].text(), Text9[1].text(), numbers);
    if (numbers) {
        Label40[1].setCaption(ratio);
    }
    shownCombo(Combo12[0], saved.Combo12[0], r.MRC_Scale);
    shownCombo(Combo12[1], saved.Combo12[1], r.GOLD_Stage);
    shownCombo(Combo11[0], saved.Combo11[0], r.Smoking_Per_Day);
    shownCombo(Combo11[1], saved.Combo11[1], r.Smoking_Years);
    const QString index = mainwindow::smokingIndex(Combo11[0].text(), Combo11[1].text(), numbers);
    if (numbers) {
        Label40[0].setCaption(index);
    }

    shownText(Text9[3], saved.Text9[3], r.Walk_Distance);
    // Without a distance there is no speed, so both speed captions are emptied and all four result
    // labels turn grey. The captions of labels 2 and 3 are not written here;
    // Yosoku_Walk_distance22 sets them.
    if (trimBlanks(Text9[3].text()).isEmpty()) {
        Label40[6].setCaption(QString());
        Label40[7].setCaption(QString());
        for (int i : {6, 7, 2, 3}) {
            Label40[i].setBackColor(kShownGrey);
        }
    } else {
        const longrec::SpeedLine speed = longrec::walkSpeedLine(Text9[3].text(), g_Walk_Minutes);
        Label40[6].setCaption(speed.perMinute);
        Label40[7].setCaption(speed.perHour);
        for (int i : {6, 7}) {
            Label40[i].setBackColor(platform::syscolor::kWindowBackground);
        }
        // The reference and achievement labels lose their grey only if g_Show_Ref_Distance is 1,
        // even when a distance is stored.
        for (int i : {2, 3}) {
            Label40[i].setBackColor(g_Show_Ref_Distance == 1 ? platform::syscolor::kWindowBackground
                                                             : kShownGrey);
        }
    }

    g_Test_Lap_Form = r.Lap_Form;
    // The order must match the box numbers of layoutTestSheet: before, during and after the walk,
    // each systolic then diastolic, so box 4 holds the systolic value after the walk.
    const QString* pressures[] = {&r.Bp_Pre_Systolic,   &r.Bp_Pre_Diastolic, &r.Bp_Walk_Systolic,
                                  &r.Bp_Walk_Diastolic, &r.Bp_Post_Systolic, &r.Bp_Post_Diastolic};
    for (int i = 0; i < 6; ++i) {
        shownText(Text12[i], saved.Text12[std::size_t(i)], *pressures[i]);
    }
    g_Walk_Stop_Sample = r.Walk_Stop_Sample;
    // A blank stop text gives an empty stop time and is not passed to walkStopClock.
    g_Walk_Stop_Time = trimBlanks(r.Walk_Stop_Text).isEmpty()
                           ? QString()
                           : mainwindow::opening::walkStopClock(trimBlanks(r.Walk_Stop_Text));
    g_Live_Sample_No = r.RT_Elapsed_Sec;
    // The loop runs to the size of g_Comment_Time, so Mark_Samples must have at least as many
    // entries.
    for (std::size_t i = 0; i < g_Comment_Time.size(); ++i) {
        g_Comment_Time[i] = r.Mark_Samples[i];
    }
    g_Lap_Cmp_Index = 0;

    const QString* items[] = {&r.Item_1,  &r.Item_2,  &r.Item_3,  &r.Item_4,  &r.Item_5,
                              &r.Item_6,  &r.Item_7,  &r.Item_8,  &r.Item_9,  &r.Item_10,
                              &r.Item_11, &r.Item_12, &r.Item_13, &r.Item_14, &r.Item_15,
                              &r.Item_16, &r.Item_17, &r.Item_18, &r.Item_19, &r.Item_20};
    // Boxes 0 to 5 hold blood pressure and 10 to 12 the blood gases, so the items go around them:
    // item 4 (k = 3) lands in box 9, item 5 (k = 4) in box 13 and item 20 in box 28.
    // layoutTestItems places the boxes by boxOfFreeItem, and both mappings must agree.
    for (int k = 0; k < 20; ++k) {
        const int box = k < 4 ? 6 + k : 9 + k;
        shownText(Text12[box], saved.Text12[std::size_t(box)], *items[k]);
    }
    shownText(Text12[10], saved.Text12[10], r.Blood_Gas_pH);
    shownText(Text12[11], saved.Text12[11], r.Blood_Gas_PaO2);
    shownText(Text12[12], saved.Text12[12], r.Blood_Gas_PaCO2);
    shownCombo(*Combo15, saved.Combo15, r.Diagnosis);
    shownText(Text11[1], saved.Text11, r.O2_Flow);

    g_O2_Use = r.O2_Use;
    g_Check_O2_Use = r.O2_Use;
    if (platform::OptionButton* oxygen = Option7.at(r.O2_Use)) {
        oxygen->setValue(true);
    }
    // The flow box can be typed in only when oxygen is used (1). A value other than 0 or 1 leaves
    // its state and colour as they were.
    if (r.O2_Use == 0 || r.O2_Use == 1) {
        Text11[1].setEnabled(r.O2_Use == 1);
        Text11[1].setBackColor(r.O2_Use == 1 ? platform::syscolor::kWindowBackground : kShownGrey);
    }
}
