#include "Form22Shot.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTime>
#include <cmath>
#include <vector>

#include "LongRecList.h"
#include "ProgramStart.h"

#include "device/Form12.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "longrec/OverviewPage.h"
#include "platform/VSFlexGrid.h"
#include "shell/Form11.h"
#include "store/ParamFile.h"
#include "store/ParamRecord.h"
#include "store/SampleFile.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace {

constexpr int kLongRecordingItem = 10;
// The view button that shows each page: "検査データ" for page 0, so that its tabs show too.
constexpr int kViewOfPage[] = {2, 1, 3};
constexpr int kListView = 3;

// Measured tests, a pre-registered and an RT-capture patient file, some with a saved graph, in
// the data folder of the program folder, where the window's load finds them.
void writeLongRecordingTests() {
    const QString dataFolder = QDir::currentPath() + QStringLiteral("/data/");
    const testsupport::F22StoredTest tests[] = {
        {"山田 太郎-20241105221500", "100234", "2024/11/05", "2024/11/06", "2024/11/01"},
        {"佐々木 花子-20241112213000", "100871", "2024/11/12", "", "2024/11/08"},
        {"鈴木 一郎-20241120090000", "101002", "yyyy/mm/dd", "", "2024/11/20", {}, false},
        {"高橋 次郎-20241121101500", "100545", "2024-11-21", "", "2024/11/21", {}, false},
        {"田中 三郎-20241125220000", "100990", "2024/11/25", "2024/11/26", "2024/11/22"},
        {"伊藤 美咲-20241202213000", "101120", "2024/12/02", "", "2024/11/28"},
        // An ID and a name as long as the record holds them.
        {"長谷川アレクサンドラ美穂-20241203220000", "P-2024-000731-0012345678", "2024/12/03", "",
         "2024/11/29"},
    };
    for (const testsupport::F22StoredTest& t : tests) {
        testsupport::writeF22Test(dataFolder, t);
    }
}

// One night's recording at 4 s from 22:30 for six hours, with desaturation dips, a pulse-rate
// rise and a pause of ten minutes, so that the graph page has traces to show once opened.
void writeLongRecordingNight() {
    constexpr int kLast = 5400;
    std::vector<store::Sample_Record> rows;
    for (int i = 0; i <= kLast; ++i) {
        store::Sample_Record s;
        const double dip = std::max(0.0, 8 * std::sin(i / 90.0)) * (i % 1200 < 400 ? 1 : 0);
        s.Spo2 = qint16(96 - std::lround(dip));
        s.Pulse = qint16(64 + std::lround(6 * std::sin(i / 300.0)) + (i % 1500 < 60 ? 30 : 0));
        const int seconds = 22 * 3600 + 1800 + 4 * i + (i > 2700 ? 600 : 0);
        s.Time = QTime(0, 0).addSecs(seconds % 86400).toString(QStringLiteral("hh:mm:ss"));
        s.Last_Index = kLast;
        rows.push_back(s);
    }
    store::Test_Record r;
    r.Patient_Name = QStringLiteral("山田 太郎");
    r.Patient_ID = QStringLiteral("100234");
    r.Test_Date = QStringLiteral("2024/11/05");
    r.Start_Time = QStringLiteral("22:30:00");
    r.End_Time = QStringLiteral("04:40:00");
    r.Measure_Time = QStringLiteral("06:10:00");
    r.Interval_Sec = 4;
    r.Sample_Count = kLast;
    r.File_Key = store::fileKeyNumber(QStringLiteral("20241105223000"));
    const QString folder = QDir::currentPath() + QStringLiteral("/data/");
    const QString base = QStringLiteral("山田 太郎-20241105223000");
    store::Param_Record p;
    p.Std_Scale_Spo2_High = 100;
    p.Std_Scale_Spo2_Low = 80;
    p.Std_Scale_Pulse_High = 140;
    p.Std_Scale_Pulse_Low = 40;
    p.Spo2_Lower_Line = 90;
    p.Pulse_Upper_Line = 100;
    p.Pulse_Lower_Line = 50;
    // The thresholds of the statistics as a clinic sets them.
    p.Spo2_Ref_1 = 90;
    p.Spo2_Ref_2 = 85;
    p.Pulse_Ref_1 = 100;
    p.Spo2_Drop_1 = 3;
    p.Spo2_Drop_2 = 4;
    p.Spo2_Drop_3 = 5;
    p.Pulse_Rise_1 = 10;
    p.Pulse_Rise_2 = 15;
    p.Pulse_Rise_3 = 20;
    p.Desat_Width = 10;
    p.Desat_Count1_Limit = 5;
    p.Desat_Count2_Limit = 5;
    store::writeParamFile(store::kParamFileName, p);
    QDir().mkpath(folder);
    store::writeTestPair(store::sampleFilePath(folder, base), store::encodeSampleFile(rows),
                         store::recordFilePath(folder, base), store::encodeTestRecord(r));
}

}  // namespace

bool shootLongRecordingWindow(const QString& pngPath, int screenMode, int page,
                              const std::function<void(Form22&)>& arrange) {
    windowshot::startProgram(screenMode);
    if (page != 2) {
        writeLongRecordingNight();
    }
    Form11& launcher = Forms::Form11();
    Form22& window = Forms::Form22();
    bool saved = false;
    windowshot::whenShown(window, [&] {
        if (page != 2) {
            // The data and graph pages show the recording opened from the list: without an
            // opened test the window keeps its list.
            window.listPage().kensa_File_Show22();
            window.listPage().vsFlexGrid2->setRow(1);
            window.vsFlexGrid2_Row_Open();
        }
        window.SSPanel10_Click(kViewOfPage[page]);
        if (arrange) {
            arrange(window);
        }
        saved = windowshot::saveScreen(pngPath);
    });
    launcher.SSPanel1_Click(kLongRecordingItem);
    return saved;
}

// The download window opened from the menu of the window with the night's recording opened
// from its list: its file information names that recording.
bool shootLongRecordingDownload(const QString& pngPath, int screenMode) {
    windowshot::startProgram(screenMode);
    writeLongRecordingNight();
    Form11& launcher = Forms::Form11();
    Form22& window = Forms::Form22();
    bool saved = false;
    windowshot::whenShown(window, [&] {
        window.listPage().kensa_File_Show22();
        window.listPage().vsFlexGrid2->setRow(1);
        window.vsFlexGrid2_Row_Open();
        window.SSPanel10_Click(kViewOfPage[0]);
        Form12& download = Forms::Form12();
        windowshot::whenShown(download, [&] {
            saved = windowshot::saveScreen(pngPath);
            download.Command1_Click(1);
        });
        for (const auto& [index, item] : window.SSPanel2) {
            if (item->caption() == QStringLiteral("ダウンロード")) {
                window.SSPanel2_Click(index);
                break;
            }
        }
    });
    launcher.SSPanel1_Click(kLongRecordingItem);
    return saved;
}

// Marks at positions 900 and 1800 of the whole night (4 s a sample), widened to 904 positions,
// and a press inside; then the pointer over the event strip in a dip.
bool shootLongRecordingZoom(const QString& pngPath, int screenMode) {
    return shootLongRecordingWindow(pngPath, screenMode, 1, [](Form22& window) {
        for (const double x : {900.0, 1800.0, 1200.0}) {
            window.overviewPage().VSDraw6_MouseDown(8, 1, 0, x, 0);
        }
        window.overviewPage().VSDraw6_MouseMove(10, 0, 0, 330, 0);
    });
}

bool shootLongRecordingList(const QString& pngPath, int screenMode, bool sorted) {
    writeLongRecordingTests();
    windowshot::startProgram(screenMode);
    writeLongRecordingNight();
    Form11& launcher = Forms::Form11();
    Form22& window = Forms::Form22();
    bool saved = false;
    windowshot::whenShown(window, [&] {
        // The activation a window manager gives the shown window answers the launcher's list
        // request.
        QEvent deactivation(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&window, &deactivation);
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &activation);
        // The night's recording opened from the list, so that the opened file's caption shows
        // beside the list's captions.
        platform::VSFlexGrid& grid = *window.listPage().vsFlexGrid2;
        for (int row = 1; row < grid.rows(); ++row) {
            if (grid.textMatrix(row, 11) == QStringLiteral("20241105223000")) {
                grid.setRow(row);
                window.vsFlexGrid2_Row_Open();
                break;
            }
        }
        window.SSPanel10_Click(kListView);
        if (sorted) {
            // The opened recording's row pressed, then the list sorted by reception date.
            window.listPage().Grid_Mouse_Y = grid.rowHeight(0) + 1;
            window.listPage().vsFlexGrid2_MouseDown(1, 0, 0, grid.rowHeight(0) + 1);
            window.listPage().Label59_Click(2);
            grid.setCol(5);
            window.listPage().Kensa_Rireki_Sort();
        } else {
            window.listPage().SSPanel17_Click(0);
            window.listPage().Text6->setText(QStringLiteral("山田"));
        }
        saved = windowshot::saveScreen(pngPath);
    });
    launcher.SSPanel1_Click(kLongRecordingItem);
    return saved;
}
