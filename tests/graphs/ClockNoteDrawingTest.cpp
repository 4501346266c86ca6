#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "TracePictures.h"
#include "TrendPictureSetup.h"
#include "common/LivePlot.h"
#include "graphs/ShownTrendSeries.h"
#include "graphs/TrendPlot.h"
#include "graphs/TrendStepDraw.h"
#include "longrec/LongRecTrendTraces.h"
#include "longrec/LongRecTrendWalk.h"
#include "platform/Colors.h"
#include "platform/VSDraw.h"
#include "store/PlotArray.h"
#include "store/PlotTimes.h"
#include "store/SampleFile.h"
#include "store/SampleSeries.h"
#include "store/SharedClock.h"
#include "store/ShownSeries.h"

// The note a file's load leaves of where the shown times are the shared clock texts in steady
// steps: where it lies, that any other writer drops it, and that both day drawings made with it
// are the drawings made with every text looked at.
namespace clock_note {

using store::SharedClockStretch;

QString ownClockText(int seconds) {
    return QString::asprintf("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// A sample file of `count` samples from `start` seconds, `every` seconds apart, through its
// bytes as a load reads them; `timeAt` may give a sample another time.
store::SampleFileContent file(int start, int count, int every,
                              const std::function<QString(int, QString)>& timeAt = {}) {
    std::vector<store::Sample_Record> records;
    for (int k = 0; k < count; ++k) {
        const bool dip = k / 60 % 60 >= 3 && k / 60 % 60 < 9;
        QString time = ownClockText((start + k * every) % 86400);
        if (timeAt) {
            time = timeAt(k, time);
        }
        records.push_back({qint16((dip ? 88 : 95) + k % 7 - 3), qint16((dip ? 110 : 72) + k % 11),
                           time, count - 1});
    }
    return store::decodeSampleFile(store::encodeSampleFile(records));
}

void load(const store::SampleFileContent& f) {
    ASSERT_TRUE(store::loadSampleSeries(f, 0, false));
}

TEST(ClockNote, AFileLoadNotesItsLongestStretchOfSteadyClockTexts) {
    struct Case {
        const char* name;
        store::SampleFileContent file;
        SharedClockStretch expected;
    };
    const Case cases[] = {
        {"a day", file(0, 86400, 1), {0, 86400, 0, 1}},
        {"twelve minutes at two seconds", file(32400, 360, 2), {0, 360, 32400, 2}},
        // 300 samples before midnight, 600 from it on.
        {"across midnight", file(86100, 900, 1), {300, 600, 0, 1}},
        // Samples 0..999 from 1:00:00, then a minute later on from 1:17:40 for 2000 samples.
        {"a gap",
         file(3600, 3000, 1,
              [](int k, const QString& t) { return k >= 1000 ? ownClockText(3600 + k + 60) : t; }),
         {1000, 2000, 4660, 1}},
        // A time that is no clock time: 500 samples before it, 1499 after it.
        {"a time of no clock",
         file(0, 2000, 1, [](int k, const QString& t) { return k == 500 ? "12:3x:00" : t; }),
         {501, 1499, 501, 1}},
    };
    for (const Case& c : cases) {
        load(c.file);
        EXPECT_EQ(g_Sample_Time.knownClocks(), c.expected) << c.name;
    }
}

// Every plot array of two drawings the same.
bool samePlotArrays(const live::PlotArrays& a, const live::PlotArrays& b) {
    return a.sampleNo == b.sampleNo && a.spo2 == b.spo2 && a.pulse == b.pulse &&
           a.sampleX == b.sampleX && a.xSample == b.xSample && a.time == b.time &&
           a.xTime == b.xTime;
}

struct TrendDrawing {
    platform::VSDraw spo2;
    platform::VSDraw pulse;
    platform::VSDraw strip;
    store::PlotArray<int> no, spo2s, pulses, sampleX, xSample;
    store::PlotTimes time, xTime;
    live::PlotArrays arrays{no, time, spo2s, pulses, sampleX, xSample, xTime};

    explicit TrendDrawing(const graphs::TrendSeries& series) {
        const int samples = g_Sample_Count + 1;
        beginTrendSurfaces(spo2, pulse, strip, QSize(601, 157), samples);
        graphs::TrendPlotSettings s = trendPictureSettings(0, samples, 1);
        s.buildMaps = true;
        live::dimensionPlotArrays(arrays, 10 * samples, true);
        graphs::drawTrend(series, s, arrays, {spo2, pulse, strip},
                          {0xFF0000, 0x8000, 0x8080FF, 0xFF0000});
    }
};

struct WalkDrawing {
    platform::VSDraw spo2;
    platform::VSDraw pulse;
    store::PlotTimes xTime;

    explicit WalkDrawing(const longrec::TrendWalkSeries& series) {
        for (platform::VSDraw* d : {&spo2, &pulse}) {
            d->resize(QSize(496, 104));
            d->setBackColor(platform::colour::kWhite);
            d->setAction(platform::Drawing::BeginDrawing);
            d->setScaleWidth(10 * g_Sample_Count);
            d->setPenWidth(0);
        }
        spo2.setScaleHeight(200);
        pulse.setScaleHeight(120);
        longrec::drawTrendWalk({spo2, {1000, 10}, 0xFF0000, pulse, {150, 1}, 0x8000}, series,
                               g_Sample_Count, 1, false, xTime);
    }
};

// Both day drawings of the shown series as they read them, against the same drawings with the
// note dropped, so that every text is looked at.
void expectDrawnAsWithEveryTextLookedAt(const std::string& what) {
    const graphs::TrendSeries shown = graphs::shownTrendSeries();
    graphs::TrendSeries unnoted = shown;
    unnoted.knownClocks = {};
    const TrendDrawing noted(shown);
    const TrendDrawing looked(unnoted);
    EXPECT_TRUE(samePlotArrays(noted.arrays, looked.arrays)) << what;
    EXPECT_TRUE(noted.spo2.displayList() == looked.spo2.displayList()) << what;
    EXPECT_TRUE(noted.pulse.displayList() == looked.pulse.displayList()) << what;
    test_support::expectSamePictures(looked.strip, noted.strip, what + ", strip");

    const std::size_t timesRead = std::size_t(g_Sample_Count) + 2;
    const longrec::TrendWalkSeries walked{g_Sample_Spo2.heldSpan(), g_Sample_Pulse.heldSpan(),
                                          g_Sample_Time.prefix(timesRead),
                                          g_Sample_Time.knownClocks()};
    longrec::TrendWalkSeries walkedUnnoted = walked;
    walkedUnnoted.knownClocks = {};
    const WalkDrawing walkNoted(walked);
    const WalkDrawing walkLooked(walkedUnnoted);
    EXPECT_TRUE(walkNoted.xTime == walkLooked.xTime) << what;
    EXPECT_TRUE(walkNoted.spo2.displayList() == walkLooked.spo2.displayList()) << what;
    EXPECT_TRUE(walkNoted.pulse.displayList() == walkLooked.pulse.displayList()) << what;
    test_support::expectSamePictures(walkLooked.spo2, walkNoted.spo2, what + ", walk SpO2");
}

TEST(ClockNote, ADayDrawsWithItsNoteAsWithEveryTextLookedAt) {
    load(file(0, 86400, 1));
    ASSERT_EQ(g_Sample_Time.knownClocks(), (SharedClockStretch{0, 86400, 0, 1}));
    expectDrawnAsWithEveryTextLookedAt("a day");
    load(file(86100, 900, 1));
    expectDrawnAsWithEveryTextLookedAt("across midnight");
}

// Any other writer of the times drops the note: the drawings look at every text again and draw
// what they draw without it.
TEST(ClockNote, AnotherWriterOfTheTimesDropsTheNote) {
    struct Case {
        const char* name;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"a text changed", [] { g_Sample_Time[40000] = store::clockTextOf(50000); }},
        {"a text of its own for the same clock time",
         [] { g_Sample_Time[40000] = ownClockText(40000); }},
        {"the array shrunk", [] { g_Sample_Time.resize(50000); }},
        {"a gap",
         [] {
             for (int k = 60000; k < 86400; ++k) {
                 g_Sample_Time[k] = store::clockTextOf((k + 60) % 86400);
             }
         }},
        {"a midnight crossing",
         [] {
             for (int k = 0; k < 86400; ++k) {
                 g_Sample_Time[k] = store::clockTextOf((k + 43200) % 86400);
             }
         }},
        {"a two-second interval",
         [] {
             for (int k = 0; k < 86400; ++k) {
                 g_Sample_Time[k] = store::clockTextOf(2 * k % 86400);
             }
         }},
        {"a text changed through the array lent out as a vector",
         [] {
             g_Sample_Time.asWritableVector()[30000] = store::clockTextOf(1);
             EXPECT_EQ(g_Sample_Time.knownClocks(), SharedClockStretch{});
         }},
    };
    const store::SampleFileContent day = file(0, 86400, 1);
    for (const Case& c : cases) {
        load(day);
        c.write();
        g_Sample_Count = std::min<int>(g_Sample_Count, int(g_Sample_Time.size()) - 1);
        EXPECT_EQ(g_Sample_Time.knownClocks(), SharedClockStretch{}) << c.name;
        expectDrawnAsWithEveryTextLookedAt(c.name);
    }
    // The same day loaded again is known again.
    load(day);
    EXPECT_EQ(g_Sample_Time.knownClocks(), (SharedClockStretch{0, 86400, 0, 1}));
}

}  // namespace clock_note
