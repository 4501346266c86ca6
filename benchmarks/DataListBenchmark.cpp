// The measurement data list of a 24-hour recording at one sample a second (86,400 samples, 720
// pages) printed to a PDF file, with the process's peak memory before and after. Printing lays
// the list out once to count its pages and again to paint each page as it is laid out; for
// comparison, the same list laid out with every page held (as a preview holds it) and then
// written as PDF. The held run comes second: the peak only grows.
#include <sys/resource.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTime>

#include "MainWindowFixture.h"
#include "WidgetBenchmarkMain.h"
#include "common/SettingsGlobals.h"
#include "platform/ReportComponent.h"
#include "reports/ActiveReport4.h"
#include "reports/ReportEntries.h"
#include "reports/ReportGlobals.h"
#include "settings/Form10.h"

namespace {

constexpr int kDaySamples = 86400;

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void fillDay() {
    benchsupport::quietMainWindow();
    Forms::Form10().Label21[0].setCaption(QStringLiteral("90"));
    g_List_Thinning = 1;
    g_Print_Count = kDaySamples;
    g_Print_Spo2.assign(kDaySamples + 10, 0);
    g_Print_Pulse.assign(kDaySamples + 10, 0);
    g_Print_Time.assign(kDaySamples + 10, QString());
    for (int k = 0; k < kDaySamples; ++k) {
        g_Print_Spo2[k] = k % 97 == 0 ? 254 : 85 + k % 15;
        g_Print_Pulse[k] = 55 + k % 60;
        g_Print_Time[k] = QTime(0, 0).addSecs(k).toString(QStringLiteral("hh:mm:ss"));
    }
}

void BM_DayListPrintedToPdf(benchmark::State& state) {
    fillDay();
    QTemporaryDir dir;
    const double before = peakMegabytes();
    for (auto _ : state) {
        platform::setDefaultPrinterOutput(dir.filePath(QStringLiteral("day.pdf")));
        reports::runReport(reports::Report::ActiveReport4, {.print = true});
        platform::setDefaultPrinterOutput(QString());
    }
    state.counters["peak_mb_before"] = before;
    state.counters["peak_mb_after"] = peakMegabytes();
    state.counters["pdf_mb"] =
        static_cast<double>(QFileInfo(dir.filePath(QStringLiteral("day.pdf"))).size()) / 1e6;
}
BENCHMARK(BM_DayListPrintedToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DayListHeldThenPdf(benchmark::State& state) {
    fillDay();
    QTemporaryDir dir;
    const double before = peakMegabytes();
    int pages = 0;
    for (auto _ : state) {
        ActiveReport4& report = Forms::ActiveReport4();
        report.run();
        platform::ReportPdfExport pdf;
        pdf.setFileName(dir.filePath(QStringLiteral("day.pdf")));
        pdf.exportPages(report);
        pages = report.pageCount();
        report.unload();
    }
    state.counters["pages"] = pages;
    state.counters["peak_mb_before"] = before;
    state.counters["peak_mb_after"] = peakMegabytes();
}
BENCHMARK(BM_DayListHeldThenPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
