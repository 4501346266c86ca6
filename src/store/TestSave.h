#pragma once

#include <QDate>
#include <QString>
#include <array>

#include "store/TestRecord.h"

// Saving the test the main window shows as a .KDF/.KPF pair.
namespace store {

// The kind of the shown data, which the main window keeps in the caption beside its file name.
enum class ShownKind { None, PreRegistered, RtCapture, Download, Stored };
ShownKind shownKind(const QString& caption);
QString shownKindCaption(ShownKind kind);

// The typed and picked values of a test that every window saving a test record shows in the
// same boxes: patient, lung function, walk, rests, diagnosis, blood pressure, items, blood gas.
struct TestEntryFields {
    QString patientId, orderNo, department, doctor, therapist, weight, height;
    QString deviceModel, deviceSerial, birthYear, birthMonth, birthDay, age;
    QString fvc, fev1, pctFev1, mrcScale, goldStage, smokingPerDay, smokingYears;
    QString walkDistance;
    // Time and length of rests 1..5, in that order.
    std::array<QString, 10> breaks;
    QString diagnosis, o2Flow;
    // Before, during and after the walk: systolic, diastolic.
    std::array<QString, 6> bloodPressure;
    // Free items 1..20 in elements 0..19.
    std::array<QString, 20> items;
    // pH, PaO2, PaCO2.
    std::array<QString, 3> bloodGas;
    QString comment;
};

// Writes those values into a record with the program-wide values saved beside them (sex, birth
// era, lap form, oxygen use, walk stop and start, the comparison state, the Borg scale, the
// distance formula and the protocol). The comment is left to the caller.
void writeTestEntryFields(Test_Record& r, const TestEntryFields& f);

// The main window's values that go into the record, as its fields show them.
struct ShownTestFields : TestEntryFields {
    // The lap-length caption "/ 100 m".
    QString lapLengthCaption;
    std::array<QString, 30> lapTimes;
    QString walkStopText, walkStartText;
    // Per-minute Borg boxes; an empty box is saved (and shown) as "0".
    std::array<QString, 75> borgChest, borgLegs;
    // The boxes closed outside the protocol: their "0" rates no minute.
    std::array<bool, 75> borgChestClosed{}, borgLegsClosed{};
    QString distanceLapComment, recoveryComment, targetHrComment;
};

// Writes the typed and picked fields of a test into a record: the entry fields above, laps and
// Borg values.
void writeEnteredFields(Test_Record& r, const ShownTestFields& f);

struct ShownTestSave {
    ShownKind kind = ShownKind::None;
    // The data folder the pair lives in, ending with "/".
    QString folder;
    // The pair's base name, the name for the record, and the key of a new file ("" to keep).
    QString baseName;
    QString recordName;
    QString newKey;
    // The start-time and test-date fields, the end labels, the reception-date label and the
    // patient-name box.
    QString startTimeField, testDateField, endTimeLabel, endDateLabel, receptionLabel, nameBox;
    ShownTestFields fields;
    QDate today;
};

struct ShownTestWritten {
    // Both files were replaced; false leaves the old pair (or none) as it was.
    bool written = false;
    // The end labels, moved when a capped download gets its end from its samples.
    QString endTimeLabel, endDateLabel;
};

// Writes the shown series and the record of the shown test into save.folder: the sample file
// from the series, then record 1 read from the existing record file (a new pair starts from an
// empty record) with the fields the save owns, both replaced together. Brings g_Rec_...,
// g_Window_First, g_Window_Samples and the start-time change up to date on the way.
ShownTestWritten writeShownTest(ShownTestSave save);

// The seconds from a start to an end and their "hh:mm:ss" (dates 1 to 5 days apart add a day
// each; on one date an earlier end time adds a day).
struct RecordingDuration {
    int seconds = 0;
    QString text;
};
RecordingDuration recordingDuration(const QString& startDate, const QString& endDate,
                                    const QString& startTime, const QString& endTime);

// The duration from g_Rec_Start_Date g_Rec_Start_Time to g_Rec_End_Date g_Rec_End_Time into
// g_Window_Samples and g_Rec_Length_Text.
void timeCalculation();

}  // namespace store
