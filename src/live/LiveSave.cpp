#include "live/LiveSave.h"

#include <QFileInfo>

#include "platform/Dora.h"
#include "shell/Globals.h"
#include "store/Globals.h"
#include "store/ParamGlobals.h"
#include "store/ParamRecord.h"
#include "store/TestFileNames.h"
#include "store/TimeText.h"

namespace live {

namespace {

using store::trimBlanks;

// Bounds the search for a free key; a second per step, an hour of saves of one name.
constexpr int kKeySteps = 3600;

void setText(QString& field, const QString& value) {
    field = trimBlanks(value);
}

void setBorg(double& field, const QString& box) {
    bool ok = false;
    const QString text = trimBlanks(box).isEmpty() ? QStringLiteral("0") : trimBlanks(box);
    const double value = text.toDouble(&ok);
    if (ok) {
        field = value;
    }
}

}  // namespace

int liveSpanSeconds(const QString& startDate, const QString& startTime, const QString& endDate,
                    const QString& endTime) {
    using platform::dora::JDate2Num;
    using platform::dora::Time2Num;
    const int days = JDate2Num(endDate) - JDate2Num(startDate);
    const int seconds = Time2Num(endTime) - Time2Num(startTime);
    if (days == 0) {
        return seconds;
    }
    return days == 1 ? seconds + 86400 : 0;
}

int liveLastIndex(int spanSec, int interval) {
    if (interval <= 0) {
        return spanSec;
    }
    return store::roundHalfEven(double(spanSec) / interval);
}

std::vector<store::Sample_Record> liveSampleRecords(const LiveSeriesRef& series, int lastIndex,
                                                    int interval,
                                                    std::optional<int> generatedStart) {
    std::vector<store::Sample_Record> records;
    if (lastIndex < 0) {
        return records;
    }
    records.reserve(std::size_t(lastIndex) + 1);
    int clock = generatedStart.value_or(0);
    for (int k = 0; k <= lastIndex; ++k) {
        store::Sample_Record r;
        const auto at = std::size_t(k);
        r.Spo2 = at < series.spo2.size() ? qint16(series.spo2[at]) : 0;
        r.Pulse = at < series.pulse.size() ? qint16(series.pulse[at]) : 0;
        if (generatedStart) {
            r.Time = platform::dora::Num2Time(clock);
            clock += interval;
            if (clock > 86400) {
                clock -= 86400;
            }
        } else if (at < series.time.size()) {
            r.Time = store::formatTimeText(trimBlanks(series.time[at]));
        }
        r.Last_Index = lastIndex;
        records.push_back(r);
    }
    return records;
}

LiveFileName freeLiveFileName(const QString& folder, const QString& patientName,
                              const QDateTime& when) {
    const QString name = trimBlanks(patientName);
    LiveFileName out;
    for (int step = 0; step < kKeySteps; ++step) {
        out.key = store::fileKeyText(when.addSecs(step));
        out.baseName = store::testBaseName(name, out.key);
        if (!QFileInfo::exists(store::recordFilePath(folder, out.baseName)) &&
            !QFileInfo::exists(store::sampleFilePath(folder, out.baseName))) {
            return out;
        }
    }
    return out;
}

void setLiveRecordFields(store::Test_Record& r, const store::ShownTestFields& f,
                         const LiveRecordTexts& t) {
    r.RT_Walk_Remainder = g_Walk_Remainder;
    setText(r.Patient_ID, f.patientId);
    setText(r.Order_No, f.orderNo);
    r.Patient_Name = t.patientName;
    r.Department = f.department;
    r.Doctor = f.doctor;
    r.Therapist = f.therapist;
    setText(r.Weight, f.weight);
    setText(r.Height, f.height);
    r.Sex = qint16(g_Sex);
    r.Birth_Era = qint16(g_Birth_Era);
    setText(r.Device_Model, f.deviceModel);
    setText(r.Device_Serial, f.deviceSerial);
    r.Interval_Sec = qint16(g_Comm_Interval_Sec);
    setText(r.Birth_Year, f.birthYear);
    setText(r.Birth_Month, f.birthMonth);
    setText(r.Birth_Day, f.birthDay);
    setText(r.Age, f.age);
    setText(r.FVC, f.fvc);
    setText(r.FEV1, f.fev1);
    setText(r.Pct_FEV1, f.pctFev1);
    setText(r.MRC_Scale, f.mrcScale);
    setText(r.GOLD_Stage, f.goldStage);
    setText(r.Smoking_Per_Day, f.smokingPerDay);
    setText(r.Smoking_Years, f.smokingYears);
    setText(r.Walk_Distance, f.walkDistance);
    QString* breaks[] = {&r.Break_1_Time, &r.Break_1_Length, &r.Break_2_Time, &r.Break_2_Length,
                         &r.Break_3_Time, &r.Break_3_Length, &r.Break_4_Time, &r.Break_4_Length,
                         &r.Break_5_Time, &r.Break_5_Length};
    for (int i = 0; i < 10; ++i) {
        setText(*breaks[i], f.breaks[i]);
    }
    QString* laps[] = {
        &r.Lap_Time_1,  &r.Lap_Time_2,  &r.Lap_Time_3,  &r.Lap_Time_4,  &r.Lap_Time_5,
        &r.Lap_Time_6,  &r.Lap_Time_7,  &r.Lap_Time_8,  &r.Lap_Time_9,  &r.Lap_Time_10,
        &r.Lap_Time_11, &r.Lap_Time_12, &r.Lap_Time_13, &r.Lap_Time_14, &r.Lap_Time_15,
        &r.Lap_Time_16, &r.Lap_Time_17, &r.Lap_Time_18, &r.Lap_Time_19, &r.Lap_Time_20,
        &r.Lap_Time_21, &r.Lap_Time_22, &r.Lap_Time_23, &r.Lap_Time_24, &r.Lap_Time_25,
        &r.Lap_Time_26, &r.Lap_Time_27, &r.Lap_Time_28, &r.Lap_Time_29, &r.Lap_Time_30};
    for (int i = 0; i < 30; ++i) {
        setText(*laps[i], f.lapTimes[i]);
    }
    r.Lap_Form = qint16(g_Test_Lap_Form);
    r.Rest_Marker_Count = qint16(g_Rest_Marker_Count);
    for (int k = 1; k <= 10; ++k) {
        r.Rest_Marker_Start[k] = g_Rest_Marker_Start[k];
        r.Rest_Marker_End[k] = g_Rest_Marker_End[k];
        r.Mark_Samples[k] = g_Comment_Time[k];
    }
    r.Walk_Stop_Sample = g_Walk_Stop_Sample;
    r.Live_Start_Flag = qint16(g_Live_Start_Flag);
    setText(r.Diagnosis, f.diagnosis);
    setText(r.O2_Flow, f.o2Flow);
    r.O2_Use = qint16(g_O2_Use);
    QString* pressures[] = {&r.Bp_Pre_Systolic,   &r.Bp_Pre_Diastolic, &r.Bp_Walk_Systolic,
                            &r.Bp_Walk_Diastolic, &r.Bp_Post_Systolic, &r.Bp_Post_Diastolic};
    for (int i = 0; i < 6; ++i) {
        setText(*pressures[i], f.bloodPressure[i]);
    }
    setText(r.Walk_Stop_Text, f.walkStopText);
    QString* items[] = {&r.Item_1,  &r.Item_2,  &r.Item_3,  &r.Item_4,  &r.Item_5,
                        &r.Item_6,  &r.Item_7,  &r.Item_8,  &r.Item_9,  &r.Item_10,
                        &r.Item_11, &r.Item_12, &r.Item_13, &r.Item_14, &r.Item_15,
                        &r.Item_16, &r.Item_17, &r.Item_18, &r.Item_19, &r.Item_20};
    for (int i = 0; i < 20; ++i) {
        setText(*items[i], f.items[i]);
    }
    setText(r.Blood_Gas_pH, f.bloodGas[0]);
    setText(r.Blood_Gas_PaO2, f.bloodGas[1]);
    setText(r.Blood_Gas_PaCO2, f.bloodGas[2]);
    r.Walk_Start_Clock = g_Walk_Start_Clock;
    if (g_Window_First >= -32768 && g_Window_First <= 32767) {
        r.Window_First = qint16(g_Window_First);
    }
    for (int i = 0; i < 75; ++i) {
        setBorg(r.Borg_Chest[i], f.borgChest[i]);
        setBorg(r.Borg_Legs[i], f.borgLegs[i]);
    }
    r.Past_Test_State = qint16(g_Past_Test_State);
    if (g_Past_Test_State == 1) {
        r.Past_File_Key = g_Past_File_Key;
        r.Past_File_Name = g_Past_File_Name;
    }
    r.Borg_Scale_Max = qint16(g_Borg_Scale_Max);
    r.Ref_Distance_Formula = ::Param_Record.Distance_Formula;
    r.Show_Ref_Distance = ::Param_Record.Show_Ref_Distance;
    setText(r.Pre_Rest_Minutes, g_Pre_Rest_Minutes);
    setText(r.Walk_Minutes, g_Walk_Minutes);
    setText(r.Post_Rest_Minutes, g_Post_Rest_Minutes);
    setText(r.Walk_Start_Offset, g_Walk_Start_Offset);
    r.Protocol_Code = trimBlanks(g_Pre_Rest_Minutes) + trimBlanks(g_Walk_Minutes) +
                      trimBlanks(g_Post_Rest_Minutes);
    r.File_Key = store::fileKeyNumber(t.fileKey);
    setText(r.Comment, t.comment);
    setText(r.Distance_Lap_Comment, f.distanceLapComment);
    setText(r.Recovery_Comment, f.recoveryComment);
    setText(r.Target_HR_Comment, f.targetHrComment);
}

}  // namespace live
