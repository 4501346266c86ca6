/*
 * Checks the path of a recording from 16-byte records on disk into the shown and comparison
 * series, and from the shown series back into records for saving. The tests build records or raw
 * bytes, read them as file content, and hand that content to loaders that fill the global
 * g_Sample_ and g_Cmp_ series. Those globals outlive a single test, so a test that reads them
 * loads or assigns them first. The stored count is the index of the last sample, not the number of
 * samples: last index n means n + 1 samples, and the shown series then get 10 * n + extra room + 1
 * positions.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <array>
#include <functional>

#include "StoreTestSupport.h"
#include "store/CompareSeries.h"
#include "store/SampleFile.h"
#include "store/SampleSeries.h"
#include "store/ShownSeries.h"
#include "store/TestPairFile.h"

using store::Sample_Record;
using storetest::readFile;
using storetest::writeFile;

namespace {
// The values follow from the index, so a test can name what position k must hold: k = 2 gives SpO2
// 92 and pulse 62. lastIndex is written as given and need not agree with count, which lets tests
// build files whose count is wrong.
std::vector<Sample_Record> records(int count, qint32 lastIndex) {
    std::vector<Sample_Record> out;
    for (int k = 0; k < count; ++k) {
        out.push_back({qint16(90 + k % 10), qint16(60 + k % 50), "10:00:00", lastIndex});
    }
    return out;
}
}  // namespace

TEST(SampleFile, RecordLayout) {
    // Pins the byte order on disk: 254 as fe00, 71 as 4700, eight characters of time, then 600
    // (0x258) as 58020000, low byte first. Changing the layout would make existing recordings read
    // differently.
    const QByteArray bytes = store::encodeSampleRecord({254, 71, "09:05:03", 600});
    EXPECT_EQ(bytes.toHex(), QByteArray("fe00470030393a30353a303358020000"));
    const Sample_Record back = store::decodeSampleRecord(bytes);
    EXPECT_EQ(back.Spo2, 254);
    EXPECT_EQ(back.Time, "09:05:03");
    EXPECT_EQ(back.Last_Index, 600);
}

// The time field reads as its bytes say, the usual clock times and every other form alike.
TEST(SampleFile, TimeFieldsReadAsTheirBytes) {
    struct Case {
        QByteArray field;
        QString time;
    };
    // A NUL ends the text, so five characters and three NULs read as "10:00", while trailing
    // spaces stay. The field with NULs inside needs its length given, because a QByteArray made
    // from a plain literal stops at the first NUL. In the last field two-byte characters turn
    // eight bytes into six characters.
    const Case cases[] = {
        {"00:00:00", "00:00:00"},  {"23:59:59", "23:59:59"},
        {"24:00:00", "24:00:00"},  {"12:60:00", "12:60:00"},
        {"9:05:03 ", "9:05:03 "},  {QByteArray("10:00\0\0\0", 8), "10:00"},
        {QByteArray(8, '\0'), ""}, {"\x82\x50\x82\x4f:00 ", QString::fromUtf8("１０:00 ")},
    };
    QByteArray file;
    for (const Case& c : cases) {
        ASSERT_EQ(c.field.size(), 8) << c.time.toStdString();
        // The hex holds SpO2 97 (0x61), pulse 72 (0x48) and the last index 7. That index fits the
        // eight cases; with a ninth case it must grow too, or the reader stops after eight
        // samples.
        file += QByteArray::fromHex("61004800") + c.field + QByteArray::fromHex("07000000");
    }
    writeFile("t.KDF", file);
    const store::SampleFileContent content = store::readSampleFile("t.KDF");
    ASSERT_EQ(content.samples.size(), std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        EXPECT_EQ(content.samples[k].Time, cases[k].time) << k;
        EXPECT_EQ(content.samples[k].Spo2, 97) << k;
        EXPECT_EQ(content.samples[k].Pulse, 72) << k;
        // Decoding the record alone must give the same text as reading it within the file, so the
        // two ways of reading cannot drift apart.
        EXPECT_EQ(store::decodeSampleRecord(file.mid(16 * qsizetype(k), 16)).Time, cases[k].time)
            << k;
    }
}

// A time reads as its own bytes say, whatever the record before it held: the next second, a
// carry into the minute, hour or day, a repeat, a jump, a field one past "9", a time after a
// field that is none.
// Clock times share one text for each time of day. The count beyond the file and the trailing
// part record leave every whole record to be read.
TEST(SampleFile, TimesReadAsTheirBytesWhateverComesBefore) {
    // clock tells whether the text is a shared clock text, not merely whether it looks like a
    // time.
    struct Case {
        QByteArray field;
        QString time;
        bool clock;
    };
    // The order matters, since each field is read after the one above it. The "12:3" literal is
    // split after \0 because a 4 directly behind it would be taken as part of the octal escape;
    // the bytes behind the NUL do not show in the text.
    const Case cases[] = {
        {"09:59:58", "09:59:58", true},
        {"09:59:59", "09:59:59", true},
        {"10:00:00", "10:00:00", true},
        {"10:00:00", "10:00:00", true},
        {"10:00:09", "10:00:09", true},
        {"10:00:0:", "10:00:0:", false},
        {"10:00:10", "10:00:10", true},
        {"12:34:56", "12:34:56", true},
        {"12:34:57", "12:34:57", true},
        {QByteArray("12:3\0"
                    "4:58",
                    8),
         "12:3", false},
        {"19:59:59", "19:59:59", true},
        {"20:00:00", "20:00:00", true},
        {"23:59:59", "23:59:59", true},
        {"00:00:00", "00:00:00", true},
        {"00:00:01", "00:00:01", true},
    };
    QByteArray file;
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        ASSERT_EQ(cases[k].field.size(), 8) << k;
        // SpO2 and pulse rise with k, so a record read from the wrong offset shows up. The high
        // bytes are added as QByteArray(1, '\0') because a "\0" literal would append nothing. The
        // stored last index is 0x270f, or 9999.
        file += char(80 + k) + QByteArray(1, '\0') + char(60 + k) + QByteArray(1, '\0') +
                cases[k].field + QByteArray::fromHex("0f270000");
    }
    writeFile("t.KDF", file + "part rec");
    const store::SampleFileContent content = store::readSampleFile("t.KDF");
    // Fifteen whole records stand against a stored index of 9999, so the length decides and the
    // last index is 14.
    EXPECT_EQ(content.lastIndex, qint32(std::size(cases)) - 1);
    // A count that exceeds the file's length is not a cut; that flag is for samples left unread
    // because of a limit.
    EXPECT_FALSE(content.cut);
    ASSERT_EQ(content.samples.size(), std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Sample_Record& r = content.samples[k];
        EXPECT_EQ(r.Time, cases[k].time) << k;
        EXPECT_EQ(r.Spo2, 80 + int(k)) << k;
        EXPECT_EQ(r.Pulse, 60 + int(k)) << k;
        EXPECT_EQ(r.Last_Index, 9999) << k;
        const QString alone = store::decodeSampleRecord(file.mid(16 * qsizetype(k), 16)).Time;
        // Compares addresses, not characters: two separate decodings give the same buffer only
        // when the text is the shared one for that time of day. Other texts get a buffer of their
        // own at each decoding.
        EXPECT_EQ(r.Time.constData() == alone.constData(), cases[k].clock) << k;
    }
}

TEST(SampleFile, CountComesFromTheLastRecord) {
    ASSERT_TRUE(store::writeSampleFile("t.KDF", records(601, 600)));
    // 601 records of 16 bytes, with no header or trailer.
    EXPECT_EQ(QFile("t.KDF").size(), 9616);
    const store::SampleFileContent c = store::readSampleFile("t.KDF");
    EXPECT_EQ(c.lastIndex, 600);
    EXPECT_EQ(c.samples.size(), 601u);
}

TEST(SampleFile, ShorterResaveLeavesNoStaleRecords) {
    ASSERT_TRUE(store::writeSampleFile("t.KDF", records(601, 600)));
    ASSERT_TRUE(store::writeSampleFile("t.KDF", records(301, 300)));
    // If the longer file's tail stayed behind, the last record would still say 600 and the count
    // read from it would be wrong.
    EXPECT_EQ(QFile("t.KDF").size(), 301 * 16);
    EXPECT_EQ(store::readSampleFile("t.KDF").lastIndex, 300);
}

// Files whose count and length disagree are read as far as they go, never past their end.
TEST(SampleFile, DamagedFilesReadAsFarAsTheyGo) {
    struct Case {
        const char* what;
        QByteArray bytes;
        qint32 lastIndex;
        size_t samples;
    };
    // Three records that claim two billion: the reader must size by the bytes present and not by
    // the claim.
    const QByteArray three = store::encodeSampleFile(records(3, 2'000'000'000));
    // The last whole record gives the count, and the file's length bounds it. In the stale case
    // ten records are present but the tenth says 5, so six are read. A negative count is handed on
    // as it stands, with no samples.
    const Case cases[] = {
        {"empty", {}, -1, 0},
        {"shorter than a record", QByteArray(10, '\x01'), -1, 0},
        {"count far beyond the length", three, 2, 3},
        {"trailing part record", store::encodeSampleFile(records(12, 11)) + QByteArray(8, 'x'), 11,
         12},
        {"stale records behind the count",
         store::encodeSampleFile(records(6, 5)) + store::encodeSampleFile(records(4, 5)), 5, 6},
        {"negative count", store::encodeSampleFile(records(4, -3)), -3, 0},
    };
    for (const Case& c : cases) {
        writeFile("d.KDF", c.bytes);
        const store::SampleFileContent content = store::readSampleFile("d.KDF");
        EXPECT_EQ(content.lastIndex, c.lastIndex) << c.what;
        EXPECT_EQ(content.samples.size(), c.samples) << c.what;
        // Reading must not repair or trim a damaged file; its bytes stay as they were.
        EXPECT_EQ(readFile("d.KDF"), c.bytes) << c.what;
    }
    EXPECT_TRUE(store::readSampleFile("missing.KDF").samples.empty());
    // A file opened for writing as well would be created by the mere attempt to read it.
    EXPECT_FALSE(QFile::exists("missing.KDF"));
    // A folder under the file's name reads as no recording.
    ASSERT_TRUE(QDir().mkdir("f.KDF"));
    const store::SampleFileContent folder = store::readSampleFile("f.KDF");
    EXPECT_TRUE(folder.samples.empty());
    EXPECT_EQ(folder.lastIndex, store::SampleFileContent{}.lastIndex);
}

TEST(SampleFile, AnOversizedFileIsReadAsFarAsTheRecordAndTheSampleLimitGo) {
    struct Case {
        const char* what;
        int records;
        qint32 recordCount;  // the record's sample count; 0 gives none
        qint32 lastIndex;
        bool cut;
    };
    // Both limits are last indexes: 720 records against a count of 719 fit exactly and are not
    // cut, while 40000 records against 719 keep 720 samples and are.
    const Case cases[] = {
        {"beyond the program's limit", store::kSampleIndexLimit + 11, 0, store::kSampleIndexLimit,
         true},
        {"beyond the record's count", 40000, 719, 719, true},
        {"as long as the record says", 720, 719, 719, false},
        {"shorter than the record says", 300, 719, 299, false},
    };
    for (const Case& c : cases) {
        // Here the stored count agrees with the file's length, so only a limit can shorten the
        // reading.
        writeFile("d.KDF", store::encodeSampleFile(records(c.records, c.records - 1)));
        store::Test_Record record;
        record.Sample_Count = c.recordCount;
        const store::SampleFileContent content = store::readTestSamples("d.KDF", record);
        EXPECT_EQ(content.lastIndex, c.lastIndex) << c.what;
        EXPECT_EQ(content.samples.size(), size_t(c.lastIndex) + 1) << c.what;
        EXPECT_EQ(content.cut, c.cut) << c.what;
        ASSERT_TRUE(store::loadSampleSeries(content, 0, false));
        // With no extra room, a last index of 719 gives 7191 positions.
        EXPECT_EQ(g_Sample_Spo2.size(), size_t(10 * c.lastIndex + 1)) << c.what;
    }
}

TEST(SampleSeries, LoadSizesByWhatTheFileHolds) {
    writeFile("d.KDF", store::encodeSampleFile(records(3, 2'000'000'000)));
    ASSERT_TRUE(store::loadSampleSeries(store::readSampleFile("d.KDF"), 50, false));
    EXPECT_EQ(g_Sample_Count, 2);
    // Sized from the last index actually read, 2, which gives 71 positions; the stored two billion
    // plays no part.
    EXPECT_EQ(g_Sample_Spo2.size(), size_t(10 * 2 + 50 + 1));
    EXPECT_EQ(g_Sample_Spo2_Marked[2], 92);

    // A marker value: a load that fails for want of samples must leave the count of the recording
    // already open.
    g_Sample_Count = 77;
    writeFile("e.KDF", {});
    EXPECT_FALSE(store::loadSampleSeries(store::readSampleFile("e.KDF"), 0, false));
    EXPECT_EQ(g_Sample_Count, 77);
}

TEST(SampleSeries, HistoryLoadStopsAtFirstBlankTime) {
    std::vector<Sample_Record> r = records(12, 11);
    // Eight spaces fill the whole time field, so the blank reads back as spaces and not as an
    // empty text.
    r[5].Time = "        ";
    writeFile("d.KDF", store::encodeSampleFile(r));
    ASSERT_TRUE(store::loadSampleSeries(store::readSampleFile("d.KDF"), 0, true));
    EXPECT_EQ(g_Sample_Time[4], "10:00:00");
    // Record 6 has a valid time and SpO2 in the file, but it lies behind the blank at 5 and must
    // not be shown.
    EXPECT_EQ(g_Sample_Time[6], "");
    EXPECT_EQ(g_Sample_Spo2[6], 0);
}

// A shorter test opened over a longer one leaves no time of the earlier one behind its samples,
// nor one a live run wrote into the room.
TEST(SampleSeries, ReloadEmptiesTheTimesBehindTheNewSamples) {
    writeFile("long.KDF", store::encodeSampleFile(records(12, 11)));
    ASSERT_TRUE(store::loadSampleSeries(store::readSampleFile("long.KDF"), 0, false));
    // Position 60 lies behind the 12 samples but inside their 111 positions. The next load has 131
    // positions, so the text would still be in reach if the loader cleared only the places of old
    // samples.
    g_Sample_Time[60] = "10:00:05";
    writeFile("short.KDF", store::encodeSampleFile(records(4, 3)));
    ASSERT_TRUE(store::loadSampleSeries(store::readSampleFile("short.KDF"), 100, false));
    ASSERT_EQ(g_Sample_Time.size(), size_t(10 * 3 + 100 + 1));
    EXPECT_EQ(g_Sample_Time[3], "10:00:00");
    for (std::size_t k = 4; k < g_Sample_Time.size(); ++k) {
        // Asks for null, which is stricter than empty: a QString comparison with "" would accept
        // both.
        EXPECT_TRUE(g_Sample_Time[k].isNull()) << k;
    }
}

// Made ready at the start, the series read as they did; a day opened next is written where they
// were made ready, and reads as its file.
TEST(SampleSeries, MadeReadyForADayTheyKeepWhatTheyHoldAndTakeTheDayInPlace) {
    writeFile("short.KDF", store::encodeSampleFile(records(4, 3)));
    ASSERT_TRUE(store::loadSampleSeries(store::readSampleFile("short.KDF"), 20, false));
    // Only readies the series for a day: sizes and values must read the same before and after.
    store::prepareDaySeries();
    EXPECT_EQ(g_Sample_Time.size(), size_t(10 * 3 + 20 + 1));
    EXPECT_EQ(g_Sample_Spo2[2], 92);
    EXPECT_EQ(g_Sample_Pulse[3], 63);
    EXPECT_EQ(g_Sample_Time[3], "10:00:00");
    EXPECT_TRUE(g_Sample_Time[4].isNull());
    EXPECT_EQ(g_Sample_Spo2_Marked[4], 0);

    // Taken after the preparation, so that equal addresses after the load show that the day was
    // written without moving the storage.
    const QString* times = g_Sample_Time.heldSpan().data();
    const int* spo2 = g_Sample_Spo2.heldSpan().data();
    writeFile("day.KDF", store::encodeSampleFile(records(86400, 86399)));
    ASSERT_TRUE(store::loadSampleSeries(store::readSampleFile("day.KDF"), 720, false));
    EXPECT_EQ(g_Sample_Time.heldSpan().data(), times);
    EXPECT_EQ(g_Sample_Spo2.heldSpan().data(), spo2);
    // 10 * 86399 + 720 + 1 is 864711 positions. The last sample's values follow from its index:
    // 86399 % 10 is 9, giving SpO2 99, and 86399 % 50 is 49, giving pulse 109.
    ASSERT_EQ(g_Sample_Spo2.size(), size_t(10 * 86399 + 720 + 1));
    EXPECT_EQ(g_Sample_Spo2[86399], 99);
    EXPECT_EQ(g_Sample_Pulse[86399], 109);
    EXPECT_EQ(g_Sample_Time[86399], "10:00:00");
    EXPECT_TRUE(g_Sample_Time[86400].isNull());
}

// Every sample lands in the shown and the comparison series as its record holds it, and every
// position behind the samples reads empty, whatever the series held before.
TEST(SampleSeries, EverySampleIsWrittenAndTheRoomBehindItEmptied) {
    struct Case {
        const char* what;
        std::vector<Sample_Record> file;
        bool stopAtBlankTime;
        int written;  // samples the shown series take
    };
    const auto at = [](qint16 spo2, qint16 pulse, const char* time) {
        return Sample_Record{spo2, pulse, time, 0};
    };
    // Only a blank time stops a history opening. Texts such as "25:00:00" or "ab" with spaces are
    // no clock times but are still shown, and SpO2 and pulse pass through unchanged, negative
    // values included.
    const Case cases[] = {
        {"one sample", {at(97, 70, "23:59:59")}, true, 1},
        {"codes and other times",
         {at(254, 255, "00:00:00"), at(259, 260, "9:5:3   "), at(260, 450, "25:00:00"),
          at(450, -3, "ab      "), at(355, 254, "23:59:59"), at(-1, 32767, "00:00:01")},
         true,
         6},
        {"a blank time ends a history opening",
         {at(97, 70, "10:00:00"), at(96, 71, "10:00:01"), at(95, 72, "        "),
          at(94, 73, "10:00:03")},
         true,
         2},
        {"a blank time first", {at(97, 70, "        "), at(96, 71, "10:00:01")}, true, 0},
        {"kept without the stop",
         {at(97, 70, "10:00:00"), at(95, 72, "        "), at(94, 73, "10:00:03")},
         false,
         3},
    };
    for (const Case& c : cases) {
        // A longer recording with times of its own and a live run's writes behind it come first.
        writeFile("long.KDF", store::encodeSampleFile(records(40, 39)));
        // Leaves values where the next load must show none: the one-sample case has 8 positions,
        // of which 1 to 7 held samples of this longer recording.
        ASSERT_TRUE(store::loadSampleSeries(store::readSampleFile("long.KDF"), 30, false));
        ASSERT_TRUE(store::loadComparisonSeries(store::readSampleFile("long.KDF")));
        g_Sample_Time[300] = "10:00:05";
        g_Sample_Spo2[301] = 88;

        std::vector<Sample_Record> file = c.file;
        // The records were built with a last index of 0, which would make the reader stop after
        // the first, so the true one is set in each.
        for (Sample_Record& r : file) {
            r.Last_Index = qint32(file.size() - 1);
        }
        writeFile("d.KDF", store::encodeSampleFile(file));
        const store::SampleFileContent content = store::readSampleFile("d.KDF");
        ASSERT_TRUE(store::loadSampleSeries(content, 7, c.stopAtBlankTime)) << c.what;
        ASSERT_TRUE(store::loadComparisonSeries(content)) << c.what;
        const int last = int(file.size()) - 1;
        // The count follows the file even when a blank time ends the shown samples early: the
        // four-record history case writes two samples yet counts to 3.
        EXPECT_EQ(g_Sample_Count, last) << c.what;
        EXPECT_EQ(g_Cmp_Sample_Count, last) << c.what;
        const std::size_t size = std::size_t(10 * last + 7 + 1);
        ASSERT_EQ(g_Sample_Spo2.size(), size) << c.what;
        ASSERT_EQ(g_Sample_Time.size(), size) << c.what;
        ASSERT_EQ(g_Cmp_Spo2.size(), std::size_t(10 * last + 1)) << c.what;
        ASSERT_EQ(g_Cmp_Sample_Time.size(), std::size_t(10 * last + 1)) << c.what;
        for (std::size_t k = 0; k < size; ++k) {
            const bool shown = k < std::size_t(c.written);
            const Sample_Record none{0, 0, QString(), 0};
            const Sample_Record& r = shown ? file[k] : none;
            EXPECT_EQ(g_Sample_Spo2[k], r.Spo2) << c.what << " " << k;
            EXPECT_EQ(g_Sample_Pulse[k], r.Pulse) << c.what << " " << k;
            EXPECT_EQ(g_Sample_Spo2_Marked[k], r.Spo2) << c.what << " " << k;
            EXPECT_EQ(g_Sample_Time[k], r.Time) << c.what << " " << k;
            // Needed beside the comparison above, since QString treats null and empty as equal.
            EXPECT_TRUE(shown || g_Sample_Time[k].isNull()) << c.what << " " << k;
        }
        for (std::size_t k = 0; k < g_Cmp_Spo2.size(); ++k) {
            const Sample_Record none{0, 0, QString(), 0};
            // Bounded by the file and not by c.written, because the comparison load takes no
            // blank-time stop and no extra room.
            const Sample_Record& r = k < file.size() ? file[k] : none;
            EXPECT_EQ(g_Cmp_Spo2[k], r.Spo2) << c.what << " " << k;
            EXPECT_EQ(g_Cmp_Pulse[k], r.Pulse) << c.what << " " << k;
            EXPECT_EQ(g_Cmp_Spo2_Marked[k], r.Spo2) << c.what << " " << k;
            EXPECT_EQ(g_Cmp_Sample_Time[k], r.Time) << c.what << " " << k;
            EXPECT_TRUE(k < file.size() || g_Cmp_Sample_Time[k].isNull()) << c.what << " " << k;
        }
    }
}

// A fill that writes what the series hold keeps their generations, so that a file opened again
// is known unchanged without a look. Any sample, size or room that differs gives every series
// another generation; a series that held more than the fill writes gets one of its own.
TEST(SampleSeries, AFillOfTheValuesHeldKeepsTheSeriesGenerations) {
    using Rows = std::vector<Sample_Record>;
    // One call of the loader: how the base rows are changed, and the two arguments passed along.
    // The defaults open the base rows unchanged with room 7.
    struct Opening {
        std::function<void(Rows&)> edit = [](Rows&) {};
        int extraRoom = 7;
        bool stopAtBlankTime = false;
    };
    struct Case {
        const char* what;
        Opening first;
        std::function<void()> between;
        Opening again;
        // SpO2, pulse, time, marked
        std::array<bool, 4> kept;
    };
    const auto nothing = [] {};
    const std::array<bool, 4> all{true, true, true, true};
    const std::array<bool, 4> none{false, false, false, false};
    const Opening history{[](Rows&) {}, 7, true};
    // A difference among the samples renews the four generations together, even when only the
    // marked series was touched. The live write at 60 is different: it lies behind the 12 samples
    // but within the 118 positions, so just the SpO2 series has something to clear.
    const Case cases[] = {
        {"the same file", {}, nothing, {}, all},
        {"the same history opening", history, nothing, history, all},
        {"one SpO2 value", {}, nothing, {[](Rows& r) { r[4].Spo2 = 91; }}, none},
        {"one pulse rate", {}, nothing, {[](Rows& r) { r[11].Pulse = 99; }}, none},
        {"one clock time", {}, nothing, {[](Rows& r) { r[3].Time = "10:00:04"; }}, none},
        {"one other time", {}, nothing, {[](Rows& r) { r[7].Time = "9:5:4   "; }}, none},
        {"a sample more", {}, nothing, {[](Rows& r) { r.push_back(r.back()); }}, none},
        {"other room behind", {}, nothing, {[](Rows&) {}, 8}, none},
        {"a history opening after a whole one", {}, nothing, history, none},
        {"a marked sample", {}, [] { g_Sample_Spo2_Marked[2] = 0; }, {}, none},
        {"a time cleared", {}, [] { g_Sample_Time[5] = QString(); }, {}, none},
        {"a live write behind the samples",
         {},
         [] { g_Sample_Spo2[60] = 95; },
         {},
         {false, true, true, true}},
    };
    Rows base;
    for (int k = 0; k < 12; ++k) {
        base.push_back({qint16(90 + k), qint16(60 + k),
                        QStringLiteral("10:00:%1").arg(k, 2, 10, QChar('0')), 11});
    }
    // A text that is no clock time and a blank one, so that both kinds are compared on reopening.
    // The blank at 9 also makes a history opening write fewer samples than a whole one.
    base[7].Time = "9:5:3   ";
    base[9].Time = "        ";
    const auto open = [&base](const Opening& o) {
        // Works on a copy, so one case's edit does not reach the next.
        Rows rows = base;
        o.edit(rows);
        for (Sample_Record& r : rows) {
            // Set after the edit, since an added row changes the count; with the old index the
            // thirteenth sample would not be read.
            r.Last_Index = qint32(rows.size() - 1);
        }
        return store::loadSampleSeries(store::decodeSampleFile(store::encodeSampleFile(rows)),
                                       o.extraRoom, o.stopAtBlankTime);
    };
    const auto generations = [] {
        // The order must match that of Case::kept, which is compared by position.
        return std::array{g_Sample_Spo2.generation(), g_Sample_Pulse.generation(),
                          g_Sample_Time.generation(), g_Sample_Spo2_Marked.generation()};
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(open(c.first)) << c.what;
        c.between();
        // Taken after the change in between, so that only what the second opening does to the
        // generations is judged.
        const std::array before = generations();
        ASSERT_TRUE(open(c.again)) << c.what;
        const std::array after = generations();
        for (std::size_t i = 0; i < 4; ++i) {
            // Works both ways: a generation renewed without need fails just like one kept over
            // changed values.
            EXPECT_EQ(after[i] == before[i], c.kept[i]) << c.what << ", series " << i;
        }
    }
}

TEST(SampleSeries, MainSaveWritesEveryIndexWithTheCount) {
    g_Sample_Count = 1000;
    // The series are longer than the count needs; positions 1001 to 1499 must not be saved.
    g_Sample_Spo2.assign(1500, 97);
    g_Sample_Pulse.assign(1500, 80);
    g_Sample_Time.assign(1500, "9:5:3");
    g_Sample_Spo2[3] = 254;
    // With -1 the saved times come from the series, and "9:5:3" is written out in full as
    // "09:05:03".
    const std::vector<Sample_Record> out = store::mainSaveRecords(-1);
    ASSERT_EQ(out.size(), 1001u);
    EXPECT_EQ(out[1000].Last_Index, 1000);
    EXPECT_EQ(out[0].Last_Index, 1000);
    EXPECT_EQ(out[3].Spo2, 254);
    EXPECT_EQ(out[7].Time, "09:05:03");
}

TEST(SampleSeries, ChangedStartTimeRunsAcrossMidnight) {
    g_Sample_Count = 4;
    g_Sample_Interval = 1;
    g_Sample_Spo2.assign(5, 97);
    g_Sample_Pulse.assign(5, 80);
    g_Sample_Time.assign(5, "12:00:00");
    // 86398 is 23:59:58 in seconds of the day. The third record falls on 86400, which wraps to
    // 00:00:00. A count of 4 gives five records, 0 to 4.
    const std::vector<Sample_Record> out = store::mainSaveRecords(86398);
    QStringList times;
    for (const Sample_Record& r : out) {
        times << r.Time;
    }
    EXPECT_EQ(times, QStringList({"23:59:58", "23:59:59", "00:00:00", "00:00:01", "00:00:02"}));
    // The new times go into the returned records alone; the shown series keep theirs.
    EXPECT_EQ(g_Sample_Time[2], "12:00:00");
}
