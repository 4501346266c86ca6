// The RT-capture window's patient grid filled from a data folder of 10,000 patient files, one
// in four registered before the test, against a plain read of record 1 of every file: a first
// fill reads each record once, a repeated one finds the files unchanged and reads none.
#include <benchmark/benchmark.h>

#include "RecordFolder.h"
#include "WidgetBenchmarkMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/ProgramFolders.h"
#include "common/ScreenModeState.h"
#include "live/form5.h"
#include "store/TestRecord.h"

namespace {

constexpr int kPatientFiles = 10000;

const QString& patientFolder() {
    static QTemporaryDir dir;
    static const QString folder = [] {
        const QString path = dir.path() + u'/';
        benchsupport::writeRecordFolder(path, kPatientFiles, 4);
        return path;
    }();
    return folder;
}

form5& gridWindow() {
    g_Data_Folder = patientFolder();
    g_Screen_Mode = 1;
    return Forms::form5();
}

void BM_RtPatientGridFirstFill(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        if (Forms::form5_Loaded()) {
            Forms::form5().unload();
        }
        form5& f = gridWindow();
        state.ResumeTiming();
        f.Command2_Click(1);
    }
    state.counters["rows"] = Forms::form5().m_List_Count;
}
BENCHMARK(BM_RtPatientGridFirstFill)->Unit(benchmark::kMillisecond);

void BM_RtPatientGridRepeatedFill(benchmark::State& state) {
    form5& f = gridWindow();
    f.Command2_Click(1);
    for (auto _ : state) {
        f.Command2_Click(1);
    }
    state.counters["rows"] = f.m_List_Count;
}
BENCHMARK(BM_RtPatientGridRepeatedFill)->Unit(benchmark::kMillisecond);

void BM_RtPatientGridPretestFill(benchmark::State& state) {
    form5& f = gridWindow();
    f.Command2_Click(0);
    for (auto _ : state) {
        f.Command2_Click(0);
    }
    state.counters["rows"] = f.m_List_Count;
}
BENCHMARK(BM_RtPatientGridPretestFill)->Unit(benchmark::kMillisecond);

void BM_RawRecordRead(benchmark::State& state) {
    const QString& folder = patientFolder();
    const QStringList names = QDir(folder).entryList({"*.KPF"}, QDir::Files);
    for (auto _ : state) {
        qint64 bytes = 0;
        for (const QString& name : names) {
            QFile file(folder + name);
            if (file.open(QIODevice::ReadOnly)) {
                bytes += file.read(store::kTestRecordLength).size();
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_RawRecordRead)->Unit(benchmark::kMillisecond);

}  // namespace
