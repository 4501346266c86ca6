#include <gtest/gtest.h>

#include <QDir>
#include <map>

#include "MainWindowSupport.h"
#include "StoredPair.h"
#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "shell/Form11.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

// A stored 3-6-3 test recorded at 1 s from 10:00:00 for 20 minutes, its walk started at
// 10:05:00 (sample 300): rest at 97/70, walk at 93/100 with 85/130 two minutes in (sample 420),
// recovery at 94/90 until sample 720, back at 97/70 from there.
constexpr int kStoredSamples = 1200;

int storedSpo2(int i) {
    if (i == 420) {
        return 85;
    }
    return i <= 300 ? 97 : i <= 660 ? 93 : i < 720 ? 94 : 97;
}

int storedPulse(int i) {
    if (i == 420) {
        return 130;
    }
    return i <= 300 ? 70 : i <= 660 ? 100 : i < 720 ? 90 : 70;
}

}  // namespace

TEST(StoredTestWindow, OpenedPairIsCutAroundItsWalkStartAndAnalysed) {
    Form11& launcher = Forms::Form11();
    Form2& f = testsupport::loadMainWindow();
    g_Data_Folder = QDir::currentPath() + "/data";
    QDir().mkpath(g_Data_Folder);
    g_Baseline_Method = 0;
    g_Walk_Stop_Mode = 0;
    g_Walk_Stop_Sample = 0;
    g_Borg_Chest_Display = 100;
    g_Borg_Leg_Display = 100;
    f.testData().Text11[1].setText(QString());
    f.testData().Text9[3].setText(QStringLiteral("420"));
    f.Frame23[8].setEnabled(false);
    testsupport::writeStoredPair("yamada-20200501100000", kStoredSamples, storedSpo2, storedPulse);
    testsupport::openStoredPair("yamada-20200501100000", QStringLiteral("10:05:00"));

    Module1::Walk_Window_Make();
    Module1::Walk_Test_Analysis();

    // The full rest before 10:05:00 lies in the recording: the window starts 180 samples
    // earlier and spans the 12 minutes of the protocol.
    EXPECT_EQ(g_Window_First, 120);
    EXPECT_EQ(g_Window_Samples, 720);
    EXPECT_EQ(g_Window_Abandoned, 0);
    // Rest 120..300, walk 301..660 (sample 420 is 120 s in), recovery from 661: back at the
    // one-minute mean 97/70 of samples 240..300 at sample 720, 60 s after the walk end.
    const std::map<int, QString> cells{{0, "97"},         {2, "( 03:00 )"},   {1, "97"},
                                       {5, "85"},         {8, "( 02:00 )"},   {9, "130"},
                                       {15, "( 02:00 )"}, {4, "93"},          {27, "94"},
                                       {29, "90"},        {19, "01分00秒"},   {34, "( 97 - 97 )"},
                                       {20, "01分00秒"},  {35, "( 70 - 70 )"}};
    for (const auto& [i, text] : cells) {
        EXPECT_EQ(f.Label17[i].caption(), text) << i;
    }
    EXPECT_EQ(f.Label46[12].caption(), "97");
    EXPECT_EQ(f.Label46[13].caption(), "70");
    EXPECT_EQ(g_Spo2_Recovery_Index, 720);
    EXPECT_EQ(g_Pulse_Recovery_Index, 720);
    EXPECT_EQ(f.live().Label30[1].caption(), "85");
    EXPECT_EQ(f.live().Label30[2].caption(), "130");
    EXPECT_EQ(launcher.Label15[8].caption(), "酸素なし( L/min)");
    EXPECT_EQ(launcher.Label17[22].caption(), "_______");
    EXPECT_EQ(launcher.Label17[40].caption(), "420");
    EXPECT_TRUE(f.SSPanel8->isAncestorOf(&f.Label17[19]));
}
