#include <gtest/gtest.h>

#include "platform/Dora.h"
#include "reports/PrintArrays.h"
#include "reports/ReportGlobals.h"
#include "store/ShownSeries.h"

namespace {

// A recording of 1000 samples whose values tell their index: SpO2 50 + i % 50, pulse i.
void jobRecording() {
    g_Sample_Spo2.assign(1200, 0);
    g_Sample_Pulse.assign(1200, 0);
    g_Sample_Time.assign(1200, QString());
    for (int i = 0; i < 1000; ++i) {
        g_Sample_Spo2[i] = 50 + i % 50;
        g_Sample_Pulse[i] = i;
        g_Sample_Time[i] = platform::dora::Num2Time(36000 + i);
    }
    g_Sample_Count = 999;
}

}  // namespace

// A window of 360 from sample 100: elements 0 to 360 hold samples 100 to 460, the rest empty.
TEST(JobPrintArrays, FillCopiesTheWindowAndTheSampleAfterIt) {
    jobRecording();
    g_Print_Spo2.assign(2000, 7);
    reports::fillPrintArrays(100, 360);
    EXPECT_EQ(g_Print_Count, 360);
    EXPECT_EQ(g_Csv_Count, 360);
    EXPECT_EQ(g_Print_Start, 100);
    ASSERT_EQ(g_Print_Spo2.size(), std::size_t(100 + 360 + 10 + 1));
    for (int k = 0; k <= 360; ++k) {
        EXPECT_EQ(g_Print_Pulse[k], 100 + k);
        EXPECT_EQ(g_Print_Spo2[k], 50 + (100 + k) % 50);
        EXPECT_EQ(g_Print_Time[k], platform::dora::Num2Time(36100 + k));
    }
    for (std::size_t k = 361; k < g_Print_Spo2.size(); ++k) {
        EXPECT_EQ(g_Print_Spo2[k], 0);
        EXPECT_EQ(g_Print_Pulse[k], 0);
        EXPECT_TRUE(g_Print_Time[k].isEmpty());
    }
}

// Thinning of 5 over 360: elements 0 to 72 hold every fifth sample, 73 on the unthinned copy.
TEST(JobPrintArrays, ThinningOverwritesTheFrontOnly) {
    jobRecording();
    reports::fillPrintArrays(100, 360);
    reports::thinPrintArrays(100, 360, 5);
    EXPECT_EQ(g_Print_Count, 360);
    for (int k = 0; k <= 72; ++k) {
        EXPECT_EQ(g_Print_Pulse[k], 100 + 5 * k) << k;
    }
    for (int k = 73; k <= 360; ++k) {
        EXPECT_EQ(g_Print_Pulse[k], 100 + k) << k;
    }
}

// A window reaching past the recording's arrays leaves those elements empty; a thinning
// below 1 takes every sample.
TEST(JobPrintArrays, WindowBeyondTheRecordingStaysEmpty) {
    jobRecording();
    g_Sample_Spo2.resize(1000);
    g_Sample_Pulse.resize(1000);
    g_Sample_Time.resize(1000);
    reports::fillPrintArrays(950, 100);
    EXPECT_EQ(g_Print_Pulse[49], 999);
    EXPECT_EQ(g_Print_Pulse[50], 0);
    EXPECT_TRUE(g_Print_Time[50].isEmpty());
    EXPECT_EQ(g_Print_Count, 100);
    reports::fillPrintArrays(0, 10);
    reports::thinPrintArrays(0, 10, 0);
    EXPECT_EQ(g_Print_Pulse[3], 3);
}
