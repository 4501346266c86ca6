// The past-test list of a data folder of 2,000 tests of the shown patient, each with a saved
// graph, against the history list's refresh of the same folder: both list every file.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "MainWindowFixture.h"
#include "WidgetBenchmarkMain.h"
#include "common/ProgramFolders.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/TestDataPage.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestRecord.h"

namespace {

constexpr int kPastListTests = 2000;

// Writes the files and prepares the window on the first call only. The folder is static, so it
// outlives that call and serves both cases.
Form2& pastListForm() {
    static QTemporaryDir dir;
    static Form2* form = [] {
        g_Data_Folder = dir.path() + u'/';
        for (int i = 0; i < kPastListTests; ++i) {
            store::Test_Record r;
            r.Patient_Name = QStringLiteral("山田");
            r.Patient_ID = QStringLiteral("7");
            // Month and day run in cycles of 12 and 28, so each date exists in any month: i = 30
            // gives 2016/07/03.
            r.Test_Date = QStringLiteral("2016/%1/%2")
                              .arg(1 + i % 12, 2, 10, QChar(u'0'))
                              .arg(1 + i % 28, 2, 10, QChar(u'0'));
            r.Graph_Date = r.Test_Date;
            r.Interval_Sec = 1;
            r.Protocol_Code = QStringLiteral("363");
            // All files carry the same patient name, so the key alone keeps their names apart. It
            // is a double, exact at this size, and is cast to qint64 to be written out as plain
            // digits.
            r.File_Key = 20160105093000.0 + i;
            QFile file(g_Data_Folder + r.Patient_Name + u'-' + QString::number(qint64(r.File_Key)) +
                       QStringLiteral(".KPF"));
            file.open(QIODevice::WriteOnly);
            file.write(store::encodeTestRecord(r));
        }
        Form2* f = &benchsupport::quietMainWindow();
        // Name, interval and protocol code equal those written into the records, so the shown test
        // matches every file in the folder.
        f->testData().Text2[1].setText(QStringLiteral("山田"));
        g_Sample_Interval = 1;
        g_Borg_Scale_Max = 0;
        g_Test_Protocol_Code = QStringLiteral("363");
        return f;
    }();
    return *form;
}

void BM_PastListFill(benchmark::State& state) {
    Form2& f = pastListForm();
    for (auto _ : state) {
        f.compare().Compare_Patient_Old_data();
    }
}
BENCHMARK(BM_PastListFill)->Unit(benchmark::kMillisecond);

void BM_HistoryListRefresh(benchmark::State& state) {
    // Called for the folder and globals it sets up; without it this case would depend on the other
    // having run first.
    pastListForm();
    for (auto _ : state) {
        Module1::kensa_File_Show();
    }
}
BENCHMARK(BM_HistoryListRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
