/*
 * Runs analysis::cutWalkWindow on synthetic recordings and checks the window it cuts around a
 * picked walk start. CutRecording owns the sample vectors, and its series() and copies() are what
 * the cut works through, so padding and fills show up in the recording itself afterwards.
 * pickedInputs supplies the phase lengths; a test then adds a confirmShort callback where a phase
 * may be too short. The callback's answer decides between a built and a declined cut, so the tests
 * record which phases it was asked about as well as the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CutRecording.h"
#include "common/WalkWindowCut.h"
#include "platform/Dora.h"

using analysis::CutOutcome;
using analysis::ShortPhase;
using platform::dora::Num2Time;
using platform::dora::Time2Num;
using testsupport::CutRecording;

namespace {

// 3, 6 and 3 minutes at 1 s: 180, 360 and 180 samples, 720 in all.
analysis::CutInputs pickedInputs(int count, qint32 position) {
    // The blanks around the first rest are deliberate: the expected 180 samples are reached only
    // if the text is trimmed or parsed leniently. At an interval of 1 s a sample index is also the
    // number of seconds since the recording began.
    analysis::CutInputs in;
    in.sampleCount = count;
    in.interval = 1;
    in.preMinutes = " 3 ";
    in.walkMinutes = "6";
    in.postMinutes = "3";
    in.walkSteps = 6;
    in.walkStartPosition = position;
    return in;
}

}  // namespace

TEST(PickedWalkCut, ShortPhasesAskAndPadWithEmptySamples) {
    // Positions decide the cases. A start at 200 leaves more than the 180 rest samples, so the
    // window is 200 - 180 = 20 to 740. A start at 60 lacks 180 - 60 = 120 samples. With the start
    // at 180 the walk ends at 540, so 640 samples leave 100 of the 180 for recovery, and 400
    // samples leave 220 of the 360 for the walk. The bands count from the window's start, not the
    // recording's, which is why they stay 0, 180, 540, 720 even when the window begins at 20.
    const struct {
        const char* name;
        int count;
        qint32 position;
        bool answer;
        std::vector<ShortPhase> asked;
        CutOutcome outcome;
        int preRest, shortfall, padKind;
        std::optional<int> postRest;
        qint32 rangeStart, rangeEnd, windowFirst, tail;
        std::array<int, 4> bands;
    } cases[] = {
        {"complete window, no question",
         1000,
         200,
         true,
         {},
         CutOutcome::Built,
         180,
         0,
         0,
         180,
         20,
         740,
         20,
         0,
         {0, 180, 540, 720}},
        {"walk start exactly one rest in",
         1000,
         180,
         true,
         {},
         CutOutcome::Built,
         180,
         0,
         0,
         180,
         0,
         720,
         0,
         0,
         {0, 180, 540, 720}},
        {"short rest accepted",
         1000,
         60,
         true,
         {ShortPhase::PreRest},
         CutOutcome::Built,
         180,
         120,
         0,
         180,
         0,
         720,
         0,
         0,
         {0, 180, 540, 720}},
        {"short rest declined",
         1000,
         60,
         false,
         {ShortPhase::PreRest},
         CutOutcome::Declined,
         180,
         120,
         0,
         std::nullopt,
         0,
         0,
         0,
         0,
         {0, 0, 0, 0}},
        {"recording ends 100 after the walk",
         640,
         180,
         true,
         {ShortPhase::Recovery},
         CutOutcome::Built,
         180,
         0,
         1,
         180,
         0,
         720,
         0,
         0,
         {0, 180, 540, 720}},
        {"short recovery declined",
         640,
         180,
         false,
         {ShortPhase::Recovery},
         CutOutcome::Declined,
         180,
         0,
         0,
         std::nullopt,
         0,
         0,
         0,
         0,
         {0, 0, 0, 0}},
        {"short walk accepted",
         400,
         180,
         true,
         {ShortPhase::Walk},
         CutOutcome::Built,
         180,
         0,
         2,
         180,
         0,
         720,
         0,
         0,
         {0, 180, 540, 720}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CutRecording rec(c.count, 1, "10:00:00");
        analysis::CutInputs in = pickedInputs(c.count, c.position);
        std::vector<ShortPhase> asked;
        // Both captures are by reference, so asked and c must outlive the call to cutWalkWindow;
        // they do, as both live for the whole loop pass.
        in.confirmShort = [&](ShortPhase phase) {
            asked.push_back(phase);
            return c.answer;
        };
        analysis::CutSeries series = rec.series();
        analysis::CutSeriesCopies copies = rec.copies();
        const analysis::CutResult r = analysis::cutWalkWindow(in, series, copies);
        EXPECT_EQ(asked, c.asked);
        // This must be fatal, since the checks below read different fields for a built and a
        // declined cut. It leaves the whole test, so later cases do not run after a mismatch.
        ASSERT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.preRestSamples, c.preRest);
        EXPECT_EQ(r.preRestShortfall, c.shortfall);
        // The recovery length is optional: it is expected to be unset when the cut was declined,
        // even if the question was about the rest before the walk.
        EXPECT_EQ(r.postRestSamples, c.postRest);
        if (r.outcome != CutOutcome::Built) {
            // back() needs at least one expected question, which both declined cases have. A new
            // case with an outcome other than Built must list one too.
            EXPECT_EQ(r.declined, c.asked.back());
            // The recording allocates 11 entries more than its sample count, so an unchanged size
            // of count + 11 shows that no padding was appended before the refusal.
            EXPECT_EQ(rec.time.size(), std::size_t(c.count + 11)) << "nothing padded";
            continue;
        }
        // 0 stands for no padding at the end, 1 for a padded recovery and 2 for a padded walk. A
        // short first rest leaves it at 0 and is reported through the shortfall instead.
        EXPECT_EQ(r.padKind, c.padKind);
        EXPECT_EQ(r.windowSamples, 720);
        EXPECT_EQ(r.rangeStartIndex, c.rangeStart);
        EXPECT_EQ(r.rangeEndIndex, c.rangeEnd);
        EXPECT_EQ(r.windowFirst, c.windowFirst);
        EXPECT_EQ(r.tailShortfall, c.tail);
        // The walk start keeps its own clock time even when the rest before it is short: position
        // 60 still gives 10:01:00.
        EXPECT_EQ(r.graphWalkStartTime, Num2Time(Time2Num("10:00:00") + c.position));
        EXPECT_EQ((std::array{r.bandRestStart, r.bandWalkStart, r.bandWalkEnd, r.bandRestEnd}),
                  c.bands);
    }
}

TEST(PickedWalkCut, PaddingContinuesTheClockWithEmptySamples) {
    // The walk ends at 540, so recovery has only 100 of its 180 samples and the accepted question
    // leads to padding.
    CutRecording rec(640, 1, "10:00:00");
    analysis::CutInputs in = pickedInputs(640, 180);
    in.confirmShort = [](ShortPhase) { return true; };
    analysis::CutSeries series = rec.series();
    analysis::CutSeriesCopies copies = rec.copies();
    analysis::cutWalkWindow(in, series, copies);
    // The recording holds samples 0 to 640, as the loader leaves it: the last one stays.
    EXPECT_EQ(rec.spo2[640], 80 + 640 % 19) << "the last recorded sample stays";
    // The recording fills its values by a pattern of the index, so 640 % 41 = 25 gives a pulse of
    // 85. Finding it unchanged proves that the padding starts at 641.
    EXPECT_EQ(rec.pulse[640], 60 + 640 % 41);
    // The first two padded positions, the window's end and 640 + 720 = 1360, a full window length
    // past the recording. The vectors began with 651 entries, so the last two exist only because
    // the cut extended them.
    for (const int i : {641, 642, 720, 1360}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rec.spo2[i], analysis::kEmptySample);
        EXPECT_EQ(rec.pulse[i], analysis::kEmptySample);
        EXPECT_EQ(rec.plotNo[i], i);
        EXPECT_EQ(rec.time[i], Num2Time(Time2Num("10:00:00") + i));
        EXPECT_EQ(rec.plotTime[i], rec.time[i]);
    }
}

TEST(PickedWalkCut, ShortWalkWithoutRoomForTheRestIsRefusedAfterTheQuestion) {
    // The walk would end at 200 + 360 = 560, beyond the 400 samples, for both rests. The rest of
    // 10 minutes needs 600 samples where only 200 precede the walk.
    for (const char* pre : {"0", "10"}) {
        SCOPED_TRACE(pre);
        CutRecording rec(400, 1, "10:00:00");
        analysis::CutInputs in = pickedInputs(400, 200);
        in.preMinutes = pre;
        std::vector<ShortPhase> asked;
        in.confirmShort = [&](ShortPhase phase) {
            asked.push_back(phase);
            return true;
        };
        analysis::CutSeries series = rec.series();
        analysis::CutSeriesCopies copies = rec.copies();
        // The callback accepts, so the refusal comes from the cut itself and is a different
        // outcome from Declined.
        EXPECT_EQ(analysis::cutWalkWindow(in, series, copies).outcome, CutOutcome::Refused);
        // back() on an empty vector is undefined, so this has to stop the test. Only the last
        // question is compared, which leaves room for one about the first rest before it.
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.back(), ShortPhase::Walk);
        EXPECT_EQ(rec.time.size(), std::size_t(411)) << "nothing padded";
    }
}

TEST(PickedWalkCut, WindowAcrossMidnight) {
    // Window 23:58:30 to 00:10:30: 720 s only once a day is added.
    CutRecording rec(1200, 1, "23:55:30");
    // Position 360 is six minutes after 23:55:30, so the walk starts at 00:01:30 while its rest
    // begins on the day before.
    analysis::CutInputs in = pickedInputs(1200, 360);
    analysis::CutSeries series = rec.series();
    analysis::CutSeriesCopies copies = rec.copies();
    const analysis::CutResult r = analysis::cutWalkWindow(in, series, copies);
    ASSERT_EQ(r.outcome, CutOutcome::Built);
    EXPECT_EQ(rec.time[r.rangeStartIndex], "23:58:30");
    EXPECT_EQ(r.windowEndTime, "00:10:30");
    EXPECT_EQ(r.windowFirst, 180);
    EXPECT_EQ(r.tailShortfall, 0);
}

TEST(PickedWalkCut, NoTimeAtThePickedPositionCutsNothing) {
    // Index 305 lies inside the 311 allocated entries but past the last sample at 300, so the
    // position is a valid index without a time.
    CutRecording rec(300, 1, "10:00:00");
    analysis::CutSeries series = rec.series();
    analysis::CutSeriesCopies copies = rec.copies();
    const analysis::CutResult r = analysis::cutWalkWindow(pickedInputs(300, 305), series, copies);
    EXPECT_EQ(r.outcome, CutOutcome::NoWalkStart);
}

TEST(PickedWalkCut, WalkStopFillsTheRestOfTheWalkWithoutQuestions) {
    // Stopped after 4 of 6 minutes: two minutes of empty samples, 121 positions.
    CutRecording rec(900, 1, "10:00:00");
    analysis::CutInputs in = pickedInputs(900, 200);
    // The stop time is a duration since the walk start, not a clock time: 10:03:20 plus 00:04:00
    // puts the stop at 10:07:20.
    in.walkStopFill = true;
    in.walkStartTime = rec.plotTime[200];
    in.walkStopTime = "00:04:00";
    in.confirmShort = [](ShortPhase) {
        ADD_FAILURE() << "no question with a walk-stop fill";
        return false;
    };
    // The cut shifts samples in place, so the original values must be copied before it runs.
    const std::vector<int> before = rec.spo2;
    analysis::CutSeries series = rec.series();
    analysis::CutSeriesCopies copies = rec.copies();
    const analysis::CutResult r = analysis::cutWalkWindow(in, series, copies);
    ASSERT_EQ(r.outcome, CutOutcome::Built);
    // walkStop is set only for some cuts; the test must stop here rather than dereference an empty
    // one.
    ASSERT_TRUE(r.walkStop);
    EXPECT_EQ(r.walkStop->remainingTime, "00:02:00");
    EXPECT_EQ(r.walkStop->fillCount, 121);
    const int j = r.walkStop->firstFilled;
    EXPECT_EQ(rec.time[j - 1], "10:07:19") << "the fill starts one interval before the stop";
    for (int i = j; i < j + 121; ++i) {
        ASSERT_EQ(rec.spo2[i], analysis::kEmptySample) << i;
    }
    // Samples behind the fill are moved, not overwritten: what stood at j - 1 and j is found 121
    // positions later, at j + 120 + 1 and the next one.
    EXPECT_EQ(rec.spo2[j + 121], before[j - 1]) << "the sample before the stop follows the fill";
    EXPECT_EQ(rec.spo2[j + 122], before[j]);
    // The fill makes up the missing walk only, so recovery keeps its full 180 samples and no
    // padding at the end is needed.
    EXPECT_EQ(r.postRestSamples, 180);
    EXPECT_EQ(r.padKind, 0);
}
