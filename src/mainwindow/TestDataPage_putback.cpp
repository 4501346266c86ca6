#include <tuple>

#include "common/MainWindowGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TestDataCheck.h"
#include "graphs/Module1_LapPage.h"
#include "mainwindow/EntryFieldsTake.h"
#include "mainwindow/Module1_RefDistance.h"
#include "mainwindow/TestDataFrame.h"
#include "mainwindow/TestDataPage.h"
#include "patients/PatientFieldRules.h"
#include "platform/Colors.h"
#include "store/ShownTest.h"

namespace {

QString borgText(double value) {
    return QString::number(value, 'g', 15);
}

}  // namespace

namespace mainwindow {

// Takes the copies the unsaved-change check compares from the fields as they stand, trimmed,
// and brings the captions derived from them up to date. The texts are kept whole: a copy cut
// short would count as a change and be put back cut.
void TestDataPage::Check_Set() {
    Saved_Test_Fields& saved = g_Saved_Test_Fields;
    for (const int i : {0, 1}) {
        saved.Text2[i] = trimBlanks(Text2[i].text());
    }
    saved.Combo4 = trimBlanks(Combo4->text());
    saved.Combo1 = trimBlanks(Combo1->text());
    saved.Combo10 = trimBlanks(Combo10->text());
    for (const int i : {8, 7, 5}) {
        saved.Text2[i] = trimBlanks(Text2[i].text());
    }
    // A height or weight that is no number leaves the BMI as it was.
    if (const std::optional<QString> bmi =
            patients::fields::bmiCaption(Text2[7].text(), Text2[8].text())) {
        Label58->setCaption(*bmi);
    }
    Module1::Yosoku_Walk_distance();
    f.Label11()[13].setCaption(QStringLiteral("BMI  ：  ") + trimBlanks(Label58->caption()));
    g_Check_Sex = g_Sex;
    g_Check_Era = g_Birth_Era;
    for (const int i : {0, 1}) {
        SSOption2[i].setForeColor(platform::syscolor::kButtonText);
        SSOption1[i].setForeColor(platform::syscolor::kButtonText);
    }

    for (const int i : {2, 3, 4}) {
        saved.Text2[i] = trimBlanks(Text2[i].text());
    }
    saved.Text8 = trimBlanks(Text8->text());
    saved.Combo3 = trimBlanks(Combo3->text());
    saved.End_Date = trimBlanks(Label24[1].caption());
    saved.Combo2 = trimBlanks(Combo2->text());
    saved.End_Time = trimBlanks(Label24[2].caption());
    saved.Measuring_Time = trimBlanks(Label24[3].caption());
    for (const int i : {0, 4, 6, 7}) {
        saved.Text3[i] = trimBlanks(Text3[i].text());
    }
    for (const int i : {0, 1, 2}) {
        saved.Text9[i] = trimBlanks(Text9[i].text());
    }
    // A lung or smoking value that is no number leaves its caption as it was.
    bool ok = true;
    const QString ratio = fev1Ratio(Text9[0].text(), Text9[1].text(), ok);
    if (ok) {
        Label40[1].setCaption(ratio);
    }
    for (const int i : {0, 1}) {
        saved.Combo12[i] = trimBlanks(Combo12[i].text());
    }
    for (const int i : {0, 1}) {
        saved.Combo11[i] = trimBlanks(Combo11[i].text());
    }
    const QString index = smokingIndex(Combo11[0].text(), Combo11[1].text(), ok);
    if (ok) {
        Label40[0].setCaption(index);
    }

    saved.Text9[3] = trimBlanks(Text9[3].text());
    saved.Combo15 = trimBlanks(Combo15->text());
    // Blood pressures, test items 1 to 4, blood gases and the free items 5 to 20.
    for (int i = 0; i <= 28; ++i) {
        saved.Text12[i] = trimBlanks(Text12[i].text());
    }
    for (int i = 0; i <= 29; ++i) {
        saved.Combo13[i] = trimBlanks(Combo13[i].text());
    }
    saved.Text11 = trimBlanks(Text11[1].text());
    g_Check_O2_Use = g_O2_Use;
    for (const int i : {0, 1}) {
        Option7[i].setForeColor(platform::syscolor::kButtonText);
    }

    for (int i = 0; i < kBorgSlots; ++i) {
        for (auto [table, values, unrated] :
             {std::tuple{&Text10, &g_Borg_Chest_Values, &saved.Borg_Chest_Unrated},
              std::tuple{&Text14, &g_Borg_Leg_Values, &saved.Borg_Legs_Unrated}}) {
            const QString text = trimBlanks((*table)[i].text());
            (*unrated)[std::size_t(i)] = text.isEmpty();
            // A minute without a rating stays empty and is kept as 0; a box that holds no number
            // keeps the value it had.
            bool number = text.isEmpty();
            const double value = number ? 0.0 : text.toDouble(&number);
            if (number) {
                (*values)[i] = value;
            }
        }
    }
}

// "キャンセル" of the question: the fields take their copies again, every test item among them.
// False when a lung or smoking value is no 16-bit number: the putting back ends there and so
// does the page switch.
bool TestDataPage::Test_Data_Put_Back() {
    const Saved_Test_Fields& saved = g_Saved_Test_Fields;
    putBackPatientTexts(*this, saved);

    if (SSOption2.contains(g_Check_Sex)) {
        SSOption2[g_Check_Sex].setValue(true);
    }
    for (const int i : {0, 1}) {
        SSOption2[i].setForeColor(platform::syscolor::kButtonText);
    }
    if (SSOption1.contains(g_Check_Era)) {
        SSOption1[g_Check_Era].setValue(true);
    }
    for (const int i : {0, 1}) {
        SSOption1[i].setForeColor(platform::syscolor::kButtonText);
    }
    Label14->setCaption(saved.Label14);
    for (const int i : {5, 2, 3, 4}) {
        Text2[i].setText(saved.Text2[i]);
    }

    Text8->setText(trimBlanks(saved.Text8));
    Combo3->setText(trimBlanks(saved.Combo3));
    Label24[1].setCaption(trimBlanks(saved.End_Date));
    Combo2->setText(trimBlanks(saved.Combo2));
    Label24[2].setCaption(trimBlanks(saved.End_Time));
    Label24[3].setCaption(trimBlanks(saved.Measuring_Time));
    for (const int i : {0, 4, 6, 7}) {
        Text3[i].setText(trimBlanks(saved.Text3[i]));
    }
    for (const int i : {0, 1, 2}) {
        Text9[i].setText(trimBlanks(saved.Text9[i]));
    }
    bool ok = true;
    const QString ratio = fev1Ratio(Text9[0].text(), Text9[1].text(), ok);
    if (!ok) {
        return false;
    }
    Label40[1].setCaption(ratio);
    Module1::Yosoku_Walk_distance();
    for (const int i : {0, 1}) {
        Combo12[i].setText(trimBlanks(saved.Combo12[i]));
    }
    for (const int i : {0, 1}) {
        Combo11[i].setText(trimBlanks(saved.Combo11[i]));
    }
    const QString index = smokingIndex(Combo11[0].text(), Combo11[1].text(), ok);
    if (!ok) {
        return false;
    }
    Label40[0].setCaption(index);

    Text9[3].setText(trimBlanks(saved.Text9[3]));
    Combo15->setText(trimBlanks(saved.Combo15));
    for (int i = 0; i <= 5; ++i) {
        Text12[i].setText(trimBlanks(saved.Text12[i]));
    }
    for (int i = 0; i <= 29; ++i) {
        Combo13[i].setText(trimBlanks(saved.Combo13[i]));
    }
    shell::skipOnFailure(Module1::Lap_Speed_Analysis);
    f.Label42()[1].setCaption(trimBlanks(Test_Record.Walk_Stop_Text));
    for (int i = 6; i <= 28; ++i) {
        Text12[i].setText(trimBlanks(saved.Text12[i]));
    }
    Text11[1].setText(trimBlanks(saved.Text11));

    if (Option7.contains(g_Check_O2_Use)) {
        Option7[g_Check_O2_Use].setValue(true);
    }
    for (const int i : {0, 1}) {
        Option7[i].setForeColor(platform::syscolor::kButtonText);
    }
    for (int i = 0; i < kBorgSlots; ++i) {
        Text10[i].setText(saved.Borg_Chest_Unrated[std::size_t(i)]
                              ? QString()
                              : borgText(g_Borg_Chest_Values[i]));
        Text14[i].setText(saved.Borg_Legs_Unrated[std::size_t(i)] ? QString()
                                                                  : borgText(g_Borg_Leg_Values[i]));
    }
    return true;
}

}  // namespace mainwindow
