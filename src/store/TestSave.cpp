/*
 * Saves the test shown on screen to its two files, samples and record, and turns captions into
 * kinds of test and back. Much of the input is global state: the g_ variables hold the series,
 * times and choices of the test, and the save both reads and changes them. writeShownTest depends
 * on its order: it settles the series and gets the samples, overlays the entered fields on the
 * record read from disk, derives duration and count from dates and times, and writes the pair
 * last.
 */
#include "store/TestSave.h"

#include <QTime>
#include <cmath>

#include "platform/Dora.h"
#include "store/BorgLayout.h"
#include "store/BorgUnrated.h"
#include "store/ParamGlobals.h"
#include "store/RoundHalfEven.h"
#include "store/SampleSeries.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

namespace store {

namespace {

using platform::dora::JDate2Num;
using platform::dora::JNum2Date;
using platform::dora::Time2Num;

// shownKind compares these texts character for character, so a page that shows one must not reword
// it. The RT caption uses half-width kana; the same word in full width would not match.
const QString kCaptionPreRegistered = QStringLiteral("〔 検査前登録 ・ 患者情報 File 〕");
const QString kCaptionRtCapture = QStringLiteral("〔 RT_ｷｬﾌﾟﾁｬ ・ 患者情報 File 〕");
const QString kCaptionDownload = QStringLiteral("〔 ダウンロード ・ データ File 〕");
const QString kCaptionStored = QStringLiteral("〔 患者情報 ・ 測定データ保存 File 〕");

std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    const double value = trimBlanks(text).toDouble(&ok);
    return ok ? std::optional(roundHalfEven(value)) : std::nullopt;
}

// A download that filled the sample limit ends where its samples end: the start time of the
// field plus the span of its samples, on the test date or as many days after it as that reaches.
void fixCappedEnd(const ShownTestSave& save, ShownTestWritten& out) {
    const QString start = formatTimeText(trimBlanks(save.startTimeField));
    const int testDay = JDate2Num(formatDateText(trimBlanks(save.testDateField)));
    // An unreadable start time or a day number of 0 leaves the end labels as passed in, since no
    // end can be worked out.
    if (!QTime::fromString(start, QStringLiteral("HH:mm:ss")).isValid() || testDay == 0) {
        return;
    }
    // For 32767 samples at 4 s from 23:00:00, 82800 + 131068 = 213868 s: the remainder 41068 is
    // 11:24:28 and the quotient 2 puts the end two days after the test date. The sum is 64-bit so
    // that a long span cannot overflow an int.
    const qint64 end = qint64(Time2Num(start)) + qint64(g_Sample_Count) * g_Sample_Interval;
    out.endTimeLabel = clockTimeText(int(end % 86400));
    out.endDateLabel = JNum2Date(testDay + int(end / 86400));
    g_Rec_End_Time = out.endTimeLabel;
}

// Enlarges the series when the walk-test window would reach past its last sample.
void makeRoomForWindow() {
    const std::optional<int> pre = wholeNumber(g_Pre_Rest_Minutes);
    const std::optional<int> walk = wholeNumber(g_Walk_Minutes);
    const std::optional<int> post = wholeNumber(g_Post_Rest_Minutes);
    // The optionals are tested for presence, so 0 minutes is a valid phase while a blank or
    // non-numeric text ends the function. The interval is a divisor below and must not be 0.
    if (!pre || !walk || !post || g_Sample_Interval == 0) {
        return;
    }
    const int a = roundHalfEven(double(*pre + *walk + *post) * 60 / g_Sample_Interval);
    int b = 0;
    if (!trimBlanks(g_Walk_Start_Clock).isEmpty() && !g_Sample_Time.empty()) {
        b = roundHalfEven(double(Time2Num(g_Walk_Start_Clock) - Time2Num(g_Sample_Time[0])) -
                          double(*pre) * 60 / g_Sample_Interval);
    }
    if (a + b > g_Sample_Count) {
        enlargeSeries(2 * (g_Sample_Count + a));
    }
}

// Puts back the series as they were before a walk-stop fill.
void undoWalkStopFill() {
    const auto copyBack = [](auto& series, const auto& original) {
        // The smallest of the sample count and the two last indexes keeps both series within
        // bounds. Sizes become signed before 1 is taken off: an empty series gives -1 and the loop
        // does not run, where an unsigned size would wrap to a huge number. Slot 0 is not copied.
        const qsizetype last = std::min({qsizetype(g_Sample_Count), qsizetype(series.size()) - 1,
                                         qsizetype(original.size()) - 1});
        for (qsizetype i = 1; i <= last; ++i) {
            series[i] = original[i];
        }
    };
    copyBack(g_Sample_Spo2, g_Orig_Spo2);
    copyBack(g_Sample_Pulse, g_Orig_Pulse);
    copyBack(g_Sample_Time, g_Orig_Sample_Time);
    copyBack(g_Plot_Sample_No, g_Orig_Plot_Sample_No);
    copyBack(g_Plot_Time, g_Orig_Plot_Time);
}

void setText(QString& field, const QString& value) {
    field = trimBlanks(value);
}

void setBorg(double& field, const QString& box) {
    bool ok = false;
    // A blank box counts as 0, while text that is no number leaves the slot as it was read from
    // the file.
    const QString text = trimBlanks(box).isEmpty() ? QStringLiteral("0") : box;
    const double value = trimBlanks(text).toDouble(&ok);
    if (ok) {
        field = value;
    }
}

}  // namespace

// The fields typed or picked for a test, shared by every save that writes a record from an entry
// page: patient, lung function, rests, items, the comparison state and the protocol.
void writeTestEntryFields(Test_Record& r, const TestEntryFields& f) {
    setText(r.Patient_ID, f.patientId);
    setText(r.Order_No, f.orderNo);
    // These three are stored as typed, blanks included, unlike the fields that go through setText.
    r.Department = f.department;
    r.Doctor = f.doctor;
    r.Therapist = f.therapist;
    setText(r.Weight, f.weight);
    setText(r.Height, f.height);
    r.Sex = qint16(g_Sex);
    r.Birth_Era = qint16(g_Birth_Era);
    setText(r.Device_Model, f.deviceModel);
    setText(r.Device_Serial, f.deviceSerial);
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
    const std::array<QString*, 10> breaks = store::breakTexts(r);
    for (int i = 0; i < 10; ++i) {
        setText(*breaks[std::size_t(i)], f.breaks[i]);
    }
    r.Lap_Form = qint16(g_Test_Lap_Form);
    setText(r.Diagnosis, f.diagnosis);
    setText(r.O2_Flow, f.o2Flow);
    r.O2_Use = qint16(g_O2_Use);
    QString* pressures[] = {&r.Bp_Pre_Systolic,   &r.Bp_Pre_Diastolic, &r.Bp_Walk_Systolic,
                            &r.Bp_Walk_Diastolic, &r.Bp_Post_Systolic, &r.Bp_Post_Diastolic};
    for (int i = 0; i < 6; ++i) {
        setText(*pressures[i], f.bloodPressure[i]);
    }
    r.Walk_Stop_Sample = g_Walk_Stop_Sample;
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
}

// Adds lap times, the walk-stop text and Borg ratings to the shared entry fields. The pass over
// the 75 boxes notes which were blank, because setBorg turns them into 0 and the record no longer
// shows the difference. Marking comes after the loop, as the loop would overwrite a mark made
// earlier.
void writeEnteredFields(Test_Record& r, const ShownTestFields& f) {
    writeTestEntryFields(r, f);
    const std::array<QString*, 30> laps = store::lapTimeTexts(r);
    for (int i = 0; i < 30; ++i) {
        setText(*laps[std::size_t(i)], f.lapTimes[i]);
    }
    setText(r.Walk_Stop_Text, f.walkStopText);
    BorgUnratedSlots chestUnrated{};
    BorgUnratedSlots legsUnrated{};
    for (int i = 0; i < 75; ++i) {
        setBorg(r.Borg_Chest[i], f.borgChest[i]);
        setBorg(r.Borg_Legs[i], f.borgLegs[i]);
        chestUnrated[std::size_t(i)] = trimBlanks(f.borgChest[i]).isEmpty();
        legsUnrated[std::size_t(i)] = trimBlanks(f.borgLegs[i]).isEmpty();
    }
    markUnratedBorg(r.Borg_Chest, chestUnrated, f.borgChestClosed);
    markUnratedBorg(r.Borg_Legs, legsUnrated, f.borgLegsClosed);
    markBorgSlotLayout(r);
}

namespace {

// The fields of the record the save owns, down to the protocol code.
void writeShownFields(Test_Record& r, const ShownTestSave& save) {
    const ShownTestFields& f = save.fields;
    r.Walk_Graph_Source = qint16(g_Walk_Graph_Source);
    r.Baseline_Method = qint16(g_Baseline_Method);
    r.Rest_Marker_Count = qint16(g_Rest_Marker_Count);
    writeEnteredFields(r, f);
    setText(r.Patient_Name, save.recordName);
    r.Interval_Sec = qint16(g_Sample_Interval);
    // mid(1, 5) skips the first character and takes up to five: (30.0m) gives 30.0m.
    setText(r.Lap_Length, trimBlanks(f.lapLengthCaption).mid(1, 5));
    setText(r.Walk_Start_Text, f.walkStartText);
}

}  // namespace

// Trimmed text that equals none of the four captions gives None, blank text included, and
// writeShownTest then keeps no earlier file key for the test.
ShownKind shownKind(const QString& caption) {
    const QString c = trimBlanks(caption);
    if (c == kCaptionPreRegistered) {
        return ShownKind::PreRegistered;
    }
    if (c == kCaptionRtCapture) {
        return ShownKind::RtCapture;
    }
    if (c == kCaptionDownload) {
        return ShownKind::Download;
    }
    if (c == kCaptionStored) {
        return ShownKind::Stored;
    }
    return ShownKind::None;
}

QString shownKindCaption(ShownKind kind) {
    switch (kind) {
        case ShownKind::PreRegistered:
            return kCaptionPreRegistered;
        case ShownKind::RtCapture:
            return kCaptionRtCapture;
        case ShownKind::Download:
            return kCaptionDownload;
        case ShownKind::Stored:
            return kCaptionStored;
        case ShownKind::None:
            break;
    }
    return {};
}

// From 23:50:00 to 00:10:00 the times differ by -85200 s. With dates one day apart, or with equal
// dates and a negative difference, 86400 is added, which gives 1200 s and the text 00:20:00. Dates
// 1 to 5 days apart add that many days; a gap below 0 or above 5 adds nothing.
RecordingDuration recordingDuration(const QString& startDate, const QString& endDate,
                                    const QString& startTime, const QString& endTime) {
    int seconds = Time2Num(endTime) - Time2Num(startTime);
    const int days = JDate2Num(endDate) - JDate2Num(startDate);
    if (days >= 1 && days <= 5) {
        seconds += 86400 * days;
    } else if (days == 0 && seconds < 0) {
        seconds += 86400;
    }
    const auto two = [](int v) { return QString::number(v).rightJustified(2, u'0'); };
    return {seconds,
            two(seconds / 3600) + u':' + two(seconds % 3600 / 60) + u':' + two(seconds % 60)};
}

// Reads the four g_Rec_ dates and times, so they must be set before the call. It leaves seconds in
// g_Window_Samples despite the name; writeShownTest divides them by the interval afterwards.
void timeCalculation() {
    const RecordingDuration d =
        recordingDuration(g_Rec_Start_Date, g_Rec_End_Date, g_Rec_Start_Time, g_Rec_End_Time);
    g_Window_Samples = d.seconds;
    g_Rec_Length_Text = d.text;
}

ShownTestWritten writeShownTest(ShownTestSave save) {
    ShownTestWritten out{false, save.endTimeLabel, save.endDateLabel};
    int startSeconds = -1;
    if (g_Start_Time_Changed == 1) {
        const QString start = formatTimeText(trimBlanks(save.startTimeField));
        startSeconds = Time2Num(start);
        g_Check_Start_Time = trimBlanks(start);
    }
    if (g_DL_Count == 32767) {
        fixCappedEnd(save, out);
    }
    makeRoomForWindow();
    if (g_Orig_Copied == 1) {
        undoWalkStopFill();
    }
    const std::vector<Sample_Record> samples = mainSaveRecords(startSeconds);
    int index = int(samples.size()) - 1;
    if (index >= 0) {
        g_Rec_End_Time = g_Sample_Time[index];
    }
    // Trailing samples may have no time, so the end is taken from the last one that has. With no
    // samples, index is -1 and the time stays as it was.
    while (trimBlanks(g_Rec_End_Time).isEmpty() && index > 0) {
        --index;
        g_Rec_End_Time = g_Sample_Time[index];
    }
    g_Window_First = 0;

    const QString recordPath = recordFilePath(save.folder, save.baseName);
    // Inside this namespace the plain name is the type, while ::Test_Record is the global record
    // of the opened test. This one is filled from disk first, so that fields the save does not
    // set, and bytes with no field, keep their stored values.
    store::Test_Record record;
    readTestRecordFile(recordPath, record);
    writeShownFields(record, save);

    // With no comparison drawn or pending, the opened test keeps the comparison it holds.
    if (save.kind == ShownKind::Stored && g_Past_Test_State == 0) {
        // writeShownFields has just stored state 0. The opened test's own state comes back from
        // the global record, which is why that is replaced only at the end.
        record.Past_Test_State = ::Test_Record.Past_Test_State;
        if (record.Past_Test_State == 1) {
            record.Past_File_Key = ::Test_Record.Past_File_Key;
            record.Past_File_Name = ::Test_Record.Past_File_Name;
        }
    }

    // A name edited in the box makes the save count as another test, which gets the new key, as a
    // download does. A blank new key changes nothing, and the key read from the record file stays.
    const bool keepsIdentity =
        (save.kind == ShownKind::Stored || save.kind == ShownKind::PreRegistered ||
         save.kind == ShownKind::RtCapture) &&
        trimBlanks(g_File_Patient_Name) == trimBlanks(save.nameBox);
    if (keepsIdentity) {
        record.File_Key = g_File_Key;
    } else if (!trimBlanks(save.newKey).isEmpty()) {
        record.File_Key = fileKeyNumber(save.newKey);
    }

    if (save.kind == ShownKind::Download) {
        record.Reception_Date = save.today.toString(QStringLiteral("yyyy/MM/dd"));
    } else if (save.kind != ShownKind::PreRegistered && save.kind != ShownKind::RtCapture) {
        record.Reception_Date = formatDateText(trimBlanks(save.receptionLabel));
    }
    g_Rec_Start_Date = formatDateText(trimBlanks(save.testDateField));
    record.Test_Date = g_Rec_Start_Date;
    g_Rec_End_Date = formatDateText(trimBlanks(out.endDateLabel));
    record.End_Date = g_Rec_End_Date;

    // For a changed start the end time is taken from the label, replacing the one found in the
    // samples. The flag is cleared here but set again below if the files are not written.
    if (g_Start_Time_Changed == 1) {
        g_Rec_Start_Time = formatTimeText(trimBlanks(save.startTimeField));
        g_Rec_End_Time = formatTimeText(trimBlanks(out.endTimeLabel));
        g_Start_Time_Changed = 0;
    }
    record.Start_Time = g_Rec_Start_Time;
    record.End_Time = g_Rec_End_Time;

    timeCalculation();
    // Turns the span into a number of samples, 1200 s at 4 s into 300, and skips the division for
    // an interval of 0.
    if (g_Sample_Interval != 0) {
        g_Window_Samples = roundHalfEven(double(g_Window_Samples) / g_Sample_Interval);
    }
    record.Measure_Time = g_Rec_Length_Text;
    record.Sample_Count = g_Window_Samples;

    const ShownTestFields& f = save.fields;
    setText(record.Comment, f.comment);
    setText(record.Distance_Lap_Comment, f.distanceLapComment);
    setText(record.Recovery_Comment, f.recoveryComment);
    setText(record.Target_HR_Comment, f.targetHrComment);

    // The bytes of both files are built before the one call that writes them, under the same base
    // name. Its result alone tells the caller whether the save took place.
    out.written = writeTestPair(sampleFilePath(save.folder, save.baseName),
                                encodeSampleFile(samples), recordPath, encodeTestRecord(record));
    // A changed start time not written is still to be applied by the next save.
    if (!out.written && startSeconds >= 0) {
        g_Start_Time_Changed = 1;
    }
    ::Test_Record = record;
    return out;
}

}  // namespace store
