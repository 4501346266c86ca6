/*
 * Checks how store::restoreTestState turns a stored record into the g_ globals and the captions of
 * the returned TestRestore. Each test takes a fresh record from loadedTest, which also resets the
 * shared series, graph kind, start date and lap length, and then changes the fields it is about.
 * Other globals carry over from one restore to the next, so the window tests put marker values in
 * them first.
 */
#include <gtest/gtest.h>

#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestLoad.h"

namespace {

// A record of a test with a 600-sample series loaded.
store::Test_Record loadedTest() {
    // 601 elements hold samples 1 to 600; slot 0 is not a sample, just as the rest markers count
    // from slot 1.
    g_Sample_Spo2_Marked.assign(601, 97);
    g_Graph_Kind = 0;
    g_Rec_Start_Date = "2016/01/04";
    g_Lap_Length = "30";
    store::Test_Record r;
    // The two first-sample fields differ, 40 here and 60 in Window_First, so a test can tell which
    // one the restore took.
    r.Saved_Window_First = 40;
    r.Saved_Window_Samples = 500;
    r.Window_First = 60;
    return r;
}

}  // namespace

TEST(TestLoad, BlankFieldsTakeTheDefaults) {
    store::Test_Record r = loadedTest();
    const store::TestRestore out = store::restoreTestState(r);
    EXPECT_TRUE(out.complete());
    // A blank field leaves the lap length that was already set, unlike the minutes, which fall
    // back to 3, 6 and 3.
    EXPECT_EQ(g_Lap_Length, "30");
    EXPECT_EQ(out.lapLengthCaption, "/   30 m");
    EXPECT_EQ(g_Pre_Rest_Minutes, "3");
    EXPECT_EQ(g_Walk_Minutes, "6");
    EXPECT_EQ(g_Post_Rest_Minutes, "3");
    // The three default minutes joined as digits. The walk starts after the 3 minutes of rest,
    // hence the offset of 00:03:00.
    EXPECT_EQ(g_Test_Protocol_Code, "363");
    EXPECT_EQ(g_Walk_Start_Offset, "00:03:00");
    EXPECT_EQ(out.phaseFrameCaption,
              QString::fromUtf8(" ［  3 － 6 － 3　］分  歩行テストグラフの作成"));
    EXPECT_EQ(out.phaseCaptions[1], QString::fromUtf8("〔  6 分  〕"));

    r.Lap_Length = " 100 ";
    // Without a saved length the window is worked out from the phases: 3 + 6 + 3 = 12 minutes at
    // 60 samples each, 720 in all.
    r.Saved_Window_Samples = 0;
    store::restoreTestState(r);
    EXPECT_EQ(g_Lap_Length, "100");
    // The number is padded to five places, so 100 gets two blanks where 30 got three.
    EXPECT_EQ(store::restoreTestState(r).lapLengthCaption, "/  100 m");
    EXPECT_EQ(g_Saved_Window_Samples, 720);
}

TEST(TestLoad, RestMarkersAreMarkedInTheSeries) {
    store::Test_Record r = loadedTest();
    r.Rest_Marker_Count = 2;
    // Markers use slots 1 up to the count. With a count of 2, slot 3 (300 to 310) is past the end
    // and must leave sample 300 alone.
    r.Rest_Marker_Start = {0, 100, 0, 300};
    r.Rest_Marker_End = {0, 120, 0, 310};
    ASSERT_TRUE(store::restoreTestState(r).complete());
    EXPECT_EQ(g_Sample_Spo2_Marked[99], 97);
    // Both ends belong to the marker: 100 and 120 change, 99 and 121 do not.
    EXPECT_EQ(g_Sample_Spo2_Marked[100], 355);
    EXPECT_EQ(g_Sample_Spo2_Marked[120], 355);
    EXPECT_EQ(g_Sample_Spo2_Marked[121], 97);
    EXPECT_EQ(g_Sample_Spo2_Marked[300], 97);
    EXPECT_EQ(g_Rest_Marker_Pos, 2);
}

TEST(TestLoad, WindowByRestoreSelectorAndDate) {
    // Kind 0 picks the first sample by date: the saved window's 40 before 2015/12/31,
    // Window_First's 60 from that day on. Kind 1 takes the saved 40 even in 2016, kind 2 takes the
    // view window 7 and 99, and kind 3 sets no window.
    const struct {
        int kind;
        const char* date;
        int first;
        int samples;
        int prepared;
    } cases[] = {
        {0, "2015/12/30", 40, 500, 1}, {0, "2015/12/31", 60, 500, 1}, {0, "2016/01/04", 60, 500, 1},
        {1, "2016/01/04", 40, 500, 1}, {2, "2016/01/04", 7, 99, 1},   {3, "2016/01/04", -1, -1, 0},
    };
    for (const auto& c : cases) {
        store::Test_Record r = loadedTest();
        r.View_Window_First = 7;
        r.View_Sample_Count = 99;
        r.Axis_Spo2_Top = 100;
        g_Graph_Kind = c.kind;
        g_Rec_Start_Date = c.date;
        // No case restores these values: a -1 left standing means the window was not set, and 5
        // shows that the plot flag is written in every case, to 0 or to 1.
        g_Window_First = -1;
        g_Window_Samples = -1;
        g_Plot_X_Built = 5;
        const store::TestRestore out = store::restoreTestState(r);
        EXPECT_EQ(g_Window_First, c.first) << c.kind << " " << c.date;
        EXPECT_EQ(g_Window_Samples, c.samples) << c.kind << " " << c.date;
        EXPECT_EQ(g_Plot_X_Built, c.prepared) << c.kind << " " << c.date;
        // Kind 3 still gets its axis captions although it gets no window.
        EXPECT_EQ(out.axisCaptions.has_value(), c.kind != 0);
    }
}

TEST(TestLoad, RecordOutsideTheLimitsEndsTheRestore) {
    // The expected stage is the last one finished, so a refused rest marker gives LapLength, the
    // stage before it.
    const struct {
        const char* what;
        void (*spoil)(store::Test_Record&);
        int reached;
    } cases[] = {
        {"eleven rests",
         [](store::Test_Record& r) {
             // Slot 0 is unused, so eleven slots hold ten rests. The fills keep each marker inside
             // the series, which leaves the count as the only reason to stop.
             r.Rest_Marker_Count = 11;
             r.Rest_Marker_Start.fill(1);
             r.Rest_Marker_End.fill(1);
         },
         store::TestRestore::LapLength},
        {"rest past the series",
         [](store::Test_Record& r) {
             r.Rest_Marker_Count = 1;
             // The start still lies in the series; the end, 700, is past sample 600.
             r.Rest_Marker_Start[1] = 590;
             r.Rest_Marker_End[1] = 700;
         },
         store::TestRestore::LapLength},
        {"graph source 7", [](store::Test_Record& r) { r.Walk_Graph_Source = 7; },
         store::TestRestore::RestMarkers},
        {"phase minutes no number",
         [](store::Test_Record& r) {
             r.Walk_Minutes = "six";
             // Zero saved samples makes the length depend on the minutes; with the 500 of
             // loadedTest the text would not be needed for it.
             r.Saved_Window_Samples = 0;
         },
         store::TestRestore::PhaseMinutes},
        {"phases too long",
         [](store::Test_Record& r) {
             // 3 + 600 + 3 = 606 minutes would come to 36360 samples.
             r.Walk_Minutes = "600";
             r.Saved_Window_Samples = 0;
         },
         store::TestRestore::PhaseMinutes},
    };
    for (const auto& c : cases) {
        store::Test_Record r = loadedTest();
        c.spoil(r);
        g_Window_First = -1;
        const store::TestRestore out = store::restoreTestState(r);
        EXPECT_EQ(out.reached, c.reached) << c.what;
        // The window is set after the stages reached here, so the marker value has to survive.
        EXPECT_EQ(g_Window_First, -1) << c.what;
    }
}
