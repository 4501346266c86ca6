#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <vector>

#include "longrec/LongRecHourly.h"
#include "store/SharedClock.h"

namespace {

std::vector<QString> hourlyTimes(const QStringList& texts) {
    return std::vector<QString>(texts.begin(), texts.end());
}

TEST(LongRecHourlyTest, SetUpCountRoundsHalvesToEven) {
    const struct {
        int count;
        int interval;
        int panels;
    } cases[] = {{5400, 1, 2}, {9000, 1, 4}, {2250, 4, 4}, {0, 4, 1}, {3600 * 40, 1, 41}};
    for (const auto& c : cases) {
        EXPECT_EQ(longrec::hourSetupCount(c.count, c.interval), c.panels) << c.count;
    }
}

TEST(LongRecHourlyTest, FallbackBoundsAreTheTensJustOutsideTheExtremes) {
    const struct {
        int spo2Max, spo2Min, pulseMax, pulseMin;
        longrec::HourBounds bounds;
    } cases[] = {
        {98, 83, 123, 57, {100, 80, 130, 50}},
        {100, 90, 499, 100, {100, 80, 500, 90}},
        {70, 0, 650, 0, {80, 0, 500, 0}},
    };
    for (const auto& c : cases) {
        const longrec::HourBounds b =
            longrec::hourFallbackBounds(c.spo2Max, c.spo2Min, c.pulseMax, c.pulseMin);
        EXPECT_EQ(b.spo2Top, c.bounds.spo2Top) << c.spo2Max;
        EXPECT_EQ(b.spo2Bottom, c.bounds.spo2Bottom) << c.spo2Min;
        EXPECT_EQ(b.pulseTop, c.bounds.pulseTop) << c.pulseMax;
        EXPECT_EQ(b.pulseBottom, c.bounds.pulseBottom) << c.pulseMin;
    }
}

struct HourlyExpected {
    int panel;
    int x;
    bool opens;
};

void expectPlaces(const longrec::HourPass& pass, const std::vector<HourlyExpected>& expected) {
    ASSERT_EQ(pass.places.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(pass.places[i].sample, static_cast<int>(i) + 1);
        EXPECT_EQ(pass.places[i].panel, expected[i].panel) << i;
        EXPECT_EQ(pass.places[i].x, expected[i].x) << i;
        EXPECT_EQ(pass.places[i].opens, expected[i].opens) << i;
    }
}

TEST(LongRecHourlyTest, ASampleIsDrawnAtThePreviousTimeUnlessItOpensAPanel) {
    std::vector<QString> times =
        hourlyTimes({"10:59:52", "10:59:56", "11:00:00", "11:00:04", "11:00:08"});
    const longrec::HourPass pass = longrec::hourPass(times, 4, -1);
    expectPlaces(pass, {{0, 3592, false}, {0, 3596, false}, {1, 4, true}, {1, 4, false}});
    EXPECT_EQ(pass.lastPanel, 1);
    EXPECT_EQ(pass.marks[0].prefix, "10:");
    EXPECT_EQ(pass.marks[0].endMark, "11:00");
    EXPECT_EQ(pass.marks[1].prefix, "11:");
    EXPECT_EQ(pass.marks[1].endMark, "12:00");
}

TEST(LongRecHourlyTest, MidnightOpensTheHourZeroPanel) {
    std::vector<QString> fourSeconds =
        hourlyTimes({"23:59:52", "23:59:56", "00:00:00", "00:00:04"});
    const longrec::HourPass pass = longrec::hourPass(fourSeconds, 3, -1);
    expectPlaces(pass, {{0, 3592, false}, {1, 0, true}, {1, 0, false}});
    EXPECT_EQ(pass.marks[0].endMark, "00:00");
    EXPECT_EQ(pass.marks[1].prefix, "00:");
    EXPECT_EQ(pass.marks[1].endMark, "01:00");

    std::vector<QString> endsInHour23 = hourlyTimes({"23:59:52", "23:59:56"});
    EXPECT_EQ(longrec::hourPass(endsInHour23, 1, -1).marks[0].endMark, "24:00");

    std::vector<QString> written24 = hourlyTimes({"23:59:59", "24:00:00", "00:00:01"});
    const longrec::HourPass midnight = longrec::hourPass(written24, 2, -1);
    expectPlaces(midnight, {{1, 0, true}, {1, 0, false}});
    EXPECT_EQ(written24[1], "24:00:00") << "the recording keeps its own text";
}

TEST(LongRecHourlyTest, ThePassEndsAtAMissingTimeTheRangeEndAndTheLastPanel) {
    std::vector<QString> times = hourlyTimes({"10:00:00", "10:00:01", "", "10:00:03"});
    EXPECT_EQ(longrec::hourPass(times, 3, -1).places.size(), 1u);
    EXPECT_EQ(longrec::hourPass(times, 3, 1).places.size(), 0u);

    std::vector<QString> hourly;
    for (int h = 0; h < 40; ++h) {
        hourly.push_back(QStringLiteral("%1:59:59").arg(h % 24, 2, 10, QLatin1Char('0')));
    }
    const longrec::HourPass pass = longrec::hourPass(hourly, 39, -1);
    EXPECT_EQ(pass.places.size(), 36u);
    EXPECT_EQ(pass.lastPanel, 36);
    EXPECT_EQ(pass.places.back().x, 3599);

    std::vector<QString> none;
    const longrec::HourPass empty = longrec::hourPass(none, 0, -1);
    EXPECT_TRUE(empty.places.empty());
    EXPECT_EQ(empty.lastPanel, 0);
}

void expectSamePass(const longrec::HourPass& got, const longrec::HourPass& want, const char* what) {
    ASSERT_EQ(got.places.size(), want.places.size()) << what;
    for (std::size_t i = 0; i < want.places.size(); ++i) {
        EXPECT_EQ(got.places[i].sample, want.places[i].sample) << what << " " << i;
        EXPECT_EQ(got.places[i].panel, want.places[i].panel) << what << " " << i;
        EXPECT_EQ(got.places[i].x, want.places[i].x) << what << " " << i;
        EXPECT_EQ(got.places[i].opens, want.places[i].opens) << what << " " << i;
    }
    ASSERT_EQ(got.marks.size(), want.marks.size()) << what;
    for (std::size_t i = 0; i < want.marks.size(); ++i) {
        EXPECT_EQ(got.marks[i].prefix, want.marks[i].prefix) << what << " " << i;
        EXPECT_EQ(got.marks[i].endMark, want.marks[i].endMark) << what << " " << i;
    }
    EXPECT_EQ(got.lastPanel, want.lastPanel) << what;
}

// A kept pass follows every change of what it was made from: a text edited in its own storage,
// outside storage rewritten, another text of the shared clock table.
TEST(LongRecHourlyTest, AKeptPassFollowsTheTimesTheCountAndTheRangeEnd) {
    struct Inputs {
        std::vector<QString> times;
        int count;
        int rangeEnd;
    };
    // Outside storage that a text reads without a copy of its own.
    static char16_t outside[] = u"10:59:59";
    const auto shared = [](int seconds) {
        return QString::fromRawData(reinterpret_cast<const QChar*>(store::clockCharacters()) +
                                        seconds * store::kSharedClockLength,
                                    store::kSharedClockLength);
    };
    const struct {
        const char* what;
        bool sharedClocks;
        std::function<void(Inputs&)> change;
    } cases[] = {
        {"unchanged", false, [](Inputs&) {}},
        {"a text edited in place", false, [](Inputs& in) { in.times[2][1] = u'0'; }},
        {"a text replaced", false, [](Inputs& in) { in.times[3] = QStringLiteral("11:00:09"); }},
        {"a shorter count", false, [](Inputs& in) { in.count = 2; }},
        {"a longer count", false, [](Inputs& in) { in.count = 4; }},
        {"a range end", false, [](Inputs& in) { in.rangeEnd = 3; }},
        {"outside storage rewritten", false, [](Inputs&) { outside[3] = u'0'; }},
        {"shared clocks unchanged", true, [](Inputs&) {}},
        {"another shared clock", true, [&](Inputs& in) { in.times[2] = shared(10 * 3600 + 5); }},
        {"a shared clock's letters of their own", true,
         [](Inputs& in) { in.times[3] = QString(in.times[3].constData(), 8); }},
        {"a shared clock among others", true,
         [](Inputs& in) { in.times[1] = QStringLiteral("10:00:00"); }},
    };
    for (const auto& c : cases) {
        outside[3] = u'5';
        Inputs in{hourlyTimes({"10:59:57", "10:59:58", "11:00:00", "11:00:01", "11:00:02"}), 3, -1};
        if (c.sharedClocks) {
            for (int k = 0; k < 5; ++k) {
                in.times[std::size_t(k)] = shared(10 * 3600 + 3597 + k);
            }
        } else {
            in.times[1] = QString::fromRawData(reinterpret_cast<const QChar*>(outside), 8);
        }
        longrec::HourPassKeeper keeper;
        keeper.passFor(in.times, in.count, in.rangeEnd);
        c.change(in);
        expectSamePass(keeper.passFor(in.times, in.count, in.rangeEnd),
                       longrec::hourPass(in.times, in.count, in.rangeEnd), c.what);
    }
}

// Times of the revision a pass was found for are not looked at again; times of another
// revision are, and one of no revision always.
TEST(LongRecHourlyTest, TimesOfTheKeptRevisionAreTheKeptPass) {
    const std::vector<QString> before = hourlyTimes({"10:59:58", "10:59:59", "11:00:00"});
    const std::vector<QString> after = hourlyTimes({"11:59:58", "11:59:59", "12:00:00"});
    longrec::HourPassKeeper keeper;
    keeper.passFor(before, 2, -1, 5);
    expectSamePass(keeper.passFor(after, 2, -1, 5), longrec::hourPass(before, 2, -1),
                   "the same revision");
    expectSamePass(keeper.passFor(after, 2, -1, 6), longrec::hourPass(after, 2, -1),
                   "another revision");
    expectSamePass(keeper.passFor(before, 2, -1), longrec::hourPass(before, 2, -1), "no revision");
    expectSamePass(keeper.passFor(after, 2, -1, 6), longrec::hourPass(after, 2, -1),
                   "a revision after none");
    expectSamePass(keeper.passFor(after, 1, -1, 6), longrec::hourPass(after, 1, -1),
                   "another count");
}

}  // namespace
