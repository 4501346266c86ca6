/*
 * Takes the header values of the chosen past test from its record file into the comparison's
 * globals and labels. Compare_6mw_GF2 reads the file into a local record and hands that record to
 * each step: rest marks, walk stop, report texts, sample counts, date, reference distance, window
 * with times, and Borg values. The sample counts it stores are used again by Compare_6mw_Analysis,
 * which therefore has to run after it.
 */
#include <array>

#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/CompareValues.h"
#include "common/LauncherRequests.h"
#include "common/LiveGlobals.h"
#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/ProgramFolders.h"
#include "common/SkipOnFailure.h"
#include "common/TestDataCheck.h"
#include "graphs/GraphPanel.h"
#include "graphs/PastGraphGlobals.h"
#include "mainwindow/CompareFrame.h"
#include "mainwindow/CompareHeader.h"
#include "mainwindow/ComparePanel.h"
#include "store/CompareSeries.h"
#include "store/ShownTest.h"
#include "store/TestPairFile.h"

namespace {

// The past test's texts that its comparison reports print.
void cmpHeaderTakeCopies(mainwindow::CompareFrame& f, store::Test_Record& past) {
    const std::array<const QString*, 20> items{
        &past.Item_1,  &past.Item_2,  &past.Item_3,  &past.Item_4,  &past.Item_5,
        &past.Item_6,  &past.Item_7,  &past.Item_8,  &past.Item_9,  &past.Item_10,
        &past.Item_11, &past.Item_12, &past.Item_13, &past.Item_14, &past.Item_15,
        &past.Item_16, &past.Item_17, &past.Item_18, &past.Item_19, &past.Item_20};
    // The fields are listed from 0 but stored from 1, so that Item_1 lands in g_Cmp_Free_Item[1];
    // entry 0 is left alone.
    for (std::size_t i = 0; i < items.size(); ++i) {
        g_Cmp_Free_Item[i + 1] = store::trimBlanks(*items[i]);
    }
    g_Cmp_Blood_pH = store::trimBlanks(past.Blood_Gas_pH);
    g_Cmp_Blood_PaO2 = store::trimBlanks(past.Blood_Gas_PaO2);
    g_Cmp_Blood_PaCO2 = store::trimBlanks(past.Blood_Gas_PaCO2);
    g_Live_Start_Flag = past.Live_Start_Flag;
    g_Cmp_BP_Sys_Before = store::trimBlanks(past.Bp_Pre_Systolic);
    g_Cmp_BP_Dia_Before = store::trimBlanks(past.Bp_Pre_Diastolic);
    g_Cmp_BP_Sys_During = store::trimBlanks(past.Bp_Walk_Systolic);
    g_Cmp_BP_Dia_During = store::trimBlanks(past.Bp_Walk_Diastolic);
    g_Cmp_BP_Sys_After = store::trimBlanks(past.Bp_Post_Systolic);
    g_Cmp_BP_Dia_After = store::trimBlanks(past.Bp_Post_Diastolic);
    f.Label42()[0].setCaption(store::trimBlanks(past.Walk_Stop_Text));
    // Start and length alternate for each of the five rests. The texts are matched purely by
    // position with those of breakTexts, so a change of order in one list must be made in the
    // other.
    const std::array<QString*, 10> rests{
        &g_Cmp_Rest1_Start, &g_Cmp_Rest1_Length, &g_Cmp_Rest2_Start, &g_Cmp_Rest2_Length,
        &g_Cmp_Rest3_Start, &g_Cmp_Rest3_Length, &g_Cmp_Rest4_Start, &g_Cmp_Rest4_Length,
        &g_Cmp_Rest5_Start, &g_Cmp_Rest5_Length};
    const std::array<QString*, 10> stored = store::breakTexts(past);
    for (std::size_t i = 0; i < rests.size(); ++i) {
        *rests[i] = store::trimBlanks(*stored[i]);
    }
    const std::array<QString*, 30> laps = store::lapTimeTexts(past);
    for (std::size_t i = 0; i < laps.size(); ++i) {
        // Laps are numbered from 1 here as well: the first stored text goes to g_Cmp_Lap_Time[1]
        // and the thirtieth to entry 30.
        g_Cmp_Lap_Time[i + 1] = store::trimBlanks(*laps[i]);
    }
    // The lap length goes with the laps taken in, so that they are measured on their course.
    g_Cmp_Lap_Length = past.Lap_Length;
}

}  // namespace

namespace mainwindow {

void ComparePanel::Compare_6mw_GF2() {
    // The pens are set in a block of their own, so a failure over colours does not keep the past
    // test's values from being taken in.
    shell::skipOnFailure([&] {
        Module1::Graph_Colour_Set();
        const std::uint32_t line = live::paletteColour(g_Graph_Color_01);
        f.graph().VSDraw1->setPenColor(line);
        f.graph().VSDraw2->setPenColor(line);
    });
    // Another test's record: read beside the shown test's, which a later save writes.
    store::Test_Record past;
    store::readTestRecordFile(
        mainwindow::cmpheader::pastRecordPath(g_Data_Folder, g_Past_File_Name, g_Past_File_Key),
        past);
    // Overwrites samples of the marked copy, so the past test's series must already be in
    // g_Cmp_Spo2_Marked; on an empty series nothing is marked.
    mainwindow::cmpheader::markPastRests(past, g_Cmp_Spo2_Marked);
    g_Cmp_Walk_Stop_Sample = past.Walk_Stop_Sample;
    Past_Interval_Sec = past.Interval_Sec;
    // A stop sample of 0 means the walk was not stopped. Label 0 belongs to the past test and
    // label 1 to the shown one, so both can be visible at once.
    f.Label42()[0].setVisible(g_Cmp_Walk_Stop_Sample != 0);
    f.Label42()[1].setVisible(g_Walk_Stop_Sample != 0);
    cmpHeaderTakeCopies(f, past);
    // These counts come before the window and Borg steps, because phase positions are measured
    // from them: with 36 pre-rest samples and 12 per minute, the first walk minute ends at 48.
    g_Cmp_Pre_Rest_Samples = past.Pre_Rest_Samples;
    g_Cmp_Post_Rest_Samples = past.Post_Rest_Samples;
    g_Cmp_Pre_Rest_Shortfall = past.Pre_Rest_Shortfall;
    // Only the date caption is given up if the launcher's label cannot be reached; the steps below
    // still run.
    shell::skipOnFailure([&] {
        launcher::Label15()[12].setCaption(mainwindow::cmpheader::pastDateCaption(past.Test_Date));
    });
    shell::skipOnFailure([&] { showPastReference(past); });
    takePastWindowAndTimes(past);
    // Comes last of the steps, once the past test's window has been taken over, since the Borg
    // marks are placed within that window.
    shell::skipOnFailure([&] { drawPastBorgSeries(past); });
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

}  // namespace mainwindow
