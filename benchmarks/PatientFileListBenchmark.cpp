// Filling the registration window's patient list from a data folder of 2,000 patient files:
// a first fill reads every record, as does every fill without the store's cached list; a
// repeated one with it checks each file once and reads nothing when nothing changed.
#include <benchmark/benchmark.h>

#include "BenchmarkMain.h"
#include "RecordFolder.h"

#include <QString>
#include <QTemporaryDir>

#include "patients/PatientFileList.h"

namespace {

constexpr int kPatients = 2000;

// A data folder of kPatients record files, one in four registered before the test, made once
// for the whole run.
const QString& dataFolder() {
    static QTemporaryDir dir;
    static const QString folder = [] {
        const QString path = dir.path() + u'/';
        benchsupport::writeRecordFolder(path, kPatients, 4);
        return path;
    }();
    return folder;
}

void BM_PatientListFirst(benchmark::State& state) {
    const QString& folder = dataFolder();
    for (auto _ : state) {
        store::TestListCache cache;
        benchmark::DoNotOptimize(patients::listPatientFiles(
            folder, patients::PatientListKind::PreRegistered, {}, &cache));
    }
}
BENCHMARK(BM_PatientListFirst)->Unit(benchmark::kMillisecond);

void BM_PatientListUncached(benchmark::State& state) {
    const QString& folder = dataFolder();
    for (auto _ : state) {
        benchmark::DoNotOptimize(patients::listPatientFiles(
            folder, patients::PatientListKind::PreRegistered, {}, nullptr));
    }
}
BENCHMARK(BM_PatientListUncached)->Unit(benchmark::kMillisecond);

void BM_PatientListRepeated(benchmark::State& state) {
    const QString& folder = dataFolder();
    store::TestListCache cache;
    patients::listPatientFiles(folder, patients::PatientListKind::All, {}, &cache);
    for (auto _ : state) {
        benchmark::DoNotOptimize(patients::listPatientFiles(
            folder, patients::PatientListKind::PreRegistered, {}, &cache));
    }
}
BENCHMARK(BM_PatientListRepeated)->Unit(benchmark::kMillisecond);

}  // namespace
