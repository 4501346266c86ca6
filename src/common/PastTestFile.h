#pragma once

#include <QString>
#include <array>
#include <optional>

#include "store/SampleFile.h"
#include "store/TestRecord.h"

// A past test taken into the comparison: its two files, read into a record of its own so that
// the shown test's record, which a later save writes, is never overwritten by it.
namespace mainwindow {

struct PastTestFiles {
    // Record 1 of the .KPF; none when the file is missing, empty or unreadable.
    std::optional<store::Test_Record> record;
    // The .KDF as far as it goes; lastIndex -1 when it is missing or holds no whole record.
    store::SampleFileContent samples;
};

// Reads the pair name-key of folder (ending in "/"); the name is made safe, so the files never
// lie outside the folder. Nothing is created.
PastTestFiles readPastTestFiles(const QString& folder, const QString& name, double key);

// The captions of the lap page's three average labels for a past test's 30 lap texts (as
// stored, "mm分ss秒") and the lap page's 30 lap-length captions ("/   100 m").
struct LapAverageCaptions {
    QString lapTime;
    QString perMinute;
    QString perHour;
};
LapAverageCaptions lapAverageCaptions(const std::array<QString, 30>& laps,
                                      const std::array<QString, 30>& lengthCaptions);
// The same for a test walked on one course of `lapLength` metres (a text, blanks allowed).
LapAverageCaptions lapAverageCaptionsOnCourse(const std::array<QString, 30>& laps,
                                              const QString& lapLength);

}  // namespace mainwindow
