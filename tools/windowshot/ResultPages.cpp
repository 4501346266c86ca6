#include "ResultPages.h"

#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Dora.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

// A 20-minute recording at 1 s from 10:00:00 whose walk starts at 10:05:00: rest at 97 % and
// 72 bpm, a walk that falls to 88 % and climbs to 121 bpm, and a recovery back to the rest
// values after 95 s. The 3-6-3 window is cut out of it, analysed and drawn as a test is.
void fillShotRecording() {
    constexpr int kSamples = 1200;
    constexpr int kWalkStart = 300;
    g_Sample_Spo2.assign(10 * kSamples, 0);
    g_Sample_Pulse.assign(10 * kSamples, 0);
    g_Sample_Spo2_Marked.assign(10 * kSamples, 0);
    g_Sample_Time.assign(10 * kSamples, QString());
    for (int i = 0; i < kSamples; ++i) {
        const int t = i - kWalkStart;
        int spo2 = 97;
        int pulse = 72;
        if (t > 0 && t <= 360) {
            spo2 = 97 - std::min(9, t / 20);
            pulse = 72 + std::min(49, t / 5);
        } else if (t > 360 && t < 455) {
            spo2 = 88 + (t - 360) / 11;
            pulse = 121 - (t - 360) / 2;
        }
        g_Sample_Spo2[i] = spo2;
        g_Sample_Pulse[i] = pulse;
        g_Sample_Spo2_Marked[i] = spo2;
        g_Sample_Time[i] = platform::dora::Num2Time(36000 + i);
    }
    g_Sample_Count = kSamples - 1;
    g_Sample_Interval = 1;
    g_Pre_Rest_Minutes = QStringLiteral("3");
    g_Walk_Minutes = QStringLiteral("6");
    g_Post_Rest_Minutes = QStringLiteral("3");
    g_Rec_Start_Date = QStringLiteral("2024/05/01");
    g_Rec_Start_Time = QStringLiteral("10:00:00");
    g_Rec_End_Time = QStringLiteral("10:19:59");
    g_Test_Date = g_Rec_Start_Date;
    g_Data_File_Invalid = 0;
    g_Spo2_Lower_Line = 90;
    g_Pulse_Upper_Line = 120;
    g_Pulse_Lower_Line = 50;
    g_Std_Scale_Spo2_High = 100;
    g_Std_Scale_Spo2_Low = 80;
    g_Std_Scale_Pulse_High = 150;
    g_Std_Scale_Pulse_Low = 50;
    Module1::Data_File_Show();
    g_Window_Pad_Kind = 0;
    g_Walk_Start_Time = QStringLiteral("10:05:00");
    Module1::Walk_Window_Make();
    Module1::Walk_Test_Analysis();
    Module1::Trend_Graph_Draw();
    Module1::Trend_Marker_Draw();
}

}  // namespace

void showResultTable(Form2& main) {
    fillShotRecording();
    main.SSTab3->setTab(0);
}

void showRecoveryPanel(Form2& main) {
    fillShotRecording();
    main.graph().SSCommand4->setEnabled(true);
    main.SSTab3->setTab(3);
    // The operator lowers the SpO2 reference by one from the rest reference.
    main.testData().CSSpin1_SpinDown();
}
