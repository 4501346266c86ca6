#pragma once

// The main window's history list holding a stored 24-hour test (86,400 samples at 1 s), a
// 12-minute test and a second day, and their opening as a press on a row and a double click give
// it: what the hidden and the shown measures of the openings share.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "WrittenApart.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/TestDataPage.h"
#include "mainwindow/TestOpening.h"
#include "platform/Dora.h"
#include "platform/MsgBox.h"
#include "shell/Form11.h"
#include "store/SampleFile.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace benchsupport::history {

inline constexpr int kDaySamples = 86400;
// The window's pages: the graphs an opening shows, and the history list.
inline constexpr int kGraphPage = 1;
inline constexpr int kHistoryPage = 2;
inline const QString kDayName = QStringLiteral("終日");
inline const QString kDayKey = QStringLiteral("20200501000000");
inline constexpr int kShortSamples = 720;
inline const QString kShortName = QStringLiteral("十二分");
inline const QString kShortKey = QStringLiteral("20200502090000");
// A second day whose dips lie half an hour later, so that nothing worked out for the first one
// holds for it.
inline const QString kOtherDayName = QStringLiteral("別の日");
inline const QString kOtherDayKey = QStringLiteral("20200503000000");

// Closes whatever modal box the opening shows, keeping its title, so that a run never waits on
// a box nobody answers; a case that saw one reports it instead of a figure.
class BoxCloser {
public:
    BoxCloser() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                titles << box->windowTitle();
                box->close();
            }
        });
        m_timer.start(5);
    }
    // Calls of the system message box are answered as closed by their frame, without showing.
    platform::MsgBoxResponder system;
    QStringList titles;

    bool report(benchmark::State& state) const {
        QStringList all = titles;
        for (const platform::MsgBoxRequest& r : system.requests()) {
            all << r.title + u':' + r.prompt;
        }
        if (all.isEmpty()) {
            return true;
        }
        // The message is copied by the library.
        const std::string message = ("message box: " + all.join(u'|')).toStdString();
        state.SkipWithError(message.c_str());
        return false;
    }

private:
    QTimer m_timer;
};

// `samples` samples from 00:00:00, with a walk-like dip each hour from `dipMinute` on so the
// series is not flat.
inline void writeTest(const QString& name, const QString& key, int samples, int dipMinute = 3) {
    std::vector<store::Sample_Record> rows;
    rows.reserve(std::size_t(samples));
    for (int i = 0; i < samples; ++i) {
        const int minute = i / 60 % 60;
        store::Sample_Record s;
        const bool dip = minute >= dipMinute && minute < dipMinute + 6;
        s.Spo2 = qint16(dip ? 92 : 97);
        s.Pulse = qint16(dip ? 104 : 76);
        s.Time = platform::dora::Num2Time(i);
        s.Last_Index = samples - 1;
        rows.push_back(s);
    }
    store::Test_Record r;
    r.Patient_Name = name;
    r.Patient_ID = QStringLiteral("2400");
    r.Reception_Date = r.Test_Date = r.End_Date = QStringLiteral("2020/05/01");
    r.Start_Time = rows.front().Time;
    r.End_Time = rows.back().Time;
    r.Measure_Time = rows.back().Time;
    r.Interval_Sec = 1;
    r.Protocol_Code = QStringLiteral("363");
    r.Pre_Rest_Minutes = QStringLiteral("3");
    r.Walk_Minutes = QStringLiteral("6");
    r.Post_Rest_Minutes = QStringLiteral("3");
    r.File_Key = store::fileKeyNumber(key);
    r.Sample_Count = samples - 1;
    r.Borg_Chest[75] = 21;
    const QString base = store::testBaseName(r.Patient_Name, key);
    store::writeTestPair(store::sampleFilePath(g_Data_Folder, base), store::encodeSampleFile(rows),
                         store::recordFilePath(g_Data_Folder, base), store::encodeTestRecord(r));
}

inline QString dayBase() {
    return store::testBaseName(kDayName, kDayKey);
}

// The main window listing the tests, with no live test, patient panel or shown patient that
// would turn an opening into a take-over or refuse it, shown once as the program's start shows
// it (its first layout lays out the Borg tables for the settings' protocol). The tests are
// written by a run of `writingCase` (WrittenApart.h), a case that asks for this window first.
inline Form2& windowShownOnce(const char* writingCase) {
    // The writing run ends inside, before a folder of its own would be left behind.
    benchsupport::writeIfWritingRun([] {
        writeTest(kDayName, kDayKey, kDaySamples);
        writeTest(kShortName, kShortKey, kShortSamples);
        writeTest(kOtherDayName, kOtherDayKey, kDaySamples, 33);
    });
    static QTemporaryDir dir;
    // The windows make their data folders in the current one and take theirs from it.
    QDir::setCurrent(dir.path());
    // The launcher's first load resets the sampling interval; it belongs to the start, so it
    // comes before the main window and outside the measured opening.
    g_Test_File_Loaded = 0;
    Forms::Form11();
    Form2& f = benchsupport::quietMainWindow();
    // Written by another run, so that the first opening does not reuse the writing's memory.
    benchsupport::writeInOtherRun(writingCase);
    f.Frame4->setVisible(false);
    f.live().SSCommand2->setCaption(QStringLiteral("開 始"));
    f.Label23[5].setCaption(QString());
    g_File_Is_Pretest = 0;
    g_File_Is_Rt_Capture = 0;
    f.testData().Check_Set();
    Module1::kensa_File_Show();
    f.show();
    QApplication::processEvents();
    return f;
}

inline int rowOf(Form2& f, const QString& base) {
    for (int r = 1; r <= int(f.history().History_Base_Names.size()); ++r) {
        if (f.history().History_Base_Names[r - 1] == base) {
            return r;
        }
    }
    return 0;
}

// A press below the header band on `row`, then the double click's opening.
inline void openRow(Form2& f, int row) {
    f.Grid_Mouse_Y = f.history().vsFlexGrid2->rowHeight(0) + 1;
    f.history().vsFlexGrid2->setRow(row);
    f.history().vsFlexGrid2_Row_Press(1, 0, 0, 0);
    f.opening().vsFlexGrid2_Row_Open();
}

// Whether the window shows the test of `name` (any, when empty) of `samples` samples on its
// graph page, with the list ready for the next opening: an opening that stopped early would
// measure less than the whole routine.
inline bool showsTest(Form2& f, const QString& name, int samples) {
    return f.SSTab1->tab() == kGraphPage && g_Sample_Count == samples - 1 &&
           (name.isEmpty() || f.Label11[1].caption().endsWith(name)) &&
           f.history().vsFlexGrid2->enabled();
}

}  // namespace benchsupport::history
