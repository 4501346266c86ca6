/*
 * Turns a record into one that waits for its test and recognises such a record again, with the
 * test date text alone as the mark between the two functions. Marking first empties the listed
 * texts and then sets the template texts, sample count, reception date and protocol minutes.
 */
#include "store/PreRegistered.h"

#include "store/ParamGlobals.h"
#include "store/TestFileKind.h"
#include "store/TimeText.h"

namespace store {

namespace {
// Stored as plain text, never used as a date format: in a Qt format the lower-case mm would mean
// minutes.
const QString kDateTemplate = QStringLiteral("yyyy/mm/dd");
const QString kTimeTemplate = QStringLiteral("hh:mm:ss");
}  // namespace

bool isPreRegistered(const Test_Record& record) {
    return testFileKind(record.Test_Date) == TestFileKind::PreRegistered;
}

// Fields neither listed nor assigned here keep what the caller's record held, so a reused record
// carries them over.
void markPreRegistered(Test_Record& r, const QDate& today) {
    for (QString* blank :
         {&r.Device_Model,      &r.Device_Serial,     &r.Walk_Distance,        &r.Break_1_Time,
          &r.Break_1_Length,    &r.Break_2_Time,      &r.Break_2_Length,       &r.Break_3_Time,
          &r.Break_3_Length,    &r.Break_4_Time,      &r.Break_4_Length,       &r.Break_5_Time,
          &r.Break_5_Length,    &r.Walk_Stop_Text,    &r.Walk_Start_Text,      &r.Lap_Time_1,
          &r.Lap_Time_2,        &r.Lap_Time_3,        &r.Lap_Time_4,           &r.Lap_Time_5,
          &r.Lap_Time_6,        &r.Lap_Time_7,        &r.Lap_Time_8,           &r.Lap_Time_9,
          &r.Lap_Time_10,       &r.Lap_Time_11,       &r.Lap_Time_12,          &r.Lap_Time_13,
          &r.Lap_Time_14,       &r.Lap_Time_15,       &r.Lap_Time_16,          &r.Lap_Time_17,
          &r.Lap_Time_18,       &r.Lap_Time_19,       &r.Lap_Time_20,          &r.Lap_Time_21,
          &r.Lap_Time_22,       &r.Lap_Time_23,       &r.Lap_Time_24,          &r.Lap_Time_25,
          &r.Lap_Time_26,       &r.Lap_Time_27,       &r.Lap_Time_28,          &r.Lap_Time_29,
          &r.Lap_Time_30,       &r.Comment,           &r.Distance_Lap_Comment, &r.Recovery_Comment,
          &r.Target_HR_Comment, &r.Walk_Start_Offset, &r.Walk_Start_Clock,     &r.Reserved_9044}) {
        *blank = QString();
    }
    r.Test_Date = kDateTemplate;
    r.End_Date = kDateTemplate;
    r.Start_Time = kTimeTemplate;
    r.End_Time = kTimeTemplate;
    r.Measure_Time = kTimeTemplate;
    r.Sample_Count = 1;
    // Here MM is Qt's month, so 5 March 2024 gives "2024/03/05"; an invalid date gives an empty
    // text.
    r.Reception_Date = today.toString(QStringLiteral("yyyy/MM/dd"));
    r.Pre_Rest_Minutes = g_Pre_Rest_Minutes;
    r.Walk_Minutes = g_Walk_Minutes;
    r.Post_Rest_Minutes = g_Post_Rest_Minutes;
    // The code is the sum of the three phases, so it does not tell their split: 5 + 6 + 3 and 3 +
    // 6 + 5 both give 14.
    r.Protocol_Code = g_Pre_Rest_Minutes + g_Walk_Minutes + g_Post_Rest_Minutes;
}

}  // namespace store
