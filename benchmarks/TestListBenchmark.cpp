// Rebuilding the test list of a data folder with 2,000 stored tests: a first listing reads every
// record; a repeated one, with the rows kept from the first, reads only what changed.
#include <benchmark/benchmark.h>

#include "BenchmarkMain.h"
#include "RecordFolder.h"

#include <QString>
#include <QTemporaryDir>

#include "store/TestList.h"

namespace {

constexpr int kTests = 2000;

// A data folder of kTests record files, made once for the whole run.
const QString& dataFolder() {
    static QTemporaryDir dir;
    static const QString folder = [] {
        const QString path = dir.path() + u'/';
        benchsupport::writeRecordFolder(path, kTests, 0);
        return path;
    }();
    return folder;
}

void BM_ListFirst(benchmark::State& state) {
    const QString& folder = dataFolder();
    for (auto _ : state) {
        store::TestListCache cache;
        benchmark::DoNotOptimize(store::listTestFiles(folder, &cache));
    }
}
BENCHMARK(BM_ListFirst)->Unit(benchmark::kMillisecond);

void BM_ListRepeated(benchmark::State& state) {
    const QString& folder = dataFolder();
    store::TestListCache cache;
    store::listTestFiles(folder, &cache);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store::listTestFiles(folder, &cache));
    }
}
BENCHMARK(BM_ListRepeated)->Unit(benchmark::kMillisecond);

}  // namespace
