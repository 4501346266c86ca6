/*
 * Holds the parameter record in memory as plain numbers and texts, and declares the pair of
 * functions that turn the record's bytes into it and back. The structure is no image of the file:
 * its texts are QString objects and some bytes of the record belong to no field, so values reach
 * their offsets through those functions and not by copying memory. Decoded data travels as fields
 * plus the bytes they came from, callers change the fields, and encoding lays the changes over
 * those bytes. The structure itself checks no range, so a flag or limit holds whatever was put in
 * it.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// The measurement parameters, record 1 of System_data.FIL. Fields are in file order; the
// comment gives each field's byte offset. Texts hold the stored characters up to the first NUL,
// blanks kept; callers trim where they need to.
namespace store {

// The last field, Pulse_Ref_2, starts at 19494 and takes two bytes, which gives 19496. A new field
// has to fit into bytes that no field covers; set between two others it would shift every offset
// after it.
constexpr int kParamRecordLength = 19496;

// A copy takes Raw along with the fields, so an edited copy still encodes against the bytes the
// original was read from. The zeros are the values of a record that nothing has been decoded into;
// they are not what a changed field is compared with.
struct Param_Record {
    qint16 Spo2_Base_Line = 0;                    // 0
    qint16 Std_Line_Offset = 0;                   // 2
    qint16 Std_Line_Mode = 0;                     // 4
    // The field before ends at byte 6, so bytes 6 to 9 have no field here. Gaps like this one are
    // carried from load to save by Raw alone.
    qint16 Report_Monochrome = 0;                 // 10
    // 31 slots of 20 bytes: entry i starts at 12 + 20 * i, so entry 30 is at 612 and the table
    // ends at 632, where the next begins. The three name tables after it have the same shape.
    std::array<QString, 31> Department_Names{};   // 12
    std::array<QString, 31> Therapist_Names{};    // 632
    std::array<QString, 31> Doctor_Names{};       // 1252
    std::array<QString, 31> Diagnosis_Names{};    // 1872
    qint16 Spare_Flag_1 = 0;                      // 2492
    // There are 928 bytes from here to the next field. That distance is an upper bound for the
    // text's room, not proof that all of it belongs to the text.
    QString Facility_Name;                        // 2494
    qint16 Spare_Flag_2 = 0;                      // 3422
    qint16 Print_Display_Choice = 0;              // 3424
    qint16 Pdf_Confirm = 0;                       // 3426
    qint16 Print_Line_Width = 0;                  // 3428
    qint16 Print_Line_Width_2 = 0;                // 3430
    qint16 Print_Line_Width_3 = 0;                // 3432
    qint16 Print_Line_Width_4 = 0;                // 3434
    // A setting held as text, like the minutes below, so it may be empty or not a number and has
    // to be converted before any arithmetic. Bytes 3436 and 3437 before it have no field.
    QString Walk_Start_Offset;                    // 3438
    qint16 Start_By_Time = 0;                     // 3448
    qint16 Sensor_Setting = 0;                    // 3450
    qint16 List_Thinning = 0;                     // 3452
    QString Pre_Rest_Minutes;                     // 3454
    QString Walk_Minutes;                         // 3464
    QString Post_Rest_Minutes;                    // 3474
    qint16 Borg_Chest_Display = 0;                // 3484
    // Bytes 3486 to 3495 before this header have no field.
    QString Report1_Header;                       // 3496
    qint16 Baseline_Method = 0;                   // 3588
    qint16 Borg_Scale_Max = 0;                    // 3590
    QString Lap_Length;                           // 3592
    qint16 Lap_Measure_Form = 0;                  // 3634
    qint16 Std_Scale_Spo2_High = 0;               // 3636
    qint16 Std_Scale_Spo2_Low = 0;                // 3638
    qint16 Std_Scale_Pulse_High = 0;              // 3640
    qint16 Std_Scale_Pulse_Low = 0;               // 3642
    qint16 Distance_Formula = 0;                  // 3644
    qint16 Show_Recovery_Markers = 0;             // 3646
    // Bytes 3648 to 3757 before this text have no field. The female counterparts of the male
    // values are not beside them: this one's is at 19258, those of the two distances are at 18616
    // and 18626.
    QString Std_Lap_Time_Male;                    // 3758
    QString Std_Distance_Male_Upper;              // 3768
    QString Std_Distance_Male_Lower;              // 3778
    QString Recovery_Report_Header;               // 3788
    QString Lap_Report_Header;                    // 3838
    QString Target_HR_Report_Header;              // 3888
    qint16 Show_Ref_Distance = 0;                 // 3938
    QString Selected_Folder;                      // 3942
    // 30 numbers of two bytes fill 4042 to 4101 exactly, so one more entry would run into the
    // formula text at 4102.
    std::array<qint16, 30> Report_Checks{};       // 4042
    QString Ref_Dist_Formula_Male;                // 4102
    qint16 Spo2_Upper_Line = 0;                   // 4202
    qint16 Spo2_Lower_Line = 0;                   // 4204
    qint16 Pulse_Upper_Line = 0;                  // 4206
    qint16 Pulse_Lower_Line = 0;                  // 4208
    qint16 Show_Spo2_Upper_Line = 0;              // 4210
    qint16 Show_Spo2_Lower_Line = 0;              // 4212
    qint16 Show_Pulse_Upper_Line = 0;             // 4214
    qint16 Show_Pulse_Lower_Line = 0;             // 4216
    qint16 Show_Spo2_Base_Line = 0;               // 4218
    qint16 Show_Recovery_Ref_Lines = 0;           // 4220
    QString Rt_Clock_Correction;                  // 4222
    qint16 Rt_Capture_Interval = 0;               // 4242
    qint16 Walk_Report_Layout = 0;                // 4244
    // 21 slots of 200 bytes: 4246 + 21 * 200 = 8446, the start of Walk_Prompts_1, which has the
    // same shape. Walk_Prompts_2 also has slots of 200 bytes but just 11 of them, so an index for
    // one prompt table need not fit the other.
    std::array<QString, 21> Walk_Comments{};      // 4246
    std::array<QString, 21> Walk_Prompts_1{};     // 8446
    qint16 Walk_Prompt_Text_Mode = 0;             // 12646
    QString Pretest_Guide_Text;                   // 12648
    qint16 Area_Drop_Range_1 = 0;                 // 14748
    qint16 Area_Drop_Range_2 = 0;                 // 14750
    qint16 Std_Speed_Unit = 0;                    // 14752
    QString Std_Speed_Kmh_Male;                   // 14754
    QString Std_Speed_Mmin_Male;                  // 14764
    qint16 Lap_Dual_Display = 0;                  // 14774
    qint16 Lap_Display_Mode = 0;                  // 14776
    qint16 Show_Comment_Mark = 0;                 // 14778
    qint16 Walk_Stop_Mode = 0;                    // 14780
    qint16 Desat_Count1_Limit = 0;                // 14782
    qint16 Desat_Width = 0;                       // 14784
    qint16 Desat_Count2_Limit = 0;                // 14786
    qint16 Spo2_Drop_1 = 0;                       // 14788
    qint16 Desat_Graph_Scale_Max = 0;             // 14790
    qint16 Spo2_Drop_2 = 0;                       // 14792
    qint16 Spo2_Drop_3 = 0;                       // 14794
    qint16 Pulse_Rise_1 = 0;                      // 14796
    qint16 Pulse_Rise_2 = 0;                      // 14798
    qint16 Pulse_Rise_3 = 0;                      // 14800
    qint16 Spo2_Ref_1 = 0;                        // 14802
    qint16 Pulse_Ref_1 = 0;                       // 14804
    qint16 Desat_Width_Auto = 0;                  // 14806
    qint16 Data_Mask_Minutes = 0;                 // 14808
    QString Trend_Report_Header;                  // 14810
    // 18 names of 20 bytes stand before 41 kinds. An index that is good for the kinds can lie past
    // the end of the names, and operator[] of std::array does not promise a check.
    std::array<QString, 18> Free_Item_Names{};    // 14860
    std::array<qint16, 41> Free_Item_Kind{};      // 15220
    qint16 Borg_Leg_Display = 0;                  // 15302
    qint16 Screen_Mode = 0;                       // 15304
    qint16 RT_Screen_Size = 0;                    // 15306
    QString Patient_Report_Header;                // 15308
    QString Distance_Report_Header;               // 15358
    QString Report2_Header;                       // 15408
    QString Spare_Report_Header;                  // 15458
    qint16 Menu_Screen_Mode = 0;                  // 15508
    qint16 Report_Group = 0;                      // 15510
    qint16 Lap_Auto_Start = 0;                    // 15512
    qint16 Run_Mode = 0;                          // 15514
    qint16 Walk_Wait_At_Start = 0;                // 15516
    qint16 Retry_Window_Sec = 0;                  // 15518
    qint16 Auto_Stop_Off = 0;                     // 15520
    qint16 Stop_After_Recovery = 0;               // 15522
    qint16 Continuous_Hours = 0;                  // 15524
    qint16 Lap_Timing_Off = 0;                    // 15526
    qint16 Rest_Timing_Off = 0;                   // 15528
    qint16 Borg_Chest_Mode = 0;                   // 15530
    qint16 Borg_Chest_Chime = 0;                  // 15532
    qint16 Borg_Legs_Mode = 0;                    // 15534
    qint16 Borg_Legs_Chime = 0;                   // 15536
    qint16 File_Join_Limit = 0;                   // 15538
    qint16 BT_Adapter_Off = 0;                    // 15540
    qint16 Start_Mat_On = 0;                      // 15542
    qint16 Alarm_Wait_Sec = 0;                    // 15544
    qint16 Rx_Error_Wait_Sec = 0;                 // 15546
    qint16 Display_Interval_Sec = 0;              // 15548
    qint16 Comm_Interval_Sec = 0;                 // 15550
    qint16 Mat_Com_Port = 0;                      // 15552
    qint16 Mat_Stop_Bits = 0;                     // 15554
    qint16 Mat_Data_Bits = 0;                     // 15556
    qint16 Mat_Parity = 0;                        // 15558
    qint16 Mat_Baud = 0;                          // 15560
    qint16 Rx_Threshold = 0;                      // 15562
    qint16 Rx_Data_Format = 0;                    // 15564
    qint16 Rx_Maker_Kind = 0;                     // 15566
    qint16 Alarm1_Off = 0;                        // 15568
    qint16 Pulse_Sound_Off = 0;                   // 15570
    QString Alarm1_Sound_File;                    // 15572
    QString Alarm2_Sound_File;                    // 15592
    QString Pulse_Sound_File;                     // 15612
    qint16 Walk_Data_Import_Mode = 0;             // 15632
    // The one table of four-byte numbers: 15634 + 21 * 4 = 15718. Its offset is not a multiple of
    // four, so the entries cannot be assumed to be aligned for a qint32 within the record.
    std::array<qint32, 21> Sound_Volume{};        // 15634
    std::array<qint16, 21> Sound_Slider_Pct{};    // 15718
    std::array<qint16, 21> Sound_Off{};           // 15760
    qint16 Show_Pretest_Guide = 0;                // 15802
    std::array<QString, 11> Walk_Prompts_2{};     // 15804
    // 75 numbers of two bytes take 150 bytes and end at 18154, where the words begin in 23 slots
    // of 20 bytes.
    std::array<qint16, 75> Borg_Input_Minutes{};  // 18004
    std::array<QString, 23> Borg_Words{};         // 18154
    qint16 Borg_Auto_Popup = 0;                   // 18614
    QString Std_Distance_Female_Upper;            // 18616
    QString Std_Distance_Female_Lower;            // 18626
    // Five slots of 60 bytes, as for the addresses after it: 18636 + 5 * 60 = 18936.
    std::array<QString, 5> BT_Device_Name{};      // 18636
    std::array<QString, 5> BT_Device_Address{};   // 18936
    qint16 BT_Link_Mode = 0;                      // 19236
    QString Std_Speed_Kmh_Female;                 // 19238
    QString Std_Speed_Mmin_Female;                // 19248
    QString Std_Lap_Time_Female;                  // 19258
    QString Free_Item_Name_1;                     // 19268
    QString Free_Item_Name_2;                     // 19288
    // The 82 bytes up to the next field do not divide by five, so here, unlike in the other text
    // tables, the slot width cannot be worked out from the neighbouring offsets.
    std::array<QString, 5> BT_Pin{};              // 19308
    QString Ref_Dist_Formula_Female;              // 19390
    qint16 Walk_Start_Mode = 0;                   // 19490
    // The first pair of these reference values is far from this one, at 14802 and 14804.
    qint16 Spo2_Ref_2 = 0;                        // 19492
    qint16 Pulse_Ref_2 = 0;                       // 19494
    // The record as last read: the bytes no field covers are written back from here.
    QByteArray Raw;
};

// The result's Raw is the baseline for a later encodeParamRecord(). That function takes its record
// as const and leaves Raw as it was, so a second encoding again compares with the bytes last read,
// not with those just produced.
Param_Record decodeParamRecord(const QByteArray& bytes);
// The record bytes for p: p.Raw overlaid with every field whose value differs from it.
QByteArray encodeParamRecord(const Param_Record& p);

}  // namespace store
