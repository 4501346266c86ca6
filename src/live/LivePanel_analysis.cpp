#include <algorithm>

#include "analysis/AnalysisGlobals.h"
#include "analysis/AnalysisSources.h"
#include "analysis/PhaseWindows.h"
#include "common/LiveGlobals.h"
#include "common/LivePlot.h"
#include "common/SettingsGlobals.h"
#include "graphs/GraphPanel.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "live/TestDataFields.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

// The results of the phases reached so far, after every stored live sample. Every call walks
// the live series from its first sample once; its results are those of bringing each phase up
// to date sample by sample.
namespace live {

void LivePanel::Blu_6mw_Analysis() {
    using namespace analysis;
    if (const platform::Label* status = f.graph().Label19.at(12);
        status != nullptr &&
        status->caption().trimmed() == QStringLiteral("Bluetooth_データを確認中")) {
        return;
    }
    g_Pulse_Ref_Edited = 0;
    g_Spo2_Ref_Edited = 0;
    if (const std::optional<int> s = phaseSamples(g_Pre_Rest_Minutes, g_Comm_Interval_Sec)) {
        g_Pre_Rest_Samples = *s;
    }
    if (const std::optional<int> s = phaseSamples(g_Post_Rest_Minutes, g_Comm_Interval_Sec)) {
        g_Post_Rest_Samples = *s;
    }
    EngineInput in;
    in.pass = AnalysisPass::Live;
    in.first = g_Window_First;
    in.rangeLast = g_Window_First + g_Live_Sample_No;
    // Sample F + N is not stored yet: it reads as no sample, whatever the series held before.
    const auto stored = static_cast<std::size_t>(std::max(in.rangeLast, 0));
    in.series = {std::span<const int>(g_Sample_Spo2.asVector())
                     .first(std::min(stored, g_Sample_Spo2.size())),
                 std::span<const int>(g_Sample_Pulse.asVector())
                     .first(std::min(stored, g_Sample_Pulse.size()))};
    in.lengths = livePhaseLengths({g_Pre_Rest_Minutes, g_Walk_Minutes, g_Post_Rest_Minutes,
                                   g_Sample_Interval, g_Pre_Rest_Shortfall, g_Post_Rest_Samples,
                                   g_Window_First, g_Live_Sample_No, g_After_Test_Phase == 1});
    in.interval = g_Sample_Interval;
    in.testDate = g_Test_Date;
    in.method = g_Baseline_Method;
    in.borg = programBorgLayout();
    // The samples the live plot has gone past keep their values: it repairs a sample only when
    // it reaches it.
    const live::PlotProgress& plotted = livePlot().progress;
    if (plotted.valid && plotted.settings.firstSample <= in.first) {
        in.settled = static_cast<qint32>(plotted.checkSample + 1);
    }
    in.scan = &livePhases();

    const EngineResult r = analyseOverBorgBoxes(in, f.testData().Text10(), f.testData().Text14());

    g_Base_Spo2 = r.base.spo2;
    g_Base_Pulse = r.base.pulse;
    if (r.recoveryReached()) {
        g_Spo2_Recovery_Index = r.spo2 ? r.spo2->index : 0;
        g_Pulse_Recovery_Index = r.pulse ? r.pulse->index : 0;
    }

    PublishInput out = publishInput(in, r, g_Pre_Rest_Minutes, g_Post_Rest_Minutes);
    f.readMainWindowFields(out);
    out.baseSpo2 = g_Base_Spo2;
    out.basePulse = g_Base_Pulse;
    out.chestShown = g_Borg_Chest_Mode == 0 || g_Borg_Chest_Mode == 2;
    out.legsShown = g_Borg_Legs_Mode == 0 || g_Borg_Legs_Mode == 2;
    takeSavedRecoveryEdits(out);
    f.applyLabelWrites(publishResults(out).writes, [](int, qint64) {});
    g_Recovery_Index_Offset = 0;
    f.window().setMousePointer(platform::Form::DefaultPointer);
}

}  // namespace live
