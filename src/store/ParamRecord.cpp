/*
 * Translates between the fixed 19496-byte parameter record and a struct of named fields. Decoding
 * keeps the bytes as read in Raw, then picks each field out by its byte offset; encoding starts
 * from a copy of Raw and lays the fields over it at the same offsets. Bytes that belong to no
 * field thus pass from a read to the next write. The two offset lists must agree: a field added to
 * one alone is either never written or never read back. The offsets are a file format, so moving
 * one misreads the files already written.
 */
#include "store/ParamRecord.h"

#include "store/RecordIO.h"

namespace store {

// Takes input of any length without reporting an error: what lies past the record is cut off, and
// fields past the end of a short input read as 0 or empty text. An empty array therefore gives the
// empty record with which editParamFile fills up a short file.
Param_Record decodeParamRecord(const QByteArray& bytes) {
    Param_Record r;
    // Set before the reader is built, because the reader works on Raw and not on the argument. The
    // bytes dropped here are not lost to the file: writeParamFile takes them from it again.
    r.Raw = bytes.left(kParamRecordLength);
    const RecordReader in(r.Raw);
    r.Spo2_Base_Line = in.i16(0);
    r.Std_Line_Offset = in.i16(2);
    r.Std_Line_Mode = in.i16(4);
    // Bytes 6 to 9 are read into no field; they and the later gaps survive only through Raw.
    r.Report_Monochrome = in.i16(10);
    // Each of the four lists has 31 slots of 20 bytes, 620 in all, and the next begins where the
    // last one ends: 12 + 620 = 632, then 1252, 1872 and the flag at 2492. Another slot count or
    // width would run into the neighbour.
    for (int i = 0; i < 31; ++i)
        r.Department_Names[i] = in.rawText(12 + 20 * i, 20);
    for (int i = 0; i < 31; ++i)
        r.Therapist_Names[i] = in.rawText(632 + 20 * i, 20);
    for (int i = 0; i < 31; ++i)
        r.Doctor_Names[i] = in.rawText(1252 + 20 * i, 20);
    for (int i = 0; i < 31; ++i)
        r.Diagnosis_Names[i] = in.rawText(1872 + 20 * i, 20);
    r.Spare_Flag_1 = in.i16(2492);
    r.Facility_Name = in.rawText(2494, 40);
    // The name before it ends at 2533, so the 888 bytes from 2534 to 3421 have no field.
    r.Spare_Flag_2 = in.i16(3422);
    r.Print_Display_Choice = in.i16(3424);
    r.Pdf_Confirm = in.i16(3426);
    r.Print_Line_Width = in.i16(3428);
    r.Print_Line_Width_2 = in.i16(3430);
    r.Print_Line_Width_3 = in.i16(3432);
    r.Print_Line_Width_4 = in.i16(3434);
    // A text, not a number: the default record puts "00:03:00" here, 8 characters in a field of 10
    // bytes. The three minute values below are texts as well.
    r.Walk_Start_Offset = in.rawText(3438, 10);
    r.Start_By_Time = in.i16(3448);
    r.Sensor_Setting = in.i16(3450);
    r.List_Thinning = in.i16(3452);
    r.Pre_Rest_Minutes = in.rawText(3454, 10);
    r.Walk_Minutes = in.rawText(3464, 10);
    r.Post_Rest_Minutes = in.rawText(3474, 10);
    r.Borg_Chest_Display = in.i16(3484);
    r.Report1_Header = in.rawText(3496, 50);
    r.Baseline_Method = in.i16(3588);
    r.Borg_Scale_Max = in.i16(3590);
    r.Lap_Length = in.rawText(3592, 10);
    r.Lap_Measure_Form = in.i16(3634);
    r.Std_Scale_Spo2_High = in.i16(3636);
    r.Std_Scale_Spo2_Low = in.i16(3638);
    r.Std_Scale_Pulse_High = in.i16(3640);
    r.Std_Scale_Pulse_Low = in.i16(3642);
    r.Distance_Formula = in.i16(3644);
    r.Show_Recovery_Markers = in.i16(3646);
    r.Std_Lap_Time_Male = in.rawText(3758, 10);
    r.Std_Distance_Male_Upper = in.rawText(3768, 10);
    r.Std_Distance_Male_Lower = in.rawText(3778, 10);
    r.Recovery_Report_Header = in.rawText(3788, 50);
    r.Lap_Report_Header = in.rawText(3838, 50);
    r.Target_HR_Report_Header = in.rawText(3888, 50);
    r.Show_Ref_Distance = in.i16(3938);
    r.Selected_Folder = in.rawText(3942, 100);
    for (int i = 0; i < 30; ++i)
        r.Report_Checks[i] = in.i16(4042 + 2 * i);
    r.Ref_Dist_Formula_Male = in.rawText(4102, 100);
    r.Spo2_Upper_Line = in.i16(4202);
    r.Spo2_Lower_Line = in.i16(4204);
    r.Pulse_Upper_Line = in.i16(4206);
    r.Pulse_Lower_Line = in.i16(4208);
    r.Show_Spo2_Upper_Line = in.i16(4210);
    r.Show_Spo2_Lower_Line = in.i16(4212);
    r.Show_Pulse_Upper_Line = in.i16(4214);
    r.Show_Pulse_Lower_Line = in.i16(4216);
    r.Show_Spo2_Base_Line = in.i16(4218);
    r.Show_Recovery_Ref_Lines = in.i16(4220);
    r.Rt_Clock_Correction = in.rawText(4222, 20);
    r.Rt_Capture_Interval = in.i16(4242);
    r.Walk_Report_Layout = in.i16(4244);
    for (int i = 0; i < 21; ++i)
        r.Walk_Comments[i] = in.rawText(4246 + 200 * i, 200);
    for (int i = 0; i < 21; ++i)
        r.Walk_Prompts_1[i] = in.rawText(8446 + 200 * i, 200);
    r.Walk_Prompt_Text_Mode = in.i16(12646);
    // One text of 2000 bytes, ending at 14647; the 100 bytes from there to the next field at 14748
    // have no field.
    r.Pretest_Guide_Text = in.rawText(12648, 2000);
    r.Area_Drop_Range_1 = in.i16(14748);
    r.Area_Drop_Range_2 = in.i16(14750);
    r.Std_Speed_Unit = in.i16(14752);
    r.Std_Speed_Kmh_Male = in.rawText(14754, 10);
    r.Std_Speed_Mmin_Male = in.rawText(14764, 10);
    r.Lap_Dual_Display = in.i16(14774);
    r.Lap_Display_Mode = in.i16(14776);
    r.Show_Comment_Mark = in.i16(14778);
    r.Walk_Stop_Mode = in.i16(14780);
    r.Desat_Count1_Limit = in.i16(14782);
    r.Desat_Width = in.i16(14784);
    r.Desat_Count2_Limit = in.i16(14786);
    // The three drops do not lie in a row: 14788, 14792 and 14794, with the graph scale between
    // them at 14790. A loop in steps of 2 would, with the default record, take the scale's 120 for
    // the second drop instead of 4.
    r.Spo2_Drop_1 = in.i16(14788);
    r.Desat_Graph_Scale_Max = in.i16(14790);
    r.Spo2_Drop_2 = in.i16(14792);
    r.Spo2_Drop_3 = in.i16(14794);
    r.Pulse_Rise_1 = in.i16(14796);
    r.Pulse_Rise_2 = in.i16(14798);
    r.Pulse_Rise_3 = in.i16(14800);
    r.Spo2_Ref_1 = in.i16(14802);
    r.Pulse_Ref_1 = in.i16(14804);
    r.Desat_Width_Auto = in.i16(14806);
    r.Data_Mask_Minutes = in.i16(14808);
    r.Trend_Report_Header = in.rawText(14810, 50);
    // Two more free item names lie far from these 18, at 19268 and 19288, in fields of their own.
    for (int i = 0; i < 18; ++i)
        r.Free_Item_Names[i] = in.rawText(14860 + 20 * i, 20);
    // The default record sets just the even elements 0 to 38 of these 41, that is the offsets
    // 15220, 15224 and so on up to 15296.
    for (int i = 0; i < 41; ++i)
        r.Free_Item_Kind[i] = in.i16(15220 + 2 * i);
    r.Borg_Leg_Display = in.i16(15302);
    r.Screen_Mode = in.i16(15304);
    r.RT_Screen_Size = in.i16(15306);
    r.Patient_Report_Header = in.rawText(15308, 50);
    r.Distance_Report_Header = in.rawText(15358, 50);
    r.Report2_Header = in.rawText(15408, 50);
    r.Spare_Report_Header = in.rawText(15458, 50);
    r.Menu_Screen_Mode = in.i16(15508);
    r.Report_Group = in.i16(15510);
    r.Lap_Auto_Start = in.i16(15512);
    r.Run_Mode = in.i16(15514);
    r.Walk_Wait_At_Start = in.i16(15516);
    r.Retry_Window_Sec = in.i16(15518);
    r.Auto_Stop_Off = in.i16(15520);
    r.Stop_After_Recovery = in.i16(15522);
    r.Continuous_Hours = in.i16(15524);
    r.Lap_Timing_Off = in.i16(15526);
    r.Rest_Timing_Off = in.i16(15528);
    r.Borg_Chest_Mode = in.i16(15530);
    r.Borg_Chest_Chime = in.i16(15532);
    r.Borg_Legs_Mode = in.i16(15534);
    r.Borg_Legs_Chime = in.i16(15536);
    r.File_Join_Limit = in.i16(15538);
    r.BT_Adapter_Off = in.i16(15540);
    r.Start_Mat_On = in.i16(15542);
    r.Alarm_Wait_Sec = in.i16(15544);
    r.Rx_Error_Wait_Sec = in.i16(15546);
    r.Display_Interval_Sec = in.i16(15548);
    r.Comm_Interval_Sec = in.i16(15550);
    r.Mat_Com_Port = in.i16(15552);
    r.Mat_Stop_Bits = in.i16(15554);
    r.Mat_Data_Bits = in.i16(15556);
    r.Mat_Parity = in.i16(15558);
    r.Mat_Baud = in.i16(15560);
    r.Rx_Threshold = in.i16(15562);
    r.Rx_Data_Format = in.i16(15564);
    r.Rx_Maker_Kind = in.i16(15566);
    r.Alarm1_Off = in.i16(15568);
    r.Pulse_Sound_Off = in.i16(15570);
    r.Alarm1_Sound_File = in.rawText(15572, 20);
    r.Alarm2_Sound_File = in.rawText(15592, 20);
    r.Pulse_Sound_File = in.rawText(15612, 20);
    r.Walk_Data_Import_Mode = in.i16(15632);
    // Four bytes each, because the default level of 65535 is above 32767, the most a signed 16-bit
    // number holds. The array starts at 15634, which is no multiple of 4, so a struct with
    // ordinary alignment could not simply be laid over the record.
    for (int i = 0; i < 21; ++i)
        r.Sound_Volume[i] = in.i32(15634 + 4 * i);
    for (int i = 0; i < 21; ++i)
        r.Sound_Slider_Pct[i] = in.i16(15718 + 2 * i);
    for (int i = 0; i < 21; ++i)
        r.Sound_Off[i] = in.i16(15760 + 2 * i);
    r.Show_Pretest_Guide = in.i16(15802);
    for (int i = 0; i < 11; ++i)
        r.Walk_Prompts_2[i] = in.rawText(15804 + 200 * i, 200);
    // Three blocks of 25 minutes. The walk block, elements 25 to 49, lies at 18054 to 18103.
    for (int i = 0; i < 75; ++i)
        r.Borg_Input_Minutes[i] = in.i16(18004 + 2 * i);
    // The default record fills the first 12 of these 23 slots, up to byte 18393.
    for (int i = 0; i < 23; ++i)
        r.Borg_Words[i] = in.rawText(18154 + 20 * i, 20);
    r.Borg_Auto_Popup = in.i16(18614);
    r.Std_Distance_Female_Upper = in.rawText(18616, 10);
    r.Std_Distance_Female_Lower = in.rawText(18626, 10);
    for (int i = 0; i < 5; ++i)
        r.BT_Device_Name[i] = in.rawText(18636 + 60 * i, 60);
    for (int i = 0; i < 5; ++i)
        r.BT_Device_Address[i] = in.rawText(18936 + 60 * i, 60);
    r.BT_Link_Mode = in.i16(19236);
    r.Std_Speed_Kmh_Female = in.rawText(19238, 10);
    r.Std_Speed_Mmin_Female = in.rawText(19248, 10);
    r.Std_Lap_Time_Female = in.rawText(19258, 10);
    r.Free_Item_Name_1 = in.rawText(19268, 20);
    r.Free_Item_Name_2 = in.rawText(19288, 20);
    // Element 0 has to stay at 19308 with 16 bytes, because ParamFile.cpp tests and blanks those
    // bytes in the raw file by constants of its own. That blanking does not reach elements 1 to 4,
    // which follow up to 19387.
    for (int i = 0; i < 5; ++i)
        r.BT_Pin[i] = in.rawText(19308 + 16 * i, 16);
    r.Ref_Dist_Formula_Female = in.rawText(19390, 100);
    r.Walk_Start_Mode = in.i16(19490);
    r.Spo2_Ref_2 = in.i16(19492);
    // These two bytes, 19494 and 19495, end the record. A new field cannot simply follow them: the
    // writer carries everything from 19496 on over from the existing file.
    r.Pulse_Ref_2 = in.i16(19494);
    return r;
}

// Must give exactly kParamRecordLength bytes, since writeParamFile appends the file's remaining
// bytes directly behind them and another length would shift those. This holds for a Raw set by
// decodeParamRecord, which is never longer; a short one is filled up at the end, but a longer one
// is not cut here.
QByteArray encodeParamRecord(const Param_Record& r) {
    // A copy, so r stays as it is and can be encoded again. The bytes without a field come from
    // here, as they stood when the record was read, not as the file holds them at the time of
    // writing.
    QByteArray bytes = r.Raw;
    // The overlay compares with the record as read: a short one is lengthened afterwards.
    RecordOverlay out(bytes);
    // No two fields overlap, so the order of these calls does not affect the result; the rising
    // offsets let the list be compared with the decoding and show where the gaps are.
    out.i16(0, r.Spo2_Base_Line);
    out.i16(2, r.Std_Line_Offset);
    out.i16(4, r.Std_Line_Mode);
    out.i16(10, r.Report_Monochrome);
    for (int i = 0; i < 31; ++i)
        out.text(12 + 20 * i, 20, r.Department_Names[i]);
    for (int i = 0; i < 31; ++i)
        out.text(632 + 20 * i, 20, r.Therapist_Names[i]);
    for (int i = 0; i < 31; ++i)
        out.text(1252 + 20 * i, 20, r.Doctor_Names[i]);
    for (int i = 0; i < 31; ++i)
        out.text(1872 + 20 * i, 20, r.Diagnosis_Names[i]);
    out.i16(2492, r.Spare_Flag_1);
    out.text(2494, 40, r.Facility_Name);
    out.i16(3422, r.Spare_Flag_2);
    out.i16(3424, r.Print_Display_Choice);
    out.i16(3426, r.Pdf_Confirm);
    out.i16(3428, r.Print_Line_Width);
    out.i16(3430, r.Print_Line_Width_2);
    out.i16(3432, r.Print_Line_Width_3);
    out.i16(3434, r.Print_Line_Width_4);
    out.text(3438, 10, r.Walk_Start_Offset);
    out.i16(3448, r.Start_By_Time);
    out.i16(3450, r.Sensor_Setting);
    out.i16(3452, r.List_Thinning);
    out.text(3454, 10, r.Pre_Rest_Minutes);
    out.text(3464, 10, r.Walk_Minutes);
    out.text(3474, 10, r.Post_Rest_Minutes);
    out.i16(3484, r.Borg_Chest_Display);
    out.text(3496, 50, r.Report1_Header);
    out.i16(3588, r.Baseline_Method);
    out.i16(3590, r.Borg_Scale_Max);
    out.text(3592, 10, r.Lap_Length);
    out.i16(3634, r.Lap_Measure_Form);
    out.i16(3636, r.Std_Scale_Spo2_High);
    out.i16(3638, r.Std_Scale_Spo2_Low);
    out.i16(3640, r.Std_Scale_Pulse_High);
    out.i16(3642, r.Std_Scale_Pulse_Low);
    out.i16(3644, r.Distance_Formula);
    out.i16(3646, r.Show_Recovery_Markers);
    out.text(3758, 10, r.Std_Lap_Time_Male);
    out.text(3768, 10, r.Std_Distance_Male_Upper);
    out.text(3778, 10, r.Std_Distance_Male_Lower);
    out.text(3788, 50, r.Recovery_Report_Header);
    out.text(3838, 50, r.Lap_Report_Header);
    out.text(3888, 50, r.Target_HR_Report_Header);
    out.i16(3938, r.Show_Ref_Distance);
    out.text(3942, 100, r.Selected_Folder);
    for (int i = 0; i < 30; ++i)
        out.i16(4042 + 2 * i, r.Report_Checks[i]);
    out.text(4102, 100, r.Ref_Dist_Formula_Male);
    out.i16(4202, r.Spo2_Upper_Line);
    out.i16(4204, r.Spo2_Lower_Line);
    out.i16(4206, r.Pulse_Upper_Line);
    out.i16(4208, r.Pulse_Lower_Line);
    out.i16(4210, r.Show_Spo2_Upper_Line);
    out.i16(4212, r.Show_Spo2_Lower_Line);
    out.i16(4214, r.Show_Pulse_Upper_Line);
    out.i16(4216, r.Show_Pulse_Lower_Line);
    out.i16(4218, r.Show_Spo2_Base_Line);
    out.i16(4220, r.Show_Recovery_Ref_Lines);
    out.text(4222, 20, r.Rt_Clock_Correction);
    out.i16(4242, r.Rt_Capture_Interval);
    out.i16(4244, r.Walk_Report_Layout);
    // The last of the 21 texts starts at 4246 + 4000 = 8246 and ends at 8445, right before the
    // first prompt at 8446. One more round would overwrite that prompt.
    for (int i = 0; i < 21; ++i)
        out.text(4246 + 200 * i, 200, r.Walk_Comments[i]);
    for (int i = 0; i < 21; ++i)
        out.text(8446 + 200 * i, 200, r.Walk_Prompts_1[i]);
    out.i16(12646, r.Walk_Prompt_Text_Mode);
    out.text(12648, 2000, r.Pretest_Guide_Text);
    out.i16(14748, r.Area_Drop_Range_1);
    out.i16(14750, r.Area_Drop_Range_2);
    out.i16(14752, r.Std_Speed_Unit);
    out.text(14754, 10, r.Std_Speed_Kmh_Male);
    out.text(14764, 10, r.Std_Speed_Mmin_Male);
    out.i16(14774, r.Lap_Dual_Display);
    out.i16(14776, r.Lap_Display_Mode);
    out.i16(14778, r.Show_Comment_Mark);
    out.i16(14780, r.Walk_Stop_Mode);
    out.i16(14782, r.Desat_Count1_Limit);
    out.i16(14784, r.Desat_Width);
    out.i16(14786, r.Desat_Count2_Limit);
    out.i16(14788, r.Spo2_Drop_1);
    // Written between the first and second drop because it lies there in the record; a loop over
    // the drops would overwrite it.
    out.i16(14790, r.Desat_Graph_Scale_Max);
    out.i16(14792, r.Spo2_Drop_2);
    out.i16(14794, r.Spo2_Drop_3);
    out.i16(14796, r.Pulse_Rise_1);
    out.i16(14798, r.Pulse_Rise_2);
    out.i16(14800, r.Pulse_Rise_3);
    out.i16(14802, r.Spo2_Ref_1);
    out.i16(14804, r.Pulse_Ref_1);
    out.i16(14806, r.Desat_Width_Auto);
    out.i16(14808, r.Data_Mask_Minutes);
    out.text(14810, 50, r.Trend_Report_Header);
    for (int i = 0; i < 18; ++i)
        out.text(14860 + 20 * i, 20, r.Free_Item_Names[i]);
    for (int i = 0; i < 41; ++i)
        out.i16(15220 + 2 * i, r.Free_Item_Kind[i]);
    out.i16(15302, r.Borg_Leg_Display);
    out.i16(15304, r.Screen_Mode);
    out.i16(15306, r.RT_Screen_Size);
    out.text(15308, 50, r.Patient_Report_Header);
    out.text(15358, 50, r.Distance_Report_Header);
    out.text(15408, 50, r.Report2_Header);
    out.text(15458, 50, r.Spare_Report_Header);
    out.i16(15508, r.Menu_Screen_Mode);
    out.i16(15510, r.Report_Group);
    out.i16(15512, r.Lap_Auto_Start);
    out.i16(15514, r.Run_Mode);
    out.i16(15516, r.Walk_Wait_At_Start);
    out.i16(15518, r.Retry_Window_Sec);
    out.i16(15520, r.Auto_Stop_Off);
    out.i16(15522, r.Stop_After_Recovery);
    out.i16(15524, r.Continuous_Hours);
    out.i16(15526, r.Lap_Timing_Off);
    out.i16(15528, r.Rest_Timing_Off);
    out.i16(15530, r.Borg_Chest_Mode);
    out.i16(15532, r.Borg_Chest_Chime);
    out.i16(15534, r.Borg_Legs_Mode);
    out.i16(15536, r.Borg_Legs_Chime);
    out.i16(15538, r.File_Join_Limit);
    out.i16(15540, r.BT_Adapter_Off);
    out.i16(15542, r.Start_Mat_On);
    out.i16(15544, r.Alarm_Wait_Sec);
    out.i16(15546, r.Rx_Error_Wait_Sec);
    out.i16(15548, r.Display_Interval_Sec);
    out.i16(15550, r.Comm_Interval_Sec);
    out.i16(15552, r.Mat_Com_Port);
    out.i16(15554, r.Mat_Stop_Bits);
    out.i16(15556, r.Mat_Data_Bits);
    out.i16(15558, r.Mat_Parity);
    out.i16(15560, r.Mat_Baud);
    out.i16(15562, r.Rx_Threshold);
    out.i16(15564, r.Rx_Data_Format);
    out.i16(15566, r.Rx_Maker_Kind);
    out.i16(15568, r.Alarm1_Off);
    out.i16(15570, r.Pulse_Sound_Off);
    out.text(15572, 20, r.Alarm1_Sound_File);
    out.text(15592, 20, r.Alarm2_Sound_File);
    out.text(15612, 20, r.Pulse_Sound_File);
    out.i16(15632, r.Walk_Data_Import_Mode);
    // Steps of 4 here, but of 2 in the two arrays that follow: the levels take 84 bytes up to
    // 15717, the other two 42 bytes each up to 15801.
    for (int i = 0; i < 21; ++i)
        out.i32(15634 + 4 * i, r.Sound_Volume[i]);
    for (int i = 0; i < 21; ++i)
        out.i16(15718 + 2 * i, r.Sound_Slider_Pct[i]);
    for (int i = 0; i < 21; ++i)
        out.i16(15760 + 2 * i, r.Sound_Off[i]);
    out.i16(15802, r.Show_Pretest_Guide);
    for (int i = 0; i < 11; ++i)
        out.text(15804 + 200 * i, 200, r.Walk_Prompts_2[i]);
    for (int i = 0; i < 75; ++i)
        out.i16(18004 + 2 * i, r.Borg_Input_Minutes[i]);
    for (int i = 0; i < 23; ++i)
        out.text(18154 + 20 * i, 20, r.Borg_Words[i]);
    out.i16(18614, r.Borg_Auto_Popup);
    out.text(18616, 10, r.Std_Distance_Female_Upper);
    out.text(18626, 10, r.Std_Distance_Female_Lower);
    // Five slots of 60 bytes. The name and the address of one slot lie 300 bytes apart: for slot 2
    // at 18756 and 19056.
    for (int i = 0; i < 5; ++i)
        out.text(18636 + 60 * i, 60, r.BT_Device_Name[i]);
    for (int i = 0; i < 5; ++i)
        out.text(18936 + 60 * i, 60, r.BT_Device_Address[i]);
    out.i16(19236, r.BT_Link_Mode);
    out.text(19238, 10, r.Std_Speed_Kmh_Female);
    out.text(19248, 10, r.Std_Speed_Mmin_Female);
    out.text(19258, 10, r.Std_Lap_Time_Female);
    out.text(19268, 20, r.Free_Item_Name_1);
    out.text(19288, 20, r.Free_Item_Name_2);
    // A PIN still in slot 0 goes into the bytes as text. writeParamFile looks at these encoded
    // bytes, not at the record, to decide whether the file must be its owner's only.
    for (int i = 0; i < 5; ++i)
        out.text(19308 + 16 * i, 16, r.BT_Pin[i]);
    // Bytes 19388 and 19389, between the last PIN slot and this text, have no field.
    out.text(19390, 100, r.Ref_Dist_Formula_Female);
    out.i16(19490, r.Walk_Start_Mode);
    out.i16(19492, r.Spo2_Ref_2);
    out.i16(19494, r.Pulse_Ref_2);
    // Raw is short when the file was missing or cut off: a Raw of 100 bytes still has to become a
    // whole record. The fill value matters, because resize without one leaves the added bytes
    // uninitialised, and they would end up in the file.
    if (bytes.size() < kParamRecordLength) {
        bytes.resize(kParamRecordLength, '\0');
    }
    return bytes;
}

}  // namespace store
