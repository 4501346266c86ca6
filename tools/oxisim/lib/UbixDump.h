#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <vector>

#include "DumpSample.h"

namespace oxisim {

// One recording of a Ubix oximeter's memory. Interval codes: 0 = 2 s, 1 = 6 s, 2 = 30 s.
// Samples never hold 254 (the end of the data).
struct UbixRecording {
    int intervalCode = 0;
    QDateTime end;
    QList<DumpSample> samples;
};

// The memory image the device sends for the trigger byte 01 (130816 bytes): each recording
// behind a marker pair [104, n] at an even offset, the marker in front of recording i+1 naming
// header entry n = i of recording i, the last recording closed by a 254 with its header block in
// front of a 254 in the last-recording area; unused memory holds 255. Recordings beyond the
// recording area or the 256 header entries are left out.
QByteArray ubixImage(const std::vector<UbixRecording>& recordings);

}  // namespace oxisim
