/*
 * Shows the merged record's patient data in the header labels and the test-data boxes. Beside most
 * boxes a copy goes into g_Saved_Test_Fields or a check global, which gives later change checks
 * their starting point. A box and its copy therefore have to be set together, or an untouched
 * field would look edited. The four steps run in a fixed order, since the choices step reads boxes
 * that the step before it has filled.
 */
#include "common/MainWindowGlobals.h"
#include "common/OpenedTestText.h"
#include "common/SettingsGlobals.h"
#include "live/RtImportFrame.h"
#include "live/RtImportPanel.h"
#include "live/RtMergeWindow.h"
#include "live/TestDataFields.h"
#include "patients/PatientFieldRules.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace live {

using store::trimBlanks;

namespace {

constexpr std::uint32_t kPatientFlowOffColour = 0xE0E0E0;

void patientHeader(RtImportFrame& f, const store::Test_Record& r) {
    namespace opening = mainwindow::opening;
    for (const auto& [label, caption] : opening::patientHeaderCaptions(r)) {
        f.Label11()[label].setCaption(caption);
    }
    f.Label11()[8].setCaption(opening::valueCaption(
        QStringLiteral("体重："), QStringLiteral("体重："), r.Weight, QStringLiteral(" kg")));
    f.Label11()[7].setCaption(opening::valueCaption(
        QStringLiteral("身長：  "), QStringLiteral("身長："), r.Height, QStringLiteral(" cm")));
    // A value other than 0 or 1 leaves the sex label unchanged.
    if (r.Sex == 0 || r.Sex == 1) {
        f.Label11()[9].setCaption(r.Sex == 0 ? QStringLiteral("性別：  男性")
                                             : QStringLiteral("性別：  女性"));
    }
    // The era's name comes from its button; without that button the birth label is not touched.
    if (const platform::SSOption* era = f.testData().SSOption1().at(r.Birth_Era)) {
        f.Label11()[0].setCaption(
            opening::birthDateCaption(QStringLiteral("生年月日：  "), QStringLiteral("生年月日： "),
                                      era->caption(), r.Birth_Year, r.Birth_Month, r.Birth_Day));
    }
    f.Label11()[10].setCaption(opening::valueCaption(
        QStringLiteral("年齢：  "), QStringLiteral("年齢："), r.Age, QStringLiteral(" 歳")));
    f.testData().Label14()->setCaption(trimBlanks(r.Device_Model));
}

void patientBoxes(RtImportFrame& f, const store::Test_Record& r) {
    Saved_Test_Fields& saved = g_Saved_Test_Fields;
    // The whole name and ID are shown: a field filled to its last byte keeps its last characters.
    f.testData().Text2()[1].setText(trimBlanks(r.Patient_Name));
    // The copy is read back from the box rather than taken from the record, so it equals what the
    // box really holds.
    saved.Text2[1] = f.testData().Text2()[1].text();
    f.testData().Text2()[0].setText(trimBlanks(r.Patient_ID));
    saved.Text2[0] = f.testData().Text2()[0].text();
    // Each combo box is paired with its saved copy, and values below lists the record fields in
    // the same order. A new entry must go into both arrays at the same place, and the loop bound
    // must grow with them.
    const std::pair<platform::ComboBox*, QString*> combos[] = {
        {f.testData().Combo4(), &saved.Combo4},
        {f.testData().Combo10(), &saved.Combo10},
        {f.testData().Combo1(), &saved.Combo1}};
    const QString* values[] = {&r.Doctor, &r.Therapist, &r.Department};
    for (int i = 0; i < 3; ++i) {
        combos[i].first->setText(trimBlanks(*values[i]));
        *combos[i].second = trimBlanks(combos[i].first->text());
    }
    f.testData().Text2()[8].setText(trimBlanks(r.Weight));
    saved.Text2[8] = f.testData().Text2()[8].text();
    f.testData().Text2()[7].setText(trimBlanks(r.Height));
    saved.Text2[7] = f.testData().Text2()[7].text();
    const QString* birth[] = {&r.Birth_Year, &r.Birth_Month, &r.Birth_Day};
    for (int i = 0; i < 3; ++i) {
        // Year, month and day go to boxes 2, 3 and 4.
        f.testData().Text2()[2 + i].setText(trimBlanks(*birth[i]));
        saved.Text2[std::size_t(2 + i)] = *birth[i];
    }
    f.testData().Text8()->setText(trimBlanks(r.Age));
    saved.Text8 = f.testData().Text8()->text();
    saved.Label14 = r.Device_Model;
    f.testData().Text2()[5].setText(r.Device_Serial);
    saved.Text2[5] = r.Device_Serial;
    f.testData().Text3()[0].setText(trimBlanks(r.RT_Comment));
    saved.Text3[0] = f.testData().Text3()[0].text();
    // These boxes are emptied together with their copies, so text from the test shown before does
    // not stay behind.
    for (int i : {4, 6, 7}) {
        f.testData().Text3()[i].setText(QString());
        saved.Text3[std::size_t(i)].clear();
    }
}

void patientChoices(RtImportFrame& f, const store::Test_Record& r) {
    // Height and weight are read from boxes 7 and 8, so patientBoxes must have run. If no BMI
    // comes out, Label58 keeps its text and the header line below repeats it.
    if (const std::optional<QString> bmi = patients::fields::bmiCaption(
            f.testData().Text2()[7].text(), f.testData().Text2()[8].text())) {
        f.testData().Label58()->setCaption(*bmi);
    }
    g_Distance_Formula = r.Ref_Distance_Formula;
    f.Label11()[13].setCaption(QStringLiteral("BMI  ：  ") +
                               trimBlanks(f.testData().Label58()->caption()));
    // The flag is up only while the code itself sets the sex and era buttons, and goes down before
    // the pending events are let through.
    g_Sex_Set_By_Code = 1;
    g_Sex = r.Sex;
    // The button is looked up first, since a code without a button gives null; the globals still
    // take the record's value.
    if (platform::SSOption* sex = f.testData().SSOption2().at(g_Sex)) {
        sex->setValue(true);
    }
    g_Check_Sex = g_Sex;
    g_Birth_Era = r.Birth_Era;
    if (platform::SSOption* era = f.testData().SSOption1().at(g_Birth_Era)) {
        era->setValue(true);
    }
    g_Check_Era = g_Birth_Era;
    g_Sex_Set_By_Code = 0;
    // Waiting events run before the distance is copied, so whatever they change in that box is
    // part of the copy.
    for (int i = 0; i < 4; ++i) {
        platform::DoEvents();
    }
    g_Saved_Test_Fields.Text9[3] = trimBlanks(f.testData().Text9()[3].text());
}

void patientLapsAndOxygen(RtImportFrame& f, const store::Test_Record& r) {
    for (std::size_t k = 1; k <= 20; ++k) {
        // Laps count from 1 in the record and from 0 in the boxes: lap 1 goes to box 0, lap 20 to
        // box 19.
        f.testData().Combo13()[int(k) - 1].setText(trimBlanks(r.RT_Lap_Text[k]));
        g_Saved_Test_Fields.Combo13[k - 1] = trimBlanks(r.RT_Lap_Text[k]);
    }
    f.testData().Text11()[1].setText(trimBlanks(r.RT_O2_Flow));
    g_Saved_Test_Fields.Text11 = trimBlanks(r.RT_O2_Flow);
    g_O2_Use = r.RT_O2_Use;
    if (platform::OptionButton* use = f.testData().Option7().at(g_O2_Use)) {
        use->setValue(true);
    }
    g_Check_O2_Use = r.RT_O2_Use;
    // 0 greys and locks the flow box, 1 opens it, and another value leaves it as it is. The flow
    // text is filled in either way.
    if (g_O2_Use == 0) {
        f.testData().Text11()[1].setBackColor(kPatientFlowOffColour);
        f.testData().Text11()[1].setEnabled(false);
    } else if (g_O2_Use == 1) {
        f.testData().Text11()[1].setBackColor(platform::syscolor::kWindowBackground);
        f.testData().Text11()[1].setEnabled(true);
    }
}

}  // namespace

void RtImportPanel::fillPatient() {
    const store::Test_Record& r = Test_Record;
    patientHeader(f, r);
    patientBoxes(f, r);
    patientChoices(f, r);
    patientLapsAndOxygen(f, r);
}

}  // namespace live
