// The report exports at their largest: the history list of 10,000 tests (167 pages) laid out
// and written as PDF, with the cost of formatting its first and its last page; and the CSV of a
// 24-hour window (86,400 samples) against writing the same bytes at once.
#include <QElapsedTimer>
#include <QSaveFile>
#include <QTemporaryDir>

#include "MainWindowFixture.h"
#include "WidgetBenchmarkMain.h"
#include "common/HistoryGlobals.h"
#include "mainwindow/HistoryPage.h"
#include "platform/VSFlexGrid.h"
#include "reports/ActiveReport3.h"
#include "reports/SampleCsv.h"

namespace {

constexpr int kHistoryTests = 10000;
constexpr int kCsvSamples = 86400;

// Times each page's format, so that the last page can be set against the first.
class TimedHistoryReport : public ActiveReport3 {
public:
    // One entry per Detail_Format call, in call order.
    std::vector<qint64> pageNanoseconds;

protected:
    void Detail_Format() override {
        QElapsedTimer timer;
        timer.start();
        ActiveReport3::Detail_Format();
        // The elapsed time is read before the vector can grow, so storing it is not counted.
        pageNanoseconds.push_back(timer.nsecsElapsed());
    }
};

void fillHistoryGrid(platform::VSFlexGrid& grid) {
    grid.setCols(12);
    // One row more than there are tests, since the filling starts at row 1 and leaves row 0 alone.
    grid.setRows(kHistoryTests + 1);
    for (int r = 1; r <= kHistoryTests; ++r) {
        grid.setTextMatrix(r, 0, QString::number(r));
        grid.setTextMatrix(r, 1, QStringLiteral("ID%1").arg(r));
        grid.setTextMatrix(r, 2, QStringLiteral("患者 %1").arg(r));
        // Every third row has its date with hyphens and the others with slashes, so the report
        // meets both spellings: row 3 gets 2024-05-06, row 4 gets 2024/05/06.
        grid.setTextMatrix(r, 6,
                           r % 3 ? QStringLiteral("2024/05/06") : QStringLiteral("2024-05-06"));
        grid.setTextMatrix(r, 7, QStringLiteral("10:00:00"));
    }
}

void BM_HistoryListPdf(benchmark::State& state) {
    Form2& form = benchsupport::quietMainWindow();
    fillHistoryGrid(*form.history().vsFlexGrid2);
    QTemporaryDir dir;
    double first = 0;
    double last = 0;
    int pages = 0;
    for (auto _ : state) {
        g_List_File_Count = kHistoryTests;
        auto* report = new TimedHistoryReport;
        report->run();
        platform::ReportPdfExport pdf;
        pdf.setFileName(dir.filePath("history.pdf"));
        pdf.exportPages(*report);
        pages = report->pageCount();
        first += report->pageNanoseconds.front();
        // Takes the last entry but one, which needs at least two Detail_Format calls; with a
        // single one the unsigned index would wrap. The page count and times are read before
        // unload(), after which the report is not touched.
        last += report->pageNanoseconds[report->pageNanoseconds.size() - 2];
        report->unload();
    }
    state.counters["pages"] = pages;
    // The sums are nanoseconds over all rounds, so this is the mean in microseconds: 6,000,000 ns
    // over 3 rounds gives 2000.
    state.counters["first_page_format_us"] = first / state.iterations() / 1000;
    state.counters["last_page_format_us"] = last / state.iterations() / 1000;
}
BENCHMARK(BM_HistoryListPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// Holds 86,401 samples, with indexes 0 to 86,400. Sample 3725 gets 95, 65 and 01:02:05; the last
// one wraps round to 00:00:00 through the remainder by 24.
std::vector<reports::CsvSample> csvDay() {
    std::vector<reports::CsvSample> samples(kCsvSamples + 1);
    for (int k = 0; k <= kCsvSamples; ++k) {
        samples[k] = {90 + k % 10, 60 + k % 40,
                      QStringLiteral("%1:%2:%3")
                          .arg(k / 3600 % 24, 2, 10, QChar(u'0'))
                          .arg(k / 60 % 60, 2, 10, QChar(u'0'))
                          .arg(k % 60, 2, 10, QChar(u'0'))};
    }
    return samples;
}

void BM_CsvOfADay(benchmark::State& state) {
    // Made before the loop, so the timing covers the formatting and writing of the CSV but not the
    // building of the samples. Each round writes over the same file.
    const auto samples = csvDay();
    QTemporaryDir dir;
    for (auto _ : state) {
        reports::writeSamplesCsv(dir.filePath("day.csv"), samples, QStringLiteral("***"));
    }
}
BENCHMARK(BM_CsvOfADay)->Unit(benchmark::kMillisecond);

void BM_SameBytesAtOnce(benchmark::State& state) {
    // The text is formatted once, untimed, from the same samples and the same third argument as
    // above, so the gap between the two cases shows what the formatting adds.
    const QByteArray bytes = reports::samplesCsv(csvDay(), QStringLiteral("***"));
    QTemporaryDir dir;
    for (auto _ : state) {
        QSaveFile file(dir.filePath("day.csv"));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        // QSaveFile writes to a temporary file and puts it in place of the target only here;
        // without the commit the bytes would be thrown away.
        file.commit();
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SameBytesAtOnce)->Unit(benchmark::kMillisecond);

}  // namespace
