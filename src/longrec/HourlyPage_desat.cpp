#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "longrec/DayPasses.h"
#include "longrec/Form22.h"
#include "longrec/HourlyPage.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/LongRecHourDeferred.h"
#include "longrec/LongRecHourPanels.h"
#include "longrec/LongRecHourly.h"
#include "longrec/LongRecPassInputs.h"
#include "longrec/LongRecRuns.h"
#include "platform/Clock.h"
#include "store/RoundHalfEven.h"
#include "store/ShownSeries.h"

using longrec::HourlyPage;

namespace {

// Ticks up the right edge at sixths of the strip's rounded height.
void hourDesatTicks(platform::VSDraw& strip, int rounded, std::uint32_t colour) {
    const double width = strip.scaleWidth();
    const double height = strip.scaleHeight();
    double y = 0;
    do {
        y = store::roundHalfEven(y + rounded / 6.0);
        strip.setPenColor(colour);
        strip.setPenStyle(0);
        strip.setPenWidth(0);
        strip.drawLine(0.99 * width, height - y, width, height - y);
    } while (y + rounded / 6.0 < height);
}

void hourDesatThreshold(platform::VSDraw& strip, int rounded, std::uint32_t colour,
                        std::uint32_t after, double widthSec, double scaleMax) {
    strip.setPenColor(colour);
    strip.setPenStyle(0);
    const double y = rounded - widthSec * rounded / scaleMax;
    strip.drawLine(0, y, strip.scaleWidth(), y);
    strip.setPenStyle(0);
    strip.setPenColor(after);
}

// The seconds scale of the bars and the size of their caps, as the first panel's strip gives it.
struct DesatBarScale {
    double scaleMax = 0;
    double interval = 0;
    double halfWidth = 0;
    double capHeight = 0;
    int rounded = 0;
    bool operator==(const DesatBarScale&) const = default;
};

DesatBarScale desatBarScale(const platform::VSDraw& sizes, int rounded) {
    return {static_cast<double>(g_Desat_Graph_Scale_Max), static_cast<double>(g_Sample_Interval),
            0.007 * sizes.scaleWidth(), 0.07 * sizes.scaleHeight(), rounded};
}

// A bar from the bottom edge up to the run's duration on the seconds scale, with its cap.
void hourDesatBar(platform::VSDraw& strip, const DesatBarScale& scale, double x, int length,
                  std::uint32_t barColour, std::uint32_t capColour) {
    const int rounded = scale.rounded;
    strip.setPenColor(barColour);
    strip.drawLine(
        x, rounded - rounded * static_cast<double>(length) * scale.interval / scale.scaleMax, x,
        rounded);
    strip.setPenColor(0);
    strip.setBrushColor(capColour);
    strip.setBrushStyle(0);
    const double centre = x + 0.5;
    const double base =
        rounded - rounded * static_cast<double>(length - 2) * scale.interval / scale.scaleMax;
    strip.drawRoundedRectangle(centre - scale.halfWidth, base, centre + scale.halfWidth,
                               base - scale.capHeight, 500, 500);
}

struct DesatBar {
    int x = 0;
    int length = 0;
    std::uint32_t cap = 0;
    bool operator==(const DesatBar&) const = default;
};

// A panel's seconds scale: its ticks and its threshold line on both strips.
struct DesatScaleRecipe {
    int spo2Rounded = 0;
    int pulseRounded = 0;
    std::uint32_t markColour = 0;
    std::uint32_t penAfter = 0;
    double widthSec = 0;
    double scaleMax = 0;
    bool operator==(const DesatScaleRecipe&) const = default;
};

struct DesatBarsRecipe {
    std::vector<DesatBar> bars;
    DesatBarScale spo2Scale;
    DesatBarScale pulseScale;
    std::uint32_t markColour = 0;
    bool operator==(const DesatBarsRecipe&) const = default;
};

}  // namespace

// The desaturation runs of every hour as bars on the strips the hourly graphs have just drawn,
// on a seconds scale shared by all panels; the longest run's cap stands out.
void HourlyPage::Time_3600_Apnoea_GF() {
    if (g_Spo2_Drop_Hidden == 1) {
        return;
    }
    m_hoursWiped = false;
    platform::YieldEvents();
    Module1::Graph_Colour_Set();
    VSViewPort1->setScrollTop(0);
    const std::uint32_t markColour = live::paletteColour(g_Graph_Color_29);
    const std::uint32_t penAfter = live::paletteColour(g_Graph_Color_01);

    int spo2Rounded = 0;
    int pulseRounded = 0;
    const int setUp = longrec::hourSetupCount(g_Sample_Count, g_Sample_Interval);
    const double widthSec = g_Desat_Width_Sec;
    const double scaleMax = g_Desat_Graph_Scale_Max;
    for (int i = 0; i <= std::min(setUp, longrec::kHourPanelLast); ++i) {
        shell::skipOnFailure([&] {
            const QString scale = QString::number(g_Desat_Graph_Scale_Max);
            const QString width = QString::number(g_Desat_Width_Sec);
            Label70[i].setCaption(scale);
            Label73[i].setCaption(scale);
            Label71[i].setCaption(width);
            Label74[i].setCaption(width);
            spo2Rounded = store::roundHalfEven(VSDraw11[i].scaleHeight());
            pulseRounded = store::roundHalfEven(VSDraw12[i].scaleHeight());
            // The strips draw their scale after the curves drawn on them.
            const DesatScaleRecipe recipe{spo2Rounded, pulseRounded, markColour,
                                          penAfter,    widthSec,     scaleMax};
            m_Deferred->add(i, longrec::hourLayer(recipe, [this, i](const DesatScaleRecipe& r) {
                                hourDesatTicks(VSDraw11[i], r.spo2Rounded, r.markColour);
                                hourDesatTicks(VSDraw12[i], r.pulseRounded, r.markColour);
                                VSDraw11[i].setPenWidth(0);
                                VSDraw12[i].setPenWidth(0);
                                hourDesatThreshold(VSDraw11[i], r.spo2Rounded, r.markColour,
                                                   r.penAfter, r.widthSec, r.scaleMax);
                                hourDesatThreshold(VSDraw12[i], r.pulseRounded, r.markColour,
                                                   r.penAfter, r.widthSec, r.scaleMax);
                            }));
        });
    }

    if (g_F22_View_Start < 1) {
        g_F22_View_Start = 1;
    }
    // The day's tables are kept between openings of the page, and found again only when the
    // samples or the pass settings changed.
    longrec::RunPass& decline = Passes.Hour_Decline;
    const int window = longrec::declineWindow(g_Sample_Interval);
    // A time past those the series holds is as an empty one: the passes stop at either.
    const std::span<const QString> times = g_Sample_Time.heldSpan();
    if (!Passes.Hour_Inputs.same(f.seriesContents(), 1, g_Sample_Count,
                                 {g_F22_View_Start, window})) {
        longrec::declineRunsInto(decline, g_Sample_Spo2.heldSpan(), times, 1, g_Sample_Count,
                                 g_F22_View_Start, window);
        Passes.Hour_Inputs.passed();
    }
    const longrec::HourPass& pass = Passes.Hour_Pass.passFor(
        g_Sample_Time.heldSpan(), g_Sample_Count, g_Range_State == 2 ? g_Range_End_Sample : -1,
        longrec::timesRevision(g_Sample_Time));
    const std::uint32_t longestCap = live::paletteColour(g_Graph_Color_12);
    const std::uint32_t ordinaryCap = live::paletteColour(g_Graph_Color_05);
    const longrec::HourPanels<platform::VSDraw> spo2Strips(VSDraw11);
    const longrec::HourPanels<platform::VSDraw> pulseStrips(VSDraw12);
    // Every bar of a panel waits with it; each panel's strips take their pen width at its first
    // place, bars or none. An index without a run lasts no time, which a width of some time
    // passes over at once.
    std::vector<std::vector<DesatBar>> bars(std::size_t(longrec::kHourPanelLast) + 1);
    std::vector<bool> placed(bars.size(), false);
    // The panels follow one another, each with a place at least.
    if (!pass.places.empty()) {
        for (int p = std::max(pass.places.front().panel, 0);
             p <= std::min(pass.places.back().panel, longrec::kHourPanelLast); ++p) {
            placed[std::size_t(p)] = true;
        }
    }
    const auto take = [&](const longrec::HourPlace& place) {
        shell::skipOnFailure([&] {
            const int k = place.sample;
            const std::size_t panel = std::size_t(place.panel);
            if (!longrec::declineQualifies(decline.runs, k, g_Sample_Interval, g_Desat_Width_Sec,
                                           g_Spo2_Drop_1)) {
                return;
            }
            const int length = decline.runs.lengthAt(k);
            if (panel < bars.size()) {
                bars[panel].push_back(
                    {place.x, length, length == decline.longest ? longestCap : ordinaryCap});
            }
        });
    };
    const bool widthTakesTime = g_Desat_Width_Sec > 0;
    if (widthTakesTime && decline.runs.indexed) {
        // Only the places of the indexes that hold a run can take a bar: the runs are walked,
        // each found among the places, which follow the samples in order.
        auto at = pass.places.begin();
        for (const int k : decline.runs.runIndexes) {
            at = std::lower_bound(at, pass.places.end(), k,
                                  [](const longrec::HourPlace& p, int s) { return p.sample < s; });
            if (at == pass.places.end()) {
                break;
            }
            if (at->sample == k) {
                take(*at);
            }
        }
    } else {
        const longrec::RunColumn& runLengths = decline.runs.length;
        for (const longrec::HourPlace& place : pass.places) {
            const int k = place.sample;
            if (widthTakesTime &&
                (k < 0 || std::size_t(k) >= runLengths.size() || runLengths[std::size_t(k)] == 0)) {
                continue;
            }
            take(place);
        }
    }
    shell::skipOnFailure([&] {
        const DesatBarScale spo2Scale = desatBarScale(spo2Strips[0], spo2Rounded);
        const DesatBarScale pulseScale = desatBarScale(pulseStrips[0], pulseRounded);
        for (std::size_t p = 0; p < bars.size(); ++p) {
            if (!placed[p]) {
                continue;
            }
            const int i = static_cast<int>(p);
            DesatBarsRecipe recipe{std::move(bars[p]), spo2Scale, pulseScale, markColour};
            m_Deferred->add(
                i, longrec::hourLayer(std::move(recipe), [this, i](const DesatBarsRecipe& r) {
                    VSDraw11[i].setPenWidth(0);
                    VSDraw12[i].setPenWidth(0);
                    for (const DesatBar& bar : r.bars) {
                        shell::skipOnFailure([&] {
                            hourDesatBar(VSDraw11[i], r.spo2Scale, bar.x, bar.length, r.markColour,
                                         bar.cap);
                            hourDesatBar(VSDraw12[i], r.pulseScale, bar.x, bar.length, r.markColour,
                                         bar.cap);
                        });
                    }
                }));
        }
    });

    shell::skipOnFailure([&] {
        platform::Label& number = Label31[pass.lastPanel];
        if (number.caption().trimmed().isEmpty()) {
            number.setCaption(QStringLiteral("1"));
        }
        bool ok = false;
        const int shown = number.caption().trimmed().toInt(&ok);
        for (int q = 0; q < (ok ? shown : 0); ++q) {
            shell::skipOnFailure([&] {
                SSPanel12[q].setVisible(true);
                VSDraw11[q].setAction(2);
                VSDraw12[q].setAction(2);
            });
        }
        if (!ok) {
            SSPanel12[pass.lastPanel].setVisible(true);
        }
    });
    drawStripsInView();
}
