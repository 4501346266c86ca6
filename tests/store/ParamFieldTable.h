/*
 * Builds parameter record files for tests from a table of fields, and gives the values to expect
 * when such a file is read. filledRecord walks the table and writes numberFor or textFor at each
 * element's offset; a test walks the same table, reads the decoded record through each field's
 * accessor and compares it with the same two functions. The position of a field in the table is
 * the key that ties both sides together.
 */
#pragma once

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>
#include <functional>
#include <stdexcept>
#include <vector>

#include "store/ParamRecord.h"
#include "store/RecordIO.h"

// The layout of the parameter record written out independently of the record code: every
// field with its offset, element width, element count and the code that writes it, so that tests
// can build files byte by byte and say which bytes a writer may change.
namespace paramtable {

// Selects the write call in filledRecord and tells which of a field's two accessors is set.
enum class Kind { I16, I32, Text };
// The code that writes a field. In the table, Guide stands for the pretest guide text alone and
// Nobody for RT_Screen_Size, while Lists covers the name lists, the walk comments and the prompts.
enum class Owner { Saver, Lists, Guide, Nobody };

// One row of the layout. Check kind before calling an accessor: number is empty for Text and text
// is empty for the numeric kinds, and calling an empty std::function throws
// std::bad_function_call.
struct Field {
    const char* name;
    // Counted in bytes from the start of the record. Element i begins at offset + i * width, so
    // Borg_Words[3] is at 18154 + 3 * 20 = 18214.
    int offset;
    Kind kind;
    int width;  // bytes of one element
    // 1 for a field that is not an array; the field ends before offset + width * count.
    int count;
    Owner owner;
    // Takes the record and the element index, and widens 16-bit values so that both numeric kinds
    // compare as qint32. Fields that are not arrays ignore the index.
    std::function<qint32(const store::Param_Record&, int)> number;
    std::function<QString(const store::Param_Record&, int)> text;
};

// clang-format off
#define PT_I16(F, OFF, OWN) {#F, OFF, Kind::I16, 2, 1, Owner::OWN, \
    [](const store::Param_Record& r, int) { return qint32(r.F); }, {}}
// #F turns the member's name into the row's name while the lambda uses the member itself, so a
// misspelt or renamed member fails to compile instead of leaving a wrong row.
#define PT_I16S(F, OFF, N, OWN) {#F, OFF, Kind::I16, 2, N, Owner::OWN, \
    [](const store::Param_Record& r, int i) { return qint32(r.F[i]); }, {}}
// Elements are four bytes wide here: the 21 of Sound_Volume run from 15634 to 15634 + 84 = 15718,
// where Sound_Slider_Pct begins.
#define PT_I32S(F, OFF, N, OWN) {#F, OFF, Kind::I32, 4, N, Owner::OWN, \
    [](const store::Param_Record& r, int i) { return r.F[i]; }, {}}
// The empty braces come first because number stands before text in Field; swapping them would put
// the accessor in the wrong member.
#define PT_TEXT(F, OFF, W, OWN) {#F, OFF, Kind::Text, W, 1, Owner::OWN, \
    {}, [](const store::Param_Record& r, int) { return r.F; }}
// W is the width of one element in bytes, not in characters. Department_Names has 31 elements of
// 20 bytes from 12 on and so ends at 632, where Therapist_Names begins.
#define PT_TEXTS(F, OFF, W, N, OWN) {#F, OFF, Kind::Text, W, N, Owner::OWN, \
    {}, [](const store::Param_Record& r, int i) { return r.F[i]; }}
// clang-format on

inline const std::vector<Field>& fields() {
    // Built on the first call and kept until the program ends, so references into it stay valid.
    // Gaps between rows are reserved bytes: Std_Line_Mode ends at 6 and Report_Monochrome begins
    // at 10, which leaves 6 to 9 reserved. A new row in the middle changes the test values of all
    // rows behind it, which does no harm as long as writer and checker both take them from this
    // table.
    static const std::vector<Field> table = {
        PT_I16(Spo2_Base_Line, 0, Saver),
        PT_I16(Std_Line_Offset, 2, Saver),
        PT_I16(Std_Line_Mode, 4, Saver),
        PT_I16(Report_Monochrome, 10, Saver),
        PT_TEXTS(Department_Names, 12, 20, 31, Lists),
        PT_TEXTS(Therapist_Names, 632, 20, 31, Lists),
        PT_TEXTS(Doctor_Names, 1252, 20, 31, Lists),
        PT_TEXTS(Diagnosis_Names, 1872, 20, 31, Lists),
        PT_I16(Spare_Flag_1, 2492, Saver),
        PT_TEXT(Facility_Name, 2494, 40, Saver),
        PT_I16(Spare_Flag_2, 3422, Saver),
        PT_I16(Print_Display_Choice, 3424, Saver),
        PT_I16(Pdf_Confirm, 3426, Saver),
        PT_I16(Print_Line_Width, 3428, Saver),
        PT_I16(Print_Line_Width_2, 3430, Saver),
        PT_I16(Print_Line_Width_3, 3432, Saver),
        PT_I16(Print_Line_Width_4, 3434, Saver),
        PT_TEXT(Walk_Start_Offset, 3438, 10, Saver),
        PT_I16(Start_By_Time, 3448, Saver),
        PT_I16(Sensor_Setting, 3450, Saver),
        PT_I16(List_Thinning, 3452, Saver),
        PT_TEXT(Pre_Rest_Minutes, 3454, 10, Saver),
        PT_TEXT(Walk_Minutes, 3464, 10, Saver),
        PT_TEXT(Post_Rest_Minutes, 3474, 10, Saver),
        PT_I16(Borg_Chest_Display, 3484, Saver),
        PT_TEXT(Report1_Header, 3496, 50, Saver),
        PT_I16(Baseline_Method, 3588, Saver),
        PT_I16(Borg_Scale_Max, 3590, Saver),
        PT_TEXT(Lap_Length, 3592, 10, Saver),
        PT_I16(Lap_Measure_Form, 3634, Saver),
        PT_I16(Std_Scale_Spo2_High, 3636, Saver),
        PT_I16(Std_Scale_Spo2_Low, 3638, Saver),
        PT_I16(Std_Scale_Pulse_High, 3640, Saver),
        PT_I16(Std_Scale_Pulse_Low, 3642, Saver),
        PT_I16(Distance_Formula, 3644, Saver),
        PT_I16(Show_Recovery_Markers, 3646, Saver),
        PT_TEXT(Std_Lap_Time_Male, 3758, 10, Saver),
        PT_TEXT(Std_Distance_Male_Upper, 3768, 10, Saver),
        PT_TEXT(Std_Distance_Male_Lower, 3778, 10, Saver),
        PT_TEXT(Recovery_Report_Header, 3788, 50, Saver),
        PT_TEXT(Lap_Report_Header, 3838, 50, Saver),
        PT_TEXT(Target_HR_Report_Header, 3888, 50, Saver),
        PT_I16(Show_Ref_Distance, 3938, Saver),
        PT_TEXT(Selected_Folder, 3942, 100, Saver),
        PT_I16S(Report_Checks, 4042, 30, Saver),
        PT_TEXT(Ref_Dist_Formula_Male, 4102, 100, Saver),
        PT_I16(Spo2_Upper_Line, 4202, Saver),
        PT_I16(Spo2_Lower_Line, 4204, Saver),
        PT_I16(Pulse_Upper_Line, 4206, Saver),
        PT_I16(Pulse_Lower_Line, 4208, Saver),
        PT_I16(Show_Spo2_Upper_Line, 4210, Saver),
        PT_I16(Show_Spo2_Lower_Line, 4212, Saver),
        PT_I16(Show_Pulse_Upper_Line, 4214, Saver),
        PT_I16(Show_Pulse_Lower_Line, 4216, Saver),
        PT_I16(Show_Spo2_Base_Line, 4218, Saver),
        PT_I16(Show_Recovery_Ref_Lines, 4220, Saver),
        PT_TEXT(Rt_Clock_Correction, 4222, 20, Saver),
        PT_I16(Rt_Capture_Interval, 4242, Saver),
        PT_I16(Walk_Report_Layout, 4244, Saver),
        PT_TEXTS(Walk_Comments, 4246, 200, 21, Lists),
        PT_TEXTS(Walk_Prompts_1, 8446, 200, 21, Lists),
        PT_I16(Walk_Prompt_Text_Mode, 12646, Saver),
        PT_TEXT(Pretest_Guide_Text, 12648, 2000, Guide),
        PT_I16(Area_Drop_Range_1, 14748, Saver),
        PT_I16(Area_Drop_Range_2, 14750, Saver),
        PT_I16(Std_Speed_Unit, 14752, Saver),
        PT_TEXT(Std_Speed_Kmh_Male, 14754, 10, Saver),
        PT_TEXT(Std_Speed_Mmin_Male, 14764, 10, Saver),
        PT_I16(Lap_Dual_Display, 14774, Saver),
        PT_I16(Lap_Display_Mode, 14776, Saver),
        PT_I16(Show_Comment_Mark, 14778, Saver),
        PT_I16(Walk_Stop_Mode, 14780, Saver),
        PT_I16(Desat_Count1_Limit, 14782, Saver),
        PT_I16(Desat_Width, 14784, Saver),
        PT_I16(Desat_Count2_Limit, 14786, Saver),
        PT_I16(Spo2_Drop_1, 14788, Saver),
        PT_I16(Desat_Graph_Scale_Max, 14790, Saver),
        PT_I16(Spo2_Drop_2, 14792, Saver),
        PT_I16(Spo2_Drop_3, 14794, Saver),
        PT_I16(Pulse_Rise_1, 14796, Saver),
        PT_I16(Pulse_Rise_2, 14798, Saver),
        PT_I16(Pulse_Rise_3, 14800, Saver),
        PT_I16(Spo2_Ref_1, 14802, Saver),
        PT_I16(Pulse_Ref_1, 14804, Saver),
        PT_I16(Desat_Width_Auto, 14806, Saver),
        PT_I16(Data_Mask_Minutes, 14808, Saver),
        PT_TEXT(Trend_Report_Header, 14810, 50, Saver),
        PT_TEXTS(Free_Item_Names, 14860, 20, 18, Saver),
        PT_I16S(Free_Item_Kind, 15220, 41, Saver),
        PT_I16(Borg_Leg_Display, 15302, Saver),
        PT_I16(Screen_Mode, 15304, Saver),
        PT_I16(RT_Screen_Size, 15306, Nobody),
        PT_TEXT(Patient_Report_Header, 15308, 50, Saver),
        PT_TEXT(Distance_Report_Header, 15358, 50, Saver),
        PT_TEXT(Report2_Header, 15408, 50, Saver),
        PT_TEXT(Spare_Report_Header, 15458, 50, Saver),
        PT_I16(Menu_Screen_Mode, 15508, Saver),
        PT_I16(Report_Group, 15510, Saver),
        PT_I16(Lap_Auto_Start, 15512, Saver),
        PT_I16(Run_Mode, 15514, Saver),
        PT_I16(Walk_Wait_At_Start, 15516, Saver),
        PT_I16(Retry_Window_Sec, 15518, Saver),
        PT_I16(Auto_Stop_Off, 15520, Saver),
        PT_I16(Stop_After_Recovery, 15522, Saver),
        PT_I16(Continuous_Hours, 15524, Saver),
        PT_I16(Lap_Timing_Off, 15526, Saver),
        PT_I16(Rest_Timing_Off, 15528, Saver),
        PT_I16(Borg_Chest_Mode, 15530, Saver),
        PT_I16(Borg_Chest_Chime, 15532, Saver),
        PT_I16(Borg_Legs_Mode, 15534, Saver),
        PT_I16(Borg_Legs_Chime, 15536, Saver),
        PT_I16(File_Join_Limit, 15538, Saver),
        PT_I16(BT_Adapter_Off, 15540, Saver),
        PT_I16(Start_Mat_On, 15542, Saver),
        PT_I16(Alarm_Wait_Sec, 15544, Saver),
        PT_I16(Rx_Error_Wait_Sec, 15546, Saver),
        PT_I16(Display_Interval_Sec, 15548, Saver),
        PT_I16(Comm_Interval_Sec, 15550, Saver),
        PT_I16(Mat_Com_Port, 15552, Saver),
        PT_I16(Mat_Stop_Bits, 15554, Saver),
        PT_I16(Mat_Data_Bits, 15556, Saver),
        PT_I16(Mat_Parity, 15558, Saver),
        PT_I16(Mat_Baud, 15560, Saver),
        PT_I16(Rx_Threshold, 15562, Saver),
        PT_I16(Rx_Data_Format, 15564, Saver),
        PT_I16(Rx_Maker_Kind, 15566, Saver),
        PT_I16(Alarm1_Off, 15568, Saver),
        PT_I16(Pulse_Sound_Off, 15570, Saver),
        PT_TEXT(Alarm1_Sound_File, 15572, 20, Saver),
        PT_TEXT(Alarm2_Sound_File, 15592, 20, Saver),
        PT_TEXT(Pulse_Sound_File, 15612, 20, Saver),
        PT_I16(Walk_Data_Import_Mode, 15632, Saver),
        PT_I32S(Sound_Volume, 15634, 21, Saver),
        PT_I16S(Sound_Slider_Pct, 15718, 21, Saver),
        PT_I16S(Sound_Off, 15760, 21, Saver),
        PT_I16(Show_Pretest_Guide, 15802, Saver),
        PT_TEXTS(Walk_Prompts_2, 15804, 200, 11, Lists),
        PT_I16S(Borg_Input_Minutes, 18004, 75, Saver),
        PT_TEXTS(Borg_Words, 18154, 20, 23, Saver),
        PT_I16(Borg_Auto_Popup, 18614, Saver),
        PT_TEXT(Std_Distance_Female_Upper, 18616, 10, Saver),
        PT_TEXT(Std_Distance_Female_Lower, 18626, 10, Saver),
        PT_TEXTS(BT_Device_Name, 18636, 60, 5, Saver),
        PT_TEXTS(BT_Device_Address, 18936, 60, 5, Saver),
        PT_I16(BT_Link_Mode, 19236, Saver),
        PT_TEXT(Std_Speed_Kmh_Female, 19238, 10, Saver),
        PT_TEXT(Std_Speed_Mmin_Female, 19248, 10, Saver),
        PT_TEXT(Std_Lap_Time_Female, 19258, 10, Saver),
        PT_TEXT(Free_Item_Name_1, 19268, 20, Saver),
        PT_TEXT(Free_Item_Name_2, 19288, 20, Saver),
        PT_TEXTS(BT_Pin, 19308, 16, 5, Saver),
        PT_TEXT(Ref_Dist_Formula_Female, 19390, 100, Saver),
        PT_I16(Walk_Start_Mode, 19490, Saver),
        PT_I16(Spo2_Ref_2, 19492, Saver),
        PT_I16(Pulse_Ref_2, 19494, Saver),
    };
    return table;
}

#undef PT_I16
#undef PT_I16S
#undef PT_I32S
#undef PT_TEXT
#undef PT_TEXTS

// Finds a row by its member name with a linear search. The reference points into the static table,
// so callers may keep it.
inline const Field& field(const char* name) {
    for (const Field& f : fields()) {
        // Both sides become QString because comparing the char pointers would compare addresses,
        // not text.
        if (QString::fromLatin1(f.name) == QString::fromLatin1(name)) {
            return f;
        }
    }
    // A mistyped name stops the test here instead of handing back some other field's offset.
    throw std::out_of_range(name);
}

// The value a test file gives element i of field number f: distinct for every element.
inline qint32 numberFor(int f, int i, Kind kind) {
    // The factors keep elements apart: two of them could share a value only with indexes 131
    // apart, and the longest array has 75 elements. Field 100, element 1 gives 13107.
    const qint32 n = f * 131 + i * 7;
    // For 13107 the 16-bit value is 13107 - 30000 = -16893, and the remainder keeps any result
    // between -30000 and 29999. The 32-bit value is 13107 * 1009 - 400000 = 12824963, which needs
    // more than two bytes, so a field read with the wrong width shows up.
    return kind == Kind::I32 ? n * 1009 - 400000 : qint16(n % 60000 - 30000);
}
// The text must fit its width, or it would not read back whole. The tag has at most three digits,
// a dash and two digits, which fits the 10-byte fields; the two full-width characters add four
// bytes, which still fits 20.
inline QString textFor(int f, int i, int width) {
    const QString tag = QStringLiteral("%1-%2").arg(f).arg(i);
    // Wider fields carry full-width characters too, so that byte and character counts differ.
    return width >= 20 ? QStringLiteral("項目") + tag : tag;
}

// Record bytes with every field set to its own value and every reserved byte random.
inline QByteArray filledRecord(quint32 seed) {
    // The same seed gives the same bytes, so a failure can be repeated and a test may build the
    // record twice to compare.
    QByteArray bytes(store::kParamRecordLength, '\0');
    QRandomGenerator rng(seed);
    // The random fill must come before the fields. It covers the whole record, and what the fields
    // don't overwrite afterwards is the reserved part, where a writer that clears or moves bytes
    // gives itself away.
    for (char& b : bytes) {
        b = static_cast<char>(rng.bounded(256));
    }
    store::RecordWriter w(bytes);
    // f is the table index that expecting code must pass to numberFor and textFor again.
    for (int f = 0; f < int(fields().size()); ++f) {
        const Field& field = fields()[f];
        for (int i = 0; i < field.count; ++i) {
            // The last of the 75 Borg_Input_Minutes lands at 18004 + 74 * 2 = 18152, the two bytes
            // just before Borg_Words.
            const int at = field.offset + i * field.width;
            switch (field.kind) {
                case Kind::I16:
                    // numberFor already keeps this kind within 16 bits, so the cast loses nothing.
                    w.setI16(at, qint16(numberFor(f, i, field.kind)));
                    break;
                case Kind::I32:
                    w.setI32(at, numberFor(f, i, field.kind));
                    break;
                case Kind::Text:
                    w.setText(at, field.width, textFor(f, i, field.width));
                    break;
            }
        }
    }
    return bytes;
}

}  // namespace paramtable
