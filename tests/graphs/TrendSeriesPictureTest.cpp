#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "TracePictures.h"
#include "TrendPictureSetup.h"
#include "common/LivePlot.h"
#include "graphs/TrendPlot.h"
#include "graphs/TrendStepDraw.h"
#include "platform/Colors.h"
#include "platform/Dora.h"
#include "platform/VSDraw.h"
#include "store/PlotArray.h"
#include "store/PlotTimes.h"
#include "store/SharedClock.h"

// The trend curves drawn from the series they share against the same steps drawn point by point
// through the surfaces' own traces, which keep every point: both must give the same list and the
// same picture at the graphs' size, at other sizes and in a recorded picture.
namespace {

constexpr std::uint32_t kSpo2Pen = 0xFF0000;
constexpr std::uint32_t kPulsePen = 0x8000;
constexpr std::uint32_t kAfterPausePen = 0x8080FF;
constexpr std::uint32_t kNoValue = 0x404040;
constexpr std::uint32_t kCode259 = 0xC0C0C0;

struct Recording {
    std::vector<int> spo2;
    std::vector<int> pulse;
    std::vector<QString> time;
};

struct Sample {
    int seconds;
    int spo2;
    int pulse;
};

// `count` samples from `start` seconds of the day, `every` seconds apart, with the values that
// `values` gives each; the clock runs past midnight. Its texts are those a sample file reads as
// with `shared`, else texts of their own.
Recording recording(int start, int count, int every, const std::function<Sample(int)>& values,
                    bool shared = false) {
    Recording r;
    int seconds = start;
    for (int i = 0; i < count; ++i) {
        const Sample s = values(i);
        seconds += s.seconds;
        r.spo2.push_back(s.spo2);
        r.pulse.push_back(s.pulse);
        const int clock = (seconds % 86400 + 86400) % 86400;
        r.time.push_back(shared ? store::clockTextOf(clock) : platform::dora::Num2Time(clock));
        seconds += every;
    }
    return r;
}

// A curve that moves within each minute and dips for six minutes of each hour.
Sample wavy(int i) {
    const bool dip = i / 60 % 60 >= 3 && i / 60 % 60 < 9;
    return {0, (dip ? 88 : 95) + i % 7 - 3, (dip ? 110 : 72) + i % 11 - 5};
}

// The same steps drawn as the surfaces' point-by-point traces draw them.
void drawPointByPoint(const std::vector<graphs::TrendPlotStep>& steps, platform::VSDraw& g1,
                      platform::VSDraw& g2, platform::VSDraw& strip,
                      const std::array<std::uint32_t, 5>& byMark) {
    bool tracing = false;
    bool marking = false;
    std::uint32_t spo2Colour = kSpo2Pen;
    std::uint32_t pulseColour = kPulsePen;
    const auto endTraces = [&] {
        if (tracing) {
            tracing = false;
            g1.setPenColor(spo2Colour);
            g2.setPenColor(pulseColour);
            g1.endTrace();
            g2.endTrace();
        }
    };
    using Kind = graphs::TrendPlotStep::Kind;
    for (const graphs::TrendPlotStep& step : steps) {
        if (step.kind == Kind::Join) {
            if (!tracing) {
                tracing = true;
                g1.beginTrace();
                g2.beginTrace();
            }
            g1.traceTo(step.x, step.spo2Y);
            g2.traceTo(step.x, step.pulseY);
        } else {
            endTraces();
            if (step.kind == Kind::Start) {
                g1.setPenColor(spo2Colour);
                g2.setPenColor(pulseColour);
                g1.drawLine(step.x, step.spo2Y, step.x, step.spo2Y);
                g2.drawLine(step.x, step.pulseY, step.x, step.pulseY);
            } else if (step.kind == Kind::Lift) {
                g1.setPenColor(platform::colour::kWhite);
                g2.setPenColor(platform::colour::kWhite);
                g1.drawLine(step.x, step.spo2Y, step.x, step.spo2Y);
                g2.drawLine(step.x, step.pulseY, step.x, step.pulseY);
                spo2Colour = kSpo2Pen;
                pulseColour = kPulsePen;
                g1.setPenColor(spo2Colour);
                g2.setPenColor(pulseColour);
            } else {
                for (platform::VSDraw* g : {&g1, &g2}) {
                    const double width = std::nearbyint(g->penWidth());
                    g->setPenWidth(0);
                    g->setPenColor(platform::colour::kGrey);
                    g->drawLine(step.x, g->scaleHeight(), step.x, 0);
                    g->setPenWidth(width);
                }
                spo2Colour = kAfterPausePen;
                pulseColour = kSpo2Pen;
                g1.setPenColor(spo2Colour);
                g2.setPenColor(pulseColour);
            }
        }
        if (step.marked) {
            if (!marking) {
                marking = true;
                strip.beginMarks(100, -10, steps.size());
            }
            strip.markAt(step.x, byMark[static_cast<std::size_t>(step.mark)]);
        }
    }
    endTraces();
    if (marking) {
        strip.endMarks();
    }
}

// The three surfaces of a trend graph at their size on screen, with the frame the graphs draw.
struct Graphs {
    platform::VSDraw spo2;
    platform::VSDraw pulse;
    platform::VSDraw strip;

    Graphs(QSize size, int samples) {
        beginTrendSurfaces(spo2, pulse, strip, size, samples);
        spo2.setPenColor(kSpo2Pen);
        pulse.setPenColor(kPulsePen);
    }
};

struct Case {
    const char* name;
    Recording recording;
    int interval;
};

std::vector<Case> cases(bool shared = false) {
    std::vector<Case> all;
    all.push_back({"a day", recording(0, 86400, 1, wavy, shared), 1});
    all.push_back({"twelve minutes", recording(9 * 3600, 720, 1, wavy, shared), 1});
    all.push_back({"across midnight", recording(86400 - 300, 900, 1, wavy, shared), 1});
    // Holes of 2 s (still joined), 5 s and a minute (lifted), and a clock set back an hour.
    all.push_back({"gaps",
                   recording(
                       3600, 4000, 1,
                       [](int i) {
                           Sample s = wavy(i);
                           s.seconds = i % 500 == 7 ? 2 : i % 900 == 11 ? 5 : 0;
                           s.seconds += i == 2500 ? 60 : i == 3200 ? -3600 : 0;
                           return s;
                       },
                       shared),
                   1});
    // No value, a pulse rate without SpO2, code 259, runs of hatched pauses and the SpO2 range's
    // edges.
    all.push_back({"code values",
                   recording(
                       7200, 6000, 1,
                       [](int i) {
                           Sample s = wavy(i);
                           const int at = i % 1000;
                           if (at >= 100 && at < 130) {
                               s.spo2 = 254;
                           } else if (at >= 200 && at < 205) {
                               s.pulse = 255;
                           } else if (at >= 300 && at < 340) {
                               s.spo2 = 259;
                           } else if (at >= 400 && at < 520) {
                               s.spo2 = 450;
                           } else if (at == 600) {
                               s.spo2 = 19;
                           } else if (at == 601) {
                               s.spo2 = 101;
                           } else if (at == 602) {
                               s.spo2 = 20;
                           }
                           return s;
                       },
                       shared),
                   1});
    // Samples a second apart at 2 and 3 s a position: steps of a half and of a third.
    all.push_back({"half steps", recording(0, 5000, 1, wavy, shared), 2});
    all.push_back({"third steps", recording(0, 5000, 1, wavy, shared), 3});
    return all;
}

TEST(TrendSeriesPicture, SharedSeriesDrawAsEveryPointAtEverySize) {
    const std::array<std::uint32_t, 5> byMark{kNoValue, kCode259, 0x0000FF, 0x00FF00, 0xFF00FF};
    const QSize window(601, 157);
    for (const Case& c : cases()) {
        const int samples = int(c.recording.time.size());
        graphs::TrendPlotSettings s = trendPictureSettings(0, samples, c.interval);
        const graphs::TrendSeries series{c.recording.spo2, c.recording.pulse, c.recording.time};

        store::PlotArray<int> no, spo2, pulse, sampleX, xSample;
        store::PlotTimes time, xTime;
        live::PlotArrays arrays{no, time, spo2, pulse, sampleX, xSample, xTime};
        live::dimensionPlotArrays(arrays, 10 * samples, false);
        const std::vector<graphs::TrendPlotStep> steps = graphs::plotTrend(series, s, arrays);
        Graphs expected(window, samples);
        drawPointByPoint(steps, expected.spo2, expected.pulse, expected.strip, byMark);

        Graphs drawn(window, samples);
        graphs::TrendStepDrawer draw({drawn.spo2, drawn.pulse, drawn.strip},
                                     {kSpo2Pen, kPulsePen, kAfterPausePen, kSpo2Pen}, series, s,
                                     std::size_t(samples) + 1, double(samples) * s.interval);
        for (const graphs::TrendPlotStep& step : steps) {
            // The strip's colours come from the palette; the marks are the strip's own drawing.
            graphs::TrendPlotStep unmarked = step;
            unmarked.marked = false;
            draw(unmarked);
        }
        draw.finish();

        for (const auto& [name, a, b] : {std::tuple{"SpO2", &expected.spo2, &drawn.spo2},
                                         std::tuple{"pulse rate", &expected.pulse, &drawn.pulse}}) {
            const std::string what = std::string(c.name) + ", " + name;
            test_support::expectSamePictures(*a, *b, what);
            ASSERT_LT(b->displayList().size(), std::size_t(4 * window.width() + 400)) << what;
            const QSize wider(602, 157);
            EXPECT_TRUE(test_support::renderedTrace(*a, wider) ==
                        test_support::renderedTrace(*b, wider))
                << what << " one pixel wider than on the screen";
        }
    }
}

// Each plot array as a list, to compare two plots' arrays whole.
std::vector<QString> plotted(const live::PlotArrays& a) {
    std::vector<QString> out;
    for (const store::PlotArray<int>* ints :
         {&a.sampleNo, &a.spo2, &a.pulse, &a.sampleX, &a.xSample}) {
        out.push_back("size " + QString::number(ints->size()));
        for (std::size_t k = 0; k < ints->size(); ++k) {
            out.push_back(QString::number((*ints)[k]));
        }
    }
    for (const store::PlotTimes* times : {&a.time, &a.xTime}) {
        out.push_back("size " + QString::number(times->size()));
        for (std::size_t k = 0; k < times->size(); ++k) {
            out.push_back((*times)[k]);
        }
    }
    return out;
}

struct Stretchy {
    std::string name;
    Recording recording;
    int interval;
    int firstSample;
    int windowSamples;
    double penWidth;
    // Whether the texts are given as their writer notes them, as far as they run on.
    bool noted = false;
};

// The texts from the first on that are shared clock texts a second apart, as a writer notes them.
store::SharedClockStretch notedClocks(const std::vector<QString>& time) {
    if (time.empty() || store::sharedClockSeconds(time[0]) < 0) {
        return {};
    }
    const int first = store::sharedClockSeconds(time[0]);
    std::size_t count = 1;
    while (count < time.size() && store::sharedClockSeconds(time[count]) == first + int(count)) {
        ++count;
    }
    return {0, count, first, 1};
}

// Steady stretches looked at a block at a time: broken at every place inside a block by each kind
// of sample that breaks one, marks on a block's first and last samples, pulse rates on both sides
// of the no-reading codes in one lane, midnight, and windows that end at each place of a block.
std::vector<Stretchy> blockedLooks() {
    std::vector<Stretchy> all;
    // A break of stretch k lies 40 + k samples after the last one: past 32 of them, one at every
    // place of a block of up to 64, and each kind in turn.
    std::vector<int> breakKind(6000, -1);
    for (int k = 0, at = 5; at < 6000; at += 40 + k, ++k) {
        breakKind[std::size_t(at)] = k % 7;
    }
    const auto broken = [&breakKind](int i) {
        Sample s = wavy(i);
        s.spo2 = 95;
        switch (breakKind[std::size_t(i)]) {
            case 0:
                s.spo2 = 254;
                break;
            case 1:
                s.pulse = 255;
                break;
            case 2:
                s.pulse = 254;
                break;
            case 3:
                s.spo2 = 19;
                break;
            case 4:
                s.spo2 = 101;
                break;
            case 5:
                s.spo2 = 450;
                break;
            case 6:
                s.spo2 = 259;
                break;
            default:
                break;
        }
        return s;
    };
    all.push_back({"breaks at every place of a block", recording(600, 6000, 1, broken, true), 1, 0,
                   6000, 0, true});
    // A hole of a second (still joined, at another step) and a repeated text break the texts.
    const auto clockBroken = [&breakKind](int i) {
        Sample s{0, 95, 70};
        s.seconds = breakKind[std::size_t(i)] < 0 ? 0 : breakKind[std::size_t(i)] % 2 == 0 ? 1 : -1;
        return s;
    };
    all.push_back({"texts broken at every place of a block",
                   recording(600, 6000, 1, clockBroken, true), 1, 0, 6000, 0, true});
    // Marks of each kind on the first and last samples of blocks of a stretch from sample 1, and
    // pulse rates of 253 and 256, both valid, eight samples apart.
    const auto edges = [](int i) {
        Sample s{0, 95, 70};
        const int at = (i - 1) % 256;
        const int kind = (i - 1) / 256 % 4;
        if (at == 0 || at == 31 || at == 32 || at == 63 || at == 64 || at == 127) {
            s.spo2 = kind == 0 || kind == 3 ? 85 : 95;
            s.pulse = kind == 1 ? 45 : kind == 2 || kind == 3 ? 130 : 70;
        } else if (at == 160) {
            s.pulse = 253;
        } else if (at == 168) {
            s.pulse = 256;
        } else if (at == 200) {
            s.spo2 = 20;
        } else if (at == 208) {
            s.spo2 = 100;
        }
        return s;
    };
    all.push_back(
        {"marks at the edges of blocks", recording(0, 4100, 1, edges, true), 1, 0, 4100, 0, true});
    // The noted texts end at a hole of a second at each place of a block: the texts past them
    // are looked at.
    for (const int hole : {64, 65, 66, 80, 95, 96, 97}) {
        const auto holeAt = [hole](int i) { return Sample{i == hole ? 1 : 0, 95, 70}; };
        all.push_back({"noted texts ending at sample " + std::to_string(hole),
                       recording(600, 300, 1, holeAt, true), 1, 0, 300, 0, true});
    }
    all.push_back({"midnight inside a stretch", recording(86400 - 1000, 3000, 1, wavy, true), 1, 0,
                   3000, 0, true});
    for (const int end : {0, 1, 7, 8, 31, 32, 33}) {
        all.push_back({"a window ending " + std::to_string(end) + " into a block",
                       recording(3600, 2000, 1, wavy, true), 1, 3, 1 + 32 * 40 + end, 0, true});
    }
    return all;
}

// The plot drawn as it is made, steady stretches at once, against the same plot's steps drawn one
// by one: the curves as the surfaces' point-by-point traces draw them, the strip's marks as the
// drawer draws a marked step, and the same plot arrays. Stretches start and end inside pixel
// columns throughout; the window's end falls inside one where the samples lie two seconds apart.
TEST(TrendSeriesPicture, StretchesDrawAsTheirStepsOneByOne) {
    std::vector<Stretchy> all;
    for (Case& c : cases(true)) {
        const int samples = int(c.recording.time.size());
        all.push_back({c.name, std::move(c.recording), c.interval, 0, samples, 0});
    }
    all.push_back(
        {"window ends inside a stretch", recording(3600, 5000, 2, wavy, true), 1, 0, 3000, 0});
    all.push_back({"window from inside a column to past the end", recording(0, 4000, 1, wavy, true),
                   1, 333, 5000, 0});
    all.push_back(
        {"a thick pen, every point drawn", recording(0, 20000, 1, wavy, true), 1, 17, 20000, 2});
    // Marks far apart, each alone in its pixel column, at every place in a run of samples.
    all.push_back({"lone marks of each kind",
                   recording(
                       0, 2000, 1,
                       [](int i) {
                           const bool low = i % 37 == 5;
                           const bool out = i % 53 == 15 || i % 37 == 5 && i % 3 == 0;
                           return Sample{0, low ? 85 : 95, out ? 130 : 70};
                       },
                       true),
                   1, 0, 2000, 0});
    for (Stretchy& c : blockedLooks()) {
        all.push_back(std::move(c));
    }
    const std::array<std::uint32_t, 5> byMark{kNoValue, kCode259, 0x0000FF, 0x00FF00, 0xFF00FF};
    for (const Stretchy& c : all) {
        graphs::TrendPlotSettings s =
            trendPictureSettings(c.firstSample, c.windowSamples, c.interval);
        s.buildMaps = true;
        const graphs::TrendSeries series{
            c.recording.spo2, c.recording.pulse, c.recording.time,
            c.noted ? notedClocks(c.recording.time) : store::SharedClockStretch{}};
        const int samples = c.windowSamples;
        for (const QSize window : {QSize(601, 157), QSize(1900, 157)}) {
            const std::string what = c.name + " on " + std::to_string(window.width()) + " pixels";
            store::PlotArray<int> no1, spo21, pulse1, sampleX1, xSample1;
            store::PlotTimes time1, xTime1;
            live::PlotArrays stepArrays{no1, time1, spo21, pulse1, sampleX1, xSample1, xTime1};
            live::dimensionPlotArrays(stepArrays, 10 * samples, true);
            const std::vector<graphs::TrendPlotStep> steps =
                graphs::plotTrend(series, s, stepArrays);
            Graphs pointByPoint(window, samples);
            Graphs stepByStep(window, samples);
            Graphs drawn(window, samples);
            for (Graphs* g : {&pointByPoint, &stepByStep, &drawn}) {
                g->spo2.setPenWidth(c.penWidth);
                g->pulse.setPenWidth(c.penWidth);
            }
            drawPointByPoint(steps, pointByPoint.spo2, pointByPoint.pulse, pointByPoint.strip,
                             byMark);
            const graphs::TrendStepPens pens{kSpo2Pen, kPulsePen, kAfterPausePen, kSpo2Pen};
            graphs::TrendStepDrawer draw({stepByStep.spo2, stepByStep.pulse, stepByStep.strip},
                                         pens, series, s, std::size_t(samples) + 1,
                                         double(samples) * s.interval);
            for (const graphs::TrendPlotStep& step : steps) {
                draw(step);
            }
            draw.finish();

            store::PlotArray<int> no2, spo22, pulse2, sampleX2, xSample2;
            store::PlotTimes time2, xTime2;
            live::PlotArrays arrays{no2, time2, spo22, pulse2, sampleX2, xSample2, xTime2};
            live::dimensionPlotArrays(arrays, 10 * samples, true);
            graphs::drawTrend(series, s, arrays, {drawn.spo2, drawn.pulse, drawn.strip}, pens);

            EXPECT_TRUE(plotted(arrays) == plotted(stepArrays)) << what;
            test_support::expectSamePictures(pointByPoint.spo2, drawn.spo2, what + ", SpO2");
            test_support::expectSamePictures(pointByPoint.pulse, drawn.pulse,
                                             what + ", pulse rate");
            EXPECT_EQ(stepByStep.spo2.displayList(), drawn.spo2.displayList()) << what;
            EXPECT_EQ(stepByStep.pulse.displayList(), drawn.pulse.displayList()) << what;
            test_support::expectSamePictures(stepByStep.strip, drawn.strip, what + ", strip");
        }
    }
}

// Drawings into the values the drawings before them left, each case after a longer or a shorter
// one, while the first drawing stays on screen: each shows its own samples as the same steps
// drawn one by one do, and the first still does after all the others.
TEST(TrendSeriesPicture, DrawingsIntoKeptValuesDrawAsTheirStepsOneByOne) {
    std::vector<Stretchy> all;
    for (Case& c : cases(true)) {
        const int samples = int(c.recording.time.size());
        all.push_back({c.name, std::move(c.recording), c.interval, 0, samples, 0});
    }
    all.push_back(
        {"a window from inside a day", recording(0, 20000, 1, wavy, true), 1, 4321, 9000, 0});
    for (Stretchy& c : blockedLooks()) {
        all.push_back(std::move(c));
    }
    const graphs::TrendStepPens pens{kSpo2Pen, kPulsePen, kAfterPausePen, kSpo2Pen};
    const QSize window(601, 157);
    const auto settingsOf = [](const Stretchy& c) {
        return trendPictureSettings(c.firstSample, c.windowSamples, c.interval);
    };
    const auto seriesOf = [](const Stretchy& c) {
        return graphs::TrendSeries{
            c.recording.spo2, c.recording.pulse, c.recording.time,
            c.noted ? notedClocks(c.recording.time) : store::SharedClockStretch{}};
    };
    // The same plot's steps drawn one by one, into values of their own.
    const auto drawnStepByStep = [&](const Stretchy& c, Graphs& g) {
        const graphs::TrendPlotSettings s = settingsOf(c);
        store::PlotArray<int> no, spo2, pulse, sampleX, xSample;
        store::PlotTimes time, xTime;
        live::PlotArrays arrays{no, time, spo2, pulse, sampleX, xSample, xTime};
        live::dimensionPlotArrays(arrays, 10 * c.windowSamples, false);
        const graphs::TrendSeries series = seriesOf(c);
        graphs::TrendStepDrawer draw({g.spo2, g.pulse, g.strip}, pens, series, s,
                                     std::size_t(c.windowSamples) + 1,
                                     double(c.windowSamples) * s.interval);
        for (const graphs::TrendPlotStep& step : graphs::plotTrend(series, s, arrays)) {
            draw(step);
        }
        draw.finish();
    };
    const auto drawnInto = [&](const Stretchy& c, Graphs& g, platform::KeptTraceValues& kept) {
        store::PlotArray<int> no, spo2, pulse, sampleX, xSample;
        store::PlotTimes time, xTime;
        live::PlotArrays arrays{no, time, spo2, pulse, sampleX, xSample, xTime};
        live::dimensionPlotArrays(arrays, 10 * c.windowSamples, false);
        graphs::drawTrend(seriesOf(c), settingsOf(c), arrays, {g.spo2, g.pulse, g.strip}, pens,
                          &kept);
    };
    const auto expectSame = [](Graphs& expected, Graphs& drawn, const std::string& what) {
        test_support::expectSamePictures(expected.spo2, drawn.spo2, what + ", SpO2");
        test_support::expectSamePictures(expected.pulse, drawn.pulse, what + ", pulse rate");
        EXPECT_EQ(expected.spo2.displayList(), drawn.spo2.displayList()) << what;
        EXPECT_EQ(expected.pulse.displayList(), drawn.pulse.displayList()) << what;
    };

    platform::KeptTraceValues kept;
    const Stretchy& shownCase = all[4];
    Graphs shown(window, shownCase.windowSamples);
    drawnInto(shownCase, shown, kept);
    for (const Stretchy& c : all) {
        Graphs expected(window, c.windowSamples);
        drawnStepByStep(c, expected);
        Graphs drawn(window, c.windowSamples);
        drawnInto(c, drawn, kept);
        expectSame(expected, drawn, c.name);
    }
    Graphs expected(window, shownCase.windowSamples);
    drawnStepByStep(shownCase, expected);
    expectSame(expected, shown, "still shown: " + shownCase.name);
}

// A picture drawn from the series shows what was drawn after the shown series changed.
TEST(TrendSeriesPicture, KeepsWhatWasDrawnWhenTheSeriesChanges) {
    Recording r = recording(0, 3000, 1, wavy);
    graphs::TrendPlotSettings s;
    s.windowSamples = 3000;
    s.interval = 1;
    s.spo2Height = 200;
    s.spo2Bottom10 = 800;
    s.pulseHeight = 120;
    s.pulseBottom = 40;
    store::PlotArray<int> no, spo2, pulse, sampleX, xSample;
    store::PlotTimes time, xTime;
    live::PlotArrays arrays{no, time, spo2, pulse, sampleX, xSample, xTime};
    live::dimensionPlotArrays(arrays, 30000, false);
    Graphs drawn(QSize(300, 100), 3000);
    graphs::drawTrend({r.spo2, r.pulse, r.time}, s, arrays, {drawn.spo2, drawn.pulse, drawn.strip},
                      {kSpo2Pen, kPulsePen, kAfterPausePen, kSpo2Pen});
    const QImage before = test_support::renderedTrace(drawn.spo2, QSize(900, 300));
    std::fill(r.spo2.begin(), r.spo2.end(), 99);
    EXPECT_TRUE(test_support::renderedTrace(drawn.spo2, QSize(900, 300)) == before);
}

}  // namespace
