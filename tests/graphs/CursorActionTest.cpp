#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <QTimer>

#include "GraphCreateSupport.h"
#include "GraphPageShown.h"
#include "MainWindowSupport.h"
#include "NoticeAnswerer.h"
#include "ScreenPress.h"
#include "StoredPair.h"
#include "analysis/AnalysisGlobals.h"
#include "graphs/GraphCreateGlobals.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/RestRangeGlobals.h"
#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "shell/Globals.h"
#include "shell/MS_Form2.h"
#include "store/Globals.h"
#include "store/ParamGlobals.h"
#include "store/TestPairFile.h"

namespace {

using ActionAnswerer = testsupport::QuestionAnswerer;

const QString kActionFile = QStringLiteral("action-20200501100000");

// A stored 3/6/3-minute recording of 1000 samples at 1 s whose file holds a walk stop at 500,
// three rests and a chest Borg value of 2 in the first minute, shown whole with the walk-start
// pick armed on the graph. The record in memory is then another file's.
class CursorAction : public testing::Test {
protected:
    void SetUp() override {
        testsupport::restGraphCreation(f);
        f.SSCommand7->setCaption(QString());
        f.SSCommand4->setForeColor(platform::syscolor::kButtonText);
        f.Label23[5].setCaption(QStringLiteral("〔 過去履歴 ・ データ File 〕"));
        testsupport::writeStoredPair(
            kActionFile, 1000, [](int i) { return 90 + i % 8; }, [](int i) { return 60 + i % 30; });
        const QString path = store::recordFilePath(g_Data_Folder, kActionFile);
        store::Test_Record stored;
        ASSERT_TRUE(store::readTestRecordFile(path, stored));
        stored.Walk_Stop_Sample = 500;
        stored.Rest_Marker_Count = 3;
        for (std::size_t n = 1; n <= 3; ++n) {
            stored.Rest_Marker_Start[n] = int(300 + 40 * n);
            stored.Rest_Marker_End[n] = int(310 + 40 * n);
        }
        stored.Borg_Chest[0] = 2;
        ASSERT_TRUE(store::writeTestRecordFile(path, stored));
        testsupport::openStoredPair(kActionFile, QString());
        g_Window_First = 0;
        g_Window_Samples = g_Sample_Count;
        Module1::Trend_Graph_Draw();
        Test_Record.Walk_Stop_Sample = 0;
        Test_Record.Borg_Chest[0] = 9;
        f.Option1[0].setValue(true);
        f.Option1_Click(0);
        f.SSCommand11->setCaption(QStringLiteral("開 始"));
        f.SSCommand11->setForeColor(platform::syscolor::kButtonText);
        f.SSCommand11->setEnabled(true);
        f.SSCommand11_Click();
        ASSERT_EQ(f.SSCommand11->foreColor(), 255u);
        g_Mouse_Plot_Pos = 240;
        ASSERT_TRUE(testsupport::showGraphPage(f));
    }

    Form2& f = testsupport::loadMainWindow();
};

TEST_F(CursorAction, ReloadTakesTheShownFilesMarkersByDongleAndAnswer) {
    const struct {
        const char* name;
        int adapterOff, answer;
        QStringList asked;
        int stop, rests;
    } cases[] = {
        {"dongle on: read, nothing asked", 0, 0, {}, 500, 3},
        {"dongle off, はい keeps both", 1, 1, {" 歩行データ取込"}, 500, 3},
        {"dongle off, いいえ drops both", 1, 0, {" 歩行データ取込"}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g_BT_Adapter_Off = c.adapterOff;
        const ActionAnswerer answers(c.answer);
        ASSERT_TRUE(testsupport::click(f.Command12[1]));
        EXPECT_EQ(answers.asked, c.asked);
        EXPECT_EQ(g_Window_First, 240 - 180);
        EXPECT_EQ(g_Walk_Stop_Sample, c.stop);
        EXPECT_EQ(g_Rest_Marker_Count, c.rests);
        EXPECT_EQ(g_Rest_Marker_Start[1], c.rests == 0 ? 0 : 340);
        EXPECT_EQ(f.Text10[0].text(), "2");
        EXPECT_EQ(g_Borg_Chest_Values[0], 2);
        EXPECT_EQ(f.SSCommand11->foreColor(), platform::syscolor::kButtonText);
    }
}

TEST_F(CursorAction, RestPointIsHandedOverOnlyInsideTheWalk) {
    f.SSCommand11->setForeColor(platform::syscolor::kButtonText);
    f.SSCommand4->setForeColor(255);
    g_Sample_Interval = 2;
    g_Pre_Rest_Steps = 3;
    g_Walk_Steps = 6;
    const std::pair<int, bool> cases[] = {{90, false}, {91, true}, {269, true}, {270, false}};
    for (const auto& [pos, taken] : cases) {
        SCOPED_TRACE(pos);
        const platform::BeepRecorder beeps;
        g_Marker_Click = 0;
        g_Marker_Click_Pos = -1;
        g_Mouse_Plot_Pos = pos;
        ASSERT_TRUE(testsupport::click(f.Command12[1]));
        EXPECT_EQ(g_Marker_Click_Pos, taken ? pos : -1);
        EXPECT_EQ(beeps.count(), taken ? 0 : 1);
    }
}

// A cursor inside a walk-stop fill leaves the walk stop as it was.
TEST_F(CursorAction, WalkStopInsideAFillChangesNothing) {
    f.SSCommand7->setCaption(QStringLiteral("設 定"));
    g_Walk_Stop_Sample = 400;
    f.Label19[0].setCaption(QStringLiteral("測定時刻 _ -------"));
    f.Label19[1].setCaption(QStringLiteral("   歩行中 _ ---"));
    ASSERT_TRUE(testsupport::click(f.Command12[1]));
    EXPECT_EQ(g_Walk_Stop_Sample, 400);
}

}  // namespace
