/*
 * Checks the search for the first recovery sample at which SpO2 has risen to its rest reference or
 * the pulse rate has fallen to its own. Each search test shapes a recording, hands its series to
 * spo2Recovery or pulseRecovery with hand-written walk extremes and reference, and reads back
 * text, index, value and the found flag. The results are optionals, so a test asserts that one is
 * there before reading through it. The last tests cover the time text and the way back from a
 * saved text to a sample index.
 */
#include <gtest/gtest.h>

#include "SampleRecording.h"

#include <vector>

#include "analysis/RecoveryTimes.h"

using namespace analysis;

namespace {

// A walk that dips and a recovery that the test shapes; the walk extremes are given with it.
struct RecoveryRecording : analysistest::SampleRecording {
    // SpO2 90 lies below the reference of 96 and pulse 100 above that of 80, so an untouched
    // sample never counts as recovered.
    explicit RecoveryRecording(int samples) : SampleRecording(samples, 90, 100) {}
};

// Maximum and minimum differ for both quantities; equal ones would end the search at the walk end,
// as flatWalk shows.
const Extremes kVaryingWalk{95, 85, 130, 90};
const RestReference kReference{96, 80};

}  // namespace

TEST(RecoveryTimes, TheFirstRecoverySampleAtTheReference) {
    for (const auto& c : analysistest::kFirstRecoveryCases) {
        const qint32 f = 5;
        const qint32 firstRecovery = c.lengths.walkEnd(f) + 1;
        RecoveryRecording rec(1000);
        // Both values sit exactly on the reference, which already counts as back.
        rec.set(firstRecovery, 96, 80);
        const auto spo2 =
            spo2Recovery(rec.series(), f, c.lengths, c.interval, kReference, kVaryingWalk);
        const auto pulse =
            pulseRecovery(rec.series(), f, c.lengths, c.interval, kReference, kVaryingWalk);
        for (const auto& point : {spo2, pulse}) {
            ASSERT_TRUE(point) << c.interval;
            EXPECT_EQ(point->text, c.text);
            EXPECT_TRUE(point->found);
            EXPECT_EQ(point->index, firstRecovery);
        }
        EXPECT_EQ(spo2->value, 96);
        EXPECT_EQ(pulse->value, 80);
    }
}

TEST(RecoveryTimes, SearchCases) {
    const PhaseLengths lengths{180, 360, 180, 0};
    const qint32 walkEnd = lengths.walkEnd(0);
    const struct {
        const char* name;
        std::vector<std::pair<qint32, std::pair<int, int>>> samples;  // by recovery ordinal
        QString spo2Text, pulseText;
        qint32 spo2Index, pulseIndex;
        int spo2Value, pulseValue;
    } cases[] = {
        // Samples without a reading are skipped but counted.
        {"late",
         {{3, {254, 80}}, {4, {97, 85}}, {5, {101, 79}}, {6, {95, 80}}},
         "00分04秒",
         "00分06秒",
         walkEnd + 4,
         walkEnd + 6,
         97,
         80},
        // A pulse code beside an SpO2 reading is no rate: the pulse search passes it by.
        {"pulse codes",
         {{2, {90, 0}}, {3, {96, 255}}, {4, {95, 254}}, {5, {94, 78}}},
         "00分03秒",
         "00分05秒",
         walkEnd + 3,
         walkEnd + 5,
         96,
         78},
        // Never back: the last reading's values, no index.
        {"never", {}, "*******", "*******", 0, 0, 90, 100},
    };
    for (const auto& c : cases) {
        RecoveryRecording rec(1000);
        for (const auto& [k, value] : c.samples) {
            rec.set(walkEnd + k, value.first, value.second);
        }
        const auto spo2 = spo2Recovery(rec.series(), 0, lengths, 1, kReference, kVaryingWalk);
        const auto pulse = pulseRecovery(rec.series(), 0, lengths, 1, kReference, kVaryingWalk);
        ASSERT_TRUE(spo2 && pulse) << c.name;
        EXPECT_EQ(spo2->text, c.spo2Text) << c.name;
        EXPECT_EQ(pulse->text, c.pulseText) << c.name;
        EXPECT_EQ(spo2->index, c.spo2Index) << c.name;
        EXPECT_EQ(pulse->index, c.pulseIndex) << c.name;
        EXPECT_EQ(spo2->value, c.spo2Value) << c.name;
        EXPECT_EQ(pulse->value, c.pulseValue) << c.name;
    }
}

TEST(RecoveryTimes, AnUnchangedWalkGivesNoTimeAtTheWalkEnd) {
    const PhaseLengths lengths{180, 360, 180, 0};
    RecoveryRecording rec(1000);
    const Extremes flatWalk{93, 93, 110, 110};
    const auto spo2 = spo2Recovery(rec.series(), 3, lengths, 1, kReference, flatWalk);
    const auto pulse = pulseRecovery(rec.series(), 3, lengths, 1, kReference, flatWalk);
    for (const auto& point : {spo2, pulse}) {
        ASSERT_TRUE(point);
        EXPECT_EQ(point->text, "00分00秒");
        // The index is set although nothing was found, so a nonzero index alone does not mean a
        // recovery.
        EXPECT_FALSE(point->found);
        EXPECT_EQ(point->index, lengths.walkEnd(3));
    }
}

TEST(RecoveryTimes, NothingToJudge) {
    const PhaseLengths lengths{180, 360, 180, 0};
    RecoveryRecording rec(1000);
    // No reference: the first sample would otherwise be back at a reference of 0.
    EXPECT_FALSE(spo2Recovery(rec.series(), 0, lengths, 1, std::nullopt, kVaryingWalk));
    EXPECT_FALSE(pulseRecovery(rec.series(), 0, lengths, 1, std::nullopt, kVaryingWalk));

    // No recovery reading: no text and no index of an earlier test.
    for (qint32 i = lengths.walkEnd(0) + 1; i <= lengths.last(0); ++i) {
        rec.set(i, 255, 70);
    }
    const auto spo2 = spo2Recovery(rec.series(), 0, lengths, 1, kReference, kVaryingWalk);
    // With a reference but no readings the result exists and is empty, unlike the missing result
    // above.
    ASSERT_TRUE(spo2);
    EXPECT_TRUE(spo2->text.isEmpty());
    EXPECT_EQ(spo2->index, 0);
}

TEST(RecoveryTimes, IndexesPastSample32767) {
    const qint32 f = 40000;
    const PhaseLengths lengths{180, 360, 180, 720};
    RecoveryRecording rec(f + 2000);
    // Ordinal 800 lies past the 180 recovery samples but within the extension, which reaches to
    // 900; at 1 s it reads 13 min 20 s.
    rec.set(f + 540 + 800, 96, 100);
    const auto spo2 = spo2Recovery(rec.series(), f, lengths, 1, kReference, kVaryingWalk);
    ASSERT_TRUE(spo2);
    EXPECT_EQ(spo2->text, "13分20秒");
    EXPECT_EQ(spo2->index, f + 540 + 800);
    EXPECT_EQ(savedRecoveryIndex("13分20秒", 1, f, lengths), f + 540 + 800);
}

TEST(RecoveryTimes, TheTimeTextKeepsMinutesAndSeconds) {
    EXPECT_EQ(recoveryTimeText(105), "01分45秒");
    // 3723 s is 1 h 2 min 3 s; the hour is dropped.
    EXPECT_EQ(recoveryTimeText(3723), "02分03秒");
}

TEST(RecoveryTimes, SavedTimesGiveTheirIndex) {
    const PhaseLengths lengths{90, 180, 90, 0};
    // 150 s at 2 s per sample is 75 samples past the walk end at 280, giving 355.
    EXPECT_EQ(savedRecoveryIndex("02分30秒", 2, 10, lengths), 10 + 90 + 180 + 75);
    EXPECT_EQ(savedRecoveryIndex(" 00分04秒 ", 4, 0, lengths), 271);
    // A text without a time gives 0, the index a search without recovery also reports.
    EXPECT_EQ(savedRecoveryIndex("*******", 2, 10, lengths), 0);
    EXPECT_EQ(savedRecoveryIndex("", 2, 10, lengths), 0);
}
