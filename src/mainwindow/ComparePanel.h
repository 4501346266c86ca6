#pragma once

#include <array>

#include <QObject>
#include <QString>

#include "common/Page.h"
#include "platform/Controls.h"

namespace store {
struct Test_Record;
}

namespace mainwindow {

class CompareFrame;

// The past-test comparison on the comparison page: the list of the patient's past tests, the
// loading of the ticked ones beside the shown test, their reload for the print run, and the
// copy of a comparison partner with a copied test.
class ComparePanel : public QObject, public common::Page {
public:
    explicit ComparePanel(CompareFrame& frame);

    // Locks the past-test list's buttons and hides its counts until the next test is shown.
    void reset() override;

    // The past-test list's buttons, made among the menu bar's controls, and its frame and grid,
    // made with the sub-tabs' controls.
    void makePastButtonControls();
    void makePastGridControls();
    void makePastListControls();

    // The past-test list: its frame, its grid and its buttons (0 clear, 1 single or multiple
    // choice, 2 standard scale, 3 list size).
    platform::Frame* Frame5 = nullptr;
    platform::VSFlexGrid* vsFlexGrid1 = nullptr;
    platform::ControlArray<platform::CommandButton> Command9;

    // The list frame Frame6(0) (Frame5) with its two hidden size references Frame6(1) and
    // Frame6(2), and the file names of the ticked rows the reload of a compared test picks from.
    platform::ControlArray<platform::Frame> Frame6;
    std::array<QString, 11> Cmp_Row_Keys{};
    std::array<QString, 11> Cmp_Row_Names{};
    int Cmp_List_Pressed = 0;
    // Seconds per sample of the past test the header took in last, as its record gives them (0
    // when the record gives none): its trace is judged by its own rhythm.
    int Past_Interval_Sec = 0;

    void Label65_Click(int Index);
    void Command9_Click(int Index);
    void vsFlexGrid1_Row_Click();
    void vsFlexGrid1_KeyDown(int& KeyCode, int Shift);
    void vsFlexGrid1_MouseMove(int Button, int Shift, double X, double Y);
    void vsFlexGrid1_LostFocus();

    void vsFlexGrid1_Row_Open();
    void Compare_Patient_Old_data();
    void Old_Files_Clear();
    void WDSP();
    void Compare_6mw_GF2();
    void Compare_6mw_Analysis();
    void Compare_Flg_Chk();

private:
    enum class PastLoad { Loaded, Missing, TooShort };
    // Takes the past test named by g_Past_File_Name and g_Past_File_Key into the second sample
    // set and the comparison copies; a .KDF whose last index is minimumLastIndex or less is
    // refused before its samples are taken. The record is read into record, never Test_Record.
    PastLoad Past_Test_Take_In(int minimumLastIndex, store::Test_Record& record);
    void Past_Test_Draw();
    void Past_Row_Colour(int row, bool ticked);
    bool Past_Row_Above_Header() const;
    void Past_Load_Refused(const QString& caption, const QString& text);
    void Past_List_Size(bool large);
    void Past_List_No_Match();
    void Cmp_Readouts_Show(bool legs);
    // The steps of taking a past test into the comparison that follow its header values, each on
    // the past test's own record: its walking distance, reference distance and achievement into
    // the launcher's store labels, the report texts and its history entry, with its oxygen
    // captions; its window, dates, times and the measuring and analysis time texts; its
    // per-minute Borg values over the comparison graph's positions and as marks on the trend
    // graphs.
    void showPastReference(const store::Test_Record& past);
    void takePastWindowAndTimes(const store::Test_Record& past);
    void drawPastBorgSeries(const store::Test_Record& past);
    void Past_Graph_Controls_Free();

    CompareFrame& f;
};

}  // namespace mainwindow
