#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/AnalysisGlobals.h"
#include "common/Module1_Time.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "longrec/Form22.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/LongRecPassInputs.h"
#include "longrec/LongRecRange.h"
#include "longrec/LongRecStatsText.h"
#include "longrec/LongRecThreshold.h"
#include "longrec/Module1_F22Stats.h"
#include "longrec/OverviewPage.h"
#include "store/ShownSeries.h"

using longrec::OverviewPage;

namespace {

// A threshold row: its literal, its reference and its three labels, in the order the block
// counter takes them (two SpO2 rows, then the pulse rate). The literals say "at or below" and
// "at or above", as the counts include the reference.
struct ThresholdRow {
    const char* literal;
    int reference;
    platform::Label& caption;
    platform::Label& time;
    platform::Label& share;
};

std::array<ThresholdRow, 3> thresholdRows(longrec::OverviewPage& f) {
    return {{{"SpO2 ≦ ", g_Spo2_Ref_1, f.Label44[0], f.Label44[35], f.Label44[36]},
             {"SpO2 ≦ ", g_Spo2_Ref_2, f.Label3[0], f.Label3[1], f.Label3[2]},
             {"PR ≧ ", g_Pulse_Ref_1, f.Label44[5], f.Label44[50], f.Label44[51]}}};
}

QString thresholdHead(const ThresholdRow& row) {
    return longrec::referenceCaption(QString::fromUtf8(row.literal), row.reference);
}

void thresholdRow(const ThresholdRow& row, const longrec::AnalysedRange& range, int blocks) {
    row.caption.setCaption(thresholdHead(row));
    const qint64 seconds = qint64(g_Desat_Width_Sec) * blocks;
    row.time.setCaption(longrec::longDuration(seconds));
    if (const auto share = longrec::shareText(seconds, range.seconds)) {
        row.share.setCaption(*share);
    }
}

// A range without enough valid SpO2 has no figures: those of the range shown before are wiped,
// so they never stand beside the new range's time axis.
void thresholdClear(longrec::OverviewPage& f) {
    for (const int i : {25, 26, 28, 27, 31, 29, 33, 30, 34, 32}) {
        f.Label44[i].setCaption(QString());
    }
    for (const ThresholdRow& row : thresholdRows(f)) {
        row.time.setCaption(QString());
        row.share.setCaption(QString());
    }
}

QString thresholdSampleTime(int index) {
    // Read as a reader: a write access would give the series a new revision.
    const store::PlotArray<QString>& times = g_Sample_Time;
    return index >= 0 && index < int(times.size()) ? times[size_t(index)] : QString();
}

}  // namespace

void Module1::F22_Threshold_Stats() {
    Forms::Form22().overviewPage().F22_Threshold_Stats();
}

void OverviewPage::F22_Threshold_Stats() {
    g_Spo2_Max = 0;
    g_Spo2_Min = 100;
    g_Pulse_Max = 0;
    g_Pulse_Min = 500;
    g_Spo2_Mean = 0;
    if (g_F22_View_Count == 0) {
        g_F22_View_Count = g_Sample_Count;
    }
    const longrec::AnalysedRange range = longrec::analysedRange(
        std::max(g_F22_View_Start, 1), g_F22_View_Count, g_F22_View_Mask, g_Sample_Interval);
    const int last = longrec::statisticsLast(range.last, g_Sample_Count);

    // The passes are made again only when the samples, the range or the thresholds changed.
    static longrec::PassInputs inputs;
    static longrec::MeanPass mean;
    static longrec::ExtremesPass pass;
    static std::array<int, 3> blocks{};
    const std::array<ThresholdRow, 3> rows = thresholdRows(*this);
    const std::array<int, 3> references{rows[0].reference, rows[1].reference, rows[2].reference};
    if (!inputs.same(
            f.seriesContents(), range.first, last,
            {references[0], references[1], references[2], g_Desat_Width_Sec, g_Sample_Interval})) {
        const longrec::StatisticsPasses passes = longrec::statisticsPasses(
            g_Sample_Spo2.heldSpan(), g_Sample_Pulse.heldSpan(), range.first, last, g_Sample_Count,
            references, g_Desat_Width_Sec, g_Sample_Interval);
        mean = passes.range.mean;
        pass = passes.range.extremes;
        blocks = passes.blocks;
        inputs.passed();
    }
    if (mean.count < 2) {
        g_Data_File_Invalid = 0;
        g_Spo2_Mean = int(mean.sum);
        thresholdClear(*this);
        return;
    }
    g_Spo2_Mean = int(std::nearbyint(double(mean.sum) / mean.count));
    if (g_Spo2_Mean_First == 0) {
        g_Spo2_Mean_First = g_Spo2_Mean;
    }
    g_Std_Line_Spo2 = g_Spo2_Ref_1;

    if (pass.spo2Count == 0) {
        g_Data_File_Invalid = 1;
        thresholdClear(*this);
        return;
    }
    g_Spo2_Max = pass.spo2Max.value;
    g_Spo2_Min = pass.spo2Min.value;
    Label44[25].setCaption(longrec::meanText(double(pass.spo2Sum) / pass.spo2Count));
    Label44[26].setCaption(QString::number(pass.spo2Max.value));
    Label44[28].setCaption(thresholdSampleTime(pass.spo2Max.index));
    // Without a valid pulse rate the pulse cells are emptied rather than left from another range.
    const bool pulse = pass.pulseCount > 0;
    if (pulse) {
        g_Pulse_Max = pass.pulseMax.value;
        g_Pulse_Min = pass.pulseMin.value;
    }
    Label44[29].setCaption(pulse ? longrec::meanText(double(pass.pulseSum) / pass.pulseCount)
                                 : QString());
    Label44[33].setCaption(pulse ? QString::number(pass.pulseMax.value) : QString());
    Label44[30].setCaption(thresholdSampleTime(pass.pulseMax.index));
    Label44[27].setCaption(QString::number(pass.spo2Min.value));
    Label44[31].setCaption(thresholdSampleTime(pass.spo2Min.index));
    Label44[34].setCaption(pulse ? QString::number(pass.pulseMin.value) : QString());
    Label44[32].setCaption(thresholdSampleTime(pass.pulseMin.index));

    for (std::size_t r = 0; r < rows.size(); ++r) {
        thresholdRow(rows[r], range, blocks[r]);
    }

    Label44[15].setCaption(longrec::lengthCaption(g_Rec_Length_Text));
    Label44[80].setCaption(
        Label44[80].enabled()
            ? (QString::number(g_Data_Mask_Minutes) + QStringLiteral(" 分")).trimmed()
            : QStringLiteral(" 0分"));
    f.setMousePointer(platform::Form::DefaultPointer);
}

std::vector<std::pair<platform::Label*, QString>> OverviewPage::thresholdCaptions() {
    std::vector<std::pair<platform::Label*, QString>> captions;
    for (const ThresholdRow& row : thresholdRows(*this)) {
        captions.emplace_back(&row.caption, thresholdHead(row));
    }
    return captions;
}
