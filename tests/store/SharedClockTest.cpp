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

// A noted stretch makes the run's texts known from a position only when the run's next text is
// the stretch's text there and both step by the same delta; then up to the stretch's end.
TEST(SharedClock, RunKnowsItsNextTextsOnlyWhereANotedStretchMeetsIt) {
    const char16_t* clocks = store::clockCharacters();
    // The run's next text is 10:00:02; the stretch's text at position 16 is 35990 + 6 * 2.
    const store::SharedClockRun next(36000, 2, clocks);
    struct Case {
        const char* name;
        store::SharedClockStretch known;
        std::size_t at;
        std::size_t end;
    };
    const Case cases[] = {
        {"meets it", {10, 100, 35990, 2}, 16, 110},
        {"meets it at its first", {16, 3, 36002, 2}, 16, 19},
        {"meets it at its last", {14, 3, 35998, 2}, 16, 17},
        {"another clock time there", {10, 100, 35992, 2}, 16, 16},
        {"another delta", {10, 100, 35996, 1}, 16, 16},
        {"before it", {17, 100, 36002, 2}, 16, 16},
        {"past it", {10, 6, 35990, 2}, 16, 16},
        {"none", {}, 16, 16},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(next.knownEnd(c.known, c.at), c.end) << c.name;
    }
    // Three texts on, the next one is 10:00:08: the stretch's text at position 19.
    store::SharedClockRun on = next;
    on.advance(3);
    EXPECT_EQ(on.knownEnd({10, 100, 35990, 2}, 19), 110U);
    EXPECT_EQ(on.knownEnd({10, 100, 35990, 2}, 16), 16U);
}

}  // namespace
