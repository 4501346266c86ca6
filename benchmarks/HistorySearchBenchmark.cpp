// The history list of a data folder with 2,000 stored tests: the whole list rebuilt, against a
// search by ID (from the listed rows) and one by diagnosis (which reads every record).
#include "MainWindowFixture.h"
#include "RecordFolder.h"
#include "WidgetBenchmarkMain.h"

#include <QTemporaryDir>

#include "common/ProgramFolders.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_TestList.h"

namespace {

constexpr int kSearchTests = 2000;

Form2& searchWindow() {
    static QTemporaryDir dir;
    static Form2& form = []() -> Form2& {
        benchsupport::writeRecordFolder(dir.path() + u'/', kSearchTests - 1, 10);
        // One test with a diagnosis, so the diagnosis search finds a row.
        store::Test_Record r;
        r.Patient_Name = QStringLiteral("診断あり");
        r.Test_Date = QStringLiteral("2016/01/06");
        r.Diagnosis = QStringLiteral("COPD");
        r.File_Key = 20160106093000.0;
        QFile file(dir.path() + QStringLiteral("/診断あり-20160106093000.KPF"));
        file.open(QIODevice::WriteOnly);
        file.write(store::encodeTestRecord(r));
        Form2& f = benchsupport::quietMainWindow();
        g_Data_Folder = dir.path() + u'/';
        return f;
    }();
    return form;
}

void BM_ListRefresh(benchmark::State& state) {
    searchWindow();
    for (auto _ : state) {
        Module1::kensa_File_Show();
    }
}
BENCHMARK(BM_ListRefresh)->Unit(benchmark::kMillisecond);

void search(benchmark::State& state, const QString& criterion, const QString& value) {
    Form2& form = searchWindow();
    form.history().SSPanel17_Click(0);
    form.history().Combo6->setText(criterion);
    form.history().Combo6_Click();
    form.history().Text5->setText(value);
    form.history().Combo8->setText(value);
    for (auto _ : state) {
        form.history().Search_Processing();
    }
}

void BM_SearchById(benchmark::State& state) {
    search(state, QStringLiteral("ID"), QStringLiteral("1019"));
}
BENCHMARK(BM_SearchById)->Unit(benchmark::kMillisecond);

void BM_SearchByDiagnosis(benchmark::State& state) {
    search(state, QStringLiteral("診断名"), QStringLiteral("COPD"));
}
BENCHMARK(BM_SearchByDiagnosis)->Unit(benchmark::kMillisecond);

}  // namespace
