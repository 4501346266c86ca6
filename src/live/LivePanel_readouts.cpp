#include "common/LiveGlobals.h"
#include "common/OpenedTestText.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "live/LiveReadOutColours.h"
#include "live/TestDataFields.h"
#include "platform/Colors.h"
#include "store/TestRecord.h"

namespace live {

// Every running read-out of the live monitor back to a test that has not begun: the clocks, the
// rest and lap counters, the SpO2 and pulse-rate values with their limit panels and alarms.
// The start and the end of a test go through it, so no test's figures stand beside the next.
void LivePanel::Live_Readouts_Reset() {
    f.Label50()[10].setCaption(QStringLiteral("00:00:00"));
    f.Label50()[8].setCaption(QStringLiteral("経過時間：00:00:00"));
    Label26[0].setCaption(QStringLiteral("00:00"));
    Label26[1].setCaption(QStringLiteral("00:00"));
    f.Frame1()[7].setCaption(QStringLiteral("休憩マーカー ［ 0 ］"));
    Label34[0].setCaption(QString());
    Label41[0].setCaption(QString());
    Label34[0].setForeColor(kSpo2Normal);
    Label41[0].setForeColor(kPulseNormal);
    for (int i = 0; i <= 3; ++i) {
        SSPanel5[i].setBackColor(platform::syscolor::kButtonFace);
    }
    f.Label50()[1].setCaption(QString());
    f.Label50()[46].setCaption(QString());
    f.Label50()[46].setVisible(false);
    g_Spo2_Alarm = 0;
    g_Pulse_Alarm = 0;
    g_Alarm_Delay_Count = 0;
    Reconnect_Count = 0;
}

// The header names the patient this test measures, as the patient boxes hold them.
void LivePanel::Live_Patient_Header() {
    store::Test_Record patient;
    patient.Patient_Name = f.testData().Text2()[1].text();
    patient.Patient_ID = f.testData().Text2()[0].text();
    patient.Doctor = f.testData().Combo4()->text();
    patient.Therapist = f.testData().Combo10()->text();
    patient.Department = f.testData().Combo1()->text();
    for (const mainwindow::opening::HeaderCaption& line :
         mainwindow::opening::patientHeaderCaptions(patient)) {
        if (platform::Label* header = f.Label11().at(line.label)) {
            header->setCaption(line.caption);
        }
    }
}

}  // namespace live
