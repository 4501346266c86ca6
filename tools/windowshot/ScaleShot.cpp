#include "ScaleShot.h"

#include <cmath>

#include "LauncherItems.h"
#include "ProgramStart.h"

#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "mainwindow/Form2.h"
#include "platform/Dora.h"
#include "shell/Form11.h"
#include "store/ShownSeries.h"

namespace {

// Every 4 s from 23:50:00 to 00:10:00: SpO2 falls from 97 to 89 and the pulse rate rises from
// 72 to 117, with a sample without a value at midnight.
constexpr int kShotSamples = 301;
constexpr int kShotStart = 85800;

void shotRecording() {
    g_Sample_Spo2.assign(10 * kShotSamples, 0);
    g_Sample_Pulse.assign(10 * kShotSamples, 0);
    g_Sample_Time.assign(10 * kShotSamples, QString());
    g_Sample_Spo2_Marked.assign(10 * kShotSamples, 0);
    for (int i = 0; i < kShotSamples; ++i) {
        const double ripple = std::sin(i * 0.3);
        g_Sample_Spo2[i] = i == 150 ? 254 : int(std::lround(97 - i * 8 / 300.0 + ripple));
        g_Sample_Pulse[i] = int(std::lround(72 + i * 45 / 300.0 + 2 * ripple));
        g_Sample_Time[i] = platform::dora::Num2Time((kShotStart + 4 * i) % 86400);
        g_Sample_Spo2_Marked[i] = g_Sample_Spo2[i];
    }
    g_Sample_Count = kShotSamples - 1;
    g_Sample_Interval = 4;
    g_Rec_Start_Date = QStringLiteral("2024/05/01");
    g_Rec_End_Date = QStringLiteral("2024/05/02");
    g_Rec_Start_Time = QStringLiteral("23:50:00");
    g_Rec_End_Time = QStringLiteral("00:10:00");
    g_Data_File_Invalid = 0;
    // The standard scale the parameter file gives the axes.
    g_Std_Scale_Spo2_High = 100;
    g_Std_Scale_Spo2_Low = 80;
    g_Std_Scale_Pulse_High = 150;
    g_Std_Scale_Pulse_Low = 50;
}

}  // namespace

bool shootScalePage(const QString& pngPath, int screenMode, const QString& page) {
    windowshot::startProgram(screenMode);
    Form11& launcher = Forms::Form11();
    launcher.SSPanel1_Click(windowshot::kPageOneToPageTwo);
    Form2& main = Forms::Form2();
    // The page stays open through the resize of a window fitted to a small screen only while a
    // file is chosen; the recording shown below is that file.
    main.Label59[7].setCaption(QStringLiteral("sample.KDF"));
    bool saved = false;
    windowshot::whenShown(main, [&] {
        shotRecording();
        main.SSCommand6[0].setCaption(QStringLiteral("標準 スケール"));
        Module1::Data_File_Show();
        if (page != QStringLiteral("scale0")) {
            main.SSCommand6_Click(0);
        }
        if (page == QStringLiteral("scalelist")) {
            main.SSPanel6_Click(3);
        }
        saved = windowshot::saveScreen(pngPath);
    });
    launcher.SSPanel1_Click(windowshot::kGraphPageItem);
    return saved;
}
