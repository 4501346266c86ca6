/*
 * Turns lists of recordings into the memory image of two device families. Both share dumpBody,
 * which writes the two time blocks and the samples, and differ in what stands before each
 * recording and at the end. Fillers take the place of header bytes that carry no simulated value.
 */
#include "NoninDump.h"

#include <algorithm>

namespace oxisim {

namespace {

constexpr int kWristOxFillers = 11;
constexpr int kFirst2500Fillers = 9;
constexpr int kLater2500Fillers = 11;
constexpr int kMemoryEndZeros = 27;

char dumpByte(int value) {
    return char(value & 0xFF);
}

// Small, non-zero and no marker: the reader never takes them for a mark or empty memory.
QByteArray dumpFillers(int count) {
    QByteArray fillers;
    for (int i = 1; i <= count; ++i) {
        fillers.append(dumpByte(i));
    }
    return fillers;
}

QByteArray dumpBody(const DumpRecording& recording) {
    const qsizetype samples = recording.samples.size();
    // The last sample lies one interval less than the count after the start: 3 samples at 2 s end
    // 4 s later. Without the max, an empty recording would end before it starts.
    const QDateTime end = recording.start.addSecs(qint64(recording.intervalSeconds) *
                                                  std::max<qsizetype>(samples - 1, 0));
    QByteArray body =
        dumpTimeBlock(end, recording.noDate) + dumpTimeBlock(recording.start, recording.noDate);
    for (qsizetype i = samples - 1; i >= 0; --i) {
        const DumpSample& sample = recording.samples[i];
        body.append(dumpByte(sample.pulse));
        body.append(dumpByte(sample.spo2));
        body.append('\0');
    }
    return body;
}

}  // namespace

QByteArray dumpTimeBlock(const QDateTime& when, bool noDate) {
    const QDate date = when.date();
    const QTime time = when.time();
    // 7 March 2025, 09:05:30 becomes 3, 7, 0, 25, 5, 0, 30, 9, 0.
    const int fields[] = {date.month(),
                          noDate ? 0 : date.day(),
                          0,
                          date.year() % 100,
                          time.minute(),
                          0,
                          time.second(),
                          time.hour(),
                          0};
    QByteArray block;
    for (const int field : fields) {
        block.append(dumpByte(field));
    }
    return block;
}

QByteArray wristOxDump(const QList<DumpRecording>& recordings) {
    QByteArray dump;
    for (const DumpRecording& recording : recordings) {
        dump.append("\xFE\xFD\xFB", 3);
        // Only the low byte of the interval is stored, so it must lie in 0..255.
        dump.append(dumpByte(recording.intervalSeconds));
        dump.append(dumpFillers(kWristOxFillers));
        dump.append(dumpBody(recording));
    }
    dump.append(QByteArray(9, '\0'));
    return dump;
}

QByteArray model2500Dump(const QList<DumpRecording>& recordings) {
    QByteArray dump = QByteArrayLiteral("2500\r\n");
    for (qsizetype i = 0; i < recordings.size(); ++i) {
        dump.append('\xFC');
        dump.append(dumpFillers(i == 0 ? kFirst2500Fillers : kLater2500Fillers));
        dump.append(dumpBody(recordings[i]));
    }
    // This marker also ends the last recording's samples; without recordings it directly follows
    // the preamble.
    dump.append('\xFC');
    dump.append(QByteArray(kMemoryEndZeros, '\0'));
    return dump;
}

}  // namespace oxisim
