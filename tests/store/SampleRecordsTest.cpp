#include "store/SampleRecords.h"

#include <gtest/gtest.h>

#include <vector>

#include "store/SampleFile.h"

namespace {

QString clockText(int seconds) {
    return QString::asprintf("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Every record given reads back field for field, its time as the very text it was given: a
// shared clock time, a clock time of its own, an empty, a null and a blank text; the last three
// are blank.
TEST(SampleRecords, GivenRecordsReadBackAsGiven) {
    const QString shared = store::clockTextOf(36001);
    const std::vector<store::Sample_Record> given = {
        {97, 70, shared, 4},      {96, 71, clockText(36002), 4}, {95, 72, QString(""), 4},
        {254, 254, QString(), 4}, {355, 73, "        ", 4},
    };
    const store::SampleRecords records(given);
    ASSERT_EQ(records.size(), given.size());
    for (std::size_t k = 0; k < given.size(); ++k) {
        SCOPED_TRACE(k);
        const store::Sample_Record r = records[k];
        EXPECT_EQ(r.Spo2, given[k].Spo2);
        EXPECT_EQ(r.Pulse, given[k].Pulse);
        EXPECT_EQ(r.Last_Index, 4);
        EXPECT_EQ(r.Time, given[k].Time);
        EXPECT_EQ(r.Time.isNull(), given[k].Time.isNull());
        EXPECT_EQ(records.time(k), given[k].Time);
        EXPECT_EQ(records.spo2(k), given[k].Spo2);
        EXPECT_EQ(records.pulse(k), given[k].Pulse);
    }
    EXPECT_EQ(records[0].Time.constData(), shared.constData());
    EXPECT_TRUE(records.hasClockTime(0));
    EXPECT_FALSE(records.hasClockTime(1));
    EXPECT_EQ(records.hasBlankTime(1), false);
    EXPECT_EQ(records.hasBlankTime(2), true);
    EXPECT_EQ(records.hasBlankTime(3), true);
    EXPECT_EQ(records.hasBlankTime(4), true);
    EXPECT_EQ(records.back().Spo2, 355);
    std::vector<qint16> walked;
    for (const store::Sample_Record& r : records) {
        walked.push_back(r.Spo2);
    }
    EXPECT_EQ(walked, (std::vector<qint16>{97, 96, 95, 254, 355}));
}

// A day of samples a second apart, as a continuous recording stores it: every time reads as its
// clock time, shared, through each carry of the seconds, minutes, hours and the day.
TEST(SampleRecords, ADayReadFromItsFileKeepsEveryClockTime) {
    constexpr int kSeconds = 86400 + 120;
    std::vector<store::Sample_Record> day;
    for (int k = 0; k < kSeconds; ++k) {
        day.push_back({qint16(90 + k % 11), qint16(60 + k % 7), clockText((43200 + k) % 86400),
                       kSeconds - 1});
    }
    ASSERT_TRUE(store::writeSampleFile("d.KDF", day));
    const store::SampleFileContent content = store::readSampleFile("d.KDF");
    ASSERT_EQ(content.samples.size(), std::size_t(kSeconds));
    for (int k = 0; k < kSeconds; ++k) {
        const store::Sample_Record r = content.samples[std::size_t(k)];
        ASSERT_EQ(r.Time, clockText((43200 + k) % 86400)) << k;
        ASSERT_TRUE(content.samples.hasClockTime(std::size_t(k))) << k;
        ASSERT_EQ(r.Spo2, 90 + k % 11) << k;
        ASSERT_EQ(r.Pulse, 60 + k % 7) << k;
    }
}

}  // namespace
