#include "HistoryShot.h"

#include <QDir>
#include <array>
#include <cmath>

#include "ProgramStart.h"

#include "mainwindow/Form2.h"
#include "mainwindow/Module1_TestList.h"
#include "platform/Dora.h"
#include "settings/Form10.h"
#include "settings/ParamSave.h"
#include "shell/Form11.h"
#include "shell/Globals.h"
#include "store/Globals.h"
#include "store/ParamGlobals.h"
#include "store/SampleFile.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace {

constexpr int kPageOneToPageTwo = 4;
constexpr int kHistoryPageItem = 3;
constexpr int kEvaluationPageItem = 2;
constexpr int kPastListPage = 2;
constexpr int kSavedGraphColumn = 10;
constexpr int kFileOperations = 5;
// A 3-6-3 minute test at 1 s with its walk-test window from the first sample.
constexpr int kHistorySamples = 720;
constexpr int kHistoryLaps = 12;
constexpr int kLapPage = 1;

struct HistoryShotTest {
    const char* date;
    qint64 key;
    int drop;
    const char* distance;
};

// An earlier or later walk of the same patient: the deeper the drop, the shorter the walk.
void historyShotWrite(const HistoryShotTest& t) {
    std::vector<store::Sample_Record> rows;
    for (int i = 0; i < kHistorySamples; ++i) {
        double load = 0;
        if (i > 180 && i <= 540) {
            load = std::min(1.0, (i - 180) / 90.0);
        } else if (i > 540) {
            load = std::max(0.0, 1.0 - (i - 540) / 120.0);
        }
        const double ripple = std::sin(i * 0.13 + t.drop);
        store::Sample_Record s;
        s.Spo2 = qint16(std::lround(97 - t.drop * load + ripple));
        s.Pulse = qint16(std::lround(74 + 4 * t.drop * load + 2 * ripple));
        s.Time = platform::dora::Num2Time(36000 + i);
        s.Last_Index = kHistorySamples - 1;
        rows.push_back(s);
    }
    store::Test_Record r;
    r.Patient_Name = QStringLiteral("山田 太郎");
    r.Patient_ID = QStringLiteral("1024");
    r.Sex = 1;
    r.Height = QStringLiteral("168");
    r.Weight = QStringLiteral("62");
    r.Age = QStringLiteral("71");
    r.Doctor = QStringLiteral("佐藤");
    r.Therapist = QStringLiteral("鈴木");
    r.Reception_Date = r.Test_Date = r.End_Date = QString::fromUtf8(t.date);
    r.Start_Time = QStringLiteral("10:00:00");
    r.End_Time = rows.back().Time;
    r.Measure_Time = QStringLiteral("00:12:00");
    r.Interval_Sec = 1;
    r.Protocol_Code = QStringLiteral("363");
    r.Pre_Rest_Minutes = QStringLiteral("3");
    r.Walk_Minutes = QStringLiteral("6");
    r.Post_Rest_Minutes = QStringLiteral("3");
    r.Graph_Date = QString::fromUtf8(t.date);
    r.Walk_Distance = QString::fromUtf8(t.distance);
    r.File_Key = double(t.key);
    r.Sample_Count = kHistorySamples - 1;
    // Twelve laps of 30 m, slower as the walk goes on and the deeper the drop.
    r.Lap_Length = QStringLiteral("30");
    const std::array<QString*, 30> laps = store::lapTimeTexts(r);
    for (int lap = 0; lap < kHistoryLaps; ++lap) {
        const int seconds = 24 + t.drop + lap / 3 + (lap % 2);
        *laps[std::size_t(lap)] = QStringLiteral("00分%1秒").arg(seconds, 2, 10, QLatin1Char('0'));
    }
    r.Borg_Chest[75] = 21;
    const QString base = store::testBaseName(r.Patient_Name, QString::number(t.key));
    store::writeTestPair(store::sampleFilePath(g_Data_Folder, base), store::encodeSampleFile(rows),
                         store::recordFilePath(g_Data_Folder, base), store::encodeTestRecord(r));
}

void historyShotFolder() {
    QDir().mkpath(g_Data_Folder);
    const HistoryShotTest tests[] = {{"2026/11/30", 20261130100000, 4, "455"},
                                     {"2026/08/24", 20260824100000, 6, "430"},
                                     {"2026/05/18", 20260518100000, 8, "410"},
                                     {"2026/02/09", 20260209100000, 10, "385"}};
    for (const HistoryShotTest& t : tests) {
        historyShotWrite(t);
    }
}

// The newest test opened on its saved walk-test graph, as a press on its graph cell does.
void historyShotOpen(Form2& main) {
    // The standard scale of the graphs, kept in the parameter file as the parameter window keeps
    // it: the opening reads that file again.
    g_Std_Scale_Spo2_High = 100;
    g_Std_Scale_Spo2_Low = 80;
    g_Std_Scale_Pulse_High = 150;
    g_Std_Scale_Pulse_Low = 50;
    // The target heart-rate page's decline bands and recovery markers, as a clinic sets them.
    // The reference distance by height (with its spread) and the standard band of the
    // walking-distance pages.
    g_Show_Ref_Distance = 1;
    g_Distance_Formula = 1;
    for (const int i : {0, 2}) {
        Forms::Form10().Combo3[i].setText(QStringLiteral("700"));
        Forms::Form10().Combo3[i + 1].setText(QStringLiteral("400"));
    }
    Forms::Form10().Combo7[0].setText(QStringLiteral("4"));
    Forms::Form10().Combo7[1].setText(QStringLiteral("8"));
    g_Show_Recovery_Markers = 1;
    Module1::Settings_File_Put();
    main.Label2->setCaption(QStringLiteral("100"));
    main.Label1->setCaption(QStringLiteral("80"));
    main.Label9->setCaption(QStringLiteral("150"));
    main.Label10->setCaption(QStringLiteral("50"));
    Module1::kensa_File_Show();
    main.Grid_Mouse_Y = main.vsFlexGrid2->rowHeight(0) + 1;
    main.vsFlexGrid2->setRow(1);
    main.vsFlexGrid2->setCol(kSavedGraphColumn);
    main.vsFlexGrid2_Row_Press(1, 0, 0, 0);
    main.vsFlexGrid2_Row_Open();
}

void historyShotCompare(Form2& main) {
    main.SSTab2->setTab(kPastListPage);
    main.Command9_Click(1);
    for (int row = 1; row <= 3; ++row) {
        main.vsFlexGrid1_MouseMove(0, 0, 100, main.vsFlexGrid1->rowHeight(0) + 100);
        main.vsFlexGrid1->setRow(row);
        main.vsFlexGrid1_Row_Click();
    }
}

}  // namespace

bool shootHistoryPage(const QString& pngPath, int screenMode, const QString& page) {
    windowshot::startProgram(screenMode);
    historyShotFolder();
    Form11& launcher = Forms::Form11();
    launcher.SSPanel1_Click(kPageOneToPageTwo);
    Form2& main = Forms::Form2();
    const bool evaluation = page.startsWith(QStringLiteral("eval"));
    const bool lapAlone = page == QStringLiteral("lap");
    const bool compare = page == QStringLiteral("comparelist") || evaluation;
    bool saved = false;
    windowshot::whenShown(main, [&] {
        historyShotOpen(main);
        if (lapAlone) {
            main.SSPanel10_Click(0);
            main.SSTab2->setTab(kLapPage);
        } else if (compare) {
            main.SSPanel10_Click(0);
            historyShotCompare(main);
            if (evaluation) {
                main.SSTab2->setTab(page.mid(4).toInt());
            }
        } else {
            main.SSPanel10_Click(kHistoryPageItem);
            main.SSPanel17_Click(0);
            main.SSCommand1_Click(kFileOperations);
        }
        saved = windowshot::saveScreen(pngPath);
    });
    launcher.SSPanel1_Click(compare || lapAlone ? kEvaluationPageItem : kHistoryPageItem);
    return saved;
}
