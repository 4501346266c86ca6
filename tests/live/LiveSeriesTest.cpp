/*
 * Checks how live samples are stored by index, how a second record within the same second is
 * recognised, and how missing seconds are filled. The tests work through a view onto vectors and a
 * count owned by the test, so what the code under test stores or counts can be read back from the
 * owner. Filling calls back for the current stamp and for pending events, and the last test uses
 * this to store a record in the middle of it.
 */
#include "live/LiveSeries.h"

#include <gtest/gtest.h>

#include "platform/Dora.h"

using namespace live;

namespace {

// A live series with samples one second apart up to a last time.
struct StoredSeries {
    // The last sample falls on lastTime and the others lead up to it: 10 samples up to 10:00:05
    // start at 09:59:56.
    StoredSeries(int samples, const QString& lastTime) {
        const int last = platform::dora::Time2Num(lastTime);
        for (int i = 0; i < samples; ++i) {
            view().store(i, 96, 70, platform::dora::Num2Time(last - samples + 1 + i));
        }
        // Storing takes an explicit index and leaves the count to the caller, here and in the
        // nested step below.
        count = samples;
    }
    LiveSeries view() { return {spo2, pulse, time, count}; }

    std::vector<int> spo2, pulse;
    std::vector<QString> time;
    int count = 0;
};

}  // namespace

TEST(LiveSeries, StoringBeyondThePlannedRoomLosesNoSample) {
    StoredSeries s(0, "10:00:00");
    s.spo2.assign(3, 0);
    s.pulse.assign(3, 0);
    s.time.assign(3, QString());
    s.view().store(5, 97, 72, "10:00:05");
    ASSERT_EQ(s.spo2.size(), 6u);
    ASSERT_EQ(s.time.size(), 6u);
    EXPECT_EQ(s.spo2[5], 97);
    EXPECT_EQ(s.pulse[5], 72);
    EXPECT_EQ(s.time[5], "10:00:05");
    EXPECT_EQ(s.spo2[4], 0) << "room made is empty, as the series was when it was made";
}

TEST(LiveSeries, OnlyASecondRecordWithinTheSecondOfTheThirdSampleOnIsARepeat) {
    StoredSeries one(1, "10:00:00");
    // One stored sample is not enough for a repeat, even with an equal stamp; from two on it is.
    EXPECT_FALSE(one.view().repeatsLastSecond("10:00:00"));
    StoredSeries two(2, "10:00:01");
    EXPECT_TRUE(two.view().repeatsLastSecond("10:00:01"));
    EXPECT_FALSE(two.view().repeatsLastSecond("10:00:02"));
}

TEST(LiveSeries, GapFilling) {
    struct Case {
        const char* name;
        int samples;
        QString last, stamp;
        int comm, series;
        QStringList filled;
        // The flag starts at -1, so an expected -1 means it was not written, while 0 means the gap
        // was examined and nothing filled.
        int gapFilled;
    };
    const Case cases[] = {
        {"a gap of 4 s", 10, "10:00:05", "10:00:09", 1, 1, {"10:00:06", "10:00:07", "10:00:08"}, 1},
        {"the next second", 10, "10:00:05", "10:00:06", 1, 1, {}, 0},
        {"within the interval", 10, "10:00:05", "10:00:07", 2, 2, {}, 0},
        {"interval 2", 10, "10:00:00", "10:00:08", 2, 2, {"10:00:02", "10:00:04", "10:00:06"}, 1},
        {"series interval longer", 10, "10:00:05", "10:00:09", 1, 4, {"10:00:06"}, 1},
        {"across midnight", 10, "23:59:58", "00:00:30", 1, 1, {}, 0},
        {"before the fourth sample", 3, "10:00:05", "10:00:09", 1, 1, {}, -1},
        {"an interval never below one second",
         10,
         "10:00:05",
         "10:00:08",
         0,
         1,
         {"10:00:06", "10:00:07"},
         1},
    };
    for (const Case& c : cases) {
        StoredSeries s(c.samples, c.last);
        LiveSeries view = s.view();
        int gapFilled = -1;
        int events = 0;
        fillGap(view, {c.comm, c.series, [&] { return c.stamp; }, [&] { ++events; }}, gapFilled);
        QStringList filled;
        for (int i = c.samples; i < s.count; ++i) {
            filled << s.time[i];
            // Filled samples hold 255 in both values, which sets them apart from the stored 96 and
            // 70 and from the 0 of empty room.
            EXPECT_EQ(s.spo2[i], 255) << c.name;
            EXPECT_EQ(s.pulse[i], 255) << c.name;
        }
        EXPECT_EQ(filled, c.filled) << c.name;
        EXPECT_EQ(gapFilled, c.gapFilled) << c.name;
        // Events run twice for each filled sample, so a record can arrive between two stores.
        EXPECT_EQ(events, 2 * c.filled.size()) << c.name;
    }
}

TEST(LiveSeries, ARecordTakenWhileFillingKeepsItsOwnIndexAndEndsTheGap) {
    StoredSeries s(5, "10:00:04");
    LiveSeries view = s.view();
    QString stamp = "10:00:10";
    int gapFilled = 0;
    int events = 0;
    // On the third pass of events a nested step stores its own record at the next index.
    const auto nested = [&] {
        if (++events == 3) {
            // The earlier stamp shortens the gap while it is being filled: after 10:00:06 the next
            // second is the record's own, so filling stops there.
            stamp = "10:00:07";
            view.store(s.count, 97, 72, stamp);
            s.count += 1;
        }
    };
    fillGap(view, {1, 1, [&] { return stamp; }, nested}, gapFilled);
    ASSERT_EQ(s.count, 8);
    EXPECT_EQ(s.time[5], "10:00:05");
    EXPECT_EQ(s.time[6], "10:00:07");
    EXPECT_EQ(s.spo2[6], 97);
    // Two passes belong to 10:00:05, so the third comes before 10:00:06 is stored. That sample
    // must then take the count as it now stands, 7; an index kept from before would overwrite the
    // record at 6.
    EXPECT_EQ(s.time[7], "10:00:06");
    EXPECT_EQ(s.spo2[7], 255);
}
