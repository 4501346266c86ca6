#include <gtest/gtest.h>

#include <QDir>
#include <cmath>

#include "FolderSnapshot.h"
#include "GridPress.h"
#include "HistoryFolder.h"
#include "NoticeAnswerer.h"
#include "ScreenPress.h"
#include "analysis/AnalysisGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "settings/ParamSave.h"
#include "store/SampleFile.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"

namespace {

// 700 samples, 0 to 699, at 1 s from 10:00:00, each of its own value: the last recorded one,
// sample 699, holds 90 + 699 % 8 = 93 and 60 + 699 % 30 = 69.
constexpr int kPadSamples = 700;
constexpr int kPadLast = kPadSamples - 1;

int padSpo2(int i) {
    return 90 + i % 8;
}
int padPulse(int i) {
    return 60 + i % 30;
}

// An opened test leaves the program's "test shown" flag behind; the next test starts with none.
class PaddedCutSave : public testing::Test {
protected:
    void TearDown() override { g_Test_File_Loaded = 0; }
};

}  // namespace

// A walk started five minutes into a recording of 11 min 40 s leaves the recovery short: the
// cut pads it with empty samples behind the last recorded one, which keeps its values, and the
// save that follows writes the recording as it was recorded.
TEST_F(PaddedCutSave, ThePaddingStartsBehindTheLastRecordedSampleAndTheSaveKeepsIt) {
    g_Data_Folder = QDir::currentPath() + QStringLiteral("/data/");
    QDir().mkpath(g_Data_Folder);
    const QString base = QStringLiteral("Pad-20200501100000");
    testsupport::writeStoredPair(base, kPadSamples, padSpo2, padPulse);
    store::Test_Record record;
    ASSERT_TRUE(store::readTestRecordFile(store::recordFilePath(g_Data_Folder, base), record));
    record.Patient_Name = QStringLiteral("Pad");
    record.File_Key = 20200501100000.0;
    record.Sample_Count = kPadLast;
    record.Borg_Chest[75] = 21;
    ASSERT_TRUE(store::writeTestRecordFile(store::recordFilePath(g_Data_Folder, base), record));
    testsupport::writeHistoryTest({QStringLiteral("Other"), QStringLiteral("20200502100000")});

    Form2& f = testsupport::historyWindow();
    g_Walk_Stop_Mode = 0;
    Module1::Settings_File_Put();
    const int row = testsupport::historyRow(f, base);
    ASSERT_GT(row, 0);
    testsupport::openListedTest(f, row);
    ASSERT_EQ(g_Opened_Test_File, base);
    ASSERT_EQ(g_Sample_Count, kPadLast);
    const auto before = testsupport::folderFiles(g_Data_Folder);

    // The walk start picked on the graph, five minutes in; the short recovery is taken.
    ASSERT_TRUE(testsupport::click(f.graph().Option1[0]));
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
    ASSERT_EQ(f.graph().SSCommand11->caption(), QStringLiteral("選 択"));
    const int shown = g_Window_Samples;
    testsupport::QuestionAnswerer yes(1);
    ASSERT_TRUE(testsupport::clickAt(
        *f.graph().VSDraw1, QPoint(int(std::lround(300.0 * f.graph().VSDraw1->width() / shown)),
                                   f.graph().VSDraw1->height() / 2)));
    ASSERT_EQ(f.graph().SSCommand11->caption(), QStringLiteral("作 成"));
    const int walkStart = int(std::lround(g_Walk_Start_Sample));
    ASSERT_NEAR(walkStart, 300, 2);
    // Rest from walkStart - 180, walk to walkStart + 360 (before 699), recovery past the end.
    EXPECT_EQ(g_Window_Pad_Kind, 1);
    EXPECT_EQ(g_Sample_Spo2[kPadLast], padSpo2(kPadLast));
    EXPECT_EQ(g_Sample_Pulse[kPadLast], padPulse(kPadLast));
    EXPECT_EQ(g_Sample_Time[kPadLast], QStringLiteral("10:11:39"));
    EXPECT_EQ(g_Sample_Spo2[kPadLast + 1], 254);
    EXPECT_EQ(g_Sample_Pulse[kPadLast + 1], 254);
    EXPECT_EQ(g_Sample_Time[kPadLast + 1], QStringLiteral("10:11:40"));
    EXPECT_EQ(g_Sample_Spo2[kPadLast + 720], 254);

    // "保存" overwrites the opened test: its record takes the graph, its samples stay as recorded.
    ASSERT_TRUE(testsupport::click(*f.graph().Command6));
    const auto after = testsupport::folderFiles(g_Data_Folder);
    EXPECT_EQ(testsupport::changedFiles(before, after).join(u' ').toStdString(),
              "Pad-20200501100000.KPF");
    const store::SampleFileContent saved =
        store::readSampleFile(store::sampleFilePath(g_Data_Folder, base));
    ASSERT_EQ(int(saved.samples.size()), kPadSamples);
    EXPECT_EQ(saved.samples[kPadLast].Spo2, 93);
    EXPECT_EQ(saved.samples[kPadLast].Pulse, 69);
}
