#pragma once

#include <QString>
#include <array>
#include <optional>

#include "store/TestRecord.h"

// Putting the saved analysis state of a test record back into the program-wide values.
namespace store {

// How far the restore went and what the main window shows from it. A record that breaks the
// loader's limits (more than 10 rests, a rest outside the loaded series, a graph source other
// than 0..3, phase minutes that are no numbers or too long) ends the restore at that step: the
// values of the earlier steps are set, the later ones are not.
struct TestRestore {
    enum Step {
        LapLength = 2,
        RestMarkers = 5,
        GraphSettings = 6,
        PhaseMinutes = 7,
        WindowLength = 12,
        Complete = 14,
    };
    // The last step that ran to its end.
    int reached = 0;
    // Caption of every lap-length label "/ 100 m".
    QString lapLengthCaption;
    // The walk-test graph source to select (reached GraphSettings).
    int graphSource = 0;
    // The phase frame caption and the three phase labels (reached PhaseMinutes).
    QString phaseFrameCaption;
    std::array<QString, 3> phaseCaptions;
    // Axis captions top SpO2, top pulse, bottom SpO2, bottom pulse, when the selector sets them.
    std::optional<std::array<QString, 4>> axisCaptions;

    bool complete() const { return reached >= Complete; }
};

// Which walk-test window a restore sets: the one the record keeps (an opening), or none, so that
// the window shown and its cut stay as they are (a reload of the shown test).
enum class RestoredWindow { FromRecord, KeepShown };

// Restores from record, with the restore selector g_Graph_Kind and the test's start date
// g_Rec_Start_Date, into the program-wide values; marks the stored rests with 355 in
// g_Sample_Spo2_Marked.
TestRestore restoreTestState(const Test_Record& record,
                             RestoredWindow window = RestoredWindow::FromRecord);

// The past test chosen for comparison (its key and name only while one is chosen) and the
// recovery references and times kept with a test, taken from its record.
void restorePastAndRecovery(const Test_Record& record);

}  // namespace store
