// Saving each of 10 marked one-hour recordings of a download as a test of its own into a data
// folder of 2,000 tests, against its parts: writing the 10 pairs, and one refresh of the
// history list.
#include <QDir>
#include <QTemporaryDir>

#include "MainWindowFixture.h"
#include "RecordFolder.h"
#include "WidgetBenchmarkMain.h"
#include "common/ProgramFolders.h"
#include "device/DownloadGlobals.h"
#include "device/DownloadRows.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/TestDataPage.h"
#include "store/SampleFile.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"

namespace {

constexpr int kTests = 2000;
constexpr int kRecordings = 10;
// One hour at 2 seconds.
constexpr int kSamples = 1800;

// A program folder whose data folder holds kTests tests, made once for the run.
const QString& programFolder() {
    static QTemporaryDir dir;
    static const QString folder = [] {
        QDir().mkpath(dir.path() + QStringLiteral("/data"));
        benchsupport::writeRecordFolder(dir.path() + QStringLiteral("/data/"), kTests, 0);
        return dir.path();
    }();
    return folder;
}

// A download of kRecordings marked recordings, each [pulse, SpO2, 0] per sample, newest first.
void listDownload(Form12& window) {
    clearDownloadSlots();
    g_DL_Dump_Text.clear();
    window.List1->clear();
    for (int n = 1; n <= kRecordings; ++n) {
        g_DL_Session_Start_Pos[n] = int(g_DL_Dump_Text.size()) + 1;
        for (int i = 0; i < kSamples; ++i) {
            g_DL_Dump_Text += QByteArray::number(60 + i % 40).rightJustified(3, '0') +
                              QByteArray::number(90 + i % 9).rightJustified(3, '0') + "000";
        }
        g_DL_Session_End_Pos[n] = int(g_DL_Dump_Text.size()) + 1;
        g_DL_Session_Samples[n] = kSamples - 1;
        g_DL_Session_Interval[n] = 2;
        const QString start = QStringLiteral("%1:00:00").arg(n + 8, 2, 10, QLatin1Char('0'));
        const QString end = QStringLiteral("%1:59:58").arg(n + 8, 2, 10, QLatin1Char('0'));
        g_DL_Session_Start_Date[n] = QStringLiteral("2024/05/18");
        g_DL_Session_End_Date[n] = QStringLiteral("2024/05/18");
        g_DL_Session_Start_Time[n] = start;
        g_DL_Session_End_Time[n] = end;
        window.List1->addItem(device::markRow(
            device::downloadRow(n, g_DL_Session_Start_Date[n], start, end, "00:59:58", 2)));
        window.Row_Session[std::size_t(n)] = n;
    }
    g_DL_Marked_Count = kRecordings;
}

Form2& readyWindow() {
    QDir::setCurrent(programFolder());
    g_Data_Folder = QStringLiteral("data/");
    g_Dev_Maker = QStringLiteral("Nonin");
    g_Dev_Slot_Auto = 0;
    Form2& form = benchsupport::quietMainWindow();
    form.testData().Text2[1].setText(QStringLiteral("ABC"));
    listDownload(Forms::Form12());
    return form;
}

// Takes the pairs of the last run out again, so that every run finds kTests tests.
void removeSaved() {
    QDir data(QStringLiteral("data"));
    for (const QString& name : data.entryList({QStringLiteral("ABC-*")}, QDir::Files)) {
        data.remove(name);
    }
}

void BM_EachSave(benchmark::State& state) {
    Form2& form = readyWindow();
    Module1::kensa_File_Show();
    for (auto _ : state) {
        form.graph().Each_Save();
        state.PauseTiming();
        removeSaved();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EachSave)->Unit(benchmark::kMillisecond);

// Writing the same 10 pairs, without decoding or listing.
void BM_WritePairs(benchmark::State& state) {
    readyWindow();
    std::vector<store::Sample_Record> samples(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        samples[std::size_t(i)] = {97, 70, QStringLiteral("10:00:00"), kSamples - 1};
    }
    const QByteArray recordBytes = store::encodeTestRecord(store::Test_Record{});
    for (auto _ : state) {
        for (int n = 1; n <= kRecordings; ++n) {
            const QString base = QStringLiteral("ABC-%1-20240520100000").arg(n);
            store::writeTestPair(store::sampleFilePath(g_Data_Folder, base),
                                 store::encodeSampleFile(samples),
                                 store::recordFilePath(g_Data_Folder, base), recordBytes);
        }
        state.PauseTiming();
        removeSaved();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WritePairs)->Unit(benchmark::kMillisecond);

// One refresh of the history list after 10 new tests, the other rows kept from the last.
void BM_RefreshAfterTenNew(benchmark::State& state) {
    readyWindow();
    Module1::kensa_File_Show();
    const QByteArray recordBytes = store::encodeTestRecord(store::Test_Record{});
    for (auto _ : state) {
        state.PauseTiming();
        for (int n = 1; n <= kRecordings; ++n) {
            const QString base = QStringLiteral("ABC-%1-20240520100000").arg(n);
            store::writeTestPair(store::sampleFilePath(g_Data_Folder, base), QByteArray(16, 0),
                                 store::recordFilePath(g_Data_Folder, base), recordBytes);
        }
        state.ResumeTiming();
        Module1::kensa_File_Show();
        state.PauseTiming();
        removeSaved();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RefreshAfterTenNew)->Unit(benchmark::kMillisecond);

}  // namespace
