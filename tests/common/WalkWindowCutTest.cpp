/*
 * Checks how a recording is cut to the window of rest, walk and recovery that the graph shows.
 * Each test builds a recording, hands its series and their copies to the cut, and compares the
 * returned indexes and times, and the changed series, with values worked out by hand. The cut
 * writes through the series into the recording, so a copy taken beforehand serves as the
 * reference. The later tests cover the search for the walk start, the fill after a stopped walk
 * and the times read from captions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CutRecording.h"
#include "common/WalkWindowCut.h"
#include "platform/Dora.h"

using analysis::CutInputs;
using analysis::CutOutcome;
using analysis::CutResult;
using platform::dora::Time2Num;
using testsupport::CutRecording;

namespace {

// Sets 3 minutes of rest, 6 of walk and 3 of recovery, 720 seconds in all: 720 samples at an
// interval of 1 second and 360 at 2. The walk-stop fill is left for the caller to switch on.
CutInputs cutInputs(int count, int interval, const QString& walkStart) {
    CutInputs in;
    in.walkStartTime = walkStart;
    in.sampleCount = count;
    in.interval = interval;
    in.preMinutes = "3";
    in.walkMinutes = "6";
    in.postMinutes = "3";
    in.walkSteps = 6;
    return in;
}

// A padded sample has the empty mark in both measured series, but its plot number is still its own
// index and its plot time equals its time, so the time axis runs on through the gap.
bool cutIsEmpty(const CutRecording& r, int i) {
    return r.spo2[i] == analysis::kEmptySample && r.pulse[i] == analysis::kEmptySample &&
           r.plotNo[i] == i && r.plotTime[i] == r.time[i];
}

}  // namespace

// In the covered case the walk starts at sample 300, so the window runs from 300 - 180 = 120 to
// 120 + 720 = 840. With the walk at sample 100, 180 - 100 = 80 samples of rest are lacking; the
// range starts at 0 and the rest band at 80.
TEST(WalkWindowCut, HandComputedCuts) {
    const struct {
        const char* name;
        int count, interval, jumpAt, jumpBy;
        QString walkStart;
        CutOutcome outcome;
        double w;
        int shortfall, cutKind, padKind;
        qint32 rangeStart, rangeEnd, windowFirst, windowSamples, tail;
        QString walkStartTime, endTime;
        std::array<int, 4> bands;
        int seriesLast, emptyFrom, emptyTo;
        QString firstEmptyTime;
    } cases[] = {
        {"covered", 1200, 1,   -1, 0,          "10:05:00", CutOutcome::Built,  300,  0,  0,  0, 120,
         840,       120,  720, 0,  "10:05:00", "10:14:00", {0, 180, 540, 720}, 1210, -1, -1, {}},
        {"short pre-rest",
         1200,
         1,
         -1,
         0,
         "10:01:40",
         CutOutcome::Built,
         100,
         80,
         0,
         1,
         0,
         720,
         0,
         720,
         0,
         "10:01:40",
         "10:12:00",
         {80, 180, 540, 720},
         1210,
         -1,
         -1,
         {}},
        {"recovery padded",
         700,
         1,
         -1,
         0,
         "10:05:00",
         CutOutcome::Built,
         300,
         0,
         1,
         1,
         0,
         720,
         120,
         720,
         0,
         "10:05:00",
         "10:12:00",
         {0, 180, 540, 720},
         2840,
         701,
         1420,
         "10:11:41"},
        {"walk padded at 2 s",
         100,
         2,
         -1,
         0,
         "10:03:10",
         CutOutcome::Built,
         95,
         0,
         2,
         2,
         0,
         360,
         5,
         360,
         0,
         "10:03:10",
         "10:12:00",
         {0, 90, 270, 360},
         920,
         101,
         460,
         "10:03:22"},
        {"time jump of 6 s",
         1200,
         1,
         500,
         5,
         "10:05:00",
         CutOutcome::Built,
         300,
         0,
         0,
         0,
         120,
         840,
         120,
         720,
         -6,
         "10:05:00",
         "10:14:05",
         {0, 180, 546, 726},
         1210,
         -1,
         -1,
         {}},
        {"refused at 2 s",
         60,
         2,
         -1,
         0,
         "10:01:40",
         CutOutcome::Refused,
         50,
         40,
         2,
         1,
         0,
         0,
         0,
         60,
         0,
         {},
         {},
         {},
         70,
         -1,
         -1,
         {}},
        {"no walk-start time",
         1200,
         1,
         -1,
         0,
         "00:00:00",
         CutOutcome::NoWalkStart,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         1200,
         0,
         {},
         {},
         {},
         1210,
         -1,
         -1,
         {}},
    };
    // Padding adds a whole window behind the recording: 700 samples are filled from 701 to 700 +
    // 720 = 1420, and 100 samples at 2 seconds from 101 to 100 + 360 = 460. The time jump makes
    // one step last 6 seconds instead of 1; the tail value becomes -6 and the last two bands move
    // on by 6.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CutRecording rec(c.count, c.interval, "10:00:00", c.jumpAt, c.jumpBy);
        // This must be a copy by value taken before the cut, since the cut changes the recording
        // itself.
        const CutRecording before = rec;
        analysis::CutSeries series = rec.series();
        analysis::CutSeriesCopies copies = rec.copies();
        const CutResult r =
            cutWalkWindow(cutInputs(c.count, c.interval, c.walkStart), series, copies);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.windowSamples, c.windowSamples);
        // Without padding the last index is the sample count plus 10, as in 1200 to 1210; with
        // padding it is twice the last filled index, as in 1420 to 2840.
        EXPECT_EQ(int(rec.time.size()) - 1, c.seriesLast);
        // When no window is built the samples, times and plot numbers must be left as they were,
        // and the window size stays at the sample count.
        if (c.outcome != CutOutcome::Built) {
            EXPECT_EQ(r.walkStartSample, c.w);
            EXPECT_EQ(r.preRestShortfall, c.shortfall);
            EXPECT_EQ(rec.spo2, before.spo2);
            EXPECT_EQ(rec.time, before.time);
            EXPECT_EQ(rec.plotNo, before.plotNo);
            continue;
        }
        EXPECT_EQ(r.walkStartSample, c.w);
        // Three minutes are 180 samples at 1 second and 90 at 2 seconds.
        EXPECT_EQ(r.preRestSamples, 180 / c.interval);
        EXPECT_EQ(r.preRestShortfall, c.shortfall);
        EXPECT_EQ(r.cutKind, c.cutKind);
        EXPECT_EQ(r.padKind, c.padKind);
        EXPECT_EQ(r.postRestSamples, 180 / c.interval);
        EXPECT_EQ(r.rangeStartIndex, c.rangeStart);
        EXPECT_EQ(r.rangeEndIndex, c.rangeEnd);
        EXPECT_EQ(r.rangeStartSample, c.rangeStart);
        EXPECT_EQ(r.rangeEndSample, c.rangeEnd);
        EXPECT_EQ(r.windowFirst, c.windowFirst);
        EXPECT_EQ(r.tailShortfall, c.tail);
        EXPECT_EQ(r.graphWalkStartTime, c.walkStartTime);
        EXPECT_EQ(r.windowEndTime, c.endTime);
        EXPECT_EQ((std::array{r.bandRestStart, r.bandWalkStart, r.bandWalkEnd, r.bandRestEnd}),
                  c.bands);
        // A negative start marks the cases without padding, where the recorded values must not
        // change.
        if (c.emptyFrom < 0) {
            EXPECT_EQ(rec.spo2, before.spo2);
            EXPECT_EQ(rec.time, before.time);
            continue;
        }
        for (int i = 0; i < c.emptyFrom; ++i) {
            ASSERT_EQ(rec.spo2[i], before.spo2[i]) << i;
            ASSERT_EQ(rec.time[i], before.time[i]) << i;
        }
        EXPECT_EQ(rec.time[c.emptyFrom], c.firstEmptyTime);
        for (int i = c.emptyFrom; i <= c.emptyTo; ++i) {
            ASSERT_TRUE(cutIsEmpty(rec, i)) << i;
            // Times go on from the last recorded one in steps of the interval: sample 701 lies 701
            // seconds after 10:00:00, at 10:11:41.
            ASSERT_EQ(Time2Num(rec.time[i]),
                      Time2Num(c.firstEmptyTime) + (i - c.emptyFrom) * c.interval)
                << i;
        }
        // The series are longer than the filled part; the element just behind it holds 0, not the
        // empty mark.
        EXPECT_EQ(rec.spo2[c.emptyTo + 1], 0);
        EXPECT_EQ(rec.marked.size(), rec.time.size());
    }
}

TEST(WalkWindowCut, TheSearchForTheWalkStart) {
    {
        CutRecording rec(1200, 1, "10:00:00");
        analysis::CutSeries series = rec.series();
        analysis::CutSeriesCopies copies = rec.copies();
        // A walk start earlier than the recording is placed at sample 2, not 0, which leaves 180 -
        // 2 = 178 samples of rest lacking.
        const CutResult r = cutWalkWindow(cutInputs(1200, 1, "09:00:00"), series, copies);
        EXPECT_EQ(r.walkStartSample, 2);
        EXPECT_EQ(r.preRestShortfall, 178);
    }
    {
        // After a test is opened the kept start is 0: the window starts at the recording.
        CutRecording rec(1200, 1, "10:00:00");
        analysis::CutSeries series = rec.series();
        analysis::CutSeriesCopies copies = rec.copies();
        const CutResult r = cutWalkWindow(cutInputs(1200, 1, "11:00:00"), series, copies);
        EXPECT_EQ(r.walkStartSample, 0);
        EXPECT_EQ(r.preRestShortfall, 180);
        EXPECT_EQ(r.rangeStartIndex, 0);
    }
    {
        // A recording across midnight finds a walk start after midnight at its own sample.
        CutRecording rec(900, 1, "23:55:00");
        analysis::CutSeries series = rec.series();
        analysis::CutSeriesCopies copies = rec.copies();
        const CutResult r = cutWalkWindow(cutInputs(900, 1, "00:02:00"), series, copies);
        // From 23:55:00 to 00:02:00 is 7 minutes, or 420 samples. The window would end at 240 +
        // 720 = 960, past the 900 recorded, so the range starts at the recording and ends 720
        // seconds after it, at 00:07:00.
        EXPECT_EQ(r.walkStartSample, 420);
        EXPECT_EQ(r.windowFirst, 240);
        EXPECT_EQ(r.windowEndTime, "00:07:00");
        EXPECT_EQ(r.tailShortfall, 0);
    }
    {
        // ... and a walk stop after midnight of a walk that started before it.
        CutRecording rec(900, 1, "23:55:00");
        CutInputs in = cutInputs(900, 1, "23:58:00");
        in.walkStopFill = true;
        // The stop is the time walked, not a time of day: 4 minutes after 23:58:00 is 00:02:00,
        // sample 180 + 240 = 420.
        in.walkStopTime = "00:04:00";
        analysis::CutSeries series = rec.series();
        analysis::CutSeriesCopies copies = rec.copies();
        const CutResult r = cutWalkWindow(in, series, copies);
        EXPECT_EQ(r.walkStartSample, 180);
        ASSERT_TRUE(r.walkStop);
        EXPECT_EQ(r.walkStop->firstFilled, 420);
        // The 2 minutes left of the walk are 120 samples, and one more is filled because both ends
        // count.
        EXPECT_EQ(r.walkStop->fillCount, 121);
        EXPECT_EQ(rec.time[420], "00:02:00");
    }
}

// The walk starts at sample 300 and stops after 4 of its 6 minutes, so the fill covers 540 to 660
// and pushes the later samples back. The range then starts at 0 and ends at 720, although the
// recording is long enough for the window.
TEST(WalkWindowCut, TheWalkStopFillEndsTheWalkAreaAtTheStop) {
    CutRecording rec(1200, 1, "10:00:00");
    const CutRecording before = rec;
    CutInputs in = cutInputs(1200, 1, "10:05:00");
    in.walkStopFill = true;
    in.walkStopTime = "00:04:00";
    analysis::CutSeries series = rec.series();
    analysis::CutSeriesCopies copies = rec.copies();
    const CutResult r = cutWalkWindow(in, series, copies);

    ASSERT_EQ(r.outcome, CutOutcome::Built);
    ASSERT_TRUE(r.walkStop);
    EXPECT_EQ(r.walkStop->remainingTime, "00:02:00");
    EXPECT_EQ(r.walkStop->firstFilled, 540);
    EXPECT_EQ(r.walkStop->fillCount, 121);
    EXPECT_TRUE(r.walkStop->copied);
    EXPECT_EQ(r.cutKind, 0);
    EXPECT_EQ(r.rangeStartIndex, 0);
    EXPECT_EQ(r.rangeEndIndex, 720);
    EXPECT_EQ(r.windowFirst, 120);
    EXPECT_EQ(rec.time.size(), 3841u);
    for (int i = 0; i < 540; ++i) {
        ASSERT_EQ(rec.spo2[i], before.spo2[i]) << i;
    }
    for (int i = 540; i <= 660; ++i) {
        ASSERT_TRUE(cutIsEmpty(rec, i)) << i;
        ASSERT_EQ(Time2Num(rec.time[i]), Time2Num("10:09:00") + i - 540) << i;
    }
    // The samples after the stop follow the fill, the last one before it standing twice.
    EXPECT_EQ(rec.time[661], "10:11:01");
    for (int p = 661; p <= 1320; ++p) {
        // The shift is the 121 filled samples plus the repeated one, 122: position 661 takes the
        // old sample 539 and position 1320 the old 1198.
        ASSERT_EQ(rec.spo2[p], before.spo2[p - 122]) << p;
        ASSERT_EQ(rec.pulse[p], before.pulse[p - 122]) << p;
        ASSERT_EQ(rec.plotNo[p], p) << p;
    }
    // Behind the moved samples comes a full window of 720 empty ones, 1321 to 2040.
    for (int p = 1321; p <= 2040; ++p) {
        ASSERT_TRUE(cutIsEmpty(rec, p)) << p;
    }
    EXPECT_EQ(rec.spo2[2041], 0);
    // Time does not repeat with the doubled sample; it advances one second per position through
    // the moved and the padded part.
    EXPECT_EQ(Time2Num(rec.time[2040]), Time2Num("10:11:01") + 2040 - 661);
    // The copies hold the unfilled series and undo the fill.
    EXPECT_EQ(rec.origSpo2[539], before.spo2[539]);
    EXPECT_EQ(rec.origTime[1200], before.time[1200]);
    // The restore needs the same series and copies that the cut worked on, and the sample count of
    // the recording before the fill.
    analysis::restoreCutSeries(series, copies, 1200);
    for (int i = 1; i <= 1200; ++i) {
        ASSERT_EQ(rec.spo2[i], before.spo2[i]) << i;
        ASSERT_EQ(rec.time[i], before.time[i]) << i;
    }
}

TEST(WalkWindowCut, TheFillLastsTheWalkTimeLeft) {
    const struct {
        QString stop;
        qint32 first, count;
    } cases[] = {
        {"00:06:00", 660, 1},
        // A stop after the set walk length leaves nothing to fill; the rest moves by one.
        {"00:07:00", 720, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stop.toStdString());
        CutRecording rec(1200, 1, "10:00:00");
        const CutRecording before = rec;
        CutInputs in = cutInputs(1200, 1, "10:05:00");
        in.walkStopFill = true;
        in.walkStopTime = c.stop;
        analysis::CutSeries series = rec.series();
        analysis::CutSeriesCopies copies = rec.copies();
        const CutResult r = cutWalkWindow(in, series, copies);
        ASSERT_TRUE(r.walkStop);
        EXPECT_EQ(r.walkStop->firstFilled, c.first);
        EXPECT_EQ(r.walkStop->fillCount, c.count);
        // The first position behind the fill repeats the sample before the stop. With 7 minutes
        // nothing is filled, so position 720 takes the old 719 and position 721 the old 720.
        const int moved = c.first + c.count;
        EXPECT_EQ(rec.spo2[moved], before.spo2[c.first - 1]);
        EXPECT_EQ(rec.spo2[moved + 1], before.spo2[c.first]);
        EXPECT_EQ(rec.time.size(), 3841u);
    }
}

TEST(WalkWindowCut, CaptionsGiveTheWalkStartAndStopTimes) {
    EXPECT_EQ(analysis::walkStartTimeFromCaption("歩行開始時刻 ：10時05分00秒"), "10:05:00");
    // The stop caption has only minutes and seconds, so the hour is set to 00.
    EXPECT_EQ(analysis::walkStopTimeFromCaption("歩行中止 ： 04分30秒"), "00:04:30");
    // A caption without a time gives an empty string.
    EXPECT_EQ(analysis::walkStartTimeFromCaption("歩行開始時刻"), QString());
}
