/*
 * Runs the main window's comparison with a stored past test and checks what it leaves in the
 * compare globals, on the labels of two windows and on both graphs. SetUp loads the windows,
 * writes a file pair and sets globals for the comparison; each test then edits the record "past"
 * and calls compare(), which puts it on disk and starts the comparison. Edits to the record after
 * that call have no effect on the result. The globals outlive a test, so SetUp gives many of them
 * a fresh start value.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "MainWindowSupport.h"
#include "StoredPair.h"
#include "TestFolder.h"
#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/CompareValues.h"
#include "common/LiveGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "graphs/GraphPanel.h"
#include "graphs/PastGraphGlobals.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "shell/Form11.h"
#include "store/CompareSeries.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"

namespace {

// This is the trimmed g_Past_File_Name and the g_Past_File_Key of SetUp joined by a hyphen. The
// three must change together, or the comparison looks for another file.
const QString kCmpHeaderBase = QStringLiteral("山田-20150309100000");

// The shown test of the main window, and a stored past 3-6-3 test at 1 s of a man of 170 cm,
// 60 kg and 60 years who walked 450 m on 2 L/min; its record is changed by each test.
class CompareHeaderWindow : public ::testing::Test {
protected:
    void SetUp() override {
        form = &testsupport::loadMainWindow();
        // The launcher's load reads the parameters: it comes before the settings below.
        Forms::Form11();
        QDir().mkpath(QStringLiteral("data"));
        g_Data_Folder = QStringLiteral("data/");
        // 721 samples at 1 s are the seconds 0 to 720 of the 12 minutes. The series are flat, so a
        // marked sample stands out against 97.
        testsupport::writeStoredPair(
            kCmpHeaderBase, 721, [](int) { return 97; }, [](int) { return 70; });
        past.Height = "170";
        past.Weight = "60";
        past.Age = "60";
        past.Walk_Distance = "450";
        past.O2_Flow = " 2 ";
        past.Show_Ref_Distance = 1;
        past.Test_Date = "2015/03/09";
        past.Pre_Rest_Samples = 180;
        past.Post_Rest_Samples = 180;
        // The blanks around the name have to be trimmed before it matches the file name.
        g_Past_File_Name = QStringLiteral(" 山田 ");
        g_Past_File_Key = 20150309100000.0;
        g_Walk_Minutes = "6";
        g_Pre_Rest_Minutes = "3";
        g_Post_Rest_Minutes = "3";
        g_Sample_Interval = 1;
        g_Borg_Scale_Max = 0;
        g_Borg_Chest_Display = 100;
        g_Borg_Leg_Display = 100;
        g_Borg_Chest_Drawn = 0;
        g_Borg_Legs_Drawn = 0;
        g_Tail_Shortfall = 0;
        g_Walk_Stop_Sample = 0;
        g_Cmp_Load_Index_Graph = 2;
        g_Cmp_Spo2_Marked.assign(721, 97);
        g_Cmp_Borg_Chest.fill(0);
        g_Cmp_Borg_Legs.fill(0);
        // -1 stands for an entry that nothing was written to, as distinct from a written 0.
        g_Cmp_Plot_Borg_Chest.assign(2501, -1);
        g_Cmp_Plot_Borg_Legs.assign(2501, -1);
        // The graphs keep their shapes in a list. Emptying it first means that a rectangle found
        // later was drawn after SetUp.
        for (platform::VSDraw* graph : {form->graph().VSDraw1, form->graph().VSDraw2}) {
            graph->clear();
            graph->setScaleHeight(600);
        }
        ::Test_Record = {};
        ::Test_Record.Patient_Name = QStringLiteral("shown");
        ::Test_Record.Walk_Distance = QStringLiteral("300");
    }

    // Writing "past" replaces the whole record that writeStoredPair() put on disk, so the stored
    // Raw is read first and carried over. Call this after the test has made its changes to the
    // record and the globals.
    void compare() {
        store::Test_Record stored;
        ASSERT_TRUE(store::readTestRecordFile(path(), stored));
        past.Raw = stored.Raw;
        ASSERT_TRUE(store::writeTestRecordFile(path(), past));
        form->compare().Compare_6mw_GF2();
    }

    // Reads g_Data_Folder at each call, so it is valid once SetUp has set that global.
    static QString path() { return store::recordFilePath(g_Data_Folder, kCmpHeaderBase); }

    // The corners must come in the order in which the shape was drawn. qFuzzyCompare is relative
    // to the size of its operands, so an expected coordinate of 0 would match nothing but an exact
    // 0.
    static bool hasRectangle(platform::VSDraw& graph, double x1, double y1, double x2, double y2) {
        for (const platform::DrawShape& s : graph.displayList()) {
            if (s.kind == platform::DrawShape::Kind::Rectangle && qFuzzyCompare(s.x1, x1) &&
                qFuzzyCompare(s.y1, y1) && qFuzzyCompare(s.x2, x2) && qFuzzyCompare(s.y2, y2)) {
                return true;
            }
        }
        return false;
    }

    Form2* form = nullptr;
    store::Test_Record past;
};

TEST_F(CompareHeaderWindow, TakesThePastTestBesideTheShownOne) {
    // The blanks here, in the lap time below and in SetUp's oxygen flow must be gone in the
    // results.
    past.Item_1 = "  a1 ";
    past.Item_20 = "a20";
    past.Blood_Gas_pH = "7.4";
    past.Bp_Walk_Systolic = "150";
    past.Bp_Post_Diastolic = "80";
    // Sample 400 is 180 s of rest and 220 s of walking, which is the 3 min 40 s of the text.
    past.Walk_Stop_Sample = 400;
    past.Walk_Stop_Text = QStringLiteral("歩行中断タイム：03分40秒");
    past.Break_1_Time = "01分10秒";
    past.Break_5_Length = "00分20秒";
    past.Lap_Time_30 = "01分30秒  ";
    past.Rest_Marker_Count = 1;
    past.Rest_Marker_Start[1] = 300;
    past.Rest_Marker_End[1] = 310;
    // With 1 here the comparison takes over the saved window, 5 and 721, and marks the graphs as
    // prepared; the next test has 0 and keeps those globals as they were.
    past.Graph_Kind = 1;
    past.Saved_Window_First = 5;
    past.Saved_Window_Samples = 721;
    past.Sample_Count = 3700;
    past.End_Time = "11:01:40";
    // Slot 25 is the first walk minute. Chest and legs get the same value, which calls for the
    // narrower legs mark.
    past.Borg_Chest[25] = 3;
    past.Borg_Legs[25] = 3;
    g_Cmp_Borg_Chest[25] = 3;
    form->testData().Text10[25].setEnabled(true);
    // The shown test's own rest markers and phases, which the past test's do not replace.
    g_Rest_Marker_Count = g_Rest_Marker_Pos = 2;
    // Both numbers differ from the past record's 180, so an overwrite would show. The mark checked
    // at 240 is 180 + 60 and thus counts from the past test's rest.
    g_Pre_Rest_Samples = 170;
    g_Post_Rest_Samples = 175;
    compare();

    // The shown test's record is not touched: a later save writes the shown test.
    EXPECT_EQ(::Test_Record.Patient_Name, "shown");
    EXPECT_EQ(::Test_Record.Walk_Distance, "300");

    EXPECT_EQ(g_Cmp_Free_Item[1], "a1");
    EXPECT_EQ(g_Cmp_Free_Item[20], "a20");
    EXPECT_EQ(g_Cmp_Blood_pH, "7.4");
    EXPECT_EQ(g_Cmp_BP_Sys_During, "150");
    EXPECT_EQ(g_Cmp_BP_Dia_After, "80");
    EXPECT_EQ(g_Cmp_Rest1_Start, "01分10秒");
    EXPECT_EQ(g_Cmp_Rest5_Length, "00分20秒");
    EXPECT_EQ(g_Cmp_Lap_Time[30], "01分30秒");
    EXPECT_TRUE(form->Label42[0].visible());
    EXPECT_FALSE(form->Label42[1].visible());
    EXPECT_EQ(form->Label42[0].caption(), QStringLiteral("歩行中断タイム：03分40秒"));
    // Both ends of the rest, 300 and 310, are marked and their outer neighbours are not.
    EXPECT_EQ(g_Cmp_Spo2_Marked[299], 97);
    EXPECT_EQ(g_Cmp_Spo2_Marked[300], 355);
    EXPECT_EQ(g_Cmp_Spo2_Marked[310], 355);
    EXPECT_EQ(g_Cmp_Spo2_Marked[311], 97);
    EXPECT_EQ(g_Rest_Marker_Count, 2);
    EXPECT_EQ(g_Rest_Marker_Pos, 2);
    EXPECT_EQ(g_Pre_Rest_Samples, 170);
    EXPECT_EQ(g_Post_Rest_Samples, 175);

    Form11& store = Forms::Form11();
    EXPECT_EQ(store.Label15[12].caption(), QStringLiteral("検査日：2015年03月09日"));
    // Distance, reference and achievement each go to a label of Form11 and to index 2 of a history
    // array; the last two also go to compare globals.
    EXPECT_EQ(store.Label17[47].caption(), "450");
    EXPECT_EQ(store.Label17[88].caption(), "571.1");
    EXPECT_EQ(store.Label17[90].caption(), "78.7");
    EXPECT_EQ(g_Cmp_Ref_Dist_Text, "571.1");
    EXPECT_EQ(g_Cmp_Achievement_Text, "78.7");
    EXPECT_EQ(g_Hist_Walk_Dist[2], "450");
    EXPECT_EQ(g_Hist_Ref_Dist[2], "571.1");
    EXPECT_EQ(g_Hist_Achievement[2], "78.7");
    EXPECT_EQ(store.Label15[10].caption(), QStringLiteral("酸素使用( L/min)"));
    EXPECT_EQ(store.Label17[46].caption(), "2");

    EXPECT_EQ(g_Cmp_Window_First, 5);
    EXPECT_EQ(g_Cmp_Sample_Count, 721);
    EXPECT_EQ(g_Graphs_Prepared, 1);
    EXPECT_EQ(g_Cmp_Start_Date, "2015/03/09");
    EXPECT_EQ(g_Cmp_End_Time, "11:01:40");
    // The measured time comes from Sample_Count, 3700 s, and the analysis time from the 721
    // samples of the window, 12 min 1 s.
    EXPECT_EQ(g_Cmp_Measure_Time, QStringLiteral("01時間01分40秒"));
    EXPECT_EQ(g_Cmp_Analysis_Time, QStringLiteral("12分01秒"));

    // Walk minute 1 ends at 240: the chest value covers one minute from there up to the next
    // minute's, and its mark stands 4 either side on both graphs; the equal legs mark is
    // narrower. No minute reaches past the last recovery minute's.
    EXPECT_EQ(g_Cmp_Plot_Borg_Chest[239], 0);
    // Slot 26 stands at 300 and puts its own 0 there. The last slot, 52, stands at 720, so its
    // value ends at 780 and entry 781 keeps the -1 from SetUp.
    EXPECT_EQ(g_Cmp_Plot_Borg_Chest[240], 3);
    EXPECT_EQ(g_Cmp_Plot_Borg_Chest[299], 3);
    EXPECT_EQ(g_Cmp_Plot_Borg_Chest[300], 0);
    EXPECT_EQ(g_Cmp_Plot_Borg_Chest[780], 0);
    EXPECT_EQ(g_Cmp_Plot_Borg_Chest[781], -1);
    EXPECT_EQ(g_Borg_Chest_Drawn, 1);
    EXPECT_EQ(g_Borg_Legs_Drawn, 1);
    for (platform::VSDraw* graph : {form->graph().VSDraw1, form->graph().VSDraw2}) {
        // The chest mark spans 240 - 4 to 240 + 4 and the legs mark 240 - 2.4 to 240 + 2.4, the
        // widths that belong to a window of 720.
        EXPECT_TRUE(hasRectangle(*graph, 236, 420, 244, 468));
        EXPECT_TRUE(hasRectangle(*graph, 237.6, 420, 242.4, 450));
    }
}

TEST_F(CompareHeaderWindow, PastTestWithoutDistanceOxygenOrChestDisplay) {
    past.Walk_Distance = "";
    past.O2_Flow = "";
    past.Graph_Kind = 0;
    past.Sample_Count = 390;
    past.Walk_Stop_Text = QStringLiteral("歩行中断タイム：01分50秒");
    // The shown test has a stop sample and the past record has none, so label 1 is visible and
    // label 0 hidden. Label 0 still receives the past test's text.
    g_Walk_Stop_Sample = 200;
    // With Graph_Kind 0 this value and the next two must come out of the comparison unchanged.
    g_Cmp_Window_First = 7;
    g_Cmp_Sample_Count = 30;
    g_Graphs_Prepared = 0;
    // With 10 in place of SetUp's 100 the chest is not drawn: its plot entry stays -1 although
    // slot 25 holds 3. The legs, still at 100, are drawn.
    g_Borg_Chest_Display = 10;
    g_Cmp_Borg_Chest[25] = 3;
    form->testData().Text10[25].setEnabled(true);
    // Element 33 of the main window's label array may be absent, hence the guard. The preset "2"
    // shows that the "---" checked at the end was put there by the comparison.
    if (form->Label17.contains(33)) {
        form->Label17[33].setCaption("2");
    }
    compare();

    Form11& store = Forms::Form11();
    for (const int label : {47, 88, 90}) {
        EXPECT_EQ(store.Label17[label].caption(), "___") << label;
    }
    EXPECT_EQ(g_Hist_Walk_Dist[2], "___");
    EXPECT_EQ(g_Hist_Achievement[2], "___");
    // This global stays empty while the labels and history entries carry "___", so empty text is
    // its sign for no reference.
    EXPECT_TRUE(g_Cmp_Ref_Dist_Text.isEmpty());
    EXPECT_EQ(store.Label15[10].caption(), QStringLiteral("酸素なし( L/min)"));
    EXPECT_EQ(store.Label17[46].caption(), "___");
    EXPECT_FALSE(form->Label42[0].visible());
    EXPECT_TRUE(form->Label42[1].visible());
    EXPECT_EQ(form->Label42[0].caption(), QStringLiteral("歩行中断タイム：01分50秒"));
    EXPECT_EQ(g_Cmp_Window_First, 7);
    EXPECT_EQ(g_Cmp_Sample_Count, 30);
    EXPECT_EQ(g_Graphs_Prepared, 0);
    EXPECT_EQ(g_Cmp_Measure_Time, QStringLiteral("06分30秒"));
    EXPECT_EQ(g_Cmp_Plot_Borg_Chest[240], -1);
    EXPECT_EQ(g_Borg_Chest_Drawn, 0);
    EXPECT_EQ(g_Borg_Legs_Drawn, 1);
    if (form->Label17.contains(33)) {
        EXPECT_EQ(form->Label17[33].caption(), "---");
    }
}

}  // namespace
