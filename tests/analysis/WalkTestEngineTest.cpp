/*
 * Runs analyseWalkTest over steady recordings with a few altered samples and compares its counts,
 * reference, recovery times and Borg results with values worked out by hand. EngineCaseRun
 * supplies a 3-6-3 input for a given interval and first sample; a case alters it, run() completes
 * the series and range, and the check reads the result. The live cases go through the same run()
 * after cutting the recording to the samples stored so far.
 */
#include <gtest/gtest.h>

#include "SampleRecording.h"

#include <functional>

#include "analysis/WalkTestEngine.h"

using namespace analysis;

namespace {

// A 3-6-3 walk test over a steady recording, analysed as the shown test.
struct EngineCaseRun {
    analysistest::SampleRecording rec{2000};
    EngineInput in;
    BorgBoxTexts chest;
    BorgBoxTexts legs;

    // The recording reaches 2000 samples past the window's first one, so the window fits at each
    // interval: at 1 s it ends at first + 720. The lengths are in samples, so 4 s gives 45, 90 and
    // 45.
    EngineCaseRun(int interval, qint32 first) : rec(first + 2000) {
        in.first = first;
        in.interval = interval;
        in.testDate = QStringLiteral("2020/01/01");
        in.method = 2;
        in.lengths = phaseLengths(
            {QStringLiteral("3"), QStringLiteral("6"), interval, 0, 180 / interval, 0, 0});
        in.borg = {3, 6, 3, 1, 180 / interval, 0, 180 / interval, 0};
    }
    qint32 walkStart() const { return in.lengths.walkStart(in.first); }
    qint32 walkEnd() const { return in.lengths.walkEnd(in.first); }
    EngineResult run() {
        in.series = rec.series();
        // Zero stands for a range the case did not set; the live cases set their own beforehand
        // and keep it.
        if (in.rangeLast == 0) {
            in.rangeLast = in.lengths.last(in.first);
        }
        return analyseWalkTest(in, chest, legs);
    }
};

// Fills consecutive boxes starting at from; boxes not reached keep their text, which is empty in a
// new run.
void engineBoxes(BorgBoxTexts& boxes, int from, std::initializer_list<const char*> texts) {
    for (const char* t : texts) {
        boxes[from++] = QString::fromUtf8(t);
    }
}

}  // namespace

// The hand-computed cases of the analysis core.
TEST(WalkTestEngine, HandComputedCases) {
    // Each row is a name, the interval in seconds, the first sample, an optional change of the
    // input and the check.
    const struct {
        const char* name;
        int interval;
        qint32 first;
        std::function<void(EngineCaseRun&)> arrange;
        std::function<void(const EngineCaseRun&, const EngineResult&)> check;
    } cases[] = {
        {"3-6-3 at 1 s",
         1,
         5,
         {},
         [](const EngineCaseRun&, const EngineResult& r) {
             // The walk start sample counts as rest, so the rest has one sample more than its
             // length: 180 + 1 here, 90 + 1 at 2 s and 45 + 1 at 4 s.
             EXPECT_EQ(r.stats.restSamples, 181);
             EXPECT_EQ(r.stats.walkSamples, 360);
             EXPECT_EQ(r.stats.recoverySamples, 180);
         }},
        {"3-6-3 at 2 s",
         2,
         5,
         {},
         [](const EngineCaseRun&, const EngineResult& r) {
             EXPECT_EQ(r.stats.restSamples, 91);
             EXPECT_EQ(r.stats.walkSamples, 180);
             EXPECT_EQ(r.stats.recoverySamples, 90);
         }},
        {"3-6-3 at 4 s",
         4,
         5,
         {},
         [](const EngineCaseRun&, const EngineResult& r) {
             EXPECT_EQ(r.stats.restSamples, 46);
             EXPECT_EQ(r.stats.walkSamples, 90);
             EXPECT_EQ(r.stats.recoverySamples, 45);
         }},
        // The minute before the walk start (F + 120 to F + 180) is averaged for a test dated
        // after 2010/04/01: 60 × 90 and one 85 give 89.9, rounded 90.
        {"method 0 on 2010/04/02", 1, 10,
         [](EngineCaseRun& e) {
             e.in.method = 0;
             e.in.testDate = QStringLiteral("2010/04/02");
             for (qint32 i = e.in.first + 120; i <= e.in.first + 180; ++i) {
                 e.rec.set(i, 90, 100);
             }
             e.rec.set(e.in.first + 179, 85, 110);
             // One sample before the averaged minute. The pulse rate would betray it: 6110 / 61 is
             // 100.2, rounded 100, but with this 130 it would be 6240 / 62 = 100.6, rounded 101.
             e.rec.set(e.in.first + 119, 80, 130);
         },
         [](const EngineCaseRun&, const EngineResult& r) {
             EXPECT_EQ(r.reference.spo2, 90);
             EXPECT_EQ(r.reference.pulse, 100);
             EXPECT_TRUE(r.baseShown);
             EXPECT_EQ(r.base.spo2, 90);
         }},
        {"method 0 on 2010/04/01", 1, 10,
         [](EngineCaseRun& e) {
             e.in.method = 0;
             e.in.testDate = QStringLiteral("2010/04/01");
             // Up to and including this date no mean is taken: 85/110 comes out as it stands,
             // while a mean with the other 60 samples at 97/70 would give 97/71.
             e.rec.set(e.in.first + 179, 85, 110);
         },
         [](const EngineCaseRun&, const EngineResult& r) {
             EXPECT_EQ(r.reference.spo2, 85);
             EXPECT_EQ(r.reference.pulse, 110);
         }},
        // A walk that dipped; the first recovery sample is back at the rest's highest SpO2 and
        // lowest pulse rate.
        {"first-sample recovery at 1 s", 1, 3,
         [](EngineCaseRun& e) { e.rec.set(e.walkStart() + 10, 88, 120); },
         [](const EngineCaseRun& e, const EngineResult& r) {
             // The recovery results can be absent, so they are asserted before being read. A
             // failed ASSERT leaves only this check function; the following cases still run.
             ASSERT_TRUE(r.spo2 && r.pulse);
             EXPECT_EQ(r.spo2->text, "00分01秒");
             EXPECT_EQ(r.pulse->text, "00分01秒");
             EXPECT_EQ(r.spo2->index, e.walkEnd() + 1);
         }},
        {"first-sample recovery at 2 s", 2, 3,
         [](EngineCaseRun& e) { e.rec.set(e.walkStart() + 10, 88, 120); },
         [](const EngineCaseRun& e, const EngineResult& r) {
             ASSERT_TRUE(r.spo2);
             // The time is the number of samples after the walk end times the interval: 1 × 2 s
             // here, 1 × 4 s in the next case. The index stays walkEnd + 1 at each interval.
             EXPECT_EQ(r.spo2->text, "00分02秒");
             EXPECT_EQ(r.spo2->index, e.walkEnd() + 1);
         }},
        {"first-sample recovery at 4 s", 4, 3,
         [](EngineCaseRun& e) { e.rec.set(e.walkStart() + 10, 88, 120); },
         [](const EngineCaseRun& e, const EngineResult& r) {
             ASSERT_TRUE(r.pulse);
             EXPECT_EQ(r.pulse->text, "00分04秒");
             EXPECT_EQ(r.pulse->index, e.walkEnd() + 1);
         }},
        {"Borg recovery 03分00秒", 1, 0,
         [](EngineCaseRun& e) {
             // Boxes 0 to 3 belong to the rest, 25 to 30 to the walk and 50 to 52 to the recovery.
             // The ratings fall 3, 1, 0.5, so the resting 0.5 is reached in the third recovery
             // box, 03分00秒. The highest walk rating, 4, is in box 28, three boxes after the first.
             engineBoxes(e.chest, 0, {"0.5", "0.5", "0.5", "0.5"});
             engineBoxes(e.chest, 25, {"1", "2", "3", "4", "3", "2"});
             engineBoxes(e.chest, 50, {"3", "1", "0.5"});
         },
         [](const EngineCaseRun&, const EngineResult& r) {
             EXPECT_EQ(r.chest.recoveryTime, "03分00秒");
             EXPECT_EQ(r.chest.valueAtRecovery, "0.5");
             EXPECT_EQ(r.chest.walk.max, 4.0);
             EXPECT_EQ(r.chest.walk.maxMinute, "( 03:00 )");
         }},
        // Every sample of the minute before the walk is without a value: no reference, so no
        // recovery at the first reading.
        {"a minute all 254", 1, 0,
         [](EngineCaseRun& e) {
             e.in.method = 0;
             for (qint32 i = 120; i <= 180; ++i) {
                 // The pulse rate is readable here, but a sample without SpO2 adds nothing to the
                 // pulse reference either.
                 e.rec.set(i, 254, 70);
             }
             e.rec.set(e.walkStart() + 10, 88, 120);
         },
         [](const EngineCaseRun&, const EngineResult& r) {
             EXPECT_FALSE(r.reference.taken);
             EXPECT_FALSE(r.spo2);
             EXPECT_FALSE(r.pulse);
             EXPECT_EQ(r.base.spo2, 0);
         }},
        {"method 2 without a rest reading", 1, 0,
         [](EngineCaseRun& e) {
             for (qint32 i = 0; i <= 180; ++i) {
                 e.rec.set(i, 255, 255);
             }
         },
         [](const EngineCaseRun&, const EngineResult& r) {
             EXPECT_FALSE(r.reference.taken);
             // The start values of the search for the highest SpO2 and the lowest pulse rate, left
             // as they were because no sample replaced them.
             EXPECT_EQ(r.base.spo2, 0);
             EXPECT_EQ(r.base.pulse, 330);
             EXPECT_FALSE(r.spo2);
         }},
        // Past sample 32,767 the indexes go on.
        {"a window past sample 32767", 1, 40000,
         [](EngineCaseRun& e) {
             // 32,767 is the largest signed 16-bit number. The walk starts at 40180 and ends at
             // 40540; two samples still at 90/95 put the recovery at 40543, 3 s after the end.
             e.rec.set(e.walkStart() + 10, 88, 120);
             e.rec.set(e.walkEnd() + 1, 90, 95);
             e.rec.set(e.walkEnd() + 2, 90, 95);
         },
         [](const EngineCaseRun& e, const EngineResult& r) {
             ASSERT_TRUE(r.spo2);
             EXPECT_EQ(r.spo2->text, "00分03秒");
             EXPECT_EQ(r.spo2->index, e.walkEnd() + 3);
             EXPECT_EQ(r.stats.walk.spo2Min, 88);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new run for each row, so no altered sample or box carries over to the next.
        EngineCaseRun e(c.interval, c.first);
        if (c.arrange) {
            c.arrange(e);
        }
        const EngineResult r = e.run();
        c.check(e, r);
    }
}

// The live measurement walks the samples stored so far once; its results are those of bringing
// every phase up to date sample by sample.
TEST(WalkTestEngine, LiveResultsFollowThePerSampleOrder) {
    // Turns a run into a measurement with the given number of samples stored. Samples have to be
    // set at indexes below that number, since the vectors are cut to it. The non-zero range end
    // keeps run() from replacing it with the planned one.
    const auto live = [](EngineCaseRun& e, qint32 stored, bool afterTest) {
        e.in.pass = AnalysisPass::Live;
        e.in.lengths =
            livePhaseLengths({QStringLiteral("3"), QStringLiteral("6"), QStringLiteral("3"),
                              e.in.interval, 0, 0, e.in.first, stored, afterTest});
        e.in.rangeLast = e.in.first + stored;
        e.rec.spo2.resize(e.in.first + stored);
        e.rec.pulse.resize(e.in.first + stored);
    };
    {
        SCOPED_TRACE("the rest only: the reference is the running rest extremes");
        EngineCaseRun e(1, 0);
        e.in.method = 0;
        // Method 0 would need the minute before the walk start, which is not reached after 100
        // samples. This one sample therefore gives both base values, 99 and 61.
        e.rec.set(40, 99, 61);
        live(e, 100, false);
        const EngineResult r = e.run();
        EXPECT_EQ(r.stats.restSamples, 101);
        EXPECT_FALSE(r.walkReached());
        EXPECT_FALSE(r.baseShown);
        EXPECT_EQ(r.base.spo2, 99);
        EXPECT_EQ(r.base.pulse, 61);
        EXPECT_EQ(r.stats.rest.spo2MaxTime, "00:01:00") << "counted back from index 100";
        // Boxes without a rating take no part and stay empty.
        EXPECT_EQ(e.chest[0], "");
        EXPECT_EQ(e.chest[50], "");
        EXPECT_EQ(e.chest[25], "");
        EXPECT_TRUE(r.chest.rest.untouched());
    }
    {
        SCOPED_TRACE("Borg boxes without a rating give no Borg recovery");
        EngineCaseRun e(1, 0);
        // 700 samples reach 160 past the walk end at 540, so the recovery has begun and the empty
        // texts are due to the missing ratings alone.
        live(e, 700, false);
        EngineCaseRun shown(1, 0);
        const EngineResult r = e.run();
        EXPECT_EQ(r.chest.recoveryTime, "");
        EXPECT_EQ(r.chest.valueAtRecovery, "");
        EXPECT_EQ(shown.run().chest.recoveryTime, "");
    }
    {
        SCOPED_TRACE("after the planned time the range runs on; the recovery keeps its minutes");
        EngineCaseRun e(1, 0);
        live(e, 900, true);
        const EngineResult r = e.run();
        // 900 stored samples less the planned 720 leave 180 as extension; the recovery count stays
        // at its own 180.
        EXPECT_EQ(r.lengths.extension, 180);
        EXPECT_EQ(r.stats.recoverySamples, 180);
    }
}
