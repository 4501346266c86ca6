/*
 * Writes a finished run into a test record in place, in two passes: the RT block first, then the
 * patient header that ordinary files have too. Both passes get the same key number, so the two key
 * fields agree. Numbers bound for 16-bit fields go through setShort, and marker seconds are
 * shifted by skipRestSec on the way. Whatever neither pass assigns keeps the value the record came
 * in with.
 */
#include "live/RtLogRecord.h"

#include <limits>

#include "platform/Dora.h"
#include "store/TestFileNames.h"
#include "store/TimeText.h"

namespace live {

namespace {

using store::trimBlanks;

// "hh:mm:ss" however the text wrote it; a text that is no time stays empty rather than
// becoming a time of day the run never had.
QString normalisedTime(const QString& text) {
    // The trip through seconds gives every valid time the same form; a negative result is how
    // Time2Num reports a text that is no time.
    const qint32 seconds = platform::dora::Time2Num(text);
    return seconds < 0 ? QString() : platform::dora::Num2Time(seconds);
}

// The minutes as a number is printed with the place of its sign: " 3".
QString signedNumberText(int n) {
    // The leading blank stands where a minus would, so 3 becomes " 3" and -3 stays "-3".
    return n < 0 ? QString::number(n) : u' ' + QString::number(n);
}

// A value outside the 16-bit range is dropped rather than wrapped: 40000 exceeds 32767, so the
// field keeps what the record already held.
void setShort(qint16& field, int value) {
    if (value >= std::numeric_limits<qint16>::min() &&
        value <= std::numeric_limits<qint16>::max()) {
        field = qint16(value);
    }
}

// Text that is blank or no number leaves the number as it was read from the record.
void setBorgNumber(double& field, const QString& text) {
    bool isNumber = false;
    const double value = trimBlanks(text).toDouble(&isNumber);
    if (isNumber) {
        field = value;
    }
}

void writeMarkers(store::Test_Record& r, const RtLogValues& v) {
    for (std::size_t n = 1; n <= 10; ++n) {
        // A start of 0 marks an unused slot. Its fields are all reset, which overwrites markers of
        // an earlier run and gives loadRtLog the 0 it stops at. A used slot is shifted: start 200
        // with 60 s of skipped rest is saved as 140.
        const bool rest = v.restStartSec[n] != 0;
        r.RT_Rest_Start_Sec[n] = rest ? v.restStartSec[n] - v.skipRestSec : 0;
        r.RT_Rest_End_Sec[n] = rest ? v.restEndSec[n] - v.skipRestSec : 0;
        r.RT_Rest_Start_Text[n] = rest ? normalisedTime(v.restStartText[n]) : QString();
        r.RT_Rest_Length_Text[n] = rest ? normalisedTime(v.restLengthText[n]) : QString();
        // Comment times are shifted independently of the rest in the same slot; 0 has to stay 0
        // because it means no comment.
        r.RT_Comment_Sec[n] = v.commentSec[n] == 0 ? 0 : v.commentSec[n] - v.skipRestSec;
    }
    // Every lap of the run is kept, the last one included.
    for (std::size_t n = 1; n <= 20; ++n) {
        r.RT_Lap_Text[n] = trimBlanks(v.lapText[n]);
    }
    // The same rule as for rests: 0 means no stop, and subtracting the skipped rest from it would
    // turn it into a false, negative stop time.
    const bool stopped = v.stopSec != 0;
    r.RT_Stop_Sec = stopped ? v.stopSec - v.skipRestSec : 0;
    r.RT_Stop_After_Walk_Start = stopped ? normalisedTime(v.stopAfterWalkStart) : QString();
    r.RT_Walk_Time_Code = trimBlanks(v.walkTimeCode);
    r.RT_Stop_Remaining = trimBlanks(v.stopRemaining);
    for (std::size_t m = 0; m < 75; ++m) {
        // The rating is kept twice, as the text handed in and as a number; the text is not trimmed
        // here, loadRtLog does that on reading.
        r.RT_Borg_Chest[m] = v.borgChest[m];
        setBorgNumber(r.Borg_Chest[m], v.borgChest[m]);
        r.RT_Borg_Legs[m] = v.borgLegs[m];
        setBorgNumber(r.Borg_Legs[m], v.borgLegs[m]);
    }
}

void writeRunBlock(store::Test_Record& r, const RtLogValues& v, double key) {
    r.Reserved_9042 = 0;
    setShort(r.RT_Pre_Rest_Min, v.preRestMin);
    setShort(r.RT_Walk_Min, v.walkMin);
    setShort(r.RT_Post_Rest_Min, v.postRestMin);
    setShort(r.RT_Interval_Sec, v.intervalSec);
    // The minutes are stored a second time as text, which is not subject to the range limit of
    // setShort.
    r.Pre_Rest_Minutes = signedNumberText(v.preRestMin);
    r.Walk_Minutes = signedNumberText(v.walkMin);
    r.Post_Rest_Minutes = signedNumberText(v.postRestMin);
    r.RT_Patient_File = v.preRegisteredFile;
    writeMarkers(r, v);
    // The run's own date: a run saved after midnight keeps the day its rest began, which the
    // merge looks for in the recording.
    const QString runDate = trimBlanks(v.runDate);
    // Only a blank run date falls back to the day of saving.
    r.RT_Test_Date =
        runDate.isEmpty() ? v.saveDate.toString(QStringLiteral("yyyy/MM/dd")) : runDate;
    r.RT_Rest_Start_Time = trimBlanks(v.restStartTime);
    r.RT_Walk_Start_Time = trimBlanks(v.walkStartTime);
    r.RT_Walk_End_Time = trimBlanks(v.walkEndTime);
    r.RT_Continued_End_Time = trimBlanks(v.continuedEndTime);
    r.RT_Last_Tick_Time = trimBlanks(v.lastTickTime);
    setShort(r.RT_Elapsed_Sec, v.elapsedSec);
    setShort(r.RT_Wait_Sec, v.waitSec);
    r.RT_Comment = trimBlanks(v.comment);
    r.RT_O2_Flow = trimBlanks(v.o2Flow);
    setShort(r.RT_O2_Use, v.o2Use);
    // With a lap count of 0 or 1 both distances are saved as "0", whatever the values say.
    const bool walked = v.lapCount > 1;
    r.RT_Walk_Remainder = walked ? trimBlanks(v.walkRemainder) : QStringLiteral("0");
    r.RT_Walk_Distance = walked ? trimBlanks(v.walkDistance) : QStringLiteral("0");
    r.RT_File_Key = key;
    r.RT_Summary_Text = trimBlanks(v.summary);
}

void writePatientHeader(store::Test_Record& r, const RtLogValues& v, double key) {
    r.Patient_Name = trimBlanks(v.patientName);
    r.Patient_ID = trimBlanks(v.patientId);
    r.Department = trimBlanks(v.department);
    r.Doctor = trimBlanks(v.doctor);
    r.Therapist = trimBlanks(v.therapist);
    r.Weight = trimBlanks(v.weight);
    r.Height = trimBlanks(v.height);
    setShort(r.Sex, v.sex);
    setShort(r.Birth_Era, v.birthEra);
    r.Birth_Year = trimBlanks(v.birthYear);
    r.Birth_Month = trimBlanks(v.birthMonth);
    r.Birth_Day = trimBlanks(v.birthDay);
    r.Age = trimBlanks(v.age);
    // RtLogValues has no source for these fields, so they are emptied; otherwise values from the
    // record read earlier would stand beside the new run. The walked distance of the run is in
    // RT_Walk_Distance, not in the Walk_Distance cleared here.
    for (QString* field : {&r.FVC, &r.FEV1, &r.Pct_FEV1, &r.MRC_Scale, &r.GOLD_Stage,
                           &r.Smoking_Per_Day, &r.Smoking_Years, &r.Walk_Distance}) {
        field->clear();
    }
    setShort(r.Lap_Form, v.lapForm);
    r.O2_Flow = trimBlanks(v.o2Flow);
    setShort(r.O2_Use, v.o2Use);
    // Emptied for the same reason: the run supplies none of these measurements.
    for (QString* field : {&r.Bp_Pre_Systolic,  &r.Bp_Pre_Diastolic,
                           &r.Bp_Walk_Systolic, &r.Bp_Walk_Diastolic,
                           &r.Bp_Post_Systolic, &r.Bp_Post_Diastolic,
                           &r.Item_1,           &r.Item_2,
                           &r.Item_3,           &r.Item_4,
                           &r.Item_5,           &r.Item_6,
                           &r.Item_7,           &r.Item_8,
                           &r.Item_9,           &r.Item_10,
                           &r.Item_11,          &r.Item_12,
                           &r.Item_13,          &r.Item_14,
                           &r.Item_15,          &r.Item_16,
                           &r.Item_17,          &r.Item_18,
                           &r.Item_19,          &r.Item_20,
                           &r.Blood_Gas_pH,     &r.Blood_Gas_PaO2,
                           &r.Blood_Gas_PaCO2,  &r.Walk_Start_Clock,
                           &r.Walk_Start_Offset}) {
        field->clear();
    }
    setShort(r.Borg_Scale_Max, v.borgScaleMax);
    // The three minutes are joined without a separator, so 1, 6 and 3 give "163".
    r.Protocol_Code =
        QString::number(v.preRestMin) + QString::number(v.walkMin) + QString::number(v.postRestMin);
    r.File_Key = key;
    // A reception date already in the record wins; the day of saving only fills a blank one.
    if (trimBlanks(r.Reception_Date).isEmpty()) {
        r.Reception_Date = v.saveDate.toString(QStringLiteral("yyyy/MM/dd"));
    }
    // The hyphen after the year marks an RT-capture file for every list.
    r.Test_Date = v.saveDate.toString(QStringLiteral("yyyy-MM-dd"));
    r.End_Date = QStringLiteral("yyyy/mm/dd");
    r.Start_Time = trimBlanks(v.restStartTime);
    const QString continued = trimBlanks(v.continuedEndTime);
    // A run continued past the walk ends at its continued time; without one, the end of the walk
    // counts.
    r.End_Time = continued.isEmpty() ? trimBlanks(v.walkEndTime) : continued;
    // Taken from the full elapsedSec, not from the 16-bit field, so it does not depend on setShort
    // accepting the value.
    r.Measure_Time = platform::dora::Num2Time(v.elapsedSec);
}

}  // namespace

void writeRtLog(store::Test_Record& r, const RtLogValues& v) {
    // Computed once and passed to both writers so that RT_File_Key and File_Key cannot differ.
    const double key = store::fileKeyNumber(v.keyText);
    writeRunBlock(r, v, key);
    writePatientHeader(r, v, key);
}

}  // namespace live
