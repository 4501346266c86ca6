#include "patients/Form9.h"

#include "shell/Globals.h"
#include "shell/ScreenModeWindow.h"
#include "shell/StandInWindow.h"
#include "store/Globals.h"

PEDION_DEFINE_FORM(Form9)

namespace {

constexpr int kForm9Width = 13080;
constexpr int kForm9Height = 8520;
// Below the bar that the window's own buttons take.
constexpr int kForm9PanelTop = 660;

}  // namespace

// The patient list and its buttons are still to come: the window lets the operator back out of
// it as a stand-in does.
Form9::Form9() {
    setCaption(QStringLiteral("検査前患者情報  登録・選択"));
    setClientSize(kForm9Width, kForm9Height);
    Frame7->setLeftTwips(120);
    Frame7->setTopTwips(kForm9PanelTop);
    shell::fitStandIn(*this);
}

// The lists of the panel are filled and every field and the patient's record fields start
// empty; no calendar is shown.
void Form9::Form_Load() {
    shell::screen::applyScreenMode(*this, *vsElasticLight1, QStringLiteral("Form9"), g_Screen_Mode);
    centre();
    Frame7->Lists_Fill();
    for (platform::ComboBox* field :
         {&Combo1[0], &Combo1[1], &Combo1[2], &Combo1[3], &Combo1[4], Combo2, Combo3, Combo4}) {
        field->setText(QString());
    }
    Text2[0].setText(QString());
    Text3->setText(QString());
    Label58->setCaption(QString());
    Text11[1].setText(QString());
    Option7[0].setValue(true);
    Test_Record.Patient_ID = QString(24, u' ');
    Test_Record.Birth_Year = QString(4, u' ');
    Test_Record.Birth_Month = QString(2, u' ');
    Test_Record.Birth_Day = QString(2, u' ');
    Test_Record.Height = QString(6, u' ');
    Test_Record.Weight = QString(6, u' ');
    Test_Record.Age = QString(4, u' ');
    Test_Record.Department = QString(24, u' ');
    Test_Record.Doctor = QString(20, u' ');
    Test_Record.Therapist = QString(24, u' ');
}
