#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "live/RtImportFrame.h"
#include "live/RtImportPanel.h"
#include "live/RtImportText.h"
#include "live/TestDataFields.h"
#include "patients/PatientFieldRules.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestSave.h"
#include "store/TimeText.h"

using store::trimBlanks;

namespace {

constexpr std::uint32_t kImportPatientPretest = 0xC0;
constexpr std::uint32_t kImportPatientRtCapture = 0x8000;

// Captions of the window that exist on some of its pages only.
void importPatientCaption(platform::ControlArray<platform::Label>& labels, int index,
                          const QString& text) {
    if (platform::Label* label = labels.at(index)) {
        label->setCaption(text);
    }
}

// "開始時刻：  " and the like with a time of day written "hh:mm:ss"; a text that is no time
// stands as it is.
QString importPatientClock(const QString& prefix, const QString& time) {
    return prefix + store::formatTimeText(trimBlanks(time));
}

}  // namespace

namespace live {

// The file-kind label tells the patient file apart from a measured test.
void RtImportPanel::Import_Kind_Caption() {
    platform::Label& kind = f.Label23()[5];
    kind.setVisible(true);
    kind.setForeColor(platform::colour::kBlack);
    if (g_File_Is_Pretest == 1) {
        kind.setForeColor(kImportPatientPretest);
        kind.setCaption(store::shownKindCaption(store::ShownKind::PreRegistered));
    } else if (g_File_Is_Rt_Capture == 1) {
        kind.setForeColor(kImportPatientRtCapture);
        kind.setCaption(store::shownKindCaption(store::ShownKind::RtCapture));
    }
}

// The protocol, the patient header and the patient boxes with their change-check copies.
void RtImportPanel::Import_Patient_Fields() {
    const store::Test_Record& r = Test_Record;
    g_Walk_Start_Time_Text = trimBlanks(r.RT_Walk_Start_Time);
    g_Pre_Rest_Minutes = trimBlanks(r.Pre_Rest_Minutes);
    g_Walk_Minutes = trimBlanks(r.Walk_Minutes);
    g_Post_Rest_Minutes = trimBlanks(r.Post_Rest_Minutes);
    f.Label15()[0].setCaption(live::importPhaseCaption(g_Pre_Rest_Minutes));
    f.Label15()[1].setCaption(live::importPhaseCaption(g_Walk_Minutes));
    f.Label15()[3].setCaption(live::importPhaseCaption(g_Post_Rest_Minutes));

    const platform::SSOption* eraButton = f.testData().SSOption1().at(r.Birth_Era);
    const live::ImportHeader header =
        live::importHeader(r, eraButton ? eraButton->caption() : QString());
    f.Label11()[1].setCaption(header.name);
    f.Label11()[2].setCaption(header.id);
    f.Label11()[3].setCaption(header.doctor);
    f.Label11()[15].setCaption(header.therapist);
    f.Label11()[12].setCaption(header.department);
    f.Label11()[14].setCaption(header.orderNo);
    f.Label11()[8].setCaption(header.weight);
    f.Label11()[7].setCaption(header.height);
    if (header.sex) {
        f.Label11()[9].setCaption(*header.sex);
    }
    // A calendar without its button names no era: the birth line stays as it was.
    if (eraButton) {
        f.Label11()[0].setCaption(header.birth);
    }
    f.Label11()[10].setCaption(header.age);
    f.testData().Label24()[0].setCaption(trimBlanks(r.Reception_Date));

    g_Rec_Start_Date = r.Test_Date;
    f.Label11()[4].setCaption(QStringLiteral("検査日：  ") + trimBlanks(r.Test_Date));
    g_Import_Test_Date = trimBlanks(r.Test_Date);
    g_Rec_End_Date = r.End_Date;
    g_Rec_Start_Time = r.Start_Time;
    f.Label11()[5].setCaption(importPatientClock(QStringLiteral("開始時刻：  "), r.Start_Time));
    g_Rec_End_Time = r.End_Time;
    f.Label11()[6].setCaption(importPatientClock(QStringLiteral("終了時刻：  "), r.End_Time));
    g_Rec_Length_Text = r.Measure_Time;
    importPatientCaption(f.Label11(), 11, QStringLiteral("測定時間：  "));
    importPatientCaption(f.Label17(), 6, QStringLiteral("hh:mm:ss "));
    importPatientCaption(f.Label17(), 23, QStringLiteral("hh:mm:ss "));
    importPatientCaption(f.Label15(), 7, QStringLiteral("測定間隔：  "));
    importPatientCaption(f.Label17(), 24, QStringLiteral(" "));
    g_Sample_Count = r.Sample_Count;
    g_Sample_Interval = r.Interval_Sec == 0 ? 4 : r.Interval_Sec;

    f.testData().Patient_Boxes_From_Record(r);
}

}  // namespace live
