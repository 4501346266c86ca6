/*
 * Compares two test records, or two sample files, and lists what differs as a name with both
 * values in text form. For records, each named member goes through detail::Fields, whose overloads
 * treat single values and arrays apart, decide with same() and format with shown(). Sample files
 * are compared by position over the length they share, after their counts. Differences come in the
 * order of comparison, so the first entry is the first that differs, and an empty list means that
 * nothing outside the masked parts does.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cmath>
#include <functional>

#include "store/SampleFile.h"
#include "store/TestRecord.h"

// Two stored files of the same kind compared field by field, by the fields' names in the record
// layouts, so that a test names the first field that differs.
namespace testsupport {

// Both values are kept as text, so that one type serves fields of every kind; `first` comes from
// the first argument of the comparison and `second` from the other.
struct FieldDifference {
    QString field;
    QString first;
    QString second;
};

namespace detail {

// The quotes make an empty text or trailing spaces visible in a failure message, as in "A" against
// "A ".
inline QString shown(const QString& v) {
    return u'"' + v + u'"';
}
// 17 significant digits tell any two different doubles apart: 0.1 prints as 0.10000000000000001.
// With fewer, two values found different could print alike.
inline QString shown(double v) {
    return QString::number(v, 'g', 17);
}
inline QString shown(qint16 v) {
    return QString::number(v);
}
// A field of another integer type, such as qint64, needs its own overload, because its conversions
// to double, qint16 and qint32 rank equally and the call would be ambiguous. New overloads must
// stand above Fields: its templates would not find ones for built-in types or QString declared
// further down.
inline QString shown(qint32 v) {
    return QString::number(v);
}

template <typename T>
bool same(const T& a, const T& b) {
    return a == b;
}
// Preferred to the template for doubles. NaN is unequal to itself, so without the second test two
// records that both hold NaN in a field would be reported as different. There is no tolerance
// otherwise, and 0.0 equals -0.0.
inline bool same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Holds references only, so the mask and the result list must outlive it.
struct Fields {
    const QStringList& masked;
    QList<FieldDifference>& out;
    template <typename T>
    void field(const char* name, const T& a, const T& b) {
        // The mask is matched by the whole name, case included; a misspelt entry masks nothing and
        // raises no error.
        if (!masked.contains(QLatin1String(name)) && !same(a, b)) {
            out.append({QLatin1String(name), shown(a), shown(b)});
        }
    }
    // Being the more specialised overload, this one is chosen for std::array members, which are
    // then compared element by element instead of as a whole.
    template <typename T, std::size_t N>
    void field(const char* name, const std::array<T, N>& a, const std::array<T, N>& b) {
        // The bare field name masks the whole array. An entry with an index, in the form used for
        // reporting below, matches nothing.
        if (masked.contains(QLatin1String(name))) {
            return;
        }
        for (std::size_t i = 0; i < N; ++i) {
            if (!same(a[i], b[i])) {
                // The index counts from 0, so a difference in the fourth element is reported as
                // the name followed by (3), and each differing element gets its own entry.
                out.append({QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i), shown(a[i]),
                            shown(b[i])});
            }
        }
    }
};

}  // namespace detail

// Every field of two records that differs, in file order; fields named in `masked` (time stamps,
// keys) are left out.
inline QList<FieldDifference> testRecordDifferences(const store::Test_Record& a,
                                                    const store::Test_Record& b,
                                                    const QStringList& masked) {
    QList<FieldDifference> out;
    detail::Fields f{masked, out};
// The member's identifier becomes the reported name and the one looked up in `masked`, so renaming
// a member of the record also changes what the masks must say. The list is kept by hand: a member
// added to Test_Record is compared only once it has a line here, and the place of that line sets
// its place in the result.
#define PEDION_FIELD(name) f.field(#name, a.name, b.name);
    PEDION_FIELD(Patient_Name)
    PEDION_FIELD(Patient_ID)
    PEDION_FIELD(Department)
    PEDION_FIELD(Doctor)
    PEDION_FIELD(Weight)
    PEDION_FIELD(Height)
    PEDION_FIELD(Sex)
    PEDION_FIELD(Birth_Era)
    PEDION_FIELD(Device_Model)
    PEDION_FIELD(Device_Serial)
    PEDION_FIELD(Reception_Date)
    PEDION_FIELD(Birth_Year)
    PEDION_FIELD(Birth_Month)
    PEDION_FIELD(Birth_Day)
    PEDION_FIELD(Test_Date)
    PEDION_FIELD(End_Date)
    PEDION_FIELD(Start_Time)
    PEDION_FIELD(End_Time)
    PEDION_FIELD(Measure_Time)
    PEDION_FIELD(Sample_Count)
    PEDION_FIELD(Age)
    PEDION_FIELD(Comment)
    PEDION_FIELD(File_Key)
    PEDION_FIELD(Spo2_Base_Line)
    PEDION_FIELD(Std_Line_Offset)
    PEDION_FIELD(Std_Line_Mode)
    PEDION_FIELD(Rest_Marker_Count)
    PEDION_FIELD(Rest_Marker_Start)
    PEDION_FIELD(Rest_Marker_End)
    PEDION_FIELD(Axis_Spo2_Top)
    PEDION_FIELD(Axis_Pulse_Top)
    PEDION_FIELD(Axis_Spo2_Bottom)
    PEDION_FIELD(Axis_Pulse_Bottom)
    PEDION_FIELD(Saved_Window_First)
    PEDION_FIELD(Saved_Window_Samples)
    PEDION_FIELD(View_Spo2_Top)
    PEDION_FIELD(View_Pulse_Top)
    PEDION_FIELD(View_Spo2_Bottom)
    PEDION_FIELD(View_Pulse_Bottom)
    PEDION_FIELD(View_Window_First)
    PEDION_FIELD(View_Sample_Count)
    PEDION_FIELD(Spo2_Mean)
    PEDION_FIELD(Spo2_Mean_First)
    PEDION_FIELD(Graph_Kind)
    PEDION_FIELD(Graph_Spare_1)
    PEDION_FIELD(Graph_Spare_2)
    PEDION_FIELD(Graph_Date)
    PEDION_FIELD(Order_No)
    PEDION_FIELD(FVC)
    PEDION_FIELD(FEV1)
    PEDION_FIELD(Pct_FEV1)
    PEDION_FIELD(MRC_Scale)
    PEDION_FIELD(GOLD_Stage)
    PEDION_FIELD(Smoking_Per_Day)
    PEDION_FIELD(Smoking_Years)
    PEDION_FIELD(Walk_Distance)
    PEDION_FIELD(Break_1_Time)
    PEDION_FIELD(Break_1_Length)
    PEDION_FIELD(Break_2_Time)
    PEDION_FIELD(Break_2_Length)
    PEDION_FIELD(Break_3_Time)
    PEDION_FIELD(Break_3_Length)
    PEDION_FIELD(Therapist)
    PEDION_FIELD(Break_4_Time)
    PEDION_FIELD(Break_4_Length)
    PEDION_FIELD(Interval_Sec)
    PEDION_FIELD(Auto_Scale)
    PEDION_FIELD(Pre_Rest_Samples)
    PEDION_FIELD(Post_Rest_Samples)
    PEDION_FIELD(Pre_Rest_Shortfall)
    PEDION_FIELD(Borg_Chest_Old)
    PEDION_FIELD(Diagnosis)
    PEDION_FIELD(O2_Flow)
    PEDION_FIELD(O2_Use)
    PEDION_FIELD(Bp_Pre_Systolic)
    PEDION_FIELD(Bp_Pre_Diastolic)
    PEDION_FIELD(Bp_Walk_Systolic)
    PEDION_FIELD(Bp_Walk_Diastolic)
    PEDION_FIELD(Bp_Post_Systolic)
    PEDION_FIELD(Bp_Post_Diastolic)
    PEDION_FIELD(Tail_Shortfall)
    PEDION_FIELD(Past_Test_State)
    PEDION_FIELD(Past_File_Key)
    PEDION_FIELD(Past_File_Name)
    PEDION_FIELD(Spo2_Recovery_Ref)
    PEDION_FIELD(Pulse_Recovery_Ref)
    PEDION_FIELD(Spo2_Recovery_Value)
    PEDION_FIELD(Pulse_Recovery_Value)
    PEDION_FIELD(Pulse_Recovery_Time)
    PEDION_FIELD(Spo2_Recovery_Time)
    PEDION_FIELD(Pre_Rest_Minutes)
    PEDION_FIELD(Walk_Minutes)
    PEDION_FIELD(Post_Rest_Minutes)
    PEDION_FIELD(Walk_Start_Offset)
    PEDION_FIELD(Protocol_Code)
    PEDION_FIELD(Item_1)
    PEDION_FIELD(Item_2)
    PEDION_FIELD(Walk_Start_Clock)
    PEDION_FIELD(Walk_Stop_Sample)
    PEDION_FIELD(Live_Start_Flag)
    PEDION_FIELD(Borg_Scale_Max)
    PEDION_FIELD(Walk_Stop_Text)
    PEDION_FIELD(Lap_Time_1)
    PEDION_FIELD(Lap_Time_2)
    PEDION_FIELD(Lap_Time_3)
    PEDION_FIELD(Lap_Time_4)
    PEDION_FIELD(Lap_Form)
    PEDION_FIELD(Walk_Start_Text)
    PEDION_FIELD(Item_3)
    PEDION_FIELD(Item_4)
    PEDION_FIELD(Item_5)
    PEDION_FIELD(Item_6)
    PEDION_FIELD(Lap_Time_5)
    PEDION_FIELD(Lap_Time_6)
    PEDION_FIELD(Lap_Time_7)
    PEDION_FIELD(Lap_Time_8)
    PEDION_FIELD(Lap_Time_9)
    PEDION_FIELD(Lap_Time_10)
    PEDION_FIELD(Borg_Chest)
    PEDION_FIELD(Lap_Length)
    PEDION_FIELD(Ref_Distance_Formula)
    PEDION_FIELD(Show_Ref_Distance)
    PEDION_FIELD(Distance_Lap_Comment)
    PEDION_FIELD(Recovery_Comment)
    PEDION_FIELD(Walk_Graph_Source)
    PEDION_FIELD(Baseline_Method)
    PEDION_FIELD(Blood_Gas_pH)
    PEDION_FIELD(Blood_Gas_PaO2)
    PEDION_FIELD(Blood_Gas_PaCO2)
    PEDION_FIELD(Lap_Time_11)
    PEDION_FIELD(Lap_Time_12)
    PEDION_FIELD(Lap_Time_13)
    PEDION_FIELD(Lap_Time_14)
    PEDION_FIELD(Lap_Time_15)
    PEDION_FIELD(Lap_Time_16)
    PEDION_FIELD(Lap_Time_17)
    PEDION_FIELD(Lap_Time_18)
    PEDION_FIELD(Lap_Time_19)
    PEDION_FIELD(Lap_Time_20)
    PEDION_FIELD(Lap_Time_21)
    PEDION_FIELD(Lap_Time_22)
    PEDION_FIELD(Lap_Time_23)
    PEDION_FIELD(Lap_Time_24)
    PEDION_FIELD(Lap_Time_25)
    PEDION_FIELD(Lap_Time_26)
    PEDION_FIELD(Lap_Time_27)
    PEDION_FIELD(Lap_Time_28)
    PEDION_FIELD(Lap_Time_29)
    PEDION_FIELD(Lap_Time_30)
    PEDION_FIELD(Target_HR_Comment)
    PEDION_FIELD(Mark_Samples)
    PEDION_FIELD(RT_Pre_Rest_Min)
    PEDION_FIELD(RT_Walk_Min)
    PEDION_FIELD(RT_Post_Rest_Min)
    PEDION_FIELD(RT_Interval_Sec)
    PEDION_FIELD(RT_Patient_File)
    PEDION_FIELD(RT_Rest_Start_Sec)
    PEDION_FIELD(RT_Rest_End_Sec)
    PEDION_FIELD(RT_Rest_Start_Text)
    PEDION_FIELD(RT_Rest_Length_Text)
    PEDION_FIELD(RT_Comment_Sec)
    PEDION_FIELD(RT_Lap_Text)
    PEDION_FIELD(RT_Stop_Sec)
    PEDION_FIELD(RT_Stop_After_Walk_Start)
    PEDION_FIELD(RT_Walk_Time_Code)
    PEDION_FIELD(RT_Stop_Remaining)
    PEDION_FIELD(RT_Borg_Chest)
    PEDION_FIELD(RT_Test_Date)
    PEDION_FIELD(RT_Rest_Start_Time)
    PEDION_FIELD(RT_Walk_Start_Time)
    PEDION_FIELD(RT_Walk_End_Time)
    PEDION_FIELD(RT_Continued_End_Time)
    PEDION_FIELD(RT_Last_Tick_Time)
    PEDION_FIELD(RT_Elapsed_Sec)
    PEDION_FIELD(RT_Wait_Sec)
    PEDION_FIELD(RT_Comment)
    PEDION_FIELD(RT_O2_Flow)
    PEDION_FIELD(RT_O2_Use)
    PEDION_FIELD(RT_Walk_Remainder)
    PEDION_FIELD(RT_Walk_Distance)
    PEDION_FIELD(RT_File_Key)
    PEDION_FIELD(Reserved_9042)
    PEDION_FIELD(Reserved_9044)
    PEDION_FIELD(Item_7)
    PEDION_FIELD(Item_8)
    PEDION_FIELD(Item_9)
    PEDION_FIELD(Item_10)
    PEDION_FIELD(Break_5_Time)
    PEDION_FIELD(Break_5_Length)
    PEDION_FIELD(Item_11)
    PEDION_FIELD(Item_12)
    PEDION_FIELD(Item_13)
    PEDION_FIELD(Item_14)
    PEDION_FIELD(Item_15)
    PEDION_FIELD(Item_16)
    PEDION_FIELD(Item_17)
    PEDION_FIELD(Item_18)
    PEDION_FIELD(Item_19)
    PEDION_FIELD(Item_20)
    PEDION_FIELD(Borg_Legs)
    PEDION_FIELD(RT_Borg_Legs)
    PEDION_FIELD(RT_Summary_Text)
    PEDION_FIELD(Window_First)
#undef PEDION_FIELD
    return out;
}

// Every sample of two sample files that differs, by its index; the sample's clock time is left
// out where `maskTimes` holds (a live test's clock).
inline QList<FieldDifference> sampleDifferences(const store::SampleFileContent& a,
                                                const store::SampleFileContent& b, bool maskTimes) {
    QList<FieldDifference> out;
    // Different counts do not end the comparison. With 3 samples against 5, the count is reported
    // and samples 0 to 2 are still compared.
    if (a.samples.size() != b.samples.size()) {
        out.append({QStringLiteral("sample count"), QString::number(a.samples.size()),
                    QString::number(b.samples.size())});
    }
    // Keeps the index inside both files. If one is empty, the loop does not run and the count is
    // the only difference reported.
    const std::size_t n = std::min(a.samples.size(), b.samples.size());
    for (std::size_t i = 0; i < n; ++i) {
        const store::Sample_Record& x = a.samples[i];
        const store::Sample_Record& y = b.samples[i];
        // Works on texts, so callers format numbers first. The index in the name counts from 0, as
        // in "sample 12 Pulse".
        const auto differs = [&](const char* name, const QString& p, const QString& q) {
            if (p != q) {
                out.append({QStringLiteral("sample %1 %2").arg(i).arg(QLatin1String(name)), p, q});
            }
        };
        differs("Spo2", QString::number(x.Spo2), QString::number(y.Spo2));
        differs("Pulse", QString::number(x.Pulse), QString::number(y.Pulse));
        // Only the clock time is masked; the order and the other values of the samples still have
        // to agree.
        if (!maskTimes) {
            differs("Time", x.Time, y.Time);
        }
        // Where the samples carry the index of the file's last one, as writeStoredPair stores it,
        // files of different length differ here in each shared sample. With 3 samples against 5,
        // otherwise alike, the values are 2 and 4, which gives three entries besides the one for
        // the count.
        differs("Last_Index", QString::number(x.Last_Index), QString::number(y.Last_Index));
    }
    return out;
}

}  // namespace testsupport
