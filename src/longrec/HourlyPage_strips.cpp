#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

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
#include "longrec/LongRecHourDeferred.h"
#include "longrec/LongRecHourEvents.h"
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

// The grid, base, limit and 10-minute lines of every panel, as the settings stood when the
// strips were drawn.
struct HourScaleLines {
    longrec::HourBounds bounds;
    std::optional<double> spo2Base;
    std::uint32_t spo2BaseColour = 0;
    std::optional<double> spo2Upper;
    std::optional<double> spo2Lower;
    std::uint32_t spo2LimitColour = 0;
    std::vector<int> pulseLimits;
    std::uint32_t pulseLimitColour = 0;
    std::uint32_t spo2Colour = 0;
    std::uint32_t pulseColour = 0;
    bool operator==(const HourScaleLines&) const = default;
};

// The strips' scales are set as the panel is; what they draw follows here.
void drawHourScaleLines(const HourScaleLines& lines, platform::VSDraw& events,
                        platform::VSDraw& spo2Strip, platform::VSDraw& pulseStrip) {
    events.setPenStyle(kHourlySolid);
    spo2Strip.setPenWidth(0);
    pulseStrip.setPenWidth(0);

    const int spo2Height = 10 * lines.bounds.spo2Top - 10 * lines.bounds.spo2Bottom;
    hourlyGrid(spo2Strip, spo2Height, spo2Height >= 0 && spo2Height <= 100 ? 10 : 20);
    if (lines.spo2Base) {
        spo2Strip.setPenStyle(kHourlyDashed);
        spo2Strip.setPenWidth(1);
        spo2Strip.setPenColor(lines.spo2BaseColour);
        spo2Strip.drawLine(0, *lines.spo2Base, 3600, *lines.spo2Base);
        spo2Strip.setPenWidth(0);
    }
    spo2Strip.setPenStyle(kHourlySolid);
    spo2Strip.setPenWidth(0);
    for (const std::optional<double>& limit : {lines.spo2Upper, lines.spo2Lower}) {
        if (limit) {
            spo2Strip.setPenColor(lines.spo2LimitColour);
            spo2Strip.drawLine(0, *limit, 3600, *limit);
        }
    }
    hourlyTenMinuteLines(spo2Strip, spo2Height);
    spo2Strip.setPenStyle(kHourlySolid);
    spo2Strip.setPenColor(lines.spo2Colour);

    const int pulseHeight = lines.bounds.pulseTop - lines.bounds.pulseBottom;
    hourlyGrid(pulseStrip, pulseHeight, 10);
    pulseStrip.setPenStyle(kHourlySolid);
    pulseStrip.setPenWidth(0);
    for (const int level : lines.pulseLimits) {
        pulseStrip.setPenColor(lines.pulseLimitColour);
        pulseStrip.drawLine(0, lines.bounds.pulseTop - level, 3600, lines.bounds.pulseTop - level);
    }
    hourlyTenMinuteLines(pulseStrip, pulseHeight);
    pulseStrip.setPenStyle(kHourlySolid);
    pulseStrip.setPenColor(lines.pulseColour);
}

// One panel's places [from, to): its events sample by sample, its curves from what the samples
// before it carry, the stretches that join one step after another at once. One that fails is
// left out, as its samples would be one by one.
void drawHourCurves(const longrec::HourCurveDay& day, std::size_t from, std::size_t to,
                    const longrec::CurveCarry& carry, platform::VSDraw& events,
                    platform::VSDraw& spo2Strip, platform::VSDraw& pulseStrip) {
    longrec::HourlyCurves curves(day.bounds, day.spo2Colour, day.pulseColour, carry, to - from);
    longrec::HourEventMarks marks(day.limits, day.eventColours);
    const std::span<const longrec::HourPlace> places = std::span(day.pass->places).first(to);
    // Nothing in the pass sets the strips' pen width again.
    bool widthSet = false;
    for (std::size_t j = from; j < to;) {
        const longrec::HourPlace& place = places[j++];
        shell::skipOnFailure([&] {
            if (!widthSet) {
                spo2Strip.setPenWidth(0);
                pulseStrip.setPenWidth(0);
                widthSet = true;
            }
            const int spo2 = hourlyValue(day.spo2, place.sample);
            const int pulse = hourlyValue(day.pulse, place.sample);
            marks.take(events, place.x, spo2, pulse);
            curves.take(place, spo2, pulse, spo2Strip, pulseStrip);
        });
        if (curves.joining(place.panel)) {
            std::size_t end = j;
            shell::skipOnFailure([&] {
                curves.takeStretch(
                    places, j, day.spo2, day.pulse, end,
                    [&](int x, int spo2, int pulse) { marks.take(events, x, spo2, pulse); });
            });
            j = end;
        }
    }
    shell::skipOnFailure([&] { marks.finish(); });
    shell::skipOnFailure([&] { curves.finish(); });
}

// One panel's curves: its places [begin, end) of the day, from what the places before left.
struct HourCurveRecipe {
    std::shared_ptr<const longrec::HourCurveDay> day;
    std::size_t begin = 0;
    std::size_t end = 0;
    longrec::CurveCarry start;
    // A day given again with the same samples and pens is the same object.
    bool operator==(const HourCurveRecipe&) const = default;
};

}  // namespace

// The hourly strips: the panels the recording's length needs get their scales, every other slot
// is wiped, then one pass draws each sample into the panel of its clock hour, and the panels that
// received samples are shown together at the end, the rest hidden. A panel is shown or hidden
// once, as it ends: hiding and showing again what stays shown costs each of its controls.
void HourlyPage::Time_3600_GF() {
    m_hoursWiped = false;
    Module1::Graph_Colour_Set();
    // A panel that gets its scales ends in the window's colour, the rest white; a panel turned
    // white on its way there would repaint for nothing.
    const int setUp = longrec::hourSetupCount(g_Sample_Count, g_Sample_Interval);
    const int lastSetUp = std::min(setUp, longrec::kHourPanelLast);
    m_Deferred->drop();
    for (int i = 0; i <= longrec::kHourPanelLast; ++i) {
        // A panel that gets its scales is wiped as its strips are drawn, unless they hold what
        // they are to draw already.
        shell::skipOnFailure([&] {
            if (i > lastSetUp) {
                SSPanel12[i].setBackColor(kHourlyWhite);
                if (!m_Deferred->blank(i)) {
                    wipeStrips(i);
                }
            }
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

    HourScaleLines lines;
    lines.bounds = bounds;
    if (g_Show_Spo2_Base_Line == 1) {
        lines.spo2Base = 10.0 * (bounds.spo2Top - g_Spo2_Base_Line);
    }
    lines.spo2BaseColour = live::paletteColour(g_Graph_Color_08);
    if (g_Show_Spo2_Upper_Line == 1 &&
        longrec::scaleCaptionValue(f.overviewPage().Label2->caption())) {
        lines.spo2Upper = 10.0 * (bounds.spo2Top - std::min(g_Spo2_Upper_Line, 100));
    }
    if (g_Show_Spo2_Lower_Line == 1) {
        lines.spo2Lower = 10.0 * (bounds.spo2Top - g_Spo2_Lower_Line);
    }
    lines.spo2LimitColour = live::paletteColour(g_Graph_Color_25);
    for (const auto& [shown, level] : {std::pair{g_Show_Pulse_Upper_Line, g_Pulse_Upper_Line},
                                       std::pair{g_Show_Pulse_Lower_Line, g_Pulse_Lower_Line}}) {
        if (shown == 1) {
            lines.pulseLimits.push_back(level);
        }
    }
    lines.pulseLimitColour = live::paletteColour(g_Graph_Color_23);
    lines.spo2Colour = live::paletteColour(g_Graph_Color_02);
    lines.pulseColour = live::paletteColour(g_Graph_Color_03);
    for (int i = 0; i <= lastSetUp; ++i) {
        bool done = false;
        shell::skipOnFailure([&] {
            hourPanelSetUp(i, bounds);
            m_Deferred->add(i, longrec::hourLayer(lines, [this, i](const HourScaleLines& recipe) {
                                drawHourScaleLines(recipe, VSDraw10[i], VSDraw11[i], VSDraw12[i]);
                            }));
            done = true;
        });
        if (!done) {
            shell::skipOnFailure([&] {
                SSPanel12[i].setBackColor(kHourlyWhite);
                wipeStrips(i);
            });
        }
    }
    const int panelHeight = platform::pixelsToTwips(SSPanel12[0].height());
    const int shownRows = (setUp <= longrec::kHourPanelLast ? setUp : 37) + 1;
    VSViewPort1->setScrollHeight(shownRows * panelHeight + panelHeight / 2);

    const longrec::HourPass& pass = Passes.Hour_Pass.passFor(
        g_Sample_Time.heldSpan(), g_Sample_Count, g_Range_State == 2 ? g_Range_End_Sample : -1,
        longrec::timesRevision(g_Sample_Time));
    std::shared_ptr<const longrec::HourPass> heldPass = Passes.Hour_Pass.heldPass();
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

    // A sample past those the series hold reads as an empty one. The pass writes no sample, so
    // the series stay where they are.
    const std::span<const int> spo2Values = g_Sample_Spo2.heldSpan();
    const std::span<const int> pulseValues = g_Sample_Pulse.heldSpan();
    // The values the places read, and no more: the places follow the samples in order.
    const int lastSample = pass.places.empty() ? -1 : pass.places.back().sample;
    const auto kept = [&](std::span<const int> values) {
        return values.first(std::min(values.size(), std::size_t(std::max(lastSample + 1, 0))));
    };
    const longrec::HourEventLimits limits{g_Spo2_Lower_Line, g_Pulse_Lower_Line,
                                          g_Pulse_Upper_Line};
    const longrec::HourEventColours eventColours{lines.spo2Colour, lines.pulseColour,
                                                 live::paletteColour(g_Graph_Color_04)};
    const bool sameDay = m_Day && m_Day->pass == heldPass && m_Day->bounds == bounds &&
                         m_Day->spo2Colour == lines.spo2Colour &&
                         m_Day->pulseColour == lines.pulseColour && m_Day->limits == limits &&
                         m_Day->eventColours == eventColours &&
                         std::ranges::equal(m_Day->spo2, kept(spo2Values)) &&
                         std::ranges::equal(m_Day->pulse, kept(pulseValues));
    if (!sameDay) {
        auto day = std::make_shared<longrec::HourCurveDay>();
        day->pass = std::move(heldPass);
        day->spo2.assign(kept(spo2Values).begin(), kept(spo2Values).end());
        day->pulse.assign(kept(pulseValues).begin(), kept(pulseValues).end());
        day->bounds = bounds;
        day->spo2Colour = lines.spo2Colour;
        day->pulseColour = lines.pulseColour;
        day->limits = limits;
        day->eventColours = eventColours;
        m_Day = std::move(day);
    }
    const longrec::HourCurveDay& day = *m_Day;
    // Each panel's places follow one another, the panels in order; its curves start from what
    // those before it left.
    const longrec::CurveCarry first{true, hourlyValue(spo2Values, 0), hourlyValue(pulseValues, 0)};
    for (auto from = pass.places.begin(); from != pass.places.end();) {
        const int panel = from->panel;
        const auto to = std::upper_bound(
            from, pass.places.end(), panel,
            [](int p, const longrec::HourPlace& place) { return p < place.panel; });
        const std::size_t begin = std::size_t(from - pass.places.begin());
        const std::size_t end = std::size_t(to - pass.places.begin());
        const longrec::CurveCarry start =
            longrec::CurveCarry::before(pass.places, begin, day.spo2, day.pulse, first);
        m_Deferred->add(panel, longrec::hourLayer(HourCurveRecipe{m_Day, begin, end, start},
                                                  [this, panel](const HourCurveRecipe& recipe) {
                                                      drawHourCurves(
                                                          *recipe.day, recipe.begin, recipe.end,
                                                          recipe.start, VSDraw10[panel],
                                                          VSDraw11[panel], VSDraw12[panel]);
                                                  }));
        from = to;
    }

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
    drawStripsInView();
    // The window's pending events run once the column is in place, so that it paints once.
    platform::YieldEvents();
}

// One panel's scales and captions; the lines its strips draw on them wait for the panel's view.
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
    events.setScaleWidth(3600);
    events.setScaleHeight(100);

    Label26[i].setCaption(QString::number(bounds.spo2Top));
    Label27[i].setCaption(QString::number(bounds.spo2Bottom));
    Label28[i].setCaption(QString::number(bounds.pulseTop));
    Label29[i].setCaption(QString::number(bounds.pulseBottom));
    for (platform::ControlArray<platform::Label>* drop : drops) {
        (*drop)[i].setVisible(g_Spo2_Drop_Hidden != 1);
    }
    panel.setTopTwips(100 + i * platform::pixelsToTwips(SSPanel12[0].height()));

    platform::VSDraw& spo2Strip = VSDraw11[i];
    spo2Strip.setScaleHeight(10 * bounds.spo2Top - 10 * bounds.spo2Bottom);
    spo2Strip.setScaleWidth(3600);
    Label34[i].setCaption(QStringLiteral("SpO2  (%)"));

    platform::VSDraw& pulseStrip = VSDraw12[i];
    pulseStrip.setScaleHeight(bounds.pulseTop - bounds.pulseBottom);
    pulseStrip.setScaleWidth(3600);
    Label35[i].setCaption(QStringLiteral("脈拍数  (bps)"));
    panel.setBackColor(platform::syscolor::kWindowBackground);
}
