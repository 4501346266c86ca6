/*
 * Opens the long-recording window from the launcher, fills it with a night recording and a patient
 * header, and lets the window's own print timer handler preview the report. The launcher click
 * blocks while the window is shown modally, so the work sits in a callback registered before it.
 * The picture is taken by a poll started inside that callback, which reports back through saved.
 */
#include "LongRecReportShot.h"

#include <QTimer>

#include "Form22HoursShot.h"
#include "ProgramStart.h"
#include "ReportShot.h"
#include "common/Module1_Time.h"
#include "common/SettingsGlobals.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/OverviewPage.h"
#include "reports/Form14.h"
#include "reports/ReportGlobals.h"
#include "settings/Form10.h"
#include "shell/Form11.h"
#include "store/ShownSeries.h"

namespace {

constexpr int kLongRecReportItem = 10;
constexpr int kLongRecGraphView = 1;

// The header the opening of a stored recording writes, the range graphs' scales and the
// reference values of a parameter file.
void longRecReportHeader(Form22& window) {
    window.overviewPage().Label2->setCaption(QStringLiteral("100"));
    window.overviewPage().Label1->setCaption(QStringLiteral("80"));
    window.overviewPage().Label9->setCaption(QStringLiteral("120"));
    window.overviewPage().Label10->setCaption(QStringLiteral("40"));
    g_Spo2_Ref_1 = 90;
    g_Spo2_Ref_2 = 85;
    g_Pulse_Ref_1 = 100;
    g_Spo2_Drop_2 = 5;
    g_Pulse_Rise_1 = 10;
    window.dataPage().Label11[1].setCaption(QStringLiteral("名前 ：  山田 太郎"));
    window.dataPage().Label11[2].setCaption(QStringLiteral("ID    ：  A-001"));
    window.dataPage().Label11[4].setCaption(QStringLiteral("検査日  ：  2016年01月05日"));
    // The times are fixed text, not worked out from the recording: 22:40:00 to 01:10:00 passes
    // midnight and spans 2 h 30 min.
    window.dataPage().Label11[5].setCaption(QStringLiteral("開始時刻 ：  22時40分00秒"));
    window.dataPage().Label11[6].setCaption(QStringLiteral("終了時刻 ：  01時10分00秒"));
    window.dataPage().Label11[9].setCaption(QStringLiteral("性別 ：  男性"));
    window.dataPage().Label17[24].setCaption(QStringLiteral("4 秒"));
    window.dataPage().Text3[0].setText(QStringLiteral("夜間の記録"));
    Forms::Form10().Text14[9].setText(QStringLiteral("SpO2・脈拍トレンドグラフデータ 報告書"));
}

}  // namespace

bool shootLongRecReportPreview(const QString& pngPath, int screenMode, const QString& page) {
    windowshot::startProgram(screenMode);
    Form11& launcher = Forms::Form11();
    Form22& window = Forms::Form22();
    bool saved = false;
    windowshot::whenShown(window, [&] {
        window.SSPanel10_Click(kLongRecGraphView);
        nightRecording();
        // View and selection span the whole recording, from sample 1 to the count, so they are set
        // after the series is filled.
        g_F22_View_Count = g_Sample_Count;
        g_F22_Sel_Start = 1;
        g_F22_Sel_End = g_Sample_Count;
        longRecReportHeader(window);
        // Both calls only start timers and return, so they come before Timer4_Timer() sets off the
        // print job.
        reportShotWhenPreviewShows(pngPath, saved);
        hideSelectionWhenReopened();
        // One report flag goes up with the action: report22 picks the hour graph, another page
        // name the SpO2 and pulse report.
        g_Report_Action = 1;
        (page == QStringLiteral("report22") ? g_Report_Flag_Hour_Graph : g_Report_Flag_Spo2_Pr) = 1;
        window.Timer4_Timer();
    });
    launcher.SSPanel1_Click(kLongRecReportItem);
    return saved;
}
