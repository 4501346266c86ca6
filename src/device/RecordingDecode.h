#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// Opening a downloaded recording: its clock shifted by the device's clock correction, and its
// samples read out of the dump's digit text.
namespace device {

// A date "yyyy/mm/dd" with a clock time "hh:mm:ss".
struct RecordingClock {
    QString date;
    QString time;
};

// The clock moved by a device's correction: "＋" (the device runs ahead) back by `offset`
// seconds, "－" (behind) forward; any other sign leaves it. A shift across midnight moves the
// date with it, so the recording keeps its true length. An unreadable time stays as it is.
RecordingClock correctedClock(const RecordingClock& clock, qint32 offset, const QString& sign);

// The date `days` later (earlier when negative); a text that is no date stays as it is.
QString movedDate(const QString& date, int days);

// Whether a download list row's duration column reads "00:00:00"; rows 1 to 9 also match a
// reading three characters to the left.
bool rowShowsNoDuration(const QString& row);

// The running clock of the next sample, in seconds of the day: midnight is 0 of the next day, so
// no sample reads "24:00:00".
qint32 nextSampleClock(qint32 seconds, int interval);

enum class SampleLayout {
    Ubix,   // two bytes: SpO2, pulse
    Nonin,  // three bytes: pulse, SpO2, a third byte
};

// Samples decoded into arrays the caller has sized; a sample beyond them is not stored.
struct DecodedSamples {
    std::vector<int>& spo2;
    std::vector<int>& pulse;
    std::vector<QString>& time;
};

struct DecodeResult {
    // The index of the last decoded sample.
    int lastIndex = 0;
    // Midnights the running clock passed up to the last sample.
    int daysPassed = 0;
};

// Reads samples from the group at `startPos` while the cursor is before `endPos` (at least one),
// their clocks running from `firstClock` by `interval` seconds. A group that is not a number
// leaves its element as it was.
DecodeResult decodeSamples(const QByteArray& dump, qint64 startPos, qint64 endPos,
                           SampleLayout layout, qint32 firstClock, int interval,
                           DecodedSamples out);

// Whether a recording starts at or past the end of the dump text.
bool recordingStartMissing(const QByteArray& dump, qint64 startPos);

// Samples 0 to lastIndex whose SpO2 lies outside 20..100 (not measured).
int unmeasuredCount(const std::vector<int>& spo2, int lastIndex);

// A recording of samples 0 to lastIndex holds too few measured samples to be of use.
bool recordingInvalid(int lastIndex, int unmeasured);

}  // namespace device
