// Loading the measurement parameter window as a handler's touch does after an unload (the unload
// and the release of the old window not timed), in a program started as the launcher starts it (so
// the windows the start-up builds, which the loading fills, are there already): the item lists
// built from nothing and the stored parameters read and pushed into the controls; against its
// parts, the lists alone and the parameter loader alone.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "MainWindowFixture.h"
#include "WidgetBenchmarkMain.h"
#include "common/ProgramFolders.h"
#include "settings/Form10.h"
#include "settings/ParamLoad.h"
#include "settings/ParamWindowLists.h"
#include "shell/Form11.h"
#include "store/ParamFile.h"
#include "store/ParamGlobals.h"

namespace {

// A program folder with a stored parameter file and the program started in it, made once for
// the run.
void useProgramFolder() {
    static QTemporaryDir dir;
    static const bool ready = [] {
        g_Program_Folder = dir.path() + QStringLiteral("/");
        QDir::setCurrent(dir.path());
        store::writeParamFile(g_Program_Folder + store::kParamFileName, Param_Record);
        Forms::Form11();
        return true;
    }();
    (void)ready;
}

void BM_LoadParameterWindow(benchmark::State& state) {
    useProgramFolder();
    benchsupport::quietMainWindow();
    for (auto _ : state) {
        // The last round's unload and the release of its window belong to the closing, which
        // the program's event loop has long finished when the clinician opens the window again.
        state.PauseTiming();
        if (Forms::Form10_Loaded()) {
            Forms::Form10().unload();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Forms::Form10().Combo4->listCount());
    }
}
BENCHMARK(BM_LoadParameterWindow)->Unit(benchmark::kMillisecond);

void BM_ItemLists(benchmark::State& state) {
    for (auto _ : state) {
        int items = 0;
        items += int(settings::lists::clockCorrection().size());
        items += int(settings::lists::promptStartTimes().size());
        items += int(settings::lists::stdLapTime().size());
        items += int(settings::lists::stdSpeedMmin().size());
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_ItemLists)->Unit(benchmark::kMicrosecond);

void BM_ParameterLoader(benchmark::State& state) {
    useProgramFolder();
    benchsupport::quietMainWindow();
    Forms::Form10();
    for (auto _ : state) {
        Module1::Settings_File_Get();
    }
}
BENCHMARK(BM_ParameterLoader)->Unit(benchmark::kMillisecond);

}  // namespace
