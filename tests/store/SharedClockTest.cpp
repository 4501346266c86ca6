#include "store/SharedClock.h"

#include <gtest/gtest.h>

#include "store/SampleRecord.h"

namespace {

QString timeRead(const char* clock) {
    return store::decodeSampleRecord(store::encodeSampleRecord({95, 70, clock, 0})).Time;
}

TEST(SharedClock, EveryClockTimeOfTheDayIsInTheTable) {
    const char16_t* table = store::clockCharacters();
    for (int s = 0; s < store::kSharedClockCount; ++s) {
        const QString expected = QString::asprintf("%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
        ASSERT_EQ(QString::fromUtf16(table + s * store::kSharedClockLength, 8), expected) << s;
    }
}

// Only a text that points at a whole clock time of the table is known by where it points.
TEST(SharedClock, SecondsOfSharedTextsOnly) {
    const auto* table = reinterpret_cast<const QChar*>(store::clockCharacters());
    const QString decoded = timeRead("10:00:01");
    const QString copied = decoded;
    struct Case {
        const char* name;
        QString text;
        int seconds;
    };
    const Case cases[] = {
        {"decoded", decoded, 36001},
        {"copy of a decoded one", copied, 36001},
        {"first", timeRead("00:00:00"), 0},
        {"last", timeRead("23:59:59"), 86399},
        {"same characters of its own", QStringLiteral("10:00:01"), -1},
        {"a field that is no clock time", timeRead("24:00:00"), -1},
        {"into the middle of one", QString::fromRawData(table + 3, 8), -1},
        {"shorter", QString::fromRawData(table + 8, 5), -1},
        {"past the table", QString::fromRawData(table + 86400 * 8, 8), -1},
        {"empty", QString(), -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store::sharedClockSeconds(c.text), c.seconds) << c.name;
    }
}

}  // namespace
