#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "longrec/LongRecPassInputs.h"
#include "store/PlotArray.h"

namespace {

struct Series {
    std::vector<int> spo2 = std::vector<int>(20, 96);
    std::vector<int> pulse = std::vector<int>(20, 70);
    std::vector<QString> time = std::vector<QString>(20, QStringLiteral("00:00:00"));
};

const longrec::SeriesContents& taken(longrec::SeriesContents& contents, const Series& s) {
    contents.take(s.spo2, s.pulse, s.time);
    return contents;
}

// Inputs are the same only after passes over them ended, and only while every value, which
// samples have a time, the range and the settings are as they were.
TEST(LongRecPassInputs, OnlyTheSameSamplesRangeAndSettingsAreTheSame) {
    const Series day;
    longrec::SeriesContents contents;
    longrec::PassInputs inputs;
    EXPECT_FALSE(inputs.same(taken(contents, day), 5, 10, {1, 9}));
    EXPECT_FALSE(inputs.same(taken(contents, day), 5, 10, {1, 9})) << "the passes never ended";
    inputs.passed();
    EXPECT_TRUE(inputs.same(taken(contents, day), 5, 10, {1, 9}));
    EXPECT_TRUE(inputs.same(taken(contents, Series()), 5, 10, {1, 9})) << "the same values again";

    const struct {
        const char* change;
        int first;
        int last;
        int setting;
        std::function<void(Series&)> write;
        bool same;
    } cases[] = {
        {"another range start", 4, 10, 1, [](Series&) {}, false},
        {"another range end", 5, 11, 1, [](Series&) {}, false},
        {"another setting", 5, 10, 2, [](Series&) {}, false},
        {"SpO2 inside", 5, 10, 1, [](Series& s) { s.spo2[7] = 90; }, false},
        {"pulse after", 5, 10, 1, [](Series& s) { s.pulse[11] = 99; }, false},
        {"a time gone", 5, 10, 1, [](Series& s) { s.time[8].clear(); }, false},
        {"two times gone", 5, 10, 1,
         [](Series& s) {
             s.time[8].clear();
             s.time[9].clear();
         },
         false},
        {"a longer SpO2 series", 5, 10, 1, [](Series& s) { s.spo2.push_back(96); }, false},
        {"a first pulse rate", 5, 10, 1, [](Series& s) { s.pulse[0] = 71; }, false},
        {"another text of a time", 5, 10, 1, [](Series& s) { s.time[8] = "00:00:01"; }, true},
    };
    for (const auto& c : cases) {
        Series changed;
        c.write(changed);
        longrec::SeriesContents fresh;
        longrec::PassInputs freshInputs;
        freshInputs.same(taken(fresh, day), 5, 10, {1, 9});
        freshInputs.passed();
        EXPECT_EQ(freshInputs.same(taken(fresh, changed), c.first, c.last, {c.setting, 9}), c.same)
            << c.change;
    }

    // Passes over other contents of the same values took other series.
    longrec::SeriesContents other;
    EXPECT_FALSE(inputs.same(taken(other, day), 5, 10, {1, 9}));
}

// Series of the revisions last looked at are the same without a look at their values; a change
// of any series, of the range or of a setting is seen, and so is a write into a series lent out
// as a vector, which gives no revision.
TEST(LongRecPassInputs, UnchangedSeriesAreKnownByTheirRevisions) {
    store::PlotArray<int> spo2;
    store::PlotArray<int> pulse;
    store::PlotArray<QString> time;
    spo2.assign(20, 96);
    pulse.assign(20, 70);
    time.assign(20, QStringLiteral("00:00:00"));
    longrec::SeriesContents contents;
    longrec::PassInputs inputs;
    const auto take = [&] {
        contents.take(spo2.heldSpan(), pulse.heldSpan(), time.heldSpan(),
                      longrec::revisionsOf(spo2, pulse, time));
    };
    const auto same = [&](int first, int setting) {
        take();
        return inputs.same(contents, first, 10, {setting});
    };
    EXPECT_FALSE(same(5, 1));
    inputs.passed();
    EXPECT_TRUE(same(5, 1));

    // Series of the same revisions are not looked at again.
    const std::vector<int> other(20, 80);
    contents.take(other, other, time.heldSpan(), longrec::revisionsOf(spo2, pulse, time));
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

// A reload of the same file gives every array a new revision: the analyses sharing the contents
// find their results held, the values compared once for all of them.
TEST(LongRecPassInputs, AReloadOfTheSameValuesKeepsEveryAnalysisHeld) {
    store::PlotArray<int> spo2;
    store::PlotArray<int> pulse;
    store::PlotArray<QString> time;
    const auto load = [&](int value) {
        spo2.assign(30, value);
        pulse.assign(30, 70);
        time.assign(30, QStringLiteral("01:00:00"));
    };
    longrec::SeriesContents contents;
    const auto take = [&] {
        contents.take(spo2.heldSpan(), pulse.heldSpan(), time.heldSpan(),
                      longrec::revisionsOf(spo2, pulse, time));
    };
    longrec::PassInputs runs;
    longrec::PassInputs threshold;
    load(95);
    take();
    runs.same(contents, 1, 29, {1});
    runs.passed();
    threshold.same(contents, 0, 29, {90});
    threshold.passed();
    const longrec::SeriesContents::Version before = contents.version();

    load(95);
    take();
    EXPECT_EQ(contents.version(), before);
    EXPECT_TRUE(runs.same(contents, 1, 29, {1}));
    EXPECT_TRUE(threshold.same(contents, 0, 29, {90}));

    load(94);
    take();
    EXPECT_NE(contents.version(), before);
    EXPECT_FALSE(runs.same(contents, 1, 29, {1}));
    EXPECT_FALSE(threshold.same(contents, 0, 29, {90}));
}

}  // namespace
