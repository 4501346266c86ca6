#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>

#include "DumpSample.h"

// Memory dumps of the Nonin oximeters, as they answer the dump command.
//
// WristOx dump: each recording is FE FD FB, its interval byte, 11 filler bytes, the header (the
// time block of its end, then that of its start) and its samples, the last one first; nine zero
// bytes close the dump.
//
// "2500" dump: the text "2500" in a short preamble, then each recording behind a byte FC:
//   first recording:  FC, 9 filler bytes, header, samples (last first)
//   later recordings: FC, 11 filler bytes (the first below 99, so the FC ends the recording
//                     before it), header, samples (last first)
//   memory end:       FC and 27 zero bytes.
// The reader skips 9 bytes after the cut at the first FC, and for later recordings finds the
// header 12 bytes after the FC that ended the previous samples.
//
// Time block (9 bytes, values 0..99): month, day, 0, year within the century, minute, 0,
// second, hour, 0. A sample is 3 bytes: pulse, SpO2, 0. Pulses stay below 251, so a sample never
// reads as a marker.
namespace oxisim {

struct DumpRecording {
    // Seconds between samples; a "2500" device samples every 4 s.
    int intervalSeconds = 2;
    QDateTime start;
    // In time order; the header's end is start + (samples - 1) × interval.
    QList<DumpSample> samples;
    // The device had no date: both blocks carry day 0.
    bool noDate = false;
};

// The nine bytes of a time block.
QByteArray dumpTimeBlock(const QDateTime& when, bool noDate = false);
QByteArray wristOxDump(const QList<DumpRecording>& recordings);
QByteArray model2500Dump(const QList<DumpRecording>& recordings);

}  // namespace oxisim
