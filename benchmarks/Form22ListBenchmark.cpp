// The long-recording window's test list over a data folder of 10,000 stored tests: a first build
// reads every record; a rebuild with the rows kept from the last one reads none while the folder
// is unchanged, and only the changed file after one test was saved again. The listing alone
// shows what of a rebuild is the grid's.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "RecordFolder.h"
#include "WidgetBenchmarkMain.h"
#include "common/ProgramFolders.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "store/TestList.h"
#include "store/TestRecord.h"

namespace {

constexpr int kForm22ListTests = 10000;

// The window over a program folder of its own whose data folder holds kForm22ListTests tests,
// every tenth registered before its test.
Form22& form22ListWindow() {
    static QTemporaryDir dir;
    static Form22* form = [] {
        QDir::setCurrent(dir.path());
        g_Start_Dir = dir.path();
        g_Data_Folder = dir.path() + QStringLiteral("/data/");
        QDir().mkpath(g_Data_Folder);
        benchsupport::writeRecordFolder(g_Data_Folder, kForm22ListTests, 10);
        return &Forms::Form22();
    }();
    return *form;
}

void BM_Form22ListFirst(benchmark::State& state) {
    Form22& f = form22ListWindow();
    for (auto _ : state) {
        f.listPage().listCache() = store::TestListCache();
        f.listPage().kensa_File_Show22();
    }
}
BENCHMARK(BM_Form22ListFirst)->Unit(benchmark::kMillisecond);

void BM_Form22ListRepeated(benchmark::State& state) {
    Form22& f = form22ListWindow();
    f.listPage().kensa_File_Show22();
    for (auto _ : state) {
        f.listPage().kensa_File_Show22();
    }
}
BENCHMARK(BM_Form22ListRepeated)->Unit(benchmark::kMillisecond);

// The listing alone, rows kept, without the grid: what of a rebuild is the folder's.
void BM_Form22ListingOnly(benchmark::State& state) {
    Form22& f = form22ListWindow();
    f.listPage().kensa_File_Show22();
    for (auto _ : state) {
        benchmark::DoNotOptimize(store::listTestFiles(g_Data_Folder, &f.listPage().listCache()));
    }
}
BENCHMARK(BM_Form22ListingOnly)->Unit(benchmark::kMillisecond);

// One test saved again between two builds: its record is written afresh and renamed over the
// old one, as every save of the program does.
void BM_Form22ListOneSaved(benchmark::State& state) {
    Form22& f = form22ListWindow();
    f.listPage().kensa_File_Show22();
    const QString path = g_Data_Folder + QStringLiteral("患者1-20160105093001.KPF");
    QFile original(path);
    original.open(QIODevice::ReadOnly);
    const QByteArray record = original.readAll();
    original.close();
    for (auto _ : state) {
        state.PauseTiming();
        QFile saved(path + QStringLiteral(".new"));
        saved.open(QIODevice::WriteOnly);
        saved.write(record);
        saved.close();
        QFile::remove(path);
        QFile::rename(path + QStringLiteral(".new"), path);
        state.ResumeTiming();
        f.listPage().kensa_File_Show22();
    }
}
BENCHMARK(BM_Form22ListOneSaved)->Unit(benchmark::kMillisecond);

}  // namespace
