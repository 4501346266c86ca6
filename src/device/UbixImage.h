#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// The memory image of a Ubix oximeter, read from the digit text of the dump (three digits a byte,
// byte k at characters 3k+1..3k+3): a recording area of recordings that each begin with a marker
// pair [104, n] at an even offset, a header table of 8-byte entries and an area that holds the
// header block of the last recording in front of its closing byte 254.
namespace device {

constexpr int kUbixRecordingArea = 124672;
constexpr int kUbixHeaderTable = 124672;
constexpr int kUbixLastArea = 126720;
constexpr int kUbixImageSize = 130816;
constexpr int kUbixMarker = 104;
constexpr int kUbixEnd = 254;
// The recording table's slots 1..300.
constexpr int kUbixMaxEntries = 300;

struct UbixRecording {
    qint32 startPos = 0;
    qint32 endPos = 0;
    qint32 samples = 0;
    int interval = 0;
    QString startDate;
    QString endDate;
    QString startTime;
    QString endTime;
    // "hh:mm:ss", "0" until the listing measures it.
    QString length = QStringLiteral("0");
};

struct UbixScan {
    // Element 0 stands for the cleared slot 0; recordings are 1..size()-1.
    std::vector<UbixRecording> entries{UbixRecording{}};
    // The recording closed by the first 254, or 0.
    int lastEntry = 0;
    // Entries whose header time is "55:55:55": each is reported with a beep, its start left unset.
    int unsetTimes = 0;

    int count() const { return int(entries.size()) - 1; }
};

// Splits the image into recordings with their positions, sample counts, intervals and times.
UbixScan scanUbixImage(const QByteArray& digitText);

// The start of a recording of `samples` samples `interval` seconds apart that ended at the given
// date and time, written into startDate/startTime; left as it is for a "55:55:55" end (returns
// false then) or a recording longer than its end time plus four days.
bool setUbixStart(UbixRecording& recording);

}  // namespace device
