// The report previews a clinician waits for, shown on an X server: from the report's entry to
// its preview window exposed, in front, painted and drawn there (ShownWindow.h), over the main
// window as it stands after its load; then the preview closed as its close tool closes it. The
// data list is previewed for a six-minute test, an hour and a day at one sample a second; the
// preview lays every page out and draws each into its own picture before it shows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTime>
#include <QTimer>
#include <chrono>

#include "MainWindowFixture.h"
#include "ShownBenchmarkMain.h"
#include "ShownWindow.h"
#include "common/SettingsGlobals.h"
#include "platform/EventPumps.h"
#include "platform/ReportComponent.h"
#include "reports/ReportEntries.h"
#include "reports/ReportGlobals.h"
#include "settings/Form10.h"

namespace {

using benchsupport::ShownStep;

void fillDataList(int samples) {
    Forms::Form10().Label21[0].setCaption(QStringLiteral("90"));
    g_List_Thinning = 1;
    g_Print_Count = samples;
    g_Print_Spo2.assign(samples + 10, 0);
    g_Print_Pulse.assign(samples + 10, 0);
    g_Print_Time.assign(samples + 10, QString());
    for (int k = 0; k < samples; ++k) {
        g_Print_Spo2[k] = k % 97 == 0 ? 254 : 85 + k % 15;
        g_Print_Pulse[k] = 55 + k % 60;
        g_Print_Time[k] = QTime(0, 0).addSecs(k).toString(QStringLiteral("hh:mm:ss"));
    }
}

// The entry, with a check from inside the preview's modal loop: once the preview is exposed,
// in front and painted, what is pending is drawn, the time taken and the preview closed.
bool preview(reports::Report report, ShownStep& step, int& pages) {
    using Clock = std::chrono::steady_clock;
    const int before = benchsupport::paintCounter().paints;
    bool drawn = false;
    const Clock::time_point start = Clock::now();
    QTimer check;
    check.setTimerType(Qt::PreciseTimer);
    check.setInterval(1);
    QObject::connect(&check, &QTimer::timeout, [&] {
        auto* shown = qobject_cast<platform::ReportComponent*>(QApplication::activeModalWidget());
        if (shown == nullptr || !benchsupport::isExposed(*shown) || !shown->isActiveWindow() ||
            benchsupport::paintCounter().paints == before || platform::pumps::handlerPumping()) {
            return;
        }
        check.stop();
        const Clock::time_point exposed = Clock::now();
        benchsupport::paintAndSync();
        drawn = true;
        const auto ms = [](Clock::duration d) {
            return std::chrono::duration<double, std::milli>(d).count();
        };
        step = {ms(exposed - start), ms(Clock::now() - exposed),
                benchsupport::paintCounter().paints - before};
        pages = shown->pageCount();
        shown->unload();
    });
    check.start();
    reports::runReport(report, {.print = false});
    benchsupport::settleExposures();
    return drawn;
}

void BM_ShownReportPreview(benchmark::State& state, reports::Report report, int samples) {
    benchsupport::quietMainWindow();
    if (samples > 0) {
        fillDataList(samples);
    }
    benchsupport::ShownTotals totals;
    int pages = 0;
    for (auto _ : state) {
        ShownStep step;
        if (!preview(report, step, pages)) {
            state.SkipWithError("the preview was not shown");
            return;
        }
        state.SetIterationTime(step.totalMs() / 1000);
        totals.add(step);
    }
    totals.report(state);
    state.counters["pages"] = pages;
}

void registerPreviews() {
    struct Case {
        const char* name;
        reports::Report report;
        int samples;
        int iterations;
    };
    const Case cases[] = {
        {"DataListSixMinutes/ActiveReport4", reports::Report::ActiveReport4, 360, 5},
        {"DataListHour/ActiveReport4", reports::Report::ActiveReport4, 3600, 3},
        {"DataListDay/ActiveReport4", reports::Report::ActiveReport4, 86400, 1},
        {"Recovery/ActiveReport7", reports::Report::ActiveReport7, 0, 5},
        {"Laps/ActiveReport8", reports::Report::ActiveReport8, 0, 5},
    };
    for (const Case& c : cases) {
        benchmark::RegisterBenchmark((std::string("BM_ShownReportPreview/") + c.name).c_str(),
                                     BM_ShownReportPreview, c.report, c.samples)
            ->UseManualTime()
            ->Iterations(c.iterations)
            ->Unit(benchmark::kMillisecond);
    }
}
[[maybe_unused]] const bool registered = (registerPreviews(), true);

}  // namespace
