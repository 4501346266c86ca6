/*
 * Checks that saving the graph state changes only its own bytes in a stored test record and leaves
 * the rest as they were. The fixture fills the globals and the input boxes the save reads; the
 * first test then lays down a file of 'Z' bytes, saves, and compares it both byte by byte and as a
 * parsed record. The second test saves with no file present and expects a notice, no new file and
 * unchanged state.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <utility>
#include <vector>

#include "MainWindowSupport.h"
#include "NoticeAnswerer.h"
#include "TestFolder.h"
#include "common/HistoryGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace {

// Byte ranges [offset, offset + length) of record 1 that the graph-state save owns; 3102 is the
// Borg layout marker after the 75 chest slots, 3110 and 10314 the marks of the unrated minutes
// after the chest and leg slots.
const std::vector<std::pair<int, int>> kGraphStateFields = {
    {1256, 8},  {1268, 40}, {1312, 40}, {6074, 40},  {2292, 4},  {2296, 2},   {1352, 8},
    {1360, 8},  {1792, 6},  {2046, 2},  {1790, 2},   {1472, 70}, {1572, 70},  {1666, 20},
    {9584, 20}, {2330, 40}, {2442, 60}, {5370, 200}, {2370, 2},  {1986, 60},  {2300, 30},
    {2162, 30}, {2402, 40}, {9544, 40}, {9604, 100}, {5330, 30}, {2502, 600}, {9706, 600},
    {1392, 2},  {1368, 16}, {2298, 2},  {3322, 4},   {2110, 30}, {1384, 8},   {1400, 10},
    {1394, 6},  {3102, 8},  {3110, 24}, {10314, 24}};

// The end of a range is exclusive: {1256, 8} owns 1256 to 1263, and 1264 is already foreign.
bool graphStateOwns(int offset) {
    for (const auto& [from, length] : kGraphStateFields) {
        if (offset >= from && offset < from + length) {
            return true;
        }
    }
    return false;
}

// A record file whose every byte is 'Z', so that each byte the save writes shows.
QByteArray graphStateFile() {
    return QByteArray(store::kTestRecordLength, 'Z');
}

class GraphStateSave : public testing::Test {
protected:
    void SetUp() override {
        testsupport::useVirtualClock(QDateTime(QDate(2026, 4, 10), QTime(11, 0)));
        QDir().mkpath(QStringLiteral("data"));
        g_Data_Folder = QStringLiteral("data/");
        // The blanks around the name must not reach the file name: path below is spelled without
        // them.
        g_Test_File = QStringLiteral(" Sato-20260410100000 ");
        g_Run_Mode = 0;
        g_Search_Item_Chosen = 0;
        // Starting values for both outcomes: a successful save leaves 10 here and 1 in
        // g_Graph_Saved, a failed one leaves both at 0.
        g_List_Col = 0;
        g_Graph_Saved = 0;
        g_Axis_Spo2_Top = 100;
        g_Axis_Pulse_Bottom = 40;
        g_Saved_Window_Samples = 720;
        // Above 32767, the largest qint16, so the record's field must keep its two 'Z' bytes,
        // which read back as 0x5A5A.
        g_Tail_Shortfall = 40000;
        // The save must replace this 9 by 0, in the record and in the global.
        g_Pre_Rest_Shortfall = 9;
        g_Pre_Rest_Shortfall_Keep = 0;
        g_Walk_Start_Clock = QStringLiteral("10:01:00");
        g_Walk_Minutes = QStringLiteral(" 6 ");
        g_Rest_Marker_Start.fill(0);
        g_Rest_Marker_Start[1] = 33;
        // Longer than the record's text: only the first ten characters, "01:23.4567", are expected
        // back.
        form.testData().Combo13[3].setText(QStringLiteral("01:23.4567890"));
        form.testData().Text10[25].setEnabled(true);
        form.testData().Text10[25].setText(QStringLiteral("0.5"));
        // Disabled although it holds a 7, so slot 26 must stay unwritten while the enabled slot 25
        // receives 0.5.
        form.testData().Text10[26].setEnabled(false);
        form.testData().Text10[26].setText(QStringLiteral("7"));
    }

    // Initialised before SetUp runs, so the values SetUp assigns replace whatever loading the
    // window put into the same globals.
    Form2& form = testsupport::loadMainWindow();
    const QString path = QStringLiteral("data/Sato-20260410100000.KPF");
};

TEST_F(GraphStateSave, WritesOnlyItsFieldsIntoTheStoredRecord) {
    const QByteArray before = graphStateFile();
    testsupport::writeFile(path, before);
    form.live().WT_6mw_Graph_Save();

    const QByteArray after = testsupport::readFile(path);
    // Equal sizes are required first, since the loop indexes both arrays by the old length.
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        if (!graphStateOwns(i)) {
            ASSERT_EQ(after[i], before[i]) << "offset " << i;
        }
    }
    store::Test_Record r;
    ASSERT_TRUE(store::readTestRecordFile(path, r));
    EXPECT_EQ(r.Graph_Kind, 1);
    EXPECT_EQ(r.Graph_Date, "2026/04/10");
    EXPECT_EQ(r.Axis_Spo2_Top, 100);
    EXPECT_EQ(r.Axis_Pulse_Bottom, 40);
    EXPECT_EQ(r.Saved_Window_Samples, 720);
    EXPECT_EQ(r.Rest_Marker_Start[1], 33);
    EXPECT_EQ(r.Walk_Start_Clock.trimmed(), "10:01:00");
    EXPECT_EQ(r.Walk_Minutes.trimmed(), "6");
    EXPECT_EQ(r.Lap_Time_4, "01:23.4567");
    EXPECT_EQ(r.Borg_Chest[25], 0.5);
    // Eight bytes a slot put index 75 at 2502 + 75 * 8 = 3102, the layout marker just past the
    // last chest slot, 74.
    EXPECT_EQ(r.Borg_Chest[75], 21);
    // A shortfall the field cannot hold, and a disabled Borg box, keep what the file holds.
    EXPECT_EQ(r.Tail_Shortfall, qint16(0x5A5A));
    // Slot 26 covers bytes 2710 to 2717. They belong to the save, so the loop above skips them and
    // they need this check.
    EXPECT_EQ(after.mid(2502 + 26 * 8, 8), QByteArray(8, 'Z'));
    EXPECT_EQ(r.Pre_Rest_Shortfall, 0);
    EXPECT_EQ(g_Pre_Rest_Shortfall, 0);
    EXPECT_EQ(g_Graph_Saved, 1);
    EXPECT_EQ(g_List_Col, 10);
}

// No file is laid down here, so the save has no record to update and must not create one.
TEST_F(GraphStateSave, ARecordThatCannotBeReadIsReportedAndNeverWritten) {
    testsupport::NoticeAnswerer notices;
    form.live().WT_6mw_Graph_Save();

    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(g_Graph_Saved, 0);
    EXPECT_EQ(g_List_Col, 0);
    EXPECT_EQ(notices.lines, QStringList{"テストグラフ を 保存できませんでした。"});
}

}  // namespace
