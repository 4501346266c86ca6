#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <QTimer>

#include "FolderSnapshot.h"
#include "GraphCreateSupport.h"
#include "GraphPageShown.h"
#include "MainWindowSupport.h"
#include "NoticeAnswerer.h"
#include "ScreenPress.h"
#include "StoredPair.h"
#include "analysis/AnalysisGlobals.h"
#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/MS_Form2.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/RestRangeGlobals.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestPairFile.h"

namespace {

using ActionAnswerer = testsupport::QuestionAnswerer;

const QString kActionFile = QStringLiteral("action-20200501100000");

// A stored 3/6/3-minute recording of 1000 samples at 1 s whose file holds a walk stop at 500,
// three rests and a chest Borg value of 2 in the first minute, shown whole with the walk-start
// pick armed on the graph.
class CursorAction : public testing::Test {
protected:
    void SetUp() override {
        // On screen first: the window's first showing redraws its graphs.
        ASSERT_TRUE(testsupport::showGraphPage(f));
        testsupport::restGraphCreation(f);
        f.graph().SSCommand7->setCaption(QString());
        f.graph().SSCommand4->setForeColor(platform::syscolor::kButtonText);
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
        f.graph().Option1[0].setValue(false);
        ASSERT_TRUE(testsupport::click(f.graph().Option1[0]));
        f.graph().SSCommand11->setCaption(QStringLiteral("開 始"));
        f.graph().SSCommand11->setForeColor(platform::syscolor::kButtonText);
        f.graph().SSCommand11->setEnabled(true);
        ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
        ASSERT_EQ(f.graph().SSCommand11->foreColor(), 255u);
        g_Mouse_Plot_Pos = 240;
    }

    Form2& f = testsupport::loadMainWindow();
};

TEST_F(CursorAction, ReloadTakesTheShownTestsMarkersByDongleAndAnswer) {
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
        ASSERT_TRUE(testsupport::click(f.graph().Command12[1]));
        EXPECT_EQ(answers.asked, c.asked);
        EXPECT_EQ(g_Window_First, 240 - 180);
        EXPECT_EQ(g_Walk_Stop_Sample, c.stop);
        EXPECT_EQ(g_Rest_Marker_Count, c.rests);
        EXPECT_EQ(g_Rest_Marker_Start[1], c.rests == 0 ? 0 : 340);
        EXPECT_EQ(f.testData().Text10[0].text(), "2");
        EXPECT_EQ(g_Borg_Chest_Values[0], 2);
        EXPECT_EQ(f.graph().SSCommand11->foreColor(), platform::syscolor::kButtonText);
    }
}

TEST_F(CursorAction, RestPointIsHandedOverOnlyInsideTheWalk) {
    f.graph().SSCommand11->setForeColor(platform::syscolor::kButtonText);
    f.graph().SSCommand4->setForeColor(255);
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
        ASSERT_TRUE(testsupport::click(f.graph().Command12[1]));
        EXPECT_EQ(g_Marker_Click_Pos, taken ? pos : -1);
        EXPECT_EQ(beeps.count(), taken ? 0 : 1);
    }
}

// The reload refills the Borg boxes and the markers from the shown test as it stands in memory:
// a file changed on disk behind it changes nothing shown, and the reload writes no file. A
// download's file is not read for markers either.
TEST_F(CursorAction, ReloadTakesTheTestInMemoryNotTheFileOnDisk) {
    const QString path = store::recordFilePath(g_Data_Folder, kActionFile);
    store::Test_Record behind;
    ASSERT_TRUE(store::readTestRecordFile(path, behind));
    behind.Walk_Stop_Sample = 0;
    behind.Rest_Marker_Count = 0;
    behind.Rest_Marker_Start.fill(0);
    behind.Rest_Marker_End.fill(0);
    behind.Borg_Chest[0] = 7;
    ASSERT_TRUE(store::writeTestRecordFile(path, behind));
    f.Label23[5].setCaption(QStringLiteral("〔 ダウンロード ・ データ File 〕"));
    g_BT_Adapter_Off = 0;
    const testsupport::FolderFiles before = testsupport::folderFiles(QDir::currentPath());
    const ActionAnswerer answers(1);
    ASSERT_TRUE(testsupport::click(f.graph().Command12[1]));
    EXPECT_EQ(testsupport::changedFiles(before, testsupport::folderFiles(QDir::currentPath())),
              QStringList());
    EXPECT_EQ(answers.asked, QStringList());
    EXPECT_EQ(g_Window_First, 240 - 180);
    EXPECT_EQ(f.testData().Text10[0].text(), "2");
    EXPECT_EQ(g_Borg_Chest_Values[0], 2);
    EXPECT_EQ(Test_Record.Borg_Chest[0], 2);
    EXPECT_EQ(g_Walk_Stop_Sample, 500);
    EXPECT_EQ(g_Rest_Marker_Start[1], 340);
    EXPECT_EQ(g_Rest_Marker_End[3], 430);
}

// "*" in the walk-stop marking with the cursor stepped into a walk-stop fill: the graphs are
// drawn again without the walk-stop band and the cursor's sample becomes the walk stop, but no
// press is handled there, no caption changes and no file is written.
TEST_F(CursorAction, WalkStopInsideAFillRedrawsWithoutTheMarkerAndPlacesNone) {
    f.graph().SSCommand11->setForeColor(platform::syscolor::kButtonText);
    f.graph().SSCommand7->setCaption(QStringLiteral("設 定"));
    g_Walk_Graph_Made = 1;
    g_Band_Walk_Start = 180;
    g_Band_Walk_End = 540;
    g_Band_Rest_End = 720;
    g_Walk_Stop_Mode = 1;
    g_Walk_Stop_Sample = 400;
    g_Stop_Fill_Count = 140;
    Module1::Trend_Graph_Draw();
    const auto stopBands = [this] {
        int found = 0;
        for (const platform::DrawShape& s : f.graph().VSDraw1->displayList()) {
            found += s.kind == platform::DrawShape::Kind::Rectangle && s.brushColor == 0xC0C0C0;
        }
        return found;
    };
    ASSERT_EQ(stopBands(), 1);
    g_Mouse_Plot_Pos = 449;
    f.graph().Step_Width = 1;
    ASSERT_TRUE(testsupport::click(f.graph().Command12[2]));
    ASSERT_EQ(g_Mouse_Plot_Pos, 450);
    ASSERT_TRUE(f.graph().Label19[0].caption().endsWith(QStringLiteral("---")))
        << f.graph().Label19[0].caption().toStdString();
    const QString stopCaption = f.Label42[1].caption();
    f.graph().MUS_Down_X = -1;
    const testsupport::FolderFiles before = testsupport::folderFiles(QDir::currentPath());
    const platform::BeepRecorder beeps;
    ASSERT_TRUE(testsupport::click(f.graph().Command12[1]));
    EXPECT_EQ(testsupport::changedFiles(before, testsupport::folderFiles(QDir::currentPath())),
              QStringList());
    EXPECT_EQ(g_Walk_Stop_Sample, 450 + g_Window_First);
    EXPECT_EQ(stopBands(), 0);
    EXPECT_EQ(f.graph().MUS_Down_X, -1);
    EXPECT_EQ(f.Label42[1].caption(), stopCaption);
    EXPECT_EQ(beeps.count(), 0);
}

}  // namespace
