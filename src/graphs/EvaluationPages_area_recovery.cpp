/*
 * Runs a full redraw of the area page: it checks that there is something to show, sets up the time
 * axis, then draws the SpO2 frame, the pulse frame, the sample curves and the results, in that
 * order. The steps share one AreaRun: the frames put their scale into it, the sample pass reads
 * that scale and adds the sums, and the results print the sums. Changing the order would make a
 * later step work with values not yet filled in.
 */
#include "analysis/AnalysisGlobals.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "graphs/AreaFrames.h"
#include "graphs/AreaRun.h"
#include "graphs/AreaTimeAxis.h"
#include "graphs/EvaluationFrame.h"
#include "graphs/EvaluationPages.h"
#include "graphs/Module1_AreaPage.h"
#include "graphs/TestDataFields.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"

namespace {

// The report engine recognises a page without an area graph by this exact text.
const QString kAreaNoRecovery = QStringLiteral("SpO2 の 安静回復時間がありません。");

bool areaPatientMissing(graphs::EvaluationFrame& f) {
    // One blank box is enough to count as missing, and a box with only spaces is blank. Text8 is
    // the box the pulse frame takes the age from.
    return f.testData().Text2()[7].text().trimmed().isEmpty() ||
           f.testData().Text2()[8].text().trimmed().isEmpty() ||
           f.testData().Text8()->text().trimmed().isEmpty();
}

void areaShowNoRecovery(graphs::EvaluationPages& pages) {
    pages.VSDraw6[4].clear();
    pages.VSDraw6[5].clear();
    // The red stays on the label until areaSpo2Frame sets it back to black on the next full draw.
    pages.Label18[35].setForeColor(platform::colour::kRed);
    pages.Label18[35].setCaption(kAreaNoRecovery);
}

// Both graphs get the same width, so a sample has the same x in each.
void areaApplyTimeAxis(graphs::EvaluationPages& pages, const graphs::AreaTimeAxis& axis) {
    pages.VSDraw6[4].setScaleWidth(axis.extent);
    pages.VSDraw6[5].setScaleWidth(axis.extent);
    for (const auto& [index, caption] : axis.captions) {
        if (platform::Label* label = pages.Label74.at(index)) {
            label->setCaption(caption);
        }
    }
}

}  // namespace

void graphs::EvaluationPages::Area_Recovery_Calc() {
    // This exit clears nothing: the graphs and captions stay as they were.
    if (areaPatientMissing(f) || g_Window_Samples == 0) {
        return;
    }
    if (g_Spo2_Recovery_Index == 0) {
        shell::skipOnFailure([&] { areaShowNoRecovery(*this); });
        return;
    }
    const graphs::AreaTimeAxis axis =
        graphs::areaTimeAxis({g_Pre_Rest_Minutes, g_Walk_Minutes, g_Post_Rest_Minutes,
                              g_Sample_Interval, g_Spo2_Recovery_Index, g_Opened_Window_First});
    graphs::AreaRun run;
    run.Third_Samples = axis.third;
    Module1::Graph_Colour_Set();
    const double width = g_Print_Drawing == 1 ? g_Print_Line_Width : 0;
    shell::skipOnFailure([&] {
        VSDraw6[4].setPenWidth(width);
        VSDraw6[5].setPenWidth(width);
    });
    shell::skipOnFailure([&] { Label18[35].setCaption(QString()); });
    if (axis.clearSpo2First) {
        shell::skipOnFailure([&] { VSDraw6[4].clear(); });
    }
    if (axis.noRecovery) {
        shell::skipOnFailure([&] { areaShowNoRecovery(*this); });
        return;
    }
    shell::skipOnFailure([&] { areaApplyTimeAxis(*this, axis); });
    // Must be set before the frames, because they and the sample pass all take the length of their
    // lines or their bounds from it.
    run.Span_Samples = axis.spanSamples;

    shell::skipOnFailure([&] { areaSpo2Frame(run); });
    shell::skipOnFailure([&] { areaPulseFrame(run); });
    shell::skipOnFailure([&] { areaSamplePass(run); });
    shell::skipOnFailure([&] { areaResults(run); });
}

// The frames read their scale from the axis captions, so a button has to rewrite those captions
// before calling this.
void graphs::redrawAreaPage() {
    Module1::Area_Recovery_Calc();
    Module1::Area_HR_Graph_Draw();
}
