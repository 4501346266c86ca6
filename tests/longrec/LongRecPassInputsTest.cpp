#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "longrec/LongRecPassInputs.h"
#include "store/PlotArray.h"

namespace {

// Inputs are the same only after passes over them ended, and only while every value a pass
// reads, the first sample without a time, the range and the settings are as they were: a value
// two samples before the range and one after it counts, one further out does not.
TEST(LongRecPassInputs, OnlyTheSameSamplesRangeAndSettingsAreTheSame) {
    std::vector<int> spo2(20, 96);
    std::vector<int> pulse(20, 70);
    const std::vector<QString> timeTexts(20, QStringLiteral("00:00:00"));
    const std::span<const QString> times(timeTexts);
    longrec::PassInputs inputs;
    EXPECT_FALSE(inputs.same(spo2, pulse, &times, 5, 10, {1, 9}));
    EXPECT_FALSE(inputs.same(spo2, pulse, &times, 5, 10, {1, 9})) << "the passes never ended";
    inputs.passed();
    EXPECT_TRUE(inputs.same(spo2, pulse, &times, 5, 10, {1, 9}));

    const struct {
        const char* change;
        int first;
        int last;
        int setting;
        int spo2At;
        int pulseAt;
        int timeAt;
        bool same;
    } cases[] = {
        {"another range start", 4, 10, 1, -1, -1, -1, false},
        {"another range end", 5, 11, 1, -1, -1, -1, false},
        {"another setting", 5, 10, 2, -1, -1, -1, false},
        {"SpO2 inside", 5, 10, 1, 7, -1, -1, false},
        {"SpO2 two before", 5, 10, 1, 3, -1, -1, false},
        {"pulse one after", 5, 10, 1, -1, 11, -1, false},
        {"a time gone", 5, 10, 1, -1, -1, 8, false},
        {"SpO2 three before", 5, 10, 1, 2, -1, -1, true},
        {"pulse two after", 5, 10, 1, -1, 12, -1, true},
        {"a time gone after", 5, 10, 1, -1, -1, 12, true},
    };
    for (const auto& c : cases) {
        std::vector<int> s = spo2;
        std::vector<int> p = pulse;
        std::vector<QString> t = timeTexts;
        if (c.spo2At >= 0) {
            s[std::size_t(c.spo2At)] = 90;
        }
        if (c.pulseAt >= 0) {
            p[std::size_t(c.pulseAt)] = 99;
        }
        if (c.timeAt >= 0) {
            t[std::size_t(c.timeAt)].clear();
        }
        const std::span<const QString> changedTimes(t);
        longrec::PassInputs fresh;
        fresh.same(spo2, pulse, &times, 5, 10, {1, 9});
        fresh.passed();
        EXPECT_EQ(fresh.same(s, p, &changedTimes, c.first, c.last, {c.setting, 9}), c.same)
            << c.change;
    }

    // Before the start and past the end of a series a value reads as 0: a series grown by a
    // sample is another, and so is one whose first sample changed.
    std::vector<int> longer = spo2;
    longer.push_back(96);
    inputs.same(spo2, pulse, nullptr, 15, 25, {});
    inputs.passed();
    EXPECT_TRUE(inputs.same(spo2, pulse, nullptr, 15, 25, {}));
    EXPECT_FALSE(inputs.same(longer, pulse, nullptr, 15, 25, {}));
    inputs.same(spo2, pulse, &times, 0, 19, {});
    inputs.passed();
    EXPECT_TRUE(inputs.same(spo2, pulse, &times, 0, 19, {}));
    std::vector<int> firstChanged = pulse;
    firstChanged[0] = 71;
    EXPECT_FALSE(inputs.same(spo2, firstChanged, &times, 0, 19, {}));
}

// Series of the revisions the last passes took are the same without a look at their values; a
// change of any series, of the range or of a setting is seen, and so is a write into a series
// lent out as a vector, which gives no revision.
TEST(LongRecPassInputs, UnchangedSeriesAreKnownByTheirRevisions) {
    store::PlotArray<int> spo2;
    store::PlotArray<int> pulse;
    store::PlotArray<QString> time;
    spo2.assign(20, 96);
    pulse.assign(20, 70);
    time.assign(20, QStringLiteral("00:00:00"));
    longrec::PassInputs inputs;
    const auto same = [&](int first, int setting) {
        const std::span<const QString> times = time.heldSpan();
        return inputs.same(spo2.heldSpan(), pulse.heldSpan(), &times, first, 10, {setting},
                           longrec::revisionsOf(spo2, pulse, time));
    };
    EXPECT_FALSE(same(5, 1));
    inputs.passed();
    EXPECT_TRUE(same(5, 1));
    EXPECT_TRUE(same(5, 1));

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"SpO2", [&] { spo2[7] = 90; }},
        {"pulse", [&] { pulse[11] = 99; }},
        {"a time gone", [&] { time[8] = QString(); }},
        {"SpO2 written through its buffer",
         [&] {
             spo2.beginWrite(20)[6] = 88;
             spo2.endWrite(20);
         }},
        {"pulse lent out", [&] { pulse.asWritableVector()[9] = 120; }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_FALSE(same(5, 1)) << name;
        inputs.passed();
        EXPECT_TRUE(same(5, 1)) << name << ": after the passes";
    }
    EXPECT_FALSE(same(4, 1)) << "another range";
    inputs.passed();
    EXPECT_FALSE(same(4, 2)) << "another setting";
    inputs.passed();
    // A write that keeps every value leaves the inputs the same.
    spo2[7] = spo2.heldSpan()[7];
    EXPECT_TRUE(same(4, 2));
}

}  // namespace
