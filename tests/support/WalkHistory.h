#pragma once

#include <QDir>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "platform/Dora.h"
#include "settings/Form10.h"
#include "settings/ParamSave.h"
#include "store/SampleFile.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

// Four six-minute walk tests of one patient in the data folder, as a clinic collects them over a
// year, with the settings of the evaluation pages: for the screenshots and the report tests.
namespace testsupport {

// A 3-6-3 minute test at 1 s with its walk-test window from the first sample.
constexpr int kWalkHistorySamples = 720;
constexpr int kWalkHistoryLaps = 12;

struct WalkHistoryTest {
    const char* date;
    qint64 key;
    int drop;
    const char* distance;
};

// The tests, newest first: the deeper the drop, the shorter the walk.
inline constexpr std::array<WalkHistoryTest, 4> kWalkHistory = {{
    {"2026/11/30", 20261130100000, 4, "455"},
    {"2026/08/24", 20260824100000, 6, "430"},
    {"2026/05/18", 20260518100000, 8, "410"},
    {"2026/02/09", 20260209100000, 10, "385"},
}};

// What a test may hold beyond the history's own: its course and its patient's name.
struct WalkHistoryCourse {
    const char* lapLength = "30";
    const char* patient = "山田 太郎";
};

// The patient of every test of the history, as its records hold it.
struct WalkHistoryPatient {
    const char* id = "1024";
    int sex = 1;
    const char* height = "168";
    const char* weight = "62";
    const char* age = "71";
    const char* doctor = "佐藤";
    const char* therapist = "鈴木";
};
inline constexpr WalkHistoryPatient kWalkHistoryPatient{};

inline QString walkHistoryBase(const WalkHistoryTest& t, const WalkHistoryCourse& c = {}) {
    return store::testBaseName(QString::fromUtf8(c.patient), QString::number(t.key));
}

// Twelve laps of 30 m, slower as the walk goes on and the deeper the drop.
inline int walkHistoryLapSeconds(const WalkHistoryTest& t, int lap) {
    return 24 + t.drop + lap / 3 + (lap % 2);
}

inline void writeWalkHistoryTest(const WalkHistoryTest& t, const WalkHistoryCourse& c = {}) {
    std::vector<store::Sample_Record> rows;
    for (int i = 0; i < kWalkHistorySamples; ++i) {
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
        s.Last_Index = kWalkHistorySamples - 1;
        rows.push_back(s);
    }
    store::Test_Record r;
    r.Patient_Name = QString::fromUtf8(c.patient);
    const WalkHistoryPatient& p = kWalkHistoryPatient;
    r.Patient_ID = QString::fromUtf8(p.id);
    r.Sex = qint16(p.sex);
    r.Height = QString::fromUtf8(p.height);
    r.Weight = QString::fromUtf8(p.weight);
    r.Age = QString::fromUtf8(p.age);
    r.Doctor = QString::fromUtf8(p.doctor);
    r.Therapist = QString::fromUtf8(p.therapist);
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
    r.Sample_Count = kWalkHistorySamples - 1;
    r.Lap_Length = QString::fromUtf8(c.lapLength);
    const std::array<QString*, 30> laps = store::lapTimeTexts(r);
    for (int lap = 0; lap < kWalkHistoryLaps; ++lap) {
        *laps[std::size_t(lap)] =
            QStringLiteral("00分%1秒").arg(walkHistoryLapSeconds(t, lap), 2, 10, QLatin1Char('0'));
    }
    r.Borg_Chest[75] = 21;
    const QString base = walkHistoryBase(t, c);
    store::writeTestPair(store::sampleFilePath(g_Data_Folder, base), store::encodeSampleFile(rows),
                         store::recordFilePath(g_Data_Folder, base), store::encodeTestRecord(r));
}

inline void writeWalkHistory() {
    QDir().mkpath(g_Data_Folder);
    for (const WalkHistoryTest& t : kWalkHistory) {
        writeWalkHistoryTest(t);
    }
}

// The settings a clinic gives the evaluation pages, kept in the parameter file as the parameter
// window keeps them (an opening reads that file again): the standard scale of the graphs, the
// reference distance by height with its spread, the standard band of the walking-distance pages,
// the target heart-rate page's decline bands and the recovery markers.
inline void walkHistorySettings(Form2& main) {
    g_Std_Scale_Spo2_High = 100;
    g_Std_Scale_Spo2_Low = 80;
    g_Std_Scale_Pulse_High = 150;
    g_Std_Scale_Pulse_Low = 50;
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
    main.graph().Label2->setCaption(QStringLiteral("100"));
    main.graph().Label1->setCaption(QStringLiteral("80"));
    main.graph().Label9->setCaption(QStringLiteral("150"));
    main.graph().Label10->setCaption(QStringLiteral("50"));
}

}  // namespace testsupport
