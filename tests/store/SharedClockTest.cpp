#include "store/SharedClock.h"

#include <gtest/gtest.h>

#include <vector>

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

// A run of texts is the run's next ones only while each points at its own clock time of the
// table; a text of its own characters, a null or shorter one breaks it wherever it lies.
TEST(SharedClock, RunOfNextTextsBreaksAtAnyOtherText) {
    const char16_t* clocks = store::clockCharacters();
    std::vector<QString> run;
    for (int k = 1; k <= 12; ++k) {
        run.push_back(store::clockTextOf(36000 + 2 * k, clocks));
    }
    const store::SharedClockRun next(36000, 2, clocks);
    EXPECT_TRUE(next.nextAre(run.data(), run.size()));
    struct Case {
        const char* name;
        QString text;
    };
    const Case cases[] = {
        {"own characters", QStringLiteral("10:00:08")},
        {"null", QString()},
        {"empty", QStringLiteral("")},
        {"shorter", QString::fromRawData(reinterpret_cast<const QChar*>(clocks) + 36008 * 8, 5)},
        {"another clock time", store::clockTextOf(36009, clocks)},
    };
    for (const Case& c : cases) {
        for (const std::size_t at : {std::size_t(0), std::size_t(5), run.size() - 1}) {
            std::vector<QString> broken = run;
            broken[at] = c.text;
            EXPECT_FALSE(next.nextAre(broken.data(), broken.size())) << c.name << " at " << at;
            EXPECT_TRUE(next.nextAre(broken.data(), at)) << c.name << " at " << at;
        }
    }
}

}  // namespace
