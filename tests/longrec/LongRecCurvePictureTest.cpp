#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "TracePictures.h"
#include "longrec/LongRecCurveTraces.h"
#include "longrec/LongRecHourEvents.h"
#include "longrec/LongRecHourly.h"
#include "longrec/LongRecHourlyCurves.h"
#include "longrec/LongRecTrendTraces.h"
#include "longrec/LongRecTrendWalk.h"
#include "platform/Colors.h"
#include "platform/Dora.h"
#include "platform/VSDraw.h"
#include "store/PlotTimes.h"
#include "store/SharedClock.h"

// The long-recording curves drawn as series traces against the same curves drawn point by point
// through the surfaces' own traces, and the hour panels' event strips drawn as runs of marks
// against a line drawn for each flagged sample: the overview's pair of graphs and each hour
// panel's strips must show the same picture at every size.
namespace {

constexpr std::uint32_t kSpo2Pen = 0xFF0000;
constexpr std::uint32_t kPulsePen = 0x8000;
constexpr int kSpo2Top = 100;
constexpr int kSpo2Bottom = 80;
constexpr int kPulseTop = 150;
constexpr int kPulseBottom = 30;

struct Sample {
    // Seconds the clock jumps before the sample, besides the recording's own step.
    int jump;
    int spo2;
    int pulse;
};

struct Recording {
    std::vector<int> spo2;
    std::vector<int> pulse;
    std::vector<QString> time;
};

// `count` samples from `start` seconds of the day, `every` seconds apart; the clock runs past
// midnight.
Recording recording(int start, int count, int every, const std::function<Sample(int)>& values) {
    Recording r;
    int seconds = start;
    for (int i = 0; i < count; ++i) {
        const Sample s = values(i);
        seconds += s.jump;
        r.spo2.push_back(s.spo2);
        r.pulse.push_back(s.pulse);
        r.time.push_back(platform::dora::Num2Time(((seconds % 86400) + 86400) % 86400));
        seconds += every;
    }
    return r;
}

// A curve that moves within each minute and dips for six minutes of each hour.
Sample wavy(int i) {
    const bool dip = i / 60 % 60 >= 3 && i / 60 % 60 < 9;
    return {0, (dip ? 88 : 95) + i % 7 - 3, (dip ? 110 : 72) + i % 11 - 5};
}

struct Case {
    const char* name;
    Recording recording;
    int interval;
    // Samples the recording's count claims beyond its series, as a damaged file's does.
    int beyond = 0;
    int lastSample() const { return int(recording.time.size()) - 1 + beyond; }
};

std::vector<Case> cases() {
    std::vector<Case> all;
    all.push_back({"a day", recording(0, 86400, 1, wavy), 1});
    all.push_back({"twelve minutes", recording(9 * 3600, 720, 1, wavy), 1});
    all.push_back({"across midnight", recording(86400 - 300, 900, 1, wavy), 1});
    // Holes of 2 s (still joined), 5 s and a minute (lifted), and a clock set back an hour.
    all.push_back({"gaps",
                   recording(3600, 4000, 1,
                             [](int i) {
                                 Sample s = wavy(i);
                                 s.jump = i % 500 == 7 ? 2 : i % 900 == 11 ? 5 : 0;
                                 s.jump += i == 2500 ? 60 : i == 3200 ? -3600 : 0;
                                 return s;
                             }),
                   1});
    // No value in either, a pulse rate without SpO2 and a SpO2 without pulse rate, code 259,
    // the SpO2 range's edges, and the zeros after the recording.
    all.push_back({"code values",
                   recording(7200, 6000, 1,
                             [](int i) {
                                 Sample s = wavy(i);
                                 const int at = i % 1000;
                                 if (at >= 100 && at < 130) {
                                     s.spo2 = 254;
                                 } else if (at >= 200 && at < 205) {
                                     s.pulse = 254;
                                 } else if (at >= 250 && at < 260) {
                                     s.pulse = 255;
                                 } else if (at >= 300 && at < 340) {
                                     s.spo2 = 259;
                                 } else if (at == 600) {
                                     s.spo2 = 19;
                                 } else if (at == 601) {
                                     s.spo2 = 101;
                                 } else if (at == 602) {
                                     s.spo2 = 20;
                                 } else if (at == 603) {
                                     s.spo2 = 100;
                                 }
                                 if (i >= 5990) {
                                     s = {0, 0, 0};
                                 }
                                 return s;
                             }),
                   1});
    // An hour that holds no value: its lifts stand at the last level of the hour before.
    all.push_back({"an hour without values",
                   recording(3000, 1200, 1,
                             [](int i) {
                                 Sample s = wavy(i);
                                 if (i >= 600) {
                                     s.spo2 = 254;
                                 }
                                 return s;
                             }),
                   1});
    // Samples 2 s apart at 3 s a position: steps of two thirds, which a sum does not hold
    // exactly.
    all.push_back({"two-thirds steps", recording(0, 5000, 2, wavy), 3});
    // Recordings of a longer interval, a sample a position; samples two positions apart; and
    // half a position apart, where the positions' rounding goes by ties.
    all.push_back({"interval of 2 s", recording(5 * 3600, 3000, 2, wavy), 2});
    all.push_back({"interval of 4 s", recording(86400 - 4000, 2000, 4, wavy), 4});
    all.push_back({"steps of two", recording(3600, 3000, 4, wavy), 2});
    all.push_back({"half steps", recording(3600, 3000, 1, wavy), 2});
    all.push_back({"a count beyond the series", recording(0, 2000, 1, wavy), 1, 500});
    return all;
}

// How the times are given: as texts of their own, as the program's shared clock texts, which a
// loaded file gives, or as shared texts with a few of their own among them.
enum class Texts { Own, Shared, MostlyShared };

std::string withTexts(const Case& c, Texts texts) {
    return std::string(c.name) + (texts == Texts::Own      ? ""
                                  : texts == Texts::Shared ? " (shared texts)"
                                                           : " (mostly shared texts)");
}

void giveTexts(Recording& r, Texts texts) {
    for (std::size_t k = 0; k < r.time.size(); ++k) {
        if (texts == Texts::Shared || (texts == Texts::MostlyShared && k % 997 != 500)) {
            r.time[k] = store::clockTextOf(platform::dora::Time2Num(r.time[k]));
        }
    }
}

constexpr Texts kAllTexts[] = {Texts::Own, Texts::Shared, Texts::MostlyShared};

// The overview's steps as the walk is to find them, by the rules themselves: a valid sample
// after no pause joins on (the first starts), any other lifts the pens at the last joined
// sample's levels; the position moves on by the clock's step over the interval (a day on across
// midnight); a step of more than three intervals is a pause; the walk ends at the zeros after
// the recording.
std::vector<longrec::TrendWalkStep> trendSteps(const Recording& r, int interval) {
    using Kind = longrec::TrendWalkStep::Kind;
    std::vector<longrec::TrendWalkStep> steps;
    const int last = int(r.time.size()) - 1;
    double x = 0;
    bool gap = false;
    bool first = true;
    int joined = 0;
    for (int i = 0; i <= last; ++i) {
        const int spo2 = r.spo2[i];
        const int pulse = r.pulse[i];
        if (spo2 >= 20 && spo2 <= 100 && pulse != 254 && !gap) {
            steps.push_back({first ? Kind::Start : Kind::Join, x, spo2, pulse});
            first = false;
            joined = i;
        } else {
            steps.push_back({Kind::Lift, x, r.spo2[joined], r.pulse[joined]});
        }
        if (i == last || (r.spo2[i + 1] == 0 && r.pulse[i + 1] == 0)) {
            break;
        }
        const int t1 = platform::dora::Time2Num(r.time[i]);
        const int t2 = platform::dora::Time2Num(r.time[i + 1]);
        const double step = double(t2 < t1 ? t2 + 86400 - t1 : t2 - t1) / interval;
        gap = step > 3;
        x += step;
    }
    return steps;
}

// The overview's steps drawn as the graphs' point-by-point traces draw them.
void trendPointByPoint(const Recording& r, int interval, platform::VSDraw& spo2,
                       platform::VSDraw& pulse) {
    const auto level1 = [](int v) { return double(kSpo2Top - v) * 10; };
    const auto level2 = [](int v) { return double(kPulseTop - v) * 1; };
    bool tracing = false;
    const auto endTraces = [&] {
        if (tracing) {
            tracing = false;
            spo2.endTrace();
            pulse.endTrace();
        }
    };
    for (const longrec::TrendWalkStep& step : trendSteps(r, interval)) {
        const double y1 = level1(step.spo2);
        const double y2 = level2(step.pulse);
        if (step.kind == longrec::TrendWalkStep::Kind::Join) {
            if (!tracing) {
                tracing = true;
                spo2.beginTrace();
                pulse.beginTrace();
            }
            spo2.traceTo(step.x, y1);
            pulse.traceTo(step.x, y2);
            continue;
        }
        endTraces();
        if (step.kind == longrec::TrendWalkStep::Kind::Lift) {
            spo2.setPenColor(platform::colour::kWhite);
            pulse.setPenColor(platform::colour::kWhite);
        }
        spo2.drawLine(step.x, y1, step.x, y1);
        pulse.drawLine(step.x, y2, step.x, y2);
        spo2.setPenColor(kSpo2Pen);
        pulse.setPenColor(kPulsePen);
    }
    endTraces();
}

void setUpGraph(platform::VSDraw& d, QSize size, double width, double height, std::uint32_t pen) {
    d.resize(size);
    d.setBackColor(platform::colour::kWhite);
    d.setAction(platform::Drawing::BeginDrawing);
    d.setScaleWidth(width);
    d.setScaleHeight(height);
    d.setPenWidth(0);
    d.setPenColor(pen);
}

// The overview's pair of graphs at their size on screen.
struct TrendGraphs {
    platform::VSDraw spo2;
    platform::VSDraw pulse;

    explicit TrendGraphs(int samples) {
        setUpGraph(spo2, QSize(496, 104), samples, 10 * (kSpo2Top - kSpo2Bottom), kSpo2Pen);
        setUpGraph(pulse, QSize(496, 104), samples, kPulseTop - kPulseBottom, kPulsePen);
    }
};

void drawOverview(const Case& c, TrendGraphs& graphs, store::PlotTimes& xTime,
                  platform::KeptTraceValues* kept = nullptr) {
    longrec::drawTrendWalk(
        {graphs.spo2, {10 * kSpo2Top, 10}, kSpo2Pen, graphs.pulse, {kPulseTop, 1}, kPulsePen},
        {c.recording.spo2, c.recording.pulse, c.recording.time}, c.lastSample(), c.interval, false,
        xTime, kept);
}

TEST(LongRecCurvePicture, OverviewTracesDrawAsEveryPoint) {
    for (const Texts texts : kAllTexts) {
        for (Case& c : cases()) {
            giveTexts(c.recording, texts);
            const std::string name = withTexts(c, texts);
            const int samples = int(c.recording.time.size());
            TrendGraphs expected(samples);
            trendPointByPoint(c.recording, c.interval, expected.spo2, expected.pulse);

            TrendGraphs drawn(samples);
            store::PlotTimes xTime;
            drawOverview(c, drawn, xTime);

            test_support::expectSamePictures(expected.spo2, drawn.spo2, name + ", SpO2");
            test_support::expectSamePictures(expected.pulse, drawn.pulse, name + ", pulse rate");
            // What the graph keeps is bounded by its columns, not by the day's samples.
            EXPECT_LT(drawn.spo2.displayList().size(), std::size_t(4 * 496 + 400)) << name;
        }
    }
}

// Drawings into the values the drawings before them left, each case after a longer or a shorter
// one, while the first drawing stays on screen: each shows its own samples, and the first still
// does after all the others.
TEST(LongRecCurvePicture, OverviewsDrawnIntoKeptValuesDrawAsEveryPoint) {
    std::vector<Case> all = cases();
    for (Case& c : all) {
        giveTexts(c.recording, Texts::MostlyShared);
    }
    platform::KeptTraceValues kept;
    const Case& shownCase = all.front();
    TrendGraphs shown(int(shownCase.recording.time.size()));
    store::PlotTimes xTime;
    drawOverview(shownCase, shown, xTime, &kept);
    for (const Case& c : all) {
        const int samples = int(c.recording.time.size());
        TrendGraphs expected(samples);
        trendPointByPoint(c.recording, c.interval, expected.spo2, expected.pulse);
        TrendGraphs drawn(samples);
        drawOverview(c, drawn, xTime, &kept);
        test_support::expectSamePictures(expected.spo2, drawn.spo2, std::string(c.name) + ", SpO2");
        test_support::expectSamePictures(expected.pulse, drawn.pulse,
                                         std::string(c.name) + ", pulse rate");
    }
    TrendGraphs expected(int(shownCase.recording.time.size()));
    trendPointByPoint(shownCase.recording, shownCase.interval, expected.spo2, expected.pulse);
    test_support::expectSamePictures(expected.spo2, shown.spo2, "still shown, SpO2");
    test_support::expectSamePictures(expected.pulse, shown.pulse, "still shown, pulse rate");
}

// The overview's read-out times: each sample's time at its position rounded, the positions
// moving on by the clock's step over the interval (a day on across midnight), none past the
// zeros after the recording or the end of the series. They are taken from a walk given its
// steps one by one, from the graphs' walk, which takes steady stretches at once, and from a walk
// into the times every case before it was walked into.
TEST(LongRecCurvePicture, OverviewReadOutTimesLieAtTheSamplesPositions) {
    store::PlotTimes walkedAgain;
    for (const Texts texts : kAllTexts) {
        for (Case& c : cases()) {
            Recording& r = c.recording;
            giveTexts(r, texts);
            const std::string name = withTexts(c, texts);
            const int last = int(r.time.size()) - 1;
            std::vector<QString> expected(std::size_t(std::min(last + 1, c.lastSample())) * 10 + 1);
            double x = 0;
            for (int i = 0; i <= last; ++i) {
                const double p = std::nearbyint(x);
                if (p < double(expected.size())) {
                    expected[std::size_t(p)] = r.time[i];
                }
                if (i == last || (r.spo2[i + 1] == 0 && r.pulse[i + 1] == 0)) {
                    break;
                }
                const int t1 = platform::dora::Time2Num(r.time[i]);
                const int t2 = platform::dora::Time2Num(r.time[i + 1]);
                x += double(t2 < t1 ? t2 + 86400 - t1 : t2 - t1) / c.interval;
            }

            store::PlotTimes stepByStep;
            longrec::trendWalk({r.spo2, r.pulse, r.time}, c.lastSample(), c.interval, false,
                               stepByStep, [](const longrec::TrendWalkStep&) {});
            TrendGraphs graphs(int(r.time.size()));
            store::PlotTimes drawn;
            drawOverview(c, graphs, drawn);
            TrendGraphs again(int(r.time.size()));
            drawOverview(c, again, walkedAgain);
            for (const store::PlotTimes* xTime : {&stepByStep, &drawn, &walkedAgain}) {
                const std::string what = name + (xTime == &drawn         ? ", drawn"
                                                 : xTime == &walkedAgain ? ", walked again"
                                                                         : ", step by step");
                ASSERT_EQ(xTime->size(), expected.size()) << what;
                int wrong = 0;
                for (std::size_t p = 0; p < expected.size(); ++p) {
                    if ((*xTime)[p] != expected[p] && ++wrong <= 3) {
                        ADD_FAILURE()
                            << what << ": position " << p << " holds " << (*xTime)[p].toStdString()
                            << ", not " << expected[p].toStdString();
                    }
                }
                EXPECT_EQ(wrong, 0) << what;
            }
        }
    }
}

// The graphs' walk against the same walk given its steps one by one, each join a point of the
// curves' traces: the same lists, the same traces read again at another size, the same times.
TEST(LongRecCurvePicture, OverviewStretchesDrawAsTheirStepsOneByOne) {
    for (const Texts texts : kAllTexts) {
        for (Case& c : cases()) {
            giveTexts(c.recording, texts);
            const std::string name = withTexts(c, texts);
            const int samples = int(c.recording.time.size());
            TrendGraphs expected(samples);
            store::PlotTimes expectedTimes;
            longrec::CurveTraces traces({10 * kSpo2Top, 10}, {kPulseTop, 1}, std::size_t(samples));
            const auto take = [&](const longrec::TrendWalkStep& step) {
                if (step.kind == longrec::TrendWalkStep::Kind::Join) {
                    if (!traces.tracing()) {
                        traces.begin(expected.spo2, expected.pulse);
                    }
                    traces.to(step.x, step.spo2, step.pulse);
                    return;
                }
                traces.end();
                const double y1 = 10.0 * (kSpo2Top - step.spo2);
                const double y2 = double(kPulseTop - step.pulse);
                if (step.kind == longrec::TrendWalkStep::Kind::Lift) {
                    expected.spo2.setPenColor(platform::colour::kWhite);
                    expected.pulse.setPenColor(platform::colour::kWhite);
                }
                expected.spo2.drawLine(step.x, y1, step.x, y1);
                expected.pulse.drawLine(step.x, y2, step.x, y2);
                expected.spo2.setPenColor(kSpo2Pen);
                expected.pulse.setPenColor(kPulsePen);
            };
            longrec::trendWalk({c.recording.spo2, c.recording.pulse, c.recording.time},
                               c.lastSample(), c.interval, false, expectedTimes, take);
            traces.end();

            TrendGraphs drawn(samples);
            store::PlotTimes drawnTimes;
            drawOverview(c, drawn, drawnTimes);

            for (const auto& [one, other] : {std::pair{&expected.spo2, &drawn.spo2},
                                             std::pair{&expected.pulse, &drawn.pulse}}) {
                EXPECT_EQ(one->displayList(), other->displayList()) << name;
                EXPECT_TRUE(test_support::renderedTrace(*one, QSize(1303, 340)) ==
                            test_support::renderedTrace(*other, QSize(1303, 340)))
                    << name;
            }
            EXPECT_TRUE(expectedTimes == drawnTimes) << name;
        }
    }
}

// The hour panels' strips at their size on screen.
struct HourStrips {
    std::vector<std::unique_ptr<platform::VSDraw>> spo2;
    std::vector<std::unique_ptr<platform::VSDraw>> pulse;

    explicit HourStrips(int panels) {
        for (int i = 0; i < panels; ++i) {
            spo2.push_back(std::make_unique<platform::VSDraw>());
            pulse.push_back(std::make_unique<platform::VSDraw>());
            setUpGraph(*spo2.back(), QSize(740, 66), 3600, 10 * (kSpo2Top - kSpo2Bottom), kSpo2Pen);
            setUpGraph(*pulse.back(), QSize(740, 66), 3600, kPulseTop - kPulseBottom, kPulsePen);
        }
    }
};

int valueAt(std::span<const int> values, int k) {
    return k >= 0 && k < int(values.size()) ? values[k] : 0;
}

// Each place's point drawn on its panel's strips through their point-by-point traces.
void hourlyPointByPoint(const longrec::HourPass& pass, const Recording& r, HourStrips& strips) {
    bool firstPoint = true;
    int joined = 0;
    int tracePanel = -1;
    bool tracing = false;
    const auto endTraces = [&] {
        if (tracing) {
            tracing = false;
            strips.spo2[tracePanel]->endTrace();
            strips.pulse[tracePanel]->endTrace();
        }
    };
    for (const longrec::HourPlace& place : pass.places) {
        platform::VSDraw& spo2Strip = *strips.spo2[place.panel];
        platform::VSDraw& pulseStrip = *strips.pulse[place.panel];
        if (place.opens) {
            firstPoint = true;
        }
        const int spo2 = valueAt(r.spo2, place.sample);
        const int pulse = valueAt(r.pulse, place.sample);
        const bool drawable = spo2 >= 20 && spo2 <= 100 && pulse != 254;
        const double ys = 10.0 * (kSpo2Top - spo2);
        const double yp = kPulseTop - pulse;
        if (drawable && pulse >= 255) {
            continue;
        }
        if (drawable && !firstPoint) {
            if (tracePanel != place.panel) {
                endTraces();
                tracePanel = place.panel;
            }
            if (!tracing) {
                spo2Strip.beginTrace();
                pulseStrip.beginTrace();
                tracing = true;
            }
            spo2Strip.traceTo(place.x, ys);
            pulseStrip.traceTo(place.x, yp);
            joined = place.sample;
            continue;
        }
        endTraces();
        if (drawable) {
            firstPoint = false;
            spo2Strip.drawLine(place.x, ys, place.x, ys);
            pulseStrip.drawLine(place.x, yp, place.x, yp);
        } else {
            const double joinedS = 10.0 * (kSpo2Top - valueAt(r.spo2, joined));
            const double joinedP = kPulseTop - valueAt(r.pulse, joined);
            spo2Strip.setPenColor(platform::colour::kWhite);
            pulseStrip.setPenColor(platform::colour::kWhite);
            spo2Strip.drawLine(place.x, joinedS, place.x, joinedS);
            pulseStrip.drawLine(place.x, joinedP, place.x, joinedP);
            spo2Strip.setPenColor(kSpo2Pen);
            pulseStrip.setPenColor(kPulsePen);
        }
    }
    endTraces();
}

constexpr int kSpo2Lower = 90;
constexpr int kPulseLower = 60;
constexpr int kPulseUpper = 100;
constexpr std::uint32_t kBothPen = 0xFF00FF;
constexpr std::uint32_t kMissingPen = 0x404040;

// Each place's events drawn on its panel's strip a line at a time, the pen set for every sample.
void eventsLineByLine(const longrec::HourPass& pass, const Recording& r,
                      std::vector<std::unique_ptr<platform::VSDraw>>& strips) {
    for (const longrec::HourPlace& place : pass.places) {
        platform::VSDraw& strip = *strips[place.panel];
        const int spo2 = valueAt(r.spo2, place.sample);
        const int pulse = valueAt(r.pulse, place.sample);
        const bool low = spo2 < kSpo2Lower;
        const bool out = pulse < kPulseLower || pulse > kPulseUpper;
        strip.setPenColor(platform::colour::kWhite);
        if (low) {
            strip.setPenColor(kSpo2Pen);
        }
        if (out) {
            strip.setPenColor(low ? kBothPen : kPulsePen);
        }
        if (low || out) {
            strip.drawLine(place.x, 100, place.x, -10);
        }
        if (spo2 >= 254 || pulse >= 254) {
            strip.setPenColor(kMissingPen);
            strip.drawLine(place.x, 100, place.x, -10);
        }
    }
}

std::vector<std::unique_ptr<platform::VSDraw>> eventStrips(int panels) {
    std::vector<std::unique_ptr<platform::VSDraw>> strips;
    for (int i = 0; i < panels; ++i) {
        strips.push_back(std::make_unique<platform::VSDraw>());
        setUpGraph(*strips.back(), QSize(740, 12), 3600, 100, platform::colour::kBlack);
    }
    return strips;
}

// The pictures only: a run of marks keeps fewer lines than it was given.
void expectSameStripPictures(const platform::VSDraw& expected, const platform::VSDraw& drawn,
                             const std::string& what) {
    EXPECT_TRUE(expected.picture() == drawn.picture()) << what << " at the strip's size";
    for (const QSize size : {QSize(1303, 30), QSize(250, 8), QSize(2404, 60)}) {
        EXPECT_TRUE(test_support::renderedTrace(expected, size) ==
                    test_support::renderedTrace(drawn, size))
            << what << " at " << size.width() << " x " << size.height();
    }
    EXPECT_TRUE(test_support::renderedTrace(expected, QSize(1800, 40), true) ==
                test_support::renderedTrace(drawn, QSize(1800, 40), true))
        << what << " in a recorded picture";
}

// The places [from, to) drawn as the hourly page gives them: each sample's events, its curves'
// point, and the stretches that join one step after another at once where `stretches` holds.
void hourlyAsThePageDraws(const longrec::HourPass& pass, std::size_t from, std::size_t to,
                          const Recording& r, bool stretches, longrec::HourlyCurves& curves,
                          HourStrips& drawn,
                          std::vector<std::unique_ptr<platform::VSDraw>>& drawnEvents) {
    longrec::HourEventMarks events({kSpo2Lower, kPulseLower, kPulseUpper},
                                   {kSpo2Pen, kPulsePen, kBothPen});
    for (std::size_t j = from; j < to;) {
        const longrec::HourPlace& place = pass.places[j++];
        const int spo2 = valueAt(r.spo2, place.sample);
        const int pulse = valueAt(r.pulse, place.sample);
        events.take(*drawnEvents[place.panel], place.x, spo2, pulse);
        curves.take(place, spo2, pulse, *drawn.spo2[place.panel], *drawn.pulse[place.panel]);
        if (stretches && curves.joining(place.panel)) {
            platform::VSDraw& strip = *drawnEvents[place.panel];
            curves.takeStretch(pass.places, j, r.spo2, r.pulse, j,
                               [&](int x, int s, int p) { events.take(strip, x, s, p); });
        }
    }
    curves.finish();
    events.finish();
}

enum class HourlyOrder { PointByPoint, InStretches, PanelByPanel };

// The curves given place by place, and as the hourly page gives them: the stretches that join
// one step after another at once, their events sample by sample; and each panel drawn on its
// own, the last first, from what the samples before it carry.
TEST(LongRecCurvePicture, HourlyStripTracesDrawAsEveryPoint) {
    const longrec::HourBounds bounds{kSpo2Top, kSpo2Bottom, kPulseTop, kPulseBottom};
    for (const HourlyOrder order :
         {HourlyOrder::PointByPoint, HourlyOrder::InStretches, HourlyOrder::PanelByPanel}) {
        for (const Case& c : cases()) {
            const Recording& r = c.recording;
            const longrec::HourPass pass = longrec::hourPass(r.time, int(r.time.size()) - 1, -1);
            const int panels = pass.lastPanel + 1;
            HourStrips expected(panels);
            hourlyPointByPoint(pass, r, expected);
            auto expectedEvents = eventStrips(panels);
            eventsLineByLine(pass, r, expectedEvents);

            HourStrips drawn(panels);
            auto drawnEvents = eventStrips(panels);
            const longrec::CurveCarry first{true, valueAt(r.spo2, 0), valueAt(r.pulse, 0)};
            if (order != HourlyOrder::PanelByPanel) {
                longrec::HourlyCurves curves(bounds, kSpo2Pen, kPulsePen, first,
                                             pass.places.size());
                hourlyAsThePageDraws(pass, 0, pass.places.size(), r,
                                     order == HourlyOrder::InStretches, curves, drawn, drawnEvents);
            } else {
                struct Start {
                    std::size_t from;
                    longrec::CurveCarry carry;
                };
                std::vector<Start> starts;
                for (std::size_t j = 0; j < pass.places.size(); ++j) {
                    if (j == 0 || pass.places[j].panel != pass.places[j - 1].panel) {
                        starts.push_back({j, longrec::CurveCarry::before(pass.places, j, r.spo2,
                                                                         r.pulse, first)});
                    }
                }
                for (std::size_t s = starts.size(); s-- > 0;) {
                    const std::size_t to =
                        s + 1 < starts.size() ? starts[s + 1].from : pass.places.size();
                    longrec::HourlyCurves curves(bounds, kSpo2Pen, kPulsePen, starts[s].carry,
                                                 to - starts[s].from);
                    hourlyAsThePageDraws(pass, starts[s].from, to, r, true, curves, drawn,
                                         drawnEvents);
                }
            }

            for (int i = 0; i < panels; ++i) {
                const std::string what = std::string(c.name) + ", panel " + std::to_string(i) +
                                         (order == HourlyOrder::InStretches    ? " in stretches"
                                          : order == HourlyOrder::PanelByPanel ? " on its own"
                                                                               : "");
                test_support::expectSamePictures(*expected.spo2[i], *drawn.spo2[i], what + " SpO2");
                test_support::expectSamePictures(*expected.pulse[i], *drawn.pulse[i],
                                                 what + " pulse rate");
                expectSameStripPictures(*expectedEvents[i], *drawnEvents[i], what + " events");
                // A lift leaves the current point at the last joined level, where a later
                // drawing on the strip starts.
                EXPECT_EQ(drawn.spo2[i]->currentY(), expected.spo2[i]->currentY()) << what;
                EXPECT_EQ(drawn.pulse[i]->currentY(), expected.pulse[i]->currentY()) << what;
            }
        }
    }
}

// What the curves carry into a place, found from the places just before it, is what taking each
// place before it in turn leaves, at every place of every recording.
TEST(LongRecCurvePicture, TheCarryIntoAPlaceIsWhatThePlacesBeforeItLeave) {
    for (const Case& c : cases()) {
        const Recording& r = c.recording;
        const longrec::HourPass pass = longrec::hourPass(r.time, int(r.time.size()) - 1, -1);
        const longrec::CurveCarry first{true, valueAt(r.spo2, 0), valueAt(r.pulse, 0)};
        longrec::CurveCarry taken = first;
        for (std::size_t at = 0;; ++at) {
            const longrec::CurveCarry found =
                longrec::CurveCarry::before(pass.places, at, r.spo2, r.pulse, first);
            ASSERT_EQ(found.firstPoint, taken.firstPoint) << c.name << " at " << at;
            ASSERT_EQ(found.joinedSpo2, taken.joinedSpo2) << c.name << " at " << at;
            ASSERT_EQ(found.joinedPulse, taken.joinedPulse) << c.name << " at " << at;
            if (at == pass.places.size()) {
                break;
            }
            const longrec::HourPlace& place = pass.places[at];
            const int spo2 = valueAt(r.spo2, place.sample);
            const int pulse = valueAt(r.pulse, place.sample);
            if (place.opens) {
                taken.firstPoint = true;
            }
            if (spo2 >= 20 && spo2 <= 100 && pulse < 254) {
                if (!taken.firstPoint) {
                    taken.joinedSpo2 = spo2;
                    taken.joinedPulse = pulse;
                }
                taken.firstPoint = false;
            }
        }
    }
}

TEST(LongRecCurvePicture, HourlyEventStripsDrawAsALineForEachFlaggedSample) {
    for (const Case& c : cases()) {
        const Recording& r = c.recording;
        const longrec::HourPass pass = longrec::hourPass(r.time, int(r.time.size()) - 1, -1);
        const int panels = pass.lastPanel + 1;
        auto expected = eventStrips(panels);
        eventsLineByLine(pass, r, expected);

        auto drawn = eventStrips(panels);
        longrec::HourEventMarks events({kSpo2Lower, kPulseLower, kPulseUpper},
                                       {kSpo2Pen, kPulsePen, kBothPen});
        for (const longrec::HourPlace& place : pass.places) {
            events.take(*drawn[place.panel], place.x, valueAt(r.spo2, place.sample),
                        valueAt(r.pulse, place.sample));
        }
        events.finish();

        for (int i = 0; i < panels; ++i) {
            const std::string what = std::string(c.name) + ", panel " + std::to_string(i);
            expectSameStripPictures(*expected[i], *drawn[i], what);
            // What is drawn after the pass takes the pen as the lines left it.
            EXPECT_EQ(drawn[i]->penColor(), expected[i]->penColor()) << what;
            EXPECT_LE(drawn[i]->displayList().size(), expected[i]->displayList().size()) << what;
        }
        if (std::string(c.name) == "a day") {
            // Each hour's dip flags six minutes of samples, some 74 of the strip's columns.
            EXPECT_LT(drawn[0]->displayList().size(), std::size_t(100));
            EXPECT_GE(expected[0]->displayList().size(), std::size_t(360));
        }
    }
}

}  // namespace
