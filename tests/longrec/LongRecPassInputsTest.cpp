#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "longrec/LongRecPassInputs.h"
#include "store/PlotArray.h"
#include "store/SampleFile.h"
#include "store/SampleSeries.h"
#include "store/ShownSeries.h"

namespace {

// Inputs are the same only after passes over them ended, and only while no series was written,
// and the range and the settings are as they were.
TEST(LongRecPassInputs, OnlyUnwrittenSeriesOfTheSameRangeAndSettingsAreTheSame) {
    store::PlotArray<int> spo2;
    store::PlotArray<int> pulse;
    store::PlotArray<QString> time;
    spo2.assign(20, 96);
    pulse.assign(20, 70);
    time.assign(20, QStringLiteral("00:00:00"));
    longrec::SeriesContents contents;
    longrec::PassInputs inputs;
    const auto same = [&](int first, int setting) {
        contents.take(longrec::generationsOf(spo2, pulse, time));
        return inputs.same(contents, first, 10, {setting});
    };
    EXPECT_FALSE(same(5, 1));
    EXPECT_FALSE(same(5, 1)) << "the passes never ended";
    inputs.passed();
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
        {"a longer SpO2 series", [&] { spo2.push_back(96); }},
        {"times cleared", [&] { time.clear(); }},
        // Only a fill tells that it wrote what was there.
        {"a write of the value held", [&] { spo2[3] = spo2.heldSpan()[3]; }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_FALSE(same(5, 1)) << name;
        inputs.passed();
        EXPECT_TRUE(same(5, 1)) << name << ": after the passes";
    }
    // A series lent out as a vector may be written at any time until it is taken back.
    pulse.asWritableVector()[9] = 120;
    EXPECT_FALSE(same(5, 1)) << "pulse lent out";
    inputs.passed();
    EXPECT_FALSE(same(5, 1)) << "pulse still lent out";
    pulse.resize(20);
    EXPECT_FALSE(same(5, 1)) << "pulse taken back";
    inputs.passed();
    EXPECT_TRUE(same(5, 1)) << "pulse taken back: after the passes";

    EXPECT_FALSE(same(4, 1)) << "another range";
    inputs.passed();
    EXPECT_FALSE(same(4, 2)) << "another setting";
    inputs.passed();
    EXPECT_TRUE(same(4, 2));

    // Passes over other contents of the same series took other series.
    longrec::SeriesContents other;
    other.take(longrec::generationsOf(spo2, pulse, time));
    EXPECT_FALSE(inputs.same(other, 4, 10, {2}));
}

// A file opened again holds the same series: every analysis sharing the contents finds its
// results held. Another file of the same length, or one sample changed, is other contents.
TEST(LongRecPassInputs, TheSameFileOpenedAgainKeepsEveryAnalysisHeld) {
    const auto day = [](const std::function<void(int, store::Sample_Record&)>& edit) {
        std::vector<store::Sample_Record> rows;
        for (int k = 0; k < 300; ++k) {
            store::Sample_Record r{96, 70,
                                   QStringLiteral("01:%1:%2")
                                       .arg(k / 60, 2, 10, QChar('0'))
                                       .arg(k % 60, 2, 10, QChar('0')),
                                   299};
            edit(k, r);
            rows.push_back(r);
        }
        return store::decodeSampleFile(store::encodeSampleFile(rows));
    };
    const store::SampleFileContent file = day([](int, store::Sample_Record&) {});
    longrec::SeriesContents contents;
    longrec::PassInputs runs;
    longrec::PassInputs threshold;
    const auto open = [&](const store::SampleFileContent& opened) {
        EXPECT_TRUE(store::loadSampleSeries(opened, 720, false));
        contents.take(longrec::generationsOf(g_Sample_Spo2, g_Sample_Pulse, g_Sample_Time));
        const bool runsHeld = runs.same(contents, 1, 299, {1});
        const bool thresholdHeld = threshold.same(contents, 0, 299, {90});
        EXPECT_EQ(runsHeld, thresholdHeld);
        runs.passed();
        threshold.passed();
        return runsHeld;
    };
    EXPECT_FALSE(open(file));
    EXPECT_TRUE(open(file));
    EXPECT_TRUE(open(day([](int, store::Sample_Record&) {}))) << "the same samples read again";

    const std::pair<const char*, store::SampleFileContent> others[] = {
        {"another file of the same length",
         day([](int k, store::Sample_Record& r) { r.Spo2 = qint16(90 + k % 7); })},
        {"one SpO2 value",
         day([](int k, store::Sample_Record& r) { r.Spo2 = k == 150 ? 95 : r.Spo2; })},
        {"one pulse rate",
         day([](int k, store::Sample_Record& r) { r.Pulse = k == 299 ? 71 : r.Pulse; })},
        {"one time blank", day([](int k, store::Sample_Record& r) {
             if (k == 0) {
                 r.Time = "        ";
             }
         })},
    };
    for (const auto& [what, other] : others) {
        EXPECT_FALSE(open(other)) << what;
        EXPECT_FALSE(open(file)) << what << ": the first file again";
    }
    // A series lent out as a vector may have been written in any way.
    EXPECT_TRUE(open(file));
    g_Sample_Spo2.asWritableVector();
    EXPECT_FALSE(open(file)) << "after a lending";
}

}  // namespace
