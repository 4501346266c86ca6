/*
 * Gives the tests a description of the stored record to set against what store::readTestRecordFile
 * and store::encodeTestRecord do. The table lists the fields in ascending byte order without a
 * gap, 14178 bytes in all, and fieldValue finds the member of a decoded record by the same name. A
 * test walks the table, works out the value expected for a row and asks fieldValue for the one
 * that was loaded. The name is the only link between the two, so a renamed field has to change in
 * both.
 */
#pragma once

// The fields of the .KPF record as the record layout gives them: name, byte offset, type,
// byte size of one element and element count; reserved fields are marked.

#include <QVariant>
#include <array>
#include <string_view>

#include "store/TestRecord.h"

namespace recordtable {

// How the bytes of one element are read. I16, I32 and F64 take 2, 4 and 8 bytes, which the size
// column repeats in each row, while Text has a width of its own per row. The load test also
// branches on Text, to trim a value before comparing it.
enum class Type { I16, I32, F64, Text };

// One row of the layout. Element e starts at offset + e * size, and the field ends at offset +
// size * count, which has to be the offset of the next row. Rest_Marker_Start, for example, has 11
// elements of 4 bytes at 1264 and so ends at 1308, where Rest_Marker_End starts.
struct Field {
    // Has to match a name in fieldValue letter for letter; a failed load test prints it too.
    const char* name;
    // Counted from the first byte of the record. Fields are packed, not aligned: Borg_Chest_Old
    // holds 8-byte numbers from 1798, which is no multiple of 8.
    int offset;
    Type type;
    // Bytes, not characters: one like 日 takes two, so a 24-byte name has room for twelve of them.
    int size;
    // 1 for a plain field. The load test runs its element index from 0 to count - 1.
    int count;
    // Tells the load test not to compare the row by value. The bytes still count in the layout,
    // and the comparison of the re-encoded record includes them.
    bool reserved;
};

// The size 230 has to follow the rows. One row too many does not compile, but one too few would
// leave a row of zeros at the end, and its count of 0 makes the load test pass over it without a
// word. The load test hands a row's position to tableValue as well, so moving a row changes what
// goes into its expected value.
inline constexpr std::array<Field, 230> kFields = {{
    {"Patient_Name", 0, Type::Text, 24, 1, false},
    {"Patient_ID", 24, Type::Text, 24, 1, false},
    {"Department", 48, Type::Text, 24, 1, false},
    {"Doctor", 72, Type::Text, 20, 1, false},
    {"Weight", 92, Type::Text, 6, 1, false},
    {"Height", 98, Type::Text, 6, 1, false},
    {"Sex", 104, Type::I16, 2, 1, false},
    {"Birth_Era", 106, Type::I16, 2, 1, false},
    {"Device_Model", 108, Type::Text, 10, 1, false},
    {"Device_Serial", 118, Type::Text, 20, 1, false},
    {"Reception_Date", 138, Type::Text, 10, 1, false},
    {"Birth_Year", 148, Type::Text, 4, 1, false},
    {"Birth_Month", 152, Type::Text, 2, 1, false},
    {"Birth_Day", 154, Type::Text, 2, 1, false},
    {"Test_Date", 156, Type::Text, 10, 1, false},
    {"End_Date", 166, Type::Text, 10, 1, false},
    {"Start_Time", 176, Type::Text, 8, 1, false},
    {"End_Time", 184, Type::Text, 8, 1, false},
    {"Measure_Time", 192, Type::Text, 8, 1, false},
    {"Sample_Count", 200, Type::I32, 4, 1, false},
    {"Reserved_204", 204, Type::Text, 40, 1, true},
    {"Age", 244, Type::Text, 4, 1, false},
    {"Comment", 248, Type::Text, 1000, 1, false},
    {"File_Key", 1248, Type::F64, 8, 1, false},
    {"Spo2_Base_Line", 1256, Type::I16, 2, 1, false},
    {"Std_Line_Offset", 1258, Type::I16, 2, 1, false},
    {"Std_Line_Mode", 1260, Type::I16, 2, 1, false},
    {"Rest_Marker_Count", 1262, Type::I16, 2, 1, false},
    {"Rest_Marker_Start", 1264, Type::I32, 4, 11, false},
    {"Rest_Marker_End", 1308, Type::I32, 4, 11, false},
    {"Axis_Spo2_Top", 1352, Type::I16, 2, 1, false},
    {"Axis_Pulse_Top", 1354, Type::I16, 2, 1, false},
    {"Axis_Spo2_Bottom", 1356, Type::I16, 2, 1, false},
    {"Axis_Pulse_Bottom", 1358, Type::I16, 2, 1, false},
    {"Saved_Window_First", 1360, Type::I32, 4, 1, false},
    {"Saved_Window_Samples", 1364, Type::I32, 4, 1, false},
    {"View_Spo2_Top", 1368, Type::I16, 2, 1, false},
    {"View_Pulse_Top", 1370, Type::I16, 2, 1, false},
    {"View_Spo2_Bottom", 1372, Type::I16, 2, 1, false},
    {"View_Pulse_Bottom", 1374, Type::I16, 2, 1, false},
    {"View_Window_First", 1376, Type::I32, 4, 1, false},
    {"View_Sample_Count", 1380, Type::I32, 4, 1, false},
    {"Spo2_Mean", 1384, Type::I32, 4, 1, false},
    {"Spo2_Mean_First", 1388, Type::I32, 4, 1, false},
    {"Graph_Kind", 1392, Type::I16, 2, 1, false},
    {"Graph_Spare_1", 1394, Type::I16, 2, 1, false},
    {"Graph_Spare_2", 1396, Type::I32, 4, 1, false},
    {"Graph_Date", 1400, Type::Text, 10, 1, false},
    {"Reserved_1410", 1410, Type::I16, 2, 11, true},
    {"Reserved_1432", 1432, Type::I16, 2, 1, true},
    {"Reserved_1434", 1434, Type::I16, 2, 1, true},
    {"Reserved_1436", 1436, Type::I16, 2, 1, true},
    {"Reserved_1438", 1438, Type::Text, 10, 1, true},
    {"Order_No", 1448, Type::Text, 24, 1, false},
    {"FVC", 1472, Type::Text, 10, 1, false},
    {"FEV1", 1482, Type::Text, 10, 1, false},
    {"Pct_FEV1", 1492, Type::Text, 10, 1, false},
    {"MRC_Scale", 1502, Type::Text, 10, 1, false},
    {"GOLD_Stage", 1512, Type::Text, 10, 1, false},
    {"Smoking_Per_Day", 1522, Type::Text, 10, 1, false},
    {"Smoking_Years", 1532, Type::Text, 10, 1, false},
    {"Reserved_1542", 1542, Type::Text, 10, 1, true},
    {"Reserved_1552", 1552, Type::Text, 10, 1, true},
    {"Reserved_1562", 1562, Type::Text, 10, 1, true},
    {"Walk_Distance", 1572, Type::Text, 10, 1, false},
    {"Break_1_Time", 1582, Type::Text, 10, 1, false},
    {"Break_1_Length", 1592, Type::Text, 10, 1, false},
    {"Break_2_Time", 1602, Type::Text, 10, 1, false},
    {"Break_2_Length", 1612, Type::Text, 10, 1, false},
    {"Break_3_Time", 1622, Type::Text, 10, 1, false},
    {"Break_3_Length", 1632, Type::Text, 10, 1, false},
    {"Therapist", 1642, Type::Text, 24, 1, false},
    {"Break_4_Time", 1666, Type::Text, 10, 1, false},
    {"Break_4_Length", 1676, Type::Text, 10, 1, false},
    {"Reserved_1686", 1686, Type::Text, 52, 1, true},
    {"Interval_Sec", 1738, Type::I16, 2, 1, false},
    {"Reserved_1740", 1740, Type::I16, 2, 1, true},
    {"Reserved_1742", 1742, Type::I16, 2, 1, true},
    {"Reserved_1744", 1744, Type::I16, 2, 11, true},
    {"Reserved_1766", 1766, Type::I16, 2, 12, true},
    {"Auto_Scale", 1790, Type::I16, 2, 1, false},
    {"Pre_Rest_Samples", 1792, Type::I16, 2, 1, false},
    {"Post_Rest_Samples", 1794, Type::I16, 2, 1, false},
    {"Pre_Rest_Shortfall", 1796, Type::I16, 2, 1, false},
    {"Borg_Chest_Old", 1798, Type::F64, 8, 13, false},
    {"Diagnosis", 1902, Type::Text, 72, 1, false},
    {"O2_Flow", 1974, Type::Text, 10, 1, false},
    {"O2_Use", 1984, Type::I16, 2, 1, false},
    {"Bp_Pre_Systolic", 1986, Type::Text, 10, 1, false},
    {"Bp_Pre_Diastolic", 1996, Type::Text, 10, 1, false},
    {"Bp_Walk_Systolic", 2006, Type::Text, 10, 1, false},
    {"Bp_Walk_Diastolic", 2016, Type::Text, 10, 1, false},
    {"Bp_Post_Systolic", 2026, Type::Text, 10, 1, false},
    {"Bp_Post_Diastolic", 2036, Type::Text, 10, 1, false},
    {"Tail_Shortfall", 2046, Type::I16, 2, 1, false},
    {"Past_Test_State", 2048, Type::I16, 2, 1, false},
    {"Past_File_Key", 2050, Type::F64, 8, 1, false},
    {"Past_File_Name", 2058, Type::Text, 24, 1, false},
    {"Spo2_Recovery_Ref", 2082, Type::I16, 2, 1, false},
    {"Pulse_Recovery_Ref", 2084, Type::I16, 2, 1, false},
    {"Spo2_Recovery_Value", 2086, Type::I16, 2, 1, false},
    {"Pulse_Recovery_Value", 2088, Type::I16, 2, 1, false},
    {"Pulse_Recovery_Time", 2090, Type::Text, 10, 1, false},
    {"Spo2_Recovery_Time", 2100, Type::Text, 10, 1, false},
    {"Pre_Rest_Minutes", 2110, Type::Text, 10, 1, false},
    {"Walk_Minutes", 2120, Type::Text, 10, 1, false},
    {"Post_Rest_Minutes", 2130, Type::Text, 10, 1, false},
    {"Walk_Start_Offset", 2140, Type::Text, 10, 1, false},
    {"Reserved_2150", 2150, Type::I16, 2, 1, true},
    {"Protocol_Code", 2152, Type::Text, 10, 1, false},
    {"Item_1", 2162, Type::Text, 10, 1, false},
    {"Item_2", 2172, Type::Text, 10, 1, false},
    {"Walk_Start_Clock", 2182, Type::Text, 10, 1, false},
    {"Reserved_2192", 2192, Type::Text, 100, 1, true},
    {"Walk_Stop_Sample", 2292, Type::I32, 4, 1, false},
    {"Live_Start_Flag", 2296, Type::I16, 2, 1, false},
    {"Borg_Scale_Max", 2298, Type::I16, 2, 1, false},
    {"Walk_Stop_Text", 2300, Type::Text, 30, 1, false},
    {"Lap_Time_1", 2330, Type::Text, 10, 1, false},
    {"Lap_Time_2", 2340, Type::Text, 10, 1, false},
    {"Lap_Time_3", 2350, Type::Text, 10, 1, false},
    {"Lap_Time_4", 2360, Type::Text, 10, 1, false},
    {"Lap_Form", 2370, Type::I16, 2, 1, false},
    {"Walk_Start_Text", 2372, Type::Text, 30, 1, false},
    {"Item_3", 2402, Type::Text, 10, 1, false},
    {"Item_4", 2412, Type::Text, 10, 1, false},
    {"Item_5", 2422, Type::Text, 10, 1, false},
    {"Item_6", 2432, Type::Text, 10, 1, false},
    {"Lap_Time_5", 2442, Type::Text, 10, 1, false},
    {"Lap_Time_6", 2452, Type::Text, 10, 1, false},
    {"Lap_Time_7", 2462, Type::Text, 10, 1, false},
    {"Lap_Time_8", 2472, Type::Text, 10, 1, false},
    {"Lap_Time_9", 2482, Type::Text, 10, 1, false},
    {"Lap_Time_10", 2492, Type::Text, 10, 1, false},
    {"Borg_Chest", 2502, Type::F64, 8, 90, false},
    {"Lap_Length", 3222, Type::Text, 10, 1, false},
    {"Reserved_3232", 3232, Type::Text, 10, 1, true},
    {"Reserved_3242", 3242, Type::Text, 10, 1, true},
    {"Reserved_3252", 3252, Type::Text, 10, 1, true},
    {"Reserved_3262", 3262, Type::Text, 10, 1, true},
    {"Reserved_3272", 3272, Type::Text, 10, 1, true},
    {"Reserved_3282", 3282, Type::Text, 10, 1, true},
    {"Reserved_3292", 3292, Type::Text, 10, 1, true},
    {"Reserved_3302", 3302, Type::Text, 10, 1, true},
    {"Reserved_3312", 3312, Type::Text, 10, 1, true},
    {"Ref_Distance_Formula", 3322, Type::I16, 2, 1, false},
    {"Show_Ref_Distance", 3324, Type::I16, 2, 1, false},
    {"Distance_Lap_Comment", 3326, Type::Text, 1000, 1, false},
    {"Recovery_Comment", 4326, Type::Text, 1000, 1, false},
    {"Walk_Graph_Source", 5326, Type::I16, 2, 1, false},
    {"Baseline_Method", 5328, Type::I16, 2, 1, false},
    {"Blood_Gas_pH", 5330, Type::Text, 10, 1, false},
    {"Blood_Gas_PaO2", 5340, Type::Text, 10, 1, false},
    {"Blood_Gas_PaCO2", 5350, Type::Text, 10, 1, false},
    {"Reserved_5360", 5360, Type::Text, 10, 1, true},
    {"Lap_Time_11", 5370, Type::Text, 10, 1, false},
    {"Lap_Time_12", 5380, Type::Text, 10, 1, false},
    {"Lap_Time_13", 5390, Type::Text, 10, 1, false},
    {"Lap_Time_14", 5400, Type::Text, 10, 1, false},
    {"Lap_Time_15", 5410, Type::Text, 10, 1, false},
    {"Lap_Time_16", 5420, Type::Text, 10, 1, false},
    {"Lap_Time_17", 5430, Type::Text, 10, 1, false},
    {"Lap_Time_18", 5440, Type::Text, 10, 1, false},
    {"Lap_Time_19", 5450, Type::Text, 10, 1, false},
    {"Lap_Time_20", 5460, Type::Text, 10, 1, false},
    {"Lap_Time_21", 5470, Type::Text, 10, 1, false},
    {"Lap_Time_22", 5480, Type::Text, 10, 1, false},
    {"Lap_Time_23", 5490, Type::Text, 10, 1, false},
    {"Lap_Time_24", 5500, Type::Text, 10, 1, false},
    {"Lap_Time_25", 5510, Type::Text, 10, 1, false},
    {"Lap_Time_26", 5520, Type::Text, 10, 1, false},
    {"Lap_Time_27", 5530, Type::Text, 10, 1, false},
    {"Lap_Time_28", 5540, Type::Text, 10, 1, false},
    {"Lap_Time_29", 5550, Type::Text, 10, 1, false},
    {"Lap_Time_30", 5560, Type::Text, 10, 1, false},
    {"Target_HR_Comment", 5570, Type::Text, 500, 1, false},
    {"Mark_Samples", 6070, Type::I32, 4, 11, false},
    {"RT_Pre_Rest_Min", 6114, Type::I16, 2, 1, false},
    {"RT_Walk_Min", 6116, Type::I16, 2, 1, false},
    {"RT_Post_Rest_Min", 6118, Type::I16, 2, 1, false},
    {"RT_Interval_Sec", 6120, Type::I16, 2, 1, false},
    {"RT_Patient_File", 6122, Type::Text, 50, 1, false},
    {"RT_Rest_Start_Sec", 6172, Type::I32, 4, 11, false},
    {"RT_Rest_End_Sec", 6216, Type::I32, 4, 11, false},
    {"RT_Rest_Start_Text", 6260, Type::Text, 10, 11, false},
    {"RT_Rest_Length_Text", 6370, Type::Text, 10, 11, false},
    {"RT_Comment_Sec", 6480, Type::I32, 4, 11, false},
    {"RT_Lap_Text", 6524, Type::Text, 30, 21, false},
    {"RT_Stop_Sec", 7154, Type::I32, 4, 1, false},
    {"RT_Stop_After_Walk_Start", 7158, Type::Text, 10, 1, false},
    {"RT_Walk_Time_Code", 7168, Type::Text, 10, 1, false},
    {"RT_Stop_Remaining", 7178, Type::Text, 10, 1, false},
    {"RT_Borg_Chest", 7188, Type::Text, 10, 75, false},
    {"RT_Test_Date", 7938, Type::Text, 10, 1, false},
    {"RT_Rest_Start_Time", 7948, Type::Text, 10, 1, false},
    {"RT_Walk_Start_Time", 7958, Type::Text, 10, 1, false},
    {"RT_Walk_End_Time", 7968, Type::Text, 10, 1, false},
    {"RT_Continued_End_Time", 7978, Type::Text, 10, 1, false},
    {"RT_Last_Tick_Time", 7988, Type::Text, 10, 1, false},
    {"RT_Elapsed_Sec", 7998, Type::I16, 2, 1, false},
    {"RT_Wait_Sec", 8000, Type::I16, 2, 1, false},
    {"RT_Comment", 8002, Type::Text, 1000, 1, false},
    {"RT_O2_Flow", 9002, Type::Text, 10, 1, false},
    {"RT_O2_Use", 9012, Type::I16, 2, 1, false},
    {"RT_Walk_Remainder", 9014, Type::Text, 10, 1, false},
    {"RT_Walk_Distance", 9024, Type::Text, 10, 1, false},
    {"RT_File_Key", 9034, Type::F64, 8, 1, false},
    {"Reserved_9042", 9042, Type::I16, 2, 1, true},
    {"Reserved_9044", 9044, Type::Text, 500, 1, true},
    {"Item_7", 9544, Type::Text, 10, 1, false},
    {"Item_8", 9554, Type::Text, 10, 1, false},
    {"Item_9", 9564, Type::Text, 10, 1, false},
    {"Item_10", 9574, Type::Text, 10, 1, false},
    {"Break_5_Time", 9584, Type::Text, 10, 1, false},
    {"Break_5_Length", 9594, Type::Text, 10, 1, false},
    {"Item_11", 9604, Type::Text, 10, 1, false},
    {"Item_12", 9614, Type::Text, 10, 1, false},
    {"Item_13", 9624, Type::Text, 10, 1, false},
    {"Item_14", 9634, Type::Text, 10, 1, false},
    {"Item_15", 9644, Type::Text, 10, 1, false},
    {"Item_16", 9654, Type::Text, 10, 1, false},
    {"Item_17", 9664, Type::Text, 10, 1, false},
    {"Item_18", 9674, Type::Text, 10, 1, false},
    {"Item_19", 9684, Type::Text, 10, 1, false},
    {"Item_20", 9694, Type::Text, 10, 1, false},
    {"Reserved_9704", 9704, Type::I16, 2, 1, true},
    {"Borg_Legs", 9706, Type::F64, 8, 90, false},
    {"RT_Borg_Legs", 10426, Type::Text, 10, 75, false},
    {"RT_Summary_Text", 11176, Type::Text, 3000, 1, false},
    {"Window_First", 14176, Type::I16, 2, 1, false},
}};

// The value of a field of a decoded record as a QVariant: element i of an array field.
inline QVariant fieldValue(const store::Test_Record& r, std::string_view name, int i) {
    // Names are compared whole and with case, so the order of the branches has no effect and
    // Borg_Chest is not mistaken for Borg_Chest_Old. The QVariant takes the type of the member
    // itself. Only array fields use i, and the caller has to keep it between 0 and the row's count
    // - 1.
    if (name == "Patient_Name") {
        return QVariant::fromValue(r.Patient_Name);
    }
    if (name == "Patient_ID") {
        return QVariant::fromValue(r.Patient_ID);
    }
    if (name == "Department") {
        return QVariant::fromValue(r.Department);
    }
    if (name == "Doctor") {
        return QVariant::fromValue(r.Doctor);
    }
    // Weight and height are six-byte texts, not numbers, so a blank stays distinct from a zero.
    if (name == "Weight") {
        return QVariant::fromValue(r.Weight);
    }
    if (name == "Height") {
        return QVariant::fromValue(r.Height);
    }
    if (name == "Sex") {
        return QVariant::fromValue(r.Sex);
    }
    // The birth date is spread over four fields: this number, and the year, month and day texts of
    // 4, 2 and 2 bytes from 148 on.
    if (name == "Birth_Era") {
        return QVariant::fromValue(r.Birth_Era);
    }
    if (name == "Device_Model") {
        return QVariant::fromValue(r.Device_Model);
    }
    if (name == "Device_Serial") {
        return QVariant::fromValue(r.Device_Serial);
    }
    // Ten bytes, just enough for a date written like 2016/01/04.
    if (name == "Reception_Date") {
        return QVariant::fromValue(r.Reception_Date);
    }
    if (name == "Birth_Year") {
        return QVariant::fromValue(r.Birth_Year);
    }
    if (name == "Birth_Month") {
        return QVariant::fromValue(r.Birth_Month);
    }
    if (name == "Birth_Day") {
        return QVariant::fromValue(r.Birth_Day);
    }
    if (name == "Test_Date") {
        return QVariant::fromValue(r.Test_Date);
    }
    if (name == "End_Date") {
        return QVariant::fromValue(r.End_Date);
    }
    // Eight bytes fit a clock time such as 10:12:00 exactly. canBeMeasuredTest lets a blank time
    // pass, but refuses an hour of 24 or a minute of 60.
    if (name == "Start_Time") {
        return QVariant::fromValue(r.Start_Time);
    }
    if (name == "End_Time") {
        return QVariant::fromValue(r.End_Time);
    }
    if (name == "Measure_Time") {
        return QVariant::fromValue(r.Measure_Time);
    }
    // canBeMeasuredTest takes a count from 0 up to and including store::kSampleIndexLimit and
    // refuses a negative one.
    if (name == "Sample_Count") {
        return QVariant::fromValue(r.Sample_Count);
    }
    // Starts at 244 because 40 reserved bytes follow Sample_Count. Reserved rows have no branch
    // here, apart from two near the end.
    if (name == "Age") {
        return QVariant::fromValue(r.Age);
    }
    // Takes the bytes 248 to 1247. A file cut at 250 bytes still yields the first two of them,
    // which make one character.
    if (name == "Comment") {
        return QVariant::fromValue(r.Comment);
    }
    // A floating-point number although it serves as a key; a double holds whole values exactly up
    // to 2^53.
    if (name == "File_Key") {
        return QVariant::fromValue(r.File_Key);
    }
    if (name == "Spo2_Base_Line") {
        return QVariant::fromValue(r.Spo2_Base_Line);
    }
    if (name == "Std_Line_Offset") {
        return QVariant::fromValue(r.Std_Line_Offset);
    }
    if (name == "Std_Line_Mode") {
        return QVariant::fromValue(r.Std_Line_Mode);
    }
    // Markers are counted from slot 1, so the eleven slots allow ten at most, and restoreTestState
    // stops at a count of 11.
    if (name == "Rest_Marker_Count") {
        return QVariant::fromValue(r.Rest_Marker_Count);
    }
    // Element i lies at 1264 + 4 * i, so the last, i = 10, takes the bytes 1304 to 1307. Slot 0
    // can be read like the others, though the markers begin at slot 1.
    if (name == "Rest_Marker_Start") {
        return QVariant::fromValue(r.Rest_Marker_Start[i]);
    }
    // Belongs to the start in the same slot and is itself part of the marker: 100 to 120 covers 21
    // samples.
    if (name == "Rest_Marker_End") {
        return QVariant::fromValue(r.Rest_Marker_End[i]);
    }
    // Both tops are stored before both bottoms, at 1352, 1354, 1356 and 1358, so the two limits of
    // one axis lie four bytes apart.
    if (name == "Axis_Spo2_Top") {
        return QVariant::fromValue(r.Axis_Spo2_Top);
    }
    if (name == "Axis_Pulse_Top") {
        return QVariant::fromValue(r.Axis_Pulse_Top);
    }
    if (name == "Axis_Spo2_Bottom") {
        return QVariant::fromValue(r.Axis_Spo2_Bottom);
    }
    if (name == "Axis_Pulse_Bottom") {
        return QVariant::fromValue(r.Axis_Pulse_Bottom);
    }
    // First sample of the window for graph kind 1, and for kind 0 when the start date is before
    // 2015/12/31.
    if (name == "Saved_Window_First") {
        return QVariant::fromValue(r.Saved_Window_First);
    }
    // A zero here makes restoreTestState derive the length from the phase minutes, 720 samples for
    // 3, 6 and 3.
    if (name == "Saved_Window_Samples") {
        return QVariant::fromValue(r.Saved_Window_Samples);
    }
    // The six view fields repeat the axis limits and the saved window 16 bytes further on:
    // Axis_Spo2_Top is at 1352 and this one at 1368, Saved_Window_First at 1360 and
    // View_Window_First at 1376.
    if (name == "View_Spo2_Top") {
        return QVariant::fromValue(r.View_Spo2_Top);
    }
    if (name == "View_Pulse_Top") {
        return QVariant::fromValue(r.View_Pulse_Top);
    }
    if (name == "View_Spo2_Bottom") {
        return QVariant::fromValue(r.View_Spo2_Bottom);
    }
    if (name == "View_Pulse_Bottom") {
        return QVariant::fromValue(r.View_Pulse_Bottom);
    }
    // Gives the window for graph kind 2, together with View_Sample_Count.
    if (name == "View_Window_First") {
        return QVariant::fromValue(r.View_Window_First);
    }
    if (name == "View_Sample_Count") {
        return QVariant::fromValue(r.View_Sample_Count);
    }
    if (name == "Spo2_Mean") {
        return QVariant::fromValue(r.Spo2_Mean);
    }
    if (name == "Spo2_Mean_First") {
        return QVariant::fromValue(r.Spo2_Mean_First);
    }
    if (name == "Graph_Kind") {
        return QVariant::fromValue(r.Graph_Kind);
    }
    if (name == "Graph_Spare_1") {
        return QVariant::fromValue(r.Graph_Spare_1);
    }
    if (name == "Graph_Spare_2") {
        return QVariant::fromValue(r.Graph_Spare_2);
    }
    if (name == "Graph_Date") {
        return QVariant::fromValue(r.Graph_Date);
    }
    // The 38 bytes before this field, 1410 to 1447, are reserved: 11 * 2 + 3 * 2 + 10.
    if (name == "Order_No") {
        return QVariant::fromValue(r.Order_No);
    }
    // From here to Smoking_Years the fields are ten-byte texts even where they hold figures, so
    // they are compared as trimmed text and not by value.
    if (name == "FVC") {
        return QVariant::fromValue(r.FVC);
    }
    if (name == "FEV1") {
        return QVariant::fromValue(r.FEV1);
    }
    if (name == "Pct_FEV1") {
        return QVariant::fromValue(r.Pct_FEV1);
    }
    if (name == "MRC_Scale") {
        return QVariant::fromValue(r.MRC_Scale);
    }
    if (name == "GOLD_Stage") {
        return QVariant::fromValue(r.GOLD_Stage);
    }
    if (name == "Smoking_Per_Day") {
        return QVariant::fromValue(r.Smoking_Per_Day);
    }
    if (name == "Smoking_Years") {
        return QVariant::fromValue(r.Smoking_Years);
    }
    if (name == "Walk_Distance") {
        return QVariant::fromValue(r.Walk_Distance);
    }
    // Breaks 1 to 4 alternate time and length, ten bytes each. Therapist separates the fourth from
    // the third, and a fifth follows only at 9584, so the offset of a break cannot be worked out
    // from its number.
    if (name == "Break_1_Time") {
        return QVariant::fromValue(r.Break_1_Time);
    }
    if (name == "Break_1_Length") {
        return QVariant::fromValue(r.Break_1_Length);
    }
    if (name == "Break_2_Time") {
        return QVariant::fromValue(r.Break_2_Time);
    }
    if (name == "Break_2_Length") {
        return QVariant::fromValue(r.Break_2_Length);
    }
    if (name == "Break_3_Time") {
        return QVariant::fromValue(r.Break_3_Time);
    }
    if (name == "Break_3_Length") {
        return QVariant::fromValue(r.Break_3_Length);
    }
    if (name == "Therapist") {
        return QVariant::fromValue(r.Therapist);
    }
    if (name == "Break_4_Time") {
        return QVariant::fromValue(r.Break_4_Time);
    }
    if (name == "Break_4_Length") {
        return QVariant::fromValue(r.Break_4_Length);
    }
    // Whole seconds in two bytes. canBeMeasuredTest takes 0 to 3600, the 0 being for older records
    // without an interval.
    if (name == "Interval_Sec") {
        return QVariant::fromValue(r.Interval_Sec);
    }
    if (name == "Auto_Scale") {
        return QVariant::fromValue(r.Auto_Scale);
    }
    // The rest lengths are 2-byte numbers and end at 32767 samples, unlike the 4-byte
    // Sample_Count.
    if (name == "Pre_Rest_Samples") {
        return QVariant::fromValue(r.Pre_Rest_Samples);
    }
    if (name == "Post_Rest_Samples") {
        return QVariant::fromValue(r.Post_Rest_Samples);
    }
    if (name == "Pre_Rest_Shortfall") {
        return QVariant::fromValue(r.Pre_Rest_Shortfall);
    }
    // Thirteen numbers from 1798 to 1901, so i stops at 12 here, while Borg_Chest goes on to 89.
    if (name == "Borg_Chest_Old") {
        return QVariant::fromValue(r.Borg_Chest_Old[i]);
    }
    if (name == "Diagnosis") {
        return QVariant::fromValue(r.Diagnosis);
    }
    if (name == "O2_Flow") {
        return QVariant::fromValue(r.O2_Flow);
    }
    // A number between texts: O2_Flow ends at 1984, and the blood pressures start two bytes later
    // at 1986.
    if (name == "O2_Use") {
        return QVariant::fromValue(r.O2_Use);
    }
    // The six pressures run in pairs, systolic before diastolic, in the order pre, walk, post. At
    // ten bytes each they fill the 60 bytes up to 2046.
    if (name == "Bp_Pre_Systolic") {
        return QVariant::fromValue(r.Bp_Pre_Systolic);
    }
    if (name == "Bp_Pre_Diastolic") {
        return QVariant::fromValue(r.Bp_Pre_Diastolic);
    }
    if (name == "Bp_Walk_Systolic") {
        return QVariant::fromValue(r.Bp_Walk_Systolic);
    }
    if (name == "Bp_Walk_Diastolic") {
        return QVariant::fromValue(r.Bp_Walk_Diastolic);
    }
    if (name == "Bp_Post_Systolic") {
        return QVariant::fromValue(r.Bp_Post_Systolic);
    }
    if (name == "Bp_Post_Diastolic") {
        return QVariant::fromValue(r.Bp_Post_Diastolic);
    }
    if (name == "Tail_Shortfall") {
        return QVariant::fromValue(r.Tail_Shortfall);
    }
    if (name == "Past_Test_State") {
        return QVariant::fromValue(r.Past_Test_State);
    }
    // Another 8-byte number off an 8-byte boundary, at 2050, so its bytes cannot be read in place
    // through an ordinary aligned pointer.
    if (name == "Past_File_Key") {
        return QVariant::fromValue(r.Past_File_Key);
    }
    if (name == "Past_File_Name") {
        return QVariant::fromValue(r.Past_File_Name);
    }
    if (name == "Spo2_Recovery_Ref") {
        return QVariant::fromValue(r.Spo2_Recovery_Ref);
    }
    if (name == "Pulse_Recovery_Ref") {
        return QVariant::fromValue(r.Pulse_Recovery_Ref);
    }
    if (name == "Spo2_Recovery_Value") {
        return QVariant::fromValue(r.Spo2_Recovery_Value);
    }
    if (name == "Pulse_Recovery_Value") {
        return QVariant::fromValue(r.Pulse_Recovery_Value);
    }
    // The order turns round here: the times have pulse before SpO2, while the references and
    // values above have SpO2 first.
    if (name == "Pulse_Recovery_Time") {
        return QVariant::fromValue(r.Pulse_Recovery_Time);
    }
    if (name == "Spo2_Recovery_Time") {
        return QVariant::fromValue(r.Spo2_Recovery_Time);
    }
    // restoreTestState replaces blank minutes by 3, 6 and 3. A text that is no number, such as
    // "six", gets through the minutes stage and is refused after it, when the window length has to
    // be worked out.
    if (name == "Pre_Rest_Minutes") {
        return QVariant::fromValue(r.Pre_Rest_Minutes);
    }
    if (name == "Walk_Minutes") {
        return QVariant::fromValue(r.Walk_Minutes);
    }
    if (name == "Post_Rest_Minutes") {
        return QVariant::fromValue(r.Post_Rest_Minutes);
    }
    if (name == "Walk_Start_Offset") {
        return QVariant::fromValue(r.Walk_Start_Offset);
    }
    if (name == "Protocol_Code") {
        return QVariant::fromValue(r.Protocol_Code);
    }
    // The twenty numbered items lie in four runs, starting at 2162, 2402, 9544 and 9604, so the
    // number alone does not give the offset.
    if (name == "Item_1") {
        return QVariant::fromValue(r.Item_1);
    }
    if (name == "Item_2") {
        return QVariant::fromValue(r.Item_2);
    }
    if (name == "Walk_Start_Clock") {
        return QVariant::fromValue(r.Walk_Start_Clock);
    }
    // Starts at 2292 because 100 reserved bytes follow Walk_Start_Clock. It is four bytes wide
    // like Sample_Count, so it can hold any position inside a series.
    if (name == "Walk_Stop_Sample") {
        return QVariant::fromValue(r.Walk_Stop_Sample);
    }
    if (name == "Live_Start_Flag") {
        return QVariant::fromValue(r.Live_Start_Flag);
    }
    if (name == "Borg_Scale_Max") {
        return QVariant::fromValue(r.Borg_Scale_Max);
    }
    if (name == "Walk_Stop_Text") {
        return QVariant::fromValue(r.Walk_Stop_Text);
    }
    // The thirty lap times lie in three runs: 1 to 4 from 2330, 5 to 10 from 2442 and 11 to 30
    // from 5370. Each is a member of its own and not an array element, so i plays no part.
    if (name == "Lap_Time_1") {
        return QVariant::fromValue(r.Lap_Time_1);
    }
    if (name == "Lap_Time_2") {
        return QVariant::fromValue(r.Lap_Time_2);
    }
    if (name == "Lap_Time_3") {
        return QVariant::fromValue(r.Lap_Time_3);
    }
    if (name == "Lap_Time_4") {
        return QVariant::fromValue(r.Lap_Time_4);
    }
    if (name == "Lap_Form") {
        return QVariant::fromValue(r.Lap_Form);
    }
    if (name == "Walk_Start_Text") {
        return QVariant::fromValue(r.Walk_Start_Text);
    }
    if (name == "Item_3") {
        return QVariant::fromValue(r.Item_3);
    }
    if (name == "Item_4") {
        return QVariant::fromValue(r.Item_4);
    }
    if (name == "Item_5") {
        return QVariant::fromValue(r.Item_5);
    }
    if (name == "Item_6") {
        return QVariant::fromValue(r.Item_6);
    }
    // Second run: lap n, for 5 to 10, lies at 2442 + 10 * (n - 5). Lap 10 is therefore at 2492 and
    // ends at 2502, where Borg_Chest starts.
    if (name == "Lap_Time_5") {
        return QVariant::fromValue(r.Lap_Time_5);
    }
    if (name == "Lap_Time_6") {
        return QVariant::fromValue(r.Lap_Time_6);
    }
    if (name == "Lap_Time_7") {
        return QVariant::fromValue(r.Lap_Time_7);
    }
    if (name == "Lap_Time_8") {
        return QVariant::fromValue(r.Lap_Time_8);
    }
    if (name == "Lap_Time_9") {
        return QVariant::fromValue(r.Lap_Time_9);
    }
    if (name == "Lap_Time_10") {
        return QVariant::fromValue(r.Lap_Time_10);
    }
    // Ninety 8-byte numbers fill 720 bytes, from 2502 to 3221; the last element, i = 89, is at
    // 2502 + 89 * 8 = 3214.
    if (name == "Borg_Chest") {
        return QVariant::fromValue(r.Borg_Chest[i]);
    }
    // Blanks around the value do no harm to the restore, which turns " 100 " into 100. A blank
    // field leaves the current lap length in place.
    if (name == "Lap_Length") {
        return QVariant::fromValue(r.Lap_Length);
    }
    // Nine reserved rows of ten bytes, from 3232 on, come before this pair of 2-byte numbers.
    if (name == "Ref_Distance_Formula") {
        return QVariant::fromValue(r.Ref_Distance_Formula);
    }
    if (name == "Show_Ref_Distance") {
        return QVariant::fromValue(r.Show_Ref_Distance);
    }
    // Two comments of 1000 bytes follow one another, this one from 3326 to 4325 and
    // Recovery_Comment from 4326 to 5325.
    if (name == "Distance_Lap_Comment") {
        return QVariant::fromValue(r.Distance_Lap_Comment);
    }
    if (name == "Recovery_Comment") {
        return QVariant::fromValue(r.Recovery_Comment);
    }
    // With a value of 7 here restoreTestState finishes the rest markers and goes no further,
    // leaving the window alone.
    if (name == "Walk_Graph_Source") {
        return QVariant::fromValue(r.Walk_Graph_Source);
    }
    if (name == "Baseline_Method") {
        return QVariant::fromValue(r.Baseline_Method);
    }
    // The lower-case p matters, since the comparison minds case.
    if (name == "Blood_Gas_pH") {
        return QVariant::fromValue(r.Blood_Gas_pH);
    }
    if (name == "Blood_Gas_PaO2") {
        return QVariant::fromValue(r.Blood_Gas_PaO2);
    }
    if (name == "Blood_Gas_PaCO2") {
        return QVariant::fromValue(r.Blood_Gas_PaCO2);
    }
    // Third run: lap n, from 11 on, lies at 5370 + 10 * (n - 11). Lap 30 is therefore at 5560 and
    // ends at 5570, where Target_HR_Comment begins.
    if (name == "Lap_Time_11") {
        return QVariant::fromValue(r.Lap_Time_11);
    }
    if (name == "Lap_Time_12") {
        return QVariant::fromValue(r.Lap_Time_12);
    }
    if (name == "Lap_Time_13") {
        return QVariant::fromValue(r.Lap_Time_13);
    }
    if (name == "Lap_Time_14") {
        return QVariant::fromValue(r.Lap_Time_14);
    }
    if (name == "Lap_Time_15") {
        return QVariant::fromValue(r.Lap_Time_15);
    }
    if (name == "Lap_Time_16") {
        return QVariant::fromValue(r.Lap_Time_16);
    }
    if (name == "Lap_Time_17") {
        return QVariant::fromValue(r.Lap_Time_17);
    }
    if (name == "Lap_Time_18") {
        return QVariant::fromValue(r.Lap_Time_18);
    }
    if (name == "Lap_Time_19") {
        return QVariant::fromValue(r.Lap_Time_19);
    }
    if (name == "Lap_Time_20") {
        return QVariant::fromValue(r.Lap_Time_20);
    }
    if (name == "Lap_Time_21") {
        return QVariant::fromValue(r.Lap_Time_21);
    }
    if (name == "Lap_Time_22") {
        return QVariant::fromValue(r.Lap_Time_22);
    }
    if (name == "Lap_Time_23") {
        return QVariant::fromValue(r.Lap_Time_23);
    }
    if (name == "Lap_Time_24") {
        return QVariant::fromValue(r.Lap_Time_24);
    }
    if (name == "Lap_Time_25") {
        return QVariant::fromValue(r.Lap_Time_25);
    }
    if (name == "Lap_Time_26") {
        return QVariant::fromValue(r.Lap_Time_26);
    }
    if (name == "Lap_Time_27") {
        return QVariant::fromValue(r.Lap_Time_27);
    }
    if (name == "Lap_Time_28") {
        return QVariant::fromValue(r.Lap_Time_28);
    }
    if (name == "Lap_Time_29") {
        return QVariant::fromValue(r.Lap_Time_29);
    }
    if (name == "Lap_Time_30") {
        return QVariant::fromValue(r.Lap_Time_30);
    }
    // 500 bytes, half the width of the other comment fields, so a text that fits one of those may
    // not fit here.
    if (name == "Target_HR_Comment") {
        return QVariant::fromValue(r.Target_HR_Comment);
    }
    // Eleven 4-byte numbers from 6070 to 6113; the first of the RT_ fields follows directly at
    // 6114.
    if (name == "Mark_Samples") {
        return QVariant::fromValue(r.Mark_Samples[i]);
    }
    // The three RT_ minutes are 2-byte numbers, whereas Pre_Rest_Minutes, Walk_Minutes and
    // Post_Rest_Minutes are ten-byte texts, so the two sets can be compared only after a
    // conversion.
    if (name == "RT_Pre_Rest_Min") {
        return QVariant::fromValue(r.RT_Pre_Rest_Min);
    }
    if (name == "RT_Walk_Min") {
        return QVariant::fromValue(r.RT_Walk_Min);
    }
    if (name == "RT_Post_Rest_Min") {
        return QVariant::fromValue(r.RT_Post_Rest_Min);
    }
    if (name == "RT_Interval_Sec") {
        return QVariant::fromValue(r.RT_Interval_Sec);
    }
    if (name == "RT_Patient_File") {
        return QVariant::fromValue(r.RT_Patient_File);
    }
    // This array and the next three have eleven elements each. Seconds take 4 bytes and texts 10,
    // so together they fill 44 + 44 + 110 + 110 = 308 bytes, from 6172 to 6479.
    if (name == "RT_Rest_Start_Sec") {
        return QVariant::fromValue(r.RT_Rest_Start_Sec[i]);
    }
    if (name == "RT_Rest_End_Sec") {
        return QVariant::fromValue(r.RT_Rest_End_Sec[i]);
    }
    if (name == "RT_Rest_Start_Text") {
        return QVariant::fromValue(r.RT_Rest_Start_Text[i]);
    }
    if (name == "RT_Rest_Length_Text") {
        return QVariant::fromValue(r.RT_Rest_Length_Text[i]);
    }
    if (name == "RT_Comment_Sec") {
        return QVariant::fromValue(r.RT_Comment_Sec[i]);
    }
    // The array with the widest elements: 21 texts of 30 bytes, 630 bytes in all. Element 20, the
    // last, starts at 6524 + 20 * 30 = 7124 and ends at 7154.
    if (name == "RT_Lap_Text") {
        return QVariant::fromValue(r.RT_Lap_Text[i]);
    }
    if (name == "RT_Stop_Sec") {
        return QVariant::fromValue(r.RT_Stop_Sec);
    }
    if (name == "RT_Stop_After_Walk_Start") {
        return QVariant::fromValue(r.RT_Stop_After_Walk_Start);
    }
    if (name == "RT_Walk_Time_Code") {
        return QVariant::fromValue(r.RT_Walk_Time_Code);
    }
    if (name == "RT_Stop_Remaining") {
        return QVariant::fromValue(r.RT_Stop_Remaining);
    }
    // 75 texts where Borg_Chest has 90 numbers, so an index from 75 to 89 is valid there and past
    // the end here. RT_Borg_Legs and Borg_Legs differ in the same way.
    if (name == "RT_Borg_Chest") {
        return QVariant::fromValue(r.RT_Borg_Chest[i]);
    }
    if (name == "RT_Test_Date") {
        return QVariant::fromValue(r.RT_Test_Date);
    }
    // The RT_ clock times are ten bytes wide where Start_Time and End_Time have eight, so a time
    // like 10:00:00 leaves two bytes over.
    if (name == "RT_Rest_Start_Time") {
        return QVariant::fromValue(r.RT_Rest_Start_Time);
    }
    if (name == "RT_Walk_Start_Time") {
        return QVariant::fromValue(r.RT_Walk_Start_Time);
    }
    if (name == "RT_Walk_End_Time") {
        return QVariant::fromValue(r.RT_Walk_End_Time);
    }
    if (name == "RT_Continued_End_Time") {
        return QVariant::fromValue(r.RT_Continued_End_Time);
    }
    if (name == "RT_Last_Tick_Time") {
        return QVariant::fromValue(r.RT_Last_Tick_Time);
    }
    // Seconds in a 2-byte number, which ends at 32767, a little over nine hours.
    if (name == "RT_Elapsed_Sec") {
        return QVariant::fromValue(r.RT_Elapsed_Sec);
    }
    if (name == "RT_Wait_Sec") {
        return QVariant::fromValue(r.RT_Wait_Sec);
    }
    if (name == "RT_Comment") {
        return QVariant::fromValue(r.RT_Comment);
    }
    if (name == "RT_O2_Flow") {
        return QVariant::fromValue(r.RT_O2_Flow);
    }
    if (name == "RT_O2_Use") {
        return QVariant::fromValue(r.RT_O2_Use);
    }
    if (name == "RT_Walk_Remainder") {
        return QVariant::fromValue(r.RT_Walk_Remainder);
    }
    if (name == "RT_Walk_Distance") {
        return QVariant::fromValue(r.RT_Walk_Distance);
    }
    // An 8-byte number like File_Key and Past_File_Key; it lies at 9034, again off an 8-byte
    // boundary.
    if (name == "RT_File_Key") {
        return QVariant::fromValue(r.RT_File_Key);
    }
    // This and the next are the only reserved fields that can be looked up. The load test skips
    // reserved rows and does not come here; a name such as Reserved_204 falls through to the empty
    // result at the end.
    if (name == "Reserved_9042") {
        return QVariant::fromValue(r.Reserved_9042);
    }
    if (name == "Reserved_9044") {
        return QVariant::fromValue(r.Reserved_9044);
    }
    if (name == "Item_7") {
        return QVariant::fromValue(r.Item_7);
    }
    if (name == "Item_8") {
        return QVariant::fromValue(r.Item_8);
    }
    if (name == "Item_9") {
        return QVariant::fromValue(r.Item_9);
    }
    if (name == "Item_10") {
        return QVariant::fromValue(r.Item_10);
    }
    // The fifth break stands between items 10 and 11 and takes 20 bytes there, so item 11 is at
    // 9604 and not at 9584.
    if (name == "Break_5_Time") {
        return QVariant::fromValue(r.Break_5_Time);
    }
    if (name == "Break_5_Length") {
        return QVariant::fromValue(r.Break_5_Length);
    }
    if (name == "Item_11") {
        return QVariant::fromValue(r.Item_11);
    }
    if (name == "Item_12") {
        return QVariant::fromValue(r.Item_12);
    }
    if (name == "Item_13") {
        return QVariant::fromValue(r.Item_13);
    }
    if (name == "Item_14") {
        return QVariant::fromValue(r.Item_14);
    }
    if (name == "Item_15") {
        return QVariant::fromValue(r.Item_15);
    }
    if (name == "Item_16") {
        return QVariant::fromValue(r.Item_16);
    }
    if (name == "Item_17") {
        return QVariant::fromValue(r.Item_17);
    }
    if (name == "Item_18") {
        return QVariant::fromValue(r.Item_18);
    }
    if (name == "Item_19") {
        return QVariant::fromValue(r.Item_19);
    }
    if (name == "Item_20") {
        return QVariant::fromValue(r.Item_20);
    }
    // Laid out like Borg_Chest, 90 numbers of 8 bytes. Starting at 9706 they end at 10426, where
    // the texts of RT_Borg_Legs take over.
    if (name == "Borg_Legs") {
        return QVariant::fromValue(r.Borg_Legs[i]);
    }
    if (name == "RT_Borg_Legs") {
        return QVariant::fromValue(r.RT_Borg_Legs[i]);
    }
    // The widest field, 3000 bytes from 11176 to 14175, more than a fifth of the record.
    if (name == "RT_Summary_Text") {
        return QVariant::fromValue(r.RT_Summary_Text);
    }
    // The last two bytes of the record, so the first field lost from a shortened file, where it
    // reads as 0. As a 2-byte number it ends at 32767, whereas Saved_Window_First has four bytes.
    // Graph kind 0 takes its first sample from here for start dates from 2015/12/31 on.
    if (name == "Window_First") {
        return QVariant::fromValue(r.Window_First);
    }
    // A name without a branch gives an invalid QVariant and no error, and for a text row the load
    // test turns that into an empty string. A forgotten branch is therefore noticed at run time at
    // the earliest, not when compiling.
    return {};
}

}  // namespace recordtable
