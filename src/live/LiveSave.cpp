/*
 * Prepares what a finished live measurement writes to disk: the sample records, a free file name,
 * the walking distance and the fields of the test record. The time span gives the last index, and
 * that index sets how many sample records are built, however long the series is. Most functions
 * work on their arguments alone, but setLiveRecordFields also reads the program-wide measurement
 * state, which must still belong to the test being saved.
 */
#include "live/LiveSave.h"

#include <QFileInfo>

#include "common/FieldNumbers.h"
#include "common/LapClosingTexts.h"
#include "common/LiveGlobals.h"
#include "common/SettingsGlobals.h"
#include "platform/Dora.h"
#include "store/Cp932.h"
#include "store/ParamGlobals.h"
#include "store/ParamRecord.h"
#include "store/RoundHalfEven.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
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

}  // namespace

int liveSpanSeconds(const QString& startDate, const QString& startTime, const QString& endDate,
                    const QString& endTime) {
    using platform::dora::JDate2Num;
    using platform::dora::Time2Num;
    // From 23:59:50 to 00:00:20 on the next date the seconds are 20 - 86390, and adding 86400
    // gives 30. On a single date an end before the start stays negative.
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
    // At an interval of 10 seconds, 25 seconds give index 2 and 35 give 4. An interval of 0 or
    // less never reaches the division; the span itself is then the index.
    return store::roundHalfEven(double(spanSec) / interval);
}

std::vector<store::Sample_Record> liveSampleRecords(const LiveSeriesRef& series, int lastIndex,
                                                    int interval,
                                                    std::optional<int> generatedStart) {
    std::vector<store::Sample_Record> records;
    // A negative index comes from a negative span and yields no records; index 0 yields one.
    if (lastIndex < 0) {
        return records;
    }
    records.reserve(std::size_t(lastIndex) + 1);
    for (int k = 0; k <= lastIndex; ++k) {
        store::Sample_Record r;
        const auto at = std::size_t(k);
        // Each vector is checked against its own length, so a shorter one gives zeros without
        // affecting the others.
        r.Spo2 = at < series.spo2.size() ? qint16(series.spo2[at]) : 0;
        r.Pulse = at < series.pulse.size() ? qint16(series.pulse[at]) : 0;
        // A start of 0, midnight, counts as given because the optional is tested and not its
        // value. Start 36000 with interval 2 puts record k = 3 at 36006, and records past the end
        // of the series get a time as well.
        if (generatedStart) {
            r.Time = store::clockTimeText(*generatedStart + k * interval);
        } else if (at < series.time.size()) {
            r.Time = store::formatTimeText(trimBlanks(series.time[at]));
        }
        r.Last_Index = lastIndex;
        records.push_back(r);
    }
    return records;
}

std::optional<QString> liveWalkDistance(const QString& box, const std::array<QString, 30>& laps,
                                        const QString& lapLength, const QString& remainder) {
    // Nothing is returned when the box is filled, so the typed distance stands. The caller gets
    // the same answer when no distance can be worked out and has to look at the box to tell the
    // two apart.
    if (!store::trimBlanks(box).isEmpty()) {
        return std::nullopt;
    }
    graphs::LapPassInput in;
    // Read as the record's 10-byte lap fields keep them, which the lap analysis reads later.
    for (std::size_t i = 0; i < laps.size(); ++i) {
        in.entries[i] = store::cp932::fitText(laps[i], 10);
    }
    in.lapLength = lapLength;
    in.walkRemainder = remainder;
    const std::optional<QString> fromLaps = graphs::lapPassTable(in).distanceBox;
    if (fromLaps) {
        return fromLaps;
    }
    // A walk shorter than one lap: the remainder the operator gave is the whole distance.
    const std::optional<int> metres = mainwindow::wholeNumber16(store::trimBlanks(remainder));
    // A remainder of 45 without a counted lap gives "45"; zero, a negative number or text gives no
    // distance.
    if (metres && *metres > 0) {
        return QString::number(*metres);
    }
    return std::nullopt;
}

LiveFileName freeLiveFileName(const QString& folder, const QString& patientName,
                              const QDateTime& when) {
    const QString name = trimBlanks(patientName);
    LiveFileName out;
    for (int step = 0; step < kKeySteps; ++step) {
        // Key and name are rebuilt from the same second at each step, so they always match. One
        // existing file of the pair is enough to move on, which keeps a new record from being
        // paired with an old sample file.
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
    store::writeEnteredFields(r, f);
    // The length the laps were counted with, as a save from the main window keeps it: the test
    // opened later shows its laps at that length whatever the clinic walks then.
    setText(r.Lap_Length, g_Lap_Length);
    r.Patient_Name = t.patientName;
    r.Interval_Sec = qint16(g_Comm_Interval_Sec);
    r.Rest_Marker_Count = qint16(g_Rest_Marker_Count);
    // Entries run from 1 to 10; element 0 is not copied.
    for (int k = 1; k <= 10; ++k) {
        r.Rest_Marker_Start[k] = g_Rest_Marker_Start[k];
        r.Rest_Marker_End[k] = g_Rest_Marker_End[k];
        r.Mark_Samples[k] = g_Comment_Time[k];
    }
    r.Live_Start_Flag = qint16(g_Live_Start_Flag);
    // A window start that does not fit 16 bits leaves the field as it was instead of storing a
    // wrapped number.
    if (g_Window_First >= -32768 && g_Window_First <= 32767) {
        r.Window_First = qint16(g_Window_First);
    }
    r.File_Key = store::fileKeyNumber(t.fileKey);
    setText(r.Comment, t.comment);
    setText(r.Distance_Lap_Comment, f.distanceLapComment);
    setText(r.Recovery_Comment, f.recoveryComment);
    setText(r.Target_HR_Comment, f.targetHrComment);
}

}  // namespace live
