/*
 * Maps a fixed-length binary record to named fields and declares the functions that turn it into
 * bytes and back. Encoding lays the changed fields over the bytes kept in Raw, so bytes without a
 * field survive a read, change and write. The struct cannot be copied straight over file bytes:
 * its texts are QString objects, and some doubles sit at offsets, such as 2050, that are not
 * multiples of 8. Fields that belong together can lie far apart in the file; breakTexts and
 * lapTimeTexts gather two such groups.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// The patient/test record, the one record of a .KPF file. Fields are in file order; the comment
// gives each field's byte offset. Texts hold the stored characters up to the first NUL, blanks
// kept; readers trim where they show or compare.
namespace store {

// The end of the last field: Window_First starts at 14176 and takes 2 bytes, which gives 14178. A
// field added in a gap leaves this value alone.
constexpr int kTestRecordLength = 14178;

// A default record has zero numbers and empty texts, but its Raw is empty too. A record to be
// changed on disk is therefore read first, as writeShownTest does, and its fields are set
// afterwards. The offsets are fixed by the files already stored, so moving one would misread them.
struct Test_Record {
    QString Patient_Name;                           // 0
    QString Patient_ID;                             // 24
    QString Department;                             // 48
    QString Doctor;                                 // 72
    QString Weight;                                 // 92
    QString Height;                                 // 98
    qint16 Sex = 0;                                 // 104
    qint16 Birth_Era = 0;                           // 106
    QString Device_Model;                           // 108
    QString Device_Serial;                          // 118
    // The ten bytes up to 148 hold yyyy/MM/dd exactly. A download save puts its current day here,
    // a stored test gets the date back from its label, and a pre-registered or RT-capture test
    // keeps the date its record file already has.
    QString Reception_Date;                         // 138
    QString Birth_Year;                             // 148
    QString Birth_Month;                            // 152
    QString Birth_Day;                              // 154
    QString Test_Date;                              // 156
    QString End_Date;                               // 166
    QString Start_Time;                             // 176
    QString End_Time;                               // 184
    QString Measure_Time;                           // 192
    // writeShownTest stores the recording's span divided by the interval here, 1200 s at 4 s
    // giving 300, not the number of sample records it wrote. The field ends at 204 and the next
    // starts at 244; the 40 bytes between have no field and survive only through Raw.
    qint32 Sample_Count = 0;                        // 200
    QString Age;                                    // 244
    QString Comment;                                // 248
    // A test saved again keeps its key while its patient name is unchanged; see keepsIdentity in
    // writeShownTest. If there is neither a key to keep nor a new one, the stored value stays.
    double File_Key = 0.0;                          // 1248
    qint16 Spo2_Base_Line = 0;                      // 1256
    qint16 Std_Line_Offset = 0;                     // 1258
    qint16 Std_Line_Mode = 0;                       // 1260
    qint16 Rest_Marker_Count = 0;                   // 1262
    std::array<qint32, 11> Rest_Marker_Start{};     // 1264
    std::array<qint32, 11> Rest_Marker_End{};       // 1308
    qint16 Axis_Spo2_Top = 0;                       // 1352
    qint16 Axis_Pulse_Top = 0;                      // 1354
    qint16 Axis_Spo2_Bottom = 0;                    // 1356
    qint16 Axis_Pulse_Bottom = 0;                   // 1358
    qint32 Saved_Window_First = 0;                  // 1360
    qint32 Saved_Window_Samples = 0;                // 1364
    qint16 View_Spo2_Top = 0;                       // 1368
    qint16 View_Pulse_Top = 0;                      // 1370
    qint16 View_Spo2_Bottom = 0;                    // 1372
    qint16 View_Pulse_Bottom = 0;                   // 1374
    qint32 View_Window_First = 0;                   // 1376
    qint32 View_Sample_Count = 0;                   // 1380
    qint32 Spo2_Mean = 0;                           // 1384
    qint32 Spo2_Mean_First = 0;                     // 1388
    qint16 Graph_Kind = 0;                          // 1392
    qint16 Graph_Spare_1 = 0;                       // 1394
    qint32 Graph_Spare_2 = 0;                       // 1396
    QString Graph_Date;                             // 1400
    QString Order_No;                               // 1448
    QString FVC;                                    // 1472
    QString FEV1;                                   // 1482
    QString Pct_FEV1;                               // 1492
    QString MRC_Scale;                              // 1502
    QString GOLD_Stage;                             // 1512
    QString Smoking_Per_Day;                        // 1522
    QString Smoking_Years;                          // 1532
    QString Walk_Distance;                          // 1572
    QString Break_1_Time;                           // 1582
    QString Break_1_Length;                         // 1592
    QString Break_2_Time;                           // 1602
    QString Break_2_Length;                         // 1612
    QString Break_3_Time;                           // 1622
    QString Break_3_Length;                         // 1632
    QString Therapist;                              // 1642
    // Rest 4 lies after Therapist, apart from rests 1 to 3 at 1582, and rest 5 is at 9584. Code
    // that walks the rest table goes through breakTexts, because neither the members nor the file
    // bytes are contiguous.
    QString Break_4_Time;                           // 1666
    QString Break_4_Length;                         // 1676
    // Seconds between samples, 0 to 3600 in a record that canBeMeasuredTest accepts. Older records
    // hold 0, so a division by it needs a check first.
    qint16 Interval_Sec = 0;                        // 1738
    qint16 Auto_Scale = 0;                          // 1790
    qint16 Pre_Rest_Samples = 0;                    // 1792
    qint16 Post_Rest_Samples = 0;                   // 1794
    qint16 Pre_Rest_Shortfall = 0;                  // 1796
    std::array<double, 13> Borg_Chest_Old{};        // 1798
    QString Diagnosis;                              // 1902
    QString O2_Flow;                                // 1974
    qint16 O2_Use = 0;                              // 1984
    QString Bp_Pre_Systolic;                        // 1986
    QString Bp_Pre_Diastolic;                       // 1996
    QString Bp_Walk_Systolic;                       // 2006
    QString Bp_Walk_Diastolic;                      // 2016
    QString Bp_Post_Systolic;                       // 2026
    QString Bp_Post_Diastolic;                      // 2036
    qint16 Tail_Shortfall = 0;                      // 2046
    // The key and file name that follow count only when this is 1: the save writes them in that
    // case alone, so with another state they may still hold an earlier comparison.
    qint16 Past_Test_State = 0;                     // 2048
    double Past_File_Key = 0.0;                     // 2050
    QString Past_File_Name;                         // 2058
    qint16 Spo2_Recovery_Ref = 0;                   // 2082
    qint16 Pulse_Recovery_Ref = 0;                  // 2084
    qint16 Spo2_Recovery_Value = 0;                 // 2086
    qint16 Pulse_Recovery_Value = 0;                // 2088
    QString Pulse_Recovery_Time;                    // 2090
    QString Spo2_Recovery_Time;                     // 2100
    QString Pre_Rest_Minutes;                       // 2110
    QString Walk_Minutes;                           // 2120
    QString Post_Rest_Minutes;                      // 2130
    QString Walk_Start_Offset;                      // 2140
    // The three minutes texts joined without a separator: 3, 6 and 3 give 363. The parts cannot be
    // told from the code, since 1, 16, 3 and 11, 6, 3 both give 1163, so read the minutes fields
    // for them.
    QString Protocol_Code;                          // 2152
    // The 20 items lie in four runs: 1 and 2 here, 3 to 6 from 2402, 7 to 10 from 9544 and 11 to
    // 20 from 9604. writeTestEntryFields lists them in number order.
    QString Item_1;                                 // 2162
    QString Item_2;                                 // 2172
    QString Walk_Start_Clock;                       // 2182
    qint32 Walk_Stop_Sample = 0;                    // 2292
    qint16 Live_Start_Flag = 0;                     // 2296
    qint16 Borg_Scale_Max = 0;                      // 2298
    QString Walk_Stop_Text;                         // 2300
    // Lap times are 10 bytes apart but in three runs: 1 to 4 here, 5 to 10 from 2442 and 11 to 30
    // from 5370. This run ends at 2370, where Lap_Form begins, so it has no room to grow.
    QString Lap_Time_1;                             // 2330
    QString Lap_Time_2;                             // 2340
    QString Lap_Time_3;                             // 2350
    QString Lap_Time_4;                             // 2360
    qint16 Lap_Form = 0;                            // 2370
    QString Walk_Start_Text;                        // 2372
    QString Item_3;                                 // 2402
    QString Item_4;                                 // 2412
    QString Item_5;                                 // 2422
    QString Item_6;                                 // 2432
    QString Lap_Time_5;                             // 2442
    QString Lap_Time_6;                             // 2452
    QString Lap_Time_7;                             // 2462
    QString Lap_Time_8;                             // 2472
    QString Lap_Time_9;                             // 2482
    QString Lap_Time_10;                            // 2492
    // A double has no blank, so writeEnteredFields stores an empty box as 0 and then tells
    // markUnratedBorg which slots were unrated. A 0 by itself therefore does not prove that a
    // rating was given. The boxes fill slots 0 to 74 of the 90.
    std::array<double, 90> Borg_Chest{};            // 2502
    QString Lap_Length;                             // 3222
    qint16 Ref_Distance_Formula = 0;                // 3322
    qint16 Show_Ref_Distance = 0;                   // 3324
    QString Distance_Lap_Comment;                   // 3326
    QString Recovery_Comment;                       // 4326
    qint16 Walk_Graph_Source = 0;                   // 5326
    qint16 Baseline_Method = 0;                     // 5328
    QString Blood_Gas_pH;                           // 5330
    QString Blood_Gas_PaO2;                         // 5340
    QString Blood_Gas_PaCO2;                        // 5350
    QString Lap_Time_11;                            // 5370
    QString Lap_Time_12;                            // 5380
    QString Lap_Time_13;                            // 5390
    QString Lap_Time_14;                            // 5400
    QString Lap_Time_15;                            // 5410
    QString Lap_Time_16;                            // 5420
    QString Lap_Time_17;                            // 5430
    QString Lap_Time_18;                            // 5440
    QString Lap_Time_19;                            // 5450
    QString Lap_Time_20;                            // 5460
    QString Lap_Time_21;                            // 5470
    QString Lap_Time_22;                            // 5480
    QString Lap_Time_23;                            // 5490
    QString Lap_Time_24;                            // 5500
    QString Lap_Time_25;                            // 5510
    QString Lap_Time_26;                            // 5520
    QString Lap_Time_27;                            // 5530
    QString Lap_Time_28;                            // 5540
    QString Lap_Time_29;                            // 5550
    QString Lap_Time_30;                            // 5560
    QString Target_HR_Comment;                      // 5570
    std::array<qint32, 11> Mark_Samples{};          // 6070
    qint16 RT_Pre_Rest_Min = 0;                     // 6114
    qint16 RT_Walk_Min = 0;                         // 6116
    qint16 RT_Post_Rest_Min = 0;                    // 6118
    qint16 RT_Interval_Sec = 0;                     // 6120
    QString RT_Patient_File;                        // 6122
    std::array<qint32, 11> RT_Rest_Start_Sec{};     // 6172
    std::array<qint32, 11> RT_Rest_End_Sec{};       // 6216
    // 11 texts of 10 bytes each: 6260 + 110 = 6370, where the lengths begin. The type of a text
    // array carries no width, so the offsets are what give it.
    std::array<QString, 11> RT_Rest_Start_Text{};   // 6260
    std::array<QString, 11> RT_Rest_Length_Text{};  // 6370
    std::array<qint32, 11> RT_Comment_Sec{};        // 6480
    // These slots are 30 bytes wide, not 10 as in the Lap_Time fields: 21 times 30 is the 630
    // bytes up to 7154.
    std::array<QString, 21> RT_Lap_Text{};          // 6524
    qint32 RT_Stop_Sec = 0;                         // 7154
    QString RT_Stop_After_Walk_Start;               // 7158
    QString RT_Walk_Time_Code;                      // 7168
    QString RT_Stop_Remaining;                      // 7178
    // 75 texts of 10 bytes, where Borg_Chest holds doubles. An empty text can be told from 0, so a
    // conversion to numbers must test for blank first.
    std::array<QString, 75> RT_Borg_Chest{};        // 7188
    QString RT_Test_Date;                           // 7938
    QString RT_Rest_Start_Time;                     // 7948
    QString RT_Walk_Start_Time;                     // 7958
    QString RT_Walk_End_Time;                       // 7968
    QString RT_Continued_End_Time;                  // 7978
    QString RT_Last_Tick_Time;                      // 7988
    qint16 RT_Elapsed_Sec = 0;                      // 7998
    qint16 RT_Wait_Sec = 0;                         // 8000
    QString RT_Comment;                             // 8002
    QString RT_O2_Flow;                             // 9002
    qint16 RT_O2_Use = 0;                           // 9012
    QString RT_Walk_Remainder;                      // 9014
    QString RT_Walk_Distance;                       // 9024
    double RT_File_Key = 0.0;                       // 9034
    qint16 Reserved_9042 = 0;                       // 9042, zeroed by the RT-capture save
    QString Reserved_9044;                          // 9044, blanked at pre-registration
    QString Item_7;                                 // 9544
    QString Item_8;                                 // 9554
    QString Item_9;                                 // 9564
    QString Item_10;                                // 9574
    QString Break_5_Time;                           // 9584
    QString Break_5_Length;                         // 9594
    QString Item_11;                                // 9604
    QString Item_12;                                // 9614
    QString Item_13;                                // 9624
    QString Item_14;                                // 9634
    QString Item_15;                                // 9644
    QString Item_16;                                // 9654
    QString Item_17;                                // 9664
    QString Item_18;                                // 9674
    QString Item_19;                                // 9684
    QString Item_20;                                // 9694
    std::array<double, 90> Borg_Legs{};             // 9706
    std::array<QString, 75> RT_Borg_Legs{};         // 10426
    QString RT_Summary_Text;                        // 11176
    qint16 Window_First = 0;                        // 14176
    // The record as last read: the bytes no field covers are written back from here.
    QByteArray Raw;
};

Test_Record decodeTestRecord(const QByteArray& bytes);
// The record bytes for r: r.Raw overlaid with every field whose value differs from it.
QByteArray encodeTestRecord(const Test_Record& r);

// The rest table's texts (start and length of rests 1 to 5, in that order) and the 30 lap times.
std::array<QString*, 10> breakTexts(Test_Record& r);
// The pointers lead into r itself, so writing through them changes the record, and they must not
// be used after r is gone. A copy of r needs its own call.
std::array<QString*, 30> lapTimeTexts(Test_Record& r);

}  // namespace store
