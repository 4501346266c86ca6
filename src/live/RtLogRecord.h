#pragma once

#include <QDate>
#include <QString>
#include <array>

#include "store/TestRecord.h"

// The RT-capture block of a patient's test record: the log of a run as the save writes it, with
// the patient header from the window's patient boxes.
namespace live {

struct RtLogValues {
    int preRestMin = 0;
    int walkMin = 0;
    int postRestMin = 0;
    int intervalSec = 0;
    // The base name of the pre-registered file the run was logged into; empty for a new file.
    QString preRegisteredFile;
    // Marker times on the run's axis; the skipped pre-walk rest is taken off before saving.
    int skipRestSec = 0;
    std::array<int, 11> restStartSec{};
    std::array<int, 11> restEndSec{};
    std::array<QString, 11> restStartText;
    std::array<QString, 11> restLengthText;
    std::array<int, 11> commentSec{};
    std::array<QString, 21> lapText;
    int stopSec = 0;
    QString stopAfterWalkStart;
    QString walkTimeCode;
    QString stopRemaining;
    std::array<QString, 75> borgChest;
    std::array<QString, 75> borgLegs;
    // The date "yyyy/mm/dd" the run began on, which its clock times belong to.
    QString runDate;
    QString restStartTime;
    QString walkStartTime;
    QString walkEndTime;
    QString continuedEndTime;
    QString lastTickTime;
    int elapsedSec = 0;
    int waitSec = 0;
    QString comment;
    QString o2Flow;
    int o2Use = 0;
    int lapCount = 0;
    QString walkRemainder;
    QString walkDistance;
    // The patient boxes.
    QString patientName;
    QString patientId;
    QString department;
    QString doctor;
    QString therapist;
    QString weight;
    QString height;
    int sex = 0;
    int birthEra = 0;
    QString birthYear;
    QString birthMonth;
    QString birthDay;
    QString age;
    int lapForm = 0;
    int borgScaleMax = 0;
    QString summary;
    // The moment of saving, which gives the file key and the dates.
    QDate saveDate;
    QString keyText;
};

// Writes the run into r over the record read from the file; fields the save does not own keep
// what was read.
void writeRtLog(store::Test_Record& r, const RtLogValues& v);

}  // namespace live
