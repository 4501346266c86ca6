#include "SpanShot.h"

#include <cmath>

#include "ProgramStart.h"

#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "analysis/Module1_BorgInput.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "mainwindow/Form2.h"
#include "common/MainWindowGlobals.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Dora.h"
#include "shell/Form11.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

constexpr int kSpanPageOneToPageTwo = 4;
constexpr int kSpanGraphPageItem = 1;

// Every second from 10:00:00 for 20 minutes; a 3-6-3 walk test starts at 10:05:00, with a dip
// during the walk, a rest in its fourth minute and a comment at its second.
constexpr int kSpanSamples = 1200;
constexpr int kSpanWalkStart = 300;

void spanShotRecording() {
    g_Sample_Spo2.assign(kSpanSamples + 1, 0);
    g_Sample_Pulse.assign(kSpanSamples + 1, 0);
    g_Sample_Time.assign(kSpanSamples + 1, QString());
    g_Sample_Spo2_Marked.assign(kSpanSamples + 1, 0);
    for (int i = 0; i < kSpanSamples; ++i) {
        const double ripple = std::sin(i * 0.05);
        const int into = i - kSpanWalkStart;
        const double dip = into > 0 && into < 480 ? std::sin(into * M_PI / 480) : 0;
        g_Sample_Spo2[i] = int(std::lround(97 - 8 * dip + ripple));
        g_Sample_Pulse[i] = int(std::lround(74 + 45 * dip + 2 * ripple));
        g_Sample_Time[i] = platform::dora::Num2Time(36000 + i);
        g_Sample_Spo2_Marked[i] = g_Sample_Spo2[i];
    }
    g_Sample_Count = kSpanSamples;
    g_Sample_Interval = 1;
    g_Rec_Start_Date = g_Rec_End_Date = QStringLiteral("2024/05/01");
    g_Rec_Start_Time = QStringLiteral("10:00:00");
    g_Rec_End_Time = QStringLiteral("10:20:00");
    g_Data_File_Invalid = 0;
    g_Std_Scale_Spo2_High = 100;
    g_Std_Scale_Spo2_Low = 80;
    g_Std_Scale_Pulse_High = 150;
    g_Std_Scale_Pulse_Low = 50;
}

// The walk test cut from the recording, as the graph creation leaves it.
void spanShotWalkWindow() {
    g_Pre_Rest_Minutes = QStringLiteral("3");
    g_Walk_Minutes = QStringLiteral("6");
    g_Post_Rest_Minutes = QStringLiteral("3");
    g_Walk_Start_Clock = QStringLiteral("10:05:00");
    g_Window_First = kSpanWalkStart - 180;
    g_Window_Samples = 720;
    g_Window_Samples_Kept = kSpanSamples;
    g_Span_Samples = 0;
    g_Pre_Rest_Samples = 180;
    g_Post_Rest_Samples = 180;
    g_Pre_Rest_Shortfall = 0;
    g_Pre_Rest_Shortfall_Keep = 0;
    g_Tail_Shortfall = 0;
    g_Rest_Marker_Count = 1;
    g_Rest_Marker_Start[1] = kSpanWalkStart + 200;
    g_Rest_Marker_End[1] = kSpanWalkStart + 225;
    g_Comment_Time[1] = kSpanWalkStart + 100;
    g_Show_Comment_Mark = 1;
    g_Show_Recovery_Markers = 1;
    g_Borg_Chest_Display = 100;
    g_Borg_Leg_Display = 100;
}

// Chest and leg values per minute: rising through the walk, falling in the recovery.
void spanShotBorg(Form2& main) {
    Module1::Borg_Input_Enable();
    const char* chest[] = {"0", "0", "0.5", "0.5", "1", "2", "3", "4", "5", "5", "3", "1", "0.5"};
    const char* legs[] = {"0", "0", "0", "0.5", "1", "2", "2", "3", "4", "5", "2", "1", "0"};
    const int minuteSlots[] = {0, 1, 2, 3, 25, 26, 27, 28, 29, 30, 50, 51, 52};
    for (int k = 0; k < 13; ++k) {
        main.testData().Text10[minuteSlots[k]].setText(QString::fromLatin1(chest[k]));
        main.testData().Text14[minuteSlots[k]].setText(QString::fromLatin1(legs[k]));
    }
}

}  // namespace

bool shootSpanPage(const QString& pngPath, int screenMode, const QString& page) {
    windowshot::startProgram(screenMode);
    Form11& launcher = Forms::Form11();
    launcher.SSPanel1_Click(kSpanPageOneToPageTwo);
    Form2& main = Forms::Form2();
    // The page stays open through the resize of a window fitted to a small screen only while a
    // file is chosen; the recording shown below is that file.
    main.Label59[7].setCaption(QStringLiteral("sample.KDF"));
    bool saved = false;
    windowshot::whenShown(main, [&] {
        spanShotRecording();
        // The recording shown as its opening shows it, header and all.
        Module1::Data_File_Show();
        spanShotWalkWindow();
        spanShotBorg(main);
        main.SSCommand6[0].setCaption(QStringLiteral("標準 スケール"));
        main.graph().Label2->setCaption(QStringLiteral("100"));
        main.graph().Label1->setCaption(QStringLiteral("80"));
        main.graph().Label9->setCaption(QStringLiteral("150"));
        main.graph().Label10->setCaption(QStringLiteral("50"));
        // The walk window's time axis, as cutting the recording into its walk test writes it.
        Module1::Time_Axis_Labels();
        Module1::Walk_Test_Analysis();
        Module1::Trend_Graph_Draw();
        Module1::Borg_Graph_Draw();
        Module1::Trend_Marker_Draw();
        Module1::Borg_Graph_Draw();
        main.SSCommand6[4].setEnabled(true);
        if (page == QStringLiteral("span")) {
            main.SSCommand6_Click(4);
        }
        saved = windowshot::saveScreen(pngPath);
    });
    launcher.SSPanel1_Click(kSpanGraphPageItem);
    return saved;
}
