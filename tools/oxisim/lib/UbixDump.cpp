/*
 * Fills an erased image with recordings from the front, and their header blocks into a table
 * behind the recording area. Two counters drive the layout: the next free byte and the number of
 * recordings stored, which also picks the table entry.
 */
#include "UbixDump.h"

namespace oxisim {

namespace {

constexpr int kRecordingArea = 124672;
constexpr int kHeaderTable = 124672;
constexpr int kLastArea = 126720;
constexpr int kImageSize = 130816;
constexpr char kMarker = char(104);
constexpr char kEnd = char(254);
constexpr char kErased = char(255);
// Header entries a marker can name.
constexpr int kHeaderEntries = 256;

QByteArray headerBlock(const UbixRecording& recording) {
    const QDate date = recording.end.date();
    const QTime time = recording.end.time();
    QByteArray block;
    // 7 March 2025, 09:05:30 with interval code 1 becomes 25, 3, 7, 9, 5, 30, 1, 0.
    for (int value : {date.year() - 2000, date.month(), date.day(), time.hour(), time.minute(),
                      time.second(), recording.intervalCode, 0}) {
        block.append(char(value));
    }
    return block;
}

}  // namespace

QByteArray ubixImage(const std::vector<UbixRecording>& recordings) {
    QByteArray image(kImageSize, kErased);
    int at = 0;
    int stored = 0;
    for (const UbixRecording& recording : recordings) {
        // Marker and samples are two bytes each, so every recording starts at an even offset;
        // three samples take 8 bytes.
        const int size = 2 + 2 * int(recording.samples.size());
        // Room for this recording, the closing 254 and its header.
        if (at + size + 1 > kRecordingArea || stored == kHeaderEntries) {
            break;
        }
        image[at] = kMarker;
        // The first marker has no recording before it and holds 0, as does the second; the third
        // holds 1.
        image[at + 1] = char(stored == 0 ? 0 : stored - 1);
        at += 2;
        for (const DumpSample& sample : recording.samples) {
            image[at++] = char(sample.spo2);
            image[at++] = char(sample.pulse);
        }
        // 256 entries of 8 bytes fill the 2048 bytes up to the last-recording area exactly.
        image.replace(kHeaderTable + 8 * stored, 8, headerBlock(recording));
        ++stored;
    }
    if (stored > 0) {
        image[at] = kEnd;
        // The last recording stored need not be the last in the list.
        image.replace(kLastArea, 8, headerBlock(recordings[stored - 1]));
        image[kLastArea + 8] = kEnd;
    }
    return image;
}

}  // namespace oxisim
