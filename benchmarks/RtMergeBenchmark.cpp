// The merge of an RT-capture log with a 24-hour recording at one sample a second (86,400
// samples): the match of the capture near the day's end, whose start search and walk-start
// search pass over nearly the whole day, the ten rest markers placed and marked; against the
// raw read of the recording's .KDF, the step every merge follows.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <vector>

#include "BenchmarkMain.h"
#include "live/RtMerge.h"
#include "platform/Dora.h"
#include "store/SampleFile.h"

namespace {

constexpr int kMergeDayLast = 86399;

std::vector<QString> mergeDayTimes() {
    std::vector<QString> times;
    times.reserve(std::size_t(kMergeDayLast) + 1);
    for (int i = 0; i <= kMergeDayLast; ++i) {
        times.push_back(platform::dora::Num2Time(i));
    }
    return times;
}

store::Test_Record mergeDayCapture() {
    store::Test_Record r;
    r.RT_Interval_Sec = 1;
    r.RT_Wait_Sec = 20;
    for (std::size_t n = 1; n <= 10; ++n) {
        r.RT_Rest_Start_Sec[n] = qint32(180 + 60 * n);
        r.RT_Rest_End_Sec[n] = qint32(210 + 60 * n);
        r.RT_Rest_Start_Text[n] = "00:01:00";
        r.RT_Rest_Length_Text[n] = "00:00:30";
    }
    return r;
}

void BM_RtMergeDay(benchmark::State& state) {
    const std::vector<QString> times = mergeDayTimes();
    std::vector<QString> plot{QString()};
    plot.insert(plot.end(), times.begin(), times.end());
    const live::rtmerge::Recording rec{"2024/03/01", &times, kMergeDayLast, 1};
    const store::Test_Record r = mergeDayCapture();
    std::vector<int> marked(times.size(), 0);
    for (auto _ : state) {
        const live::rtmerge::MatchResult m =
            live::rtmerge::matchCapture("2024/03/01", "23:40:00", rec);
        const live::rtmerge::Placement p{r.RT_Wait_Sec, m.offset, m.firstValid, rec.interval};
        const live::rtmerge::RestMarks marks = live::rtmerge::restMarks(r, p);
        live::rtmerge::markRests(marked, marks);
        const std::optional<live::rtmerge::Moment> walk =
            live::rtmerge::walkStartMoment(m.restStart, "23:43:20");
        benchmark::DoNotOptimize(
            live::rtmerge::walkStartPoint(plot, rec.windowSamples, m, rec, *walk));
        benchmark::DoNotOptimize(marked.data());
    }
}
BENCHMARK(BM_RtMergeDay)->Unit(benchmark::kMillisecond);

void BM_RtMergeDayKdfRead(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("day.KDF");
    std::vector<store::Sample_Record> rows(std::size_t(kMergeDayLast) + 1);
    for (int i = 0; i <= kMergeDayLast; ++i) {
        rows[std::size_t(i)] = {qint16(90 + i % 9), qint16(60 + i % 37),
                                platform::dora::Num2Time(i), kMergeDayLast};
    }
    store::writeSampleFile(path, rows);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store::readSampleFile(path));
    }
}
BENCHMARK(BM_RtMergeDayKdfRead)->Unit(benchmark::kMillisecond);

}  // namespace
