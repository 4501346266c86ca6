/*
 * Copies a test record into the patient controls and, alongside, into g_Saved_Test_Fields and the
 * check globals for sex and era. Patient_Fields_Follow runs the other two methods in a fixed order
 * and then adds the comment.
 */
#include "common/MainWindowGlobals.h"
#include "mainwindow/TestDataFrame.h"
#include "mainwindow/TestDataPage.h"
#include "patients/PatientFieldRules.h"
#include "store/ShownTest.h"
#include "store/TestRecord.h"
#include "store/TimeText.h"

using store::trimBlanks;

namespace mainwindow {

// The patient boxes, BMI, sex and era of a record just read, with their copies for the change
// check; the ID and the name are shown whole, as a box that lost a character would save it lost.
void TestDataPage::Patient_Boxes_From_Record(const store::Test_Record& r) {
    Saved_Test_Fields& saved = g_Saved_Test_Fields;
    Text2[0].setText(trimBlanks(r.Patient_ID));
    saved.Text2[0] = trimBlanks(r.Patient_ID);
    Text2[1].setText(trimBlanks(r.Patient_Name));
    saved.Text2[1] = trimBlanks(r.Patient_Name);
    Combo4->setText(trimBlanks(r.Doctor));
    saved.Combo4 = trimBlanks(r.Doctor);
    Combo1->setText(trimBlanks(r.Department));
    saved.Combo1 = trimBlanks(r.Department);
    Combo10->setText(trimBlanks(r.Therapist));
    saved.Combo10 = trimBlanks(r.Therapist);
    Text2[8].setText(trimBlanks(r.Weight));
    saved.Text2[8] = trimBlanks(r.Weight);
    Text2[7].setText(trimBlanks(r.Height));
    saved.Text2[7] = trimBlanks(r.Height);
    // Works on the text of the boxes filled above, so height and weight must be set first. Label58
    // in turn must be settled before its caption is copied into Label11 below.
    if (const std::optional<QString> bmi =
            patients::fields::bmiCaption(Text2[7].text(), Text2[8].text())) {
        Label58->setCaption(*bmi);
    }
    f.Label11()[13].setCaption(QStringLiteral("BMI  ：  ") + trimBlanks(Label58->caption()));
    g_Sex = r.Sex;
    // A code that no option carries gives null here: no option is marked, while g_Sex keeps the
    // code from the record.
    if (platform::SSOption* sex = SSOption2.at(g_Sex)) {
        sex->setValue(true);
    }
    g_Check_Sex = g_Sex;
    g_Birth_Era = r.Birth_Era;
    if (platform::SSOption* era = SSOption1.at(g_Birth_Era)) {
        era->setValue(true);
    }
    g_Check_Era = g_Birth_Era;
}

void TestDataPage::Birth_Age_Boxes_From_Record(const store::Test_Record& r) {
    Saved_Test_Fields& saved = g_Saved_Test_Fields;
    const QString* birth[] = {&r.Birth_Year, &r.Birth_Month, &r.Birth_Day};
    for (int i = 0; i < 3; ++i) {
        Text2[2 + i].setText(trimBlanks(*birth[i]));
        saved.Text2[2 + i] = *birth[i];
    }
    // The age shown is the one stored in the record; it does not go through Age_Show.
    Text8->setText(trimBlanks(r.Age));
    saved.Text8 = trimBlanks(r.Age);
}

void TestDataPage::Patient_Fields_Follow(const store::Test_Record& r) {
    Saved_Test_Fields& saved = g_Saved_Test_Fields;
    // This call marks the era option and must come before the birth date is filled in:
    // SSOption1_GotFocus empties the date boxes and the age, so a focus arriving with the
    // selection would otherwise wipe the loaded values.
    Patient_Boxes_From_Record(r);
    Birth_Age_Boxes_From_Record(r);
    Text3[0].setText(trimBlanks(r.Comment));
    saved.Text3[0] = trimBlanks(r.Comment);
}

}  // namespace mainwindow
