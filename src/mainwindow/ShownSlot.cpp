/*
 * Takes a snapshot of the program-wide values behind the shown test and writes them back on
 * request. The constructor copies the globals at that moment, most of them through keep, which
 * stores one write-back function per value. The five file and patient names are held as members
 * instead, so that followRename can change them between the snapshot and putBack. Nothing is
 * loaded, recomputed or redrawn here; only values move.
 */
#include "mainwindow/ShownSlot.h"

#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/GraphCreateGlobals.h"
#include "common/HistoryGlobals.h"
#include "common/LiveGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/PastGraphGlobals.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace mainwindow {

ShownSlot::ShownSlot()
    : m_testFile(g_Test_File),
      m_openedTestFile(g_Opened_Test_File),
      m_openedPatientName(g_Opened_Patient_Name),
      m_filePatientName(g_File_Patient_Name),
      m_fileBaseName(g_File_Base_Name) {
    // Each value given to keep is copied now and its global is held by reference, so its type must
    // allow copying and assignment. A global missing from these lists keeps whatever was written
    // to it meanwhile. The series, their original copies and g_Orig_Copied belong together: the
    // flag decides whether Walk_Stop_Fill_Undo restores the original, so it must match the arrays
    // it speaks of.
    keep(g_Sample_Interval, g_Rec_Start_Date, g_Rec_End_Date, g_Rec_Start_Time, g_Rec_End_Time,
         g_Window_Samples, g_Plot_X_Built, g_Sample_Spo2, g_Sample_Pulse, g_Sample_Time,
         g_Sample_Spo2_Marked, g_Sample_Count, g_Window_First, g_Test_Samples, g_Plot_Sample_No,
         g_Plot_Time, g_Orig_Spo2, g_Orig_Pulse, g_Orig_Sample_Time, g_Orig_Plot_Sample_No,
         g_Orig_Plot_Time, g_Orig_Copied, g_Rec_Length_Text, g_Sample_Flag);
    // The plotted points and the band limits are positions within one particular cut, so they are
    // kept along with the series they were made from.
    keep(g_Plot_Spo2, g_Plot_Pulse, g_Plot_Sample_X, g_Plot_X_Sample, g_Plot_X_Time,
         g_Plot_First_Sample, g_Band_Rest_Start, g_Band_Walk_Start, g_Band_Walk_End,
         g_Band_Rest_End, g_Break_Start_Pos, g_Break_End_Pos, g_Plot_Borg_Chest, g_Plot_Borg_Legs,
         g_Borg_Chest_Drawn, g_Borg_Legs_Drawn, g_Live_Sample_No, g_After_Test_Phase,
         g_Window_First_Kept);
    // The current, saved and viewed windows are separate values and are each kept. The rest
    // lengths and shortfalls go with them, because the band ends are worked out from these
    // together with the window length.
    keep(g_Sex, g_File_Key, g_Opened_Key_Text, g_Graph_Kind, g_Base_Line_Offset,
         g_Saved_Spo2_Recovery_Ref, g_Saved_Pulse_Recovery_Ref, g_Saved_Spo2_Recovery_Value,
         g_Saved_Pulse_Recovery_Value, g_Saved_Spo2_Recovery_Time, g_Saved_Pulse_Recovery_Time,
         g_Comment_Time, g_Rest_Marker_Count, g_Rest_Draw_Count, g_Rest_Marker_Pos,
         g_Rest_Marker_Start, g_Rest_Marker_End, g_Walk_Stop_Sample, g_Live_Started,
         g_Axis_Spo2_Top, g_Axis_Pulse_Top, g_Axis_Spo2_Bottom, g_Axis_Pulse_Bottom,
         g_Saved_Window_First, g_Saved_Window_Samples, g_View_Spo2_Top, g_View_Pulse_Top,
         g_View_Spo2_Bottom, g_View_Pulse_Bottom, g_View_Window_First, g_View_Sample_Count,
         g_Pre_Rest_Samples, g_Post_Rest_Samples, g_Pre_Rest_Shortfall, g_Pre_Rest_Shortfall_Keep,
         g_Loaded_Pre_Rest_Shortfall, g_Tail_Shortfall, g_Auto_Scale, g_Walk_Graph_Source,
         g_Test_Protocol_Code, g_Graph_Spare_1, g_Graph_Spare_2, g_Start_Time_Changed,
         g_Check_Start_Time, g_Walk_Start_Time, g_Walk_Stop_Time, g_File_Is_Pretest,
         g_File_Is_Rt_Capture, g_Past_Test_State, g_Past_File_Key, g_Past_File_Name, g_Birth_Era,
         g_O2_Use, g_DL_Count, g_Graph_Saved);
    // The range state and its start are kept too, so a cut that stopped half way comes back at the
    // same stage.
    keep(g_Cmp_Loading, g_Multi_Select, g_Max_Sample_Count, g_No_Break_Draw, g_Recovery_Past_Window,
         g_Past_List_Redraw, g_Opened_Window_First, g_Plot_Window_Offset, g_Full_Span_View,
         g_Range_State, g_Range_End_Sample, g_Data_File_Invalid, g_Trend_X_Extent,
         g_Range_Start_Index, g_Range_End_Index, g_Range_Start, g_Walk_Graph_Made);
    keep(g_RT_Capture_Source, g_Walk_Start_Time_Text, g_RT_Stop_Sec, g_RT_Pre_Rest_Min,
         g_RT_Walk_Start_Time, g_Mouse_Plot_Pos, g_Stop_Fill_Done, g_Sel_Left, g_Sel_Right,
         g_Sel_Swap_Start, g_Sel_Swap_Mouse, g_Sel_Hours, g_Sel_Minutes, g_Sel_Seconds,
         g_Click_Pos);
    // Results are kept as well as inputs, so the extremes, means and recovery values come back
    // without a new analysis.
    keep(g_Walk_Start_Sample, g_Span_Samples, g_Window_Pad_Kind, g_Window_Abandoned,
         g_Range_Start_Sample, g_Graph_Walk_Start_Time, g_Window_End_Time, g_Walk_Remaining_Time,
         g_Stop_Fill_Count, g_Test_Date, g_Spo2_First_Mean, g_Spo2_Ref_Edited, g_Pulse_Ref_Edited,
         g_Spo2_Recovery_Ref, g_Spo2_Recovery_Value, g_Spo2_Recovery_Time_Text,
         g_Pulse_Recovery_Ref, g_Pulse_Recovery_Value, g_Pulse_Recovery_Time_Text, g_Ref_Spin_Value,
         g_Recovery_Index_Offset, g_Lap_Cmp_Index, g_Lap_Cmp_Shown, g_Spo2_Max, g_Spo2_Min,
         g_Pulse_Max, g_Pulse_Min, g_Std_Line_Spo2, g_Base_Spo2, g_Base_Pulse,
         g_Spo2_Recovery_Index, g_Pulse_Recovery_Index, g_Spo2_Mean, g_Cmp_Load_Index, g_Cmp_Count,
         g_Cmp_Load_Index_Graph, g_Cmp_Selection);
    keep(g_Walk_Minutes, g_Walk_Start_Clock, g_Test_Lap_Form, g_Diagnosis_Text, g_Run_Mode);
    // The values held for comparison and the Borg entries return with the test, so a later check
    // compares against the same test's fields.
    keep(g_Sex_Set_By_Code, g_Distance_Entered, g_Scale_Spo2_Top, g_Scale_Pulse_Top,
         g_Scale_Spo2_Bottom, g_Scale_Pulse_Bottom, g_Window_Samples_Kept, g_Check_Name,
         g_Saved_As_New, g_Saved_Test_Fields, g_Check_Sex, g_Check_Era, g_Check_O2_Use,
         g_Test_File_Loaded, g_Borg_Chest_Values, g_Borg_Leg_Values, g_Test_Opened_From_List);
    // The folders and the list's row and number are kept as one set, since a row only has meaning
    // for the list it was taken from.
    keep(g_Data_Folder, g_Other_Folder, g_Selected_Folder_Listed, g_List_File_Count,
         g_List_Reselect_Mode, g_Refresh_Row, g_List_Number, g_Search_Item_Chosen, g_List_Saved_Row,
         g_List_Row, g_No_List_Refresh, g_Row_Kdf_Path, g_Opened_File_Key, g_RT_Taken_File,
         g_Code260_Found, g_Opened_Window_Samples);
}

// Writes the snapshot back in the order it was taken. The copies stay in the slot, so a second
// call writes the same values again, with any renames made in between.
void ShownSlot::putBack() const {
    for (const std::function<void()>& back : m_putBack) {
        back();
    }
    g_Test_File = m_testFile;
    g_Opened_Test_File = m_openedTestFile;
    g_Opened_Patient_Name = m_openedPatientName;
    g_File_Patient_Name = m_filePatientName;
    g_File_Base_Name = m_fileBaseName;
}

// Each kept name is checked on its own, as the three may name different files. The blanks are
// taken off the kept name only, so oldBase must come without padding: a kept name of "A12"
// followed by blanks matches "A12". The match covers the whole name and is case-sensitive.
void ShownSlot::followRename(const QString& oldBase, const QString& newBase,
                             const QString& patientName) {
    if (store::trimBlanks(m_testFile) == oldBase) {
        m_testFile = newBase;
    }
    // The patient name changes only together with its own file name, so a name kept for another
    // file stays as it is.
    if (store::trimBlanks(m_openedTestFile) == oldBase) {
        m_openedTestFile = newBase;
        m_openedPatientName = patientName;
    }
    if (store::trimBlanks(m_fileBaseName) == oldBase) {
        m_fileBaseName = newBase;
        m_filePatientName = patientName;
    }
}

}  // namespace mainwindow
