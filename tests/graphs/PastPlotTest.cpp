#include <gtest/gtest.h>

#include <vector>

#include "graphs/PastPlot.h"
#include "platform/Dora.h"

namespace {

using graphs::TrendPlotStep;
using PastStepKind = graphs::TrendPlotStep::Kind;

struct PastLength {
    const char *startDate, *endDate, *startTime, *endTime;
    int interval;
    int previous;
    int expected;
};

TEST(PastRecordingSamples, LengthFromDatesAndTimes) {
    const PastLength cases[] = {
        // Past midnight on the same date, and with the end date one day later.
        {"2024/05/01", "2024/05/01", "23:50:00", "00:10:00", 1, 0, 1200},
        {"2024/05/01", "2024/05/02", "23:50:00", "00:10:00", 1, 0, 1200},
        // 1201 s at 2 s: 600.5 rounds to the even 600.
        {"2024/05/01", "2024/05/01", "10:00:00", "10:20:01", 2, 0, 600},
        {"2024/05/01", "2024/05/01", "10:00:00", "10:00:00", 1, 0, 1},
        {"2024/05/01", "2024/05/03", "10:00:00", "09:00:00", 4, 0, (2 * 86400 - 3600) / 4},
        // Six days apart: no new length, the count it had is divided as a length would be.
        {"2024/05/01", "2024/05/07", "10:00:00", "10:00:00", 2, 900, 450},
        {"2024/05/02", "2024/05/01", "10:00:00", "10:00:00", 1, 0, 1},
    };
    for (const PastLength& c : cases) {
        EXPECT_EQ(graphs::pastRecordingSamples(c.startDate, c.endDate, c.startTime, c.endTime,
                                               c.interval, c.previous),
                  c.expected)
            << c.startDate << " " << c.startTime << " .. " << c.endDate << " " << c.endTime;
    }
}

struct PastSpanCase {
    const char* what;
    int windowFirst, spo2Recovery, pulseRecovery;
    int count, max;
    bool multi, recoveryPast;
    bool whole;
    int expectedCount, expectedMax;
};

// P = 720: a 3 + 6 + 3 minute protocol at 1 s. A whole recording's count is what the caller
// measured (1200 here).
TEST(PastSpan, SpanRuleOfThePastTest) {
    const PastSpanCase cases[] = {
        {"recovery 800 after the window start", 100, 900, 500, 1200, 900, false, false, true, 1200,
         1200},
        {"whole recording shorter than the largest", 100, 900, 500, 600, 900, false, false, true,
         900, 900},
        {"no SpO2 recovery point", 0, 0, 500, 1200, 0, false, false, true, 1200, 1200},
        {"both within, single selection", 0, 600, 650, 650, 900, false, false, false, 720, 720},
        {"both within, largest below P", 0, 600, 650, 650, 500, false, false, false, 650, 720},
        {"both within, multiple selection", 0, 600, 650, 650, 900, true, false, false, 900, 900},
        {"shown test past its window", 0, 600, 650, 650, 900, false, true, false, 900, 900},
    };
    for (const PastSpanCase& c : cases) {
        const bool whole =
            graphs::pastWholeRecording(720, c.windowFirst, c.spo2Recovery, c.pulseRecovery);
        EXPECT_EQ(whole, c.whole) << c.what;
        const graphs::PastSpan span =
            graphs::pastSpan({whole, 720, c.count, c.max, c.multi, c.recoveryPast});
        EXPECT_EQ(span.cmpSampleCount, c.expectedCount) << c.what;
        EXPECT_EQ(span.maxSampleCount, c.expectedMax) << c.what;
    }
}

// A past test of `n` samples every `interval` seconds from 10:00:00 at 95 % and 80 bpm.
struct PastFixture {
    std::vector<int> spo2, pulse;
    std::vector<QString> time;
    std::vector<QString> tableTime;
    std::vector<int> tableSpo2, tablePulse;

    PastFixture(int n, int interval)
        : spo2(n + 5, 0),
          pulse(n + 5, 0),
          time(n + 5),
          tableTime(4 * n + 20),
          tableSpo2(4 * n + 20, 0),
          tablePulse(4 * n + 20, 0) {
        for (int i = 0; i < n; ++i) {
            spo2[i] = 95;
            pulse[i] = 80;
            time[i] = platform::dora::Num2Time(36000 + i * interval);
        }
    }
    // Axes 100 over 80 and 150 over 50: 95 % lies at 50, 80 bpm at 70.
    static graphs::PastPlotSettings settings(int samples, int interval, int ownInterval) {
        graphs::PastPlotSettings s;
        s.samples = samples;
        s.interval = interval;
        s.ownInterval = ownInterval;
        s.spo2Height = 200;
        s.spo2Bottom10 = 800;
        s.pulseHeight = 100;
        s.pulseBottom = 50;
        return s;
    }
    std::vector<TrendPlotStep> plot(const graphs::PastPlotSettings& s) {
        graphs::PastPlotTables tables{tableTime, tableSpo2, tablePulse};
        return graphs::plotPastTest({spo2, pulse, time}, s, tables);
    }
};

std::vector<PastStepKind> pastKinds(const std::vector<TrendPlotStep>& steps) {
    std::vector<PastStepKind> kinds;
    for (const TrendPlotStep& s : steps) {
        kinds.push_back(s.kind);
    }
    return kinds;
}

// A past test every 4 s over a shown test every 1 s lies at every fourth position as one joined
// trace, and neither its series nor its table entries are rewritten.
TEST(PastPlot, AFourSecondPastTestOverAOneSecondTestIsOneTrace) {
    PastFixture past(10, 4);
    const std::vector<TrendPlotStep> steps = past.plot(PastFixture::settings(40, 1, 4));
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps[0].kind, PastStepKind::Start);
    for (std::size_t k = 1; k < steps.size(); ++k) {
        EXPECT_EQ(steps[k].kind, PastStepKind::Join) << k;
        EXPECT_EQ(steps[k].x, 4.0 * k);
        EXPECT_EQ(steps[k].spo2Y, 50);
        EXPECT_EQ(steps[k].pulseY, 70);
    }
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(past.spo2[i], 95) << i;
        EXPECT_EQ(past.pulse[i], 80) << i;
        EXPECT_EQ(past.tableSpo2[4 * i], 95) << i;
        EXPECT_EQ(past.tablePulse[4 * i], 80) << i;
        EXPECT_EQ(past.tableTime[4 * i], past.time[i]) << i;
    }
    EXPECT_EQ(past.tableTime[1], QString());
}

// A hole of 10 s at 1 s: the sample after it is not joined but lifted to its x at the last
// level; its table entry says no value while the series keeps what was recorded. A sample
// without a value is shown the same way; a rest-marked one keeps its code.
TEST(PastPlot, HolesAndMissingValuesAreMarkedInTheTablesOnly) {
    PastFixture past(8, 1);
    for (int i = 3; i < 8; ++i) {
        past.time[i] = platform::dora::Num2Time(36000 + 9 + i);
    }
    past.spo2[3] = 90;
    past.spo2[5] = 254;
    past.pulse[5] = 60;
    past.spo2[6] = 355;
    const std::vector<TrendPlotStep> steps = past.plot(PastFixture::settings(30, 1, 1));
    EXPECT_EQ(pastKinds(steps),
              (std::vector<PastStepKind>{
                  PastStepKind::Start, PastStepKind::Join, PastStepKind::Join, PastStepKind::Lift,
                  PastStepKind::Join, PastStepKind::Lift, PastStepKind::Lift, PastStepKind::Join}));
    EXPECT_EQ(steps[3].x, 12.0);
    EXPECT_EQ(steps[3].spo2Y, 50) << "the level of the last joined sample";
    EXPECT_EQ(past.tableSpo2[12], 254);
    EXPECT_EQ(past.tablePulse[12], 254);
    EXPECT_EQ(past.tableSpo2[14], 254);
    EXPECT_EQ(past.tablePulse[14], 254);
    EXPECT_EQ(past.tableSpo2[15], 355);
    EXPECT_EQ(past.tablePulse[15], 80);
    EXPECT_EQ(past.spo2[3], 90);
    EXPECT_EQ(past.pulse[3], 80);
    EXPECT_EQ(past.spo2[5], 254);
    EXPECT_EQ(past.pulse[5], 60);
}

// A sample with an SpO2 and the no-pulse code is lifted like a missing value, so neither trace
// reaches 255 bpm off the scale, and its table entry keeps what was recorded.
TEST(PastPlot, AnSpo2WithoutPulseIsNotDrawn) {
    PastFixture past(4, 1);
    past.spo2[2] = 97;
    past.pulse[2] = 255;
    const std::vector<TrendPlotStep> steps = past.plot(PastFixture::settings(10, 1, 1));
    EXPECT_EQ(pastKinds(steps),
              (std::vector<PastStepKind>{PastStepKind::Start, PastStepKind::Join,
                                         PastStepKind::Lift, PastStepKind::Join}));
    EXPECT_EQ(steps[2].pulseY, 70) << "held at the last joined sample's 80 bpm";
    EXPECT_EQ(past.tableSpo2[2], 97);
    EXPECT_EQ(past.tablePulse[2], 255);
}

// A run of code 450 with N = 720: a hatch line at its first sample and then at every eighth
// (7.2 <= since), at x without the shortfall; after the run the trace starts anew. The count
// carries over into the next run.
TEST(PastPlot, HatchedRunsGetLinesAtTheirRatioAndRestartTheTrace) {
    PastFixture past(40, 1);
    for (int i = 2; i < 20; ++i) {
        past.spo2[i] = 450;
    }
    for (int i = 30; i < 33; ++i) {
        past.spo2[i] = 450;
    }
    graphs::PastPlotSettings s = PastFixture::settings(720, 1, 1);
    s.shortfall = 30;
    const std::vector<TrendPlotStep> steps = past.plot(s);
    std::vector<double> hatches;
    std::vector<double> starts;
    for (const TrendPlotStep& step : steps) {
        if (step.kind == PastStepKind::Hatch) {
            hatches.push_back(step.x);
        } else if (step.kind == PastStepKind::Start) {
            starts.push_back(step.x);
        }
    }
    // Run 2..19: lines at 2, 10, 18 (since 8 >= 7.2); 19 leaves since at 1. Run 30..32: a line
    // at its first sample (run = 1), since 0 then 1, 2.
    EXPECT_EQ(hatches, (std::vector<double>{2, 10, 18, 30}));
    EXPECT_EQ(starts, (std::vector<double>{30, 50, 63}));
    EXPECT_EQ(past.tableSpo2[30 + 2], 450);
}

// The walk ends at a range end, at a following sample of SpO2 0 and pulse rate 0, at the stop
// bound, and at once without valid data.
TEST(PastPlot, TheWalkEnds) {
    struct Case {
        const char* what;
        int rangeEnd;
        int samples;
        bool noValidData;
        std::size_t steps;
    };
    const Case cases[] = {
        {"range end at sample 4", 4, 30, false, 4},
        {"end of data after sample 9", 0, 30, false, 10},
        {"N samples walked", 0, 3, false, 3},
        {"no valid data", 0, 30, true, 0},
    };
    for (const Case& c : cases) {
        PastFixture past(10, 1);
        graphs::PastPlotSettings s = PastFixture::settings(c.samples, 1, 1);
        s.rangeComplete = c.rangeEnd != 0;
        s.rangeEndSample = c.rangeEnd;
        s.noValidData = c.noValidData;
        EXPECT_EQ(past.plot(s).size(), c.steps) << c.what;
    }
}

}  // namespace
