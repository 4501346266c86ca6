// Rebuilding the test list of a data folder with 2,000 stored tests: a first listing reads every
// record; a repeated one, with the rows kept from the first, reads only what changed.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "store/TestList.h"
#include "store/TestRecord.h"

namespace {

constexpr int kTests = 2000;

// A data folder of kTests record files, made once for the whole run.
const QString& dataFolder() {
    static QTemporaryDir dir;
    static const QString folder = [] {
        const QString path = dir.path() + u'/';
        for (int i = 0; i < kTests; ++i) {
            store::Test_Record r;
            r.Patient_Name = QStringLiteral("患者%1").arg(i);
            r.Patient_ID = QString::number(100000 + i);
            r.Doctor = QStringLiteral("医師");
            r.Test_Date = QStringLiteral("2016/01/05");
            r.Start_Time = QStringLiteral("09:30:00");
            r.File_Key = 20160105093000.0 + i;
            QFile file(path + r.Patient_Name + u'-' + QString::number(qint64(r.File_Key)) +
                       QStringLiteral(".KPF"));
            file.open(QIODevice::WriteOnly);
            file.write(store::encodeTestRecord(r));
        }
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

BENCHMARK_MAIN();
