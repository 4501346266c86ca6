// One run of each one-page report over the main window as it stands: the fill from the windows'
// captions and pictures and the page's layout, then the same with the PDF written. Every report
// copies a few hundred captions, so a run should stay far below the time a preview takes to show.
#include <QTemporaryDir>

#include "MainWindowFixture.h"
#include "WidgetBenchmarkMain.h"
#include "reports/ActiveReport11.h"
#include "reports/ActiveReport12.h"
#include "reports/ActiveReport13.h"
#include "reports/ActiveReport15.h"
#include "reports/ActiveReport7.h"
#include "reports/ActiveReport8.h"

namespace {

template <class Report>
void itemBenchRun(benchmark::State& state, Report& (*report)()) {
    benchsupport::quietMainWindow();
    Report& r = report();
    for (auto _ : state) {
        r.run();
    }
    state.counters["controls"] = r.PageHeader().controlCount();
}

template <class Report>
void itemBenchPdf(benchmark::State& state, Report& (*report)()) {
    benchsupport::quietMainWindow();
    Report& r = report();
    QTemporaryDir dir;
    for (auto _ : state) {
        r.run();
        platform::ReportPdfExport pdf;
        pdf.setFileName(dir.filePath(QStringLiteral("report.pdf")));
        pdf.exportPages(r);
    }
}

void BM_RecoveryReport(benchmark::State& s) {
    itemBenchRun(s, &Forms::ActiveReport11);
}
void BM_LapReport(benchmark::State& s) {
    itemBenchRun(s, &Forms::ActiveReport12);
}
void BM_TargetHrReport(benchmark::State& s) {
    itemBenchRun(s, &Forms::ActiveReport13);
}
void BM_DistanceReport(benchmark::State& s) {
    itemBenchRun(s, &Forms::ActiveReport15);
}
void BM_WalkReportTwoCompared(benchmark::State& s) {
    itemBenchRun(s, &Forms::ActiveReport7);
}
void BM_WalkReportTwoSingle(benchmark::State& s) {
    itemBenchRun(s, &Forms::ActiveReport8);
}
void BM_LapReportPdf(benchmark::State& s) {
    itemBenchPdf(s, &Forms::ActiveReport12);
}
void BM_WalkReportTwoComparedPdf(benchmark::State& s) {
    itemBenchPdf(s, &Forms::ActiveReport7);
}

BENCHMARK(BM_RecoveryReport)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LapReport)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TargetHrReport)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DistanceReport)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkReportTwoCompared)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkReportTwoSingle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LapReportPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkReportTwoComparedPdf)->Unit(benchmark::kMillisecond);

}  // namespace
