#pragma once

#include <QString>

// A part of the window: it works on the frame's controls.
#include "platform/Controls.h"

class Form2;

namespace mainwindow {

// Opening a stored test into the main window: from the history list's current row, with the
// take-over by a shown pre-registered or RT-capture patient, and what a test shown before leaves
// behind, emptied for the recording or test opened next.
class TestOpening {
public:
    explicit TestOpening(Form2& form);
    TestOpening(const TestOpening&) = delete;
    TestOpening& operator=(const TestOpening&) = delete;

    // Walk-test graph creation: the phase minutes of the test last opened from the history
    // list, which a pick compares with the settings.
    QString Opened_Pre_Rest_Minutes;
    QString Opened_Walk_Minutes;
    QString Opened_Post_Rest_Minutes;

    // The end of an opening from the history list, and a shown pre-registered or RT-capture
    // patient taking over a stored test's data: the protocol's window in samples, 1 while the
    // shown patient holds data taken from a stored test, and the imported patient's name.
    int Protocol_Samples = 0;
    int Data_Taken_In = 0;
    QString Import_Patient_Name;

    // Opening a test from the history list and the past-test comparison.
    void vsFlexGrid2_Row_Open();
    void Row_Open_Restore();
    int Row_Open_Take_Over();
    // What every recording opened offers, whatever the test shown before locked: the walk
    // graph's source, scale and cursor-step controls and the header's spins. An opened
    // recording is no live test.
    void Opened_Recording_Controls();
    // What a test shown before leaves behind, emptied for the recording or test opened next:
    // its analysis, comparison, walk window, laps and marks.
    void Shown_Test_Reset();
    // A downloaded recording opened as a new test: it names no stored file and starts an empty
    // record until it is saved, unless it goes into the patient file brought in for it.
    void New_Recording_Start();
    // The open test's record read into Test_Record, its analysis state and the lap-length, phase
    // and axis captions restored; see Module1::Test_File_Load.
    void Test_File_Load();
    // The same from the test in memory over the window shown; see Module1::Shown_Test_Reload.
    void Shown_Test_Reload();

private:
    void Open_Reset_State();
    bool Open_Read_Files();
    void Open_Patient_Fields();
    void Open_Lung_Distance_Fields();
    void Open_Rests_Laps();
    void Open_Markers_Items();
    void Open_Borg_Restore();
    void Open_Borg_Tables();
    void Open_Graph_State();
    void Open_Show_Data();
    bool Open_Summary();
    void Open_Saved_Graph_Items();
    bool Open_Walk_Window();
    void Open_Pages(bool savedGraph);
    void Open_Plain_Path();
    void Open_Final_Page();
    void Open_Page_Mark(int chosen);
    int Take_Over_Ask();
    void Take_Over_Data();

    Form2& f;
    // 1 when some leg box of the opened test holds a value other than 0.
    bool m_Open_Leg_Values = false;
    // The opened test's end time when a sample holds the end code 260.
    QString Open_Code260_Time;
};

}  // namespace mainwindow
