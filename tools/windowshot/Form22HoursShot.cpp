/*
 * Fills the shared recording globals with a made-up night and pictures the long-recording window
 * drawing it. The launcher click opens the window, and the callback registered beforehand then
 * switches the view, writes the samples, changes to the hourly strips and saves the screen.
 */
#include "Form22HoursShot.h"

#include <QTime>

#include "ProgramStart.h"

#include "common/EventFlags.h"
#include "common/SettingsGlobals.h"
#include "longrec/Form22.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/OverviewPage.h"
#include "shell/Form11.h"
#include "store/ShownSeries.h"

namespace {

constexpr int kHoursLongRecordingItem = 10;
constexpr int kHoursGraphView = 1;

}  // namespace

void nightRecording() {
    constexpr int count = 2250;
    g_Sample_Interval = 4;
    g_Sample_Count = count;
    // Two entries more than count, because the loop below also writes index count itself.
    g_Sample_Spo2.assign(count + 2, 0);
    g_Sample_Pulse.assign(count + 2, 0);
    g_Sample_Time.assign(count + 2, QString());
    const QTime start(22, 40, 0);
    for (int k = 0; k <= count; ++k) {
        // QTime wraps at midnight, so sample 1200 (4800 s after the start) reads 00:00:00.
        g_Sample_Time[k] = start.addSecs(4 * k).toString(QStringLiteral("hh:mm:ss"));
        g_Sample_Spo2[k] = 95 + (k / 40) % 3 - (k / 90) % 2;
        g_Sample_Pulse[k] = 70 + (k / 25) % 9 - (k / 60) % 5;
    }
    // Samples 751 to 758 fall from 94 to 80 in steps of 2; sample 750 lies 3000 s in, at 23:30:00.
    // The lowest value equals g_Hour_Spo2_Min below, so change both together.
    for (int step = 1; step <= 8; ++step) {
        g_Sample_Spo2[750 + step] = 96 - 2 * step;
    }
    for (int k = 1300; k < 1330; ++k) {
        g_Sample_Spo2[k] = 255;
        g_Sample_Pulse[k] = 255;
    }
    g_Hour_Spo2_Max = 97;
    g_Hour_Spo2_Min = 80;
    g_Hour_Pulse_Max = 78;
    g_Hour_Pulse_Min = 62;
    g_F22_View_Start = 1;
    g_Spo2_Lower_Line = 90;
    g_Pulse_Lower_Line = 60;
    g_Pulse_Upper_Line = 120;
    g_Desat_Width_Sec = 10;
    g_Desat_Graph_Scale_Max = 120;
    g_Spo2_Drop_1 = 3;
    g_Window_Samples = count;
    g_Std_Scale_Spo2_High = 100;
    g_Std_Scale_Spo2_Low = 80;
    g_Std_Scale_Pulse_High = 90;
    g_Std_Scale_Pulse_Low = 50;
}

bool shootLongRecordingHours(const QString& pngPath, int screenMode) {
    windowshot::startProgram(screenMode);
    Form11& launcher = Forms::Form11();
    Form22& window = Forms::Form22();
    bool saved = false;
    // Registered before the click below, and captures saved by reference, so it must run before
    // this function returns.
    windowshot::whenShown(window, [&] {
        window.SSPanel10_Click(kHoursGraphView);
        nightRecording();
        // The graph page in the standard scale, then its switch to the hourly strips.
        g_Suppress_Events = 1;
        window.SSTab1->setTab(1);
        g_Suppress_Events = 0;
        window.overviewPage().Range_Scale_Standard();
        window.overviewPage().SSPanel3_Click(2);
        saved = windowshot::saveScreen(pngPath);
    });
    launcher.SSPanel1_Click(kHoursLongRecordingItem);
    return saved;
}
