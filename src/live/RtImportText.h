#pragma once

#include <QString>
#include <optional>

#include "store/TestRecord.h"

// The texts the main window shows for a patient file brought in from the history list. QtCore
// only.
namespace live {

// The patient header of the imported record. eraName is the caption of the calendar button of
// the record's era ("西暦" adds no era text); sex is nothing for a value other than 0 or 1.
struct ImportHeader {
    QString name, id, doctor, therapist, department, orderNo;
    QString weight, height, birth, age;
    std::optional<QString> sex;
};
ImportHeader importHeader(const store::Test_Record& r, const QString& eraName);

// "〔  3 分  〕" for a phase of 3 minutes.
QString importPhaseCaption(const QString& minutes);

// The message after the import: its caption and two lines, for an RT-capture file or a
// pre-registered one.
struct ImportNotice {
    QString caption, line0, line1;
};
ImportNotice importNotice(bool rtCapture, const QString& patientName);

// The selected-file caption "〔  番号_7   N  〕".
QString importRowCaption(int row, const QString& patientName);

}  // namespace live
