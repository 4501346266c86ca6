/*
 * Reads one past test from its files into the g_Cmp globals and draws it from there.
 * Past_Test_Take_In must succeed before Past_Test_Draw is called, since the drawing takes no
 * arguments and works on those globals. They hold a single test, so a caller comparing several has
 * to draw and copy out each one before taking in the next.
 */
#include <algorithm>

#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/CompareValues.h"
#include "common/PastTestFile.h"
#include "common/ProgramFolders.h"
#include "common/SkipOnFailure.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/PastGraphGlobals.h"
#include "mainwindow/CompareFrame.h"
#include "mainwindow/ComparePanel.h"
#include "store/CompareSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace mainwindow {

// The one reading of a past test's files, for the list's loader and for the print run's reload.
ComparePanel::PastLoad ComparePanel::Past_Test_Take_In(int minimumLastIndex,
                                                       store::Test_Record& record) {
    mainwindow::PastTestFiles files =
        mainwindow::readPastTestFiles(g_Data_Folder, g_Past_File_Name, g_Past_File_Key);
    if (!files.record || files.samples.samples.empty()) {
        return PastLoad::Missing;
    }
    // A last index beyond the records the file holds is not believed: the series would be
    // sized from a number no file backs.
    const int n =
        std::min<qint64>(files.samples.lastIndex, qint64(files.samples.samples.size()) - 1);
    // A last index of 60 gives 601 entries; the samples fill 0 to 60 and the rest stay 0 or empty.
    const std::size_t size = std::size_t(n) * 10 + 1;
    g_Cmp_Spo2.assign(size, 0);
    g_Cmp_Pulse.assign(size, 0);
    g_Cmp_Sample_Time.assign(size, QString());
    g_Cmp_Spo2_Marked.assign(size, 0);
    // The series are already cleared at this point, while the laps, Borg values and saved results
    // still belong to the earlier test. The print run passes -1, which lets even a single sample
    // through.
    if (n <= minimumLastIndex) {
        return PastLoad::TooShort;
    }
    for (int i = 0; i <= n; ++i) {
        const store::Sample_Record& s = files.samples.samples[std::size_t(i)];
        g_Cmp_Spo2[std::size_t(i)] = s.Spo2;
        g_Cmp_Spo2_Marked[std::size_t(i)] = s.Spo2;
        g_Cmp_Pulse[std::size_t(i)] = s.Pulse;
        g_Cmp_Sample_Time[std::size_t(i)] = s.Time;
    }
    // The caller's record is written on success alone; from here on it must be read instead of the
    // moved-from files.record.
    record = std::move(*files.record);

    g_Cmp_MRC = store::trimBlanks(record.MRC_Scale);
    g_Cmp_GOLD = store::trimBlanks(record.GOLD_Stage);
    const auto laps = store::lapTimeTexts(record);
    // Laps count from 1 in the global and from 0 in the record's texts; entry 0 is not written.
    for (int j = 1; j <= 30; ++j) {
        g_Cmp_Lap_Time[std::size_t(j)] = store::trimBlanks(*laps[std::size_t(j - 1)]);
    }
    g_Cmp_Walk_Stop_Sample = record.Walk_Stop_Sample;
    for (int i = 0; i <= 74; ++i) {
        g_Cmp_Borg_Chest[std::size_t(i)] = record.Borg_Chest[std::size_t(i)];
        g_Cmp_Borg_Legs[std::size_t(i)] = record.Borg_Legs[std::size_t(i)];
    }
    g_Cmp_Saved_Spo2_Ref = record.Spo2_Recovery_Ref;
    g_Cmp_Saved_Pulse_Ref = record.Pulse_Recovery_Ref;
    g_Cmp_Saved_Spo2_Value = record.Spo2_Recovery_Value;
    g_Cmp_Saved_Pulse_Value = record.Pulse_Recovery_Value;
    g_Cmp_Saved_Spo2_Time = store::trimBlanks(record.Spo2_Recovery_Time);
    g_Cmp_Saved_Pulse_Time = store::trimBlanks(record.Pulse_Recovery_Time);
    g_Cmp_Graph_Black = 1;
    g_Past_Test_State = 1;
    return PastLoad::Loaded;
}

void ComparePanel::Past_Test_Draw() {
    using shell::skipOnFailure;
    skipOnFailure([this] {
        f.Label42()[1].setVisible(true);
        f.Label42()[0].setVisible(g_Cmp_Walk_Stop_Sample != 0);
    });
    f.graph().SSCommand4->setEnabled(false);
    f.graph().SSCommand7->setEnabled(false);
    skipOnFailure([this] { Compare_6mw_GF2(); });
    skipOnFailure([this] { f.graph().Compare_Auto_GF2(); });
    // Copied after the two GF2 steps and before the analysis, so it keeps the count as those steps
    // left it.
    g_Cmp_Samples_Copy = g_Cmp_Sample_Count;
    skipOnFailure([this] { Compare_6mw_Analysis(); });
    skipOnFailure([this] { f.graph().WT_Make_Graph2(); });
    skipOnFailure([this] { f.graph().Standard_Line(); });
    skipOnFailure([this] { f.graph().Compare_Break_Show(); });
    skipOnFailure([] { Module1::Trend_Marker_Draw(); });
    // vsFlexGrid1_Row_Click enables this button before loading; drawing a test disables it again.
    f.SSCommand6()[4].setEnabled(false);
}

}  // namespace mainwindow
