#pragma once

#include <QObject>

#include "platform/Controls.h"

namespace store {
struct Test_Record;
}

namespace live::rtmerge {
struct MatchResult;
struct Recording;
}  // namespace live::rtmerge

namespace live {

class RtImportFrame;

// Patient files made before or beside a test, on the main window: the RT-capture log loaded from
// the record just read, the import of a pre-registered or RT-capture file from the history list,
// the walk-test graph merged from an RT-capture log and a downloaded recording, and the text
// summary of an RT-capture test.
class RtImportPanel : public QObject {
public:
    explicit RtImportPanel(RtImportFrame& frame);

    void RT_data();
    void Patient_jizen_file_torikomi();
    void WT_Make_RT_Graph();
    void RT_CAP_DSP();

    // The RT-capture walk summary: the list on its own page of the test-data tabs.
    platform::ListBox* List3 = nullptr;
    void layoutRtSummaryPage();

    // The import of a pre-registered or RT-capture patient file from the history list: true
    // once the chosen file is the shown test under its new name and key.
    bool Import_Done = false;
    void Row_Open_Import();

private:
    RtImportFrame& f;

    void Import_Kind_Caption();
    void Import_Patient_Fields();
    void Import_Test_Fields();
    void Import_Test_Data();
    void Import_Graph_State();
    void Import_Result_Notice();
    void Import_Clear_Shown();

    // The steps of the merged walk-test graph; a step that gives up has already left the window
    // as the operator expects it and answers false.
    // Reads the shown test's file and then the imported patient file's over `capture`, a record
    // of its own: the shown test changes only when the operator goes on with the merge. False
    // when the shown file is empty or the record holds no RT-capture log.
    bool readCapture(store::Test_Record& capture);
    // Matches the capture to the recording, asking on a late oximeter start; false when refused.
    bool matchCapture(const store::Test_Record& capture, rtmerge::MatchResult& match);
    // The operator's go-ahead.
    bool confirm();
    // Turns the logged events into markers of the recording and shows the rest list, the Borg
    // values, the walk-stop caption and the distance.
    void placeEvents(const rtmerge::MatchResult& match);
    // The patient header, the patient and lap fields and the oxygen choice from the record, with
    // the copies the change check compares against.
    void fillPatient();
    // Finds the walk start and builds and analyses the walk-test graph around it.
    void buildGraph(const rtmerge::MatchResult& match);
};

}  // namespace live
