/*
 * Finds and shows the falls in SpO2 and the rises in pulse rate over the analysed range, as ticks,
 * a limit line and bars on the range graphs and as two tables of labels. Samples become run
 * tables, those become qualified bars and row counts, and the counts become captions and warning
 * colours. Run tables and counts are kept in Passes between calls, each with the inputs it was
 * made from, so a change of the row settings alone does not scan the samples again.
 */
#include <array>
#include <cmath>

#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/Module1_Time.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "longrec/DayPasses.h"
#include "longrec/Form22.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/LongRecPassInputs.h"
#include "longrec/LongRecRange.h"
#include "longrec/LongRecRuns.h"
#include "longrec/LongRecStatsText.h"
#include "longrec/Module1_F22Stats.h"
#include "longrec/OverviewPage.h"
#include "store/ShownSeries.h"

using longrec::OverviewPage;

namespace {

constexpr std::uint32_t kRunsTickColour = 0x808080;
// The high bit marks a Windows system colour chosen by index, here the button face, and not a mix
// of red, green and blue.
constexpr std::uint32_t kRunsButtonFace = 0x8000000F;
constexpr std::uint32_t kRunsRowThreeFace = 0xE0E0E0;
// A count at or above its limit stands out in yellow, as the cells' hover texts promise.
constexpr std::uint32_t kRunsWarning = 0x00FFFF;

// The range graphs the bars go on, SpO2 first.
constexpr int kRunsGraphs[] = {8, 7};

// The labels of each row of the decline and the rise table, the row's head first.
constexpr int kDeclineCells[][5] = {{2, 38, 39, 40, 47}, {3, 41, 42, 43, 48}, {4, 44, 45, 46, 49}};
// After the head come total time, share of the range and count. A decline row has one label more,
// the rate per hour, which rise rows lack.
constexpr int kRiseCells[][4] = {{7, 53, 54, 55}, {8, 56, 57, 58}, {9, 59, 60, 61}};
// The label that repeats the first decline row's head in brackets.
constexpr int kDeclineHeadAgain = 20;

QString bracketed(const QString& head) {
    return QStringLiteral("(") + head.trimmed() + QStringLiteral(")");
}

// The settings of the decline rows (SpO2 drops) and of the rise rows (pulse-rate rises).
std::array<int, 3> dropSettings() {
    return {g_Spo2_Drop_1, g_Spo2_Drop_2, g_Spo2_Drop_3};
}
std::array<int, 3> riseSettings() {
    return {g_Pulse_Rise_1, g_Pulse_Rise_2, g_Pulse_Rise_3};
}

// An index outside the held times gives an empty string. The sign is tested before the cast, since
// -1 as a size_t would be a huge position.
QString runsSampleTime(int index) {
    // Read as a reader: a write access would give the series a new revision.
    const store::PlotArray<QString>& times = g_Sample_Time;
    return index >= 0 && index < int(times.size()) ? times[size_t(index)] : QString();
}

QString runsClock(int index) {
    return longrec::clockText(runsSampleTime(index));
}

void runsPen(platform::VSDraw& d, std::uint32_t colour) {
    d.setPenWidth(0);
    d.setPenColor(colour);
    d.setPenStyle(platform::Drawing::Solid);
}

// Ticks at sixths of the seconds scale on the right edge.
void runsTicks(platform::VSDraw& d) {
    const double hx = d.scaleHeight();
    const double h = std::nearbyint(hx);
    const double wd = d.scaleWidth();
    double x = 0;
    do {
        // Each step is rounded, so the ticks can drift from exact sixths: height 200 gives 33, 66,
        // 99, 132, 165 and 198, while 600 gives 100 to 500 and stops there, as 600 is not below
        // the height.
        x = std::nearbyint(h / 6 + x);
        runsPen(d, kRunsTickColour);
        d.drawLine(0.99 * wd, h - x, wd, h - x);
        d.lineTo(1.01 * wd, h - x);
    } while (x + h / 6 < hx);
}

void runsScaleStrip(platform::VSDraw& strip, int top, std::uint32_t colour) {
    strip.setTextColor(colour);
    strip.clear();
    strip.setScaleHeight(1000);
    // On the scale of 1000 this is 918 / 6 = 153, so the six lower captions stand at 153 to 918,
    // and the last has 82 below its position.
    const double step = std::nearbyint((1000 - 1000 * 0.082) / 6);
    strip.setTextX(1);
    strip.setTextY(1);
    strip.setText(longrec::scaleTopCaption(top));
    for (int l = 1; l <= 6; ++l) {
        strip.setTextX(1);
        strip.setTextY(step * l);
        strip.setTextColor(colour);
        strip.setText(longrec::scaleStepCaption(top, l));
    }
}

// A qualifying run's bar from the bottom edge up to its duration, capped by its marker.
void runsBar(platform::VSDraw& d, const longrec::DeclineBar& bar, double position,
             std::uint32_t barColour, std::uint32_t fill) {
    const double h = std::nearbyint(d.scaleHeight());
    const double top = g_Desat_Graph_Scale_Max;
    // A run of 10 samples at interval 3 on a scale of 60 fills half the height: with h 1000, y is
    // 500. The scale top must not be 0, which the caller checks.
    const double y = h - h * bar.barLength / top * g_Sample_Interval;
    runsPen(d, barColour);
    d.drawLine(position, y, position, h);
    d.setPenColor(0);
    d.setBrushColor(fill);
    d.setBrushStyle(platform::Drawing::SolidFill);
    const double mw = 0.007 * d.scaleWidth();
    const double mh = 0.07 * d.scaleHeight();
    d.drawRoundedRectangle(position + 0.5 - mw, y, position + 0.5 + mw, y - mh, 500, 500);
}

// Takes a double so that counts and hourly rates share one test. A value equal to the limit
// already warns, and a lower one gets the normal colour back.
void runsCountColour(platform::Label& cell, double value, int limit, std::uint32_t normal) {
    cell.setBackColor(value >= limit ? kRunsWarning : normal);
}

}  // namespace

void Module1::F22_Drop_Rise_Stats() {
    Forms::Form22().overviewPage().F22_Drop_Rise_Stats();
}

// Expects the range graph to be drawn and g_F22_View_Mask to be set, since it adds to surfaces 8
// and 7 and reads the mask. With g_Spo2_Drop_Hidden at 1, drawings, labels and kept tables stay as
// they are.
void OverviewPage::F22_Drop_Rise_Stats() {
    if (g_Spo2_Drop_Hidden == 1) {
        return;
    }
    Module1::Graph_Colour_Set();
    const std::uint32_t colour30 = live::paletteColour(g_Graph_Color_30);
    const int interval = g_Sample_Interval;
    const int scaleTop = g_Desat_Graph_Scale_Max;

    for (const int g : kRunsGraphs) {
        shell::skipOnFailure([&] { runsTicks(VSDraw6[g]); });
    }
    for (const int s : {13, 14}) {
        shell::skipOnFailure([&] { runsScaleStrip(VSDraw6[s], scaleTop, colour30); });
    }
    for (const int i : {63, 16, 72, 66, 1, 62}) {
        shell::skipOnFailure([&] { Label44[i].setForeColor(colour30); });
    }

    // F22_Analysis_Refresh skips its own reset in state 2, so a start below 1 can still arrive
    // here.
    if (g_F22_View_Start < 1) {
        g_F22_View_Start = 1;
    }
    const int start = g_F22_View_Start;
    // A count of 0 stands for the whole recording; the global itself is not changed.
    const int count = g_F22_View_Count == 0 ? g_Sample_Count : g_F22_View_Count;
    const longrec::AnalysedRange range =
        longrec::analysedRange(start, count, g_F22_View_Mask, interval);

    // The scale top is a divisor, so at 0 the limit line and, further down, the bars are left out.
    if (scaleTop != 0) {
        for (const int g : kRunsGraphs) {
            shell::skipOnFailure([&] {
                platform::VSDraw& d = VSDraw6[g];
                const double h = std::nearbyint(d.scaleHeight());
                // Uses the scale of runsBar, so a bar tops this line when its length in seconds
                // exceeds g_Desat_Width_Sec. With h 600 and a top of 60, 10 seconds lie at 500.
                const double y = h - double(g_Desat_Width_Sec) * h / scaleTop;
                runsPen(d, colour30);
                d.drawLine(0, y, count, y);
            });
        }
    }

    // Without a look-back window no decline run can form: its figures are not measured.
    const int window = longrec::declineWindow(interval);
    // The tables of a day are kept between refreshes, and found again only when the samples or
    // the range they are found from changed.
    longrec::RunPass& decline = Passes.Drop_Decline;
    longrec::RunPass& rise = Passes.Drop_Rise;
    // A time past those the series holds is as an empty one: the passes stop at either.
    const std::span<const QString> times = g_Sample_Time.heldSpan();
    const bool tablesHeld =
        Passes.Drop_Inputs.same(f.seriesContents(), range.first, range.last, {start, window});
    if (!tablesHeld) {
        // Found once and given to both passes, so the decline and rise tables stop at the same
        // sample.
        const int end =
            longrec::timedEnd(times, range.first, range.last, g_Sample_Time.knownClocks());
        longrec::declineRunsUpTo(decline, g_Sample_Spo2.heldSpan(), range.first, end, range.last,
                                 start, window);
        longrec::riseRunsUpTo(rise, g_Sample_Pulse.heldSpan(), range.first, end, range.last, start);
        // Reached when both passes have returned; one that throws leaves before the inputs are
        // marked as passed.
        Passes.Drop_Inputs.passed();
    }
    // Done on each call, held tables or not: the width limit and the first drop setting are not
    // among the inputs compared for the tables.
    const longrec::QualifiedDeclines qualified =
        longrec::qualifyDeclines(decline.runs, decline.longest, range.viewFirst, range.viewLast,
                                 interval, g_Desat_Width_Sec, g_Spo2_Drop_1);
    if (scaleTop != 0) {
        const std::uint32_t longestFill = live::paletteColour(g_Graph_Color_12);
        const std::uint32_t fill = live::paletteColour(g_Graph_Color_05);
        for (const longrec::DeclineBar& bar : qualified.bars) {
            for (const int g : kRunsGraphs) {
                shell::skipOnFailure([&] {
                    // bar.index counts in the recording, the graph from the view's start: index
                    // 1300 with start 1201 lands at 101.
                    runsBar(VSDraw6[g], bar, bar.index - start + 2, colour30,
                            bar.longest ? longestFill : fill);
                });
            }
        }
    }

    const bool measured = window > 0;
    const QString none = longrec::notMeasuredText();
    const auto figure = [&](const QString& text) { return measured ? text : none; };
    Label44[6].setCaption(figure(QString::number(qualified.longestFall)));
    Label44[21].setCaption(
        figure(longrec::shortDuration(qint64(qualified.longestLength) * interval)));
    Label44[22].setCaption(figure(runsClock(qualified.longestTimeIndex)));
    Label44[10].setCaption(figure(QString::number(decline.depth)));
    Label44[23].setCaption(figure(longrec::shortDuration(qint64(decline.depthLength) * interval)));
    Label44[24].setCaption(figure(runsClock(decline.depthIndex)));

    const std::array<int, 3> drops = dropSettings();
    const std::array<int, 3> rises = riseSettings();
    // Tables kept over the same range give the counts of the same settings again: a day's rise
    // table holds a run at nearly every sample.
    longrec::RunRowCounts& counts = Passes.Drop_Counts;
    // The key holds the range and settings that countRunRows is given, so a changed setting
    // recounts the kept tables without a new scan. Another setting passed to it must join the key,
    // or old counts would be shown. The two count limits are absent because they affect colours
    // alone, which are set anew below.
    const std::array<int, 10> countKey{range.first, range.last, interval, g_Desat_Width_Sec,
                                       drops[0],    drops[1],   drops[2], rises[0],
                                       rises[1],    rises[2]};
    if (!tablesHeld || !counts.made || counts.key != countKey) {
        counts.key = countKey;
        counts.made = true;
        counts.decline =
            longrec::countRunRows(decline.runs, range.first, range.last, interval,
                                  g_Desat_Width_Sec, drops, longrec::RunDirection::Decline);
        counts.rise = longrec::countRunRows(rise.runs, range.first, range.last, interval,
                                            g_Desat_Width_Sec, rises, longrec::RunDirection::Rise);
    }
    for (const auto& [label, head] : runHeadCaptions()) {
        if (label != nullptr) {
            label->setCaption(head);
        }
    }
    const std::uint32_t normals[] = {kRunsButtonFace, kRunsButtonFace, kRunsRowThreeFace};
    const std::array<longrec::RunTotals, 3>& declineTotals = counts.decline;
    for (int row = 0; row <= 2; ++row) {
        const int* cells = kDeclineCells[row];
        const longrec::RunTotals& totals = declineTotals[size_t(row)];
        // Without a look-back window the row shows the placeholder, and its two coloured cells go
        // back to normal so that no yellow from an earlier range remains.
        if (!measured) {
            for (int c = 1; c <= 4; ++c) {
                Label44[cells[c]].setCaption(none);
            }
            Label44[cells[3]].setBackColor(normals[row]);
            Label44[cells[4]].setBackColor(normals[row]);
            continue;
        }
        const qint64 seconds = totals.samples * interval;
        Label44[cells[1]].setCaption(longrec::longDuration(seconds));
        if (const auto share = longrec::shareText(seconds, range.seconds)) {
            Label44[cells[2]].setCaption(*share);
        }
        Label44[cells[3]].setCaption(QString::number(totals.count));
        runsCountColour(Label44[cells[3]], totals.count, g_Desat_Count1_Limit, normals[row]);
        if (const auto perHour = longrec::perHourText(totals.count, range.seconds)) {
            Label44[cells[4]].setCaption(*perHour);
            // The limit is compared with the figure as shown, read back from its text, so colour
            // and caption cannot disagree through rounding.
            runsCountColour(Label44[cells[4]], perHour->toDouble(), g_Desat_Count2_Limit,
                            normals[row]);
        } else {
            Label44[cells[4]].setBackColor(normals[row]);
        }
    }

    // Not replaced by the placeholder: the rise pass takes no look-back window, so these figures
    // hold even when the declines are not measured.
    Label44[73].setCaption(QString::number(rise.depth));
    Label44[75].setCaption(longrec::shortDuration(qint64(rise.depthLength) * interval));
    Label44[74].setCaption(runsClock(rise.depthIndex));
    const std::array<longrec::RunTotals, 3>& riseTotals = counts.rise;
    for (int row = 0; row <= 2; ++row) {
        const int* cells = kRiseCells[row];
        const longrec::RunTotals& totals = riseTotals[size_t(row)];
        const qint64 seconds = totals.samples * interval;
        Label44[cells[1]].setCaption(longrec::longDuration(seconds));
        if (const auto share = longrec::shareText(seconds, range.seconds)) {
            Label44[cells[2]].setCaption(*share);
        }
        Label44[cells[3]].setCaption(QString::number(totals.count));
    }
}

// Pairs each head label with its text and leaves the writing to the caller, which skips null
// labels. The first decline head appears twice, the second time in brackets, so three rows give
// seven pairs.
std::vector<std::pair<platform::Label*, QString>> OverviewPage::runHeadCaptions() {
    const std::array<int, 3> drops = dropSettings();
    const std::array<int, 3> rises = riseSettings();
    std::vector<std::pair<platform::Label*, QString>> captions;
    for (int row = 0; row <= 2; ++row) {
        const QString decline = longrec::declineCaption(row, drops[size_t(row)]);
        captions.emplace_back(Label44.at(kDeclineCells[row][0]), decline);
        if (row == 0) {
            captions.emplace_back(Label44.at(kDeclineHeadAgain), bracketed(decline));
        }
        captions.emplace_back(Label44.at(kRiseCells[row][0]),
                              longrec::riseCaption(row, rises[size_t(row)]));
    }
    return captions;
}
