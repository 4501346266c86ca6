// The largest memory dump the download keeps, 1001 chunks of 5050 bytes of a WristOx device,
// turned into digit text and scanned into its recordings with a call per progress step (where
// the window draws the strip and lets events run), against the bare conversion without any
// call. The steps must not make the whole more than three times the bare conversion.
#include <benchmark/benchmark.h>

#include "BenchmarkMain.h"
#include "device/DigitText.h"
#include "device/NoninReception.h"
#include "device/WristOxScan.h"

// The simulator's own generator, built in here since the benchmarks link only the program.
#include "../tools/oxisim/lib/NoninDump.cpp"

namespace {

constexpr qsizetype kLargestDump = qsizetype(device::DumpChunks::kChunks) * 5050;
constexpr int kRecordings = 200;

const QByteArray& largestDump() {
    static const QByteArray dump = [] {
        const int samples = int((kLargestDump - 9) / kRecordings - 33) / 3;
        QList<oxisim::DumpRecording> recordings;
        QDateTime start(QDate(2016, 3, 9), QTime(8, 0, 0));
        for (int n = 0; n < kRecordings; ++n) {
            oxisim::DumpRecording recording{2, start, {}};
            recording.samples.reserve(samples);
            for (int i = 0; i < samples; ++i) {
                recording.samples.append({90 + i % 10, 60 + i % 60});
            }
            recordings.append(recording);
            start = start.addSecs(2 * samples + 600);
        }
        QByteArray bytes = oxisim::wristOxDump(recordings);
        bytes.append(QByteArray(kLargestDump - bytes.size(), '\0'));
        return bytes;
    }();
    return dump;
}

void BM_BareConversion(benchmark::State& state) {
    const QByteArray& dump = largestDump();
    for (auto _ : state) {
        benchmark::DoNotOptimize(device::toDigitText(dump, 0));
    }
    state.counters["bytes"] = double(dump.size());
}
BENCHMARK(BM_BareConversion)->Unit(benchmark::kMillisecond);

// As the download window does it: the conversion's and the scan's own progress scales, a call
// per step, the cut at the first sync and the scan.
void BM_ConversionAndScanWithSteps(benchmark::State& state) {
    const QByteArray& dump = largestDump();
    qint64 steps = 0;
    int rows = 0;
    const auto countStep = [&steps](qint64) { ++steps; };
    for (auto _ : state) {
        steps = 0;
        const auto conversion = device::progressScale(dump.size(), 200, 1000, 6000);
        QByteArray text = device::toDigitText(dump, conversion.step, countStep);
        text.remove(0, 3 * device::recordingsOffset(dump, true).value_or(0));
        const auto scan = device::progressScale(text.size(), 150, 3000, 6000);
        rows = int(device::scanRecordings(text, true, QDate(2026, 12, 17), scan.step, countStep)
                       .rows.size());
    }
    state.counters["steps"] = double(steps);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ConversionAndScanWithSteps)->Unit(benchmark::kMillisecond);

}  // namespace
