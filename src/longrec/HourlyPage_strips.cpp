#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "longrec/DayPasses.h"
#include "longrec/F22GraphScale.h"
#include "longrec/Form22.h"
#include "longrec/HourlyPage.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/LongRecHourEvents.h"
#include "longrec/LongRecHourPanels.h"
#include "longrec/LongRecHourly.h"
#include "longrec/LongRecHourlyCurves.h"
#include "longrec/OverviewPage.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "store/ShownSeries.h"

using longrec::HourlyPage;

namespace {

constexpr std::uint32_t kHourlyGrid = 0xC0C0C0;
constexpr std::uint32_t kHourlyDark = 0x404040;
constexpr std::uint32_t kHourlyWhite = 0xFFFFFF;
constexpr int kHourlySolid = 0;
constexpr int kHourlyDashed = 1;
constexpr int kHourlyDotted = 2;

int hourlyValue(std::span<const int> values, int k) {
    return k >= 0 && k < static_cast<int>(values.size()) ? values[k] : 0;
}

// Grid lines every `step` units down to the strip's bottom edge.
void hourlyGrid(platform::VSDraw& strip, int height, int step) {
    strip.setPenColor(kHourlyGrid);
    strip.setPenStyle(kHourlyDotted);
    for (int y = step;; y += step) {
        strip.drawLine(0, y, 3600, y);
        if (y + 5 >= height) {
            break;
        }
    }
}

void hourlyTenMinuteLines(platform::VSDraw& strip, int height) {
    strip.setPenColor(kHourlyDark);
    strip.setPenStyle(kHourlySolid);
    int x = 0;
    do {
        x = static_cast<int>(strip.scaleWidth() / 6 + x);
        strip.drawLine(x, height, x, 0);
    } while (strip.scaleWidth() > x);
}

}  // namespace

// The hourly strips: every slot is wiped, the panels the recording's length needs get their
// scales, then one pass draws each sample into the panel of its clock hour, and the panels that
// received samples are shown together at the end, the rest hidden. A panel is shown or hidden
// once, as it ends: hiding and showing again what stays shown costs each of its controls.
void HourlyPage::Time_3600_GF() {
    m_hoursWiped = false;
    Module1::Graph_Colour_Set();
    // A panel that gets its scales ends in the window's colour, the rest white; a panel turned
    // white on its way there would repaint for nothing.
    const int setUp = longrec::hourSetupCount(g_Sample_Count, g_Sample_Interval);
    const int lastSetUp = std::min(setUp, longrec::kHourPanelLast);
    for (int i = 0; i <= longrec::kHourPanelLast; ++i) {
        shell::skipOnFailure([&] {
            if (i > lastSetUp) {
                SSPanel12[i].setBackColor(kHourlyWhite);
            }
            VSDraw10[i].clear();
            VSDraw11[i].clear();
            VSDraw12[i].clear();
        });
    }
    longrec::HourBounds bounds = longrec::hourFallbackBounds(g_Hour_Spo2_Max, g_Hour_Spo2_Min,
                                                             g_Hour_Pulse_Max, g_Hour_Pulse_Min);
    // The scale captions rule every strip; one that holds no number leaves its fallback.
    const std::pair<platform::Label*, int*> captions[] = {
        {f.overviewPage().Label2, &bounds.spo2Top},
        {f.overviewPage().Label1, &bounds.spo2Bottom},
        {f.overviewPage().Label9, &bounds.pulseTop},
        {f.overviewPage().Label10, &bounds.pulseBottom}};
    for (const auto& [caption, bound] : captions) {
        *bound = longrec::scaleCaptionValue(caption->caption()).value_or(*bound);
    }
    VSViewPort1->setScrollTop(0);

    for (int i = 0; i <= lastSetUp; ++i) {
        bool done = false;
        shell::skipOnFailure([&] {
            hourPanelSetUp(i, bounds);
            done = true;
        });
        if (!done) {
            shell::skipOnFailure([&] { SSPanel12[i].setBackColor(kHourlyWhite); });
        }
    }
    const int panelHeight = platform::pixelsToTwips(SSPanel12[0].height());
    const int shownRows = (setUp <= longrec::kHourPanelLast ? setUp : 37) + 1;
    VSViewPort1->setScrollHeight(shownRows * panelHeight + panelHeight / 2);

    const longrec::HourPass& pass = Passes.Hour_Pass.passFor(
        g_Sample_Time.heldSpan(), g_Sample_Count, g_Range_State == 2 ? g_Range_End_Sample : -1,
        longrec::timesRevision(g_Sample_Time));
    for (std::size_t p = 0; p < pass.marks.size(); ++p) {
        const int i = static_cast<int>(p);
        const longrec::HourMarks& marks = pass.marks[p];
        shell::skipOnFailure([&] {
            if (!marks.prefix.isEmpty()) {
                platform::ControlArray<platform::Label>* clock[] = {&Label60, &Label61, &Label62,
                                                                    &Label63, &Label64, &Label65};
                for (int m = 0; m < 6; ++m) {
                    (*clock[m])[i].setCaption(marks.prefix + QString::number(m) + "0");
                }
            }
            if (!marks.endMark.isEmpty()) {
                Label66[i].setCaption(marks.endMark);
            }
            if (p > 0 || !marks.prefix.isEmpty()) {
                Label31[i].setCaption(QString::number(i + 1));
            }
        });
    }

    const std::uint32_t spo2Colour = live::paletteColour(g_Graph_Color_02);
    const std::uint32_t pulseColour = live::paletteColour(g_Graph_Color_03);
    // A sample past those the series hold reads as an empty one. The pass writes no sample, so
    // the series stay where they are.
    const std::span<const int> spo2Values = g_Sample_Spo2.heldSpan();
    const std::span<const int> pulseValues = g_Sample_Pulse.heldSpan();
    longrec::HourlyCurves curves(bounds, spo2Colour, pulseColour, hourlyValue(spo2Values, 0),
                                 hourlyValue(pulseValues, 0), pass.places.size());
    longrec::HourEventMarks events(
        {g_Spo2_Lower_Line, g_Pulse_Lower_Line, g_Pulse_Upper_Line},
        {spo2Colour, pulseColour, live::paletteColour(g_Graph_Color_04)});
    const longrec::HourPanels<platform::VSDraw> eventStrips(VSDraw10);
    const longrec::HourPanels<platform::VSDraw> spo2Strips(VSDraw11);
    const longrec::HourPanels<platform::VSDraw> pulseStrips(VSDraw12);
    // The strips of the panel being drawn, found at its first sample; nothing in the pass sets
    // their pen width again.
    int stripsPanel = -1;
    platform::VSDraw* eventsOf = nullptr;
    platform::VSDraw* spo2Of = nullptr;
    platform::VSDraw* pulseOf = nullptr;
    for (std::size_t j = 0; j < pass.places.size();) {
        const longrec::HourPlace& place = pass.places[j++];
        shell::skipOnFailure([&] {
            if (place.panel != stripsPanel) {
                eventsOf = &eventStrips[place.panel];
                spo2Of = &spo2Strips[place.panel];
                pulseOf = &pulseStrips[place.panel];
                spo2Of->setPenWidth(0);
                pulseOf->setPenWidth(0);
                stripsPanel = place.panel;
            }
            const int k = place.sample;
            const int spo2 = hourlyValue(spo2Values, k);
            const int pulse = hourlyValue(pulseValues, k);
            events.take(*eventsOf, place.x, spo2, pulse);
            curves.take(place, spo2, pulse, *spo2Of, *pulseOf);
        });
        // Most of a day's samples join the curves one step after another: such a stretch is
        // drawn at once. One that fails is left out, as its samples would be one by one.
        if (curves.joining(place.panel)) {
            std::size_t end = j;
            shell::skipOnFailure([&] {
                curves.takeStretch(
                    pass.places, j, spo2Values, pulseValues, end,
                    [&](int x, int spo2, int pulse) { events.take(*eventsOf, x, spo2, pulse); });
            });
            j = end;
        }
    }

    shell::skipOnFailure([&] { events.finish(); });
    shell::skipOnFailure([&] { curves.finish(); });
    g_Hour_Panel_Last = pass.lastPanel;
    int shown = 0;
    shell::skipOnFailure([&] {
        platform::Label& number = Label31[g_Hour_Panel_Last];
        if (number.caption().trimmed().isEmpty()) {
            number.setCaption(QStringLiteral("1"));
        }
        bool ok = false;
        const int count = number.caption().trimmed().toInt(&ok);
        shown = ok ? count : 0;
    });
    for (int j = 0; j < shown; ++j) {
        shell::skipOnFailure([&] {
            SSPanel12[j].setVisible(true);
            VSDraw11[j].setAction(2);
            VSDraw12[j].setAction(2);
            VSDraw10[j].setAction(2);
        });
    }
    for (int j = std::max(shown, 0); j <= longrec::kHourPanelLast; ++j) {
        shell::skipOnFailure([&] { SSPanel12[j].setVisible(false); });
    }
    // The window's pending events run once the column is in place, so that it paints once.
    platform::YieldEvents();
}

// One panel's scales: the event strip, the SpO2 strip with its grid, base and limit lines, the
// pulse-rate strip with its grid and limit lines, and the 10-minute lines on both.
void HourlyPage::hourPanelSetUp(int i, const longrec::HourBounds& bounds) {
    platform::ControlArray<platform::Label>* drops[] = {&Label70, &Label71, &Label72, &Label73,
                                                        &Label74, &Label75, &Label76, &Label77};
    const std::uint32_t dropColour = live::paletteColour(g_Graph_Color_30);
    for (platform::ControlArray<platform::Label>* drop : drops) {
        (*drop)[i].setForeColor(dropColour);
    }
    platform::SSPanel& panel = SSPanel12[i];
    panel.setGeometry(SSPanel12[0].x(), panel.y(), SSPanel12[0].width(), SSPanel12[0].height());

    platform::VSDraw& events = VSDraw10[i];
    events.setAction(1);
    events.setScaleWidth(3600);
    events.setScaleHeight(100);
    events.setPenStyle(kHourlySolid);
    VSDraw11[i].setPenWidth(0);
    VSDraw12[i].setPenWidth(0);

    Label26[i].setCaption(QString::number(bounds.spo2Top));
    Label27[i].setCaption(QString::number(bounds.spo2Bottom));
    Label28[i].setCaption(QString::number(bounds.pulseTop));
    Label29[i].setCaption(QString::number(bounds.pulseBottom));
    for (platform::ControlArray<platform::Label>* drop : drops) {
        (*drop)[i].setVisible(g_Spo2_Drop_Hidden != 1);
    }
    panel.setTopTwips(100 + i * platform::pixelsToTwips(SSPanel12[0].height()));

    platform::VSDraw& spo2Strip = VSDraw11[i];
    spo2Strip.setAction(1);
    const int spo2Height = 10 * bounds.spo2Top - 10 * bounds.spo2Bottom;
    spo2Strip.setScaleHeight(spo2Height);
    spo2Strip.setScaleWidth(3600);
    hourlyGrid(spo2Strip, spo2Height, spo2Height >= 0 && spo2Height <= 100 ? 10 : 20);
    if (g_Show_Spo2_Base_Line == 1) {
        spo2Strip.setPenStyle(kHourlyDashed);
        spo2Strip.setPenWidth(1);
        spo2Strip.setPenColor(live::paletteColour(g_Graph_Color_08));
        const double yb = 10.0 * (bounds.spo2Top - g_Spo2_Base_Line);
        spo2Strip.drawLine(0, yb, 3600, yb);
        spo2Strip.setPenWidth(0);
    }
    spo2Strip.setPenStyle(kHourlySolid);
    spo2Strip.setPenWidth(0);
    const std::uint32_t spo2Lines = live::paletteColour(g_Graph_Color_25);
    if (g_Show_Spo2_Upper_Line == 1 &&
        longrec::scaleCaptionValue(f.overviewPage().Label2->caption())) {
        spo2Strip.setPenColor(spo2Lines);
        const double yu = 10.0 * (bounds.spo2Top - std::min(g_Spo2_Upper_Line, 100));
        spo2Strip.drawLine(0, yu, 3600, yu);
    }
    if (g_Show_Spo2_Lower_Line == 1) {
        spo2Strip.setPenColor(spo2Lines);
        const double yl = 10.0 * (bounds.spo2Top - g_Spo2_Lower_Line);
        spo2Strip.drawLine(0, yl, 3600, yl);
    }
    hourlyTenMinuteLines(spo2Strip, spo2Height);
    Label34[i].setCaption(QStringLiteral("SpO2  (%)"));
    spo2Strip.setPenStyle(kHourlySolid);
    spo2Strip.setPenColor(live::paletteColour(g_Graph_Color_02));

    platform::VSDraw& pulseStrip = VSDraw12[i];
    pulseStrip.setAction(1);
    const int pulseHeight = bounds.pulseTop - bounds.pulseBottom;
    pulseStrip.setScaleHeight(pulseHeight);
    pulseStrip.setScaleWidth(3600);
    hourlyGrid(pulseStrip, pulseHeight, 10);
    pulseStrip.setPenStyle(kHourlySolid);
    pulseStrip.setPenWidth(0);
    const std::uint32_t pulseLines = live::paletteColour(g_Graph_Color_23);
    for (const auto& [shown, level] : {std::pair{g_Show_Pulse_Upper_Line, g_Pulse_Upper_Line},
                                       std::pair{g_Show_Pulse_Lower_Line, g_Pulse_Lower_Line}}) {
        if (shown == 1) {
            pulseStrip.setPenColor(pulseLines);
            pulseStrip.drawLine(0, bounds.pulseTop - level, 3600, bounds.pulseTop - level);
        }
    }
    hourlyTenMinuteLines(pulseStrip, pulseHeight);
    Label35[i].setCaption(QStringLiteral("脈拍数  (bps)"));
    pulseStrip.setPenStyle(kHourlySolid);
    pulseStrip.setPenColor(live::paletteColour(g_Graph_Color_03));
    panel.setBackColor(platform::syscolor::kWindowBackground);
}
