#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "device/RecordingDecode.h"
#include "store/SampleRecord.h"

// Saving each marked recording of a memory download as a test of its own: the names of its
// files and its samples, decoded as the opening of a recording decodes them.
namespace graphs {

// The recording number of a download-list entry: what follows the mark "*" in its first four
// characters.
QString eachSaveRecordingNumber(const QString& entry);

// The name part of the saved files: the patient name, "-" and the recording number; "No-" and
// the number without a name.
QString eachSaveNamePart(const QString& patientName, const QString& number);

// The key of `when`, or of the first second after it at which no file of namePart's pair lies
// in folder (ending in "/"), so that a save never writes into another test's files.
QString eachSaveFreeKey(const QString& folder, const QString& namePart, const QDateTime& when);

// A recording as the download's table lists it.
struct EachSaveSlot {
    qint32 startPos = 0;
    qint32 endPos = 0;
    // The highest sample index as the scan found it.
    qint32 samples = 0;
    int interval = 0;
    QString startDate, endDate, startTime, endTime;
};

// The device's clock correction: its offset in seconds and its sign "＋" or "－".
struct EachSaveClock {
    qint32 offset = 0;
    QString sign;
};

struct EachSaveRecording {
    // Sample k in element k, each carrying the highest index.
    std::vector<store::Sample_Record> samples;
    QString startDate, endDate, startTime, endTime;
};

// The recording's samples in time order: SpO2 as downloaded, the pulse rate expanded and
// cleaned, clocks from its corrected start; a recording past the series limit keeps its newest
// samples and spans the 36 hours up to its end. None when its samples lie outside the dump.
std::optional<EachSaveRecording> eachSaveDecode(const QByteArray& dump, const EachSaveSlot& slot,
                                                device::SampleLayout layout,
                                                const EachSaveClock& clock);

}  // namespace graphs
