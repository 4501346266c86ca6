#include "ResultPages.h"

#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "mainwindow/Form2.h"
#include "platform/Dora.h"
#include "shell/Globals.h"
#include "store/Globals.h"
#include "store/ParamGlobals.h"

namespace {

// A 3-6-3 test at 1 s from 10:00:00: rest at 97 % and 72 bpm, a walk that falls to 88 % and
// climbs to 121 bpm, and a recovery back to the rest values after 95 s.
void fillShotRecording() {
    constexpr int kSamples = 720;
    g_Sample_Spo2.assign(kSamples + 1, 97);
    g_Sample_Pulse.assign(kSamples + 1, 72);
    g_Sample_Spo2_Marked.assign(kSamples + 1, 97);
    g_Sample_Time.assign(kSamples + 1, QString());
    for (int i = 0; i <= kSamples; ++i) {
        int spo2 = 97;
        int pulse = 72;
        if (i > 180 && i <= 540) {
            spo2 = 97 - std::min(9, (i - 180) / 20);
            pulse = 72 + std::min(49, (i - 180) / 5);
        } else if (i > 540 && i < 635) {
            spo2 = 88 + (i - 540) / 11;
            pulse = 121 - (i - 540) / 2;
        }
        g_Sample_Spo2[i] = spo2;
        g_Sample_Pulse[i] = pulse;
        g_Sample_Spo2_Marked[i] = spo2;
        g_Sample_Time[i] = platform::dora::Num2Time(36000 + i);
    }
    g_Sample_Count = kSamples;
    g_Sample_Interval = 1;
    g_Pre_Rest_Minutes = QStringLiteral("3");
    g_Walk_Minutes = QStringLiteral("6");
    g_Post_Rest_Minutes = QStringLiteral("3");
    g_Window_First = 0;
    g_Window_Samples = kSamples;
    g_Span_Samples = -kSamples;
    g_Post_Rest_Samples = 180;
    g_Pre_Rest_Shortfall = 0;
    g_Pre_Rest_Shortfall_Keep = 0;
    g_Base_Spo2 = 97;
    g_Base_Pulse = 72;
    Module1::Walk_Test_Analysis();
}

}  // namespace

void showResultTable(Form2& main) {
    fillShotRecording();
    main.SSTab3->setTab(0);
}

void showRecoveryPanel(Form2& main) {
    fillShotRecording();
    main.SSCommand4->setEnabled(true);
    main.SSTab3->setTab(3);
    // The operator lowers the SpO2 reference by one from the rest reference.
    g_Ref_Spin_Value = 97;
    main.CSSpin1_SpinDown();
}
