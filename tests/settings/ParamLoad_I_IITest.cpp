/*
 * Writes settings records to a parameter file, runs Module1::Settings_File_Get on it and checks
 * the globals and window controls that the load fills. The fixture gives a test its program
 * folder, an in-memory credential store and reset globals; its load() encodes a record, writes
 * System_data.FIL and starts the load. fullRecordI_II supplies the usual record, which tests alter
 * by single fields or by raw bytes. Later tests follow the pairing PIN between file and credential
 * store, which depends on the pairing window being on screen, and the differing rules of a load
 * run under store::RestoreLoad.
 */
#include <gtest/gtest.h>
#include "StartupWindows.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <memory>
#include <utility>

#include "NoticeAnswerer.h"
#include "OptionGroups.h"
#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/ProgramFolders.h"
#include "common/ScreenModeState.h"
#include "common/SettingsGlobals.h"
#include "device/Form20.h"
#include "graphs/EvaluationPages.h"
#include "live/Form7.h"
#include "live/LivePanel.h"
#include "live/form5.h"
#include "longrec/Form22.h"
#include "mainwindow/Form2.h"
#include "patients/Form15.h"
#include "patients/Form9.h"
#include "platform/Beep.h"
#include "platform/CredentialStore.h"
#include "reports/Form14.h"
#include "settings/Form10.h"
#include "settings/ParamLoad.h"
#include "store/Cp932.h"
#include "store/PairingPinStore.h"
#include "store/ParamGlobals.h"
#include "store/ParamRecord.h"
#include "store/ParamRestoreLoad.h"
#include "store/ShownTest.h"

namespace {

using platform::ControlArray;
using platform::OptionButton;

// Caption expected on the name and address labels of a pairing slot without a device name. The
// name alone decides: slot 2 of the full record has an empty name and the address A2, and both its
// labels show these asterisks, while slot 3 has a name but no address and shows an empty address
// label.
const QString kNoSlot = QStringLiteral("*******************");
// Title of the history list in its usual state. SetUp puts it on Label33[18] because the load
// looks at that caption: with this title the stored folder becomes g_Selected_Folder, with the
// title that SwitchedHistoryListKeepsItsFolder sets the earlier folder stays.
const QString kHistoryTitle = QStringLiteral("[  検査履歴 リスト  ]");

// Bytes of the record that no field covers.
constexpr std::pair<int, int> kReserved[] = {{6, 4},       {2534, 888}, {3436, 2},   {3486, 10},
                                             {3546, 42},   {3602, 32},  {3648, 110}, {3940, 2},
                                             {14648, 100}, {19388, 2}};

using testsupport::selected;

// A record of zero bytes whose reserved bytes are noise.
store::Param_Record noisyEmptyRecord() {
    // Zero bytes make every number that a test leaves alone decode as 0. Noise in the reserved
    // ranges exposes a field read at a wrong offset, which would otherwise meet a zero and pass
    // unnoticed. kReserved has to follow the record layout: a range laid over a real field would
    // fill that field with noise.
    QByteArray bytes(store::kParamRecordLength, '\0');
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    QRandomGenerator rng(19496);
    for (const auto& [offset, size] : kReserved) {
        for (int i = 0; i < size; ++i) {
            // bounded(256) excludes its upper end and yields 0 to 255, so the noise covers the
            // full range of a byte.
            bytes[offset + i] = char(rng.bounded(256));
        }
    }
    return store::decodeParamRecord(bytes);
}

// Every field of the pairing slots, limit lines, reports, formulas, free items, baseline, RT
// capture, screen sizes, hypoxia index, laps and standard values set to a value of its own.
store::Param_Record fullRecordI_II() {
    // Many of the texts below carry blanks in front or behind. The checks use them to tell a value
    // that the load trims from one that it shows as stored, so tidying these literals would weaken
    // the tests.
    store::Param_Record r = noisyEmptyRecord();
    r.BT_Link_Mode = 2;
    r.BT_Device_Name = {QStringLiteral("  WristOx 3150  "), QStringLiteral("ﾏﾙﾁ機1"), QString(),
                        QStringLiteral("S3"), QStringLiteral(" S4 ")};
    r.BT_Device_Address = {QStringLiteral(" 00:1C:05:AA:BB:CC "), QStringLiteral("A1"),
                           QStringLiteral("A2"), QString(), QStringLiteral("A4 ")};
    r.BT_Pin[0] = QStringLiteral(" 1234  ");
    // 101 lies above any possible SpO2 percentage. The global takes the number as it is, while the
    // level labels show OFF for it.
    r.Spo2_Upper_Line = 101;
    r.Pulse_Upper_Line = 150;
    r.Spo2_Lower_Line = 88;
    r.Pulse_Lower_Line = 45;
    r.Show_Spo2_Upper_Line = 1;
    r.Show_Spo2_Lower_Line = 0;
    r.Show_Pulse_Upper_Line = 1;
    // 2 is the third state of a check box and is accepted as such;
    // RefusedValuesLeaveTheControlAndSetTheVariable uses 5 for a value that the box does not take.
    r.Show_Pulse_Lower_Line = 2;
    r.Spare_Flag_2 = 7;
    r.Spo2_Base_Line = 93;
    r.Std_Line_Mode = 2;
    r.Report_Monochrome = 1;
    r.Print_Line_Width = 1;
    r.Print_Line_Width_2 = 3;
    r.Print_Line_Width_3 = 4;
    r.Print_Line_Width_4 = 5;
    r.Print_Display_Choice = 6;
    r.Pdf_Confirm = 1;
    r.Spare_Flag_1 = 9;
    r.Facility_Name = QStringLiteral("中央病院  ");
    r.Report1_Header = QStringLiteral("報告書Ⅰ ");
    r.Recovery_Report_Header = QStringLiteral("回復 ");
    r.Lap_Report_Header = QStringLiteral("ラップ");
    r.Target_HR_Report_Header = QStringLiteral(" 心拍");
    // An ordinary load shows a different heading in place of this one (box 9), and the blank
    // patient heading below gets a default text (box 27). A restore load does neither, which
    // RestoreLoadTakesTheBackupWithItsOwnRules checks with this same heading.
    r.Trend_Report_Header = QStringLiteral(" 睡眠時無呼吸症候群（SAS）解析データ 報告書 ");
    r.Patient_Report_Header = QStringLiteral("    ");
    r.Distance_Report_Header = QStringLiteral("距離");
    r.Report2_Header = QStringLiteral("報告書Ⅱ");
    r.Spare_Report_Header = QStringLiteral("予備");
    r.Selected_Folder = QStringLiteral(" /data/sel  ");
    r.Ref_Dist_Formula_Male = QStringLiteral("  (7.57 × a) - 309 ");
    r.Ref_Dist_Formula_Female = QStringLiteral(" (2.11 × a) + 667");
    r.Free_Item_Name_1 = QStringLiteral("身長  ");
    r.Free_Item_Name_2 = QStringLiteral("体重");
    for (int item = 3; item <= 20; ++item) {
        // Items 1 and 2 have fields of their own, and the array starts at item 3: item 3 is
        // element 0 and item 20 is element 17.
        r.Free_Item_Names[item - 3] = QStringLiteral("項目%1 ").arg(item);
    }
    // The two numbers of an item stand for its two option buttons. The first five items go through
    // the distinct cases: first button, second button, both, neither, and a 2, which is no valid
    // button value. Items 6 to 20 use the plain first-button case.
    const std::pair<int, int> kinds[5] = {{1, 0}, {0, 1}, {1, 1}, {0, 0}, {2, 0}};
    for (int item = 1; item <= 20; ++item) {
        const auto kind = item <= 5 ? kinds[item - 1] : std::pair<int, int>{1, 0};
        // Items count from 1 and elements from 0, two to an item: item 1 uses elements 0 and 1,
        // item 3 uses 4 and 5, item 20 uses 38 and 39.
        r.Free_Item_Kind[2 * item - 2] = qint16(kind.first);
        r.Free_Item_Kind[2 * item - 1] = qint16(kind.second);
    }
    r.Baseline_Method = 1;
    r.Lap_Dual_Display = 1;
    r.Lap_Display_Mode = 1;
    r.Walk_Prompt_Text_Mode = 2;
    r.Show_Pretest_Guide = 1;
    r.Show_Comment_Mark = 1;
    r.Show_Recovery_Markers = 1;
    r.Show_Spo2_Base_Line = 1;
    r.Show_Recovery_Ref_Lines = 1;
    r.Rt_Clock_Correction = QStringLiteral(" + 00:00:05 ");
    r.Rt_Capture_Interval = 4;
    r.Borg_Scale_Max = 1;
    r.Walk_Data_Import_Mode = 1;
    r.Walk_Stop_Mode = 1;
    r.Screen_Mode = 0;
    r.Menu_Screen_Mode = 0;
    r.Desat_Count1_Limit = 21;
    r.Desat_Width = 12;
    r.Desat_Count2_Limit = 7;
    r.Spo2_Drop_1 = 3;
    r.Desat_Graph_Scale_Max = 180;
    r.Spo2_Drop_2 = 4;
    r.Spo2_Drop_3 = 5;
    r.Pulse_Rise_1 = 20;
    r.Pulse_Rise_2 = 30;
    r.Pulse_Rise_3 = 40;
    r.Spo2_Ref_1 = 90;
    r.Pulse_Ref_1 = 120;
    r.Data_Mask_Minutes = 10;
    r.Spo2_Ref_2 = 85;
    r.Pulse_Ref_2 = 130;
    r.Desat_Width_Auto = 0;
    r.Distance_Formula = 2;
    r.Walk_Report_Layout = 1;
    r.Show_Ref_Distance = 1;
    r.Lap_Length = QStringLiteral(" 50 ");
    // The standard values differ between the sexes, so a check can tell which sex a global was
    // filled from.
    r.Std_Lap_Time_Male = QStringLiteral("01分30秒 ");
    r.Std_Lap_Time_Female = QStringLiteral(" 01分45秒");
    r.Std_Distance_Male_Upper = QStringLiteral("600");
    r.Std_Distance_Male_Lower = QStringLiteral(" 450");
    r.Std_Distance_Female_Upper = QStringLiteral("500");
    r.Std_Distance_Female_Lower = QStringLiteral("380 ");
    r.Area_Drop_Range_1 = 4;
    r.Area_Drop_Range_2 = 8;
    r.Lap_Measure_Form = 1;
    r.Lap_Auto_Start = 1;
    r.Std_Speed_Unit = 1;
    r.Std_Speed_Kmh_Male = QStringLiteral("4.50 ");
    r.Std_Speed_Mmin_Male = QStringLiteral("75.0");
    r.Std_Speed_Kmh_Female = QStringLiteral(" 4.00");
    r.Std_Speed_Mmin_Female = QStringLiteral("66.7");
    return r;
}

// A text as an n-byte field holds it once written: blank-filled.
QString asStored(const QString& text, int n) {
    // The width n counts CP932 bytes, not characters. 体重 takes 4 bytes, so a 20-byte field adds 16
    // blanks and the decoded text has 18 characters. Padding the QString to n characters would
    // give a wrong expected value for Japanese text.
    return store::cp932::decode(store::cp932::toFixed(text, n));
}

// Bytes of a text field written as they stand, NUL bytes included.
void putBytes(QByteArray& bytes, int offset, const QByteArray& field) {
    // Takes out as many bytes as it puts in, so fields behind the patched one keep their offsets.
    // This holds as long as offset and field lie within the record.
    bytes.replace(offset, field.size(), field);
}

// Common ground for the load tests. The settings live in globals that outlast a single test, so
// SetUp brings the ones that steer a load back to known values before the test body runs.
class ParamLoadI_II : public ::testing::Test {
protected:
    void SetUp() override {
        g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
        // A memory store keeps the tests away from the user's real keyring and starts without a
        // PIN left by an earlier test.
        platform::CredentialStore::install(std::make_unique<platform::MemoryCredentialStore>());
        // 0 selects the male standard values, 1 the female ones.
        // WomenTakeTheirStandardValuesWhileTheBoxesShowBothSexes changes it before loading, since
        // the load picks the values in use by this global.
        g_Sex = 0;
        g_Device_Interval_Sec = 2;
        g_Loading_Settings = 0;
        g_Suppress_Events = 0;
        g_List_Col = 0;
        g_Pick_List_Shown = 0;
        testsupport::loadWindowsBeforeParameters();
        // Set after the windows are loaded and before any test loads a record, because the load
        // decides by this caption whether to take over the stored folder.
        Forms::Form2().Label33[18].setCaption(kHistoryTitle);
        Forms::Form10();
    }
    void TearDown() override { platform::CredentialStore::install(nullptr); }

    // Takes raw bytes rather than a record, so that tests can also write a truncated file, patched
    // fields or bytes behind the record.
    static void writeFile(const QByteArray& bytes) {
        testsupport::writeProgramFile(QStringLiteral("System_data.FIL"), bytes);
    }
    // Goes through encoding and the file instead of handing the record over, so the byte layout is
    // exercised along with the load.
    static void load(const store::Param_Record& record) {
        writeFile(store::encodeParamRecord(record));
        Module1::Settings_File_Get();
    }
};

TEST_F(ParamLoadI_II, EveryFieldReachesItsVariablesAndControls) {
    // The patient is male here, so the load must leave the female lap time and speeds alone. The
    // marker text tells an untouched global from one that was cleared or overwritten.
    g_Std_Lap_Time_Female = QStringLiteral("kept");
    g_Std_Speed_Kmh_Female = QStringLiteral("kept");
    g_Std_Speed_Mmin_Female = QStringLiteral("kept");
    load(fullRecordI_II());
    Form10& f10 = Forms::Form10();
    Form2& f2 = Forms::Form2();
    Form20& f20 = Forms::Form20();
    EXPECT_EQ(g_Loading_Settings, 0);
    EXPECT_EQ(g_Suppress_Events, 0);
    EXPECT_EQ(g_Filling_Free_Items, 0);

    // Pairing slots.
    EXPECT_EQ(g_BT_Link_Mode, 2);
    // Link mode 2 appears as M2, both in the selection box and inside the longer status caption,
    // and it makes Command2 visible. Mode 0 shows the single-device text and hides that button.
    EXPECT_EQ(f20.Combo1->text(), QStringLiteral("マルチ_M2"));
    EXPECT_EQ(f20.Label6->caption(), QStringLiteral("[　通信接続　：　マルチ_M2　]"));
    EXPECT_TRUE(f20.Command2->visible());
    EXPECT_EQ(g_BT_Device_Address, QStringLiteral("00:1C:05:AA:BB:CC"));
    EXPECT_EQ(f20.Label1[27].caption(), QStringLiteral("WristOx 3150"));
    EXPECT_EQ(f20.Label1[31].caption(), QStringLiteral("00:1C:05:AA:BB:CC"));
    EXPECT_EQ(g_BT_Pin[0], QStringLiteral("1234"))
        << "an older file's PIN where the store has none";
    // The label shows six asterisks in place of the PIN. They do not follow its length or
    // presence: the PIN here has four digits, and MissingFileGivesTheDefaults expects the same
    // caption with no PIN at all.
    EXPECT_EQ(f20.Label1[17].caption(), QStringLiteral("******"));
    const struct {
        int name;
        int address;
        const char* nameCaption;
        const char* addressCaption;
    } multiSlots[] = {{13, 12, "ﾏﾙﾁ機1", "A1"},
                      {14, 10, "*******************", "*******************"},
                      {15, 1, "S3", ""},
                      {16, 7, "S4", "A4"}};
    // These are slots 1 to 4; slot 0 was checked above on labels 27 and 31. The label numbers
    // follow no formula, so the table spells out the pair for each slot.
    for (const auto& s : multiSlots) {
        EXPECT_EQ(f20.Label1[s.name].caption(), QString::fromUtf8(s.nameCaption)) << s.name;
        EXPECT_EQ(f20.Label1[s.address].caption(), QString::fromUtf8(s.addressCaption))
            << s.address;
    }

    // Limit lines, base line, print settings.
    EXPECT_EQ(g_Spo2_Upper_Line, 101);
    EXPECT_EQ(g_Pulse_Upper_Line, 150);
    EXPECT_EQ(g_Spo2_Lower_Line, 88);
    EXPECT_EQ(g_Pulse_Lower_Line, 45);
    // The order is SpO2 upper, SpO2 lower, pulse upper, pulse lower, on Label4[1..4] and on
    // SSPanel5[0..3]. The first entry is OFF because the stored upper line is 101.
    const char* levels[4] = {"OFF", "88", "150", "45"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f10.Label4[i + 1].caption(), QString::fromUtf8(levels[i])) << i;
        EXPECT_EQ(f2.live().SSPanel5[i].caption(), QString::fromUtf8(levels[i])) << i;
    }
    EXPECT_EQ(g_Show_Spo2_Upper_Line, 1);
    EXPECT_EQ(g_Show_Spo2_Lower_Line, 0);
    EXPECT_EQ(g_Show_Pulse_Upper_Line, 1);
    EXPECT_EQ(g_Show_Pulse_Lower_Line, 2);
    // The check boxes run against the order of the fields: SpO2 upper is box 10, SpO2 lower 9,
    // pulse upper 8 and pulse lower 7. The differing values 1, 0, 1, 2 bring most mix-ups to
    // light.
    EXPECT_EQ(f10.Check5[10].value(), 1);
    EXPECT_EQ(f10.Check5[9].value(), 0);
    EXPECT_EQ(f10.Check5[8].value(), 1);
    EXPECT_EQ(f10.Check5[7].value(), 2);
    EXPECT_EQ(g_Spare_Flag_2, 7);
    EXPECT_EQ(g_Spo2_Base_Line, 93);
    EXPECT_EQ(f10.Label21[0].caption(), QStringLiteral("93"));
    // The record's Std_Line_Mode arrives in a global of another name, and so does Pdf_Confirm,
    // which ends up in g_Pdf_Auto_Name further down.
    EXPECT_EQ(g_Base_Line_Mode, 2);
    EXPECT_EQ(g_Report_Monochrome, 1);
    EXPECT_EQ(selected(f10.Option3), 1);
    EXPECT_EQ(g_Print_Line_Width, 1);
    EXPECT_EQ(g_Print_Line_Width_2, 3);
    EXPECT_EQ(g_Print_Line_Width_3, 4);
    EXPECT_EQ(g_Print_Line_Width_4, 5);
    EXPECT_EQ(f10.Combo9[1].text(), QStringLiteral("1"));
    // The second and third widths sit in crossed boxes: Print_Line_Width_2 goes to Combo9[3] and
    // Print_Line_Width_3 to Combo9[2]. The values 3 and 4 differ, so straightening the indexes
    // would fail here.
    EXPECT_EQ(f10.Combo9[3].text(), QStringLiteral("3"));
    EXPECT_EQ(f10.Combo9[2].text(), QStringLiteral("4"));
    EXPECT_EQ(f10.Combo9[4].text(), QStringLiteral("5"));
    EXPECT_EQ(g_Print_Display_Choice, 6);
    EXPECT_EQ(g_Pdf_Auto_Name, 1);
    EXPECT_EQ(g_Spare_Flag_1, 9);

    // Report headers as stored, with the replacement and the default.
    const struct {
        int box;
        const char* text;
    } headers[] = {{1, "中央病院"},
                   {0, "報告書Ⅰ "},
                   {6, "回復 "},
                   {7, "ラップ"},
                   {8, " 心拍"},
                   {9, "SpO2・脈拍トレンドグラフデータ 報告書"},
                   {27, "歩行テスト報告書"},
                   {26, "距離"},
                   {29, "報告書Ⅱ"},
                   {28, "予備"}};
    for (const auto& h : headers) {
        const QString text = QString::fromUtf8(h.text);
        const bool replaced = h.box == 9 || h.box == 27;
        // Headings from the file keep the blank filling of their field, 40 bytes for box 1 and 50
        // for the others. Boxes 9 and 27 get their text from the load itself, so no filling is
        // expected there.
        EXPECT_EQ(f10.Text14[h.box].text(), replaced ? text : asStored(text, h.box == 1 ? 40 : 50))
            << h.box;
    }

    // Selected folder and formulas.
    EXPECT_EQ(f2.Label59[4].caption(), asStored(QStringLiteral(" /data/sel"), 100));
    // The folder in use is trimmed at both ends, while Label59[4] above keeps the leading blank
    // and the filling of the 100-byte field.
    EXPECT_EQ(g_Selected_Folder, QStringLiteral("/data/sel"));
    EXPECT_EQ(f2.Label55->caption(), QStringLiteral("/data/sel"));
    // The male formula belongs to Text3 and the female one to Text2, the reverse of what the
    // numbering suggests.
    EXPECT_EQ(f10.Text3->text(), QStringLiteral("(7.57 × a) - 309"));
    EXPECT_EQ(g_Ref_Dist_Formula_Male, QStringLiteral("(7.57 × a) - 309"));
    EXPECT_EQ(f10.Text2->text(), QStringLiteral("(2.11 × a) + 667"));
    EXPECT_EQ(g_Ref_Dist_Formula_Female, QStringLiteral("(2.11 × a) + 667"));

    // Free items: the name boxes keep the blanks, the main window's frames are trimmed.
    const int boxes[21] = {0,  2,  3,  4,  5,  10, 11, 12, 13, 14, 15,
                           16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    // Both tables are indexed by item number, and element 0 is filler. Items 1 to 4 have irregular
    // places; from item 5 on the name box is item + 5 and the frame item + 2, so item 20 has box
    // 25 and frame 22. Boxes 6 to 9 are skipped because they hold report headings.
    const int frames[21] = {0,  3,  4,  0,  1,  7,  8,  9,  10, 11, 12,
                            13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    for (int item = 1; item <= 20; ++item) {
        const QString name = item == 1   ? QStringLiteral("身長  ")
                             : item == 2 ? QStringLiteral("体重")
                                         : QStringLiteral("項目%1 ").arg(item);
        EXPECT_EQ(f10.Text14[boxes[item]].text(), asStored(name, 20)) << item;
        EXPECT_EQ(f2.Frame24[frames[item]].caption(), name.trimmed()) << item;
    }
    // The button that should be on for each item, or -1 for none. Item 3 stores {1, 1} and ends
    // with its second button, 5, since one button of a pair can be on at a time. Items 4 and 5
    // store {0, 0} and {2, 0} and turn on neither.
    const int kindButtons[6] = {-1, 0, 3, 5, -1, -1};
    for (int item = 1; item <= 5; ++item) {
        const int on = kindButtons[item];
        EXPECT_EQ(f10.Option15[2 * item - 2].value(), on == 2 * item - 2) << item;
        EXPECT_EQ(f10.Option15[2 * item - 1].value(), on == 2 * item - 1) << item;
    }
    EXPECT_EQ(g_Free_Item_Kind[4], 1) << "the stored elements stay as they are";
    EXPECT_EQ(g_Free_Item_Kind[5], 1);
    EXPECT_EQ(g_Free_Item_Kind[8], 2);
    // The first button of item 20, 2 * 20 - 2 = 38, shows that the load reaches the end of the
    // list.
    EXPECT_TRUE(f10.Option15[38].value());

    // Baseline, display switches, RT capture, options.
    EXPECT_EQ(g_Baseline_Method, 1);
    EXPECT_EQ(selected(f10.Option9), 1);
    EXPECT_EQ(f2.Label46[5].caption(), QStringLiteral("[ 平均値 ]"));
    EXPECT_EQ(g_Lap_Dual_Display, 1);
    EXPECT_EQ(f10.Check1->value(), 1);
    EXPECT_EQ(g_Lap_Display_Mode, 1);
    EXPECT_EQ(selected(f10.Option12), 1);
    EXPECT_EQ(g_Walk_Prompt_Text_Mode, 2);
    EXPECT_EQ(selected(f10.Option20), 2);
    for (int box : {11, 12, 3, 6, 0}) {
        EXPECT_EQ(f10.Check5[box].value(), 1) << box;
    }
    EXPECT_EQ(g_Show_Pretest_Guide, 1);
    EXPECT_EQ(g_Show_Comment_Mark, 1);
    EXPECT_EQ(g_Show_Recovery_Markers, 1);
    EXPECT_EQ(g_Show_Spo2_Base_Line, 1);
    EXPECT_EQ(g_Show_Recovery_Ref_Lines, 1);
    EXPECT_EQ(f10.Combo4->text(), QStringLiteral("+ 00:00:05"));
    EXPECT_EQ(g_RT_Capture_Interval, 4);
    EXPECT_EQ(f10.Combo5->text(), QStringLiteral(" 4 秒")) << "the stored choice";
    EXPECT_EQ(g_Borg_Scale_Max, 1);
    EXPECT_EQ(selected(f10.Option1), 1);
    EXPECT_EQ(g_Walk_Data_Import_Mode, 1);
    EXPECT_EQ(selected(f10.Option19), 1);
    EXPECT_EQ(g_Walk_Stop_Mode, 1);
    EXPECT_EQ(selected(f10.Option13), 1);

    // Screen sizes.
    EXPECT_EQ(g_Screen_Mode, 0);
    // One stored field feeds two globals: g_RT_Screen_Size follows Screen_Mode, while the menu
    // screen has a field of its own.
    EXPECT_EQ(g_RT_Screen_Size, 0);
    EXPECT_EQ(g_Menu_Screen_Mode, 0);
    EXPECT_EQ(selected(f10.Option16), 0);
    EXPECT_EQ(selected(f10.Option18), 0);

    // Hypoxia index and reference values.
    const struct {
        int box;
        int value;
        const int* variable;
    } statistics[] = {{2, 21, &g_Desat_Count1_Limit},
                      {1, 12, &g_Desat_Width_Sec},
                      {3, 7, &g_Desat_Count2_Limit},
                      {0, 3, &g_Spo2_Drop_1},
                      {4, 180, &g_Desat_Graph_Scale_Max},
                      {5, 4, &g_Spo2_Drop_2},
                      {6, 5, &g_Spo2_Drop_3},
                      {7, 20, &g_Pulse_Rise_1},
                      {8, 30, &g_Pulse_Rise_2},
                      {9, 40, &g_Pulse_Rise_3},
                      {10, 90, &g_Spo2_Ref_1},
                      {11, 120, &g_Pulse_Ref_1},
                      {12, 10, &g_Data_Mask_Minutes},
                      {13, 85, &g_Spo2_Ref_2},
                      {14, 130, &g_Pulse_Ref_2}};
    // The table holds addresses of the globals, so the values are read here, after the load. Box
    // numbers do not follow the order of the fields: box 0 is the first SpO2 drop, while the first
    // count limit is box 2.
    for (const auto& s : statistics) {
        EXPECT_EQ(*s.variable, s.value) << s.box;
        EXPECT_EQ(f10.Combo8[s.box].text(), QString::number(s.value)) << s.box;
    }
    EXPECT_EQ(g_Desat_Width_Auto, 0);
    EXPECT_EQ(selected(f10.Option14), 0);
    // With the automatic width off (0) the width box can be edited. The refused value 2 in a later
    // test still disables it, although no option button changes.
    EXPECT_TRUE(f10.Combo8[1].enabled());
    EXPECT_EQ(f10.Label13[0].caption(), QStringLiteral("12"));
    EXPECT_EQ(f10.Label13[1].caption(), QStringLiteral("12"));

    // Reference distance, report layout.
    EXPECT_EQ(g_Distance_Formula, 2);
    EXPECT_EQ(selected(f10.Option7), 2);
    EXPECT_EQ(g_Walk_Report_Layout, 1);
    EXPECT_EQ(selected(f10.Option8), 1);
    EXPECT_EQ(g_Show_Ref_Distance, 1) << "held off: no six-minute check while loading";
    EXPECT_EQ(f10.Check5[5].value(), 1);

    // Laps and standard values of the patient's sex (male).
    EXPECT_EQ(g_Lap_Length, QStringLiteral("50"));
    EXPECT_EQ(f10.Combo1[0].text(), QStringLiteral("50"));
    for (int i = 0; i <= 29; ++i) {
        // The caption is "/", three blanks, the lap length and " m". With an empty length the
        // blanks on both sides remain, which gives the four blanks that
        // MissingFileGivesTheDefaults expects.
        EXPECT_EQ(f2.evaluation().Label76[i].caption(), QStringLiteral("/   50 m")) << i;
    }
    EXPECT_EQ(g_Std_Lap_Time_Male, QStringLiteral("01分30秒"));
    EXPECT_EQ(g_Std_Lap_Time_Female, QStringLiteral("kept"));
    EXPECT_EQ(g_Std_Lap_Time, QStringLiteral("01分30秒"));
    EXPECT_EQ(f10.Combo2[0].text(), QStringLiteral("01分30秒"));
    EXPECT_EQ(f10.Combo2[1].text(), QStringLiteral("01分45秒"));
    EXPECT_EQ(f2.Label25[82].caption(), QStringLiteral("標準ラップタイム：01分30秒"));
    const char* distances[4] = {"600", "450", "500", "380"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f10.Combo3[i].text(), QString::fromUtf8(distances[i])) << i;
    }
    // Unlike lap time and speeds, the female distances are loaded for a male patient too; the
    // patient's sex decides just which pair becomes g_Std_Distance_Upper and g_Std_Distance_Lower.
    EXPECT_EQ(g_Std_Distance_Female_Upper, QStringLiteral("500"));
    EXPECT_EQ(g_Std_Distance_Female_Lower, QStringLiteral("380"));
    EXPECT_EQ(g_Std_Distance_Upper, QStringLiteral("600"));
    EXPECT_EQ(g_Std_Distance_Lower, QStringLiteral("450"));
    // The record stores upper before lower, but the caption names the lower bound first: 450 m to
    // 600 m.
    EXPECT_EQ(f2.evaluation().Label18[17].caption(),
              QStringLiteral("※ 標準歩行距離 ： 450 m ～ 600 m"));
    EXPECT_EQ(f2.evaluation().Label18[26].caption(),
              QStringLiteral("※ 標準歩行距離 ： 450 m ～ 600 m"));
    EXPECT_EQ(g_Area_Drop_Range_1, 4);
    EXPECT_EQ(g_Area_Drop_Range_2, 8);
    EXPECT_EQ(f10.Combo7[0].text(), QStringLiteral("4"));
    EXPECT_EQ(f10.Combo7[1].text(), QStringLiteral("8"));
    EXPECT_EQ(g_Lap_Measure_Form, 1);
    EXPECT_EQ(selected(f10.Option4), 1);
    // Measure form 1 disables the auto-start box, yet the stored value must still reach it, as the
    // check of its value below shows.
    EXPECT_FALSE(f10.Check3->enabled());
    EXPECT_EQ(g_Lap_Auto_Start, 1);
    EXPECT_EQ(f10.Check3->value(), 1);
    EXPECT_EQ(g_Std_Speed_Unit, 1);
    // The stored speed unit sets the unit of the standard speed and that of the lap speed
    // together.
    EXPECT_EQ(g_Lap_Speed_Unit, 1);
    EXPECT_EQ(selected(f10.Option11), 1);
    EXPECT_EQ(g_Std_Speed_Kmh_Male, QStringLiteral("4.50"));
    EXPECT_EQ(g_Std_Speed_Mmin_Male, QStringLiteral("75.0"));
    EXPECT_EQ(g_Std_Speed_Kmh_Female, QStringLiteral("kept"));
    EXPECT_EQ(g_Std_Speed_Mmin_Female, QStringLiteral("kept"));
    EXPECT_EQ(g_Std_Speed_Kmh, QStringLiteral("4.50"));
    EXPECT_EQ(g_Std_Speed_Mmin, QStringLiteral("75.0"));
    // Male km/h, male m/min, female km/h, female m/min. The boxes show both sexes, while the two
    // captions below use the values of the patient's sex.
    const char* speeds[4] = {"4.50", "75.0", "4.00", "66.7"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f10.Combo10[i].text(), QString::fromUtf8(speeds[i])) << i;
    }
    EXPECT_EQ(f2.Label25[1].caption(), QStringLiteral("標準 時速 ：4.50(Km)"));
    EXPECT_EQ(f2.Label25[2].caption(), QStringLiteral("標準 分速 ：75.0(m)"));
}

TEST_F(ParamLoadI_II, WomenTakeTheirStandardValuesWhileTheBoxesShowBothSexes) {
    g_Sex = 1;
    // Mirror image of the markers in the male test: here the male lap time and speeds have to
    // survive the load.
    g_Std_Lap_Time_Male = QStringLiteral("kept");
    g_Std_Speed_Kmh_Male = QStringLiteral("kept");
    g_Std_Speed_Mmin_Male = QStringLiteral("kept");
    load(fullRecordI_II());
    Form10& f10 = Forms::Form10();
    Form2& f2 = Forms::Form2();
    EXPECT_EQ(g_Std_Lap_Time_Female, QStringLiteral("01分45秒"));
    EXPECT_EQ(g_Std_Lap_Time, QStringLiteral("01分45秒"));
    EXPECT_EQ(g_Std_Lap_Time_Male, QStringLiteral("kept"));
    EXPECT_EQ(f2.Label25[82].caption(), QStringLiteral("標準ラップタイム：01分45秒"));
    EXPECT_EQ(g_Std_Distance_Upper, QStringLiteral("500"));
    EXPECT_EQ(g_Std_Distance_Lower, QStringLiteral("380"));
    EXPECT_EQ(f2.evaluation().Label18[17].caption(),
              QStringLiteral("※ 標準歩行距離 ： 380 m ～ 500 m"));
    EXPECT_EQ(g_Std_Speed_Kmh_Female, QStringLiteral("4.00"));
    EXPECT_EQ(g_Std_Speed_Mmin_Female, QStringLiteral("66.7"));
    EXPECT_EQ(g_Std_Speed_Kmh_Male, QStringLiteral("kept"));
    EXPECT_EQ(g_Std_Speed_Mmin_Male, QStringLiteral("kept"));
    EXPECT_EQ(g_Std_Speed_Kmh, QStringLiteral("4.00"));
    EXPECT_EQ(f2.Label25[1].caption(), QStringLiteral("標準 時速 ：4.00(Km)"));
    EXPECT_EQ(f2.Label25[2].caption(), QStringLiteral("標準 分速 ：66.7(m)"));
    EXPECT_EQ(f10.Combo2[0].text(), QStringLiteral("01分30秒"));
    EXPECT_EQ(f10.Combo3[0].text(), QStringLiteral("600"));
    EXPECT_EQ(f10.Combo10[0].text(), QStringLiteral("4.50"));
}

TEST_F(ParamLoadI_II, MissingFileGivesTheDefaults) {
    // The full load comes first so that controls and globals hold other values. The second load
    // then has to reset them; starting from empty windows, a control that it skipped could pass.
    load(fullRecordI_II());
    QFile::remove(testsupport::pathInProgramFolder(QStringLiteral("System_data.FIL")));
    // The first load moved the file's PIN into the store; a missing file holds none.
    store::storePairingPin(QString());
    Module1::Settings_File_Get();
    Form10& f10 = Forms::Form10();
    Form2& f2 = Forms::Form2();
    Form20& f20 = Forms::Form20();

    EXPECT_EQ(f20.Combo1->text(), QStringLiteral("シングル"));
    EXPECT_EQ(f20.Label6->caption(), QStringLiteral("[　通信接続　：　シングル　]"));
    EXPECT_FALSE(f20.Command2->visible());
    // The name and address labels of all five slots, in pairs.
    for (int label : {27, 31, 13, 12, 14, 10, 15, 1, 16, 7}) {
        EXPECT_EQ(f20.Label1[label].caption(), kNoSlot) << label;
    }
    EXPECT_EQ(f20.Label1[17].caption(), QStringLiteral("******"));
    EXPECT_EQ(g_BT_Device_Address, QString());
    EXPECT_EQ(g_BT_Pin[0], QString());
    // Each limit line takes the lowest value its control offers.
    const char* const lowestLines[] = {"80", "50", "80", "30"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f10.Label4[i + 1].caption(), QString::fromLatin1(lowestLines[i]));
        EXPECT_EQ(f2.live().SSPanel5[i].caption(), QString::fromLatin1(lowestLines[i]));
    }
    for (int box : {7, 8, 9, 10}) {
        EXPECT_EQ(f10.Check5[box].value(), 0) << box;
    }
    EXPECT_EQ(selected(f10.Option3), 0);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(f10.Combo9[i].text(), QStringLiteral("0")) << i;
    }
    // Box 9 belongs in this list: the replacement heading answers a stored heading, and an empty
    // one stays empty. Box 27 is checked apart because a blank patient heading does get a default.
    for (int box : {0, 1, 6, 7, 8, 9, 26, 28, 29}) {
        EXPECT_EQ(f10.Text14[box].text(), QString()) << box;
    }
    EXPECT_EQ(f10.Text14[27].text(), QStringLiteral("歩行テスト報告書"));
    EXPECT_EQ(f10.Text2->text(), QString());
    EXPECT_EQ(f10.Text3->text(), QString());
    // Frame24(5) is the blood-pressure frame with its own caption, not a free item.
    for (const auto& [index, frame] : f2.Frame24) {
        if (index != 5) {
            EXPECT_EQ(frame->caption(), QString()) << index;
        }
    }
    // 20 items with two buttons each. Stored zeros turn on neither button of a pair, unlike
    // Option3, Option9 and Option4, where 0 selects the first button.
    for (int i = 0; i < 40; ++i) {
        EXPECT_FALSE(f10.Option15[i].value()) << i;
    }
    EXPECT_EQ(selected(f10.Option9), 0);
    EXPECT_EQ(f2.Label46[5].caption(), QStringLiteral("[ 歩行開始 直前値 ]"));
    for (int box = 0; box <= 14; ++box) {
        EXPECT_EQ(f10.Combo8[box].text(), QStringLiteral("0")) << box;
    }
    EXPECT_EQ(f10.Combo7[0].text(), QStringLiteral("0"));
    EXPECT_EQ(f10.Combo7[1].text(), QStringLiteral("0"));
    EXPECT_TRUE(f10.Combo8[1].enabled());
    EXPECT_EQ(selected(f10.Option4), 0);
    EXPECT_TRUE(f10.Check3->enabled());
    EXPECT_EQ(g_Lap_Length, QString());
    EXPECT_EQ(f2.evaluation().Label76[0].caption(), QStringLiteral("/    m"));
    EXPECT_EQ(f2.Label25[82].caption(), QStringLiteral("標準ラップタイム："));
    EXPECT_EQ(f2.evaluation().Label18[17].caption(), QStringLiteral("※ 標準歩行距離 ：  m ～  m"));
    EXPECT_EQ(f2.Label25[1].caption(), QStringLiteral("標準 時速 ：(Km)"));
    EXPECT_EQ(f2.Label25[2].caption(), QStringLiteral("標準 分速 ：(m)"));
    EXPECT_EQ(g_Loading_Settings, 0);
}

TEST_F(ParamLoadI_II, ShortFileReadsZeroBytesPastItsEnd) {
    // The cut at 4300 bytes falls between fields checked below. Limit lines, first report heading
    // and lap length lie before it and keep their values; link mode, patient heading, later item
    // names and speeds lie behind it and load as if they were zero.
    writeFile(store::encodeParamRecord(fullRecordI_II()).left(4300));
    Module1::Settings_File_Get();
    Form10& f10 = Forms::Form10();
    EXPECT_EQ(g_Spo2_Upper_Line, 101) << "inside the short file";
    EXPECT_EQ(f10.Label4[1].caption(), QStringLiteral("OFF"));
    EXPECT_EQ(f10.Text14[0].text(), asStored(QStringLiteral("報告書Ⅰ"), 50));
    EXPECT_EQ(g_BT_Link_Mode, 0) << "past its end";
    EXPECT_EQ(Forms::Form20().Label1[27].caption(), kNoSlot);
    EXPECT_EQ(f10.Text14[27].text(), QStringLiteral("歩行テスト報告書"));
    // Box 18 is the name of item 13, which lies beyond the cut.
    EXPECT_EQ(f10.Text14[18].text(), QString());
    EXPECT_EQ(g_Lap_Length, QStringLiteral("50"));
    EXPECT_EQ(g_Std_Speed_Kmh, QString());
}

TEST_F(ParamLoadI_II, TextRulesOnStoredBytes) {
    // Patches the encoded bytes because some of these cases, such as text behind a NUL, are about
    // the file's bytes and not about a field's value. The offsets are those of the record layout
    // and must move with it.
    QByteArray bytes = store::encodeParamRecord(fullRecordI_II());
    // Women's upper distance: two blanks, 450 and NUL bytes; item No2: a NUL inside the name.
    putBytes(bytes, 18616, QByteArray("  450\0\0\0\0\0", 10));
    // The explicit length is needed, as the literal would otherwise end at its first NUL. The text
    // read back is AB: a NUL ends the field, and CD behind it is dropped.
    putBytes(bytes, 19288, QByteArray("AB\0CD               ", 20));
    // Link mode 3 is unknown to the pairing window.
    putBytes(bytes, 19236, QByteArray("\3\0", 2));
    writeFile(bytes);
    // Sets the pairing window to a state the record does not ask for. Mode 3 must reach the global
    // yet leave box and caption as they are, which shows only if they hold a recognisable text
    // beforehand.
    Forms::Form20().Combo1->setText(QStringLiteral("マルチ_M1"));
    Forms::Form20().Label6->setCaption(QStringLiteral("[　通信接続　：　マルチ_M1　]"));
    Module1::Settings_File_Get();
    Form10& f10 = Forms::Form10();
    EXPECT_EQ(f10.Combo3[2].text(), QStringLiteral("450"));
    EXPECT_EQ(g_Std_Distance_Female_Upper, QStringLiteral("450"));
    EXPECT_EQ(f10.Text14[3].text(), QStringLiteral("AB"));
    EXPECT_EQ(Forms::Form2().Frame24[4].caption(), QStringLiteral("AB"));
    EXPECT_EQ(g_BT_Link_Mode, 3);
    EXPECT_EQ(Forms::Form20().Combo1->text(), QStringLiteral("マルチ_M1"));
    EXPECT_EQ(Forms::Form20().Label6->caption(), QStringLiteral("[　通信接続　：　マルチ_M1　]"));
    EXPECT_FALSE(Forms::Form20().Command2->visible());
}

TEST_F(ParamLoadI_II, RefusedValuesLeaveTheControlAndSetTheVariable) {
    // The first load gives the controls valid values. The second record then holds numbers that
    // its controls cannot take, so each control should keep its earlier state while its global
    // takes the new number.
    load(fullRecordI_II());
    Form10& f10 = Forms::Form10();
    store::Param_Record r = fullRecordI_II();
    r.Show_Spo2_Upper_Line = 5;
    r.Report_Monochrome = 2;
    r.Baseline_Method = 3;
    r.Desat_Width_Auto = 2;
    r.Lap_Measure_Form = 2;
    Forms::Form2().Label46[5].setCaption(QStringLiteral("before"));
    // The first load disabled this box through measure form 1. Enabling it by hand lets the last
    // check tell "left alone" from "disabled again".
    f10.Check3->setEnabled(true);
    load(r);
    EXPECT_EQ(g_Show_Spo2_Upper_Line, 5);
    EXPECT_EQ(f10.Check5[10].value(), 1);
    EXPECT_EQ(g_Report_Monochrome, 2);
    EXPECT_EQ(selected(f10.Option3), 1);
    EXPECT_EQ(g_Baseline_Method, 3);
    EXPECT_EQ(selected(f10.Option9), 1);
    EXPECT_EQ(Forms::Form2().Label46[5].caption(), QStringLiteral("before"));
    EXPECT_EQ(g_Desat_Width_Auto, 2);
    // The enabled state follows the stored number even without a matching button: 2 is not 0, so
    // the width box is disabled.
    EXPECT_FALSE(f10.Combo8[1].enabled());
    EXPECT_EQ(g_Lap_Measure_Form, 2);
    EXPECT_EQ(selected(f10.Option4), 1);
    EXPECT_TRUE(f10.Check3->enabled()) << "no button, so the enabled state stays";
}

TEST_F(ParamLoadI_II, CredentialStorePinComesFirst) {
    // The load asks the credential store only while the pairing window is on screen. Without this
    // line the PIN would come from the file and the test would fail.
    Forms::Form20().show();
    store::storePairingPin(QStringLiteral("9876"));
    load(fullRecordI_II());
    EXPECT_EQ(g_BT_Pin[0], QStringLiteral("9876"));
    EXPECT_EQ(Forms::Form20().Label1[17].caption(), QStringLiteral("******"));

    store::storePairingPin(QString());
    store::Param_Record r = fullRecordI_II();
    // Six asterisks are the mask that the window shows in place of a PIN. A file may hold them as
    // text, and they load unchanged into the global.
    r.BT_Pin[0] = QStringLiteral("******");
    load(r);
    EXPECT_EQ(g_BT_Pin[0], QStringLiteral("******")) << "which counts as no PIN";
}

// A store that cannot be reached: it holds nothing and takes nothing.
class UnreachablePinStore : public platform::CredentialStore {
public:
    // Answers as an empty store would; the difference lies in write(), whose false tells the
    // caller that the PIN was not taken and must stay in the file.
    std::optional<QString> read(const QString&) override { return std::nullopt; }
    bool write(const QString&, const QString&) override { return false; }
    bool remove(const QString&) override { return false; }
};

TEST_F(ParamLoadI_II, APinInTheFileMovesIntoTheCredentialStoreAndLeavesBlanks) {
    // The four bytes behind the record stand for data that the load does not know. Blanking the
    // PIN must rewrite its field alone and neither drop nor shift what follows.
    const QByteArray before = store::encodeParamRecord(fullRecordI_II()) + QByteArray("tail");
    // The PIN field covers bytes 19308 to 19323, 16 in all. It must hold blanks, and the parts
    // before and behind it must equal the file as written. The size is asserted first, because the
    // slices compare meaningfully only for equal lengths; a fatal failure leaves this lambda, not
    // the whole test.
    const auto expectBlanked = [&before](const char* what) {
        const QByteArray after = testsupport::readProgramFile(QStringLiteral("System_data.FIL"));
        ASSERT_EQ(after.size(), before.size()) << what;
        EXPECT_EQ(after.mid(19308, 16), QByteArray(16, ' ')) << what;
        EXPECT_EQ(after.left(19308), before.left(19308)) << what;
        EXPECT_EQ(after.mid(19324), before.mid(19324)) << what;
    };

    const QString path = testsupport::pathInProgramFolder(QStringLiteral("System_data.FIL"));
    // True when neither group nor others may read or write. It asks for the permissions anew at
    // each call, so it can be used after every load.
    const auto ownerOnly = [&path] {
        return (QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteGroup | QFileDevice::WriteOther)) ==
               QFileDevice::Permissions();
    };

    // Without the pairing window on screen (the start) the store is not asked: the PIN stays
    // in the file, which only its owner may read now.
    writeFile(before);
    // Opens the file to others first, so that the check after the load proves the load itself
    // narrowed the permissions.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOther);
    Module1::Settings_File_Get();
    EXPECT_EQ(testsupport::readFile(path), before);
    EXPECT_TRUE(ownerOnly());
    EXPECT_EQ(g_BT_Pin[0], QStringLiteral("1234"));
    // From here on the pairing window is visible, which is the condition for the next loads to use
    // the credential store.
    Forms::Form20().show();
    EXPECT_EQ(store::readPairingPin(), std::nullopt) << "not asked before";

    Module1::Settings_File_Get();
    EXPECT_EQ(store::readPairingPin(), QStringLiteral("1234"));
    EXPECT_EQ(g_BT_Pin[0], QStringLiteral("1234"));
    expectBlanked("moved");
    // The file holds blanks by now, so a PIN that still arrives must come from the store.
    Module1::Settings_File_Get();
    EXPECT_EQ(g_BT_Pin[0], QStringLiteral("1234")) << "from the store now";

    // The store's own PIN is the newer; the file's is dropped all the same.
    store::storePairingPin(QStringLiteral("9876"));
    // Puts the old file back, PIN included, while the store holds a different one. The load must
    // neither overwrite the store nor leave the old PIN in the file.
    writeFile(before);
    Module1::Settings_File_Get();
    EXPECT_EQ(store::readPairingPin(), QStringLiteral("9876"));
    expectBlanked("store first");

    // While the store cannot take it, the file keeps the only copy, readable by its owner
    // only, and the operator is told once.
    platform::CredentialStore::install(std::make_unique<UnreachablePinStore>());
    writeFile(before);
    // Has to exist before the first load with this store so that it collects the notice. The two
    // loads below must leave a single entry in its list.
    testsupport::NoticeAnswerer notices;
    Module1::Settings_File_Get();
    EXPECT_EQ(g_BT_Pin[0], QStringLiteral("1234"));
    // Since the store refused the PIN, blanking the field would lose it; the file must stay
    // unchanged byte for byte.
    EXPECT_EQ(testsupport::readFile(path), before);
    EXPECT_TRUE(ownerOnly());
    Module1::Settings_File_Get();
    EXPECT_EQ(g_BT_Pin[0], QStringLiteral("1234"));
    EXPECT_EQ(notices.lines,
              QStringList{QStringLiteral("PIN の 保存先 （キーリング） が 使えません。\r"
                                         "PIN は パラメータ ファイル （System_data.FIL） に "
                                         "保存します。")});
}

// A keyring that answers the first read only once a later read has been answered, with what it
// held when asked: the caller's events go on meanwhile, as on a keyring slow to answer.
class SlowFirstAnswerStore : public platform::MemoryCredentialStore {
public:
    // Blocks the first caller until a later read arrives. That later read has to come while the
    // first is waiting, so this works only if the caller keeps handling events during the wait.
    std::optional<QString> read(const QString& key) override {
        // The increment and the test are one atomic step, so just one read can count as the first
        // even if reads overlap.
        const bool first = m_reads++ == 0;
        // Taken before the wait on purpose: the answer must be what the store held when asked.
        // Reading after the wait would return the PIN that the nested load has stored meanwhile,
        // and the case under test would vanish.
        const std::optional<QString> held = MemoryCredentialStore::read(key);
        if (first) {
            // Let go after 10 s should no later read come, so that the test ends, and fails.
            m_laterAnswered.tryAcquire(1, 10000);
        } else {
            m_laterAnswered.release();
        }
        return held;
    }

private:
    std::atomic<int> m_reads{0};
    QSemaphore m_laterAnswered;
};

// A load run by the events let through while the store is asked (the pairing window's activation
// loads as well) moves the file's PIN into the store; the load that asked first still shows it.
TEST_F(ParamLoadI_II, ALoadRunWhileTheStoreIsAskedLeavesThePinShown) {
    Forms::Form20().show();
    // Waits for the activation before the slow store is installed. Activation runs a load of its
    // own, which could otherwise use up the first read meant for the outer load below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Forms::Form20()));
    platform::CredentialStore::install(std::make_unique<SlowFirstAnswerStore>());
    store::Param_Record r = fullRecordI_II();
    r.BT_Pin[0] = QStringLiteral("4321");
    writeFile(store::encodeParamRecord(r));
    bool nested = false;
    // A zero timer does not run here but when events are next handled, which happens while the
    // outer load waits for the store. The outer load therefore asks first, and the nested one
    // brings the later read that releases it.
    QTimer::singleShot(0, [&nested] {
        Module1::Settings_File_Get();
        nested = true;
    });
    Module1::Settings_File_Get();
    // Without a nested run the checks below would say nothing about the overlap, hence the fatal
    // form.
    ASSERT_TRUE(nested);
    EXPECT_EQ(store::readPairingPin(), QStringLiteral("4321"));
    // The outer load was told that the store holds nothing, and by now the nested load has moved
    // the PIN out of the file. The global must show the PIN regardless.
    EXPECT_EQ(g_BT_Pin[0], QStringLiteral("4321"));
}

TEST_F(ParamLoadI_II, SwitchedHistoryListKeepsItsFolder) {
    load(fullRecordI_II());
    // Any folder shown now is the one selected by the first load; with this title the record's
    // /elsewhere must not replace it.
    Forms::Form2().Label33[18].setCaption(QStringLiteral("[ 　選択 フォルダ   ]"));
    store::Param_Record r = fullRecordI_II();
    r.Selected_Folder = QStringLiteral("/elsewhere");
    load(r);
    EXPECT_EQ(g_Selected_Folder, QStringLiteral("/data/sel"));
    EXPECT_EQ(Forms::Form2().Label55->caption(), QStringLiteral("/data/sel"));
}

TEST_F(ParamLoadI_II, AStoredFolderWithAStepUpRegistersNone) {
    store::Param_Record r = fullRecordI_II();
    // The ".." makes the load drop the whole folder instead of resolving the path to /etc. Even
    // Label59[4], which elsewhere shows the stored text unaltered, stays empty.
    r.Selected_Folder = QStringLiteral(" /data/../etc ");
    load(r);
    EXPECT_EQ(g_Selected_Folder, QString());
    EXPECT_EQ(Forms::Form2().Label55->caption(), QString());
    EXPECT_EQ(Forms::Form2().Label59[4].caption(), QString());
}

TEST_F(ParamLoadI_II, StoredLapLengthOfZeroIsRefusedByTheBox) {
    // Must be in place before the load, since the refusal beeps during it; exactly one beep is
    // expected.
    platform::BeepRecorder beeps;
    store::Param_Record r = fullRecordI_II();
    r.Lap_Length = QStringLiteral("0");
    load(r);
    // The refused text is cleared in the box and in the global, and the lap captions are then
    // built from an empty length.
    EXPECT_EQ(g_Lap_Length, QString());
    EXPECT_EQ(Forms::Form10().Combo1[0].text(), QString());
    EXPECT_EQ(Forms::Form2().evaluation().Label76[5].caption(), QStringLiteral("/    m"));
    EXPECT_EQ(beeps.count(), 1);
}

TEST_F(ParamLoadI_II, ScreenSizeSelectionsLeaveTheLoadingFlagDown) {
    // The sequence changes the size in both directions, 0 to 1 and back to 0.
    for (int mode : {0, 1, 0}) {
        store::Param_Record r = fullRecordI_II();
        r.Screen_Mode = qint16(mode);
        // The menu screen gets the opposite value, so reading one field for the other would fail
        // in every round.
        r.Menu_Screen_Mode = qint16(1 - mode);
        // Cleared before each load, so a mark found afterwards would come from that load.
        g_Screen_Mode_Pending = 0;
        load(r);
        EXPECT_EQ(g_Screen_Mode, mode);
        EXPECT_EQ(g_RT_Screen_Size, mode);
        EXPECT_EQ(g_Menu_Screen_Mode, 1 - mode);
        EXPECT_EQ(g_Screen_Mode_Pending, 0) << "the load marks no size change";
        EXPECT_EQ(g_Loading_Settings, 0);
    }
}

TEST_F(ParamLoadI_II, LoadOfAnUnloadedWindowRunsNestedAndEndsTheSame) {
    load(fullRecordI_II());
    // With the settings window gone, the load has to bring it back while filling it. The values
    // checked below must be the same as after a load into an open window.
    Forms::Form10().unload();
    ASSERT_FALSE(Forms::Form10_Loaded());
    Module1::Settings_File_Get();
    ASSERT_TRUE(Forms::Form10_Loaded());
    EXPECT_EQ(Forms::Form10().Label4[1].caption(), QStringLiteral("OFF"));
    EXPECT_EQ(Forms::Form10().Combo1[0].text(), QStringLiteral("50"));
    EXPECT_EQ(g_Lap_Length, QStringLiteral("50"));
    EXPECT_EQ(g_Loading_Settings, 0);
}

TEST_F(ParamLoadI_II, RestoreLoadTakesTheBackupWithItsOwnRules) {
    store::Param_Record current = fullRecordI_II();
    // The backup copies these two sizes, so the restore finds them unchanged. The lap-length check
    // at the end depends on that.
    current.Screen_Mode = 1;
    current.Menu_Screen_Mode = 1;
    current.Data_Mask_Minutes = 5;
    load(current);
    Form10& f10 = Forms::Form10();
    // Markers in the two reference boxes. The backup stores 0 for both, and a restore sets the
    // globals to 0 but leaves the boxes alone; in an ordinary load a 0 is shown there, as
    // MissingFileGivesTheDefaults checks.
    f10.Combo8[13].setText(QStringLiteral("kept"));
    f10.Combo8[14].setText(QStringLiteral("kept"));

    store::Param_Record backup = current;
    // Differs from the 101 in System_data.FIL, so the limit line tells which of the two files was
    // read.
    backup.Spo2_Upper_Line = 97;
    backup.Patient_Report_Header = QString();
    backup.Data_Mask_Minutes = 10;
    backup.Spo2_Ref_2 = 0;
    backup.Pulse_Ref_2 = 0;
    backup.Lap_Length = QStringLiteral("0");
    testsupport::writeProgramFile(QStringLiteral("System_data_STD.FIL"),
                                  store::encodeParamRecord(backup));
    {
        // The restore rules hold while this object lives. The braces end its life before the
        // checks, and the load has to run inside them.
        const store::RestoreLoad restoring;
        Module1::Settings_File_Get();
    }
    EXPECT_EQ(g_Spo2_Upper_Line, 97) << "the backup is read";
    // A restore keeps the stored heading with its leading blank and filling, where an ordinary
    // load puts another text into this box.
    EXPECT_EQ(f10.Text14[9].text(),
              asStored(QStringLiteral(" 睡眠時無呼吸症候群（SAS）解析データ 報告書"), 50));
    EXPECT_EQ(f10.Text14[27].text(), QString()) << "no default in a restore";
    EXPECT_EQ(g_Data_Mask_Minutes, 10) << "the backup's mask range";
    EXPECT_EQ(f10.Combo8[12].text(), QStringLiteral("10"));
    EXPECT_EQ(g_Spo2_Ref_2, 0);
    EXPECT_EQ(g_Pulse_Ref_2, 0);
    EXPECT_EQ(f10.Combo8[13].text(), QStringLiteral("kept"));
    EXPECT_EQ(f10.Combo8[14].text(), QStringLiteral("kept"));
    // The screen sizes did not change, so the flag stayed up and the lap-length box took the
    // stored text without its own rule.
    EXPECT_EQ(g_Lap_Length, QStringLiteral("0"));
    // The same "0" is refused and cleared in StoredLapLengthOfZeroIsRefusedByTheBox, where the box
    // applies its own rule.
    EXPECT_EQ(f10.Combo1[0].text(), QStringLiteral("0"));
    EXPECT_EQ(g_Loading_Settings, 0);
}

}  // namespace
