#pragma once

#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "store/SampleRecord.h"
#include "store/TestRecord.h"
#include "store/TestSave.h"

// Saving a finished live measurement as a new pair of test files.
namespace live {

// Seconds from the start to the end of the measurement: on one date end - start, on the next
// date end - start + 86400, 0 for any other pair of dates.
int liveSpanSeconds(const QString& startDate, const QString& startTime, const QString& endDate,
                    const QString& endTime);

// The index of the last sample of a span measured every interval seconds (halves to even).
int liveLastIndex(int spanSec, int interval);

// The sample file of a live measurement: sample k of the series in record k + 1 for k = 0 to
// the last index, each record carrying that index. The series holds one sample per interval, so
// the records follow the samples, not the seconds; records past the end of the series are empty
// samples. With generatedStart the times are generated from that second of the day, one
// interval apart, in place of the series' times.
struct LiveSeriesRef {
    const std::vector<int>& spo2;
    const std::vector<int>& pulse;
    const std::vector<QString>& time;
};
std::vector<store::Sample_Record> liveSampleRecords(const LiveSeriesRef& series, int lastIndex,
                                                    int interval,
                                                    std::optional<int> generatedStart);

// The base name and key of the new files: the patient name (blanks around it removed, made safe
// for a file name), "-" and the key of when. A pair of that name may exist already (the same
// patient saved twice within a second): the key then moves on a second at a time until neither
// file of the pair exists, so no saved test is ever overwritten.
struct LiveFileName {
    QString baseName;
    QString key;
};
LiveFileName freeLiveFileName(const QString& folder, const QString& patientName,
                              const QDateTime& when);

// The walking distance a live test saves: the distance box as typed, or without one the laps
// timed as the lap analysis counts them (position of the last lap x lap length + remainder);
// nothing when neither gives one.
std::optional<QString> liveWalkDistance(const QString& box, const std::array<QString, 30>& laps,
                                        const QString& lapLength, const QString& remainder);

// The window's texts the record takes besides the shown test fields.
struct LiveRecordTexts {
    QString patientName;  // unchanged
    QString comment;      // the comment window's text
    QString fileKey;
};

// Sets the fields of record 1 that a live save writes from the window's texts and the
// program-wide state of the measurement (rests, comment marks, walk stop, Borg, protocol).
void setLiveRecordFields(store::Test_Record& r, const store::ShownTestFields& f,
                         const LiveRecordTexts& t);

}  // namespace live
