#include <algorithm>
#include <cstdint>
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
                        std::uint32_t after) {
    strip.setPenColor(colour);
    strip.setPenStyle(0);
    const double y =
        rounded - static_cast<double>(g_Desat_Width_Sec) * rounded / g_Desat_Graph_Scale_Max;
    strip.drawLine(0, y, strip.scaleWidth(), y);
    strip.setPenStyle(0);
    strip.setPenColor(after);
}

// A bar from the bottom edge up to the run's duration on the seconds scale, with its cap.
void hourDesatBar(platform::VSDraw& strip, const platform::VSDraw& sizes, double x, int rounded,
                  int length, std::uint32_t barColour, std::uint32_t capColour) {
    const double scale = g_Desat_Graph_Scale_Max;
    strip.setPenColor(barColour);
    strip.drawLine(x, rounded - rounded * static_cast<double>(length) * g_Sample_Interval / scale,
                   x, rounded);
    strip.setPenColor(0);
    strip.setBrushColor(capColour);
    strip.setBrushStyle(0);
    const double centre = x + 0.5;
    const double base =
        rounded - rounded * static_cast<double>(length - 2) * g_Sample_Interval / scale;
    const double halfWidth = 0.007 * sizes.scaleWidth();
    const double height = 0.07 * sizes.scaleHeight();
    strip.drawRoundedRectangle(centre - halfWidth, base, centre + halfWidth, base - height, 500,
                               500);
}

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
            hourDesatTicks(VSDraw11[i], spo2Rounded, markColour);
            hourDesatTicks(VSDraw12[i], pulseRounded, markColour);
            VSDraw11[i].setPenWidth(0);
            VSDraw12[i].setPenWidth(0);
            hourDesatThreshold(VSDraw11[i], spo2Rounded, markColour, penAfter);
            hourDesatThreshold(VSDraw12[i], pulseRounded, markColour, penAfter);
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
    // Bars set no pen width, so each panel's strips take theirs at its first sample. An index
    // without a run lasts no time, which a width of some time passes over at once.
    int stripsPanel = -1;
    const bool widthTakesTime = g_Desat_Width_Sec > 0;
    const longrec::RunColumn& runLengths = decline.runs.length;
    for (const longrec::HourPlace& place : pass.places) {
        shell::skipOnFailure([&] {
            const int k = place.sample;
            if (place.panel != stripsPanel) {
                spo2Strips[place.panel].setPenWidth(0);
                pulseStrips[place.panel].setPenWidth(0);
                stripsPanel = place.panel;
            }
            if (widthTakesTime &&
                (k < 0 || std::size_t(k) >= runLengths.size() || runLengths[std::size_t(k)] == 0)) {
                return;
            }
            if (!longrec::declineQualifies(decline.runs, k, g_Sample_Interval, g_Desat_Width_Sec,
                                           g_Spo2_Drop_1)) {
                return;
            }
            const int length = decline.runs.lengthAt(k);
            const std::uint32_t cap = length == decline.longest ? longestCap : ordinaryCap;
            hourDesatBar(spo2Strips[place.panel], spo2Strips[0], place.x, spo2Rounded, length,
                         markColour, cap);
            hourDesatBar(pulseStrips[place.panel], pulseStrips[0], place.x, pulseRounded, length,
                         markColour, cap);
        });
    }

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
}
