/*
 * Compares whole Nonin memory dumps of two device models, byte for byte, with layouts spelled out
 * in the tests.
 */
#include <gtest/gtest.h>

#include "NoninDump.h"

namespace {

QByteArray dumpBytes(std::initializer_list<int> values) {
    QByteArray result;
    for (const int value : values) {
        result.append(char(value));
    }
    return result;
}

// Two samples two seconds apart: the second falls on midnight, so the end block of the header
// carries 10 March and the start block 9 March.
const oxisim::DumpRecording kDumpRecording{
    2,
    QDateTime(QDate(2016, 3, 9), QTime(23, 59, 58)),
    {{97, 68}, {95, 70}},
};

}  // namespace

TEST(NoninDump, WristOxRecordingsCarryTheirHeaderAndSamplesLastFirst) {
    // A time block holds month, day, 0, year less 2000, minute, 0, second, hour, 0, and the end
    // comes before the start. Each sample is stored as pulse, SpO2, 0.
    const QByteArray expected = dumpBytes({254, 253, 251, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) +
                                dumpBytes({3, 10, 0, 16, 0, 0, 0, 0, 0}) +
                                dumpBytes({3, 9, 0, 16, 59, 0, 58, 23, 0}) +
                                dumpBytes({70, 95, 0, 68, 97, 0}) + QByteArray(9, '\0');
    EXPECT_EQ(oxisim::wristOxDump({kDumpRecording}), expected);

    // With true, the day is written as 0.
    EXPECT_EQ(oxisim::dumpTimeBlock(kDumpRecording.start, true),
              dumpBytes({3, 0, 0, 16, 59, 0, 58, 23, 0}));
}

TEST(NoninDump, Model2500RecordingsFollowAByteFcAndEndInEmptyMemory) {
    oxisim::DumpRecording second = kDumpRecording;
    second.intervalSeconds = 4;
    second.samples = {{90, 80}};
    const QByteArray header1 =
        dumpBytes({3, 10, 0, 16, 0, 0, 0, 0, 0}) + dumpBytes({3, 9, 0, 16, 59, 0, 58, 23, 0});
    // A single sample ends when it starts, so both blocks are equal.
    const QByteArray header2 =
        dumpBytes({3, 9, 0, 16, 59, 0, 58, 23, 0}) + dumpBytes({3, 9, 0, 16, 59, 0, 58, 23, 0});
    const QByteArray expected =
        QByteArray("2500\r\n") + dumpBytes({252, 1, 2, 3, 4, 5, 6, 7, 8, 9}) + header1 +
        dumpBytes({70, 95, 0, 68, 97, 0}) + dumpBytes({252, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) +
        header2 + dumpBytes({80, 90, 0, 252}) + QByteArray(27, '\0');
    EXPECT_EQ(oxisim::model2500Dump({kDumpRecording, second}), expected);
}
