/*
 * Translates between the fixed byte layout of a test record and the fields of Test_Record.
 * Decoding keeps the bytes themselves in Raw and reads each field from its own offset; encoding
 * starts from Raw and lays the fields over it at the same offsets. The two functions are therefore
 * one layout table written twice, and an offset, width or type changed in one must be changed in
 * the other. Bytes that no field covers travel through Raw unchanged. The two helpers at the end
 * give numbered access to break and lap texts that lie scattered over the record.
 */
#include "store/TestRecord.h"

#include "store/RecordIO.h"

namespace store {

// Nothing is validated here: counts, selectors and texts come out as stored, and users such as
// restoreTestState check ranges and trim blanks themselves.
Test_Record decodeTestRecord(const QByteArray& bytes) {
    Test_Record r;
    // Bytes beyond the record length are dropped, and a shorter input stays short in Raw. Raw has
    // to be filled before the reader is made, because the fields are read from it and
    // encodeTestRecord later starts from the same bytes.
    r.Raw = bytes.left(kTestRecordLength);
    const RecordReader in(r.Raw);
    // Each call names a byte offset and a width, and neighbours mostly touch: 0 + 24 = 24, 24 + 24
    // = 48, 48 + 24 = 72. Offsets are written out, so widening one field moves none of the
    // following ones and would make it overlap its neighbour.
    r.Patient_Name = in.rawText(0, 24);
    r.Patient_ID = in.rawText(24, 24);
    r.Department = in.rawText(48, 24);
    r.Doctor = in.rawText(72, 20);
    r.Weight = in.rawText(92, 6);
    r.Height = in.rawText(98, 6);
    r.Sex = in.i16(104);
    r.Birth_Era = in.i16(106);
    r.Device_Model = in.rawText(108, 10);
    r.Device_Serial = in.rawText(118, 20);
    r.Reception_Date = in.rawText(138, 10);
    r.Birth_Year = in.rawText(148, 4);
    r.Birth_Month = in.rawText(152, 2);
    r.Birth_Day = in.rawText(154, 2);
    r.Test_Date = in.rawText(156, 10);
    r.End_Date = in.rawText(166, 10);
    r.Start_Time = in.rawText(176, 8);
    r.End_Time = in.rawText(184, 8);
    r.Measure_Time = in.rawText(192, 8);
    // A count of 0 or less is possible and makes readTestSamples fall back to the program's sample
    // limit. Bytes 204 to 243 behind this field belong to no field and survive only in Raw.
    r.Sample_Count = in.i32(200);
    r.Age = in.rawText(244, 4);
    r.Comment = in.rawText(248, 1000);
    r.File_Key = in.f64(1248);
    r.Spo2_Base_Line = in.i16(1256);
    r.Std_Line_Offset = in.i16(1258);
    r.Std_Line_Mode = in.i16(1260);
    // The count is independent of the tables that follow; restoreRestMarkers compares it with the
    // marker table before using it.
    r.Rest_Marker_Count = in.i16(1262);
    // Eleven slots are stored although the restore starts at slot 1. Slot 10 lies at 1264 + 40 =
    // 1304, and its four bytes end just before the table of ends at 1308.
    for (int i = 0; i < 11; ++i)
        r.Rest_Marker_Start[i] = in.i32(1264 + 4 * i);
    for (int i = 0; i < 11; ++i)
        r.Rest_Marker_End[i] = in.i32(1308 + 4 * i);
    r.Axis_Spo2_Top = in.i16(1352);
    r.Axis_Pulse_Top = in.i16(1354);
    r.Axis_Spo2_Bottom = in.i16(1356);
    r.Axis_Pulse_Bottom = in.i16(1358);
    r.Saved_Window_First = in.i32(1360);
    r.Saved_Window_Samples = in.i32(1364);
    r.View_Spo2_Top = in.i16(1368);
    r.View_Pulse_Top = in.i16(1370);
    r.View_Spo2_Bottom = in.i16(1372);
    r.View_Pulse_Bottom = in.i16(1374);
    r.View_Window_First = in.i32(1376);
    r.View_Sample_Count = in.i32(1380);
    r.Spo2_Mean = in.i32(1384);
    r.Spo2_Mean_First = in.i32(1388);
    // The restore does not read this field; it chooses its window by the global g_Graph_Kind.
    r.Graph_Kind = in.i16(1392);
    r.Graph_Spare_1 = in.i16(1394);
    r.Graph_Spare_2 = in.i32(1396);
    r.Graph_Date = in.rawText(1400, 10);
    // Bytes 1410 to 1447 are skipped here, as are 1542 to 1571 before the walk distance.
    r.Order_No = in.rawText(1448, 24);
    r.FVC = in.rawText(1472, 10);
    r.FEV1 = in.rawText(1482, 10);
    r.Pct_FEV1 = in.rawText(1492, 10);
    r.MRC_Scale = in.rawText(1502, 10);
    r.GOLD_Stage = in.rawText(1512, 10);
    r.Smoking_Per_Day = in.rawText(1522, 10);
    r.Smoking_Years = in.rawText(1532, 10);
    r.Walk_Distance = in.rawText(1572, 10);
    r.Break_1_Time = in.rawText(1582, 10);
    r.Break_1_Length = in.rawText(1592, 10);
    r.Break_2_Time = in.rawText(1602, 10);
    r.Break_2_Length = in.rawText(1612, 10);
    r.Break_3_Time = in.rawText(1622, 10);
    r.Break_3_Length = in.rawText(1632, 10);
    r.Therapist = in.rawText(1642, 24);
    // The break texts are not one run: the therapist's name separates break 4 from the first
    // three, and break 5 is stored far behind at 9584. breakTexts brings them together.
    r.Break_4_Time = in.rawText(1666, 10);
    r.Break_4_Length = in.rawText(1676, 10);
    // This field stands alone between two uncovered stretches, 1686 to 1737 and 1740 to 1789.
    r.Interval_Sec = in.i16(1738);
    r.Auto_Scale = in.i16(1790);
    r.Pre_Rest_Samples = in.i16(1792);
    r.Post_Rest_Samples = in.i16(1794);
    r.Pre_Rest_Shortfall = in.i16(1796);
    // Thirteen doubles fill 1798 to 1901, right up to the diagnosis. This is a different field
    // from the 90 values of Borg_Chest at 2502.
    for (int i = 0; i < 13; ++i)
        r.Borg_Chest_Old[i] = in.f64(1798 + 8 * i);
    r.Diagnosis = in.rawText(1902, 72);
    r.O2_Flow = in.rawText(1974, 10);
    r.O2_Use = in.i16(1984);
    r.Bp_Pre_Systolic = in.rawText(1986, 10);
    r.Bp_Pre_Diastolic = in.rawText(1996, 10);
    r.Bp_Walk_Systolic = in.rawText(2006, 10);
    r.Bp_Walk_Diastolic = in.rawText(2016, 10);
    r.Bp_Post_Systolic = in.rawText(2026, 10);
    r.Bp_Post_Diastolic = in.rawText(2036, 10);
    r.Tail_Shortfall = in.i16(2046);
    r.Past_Test_State = in.i16(2048);
    // The layout is packed: this double starts at 2050, which is no multiple of 8. A plain struct
    // with natural alignment would not match these offsets.
    r.Past_File_Key = in.f64(2050);
    r.Past_File_Name = in.rawText(2058, 24);
    r.Spo2_Recovery_Ref = in.i16(2082);
    r.Pulse_Recovery_Ref = in.i16(2084);
    r.Spo2_Recovery_Value = in.i16(2086);
    r.Pulse_Recovery_Value = in.i16(2088);
    // The pulse time comes before the SpO2 time, the reverse of the references and values above,
    // so the order must not be tidied to match them.
    r.Pulse_Recovery_Time = in.rawText(2090, 10);
    r.Spo2_Recovery_Time = in.rawText(2100, 10);
    // The phase minutes are stored as text and may be blank; restoreTestState supplies defaults
    // then. The RT_ minutes at 6114 are separate 16-bit numbers.
    r.Pre_Rest_Minutes = in.rawText(2110, 10);
    r.Walk_Minutes = in.rawText(2120, 10);
    r.Post_Rest_Minutes = in.rawText(2130, 10);
    r.Walk_Start_Offset = in.rawText(2140, 10);
    r.Protocol_Code = in.rawText(2152, 10);
    r.Item_1 = in.rawText(2162, 10);
    r.Item_2 = in.rawText(2172, 10);
    r.Walk_Start_Clock = in.rawText(2182, 10);
    r.Walk_Stop_Sample = in.i32(2292);
    r.Live_Start_Flag = in.i16(2296);
    r.Borg_Scale_Max = in.i16(2298);
    r.Walk_Stop_Text = in.rawText(2300, 30);
    r.Lap_Time_1 = in.rawText(2330, 10);
    r.Lap_Time_2 = in.rawText(2340, 10);
    r.Lap_Time_3 = in.rawText(2350, 10);
    r.Lap_Time_4 = in.rawText(2360, 10);
    r.Lap_Form = in.i16(2370);
    r.Walk_Start_Text = in.rawText(2372, 30);
    r.Item_3 = in.rawText(2402, 10);
    r.Item_4 = in.rawText(2412, 10);
    r.Item_5 = in.rawText(2422, 10);
    r.Item_6 = in.rawText(2432, 10);
    // Laps 5 to 10 follow here after other fields, and laps 11 to 30 start at 5370, so a lap's
    // offset cannot be computed from its number with one formula.
    r.Lap_Time_5 = in.rawText(2442, 10);
    r.Lap_Time_6 = in.rawText(2452, 10);
    r.Lap_Time_7 = in.rawText(2462, 10);
    r.Lap_Time_8 = in.rawText(2472, 10);
    r.Lap_Time_9 = in.rawText(2482, 10);
    r.Lap_Time_10 = in.rawText(2492, 10);
    // Ninety doubles of 8 bytes: the last starts at 2502 + 712 = 3214 and ends just before the lap
    // length at 3222.
    for (int i = 0; i < 90; ++i)
        r.Borg_Chest[i] = in.f64(2502 + 8 * i);
    r.Lap_Length = in.rawText(3222, 10);
    r.Ref_Distance_Formula = in.i16(3322);
    r.Show_Ref_Distance = in.i16(3324);
    r.Distance_Lap_Comment = in.rawText(3326, 1000);
    r.Recovery_Comment = in.rawText(4326, 1000);
    // Any 16-bit value can arrive here; restoreTestState stops at one outside 0 to 3.
    r.Walk_Graph_Source = in.i16(5326);
    r.Baseline_Method = in.i16(5328);
    r.Blood_Gas_pH = in.rawText(5330, 10);
    r.Blood_Gas_PaO2 = in.rawText(5340, 10);
    r.Blood_Gas_PaCO2 = in.rawText(5350, 10);
    r.Lap_Time_11 = in.rawText(5370, 10);
    r.Lap_Time_12 = in.rawText(5380, 10);
    r.Lap_Time_13 = in.rawText(5390, 10);
    r.Lap_Time_14 = in.rawText(5400, 10);
    r.Lap_Time_15 = in.rawText(5410, 10);
    r.Lap_Time_16 = in.rawText(5420, 10);
    r.Lap_Time_17 = in.rawText(5430, 10);
    r.Lap_Time_18 = in.rawText(5440, 10);
    r.Lap_Time_19 = in.rawText(5450, 10);
    r.Lap_Time_20 = in.rawText(5460, 10);
    r.Lap_Time_21 = in.rawText(5470, 10);
    r.Lap_Time_22 = in.rawText(5480, 10);
    r.Lap_Time_23 = in.rawText(5490, 10);
    r.Lap_Time_24 = in.rawText(5500, 10);
    r.Lap_Time_25 = in.rawText(5510, 10);
    r.Lap_Time_26 = in.rawText(5520, 10);
    r.Lap_Time_27 = in.rawText(5530, 10);
    r.Lap_Time_28 = in.rawText(5540, 10);
    r.Lap_Time_29 = in.rawText(5550, 10);
    r.Lap_Time_30 = in.rawText(5560, 10);
    r.Target_HR_Comment = in.rawText(5570, 500);
    // Slot 0 is read like the others, though restoreTestState copies only slots 1 to 10 into the
    // comment times.
    for (int i = 0; i < 11; ++i)
        r.Mark_Samples[i] = in.i32(6070 + 4 * i);
    r.RT_Pre_Rest_Min = in.i16(6114);
    r.RT_Walk_Min = in.i16(6116);
    r.RT_Post_Rest_Min = in.i16(6118);
    r.RT_Interval_Sec = in.i16(6120);
    r.RT_Patient_File = in.rawText(6122, 50);
    for (int i = 0; i < 11; ++i)
        r.RT_Rest_Start_Sec[i] = in.i32(6172 + 4 * i);
    for (int i = 0; i < 11; ++i)
        r.RT_Rest_End_Sec[i] = in.i32(6216 + 4 * i);
    for (int i = 0; i < 11; ++i)
        r.RT_Rest_Start_Text[i] = in.rawText(6260 + 10 * i, 10);
    for (int i = 0; i < 11; ++i)
        r.RT_Rest_Length_Text[i] = in.rawText(6370 + 10 * i, 10);
    for (int i = 0; i < 11; ++i)
        r.RT_Comment_Sec[i] = in.i32(6480 + 4 * i);
    // These texts are 30 bytes wide, so the step is 30 and not the 10 of the tables before: slot
    // 20 starts at 6524 + 600 = 7124 and ends right before 7154.
    for (int i = 0; i < 21; ++i)
        r.RT_Lap_Text[i] = in.rawText(6524 + 30 * i, 30);
    r.RT_Stop_Sec = in.i32(7154);
    r.RT_Stop_After_Walk_Start = in.rawText(7158, 10);
    r.RT_Walk_Time_Code = in.rawText(7168, 10);
    r.RT_Stop_Remaining = in.rawText(7178, 10);
    // Here the values are 75 texts of 10 bytes, whereas Borg_Chest holds 90 doubles, so the two
    // tables cannot be copied slot for slot.
    for (int i = 0; i < 75; ++i)
        r.RT_Borg_Chest[i] = in.rawText(7188 + 10 * i, 10);
    r.RT_Test_Date = in.rawText(7938, 10);
    r.RT_Rest_Start_Time = in.rawText(7948, 10);
    r.RT_Walk_Start_Time = in.rawText(7958, 10);
    r.RT_Walk_End_Time = in.rawText(7968, 10);
    r.RT_Continued_End_Time = in.rawText(7978, 10);
    r.RT_Last_Tick_Time = in.rawText(7988, 10);
    r.RT_Elapsed_Sec = in.i16(7998);
    r.RT_Wait_Sec = in.i16(8000);
    r.RT_Comment = in.rawText(8002, 1000);
    r.RT_O2_Flow = in.rawText(9002, 10);
    r.RT_O2_Use = in.i16(9012);
    r.RT_Walk_Remainder = in.rawText(9014, 10);
    r.RT_Walk_Distance = in.rawText(9024, 10);
    r.RT_File_Key = in.f64(9034);
    // Both reserved fields are carried as ordinary fields, so encoding writes back what they hold
    // in the record, not just what Raw held.
    r.Reserved_9042 = in.i16(9042);
    r.Reserved_9044 = in.rawText(9044, 500);
    r.Item_7 = in.rawText(9544, 10);
    r.Item_8 = in.rawText(9554, 10);
    r.Item_9 = in.rawText(9564, 10);
    r.Item_10 = in.rawText(9574, 10);
    r.Break_5_Time = in.rawText(9584, 10);
    r.Break_5_Length = in.rawText(9594, 10);
    r.Item_11 = in.rawText(9604, 10);
    r.Item_12 = in.rawText(9614, 10);
    r.Item_13 = in.rawText(9624, 10);
    r.Item_14 = in.rawText(9634, 10);
    r.Item_15 = in.rawText(9644, 10);
    r.Item_16 = in.rawText(9654, 10);
    r.Item_17 = in.rawText(9664, 10);
    r.Item_18 = in.rawText(9674, 10);
    r.Item_19 = in.rawText(9684, 10);
    r.Item_20 = in.rawText(9694, 10);
    // The table starts at 9706, two bytes after Item_20 ends; 9704 and 9705 belong to no field. It
    // has the same 90 slots as Borg_Chest.
    for (int i = 0; i < 90; ++i)
        r.Borg_Legs[i] = in.f64(9706 + 8 * i);
    for (int i = 0; i < 75; ++i)
        r.RT_Borg_Legs[i] = in.rawText(10426 + 10 * i, 10);
    r.RT_Summary_Text = in.rawText(11176, 3000);
    // Only 16 bits wide, unlike the 32-bit Saved_Window_First at 1360. restoreTestState takes this
    // one for graph kind 0 when the test began on 2015/12/31 or later.
    r.Window_First = in.i16(14176);
    return r;
}

// Works on a copy, so the record's own Raw stays as it was read. Encoding the same record again
// therefore starts from the same old bytes, and the fields alone carry the changes.
QByteArray encodeTestRecord(const Test_Record& r) {
    QByteArray bytes = r.Raw;
    // The overlay compares with the record as read: a short one is lengthened afterwards.
    RecordOverlay out(bytes);
    // The arguments are offset, width and value for texts, offset and value for numbers. The calls
    // keep the order of decodeTestRecord, which lets the two lists be compared line by line.
    out.text(0, 24, r.Patient_Name);
    out.text(24, 24, r.Patient_ID);
    out.text(48, 24, r.Department);
    out.text(72, 20, r.Doctor);
    out.text(92, 6, r.Weight);
    out.text(98, 6, r.Height);
    out.i16(104, r.Sex);
    out.i16(106, r.Birth_Era);
    out.text(108, 10, r.Device_Model);
    out.text(118, 20, r.Device_Serial);
    out.text(138, 10, r.Reception_Date);
    out.text(148, 4, r.Birth_Year);
    out.text(152, 2, r.Birth_Month);
    out.text(154, 2, r.Birth_Day);
    out.text(156, 10, r.Test_Date);
    out.text(166, 10, r.End_Date);
    out.text(176, 8, r.Start_Time);
    out.text(184, 8, r.End_Time);
    out.text(192, 8, r.Measure_Time);
    // The count is written as the record holds it and is not checked against any samples. Since
    // readTestSamples reads by it, a changed count belongs in the same writeTestPair call as the
    // sample bytes it describes.
    out.i32(200, r.Sample_Count);
    out.text(244, 4, r.Age);
    out.text(248, 1000, r.Comment);
    out.f64(1248, r.File_Key);
    out.i16(1256, r.Spo2_Base_Line);
    out.i16(1258, r.Std_Line_Offset);
    out.i16(1260, r.Std_Line_Mode);
    // The count is not derived from the tables, so code that adds or removes a rest has to update
    // the count and both tables.
    out.i16(1262, r.Rest_Marker_Count);
    for (int i = 0; i < 11; ++i)
        out.i32(1264 + 4 * i, r.Rest_Marker_Start[i]);
    for (int i = 0; i < 11; ++i)
        out.i32(1308 + 4 * i, r.Rest_Marker_End[i]);
    out.i16(1352, r.Axis_Spo2_Top);
    out.i16(1354, r.Axis_Pulse_Top);
    out.i16(1356, r.Axis_Spo2_Bottom);
    out.i16(1358, r.Axis_Pulse_Bottom);
    out.i32(1360, r.Saved_Window_First);
    out.i32(1364, r.Saved_Window_Samples);
    out.i16(1368, r.View_Spo2_Top);
    out.i16(1370, r.View_Pulse_Top);
    out.i16(1372, r.View_Spo2_Bottom);
    out.i16(1374, r.View_Pulse_Bottom);
    out.i32(1376, r.View_Window_First);
    out.i32(1380, r.View_Sample_Count);
    out.i32(1384, r.Spo2_Mean);
    out.i32(1388, r.Spo2_Mean_First);
    out.i16(1392, r.Graph_Kind);
    out.i16(1394, r.Graph_Spare_1);
    out.i32(1396, r.Graph_Spare_2);
    out.text(1400, 10, r.Graph_Date);
    // No call names 1410 to 1447, so those bytes come from Raw; a record built with an empty Raw
    // has no old content to keep there.
    out.text(1448, 24, r.Order_No);
    out.text(1472, 10, r.FVC);
    out.text(1482, 10, r.FEV1);
    out.text(1492, 10, r.Pct_FEV1);
    out.text(1502, 10, r.MRC_Scale);
    out.text(1512, 10, r.GOLD_Stage);
    out.text(1522, 10, r.Smoking_Per_Day);
    out.text(1532, 10, r.Smoking_Years);
    out.text(1572, 10, r.Walk_Distance);
    out.text(1582, 10, r.Break_1_Time);
    out.text(1592, 10, r.Break_1_Length);
    out.text(1602, 10, r.Break_2_Time);
    out.text(1612, 10, r.Break_2_Length);
    out.text(1622, 10, r.Break_3_Time);
    out.text(1632, 10, r.Break_3_Length);
    out.text(1642, 24, r.Therapist);
    out.text(1666, 10, r.Break_4_Time);
    out.text(1676, 10, r.Break_4_Length);
    out.i16(1738, r.Interval_Sec);
    out.i16(1790, r.Auto_Scale);
    out.i16(1792, r.Pre_Rest_Samples);
    out.i16(1794, r.Post_Rest_Samples);
    out.i16(1796, r.Pre_Rest_Shortfall);
    for (int i = 0; i < 13; ++i)
        out.f64(1798 + 8 * i, r.Borg_Chest_Old[i]);
    out.text(1902, 72, r.Diagnosis);
    out.text(1974, 10, r.O2_Flow);
    out.i16(1984, r.O2_Use);
    out.text(1986, 10, r.Bp_Pre_Systolic);
    out.text(1996, 10, r.Bp_Pre_Diastolic);
    out.text(2006, 10, r.Bp_Walk_Systolic);
    out.text(2016, 10, r.Bp_Walk_Diastolic);
    out.text(2026, 10, r.Bp_Post_Systolic);
    out.text(2036, 10, r.Bp_Post_Diastolic);
    out.i16(2046, r.Tail_Shortfall);
    out.i16(2048, r.Past_Test_State);
    out.f64(2050, r.Past_File_Key);
    out.text(2058, 24, r.Past_File_Name);
    out.i16(2082, r.Spo2_Recovery_Ref);
    out.i16(2084, r.Pulse_Recovery_Ref);
    out.i16(2086, r.Spo2_Recovery_Value);
    out.i16(2088, r.Pulse_Recovery_Value);
    // The pulse time goes first here too; swapping the two offsets would exchange the times on the
    // next read.
    out.text(2090, 10, r.Pulse_Recovery_Time);
    out.text(2100, 10, r.Spo2_Recovery_Time);
    // These are the record's own texts: the 3, 6 and 3 that restoreTestState puts into the globals
    // for blank fields do not reach the file through this call.
    out.text(2110, 10, r.Pre_Rest_Minutes);
    out.text(2120, 10, r.Walk_Minutes);
    out.text(2130, 10, r.Post_Rest_Minutes);
    out.text(2140, 10, r.Walk_Start_Offset);
    out.text(2152, 10, r.Protocol_Code);
    out.text(2162, 10, r.Item_1);
    out.text(2172, 10, r.Item_2);
    out.text(2182, 10, r.Walk_Start_Clock);
    out.i32(2292, r.Walk_Stop_Sample);
    out.i16(2296, r.Live_Start_Flag);
    out.i16(2298, r.Borg_Scale_Max);
    out.text(2300, 30, r.Walk_Stop_Text);
    out.text(2330, 10, r.Lap_Time_1);
    out.text(2340, 10, r.Lap_Time_2);
    out.text(2350, 10, r.Lap_Time_3);
    out.text(2360, 10, r.Lap_Time_4);
    out.i16(2370, r.Lap_Form);
    out.text(2372, 30, r.Walk_Start_Text);
    out.text(2402, 10, r.Item_3);
    out.text(2412, 10, r.Item_4);
    out.text(2422, 10, r.Item_5);
    out.text(2432, 10, r.Item_6);
    out.text(2442, 10, r.Lap_Time_5);
    out.text(2452, 10, r.Lap_Time_6);
    out.text(2462, 10, r.Lap_Time_7);
    out.text(2472, 10, r.Lap_Time_8);
    out.text(2482, 10, r.Lap_Time_9);
    out.text(2492, 10, r.Lap_Time_10);
    // All 90 slots are written, used or not, so clearing a value in the record also replaces the
    // stored one.
    for (int i = 0; i < 90; ++i)
        out.f64(2502 + 8 * i, r.Borg_Chest[i]);
    out.text(3222, 10, r.Lap_Length);
    out.i16(3322, r.Ref_Distance_Formula);
    out.i16(3324, r.Show_Ref_Distance);
    out.text(3326, 1000, r.Distance_Lap_Comment);
    out.text(4326, 1000, r.Recovery_Comment);
    out.i16(5326, r.Walk_Graph_Source);
    out.i16(5328, r.Baseline_Method);
    out.text(5330, 10, r.Blood_Gas_pH);
    out.text(5340, 10, r.Blood_Gas_PaO2);
    out.text(5350, 10, r.Blood_Gas_PaCO2);
    out.text(5370, 10, r.Lap_Time_11);
    out.text(5380, 10, r.Lap_Time_12);
    out.text(5390, 10, r.Lap_Time_13);
    out.text(5400, 10, r.Lap_Time_14);
    out.text(5410, 10, r.Lap_Time_15);
    out.text(5420, 10, r.Lap_Time_16);
    out.text(5430, 10, r.Lap_Time_17);
    out.text(5440, 10, r.Lap_Time_18);
    out.text(5450, 10, r.Lap_Time_19);
    out.text(5460, 10, r.Lap_Time_20);
    out.text(5470, 10, r.Lap_Time_21);
    out.text(5480, 10, r.Lap_Time_22);
    out.text(5490, 10, r.Lap_Time_23);
    out.text(5500, 10, r.Lap_Time_24);
    out.text(5510, 10, r.Lap_Time_25);
    out.text(5520, 10, r.Lap_Time_26);
    out.text(5530, 10, r.Lap_Time_27);
    out.text(5540, 10, r.Lap_Time_28);
    out.text(5550, 10, r.Lap_Time_29);
    out.text(5560, 10, r.Lap_Time_30);
    out.text(5570, 500, r.Target_HR_Comment);
    // The step of 4 matches the 32-bit slots: slot 10 is at 6070 + 40 = 6110 and ends before the
    // 16-bit field at 6114.
    for (int i = 0; i < 11; ++i)
        out.i32(6070 + 4 * i, r.Mark_Samples[i]);
    out.i16(6114, r.RT_Pre_Rest_Min);
    out.i16(6116, r.RT_Walk_Min);
    out.i16(6118, r.RT_Post_Rest_Min);
    out.i16(6120, r.RT_Interval_Sec);
    out.text(6122, 50, r.RT_Patient_File);
    for (int i = 0; i < 11; ++i)
        out.i32(6172 + 4 * i, r.RT_Rest_Start_Sec[i]);
    for (int i = 0; i < 11; ++i)
        out.i32(6216 + 4 * i, r.RT_Rest_End_Sec[i]);
    for (int i = 0; i < 11; ++i)
        out.text(6260 + 10 * i, 10, r.RT_Rest_Start_Text[i]);
    for (int i = 0; i < 11; ++i)
        out.text(6370 + 10 * i, 10, r.RT_Rest_Length_Text[i]);
    for (int i = 0; i < 11; ++i)
        out.i32(6480 + 4 * i, r.RT_Comment_Sec[i]);
    // The loop bound must stay at 21: one more slot would start at 7154 and overwrite RT_Stop_Sec.
    for (int i = 0; i < 21; ++i)
        out.text(6524 + 30 * i, 30, r.RT_Lap_Text[i]);
    out.i32(7154, r.RT_Stop_Sec);
    out.text(7158, 10, r.RT_Stop_After_Walk_Start);
    out.text(7168, 10, r.RT_Walk_Time_Code);
    out.text(7178, 10, r.RT_Stop_Remaining);
    for (int i = 0; i < 75; ++i)
        out.text(7188 + 10 * i, 10, r.RT_Borg_Chest[i]);
    out.text(7938, 10, r.RT_Test_Date);
    out.text(7948, 10, r.RT_Rest_Start_Time);
    out.text(7958, 10, r.RT_Walk_Start_Time);
    out.text(7968, 10, r.RT_Walk_End_Time);
    out.text(7978, 10, r.RT_Continued_End_Time);
    out.text(7988, 10, r.RT_Last_Tick_Time);
    out.i16(7998, r.RT_Elapsed_Sec);
    out.i16(8000, r.RT_Wait_Sec);
    out.text(8002, 1000, r.RT_Comment);
    out.text(9002, 10, r.RT_O2_Flow);
    out.i16(9012, r.RT_O2_Use);
    out.text(9014, 10, r.RT_Walk_Remainder);
    out.text(9024, 10, r.RT_Walk_Distance);
    out.f64(9034, r.RT_File_Key);
    out.i16(9042, r.Reserved_9042);
    out.text(9044, 500, r.Reserved_9044);
    out.text(9544, 10, r.Item_7);
    out.text(9554, 10, r.Item_8);
    out.text(9564, 10, r.Item_9);
    out.text(9574, 10, r.Item_10);
    out.text(9584, 10, r.Break_5_Time);
    out.text(9594, 10, r.Break_5_Length);
    out.text(9604, 10, r.Item_11);
    out.text(9614, 10, r.Item_12);
    out.text(9624, 10, r.Item_13);
    out.text(9634, 10, r.Item_14);
    out.text(9644, 10, r.Item_15);
    out.text(9654, 10, r.Item_16);
    out.text(9664, 10, r.Item_17);
    out.text(9674, 10, r.Item_18);
    out.text(9684, 10, r.Item_19);
    out.text(9694, 10, r.Item_20);
    for (int i = 0; i < 90; ++i)
        out.f64(9706 + 8 * i, r.Borg_Legs[i]);
    for (int i = 0; i < 75; ++i)
        out.text(10426 + 10 * i, 10, r.RT_Borg_Legs[i]);
    out.text(11176, 3000, r.RT_Summary_Text);
    // The last field of the layout, covering bytes 14176 and 14177.
    out.i16(14176, r.Window_First);
    // Zero bytes fill the missing end, so a record that was read from a short file is written back
    // at full length.
    if (bytes.size() < kTestRecordLength) {
        bytes.resize(kTestRecordLength, '\0');
    }
    return bytes;
}

// Times and lengths alternate, so break n has its time at index 2 * (n - 1) and its length one
// further: break 3 uses 4 and 5. The pointers lead into r itself; writing through them changes the
// record, and they are valid only while r exists. A copy of the record needs its own call.
std::array<QString*, 10> breakTexts(Test_Record& r) {
    return {&r.Break_1_Time, &r.Break_1_Length, &r.Break_2_Time, &r.Break_2_Length,
            &r.Break_3_Time, &r.Break_3_Length, &r.Break_4_Time, &r.Break_4_Length,
            &r.Break_5_Time, &r.Break_5_Length};
}

// Lap n is at index n - 1, wherever its text lies in the file: index 4 is lap 5 from offset 2442,
// and index 10 is lap 11 from 5370. The pointers refer to r as in breakTexts.
std::array<QString*, 30> lapTimeTexts(Test_Record& r) {
    return {&r.Lap_Time_1,  &r.Lap_Time_2,  &r.Lap_Time_3,  &r.Lap_Time_4,  &r.Lap_Time_5,
            &r.Lap_Time_6,  &r.Lap_Time_7,  &r.Lap_Time_8,  &r.Lap_Time_9,  &r.Lap_Time_10,
            &r.Lap_Time_11, &r.Lap_Time_12, &r.Lap_Time_13, &r.Lap_Time_14, &r.Lap_Time_15,
            &r.Lap_Time_16, &r.Lap_Time_17, &r.Lap_Time_18, &r.Lap_Time_19, &r.Lap_Time_20,
            &r.Lap_Time_21, &r.Lap_Time_22, &r.Lap_Time_23, &r.Lap_Time_24, &r.Lap_Time_25,
            &r.Lap_Time_26, &r.Lap_Time_27, &r.Lap_Time_28, &r.Lap_Time_29, &r.Lap_Time_30};
}

}  // namespace store
