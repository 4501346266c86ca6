/*
 * Hand-made byte sequences are fed to the functions that read a Nonin memory dump and to the
 * DumpChunks store that collects it, with no port or window involved. The functions find the sync
 * and interval, check the markers, recognise the model and locate the recordings. DumpChunks takes
 * the reads in order of arrival, closes a chunk once it passes its limit and tells when the dump
 * has ended.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <optional>

#include "device/NoninReception.h"

namespace {

// The cast lets the tables give bytes as plain numbers from 0 to 255, including those above 127
// that a signed char cannot hold.
QByteArray receptionBytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (const int value : values) {
        bytes.append(char(value));
    }
    return bytes;
}

}  // namespace

TEST(NoninDumpReception, SyncSearchPrefersTheWristOxSyncThenTheTwoSecondMarkThenAByteFc) {
    struct Case {
        const char* what;
        QByteArray bytes;
        bool found;
        // Kept apart from found, because a sync can be complete before the byte with its interval
        // has arrived.
        std::optional<int> interval;
    };
    // In the second row a 252 stands at index 1, yet the full sync at index 3 wins and the byte
    // after it gives 2. Without that sync, a 252 with 251, 2, 3, 5 after it gives 2, and a 252
    // alone gives 4. Written side by side, 125 and 200 read 125200, which contains the digits 252,
    // but only a whole byte counts.
    const Case cases[] = {
        {"WristOx sync at the start", receptionBytes({254, 253, 251, 4, 1}), true, 4},
        {"WristOx sync after an earlier FC", receptionBytes({9, 252, 0, 254, 253, 251, 2}), true,
         2},
        {"interval byte not yet arrived", receptionBytes({7, 254, 253, 251}), true, std::nullopt},
        {"two-second mark after an FC", receptionBytes({252, 7, 251, 2, 3, 5}), true, 2},
        {"a lone FC", receptionBytes({1, 2, 252, 3}), true, 4},
        {"125 then 200 hold no FC", receptionBytes({125, 200, 7}), false, std::nullopt},
        {"nothing yet", QByteArray(), false, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto sync = device::findDumpSync(c.bytes);
        EXPECT_EQ(sync.has_value(), c.found) << c.what;
        if (sync) {
            EXPECT_EQ(sync->interval, c.interval) << c.what;
        }
    }
}

TEST(NoninDumpReception, MarkerCheckNeedsAllThreeMarkersAsWholeBytes) {
    struct Case {
        QByteArray bytes;
        bool all;
    };
    // The first row shows that other bytes may lie between the markers. Each later row spoils one
    // of them: no byte 252, then 6 in place of 5, then 250 in place of the closing 251.
    const Case cases[] = {
        {receptionBytes({252, 0, 251, 2, 3, 5, 0, 254, 253, 251}), true},
        {receptionBytes({125, 200, 251, 2, 3, 5, 254, 253, 251}), false},
        {receptionBytes({252, 251, 2, 3, 6, 254, 253, 251}), false},
        {receptionBytes({252, 251, 2, 3, 5, 254, 253, 250}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(device::hasAllMarkers(c.bytes), c.all) << c.bytes.toHex().constData();
    }
}

TEST(NoninDumpReception, ModelIsRecognisedFromTheFirstBytesOnly) {
    const QByteArray sync = receptionBytes({254, 253, 251});
    struct Case {
        QByteArray bytes;
        QString model;
    };
    // The rows sit on both sides of each limit: the sync counts after three leading bytes but not
    // after four, and the text 2500 after 29 but not after 30. In the row with both, the sync
    // starts at index 6, too late to count.
    const Case cases[] = {
        {sync + receptionBytes({4}), QStringLiteral("Wristox")},
        {QByteArray(3, '\1') + sync, QStringLiteral("Wristox")},
        {QByteArray(4, '\1') + sync, QString()},
        {QByteArray("2500") + receptionBytes({252}), QStringLiteral("2500")},
        {QByteArray(29, '\1') + "2500", QStringLiteral("2500")},
        {QByteArray(30, '\1') + "2500", QString()},
        {QByteArray("2500") + QByteArray(2, '\1') + sync, QStringLiteral("2500")},
        {receptionBytes({1, 2, 3}), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(device::recognizedModel(c.bytes), c.model) << c.bytes.toHex().constData();
    }
}

TEST(NoninDumpReception, RecordingsBeginAfterTheFirstSyncOnAByteBoundary) {
    struct Case {
        const char* what;
        QByteArray bytes;
        bool wristox;
        std::optional<qsizetype> offset;
    };
    // The offset is the index just after the sync. For the WristOx, 254 253 251 fill indexes 1 to
    // 3, so it is 4, the interval byte itself; for the 2500, the first 252 at index 5 gives 6.
    const Case cases[] = {
        {"WristOx", receptionBytes({7, 254, 253, 251, 2, 9}), true, 4},
        {"2500 with 125, 200 before its FC", receptionBytes({50, 53, 125, 200, 3, 252, 9}), false,
         6},
        {"2500 at its first FC", receptionBytes({252, 1, 252}), false, 1},
        {"WristOx without a sync", receptionBytes({252, 1, 2}), true, std::nullopt},
        {"2500 without an FC", receptionBytes({125, 200, 1}), false, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(device::recordingsOffset(c.bytes, c.wristox), c.offset) << c.what;
    }
}

TEST(NoninDumpReception, NineZeroBytesEndTheDumpWhereverTheReadsAndChunksSplitThem) {
    struct Case {
        const char* what;
        QList<QByteArray> reads;
        bool complete;
    };
    // Three bytes short of the limit, so four zeros bring the chunk to one byte over it and close
    // it. The other five zeros land in the next chunk, and the run of nine has to be counted
    // across the two.
    const QByteArray almostFull(device::DumpChunks::kChunkBytes - 3, '\7');
    const Case cases[] = {
        {"in one read", {receptionBytes({1, 2}) + QByteArray(9, '\0')}, true},
        {"eight only", {receptionBytes({1}) + QByteArray(8, '\0')}, false},
        {"across two reads", {receptionBytes({5, 0, 0, 0, 0}), QByteArray(5, '\0')}, true},
        {"across two chunks", {almostFull + QByteArray(4, '\0'), QByteArray(5, '\0')}, true},
        {"a byte after them", {QByteArray(9, '\0') + receptionBytes({1})}, false},
    };
    for (const Case& c : cases) {
        device::DumpChunks chunks;
        for (const QByteArray& read : c.reads) {
            chunks.append(read);
        }
        EXPECT_EQ(chunks.endsWithEmptyMemory(), c.complete) << c.what;
        // Both answers agree here because no byte was dropped; the last test shows them differ.
        EXPECT_EQ(chunks.complete(), c.complete) << c.what;
    }
}

TEST(NoninDumpReception, ChunksCloseAfter5050BytesAndKeepTheSyncOfTheReadThatClosedThem) {
    device::DumpChunks chunks;
    // A read is not split: all 4 + 5050 = 5054 bytes go into one chunk, which closes. The sync
    // must then be sought in lastFilled, as the current chunk is already empty.
    const QByteArray first = receptionBytes({254, 253, 251, 2}) + QByteArray(5050, '\5');
    chunks.append(first);
    EXPECT_TRUE(chunks.currentEmpty());
    ASSERT_TRUE(device::findDumpSync(chunks.lastFilled()).has_value());
    EXPECT_EQ(device::findDumpSync(chunks.lastFilled())->interval, 2);

    // Exactly 5050 bytes do not close a chunk, yet lastFilled already returns them; the single
    // byte that follows makes 5051 and closes it.
    chunks.append(QByteArray(5050, '\6'));
    EXPECT_FALSE(chunks.currentEmpty());
    EXPECT_EQ(chunks.lastFilled(), QByteArray(5050, '\6'));
    chunks.append(QByteArray(1, '\7'));
    EXPECT_TRUE(chunks.currentEmpty());
    EXPECT_EQ(chunks.joined(), first + QByteArray(5050, '\6') + QByteArray(1, '\7'));
    EXPECT_EQ(chunks.droppedBytes(), 0);
}

TEST(NoninDumpReception, BytesBeyondTheLastChunkAreDroppedAndCounted) {
    device::DumpChunks chunks;
    // One byte over the limit, so each read closes one chunk and the loop uses up all of them
    // without a loss.
    const QByteArray read(device::DumpChunks::kChunkBytes + 1, '\3');
    for (int i = 0; i < device::DumpChunks::kChunks; ++i) {
        chunks.append(read);
    }
    EXPECT_EQ(chunks.droppedBytes(), 0);
    chunks.append(QByteArray(100, '\0'));
    chunks.append(QByteArray(20, '\4'));
    EXPECT_EQ(chunks.droppedBytes(), 120);
    EXPECT_EQ(chunks.joined().size(), qsizetype(device::DumpChunks::kChunks) * read.size());
    EXPECT_TRUE(chunks.currentEmpty());
    // No chunk is left for these nine zeros, but the end of the dump is still noticed. Since bytes
    // were lost, complete stays false, so the end alone does not prove a whole dump.
    chunks.append(QByteArray(9, '\0'));
    EXPECT_TRUE(chunks.endsWithEmptyMemory());
    EXPECT_FALSE(chunks.complete());
}
