/*
 * Runs the parameter save on a file in the test program folder and compares the resulting bytes,
 * globals, captions and credential store with what was set up before. The sources are windows,
 * program-wide variables and a prefilled file; the save reads them, and the tests decode the file
 * again through the field table, which also tells which bytes belong to the saver. Windows and
 * variables are shared state, so a source has to be set before the save that should pick it up.
 * The pairing PIN takes a path of its own: it goes to the credential store while its place in the
 * file is blanked.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTime>
#include <set>

#include "../store/ParamFieldTable.h"
#include "NoticeAnswerer.h"
#include "TestFolder.h"
#include "common/Module1_Time.h"
#include "common/ProgramFolders.h"
#include "common/ScreenModeState.h"
#include "common/SettingsGlobals.h"
#include "common/SoundTable.h"
#include "common/TrendGlobals.h"
#include "device/Form1.h"
#include "device/Form20.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "longrec/LongRecGlobals.h"
#include "mainwindow/Form2.h"
#include "platform/CredentialStore.h"
#include "reports/Form14.h"
#include "settings/Form10.h"
#include "settings/ParamLoad.h"
#include "settings/ParamSave.h"
#include "store/PairingPinStore.h"
#include "store/ParamFile.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

using paramtable::Owner;
using store::kParamRecordLength;

namespace {

// Program-wide variables the saver copies into 16-bit fields unchanged.
struct Copied {
    int* variable;
    const char* field;
};
// The order matters, because setEverySource hands out 100, 101 and so on down this table and the
// check counts along in the same way: Spo2_Upper_Line gets 100, Spo2_Lower_Line 101. With a value
// for each entry, two swapped fields show up. The field name is the key into the field table and
// may differ from the variable, as with g_Pdf_Auto_Name and Pdf_Confirm.
const Copied kCopied[] = {
    {&g_Spo2_Upper_Line, "Spo2_Upper_Line"},
    {&g_Spo2_Lower_Line, "Spo2_Lower_Line"},
    {&g_Pulse_Upper_Line, "Pulse_Upper_Line"},
    {&g_Pulse_Lower_Line, "Pulse_Lower_Line"},
    {&g_Show_Spo2_Upper_Line, "Show_Spo2_Upper_Line"},
    {&g_Show_Spo2_Lower_Line, "Show_Spo2_Lower_Line"},
    {&g_Show_Pulse_Upper_Line, "Show_Pulse_Upper_Line"},
    {&g_Show_Pulse_Lower_Line, "Show_Pulse_Lower_Line"},
    {&g_Spare_Flag_2, "Spare_Flag_2"},
    {&g_Spo2_Base_Line, "Spo2_Base_Line"},
    {&g_Base_Line_Offset, "Std_Line_Offset"},
    {&g_Base_Line_Mode, "Std_Line_Mode"},
    {&g_Report_Monochrome, "Report_Monochrome"},
    {&g_Print_Line_Width, "Print_Line_Width"},
    {&g_Print_Line_Width_2, "Print_Line_Width_2"},
    {&g_Print_Line_Width_3, "Print_Line_Width_3"},
    {&g_Print_Line_Width_4, "Print_Line_Width_4"},
    {&g_Print_Display_Choice, "Print_Display_Choice"},
    {&g_Pdf_Auto_Name, "Pdf_Confirm"},
    {&g_Spare_Flag_1, "Spare_Flag_1"},
    {&g_Baseline_Method, "Baseline_Method"},
    {&g_Lap_Dual_Display, "Lap_Dual_Display"},
    {&g_Lap_Display_Mode, "Lap_Display_Mode"},
    {&g_Walk_Prompt_Text_Mode, "Walk_Prompt_Text_Mode"},
    {&g_Show_Pretest_Guide, "Show_Pretest_Guide"},
    {&g_Show_Comment_Mark, "Show_Comment_Mark"},
    {&g_Show_Recovery_Markers, "Show_Recovery_Markers"},
    {&g_Show_Spo2_Base_Line, "Show_Spo2_Base_Line"},
    {&g_Show_Recovery_Ref_Lines, "Show_Recovery_Ref_Lines"},
    {&g_Std_Scale_Spo2_High, "Std_Scale_Spo2_High"},
    {&g_Std_Scale_Spo2_Low, "Std_Scale_Spo2_Low"},
    {&g_Std_Scale_Pulse_High, "Std_Scale_Pulse_High"},
    {&g_Std_Scale_Pulse_Low, "Std_Scale_Pulse_Low"},
    {&g_Lap_Measure_Form, "Lap_Measure_Form"},
    {&g_Lap_Auto_Start, "Lap_Auto_Start"},
    {&g_Std_Speed_Unit, "Std_Speed_Unit"},
    {&g_Borg_Scale_Max, "Borg_Scale_Max"},
    {&g_Walk_Data_Import_Mode, "Walk_Data_Import_Mode"},
    {&g_Walk_Stop_Mode, "Walk_Stop_Mode"},
    {&g_Screen_Mode, "Screen_Mode"},
    {&g_Menu_Screen_Mode, "Menu_Screen_Mode"},
    {&g_Desat_Count1_Limit, "Desat_Count1_Limit"},
    {&g_Desat_Width_Sec, "Desat_Width"},
    {&g_Desat_Count2_Limit, "Desat_Count2_Limit"},
    {&g_Spo2_Drop_1, "Spo2_Drop_1"},
    {&g_Desat_Graph_Scale_Max, "Desat_Graph_Scale_Max"},
    {&g_Spo2_Drop_2, "Spo2_Drop_2"},
    {&g_Spo2_Drop_3, "Spo2_Drop_3"},
    {&g_Pulse_Rise_1, "Pulse_Rise_1"},
    {&g_Pulse_Rise_2, "Pulse_Rise_2"},
    {&g_Pulse_Rise_3, "Pulse_Rise_3"},
    {&g_Spo2_Ref_1, "Spo2_Ref_1"},
    {&g_Pulse_Ref_1, "Pulse_Ref_1"},
    {&g_Spo2_Ref_2, "Spo2_Ref_2"},
    {&g_Pulse_Ref_2, "Pulse_Ref_2"},
    {&g_Data_Mask_Minutes, "Data_Mask_Minutes"},
    {&g_Desat_Width_Auto, "Desat_Width_Auto"},
    {&g_Distance_Formula, "Distance_Formula"},
    {&g_Show_Ref_Distance, "Show_Ref_Distance"},
    {&g_Walk_Report_Layout, "Walk_Report_Layout"},
    {&g_Report_Group, "Report_Group"},
    {&g_Alarm_Wait_Sec, "Alarm_Wait_Sec"},
    {&g_Rx_Error_Wait_Sec, "Rx_Error_Wait_Sec"},
    {&g_Mat_Com_Port, "Mat_Com_Port"},
    {&g_Mat_Stop_Bits, "Mat_Stop_Bits"},
    {&g_Mat_Baud, "Mat_Baud"},
    {&g_Comm_Interval_Sec, "Comm_Interval_Sec"},
    {&g_Mat_Data_Bits, "Mat_Data_Bits"},
    {&g_Mat_Parity, "Mat_Parity"},
    {&g_Display_Interval_Sec, "Display_Interval_Sec"},
    {&g_File_Join_Limit, "File_Join_Limit"},
    {&g_Continuous_Hours, "Continuous_Hours"},
    {&g_Pulse_Sound_Off, "Pulse_Sound_Off"},
    {&g_Alarm1_Off, "Alarm1_Off"},
    {&g_Rest_Timing_Off, "Rest_Timing_Off"},
    {&g_Borg_Chest_Mode, "Borg_Chest_Mode"},
    {&g_Borg_Legs_Mode, "Borg_Legs_Mode"},
    {&g_Lap_Timing_Off, "Lap_Timing_Off"},
    {&g_Rx_Maker_Kind, "Rx_Maker_Kind"},
    {&g_Auto_Stop_Off, "Auto_Stop_Off"},
    {&g_Walk_Start_Mode, "Walk_Start_Mode"},
    {&g_Retry_Window_Sec, "Retry_Window_Sec"},
    {&g_Borg_Chest_Chime, "Borg_Chest_Chime"},
    {&g_Borg_Legs_Chime, "Borg_Legs_Chime"},
    {&g_Start_Mat_On, "Start_Mat_On"},
    {&g_Run_Mode, "Run_Mode"},
    {&g_Walk_Wait_At_Start, "Walk_Wait_At_Start"},
    {&g_Rx_Data_Format, "Rx_Data_Format"},
    {&g_Rx_Threshold, "Rx_Threshold"},
    {&g_BT_Adapter_Off, "BT_Adapter_Off"},
    {&g_Stop_After_Recovery, "Stop_After_Recovery"},
    {&g_Borg_Auto_Popup, "Borg_Auto_Popup"},
};

// Text fields taken from the boxes of Form10.Text14.
struct FromBox {
    int box;
    const char* field;
    int element;
};
// Box numbers and elements do not run in step: boxes 4, 5 and 10 fill elements 0, 1 and 2 of
// Free_Item_Names, and box 25 fills element 17. A field with a single text uses element 0.
const FromBox kFromText14[] = {
    {1, "Facility_Name", 0},           {0, "Report1_Header", 0},
    {6, "Recovery_Report_Header", 0},  {7, "Lap_Report_Header", 0},
    {8, "Target_HR_Report_Header", 0}, {9, "Trend_Report_Header", 0},
    {27, "Patient_Report_Header", 0},  {26, "Distance_Report_Header", 0},
    {29, "Report2_Header", 0},         {28, "Spare_Report_Header", 0},
    {2, "Free_Item_Name_1", 0},        {3, "Free_Item_Name_2", 0},
    {4, "Free_Item_Names", 0},         {5, "Free_Item_Names", 1},
    {10, "Free_Item_Names", 2},        {25, "Free_Item_Names", 17},
};

// Elements of a saver field that the saver leaves as read (link mode 0).
bool keptBySaver(const paramtable::Field& field, int element) {
    const QString name = QString::fromLatin1(field.name);
    if (name == QStringLiteral("Free_Item_Kind")) {
        // setEverySource gives entry 40 of the variable a value as well, so a save loop that ran
        // one entry too far would change a byte outside the owned set.
        return element == 40;
    }
    if (name == QStringLiteral("Sound_Volume") || name == QStringLiteral("Sound_Slider_Pct") ||
        name == QStringLiteral("Sound_Off")) {
        // The variables have values up to entry 20, but the save takes over just the first ten, 0
        // to 9. The later elements must keep what the file held.
        return element >= 10;
    }
    if (name == QStringLiteral("Borg_Words")) {
        return element >= 12;
    }
    if (name == QStringLiteral("BT_Pin") || name == QStringLiteral("BT_Device_Name") ||
        name == QStringLiteral("BT_Device_Address")) {
        // Slot 0 is the one that link mode 0 writes. Slots 1 to 4 get their names and addresses in
        // link modes 1 and 2, which the pairing slot test covers.
        return element >= 1;
    }
    return false;
}

// The bytes that a save in link mode 0 may change.
std::set<int> saverBytes() {
    // Collected as single byte positions, so that a test can walk the raw file and needs no
    // knowledge of fields. Bytes between fields and fields of other owners are simply absent from
    // the set.
    std::set<int> bytes;
    for (const paramtable::Field& field : paramtable::fields()) {
        if (field.owner != Owner::Saver) {
            continue;
        }
        for (int i = 0; i < field.count; ++i) {
            if (!keptBySaver(field, i)) {
                // Elements lie one after another, so element i starts i widths after the field.
                // With a width of 10 and an offset of 3592, element 0 covers bytes 3592 to 3601
                // and element 1 would start at 3602.
                const int start = field.offset + i * field.width;
                for (int b = start; b < start + field.width; ++b) {
                    bytes.insert(b);
                }
            }
        }
    }
    return bytes;
}

QString paramPath() {
    return testsupport::pathInProgramFolder(store::kParamFileName);
}

// Reads the file anew at each call, so the result shows what is on disk and not what the global
// Param_Record holds in memory.
store::Param_Record savedRecord() {
    return store::decodeParamRecord(testsupport::readProgramFile(store::kParamFileName));
}

qint32 numberOf(const store::Param_Record& r, const char* field, int element = 0) {
    return paramtable::field(field).number(r, element);
}

QString textOf(const store::Param_Record& r, const char* field, int element = 0) {
    return paramtable::field(field).text(r, element);
}

// Gives each test the test folder as program folder and an empty credential store in memory, so no
// PIN carries over from one test to the next and the credential store of the machine is left
// alone.
class ParamSave : public testing::Test {
protected:
    void SetUp() override {
        // The trailing slash belongs to the value: the expected text of the failed-save notice is
        // built from this variable as it stands.
        g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
        auto memory = std::make_unique<platform::MemoryCredentialStore>();
        // The raw pointer has to be taken before the move, since the unique_ptr is empty
        // afterwards.
        m_pins = memory.get();
        platform::CredentialStore::install(std::move(memory));
    }
    void TearDown() override { platform::CredentialStore::install(nullptr); }

    // Every source of the saver set to a value of its own; the windows it reads are loaded.
    void setEverySource() {
        Form10& f10 = Forms::Form10();
        for (int i = 0; i <= 29; ++i) {
            // Each text carries its box number, so a text that lands in the wrong field is
            // recognised. The blanks around it have to be trimmed by the save.
            f10.Text14[i].setText(QStringLiteral(" 欄%1 ").arg(i));
        }
        for (int i = 0; i <= 11; ++i) {
            f10.Text1[i].setText(QStringLiteral("語%1").arg(i));
        }
        for (int i = 0; i <= 74; ++i) {
            // A circle with blanks around it counts as a mark and is stored as 1, an empty box as
            // 0. Every third box is marked, starting with box 0.
            f10.Text10[i].setText(i % 3 == 0 ? QStringLiteral(" ○ ") : QString());
        }
        f10.Text3->setText(QStringLiteral(" 7.5*身長 "));
        f10.Text2->setText(QStringLiteral("6.5*身長"));
        f10.Combo4->setText(QStringLiteral("+ 00:05:00"));
        // The list entry carries its unit, and the record is expected to hold the plain number 3.
        f10.Combo5->setText(QStringLiteral(" 3 秒"));
        f10.Combo1[0].setText(QStringLiteral("30"));
        f10.Combo2[0].setText(QStringLiteral("0:20"));
        f10.Combo2[1].setText(QStringLiteral("0:25"));
        for (int i = 0; i <= 3; ++i) {
            // Gives 600, 550, 500 and 450, expected in the order male upper, male lower, female
            // upper, female lower. The speeds in the next line run 3.5, 4.5, 5.5 and 6.5.
            f10.Combo3[i].setText(QString::number(600 - 50 * i));
            f10.Combo10[i].setText(QStringLiteral("%1.5").arg(i + 3));
        }
        f10.Combo7[0].setText(QStringLiteral("4"));
        f10.Combo7[1].setText(QStringLiteral(" 7 "));
        f10.Combo14->setText(QStringLiteral("12"));
        f10.Combo18->setText(QStringLiteral("6"));
        f10.Combo22->setText(QStringLiteral("3"));
        f10.Combo23->setText(QStringLiteral("6"));
        f10.Combo24->setText(QStringLiteral("5"));
        // The pre-walk rest of 3 minutes would give 00:03:00 by the rule for the walk-start
        // offset. Five minutes differ from that, so the check can tell the chosen offset from a
        // derived one.
        f10.Combo13->setText(QStringLiteral("00:05:00"));
        f10.Option6[1].setValue(true);

        Form14& f14 = Forms::Form14();
        for (int i = 0; i <= 9; ++i) {
            // The three groups are shifted against each other: for i = 1 they hold 1, 2 and 0.
            // Groups stored in the wrong order would therefore differ at each index.
            f14.Check2[i].setValue(i % 3);
            f14.Check3[i].setValue((i + 1) % 3);
            f14.Check4[i].setValue((i + 2) % 3);
        }
        Forms::Form2().Label55->setCaption(QStringLiteral("  C:/walk/data  "));

        Form20& f20 = Forms::Form20();
        f20.Text3->setText(QStringLiteral(" WristOx 3150 "));
        f20.Text1->setText(QStringLiteral(" 8765 "));
        // Link mode 0 makes the save write slot 0, which keptBySaver takes for granted.
        g_BT_Link_Mode = 0;
        g_BT_Device_Address = QStringLiteral("00:1C:05:00:11:22");

        int value = 100;
        for (const Copied& c : kCopied) {
            *c.variable = value++;
        }
        // Runs past what the save takes over, on purpose: entry 40 here and entries 10 to 20 of
        // the sound arrays below must not reach the file.
        for (int i = 0; i <= 40; ++i) {
            g_Free_Item_Kind[i] = i % 2;
        }
        for (int i = 0; i <= 20; ++i) {
            // Entry 9 becomes 54000, more than a signed 16-bit number can hold, so a volume
            // narrowed to that size would fail the check.
            g_Sound_Volume[i] = 6000 * i;
            g_Sound_Slider_Pct[i] = 5 * i;
            g_Sound_Off[i] = i % 2;
        }
        g_Alarm1_Sound_File = QStringLiteral(" Limit_1.wav ");
        g_Alarm2_Sound_File = QStringLiteral("CM_1.wav");
        g_Pulse_Sound_File = QStringLiteral("P_S.wav");
        // These are choice numbers, not scale values: 2 is stored as 1000 and 1 as 100, as
        // borgDisplayCode maps them.
        g_Borg_Chest_Check = 2;
        g_Borg_Leg_Check = 1;
    }

    // Borrowed from the installed store, which owns the object. Use it only between SetUp and
    // TearDown.
    platform::MemoryCredentialStore* m_pins = nullptr;
};

}  // namespace

TEST_F(ParamSave, ChangesOnlyItsOwnFieldsAndKeepsEveryOtherByte) {
    // The file is made longer than one record, because whatever follows the record has to survive
    // a save too. The fixed seed gives the same bytes in each run, so a failure can be repeated.
    QByteArray tail(700, '\0');
    QRandomGenerator rng(99);
    for (char& b : tail) {
        b = static_cast<char>(rng.bounded(256));
    }
    const QByteArray before = paramtable::filledRecord(31) + tail;
    testsupport::writeProgramFile(store::kParamFileName, before);
    // Comes after the file is written, so windows that read the file while they load find the
    // prefilled record, and the values set here are the last word before the save.
    setEverySource();

    Module1::Settings_File_Put();

    const QByteArray after = testsupport::readProgramFile(store::kParamFileName);
    // Has to hold before the loop, which indexes both arrays with the same position.
    ASSERT_EQ(after.size(), before.size());
    const std::set<int> owned = saverBytes();
    for (int b = 0; b < after.size(); ++b) {
        // Positions past the record are compared in any case; inside it, only those the saver does
        // not own. The assertion stops at the first changed byte, so one shifted field does not
        // flood the output.
        if (b >= kParamRecordLength || owned.count(b) == 0) {
            ASSERT_EQ(after[b], before[b]) << "byte " << b;
        }
    }

    const store::Param_Record r = store::decodeParamRecord(after);
    // Starts again at 100 and follows the same table order as setEverySource; the two loops must
    // stay alike.
    int value = 100;
    for (const Copied& c : kCopied) {
        EXPECT_EQ(numberOf(r, c.field), value++) << c.field;
    }
    for (const FromBox& b : kFromText14) {
        EXPECT_EQ(store::trimBlanks(textOf(r, b.field, b.element)),
                  QStringLiteral("欄%1").arg(b.box))
            << b.field << "[" << b.element << "]";
    }
    for (int i = 0; i <= 11; ++i) {
        EXPECT_EQ(store::trimBlanks(r.Borg_Words[i]), QStringLiteral("語%1").arg(i));
    }
    for (int i = 0; i <= 74; ++i) {
        EXPECT_EQ(r.Borg_Input_Minutes[i], i % 3 == 0 ? 1 : 0) << i;
    }
    // Stops at 39 because element 40 is not saved; the byte comparison above already covers that
    // it is unchanged.
    for (int i = 0; i <= 39; ++i) {
        EXPECT_EQ(r.Free_Item_Kind[i], i % 2) << i;
    }
    for (int i = 0; i <= 9; ++i) {
        EXPECT_EQ(r.Sound_Volume[i], 6000 * i);
        EXPECT_EQ(r.Sound_Slider_Pct[i], 5 * i);
        EXPECT_EQ(r.Sound_Off[i], i % 2);
        EXPECT_EQ(r.Report_Checks[i], i % 3);
        // The three check groups share one array of 30: the first takes 0 to 9, the second 10 to
        // 19, the third 20 to 29.
        EXPECT_EQ(r.Report_Checks[10 + i], (i + 1) % 3);
        EXPECT_EQ(r.Report_Checks[20 + i], (i + 2) % 3);
    }

    // Texts are stored trimmed and blank-filled to the width of their field.
    EXPECT_EQ(after.mid(3592, 10), QByteArray("30        "));
    EXPECT_EQ(r.Ref_Dist_Formula_Male.trimmed(), QStringLiteral("7.5*身長"));
    EXPECT_EQ(r.Ref_Dist_Formula_Female.trimmed(), QStringLiteral("6.5*身長"));
    EXPECT_EQ(r.Rt_Clock_Correction.trimmed(), QStringLiteral("+ 00:05:00"));
    EXPECT_EQ(r.Rt_Capture_Interval, 3);
    EXPECT_EQ(r.Std_Lap_Time_Male.trimmed(), QStringLiteral("0:20"));
    EXPECT_EQ(r.Std_Lap_Time_Female.trimmed(), QStringLiteral("0:25"));
    EXPECT_EQ(r.Std_Distance_Male_Upper.trimmed(), QStringLiteral("600"));
    EXPECT_EQ(r.Std_Distance_Male_Lower.trimmed(), QStringLiteral("550"));
    EXPECT_EQ(r.Std_Distance_Female_Upper.trimmed(), QStringLiteral("500"));
    EXPECT_EQ(r.Std_Distance_Female_Lower.trimmed(), QStringLiteral("450"));
    EXPECT_EQ(r.Std_Speed_Kmh_Male.trimmed(), QStringLiteral("3.5"));
    EXPECT_EQ(r.Std_Speed_Mmin_Female.trimmed(), QStringLiteral("6.5"));
    EXPECT_EQ(r.Area_Drop_Range_1, 4);
    EXPECT_EQ(r.Area_Drop_Range_2, 7);
    EXPECT_EQ(r.Alarm1_Sound_File.trimmed(), QStringLiteral("Limit_1.wav"));
    EXPECT_EQ(r.Pulse_Sound_File.trimmed(), QStringLiteral("P_S.wav"));
    EXPECT_EQ(r.Borg_Chest_Display, 1000);
    EXPECT_EQ(r.Borg_Leg_Display, 100);

    // The walk phases, with the walk-start offset chosen apart from the pre-walk rest.
    EXPECT_EQ(r.Start_By_Time, 1);
    EXPECT_EQ(r.Pre_Rest_Minutes.trimmed(), QStringLiteral("3"));
    EXPECT_EQ(r.Walk_Minutes.trimmed(), QStringLiteral("6"));
    EXPECT_EQ(r.Post_Rest_Minutes.trimmed(), QStringLiteral("5"));
    EXPECT_EQ(r.Walk_Start_Offset.trimmed(), QStringLiteral("00:05:00"));
    // The save must also leave the window as it was and not replace the chosen offset with the one
    // derived from the rest.
    EXPECT_EQ(Forms::Form10().Combo13->text(), QStringLiteral("00:05:00"));
    EXPECT_EQ(r.Sensor_Setting, 12);
    EXPECT_EQ(r.List_Thinning, 6);
    // The save sets the variable along with the field, so both agree without a reload.
    EXPECT_EQ(g_List_Thinning, 6);

    EXPECT_EQ(r.Selected_Folder.trimmed(), QStringLiteral("C:/walk/data"));
    EXPECT_EQ(g_Selected_Folder, QStringLiteral("C:/walk/data"));

    // Slot 0: name and address in the file and on the window, the PIN in the credential store
    // only.
    EXPECT_EQ(r.BT_Device_Name[0].trimmed(), QStringLiteral("WristOx 3150"));
    EXPECT_EQ(r.BT_Device_Address[0].trimmed(), QStringLiteral("00:1C:05:00:11:22"));
    // These 16 bytes are the PIN field of slot 0. They are overwritten with blanks, which also
    // removes a PIN that an older file held there.
    EXPECT_EQ(after.mid(19308, 16), QByteArray(16, ' '));
    EXPECT_EQ(store::readPairingPin(), QStringLiteral("8765"));
    // Searches the whole file, so a PIN written into some other field would be found as well.
    EXPECT_FALSE(after.contains("8765"));
    Form20& f20 = Forms::Form20();
    EXPECT_EQ(f20.Label1[27].caption(), QStringLiteral("WristOx 3150"));
    EXPECT_EQ(f20.Label1[31].caption(), QStringLiteral("00:1C:05:00:11:22"));
    // The window gets a fixed mask in place of the digits; name and address are shown as they were
    // saved.
    EXPECT_EQ(f20.Label1[17].caption(), QStringLiteral("******"));
}

TEST_F(ParamSave, WithoutAFileItMakesOneWholeRecordOfZerosAndItsOwnFields) {
    // Zero counts as not set for these two: the save replaces it with 4 and 30 in the variables,
    // and the 30 also reaches the file.
    g_Sample_Interval = 0;
    g_Retry_Window_Sec = 0;
    // Does not fit 16 bits, so the field takes the rate divided by 100 with a minus sign: 115200
    // becomes -1152. A rate that fits, such as 19200, is stored unchanged.
    g_Mat_Baud = 115200;
    g_Spo2_Upper_Line = 96;

    Module1::Settings_File_Put();

    const QByteArray after = testsupport::readProgramFile(store::kParamFileName);
    ASSERT_EQ(after.size(), kParamRecordLength);
    const store::Param_Record r = store::decodeParamRecord(after);
    EXPECT_EQ(g_Sample_Interval, 4);
    EXPECT_EQ(g_Retry_Window_Sec, 30);
    EXPECT_EQ(r.Retry_Window_Sec, 30);
    EXPECT_EQ(r.Mat_Baud, -1152) << "a fast rate as minus its hundreds";
    EXPECT_EQ(r.Spo2_Upper_Line, 96);
    // Pick lists, prompts, guide text, the screen size nobody writes and the reserved bytes.
    const std::set<int> owned = saverBytes();
    for (int b = 0; b < kParamRecordLength; ++b) {
        // With no earlier record to keep, the bytes the saver does not own can only be the zeros
        // of a fresh record.
        if (owned.count(b) == 0) {
            ASSERT_EQ(after[b], '\0') << "byte " << b;
        }
    }
}

TEST_F(ParamSave, FieldsOfWindowsThatAreNotLoadedKeepTheirStoredValues) {
    const QByteArray before = paramtable::filledRecord(41);
    testsupport::writeProgramFile(store::kParamFileName, before);
    const store::Param_Record stored = store::decodeParamRecord(before);
    m_pins->write(store::kPairingPinKey, QStringLiteral("1111"));
    g_Selected_Folder = QStringLiteral("kept");
    g_BT_Link_Mode = 0;
    g_Mat_Baud = 19200;
    // Loads just this one window. It shows that a loaded window is saved while the fields of the
    // others stay; index 4 of the second group is element 14 of Report_Checks.
    Forms::Form14().Check3[4].setValue(2);

    Module1::Settings_File_Put();

    // Asked after the save, because the save itself must not load a window just to read it. The
    // Loaded functions are used since calling Forms::Form10() would create the window and spoil
    // the check.
    ASSERT_FALSE(Forms::Form10_Loaded());
    ASSERT_FALSE(Forms::Form20_Loaded());
    const store::Param_Record r = savedRecord();
    EXPECT_EQ(r.Report_Checks[14], 2);
    EXPECT_EQ(r.Mat_Baud, 19200);
    // Without the main window there is no caption to take a folder from, so the variable and the
    // stored field keep their own, different values.
    EXPECT_EQ(g_Selected_Folder, QStringLiteral("kept"));
    EXPECT_EQ(r.Selected_Folder, stored.Selected_Folder);
    EXPECT_EQ(r.Facility_Name, stored.Facility_Name);
    EXPECT_EQ(r.Ref_Dist_Formula_Female, stored.Ref_Dist_Formula_Female);
    EXPECT_EQ(r.Free_Item_Names[17], stored.Free_Item_Names[17]);
    EXPECT_EQ(r.Lap_Length, stored.Lap_Length);
    EXPECT_EQ(r.Walk_Start_Offset, stored.Walk_Start_Offset);
    EXPECT_EQ(r.Start_By_Time, stored.Start_By_Time);
    EXPECT_EQ(r.Borg_Input_Minutes, stored.Borg_Input_Minutes);
    EXPECT_EQ(r.Borg_Words, stored.Borg_Words);
    EXPECT_EQ(r.BT_Device_Name[0], stored.BT_Device_Name[0]);
    EXPECT_EQ(r.BT_Pin[0], stored.BT_Pin[0]);
    // With the pairing window not loaded there is no PIN text to judge, and a missing window must
    // not be taken for an emptied box, which would delete the stored PIN.
    EXPECT_EQ(store::readPairingPin(), QStringLiteral("1111"));
    // The thinning count keeps its stored value, and the variable follows the field.
    EXPECT_EQ(r.List_Thinning, stored.List_Thinning);
    EXPECT_EQ(g_List_Thinning, stored.List_Thinning);
}

TEST_F(ParamSave, PairingSlotsAsTheLinkModeStoresThem) {
    const QByteArray before = paramtable::filledRecord(51);
    const store::Param_Record stored = store::decodeParamRecord(before);
    // A name of asterisks stands for no device taken. In link mode 0 it keeps slot 0 and the
    // stored PIN from being touched, even though a PIN has been typed.
    const QString noName = QStringLiteral("*******************");
    struct Case {
        const char* what;
        int mode;
        QString name;
        QString pin;
        std::optional<QString> storedPin;  // after the save; the store starts with "1111"
        bool slotZeroSaved;
        bool multiSlotsSaved;
    };
    // In link mode 0 with a device name, the PIN box decides: digits replace the stored PIN, while
    // an empty or masked box removes it. In modes 1 and 2 the box is ignored and the old PIN
    // stays.
    const Case cases[] = {
        {"no device taken", 0, noName, QStringLiteral("2222"), QStringLiteral("1111"), false,
         false},
        {"new PIN", 0, QStringLiteral("Ox A"), QStringLiteral(" 2222 "), QStringLiteral("2222"),
         true, false},
        {"empty PIN", 0, QStringLiteral("Ox A"), QString(), std::nullopt, true, false},
        {"masked PIN", 0, QStringLiteral("Ox A"), QStringLiteral("******"), std::nullopt, true,
         false},
        {"multi M1", 1, QStringLiteral("Ox A"), QStringLiteral("2222"), QStringLiteral("1111"),
         false, true},
        {"multi M2", 2, QStringLiteral("Ox A"), QStringLiteral("2222"), QStringLiteral("1111"),
         false, true},
    };
    // One row per slot from 1 to 4, with the name label first and the address label second. The
    // numbers follow no pattern: slot 3 uses labels 15 and 1.
    constexpr int kSlotLabels[4][2] = {{13, 12}, {14, 10}, {15, 1}, {16, 7}};
    // The pairing window loads the registry, and with it the windows of the start-up, which read
    // the parameter file: they are loaded first, as at start-up, before the file of each case.
    Forms::Form1();
    for (const Case& c : cases) {
        // File and PIN are put back for each case, because the case before may have changed both.
        testsupport::writeProgramFile(store::kParamFileName, before);
        m_pins->write(store::kPairingPinKey, QStringLiteral("1111"));
        Form20& f20 = Forms::Form20();
        f20.Text3->setText(c.name);
        f20.Text1->setText(c.pin);
        for (int slot = 1; slot <= 4; ++slot) {
            f20.Label1[kSlotLabels[slot - 1][0]].setCaption(QStringLiteral(" 名%1 ").arg(slot));
            f20.Label1[kSlotLabels[slot - 1][1]].setCaption(QStringLiteral("AD:%1").arg(slot));
        }
        g_BT_Link_Mode = c.mode;
        g_BT_Device_Address = QStringLiteral(" 00:11 ");

        Module1::Settings_File_Put();

        const QByteArray after = testsupport::readProgramFile(store::kParamFileName);
        const store::Param_Record r = store::decodeParamRecord(after);
        // The link mode is stored in each case, also when no slot is.
        EXPECT_EQ(r.BT_Link_Mode, c.mode) << c.what;
        EXPECT_EQ(store::readPairingPin(), c.storedPin) << c.what;
        if (c.slotZeroSaved) {
            EXPECT_EQ(r.BT_Device_Name[0].trimmed(), QStringLiteral("Ox A")) << c.what;
            EXPECT_EQ(r.BT_Device_Address[0].trimmed(), QStringLiteral("00:11")) << c.what;
            EXPECT_EQ(after.mid(19308, 16), QByteArray(16, ' ')) << c.what;
            EXPECT_EQ(f20.Label1[17].caption(), QStringLiteral("******")) << c.what;
        } else {
            EXPECT_EQ(r.BT_Device_Name[0], stored.BT_Device_Name[0]) << c.what;
            EXPECT_EQ(r.BT_Device_Address[0], stored.BT_Device_Address[0]) << c.what;
            // A slot that is not saved keeps its old PIN bytes too; they are blanked only together
            // with a save of slot 0.
            EXPECT_EQ(r.BT_Pin[0], stored.BT_Pin[0]) << c.what;
        }
        for (int slot = 1; slot <= 4; ++slot) {
            if (c.multiSlotsSaved) {
                EXPECT_EQ(r.BT_Device_Name[slot].trimmed(), QStringLiteral("名%1").arg(slot));
                EXPECT_EQ(r.BT_Device_Address[slot].trimmed(), QStringLiteral("AD:%1").arg(slot));
            } else {
                EXPECT_EQ(r.BT_Device_Name[slot], stored.BT_Device_Name[slot]) << c.what;
                EXPECT_EQ(r.BT_Device_Address[slot], stored.BT_Device_Address[slot]) << c.what;
            }
            // Saving the names and addresses of slots 1 to 4 does not touch their PIN fields.
            EXPECT_EQ(r.BT_Pin[slot], stored.BT_Pin[slot]) << c.what;
        }
        // Holds for the cases that ignore the typed PIN as well as for the one that stores it.
        EXPECT_FALSE(after.contains("2222")) << c.what;
    }
}

TEST_F(ParamSave, RegistersTheFolderOfTheWindowThatAsks) {
    Forms::Form2().Label55->setCaption(QStringLiteral("main"));
    Forms::Form22().listPage().Label55->setCaption(QStringLiteral(" long "));

    Module1::Settings_File_Put(Module1::FolderLabel::Form22);
    EXPECT_EQ(savedRecord().Selected_Folder.trimmed(), QStringLiteral("long"));
    EXPECT_EQ(g_Selected_Folder, QStringLiteral("long"));

    // Without an argument the caption of Form2 counts again, so the choice of Form22 lasts for one
    // call only.
    Module1::Settings_File_Put();
    EXPECT_EQ(savedRecord().Selected_Folder.trimmed(), QStringLiteral("main"));
    EXPECT_EQ(g_Selected_Folder, QStringLiteral("main"));
}

// A file that cannot be read is not written, and the save says it was not.
TEST_F(ParamSave, AFileThatCannotBeReadIsNotWrittenAndSaidSo) {
    // A folder under the name of the file makes reading it fail. The name is relative, so the test
    // relies on the current folder being the program folder, which the isDir check confirms.
    ASSERT_TRUE(QDir().mkdir(store::kParamFileName));
    g_Spo2_Lower_Line = 88;
    testsupport::NoticeAnswerer notices;

    EXPECT_FALSE(Module1::Settings_File_Put());

    EXPECT_TRUE(QFileInfo(paramPath()).isDir());
    // The record in memory already has the new value although nothing reached the disk.
    EXPECT_EQ(Param_Record.Spo2_Lower_Line, 88);
    EXPECT_EQ(notices.lines,
              QStringList{QStringLiteral("測定パラメータを保存できませんでした。　保存先 ") +
                          g_Program_Folder + QStringLiteral(" を確認し、保存し直して下さい。")});
}

TEST_F(ParamSave, PinOfSlotZeroGoesThroughTheCredentialStoreAndNeverTheFile) {
    // The loader asks the store only while the pairing window is on screen.
    Forms::Form20().show();
    // A file written before the PIN moved to the store still gives its PIN.
    store::Param_Record old;
    old.BT_Pin[0] = QStringLiteral("9999");
    ASSERT_TRUE(store::writeParamFile(paramPath(), old));
    Module1::Settings_File_Get();
    // The credential store is still empty here, so the PIN can only come from the file.
    EXPECT_EQ(g_BT_Pin[0], QStringLiteral("9999"));

    Form20& f20 = Forms::Form20();
    f20.Text3->setText(QStringLiteral("Ox B"));
    f20.Text1->setText(QStringLiteral("1234"));
    g_BT_Link_Mode = 0;
    Module1::Settings_File_Put();
    // One save removes the old PIN from the file and puts the new one into the store, so the load
    // below has to find it there.
    EXPECT_FALSE(testsupport::readProgramFile(store::kParamFileName).contains("9999"));
    EXPECT_FALSE(testsupport::readProgramFile(store::kParamFileName).contains("1234"));
    Module1::Settings_File_Get();
    EXPECT_EQ(g_BT_Pin[0], QStringLiteral("1234"));

    Forms::Form20().Text3->setText(QStringLiteral("Ox B"));
    Forms::Form20().Text1->setText(QStringLiteral("******"));
    Module1::Settings_File_Put();
    Module1::Settings_File_Get();
    // The mask is not taken for a PIN. The stored one is deleted and the file holds blanks, so
    // neither source has anything left to load.
    EXPECT_EQ(g_BT_Pin[0], QString());
    EXPECT_TRUE(m_pins->secrets().empty());
}

TEST_F(ParamSave, ANewMaskAnalysesTheShownLongRecordingAgain) {
    Forms::Form22();
    g_Sample_Interval = 4;
    g_Sample_Count = 600;
    g_Sample_Spo2.assign(602, 0);
    g_Sample_Pulse.assign(602, 0);
    g_Sample_Time.assign(602, QString());
    // 600 samples at 4 s, the last at 2396 s, which is 22:39:56. The times stay clear of midnight,
    // where QTime would wrap to zero.
    for (int k = 0; k < 600; ++k) {
        g_Sample_Spo2[size_t(k)] = 95;
        g_Sample_Pulse[size_t(k)] = 70;
        g_Sample_Time[size_t(k)] = QTime(22, 0).addSecs(4 * k).toString(QStringLiteral("hh:mm:ss"));
    }
    g_Window_Samples = 600;
    g_F22_View_Start = 1;
    g_F22_View_Count = 600;
    g_Range_State = 0;
    g_Data_Mask_Minutes = 0;
    // Saves a mask of 0 first, so that the 2 minutes below are a change against the last saved
    // value.
    Module1::Settings_File_Put();

    // Two minutes at 4 s are 30 samples at each end.
    g_F22_View_Mask = 0;
    g_Data_Mask_Minutes = 2;
    Module1::Settings_File_Put();
    EXPECT_EQ(g_F22_View_Mask, 30);
    EXPECT_EQ(savedRecord().Data_Mask_Minutes, 2);

    // The same minutes again, or no recording: nothing is analysed.
    g_F22_View_Mask = 0;
    Module1::Settings_File_Put();
    EXPECT_EQ(g_F22_View_Mask, 0);
    // Three minutes would be a change, but with no samples in the window there is nothing to
    // analyse. The new value must be saved all the same.
    g_Window_Samples = 0;
    g_Data_Mask_Minutes = 3;
    Module1::Settings_File_Put();
    EXPECT_EQ(g_F22_View_Mask, 0);
    EXPECT_EQ(savedRecord().Data_Mask_Minutes, 3);
}
