#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>

#include "ClinicParameters.h"
#include "DayLongRecRoads.h"
#include "DayRoads.h"
#include "DayRtRoads.h"
#include "FolderSnapshot.h"
#include "MemoryDevice.h"
#include "NoninDump.h"
#include "StoredFields.h"
#include "StoredWalkTest.h"
#include "TestFolder.h"
#include "WidgetTree.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "platform/CredentialStore.h"
#include "platform/Dora.h"
#include "platform/MsgBox.h"
#include "platform/Sound.h"
#include "store/SampleFile.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

// The same end state reached two ways: in a fresh program, and after a day of other operations
// in the same program run. Each run is a process of its own (the windows and the program-wide
// records live as long as the process), started from the test below; it writes the widget tree
// of its shown windows and the files the operation changed, and the test compares the two runs.
// The fresh program starts on the files the day left, so that the lists of stored tests agree
// and only what the running program kept from the day can tell the two apart.
namespace {

// The day before the operation: patients of the other sex and era than the operation's own,
// and their tests.
const road::Patient kDayPatient{"D41", "朝日 花子", "平成", "5", "8", "20", "158", "52", true};
const road::Patient kOperationPatient{"K12", "夕野 一郎", "昭和", "25", "3",
                                      "4",   "171",       "66",   false};

// The day's patient's test of an earlier visit, in the folder before the day.
const QString kEarlierVisitKey = QStringLiteral("20260415100000");
const QString kEarlierVisitBase = kDayPatient.name + u'-' + kEarlierVisitKey;

constexpr int kClinicMasterVolume = 40000;

const QString kRunCase = QStringLiteral("PEDION_PATH_CASE");
const QString kRunPrelude = QStringLiteral("PEDION_PATH_PRELUDE");
const QString kRunOut = QStringLiteral("PEDION_PATH_OUT");
// The folder the day's run leaves for the fresh one: the program folder's files as the operation
// found them, and the clock's time then.
const QString kRunSeed = QStringLiteral("PEDION_PATH_SEED");
const QString kSeedFiles = QStringLiteral("/seed/files");
const QString kSeedClock = QStringLiteral("/seed/clock");

// The samples of a walk by the sample the measurement is at: a rest at 97/70, then from the
// walk start (3 minutes of rest) 93 or 94 at 100 with a dip to 88/125.
std::pair<int, int> operationShape(int n) {
    if (n < 180) {
        return {97, 70};
    }
    return n == 200 ? std::pair{88, 125} : std::pair{93 + n % 2, 100};
}
std::pair<int, int> dayShape(int n) {
    return n < 180 ? std::pair{95, 80} : std::pair{90, 110};
}

// What a run is given to drive: the clock, the device link and the driver.
struct DayRun {
    platform::VirtualClock& clock;
    oxisim::PtyPair& link;
    road::Driver& road;
    std::unique_ptr<road::LiveStream> stream;
    std::unique_ptr<oxisim::MemoryDevice> memory;
    // The answers to the program's system boxes an operation chooses itself.
    std::unique_ptr<platform::MsgBoxResponder> boxes;
};

// A recording of the oximeter's memory: `count` samples at 2 s from `start`, the values counting
// from `base`.
oxisim::DumpRecording memoryRecording(const QDateTime& start, int count, int base) {
    QList<oxisim::DumpSample> samples;
    for (int i = 0; i < count; ++i) {
        samples.append({base + i % 10, 60 + i % 40});
    }
    return {2, start, samples};
}

// The oximeter's memory in place of its live stream, holding `recordings`.
void memoryOn(DayRun& run, const QList<oxisim::DumpRecording>& recordings) {
    run.road.then("memory on", [&run, recordings] {
        run.stream.reset();
        run.memory = std::make_unique<oxisim::MemoryDevice>(
            run.link, oxisim::wristOxDump(recordings), oxisim::MemoryDevice::Trigger::Nonin);
        run.memory->setChunks(2048, 0);
    });
}

void memoryOn(DayRun& run, const QDateTime& start, int count, int base) {
    memoryOn(run, {memoryRecording(start, count, base)});
}

const QDateTime kOperationRecording(QDate(2026, 5, 30), QTime(9, 0, 0));
const QDateTime kDayRecording(QDate(2026, 5, 28), QTime(14, 0, 0));

void downloadOperation(DayRun& run) {
    memoryOn(run, kOperationRecording, 900, 88);
    road::downloadFirstRecording(run.road, run.memory);
}

// Two recordings of the memory linked in the download window and the patient's name typed in
// the main window; its "保 存" saves each recording as a test of its own, as the clinician
// answers the save's questions.
void eachSaveOperation(DayRun& run) {
    memoryOn(run, {memoryRecording(kOperationRecording, 300, 88),
                   memoryRecording(kOperationRecording.addSecs(3600), 240, 91)});
    run.road.then("answers", [&run] {
        run.boxes =
            std::make_unique<platform::MsgBoxResponder>([](const platform::MsgBoxRequest& request) {
                switch (request.buttons & 7) {
                    case platform::vbYesNoCancel:
                        return platform::vbNo;
                    case platform::vbYesNo:
                        return platform::vbYes;
                    default:
                        return platform::vbOK;
                }
            });
    });
    road::downloadLinked(run.road, run.memory, 2);
    run.road.then("検査データ", [] {
        // Closing the download window gives the keyboard back to the window under it, as the
        // window system does; the test platform leaves no window active.
        QApplication::setActiveWindow(&Forms::Form2());
        road::press(Forms::Form2().SSPanel10[road::kTabTestData]);
    });
    run.road.then(
        "name", [] { return Forms::Form2().testData().Text2[1].isVisible(); },
        [] {
            Form2& f = Forms::Form2();
            testsupport::click(f.testData().Text2[1]);
            testsupport::typeByInputMethod(f.testData().Text2[1], kOperationPatient.name);
        });
    run.road.pause(300);
    run.road.then("保 存",
                  [] { road::press(Forms::Form2().testData().Command4[road::kTestDataSave]); });
    run.road.pause(1000);
}

// A downloaded recording saved from the test-data page under its number, then saved again under
// the name of the patient whose test the day opened last; the history list shown after.
void downloadSavedAgainOperation(DayRun& run) {
    downloadOperation(run);
    run.road.then("検査データ", [] {
        QApplication::setActiveWindow(&Forms::Form2());
        road::press(Forms::Form2().SSPanel10[road::kTabTestData]);
    });
    run.road.then(
        "save button", [] { return Forms::Form2().testData().Text2[1].isVisible(); },
        [] { road::press(Forms::Form2().testData().Command4[road::kTestDataSave]); });
    run.road.pause(1000);
    run.road.then("name", [] {
        // The save's boxes gave the keyboard back to the window under them, as the window
        // system does.
        QApplication::setActiveWindow(&Forms::Form2());
        Form2& f = Forms::Form2();
        testsupport::click(f.testData().Text2[1]);
        // The number the first save wrote into the box is deleted key by key.
        testsupport::pressKey(Qt::Key_End);
        for (qsizetype n = f.testData().Text2[1].text().size(); n > 0; --n) {
            testsupport::pressKey(Qt::Key_Backspace);
        }
        testsupport::typeByInputMethod(f.testData().Text2[1], kDayPatient.name);
    });
    run.road.pause(300);
    run.road.then("保 存 again",
                  [] { road::press(Forms::Form2().testData().Command4[road::kTestDataSave]); });
    run.road.pause(1000);
    run.road.then("検査履歴リスト",
                  [] { road::press(Forms::Form2().SSPanel10[road::kTabHistory]); });
    run.road.then(
        "history page", [] { return Forms::Form2().SSTab1->tab() == 2; }, [] {});
}

// On the shown recording: the walk-test graph made with its walk start at sample `walkStart`,
// left unsaved.
void makeGraph(road::Driver& road, int walkStart) {
    road.then("graph source", [] { road::press(Forms::Form2().graph().Option1[0]); });
    road.pause(300);
    road.then("開 始", [] { road::press(*Forms::Form2().graph().SSCommand11); });
    road.pause(500);
    road.then("walk start", [walkStart] { road::pressGraphAt(walkStart); });
    road.pause(1000);
}

// The history list's row of the stored test `base`.
int historyRowOf(const QString& base) {
    const std::vector<QString>& names = Forms::Form2().history().History_Base_Names;
    const auto at = std::find(names.begin(), names.end(), base);
    return at == names.end() ? 0 : int(at - names.begin()) + 1;
}

// The history list's row of the newest stored test.
int newestHistoryRow() {
    const QStringList kpf =
        QDir(QStringLiteral("data")).entryList({QStringLiteral("*.KPF")}, QDir::Files, QDir::Time);
    const std::vector<QString>& names = Forms::Form2().history().History_Base_Names;
    for (std::size_t r = 0; r < names.size(); ++r) {
        if (!kpf.isEmpty() && names[r] + QStringLiteral(".KPF") == kpf.front()) {
            return int(r) + 1;
        }
    }
    return 0;
}

// One case of the table: the operation, walked from the launcher's navigator, the fields of the
// stored record that its clock makes (masked like the keys and the save date), and what the day
// does last on the main window before it is left, for an operation that meets it;
// and what the day does last after it has left the main window, beyond what it does for every
// case.
struct PathCase {
    const char* name;
    std::function<void(DayRun&)> operation;
    QStringList clockFields;
    std::function<void(DayRun&)> dayEnd = {};
    std::function<void(DayRun&)> afterDay = {};
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

const QStringList kLiveClockFields{"Test_Date",
                                   "End_Date",
                                   "Start_Time",
                                   "End_Time",
                                   "Walk_Start_Clock",
                                   "Walk_Start_Text",
                                   "Walk_Stop_Text",
                                   "Graph_Date",
                                   "RT_Test_Date",
                                   "RT_Rest_Start_Time",
                                   "RT_Walk_Start_Time",
                                   "RT_Walk_End_Time",
                                   "RT_Continued_End_Time",
                                   "RT_Last_Tick_Time"};

void walkOperationTest(DayRun& run, const road::Walk& walk) {
    road::registerPatient(run.road, kOperationPatient);
    run.road.then("oximeter on", [&run] {
        run.stream = std::make_unique<road::LiveStream>(run.link, run.road, operationShape);
    });
    road::liveWalk(run.road, run.clock, kOperationPatient.name, walk);
}

// The RT capture's record: the run's clock times and its summary's.
const QStringList kRtClockFields{"Test_Date",          "End_Date",         "Start_Time",
                                 "End_Time",           "RT_Test_Date",     "RT_Rest_Start_Time",
                                 "RT_Walk_Start_Time", "RT_Walk_End_Time", "RT_Continued_End_Time",
                                 "RT_Last_Tick_Time",  "RT_Patient_File",  "RT_Summary_Text"};

// A downloaded recording is named by its number among the day's downloads ("No_1", "No_2").
const QStringList kDownloadFields{"Patient_Name", "Graph_Date"};

// A night of the day's patient stored the evening before, which the long-recording window lists:
// 3 h 20 min at 4 s from 22:10:00, four clock hours, SpO2 96 with a dip to 86 every ten minutes
// and a pulse rate of 64 to 79.
const QString kDayPatientNightKey = QStringLiteral("20260527221000");

void writeDayPatientNight() {
    constexpr int kSamples = 3000;
    std::vector<store::Sample_Record> rows;
    for (int i = 0; i < kSamples; ++i) {
        store::Sample_Record s;
        s.Spo2 = qint16(i % 150 < 10 ? 86 : 96);
        s.Pulse = qint16(64 + i % 16);
        s.Time = platform::dora::Num2Time((22 * 3600 + 10 * 60 + 4 * i) % 86400);
        s.Last_Index = kSamples - 1;
        rows.push_back(s);
    }
    store::Test_Record r;
    r.Patient_Name = kDayPatient.name;
    r.Patient_ID = kDayPatient.id;
    r.Sex = 1;
    r.Reception_Date = r.Test_Date = r.Graph_Date = QStringLiteral("2026/05/27");
    r.End_Date = QStringLiteral("2026/05/28");
    r.Start_Time = QStringLiteral("22:10:00");
    r.End_Time = rows.back().Time;
    r.Measure_Time = QStringLiteral("03:19:56");
    r.Interval_Sec = 4;
    r.File_Key = store::fileKeyNumber(kDayPatientNightKey);
    r.Sample_Count = kSamples - 1;
    const QString folder = QDir::currentPath() + QStringLiteral("/data/");
    const QString base = store::testBaseName(r.Patient_Name, kDayPatientNightKey);
    ASSERT_TRUE(
        store::writeTestPair(store::sampleFilePath(folder, base), store::encodeSampleFile(rows),
                             store::recordFilePath(folder, base), store::encodeTestRecord(r)));
}

// The night opened in the long-recording window, read at its cursor and on its hourly strips, and
// the window left; a later opening there shows its own recording alone.
void nightInLongRecording(DayRun& run) {
    run.road.then("night stored", [] { writeDayPatientNight(); });
    road::enterLongRecording(run.road);
    road::openLongRecRow(run.road, [] {
        return road::longRecRowOf(store::testBaseName(kDayPatient.name, kDayPatientNightKey));
    });
    road::stepLongRecCursor(run.road);
    road::showHourlyStrips(run.road);
    road::closeHourlyStrips(run.road);
    road::leaveLongRecording(run.road);
}

void earlierVisitInLongRecording(DayRun& run) {
    road::enterLongRecording(run.road);
    road::openLongRecRow(run.road, [] { return road::longRecRowOf(kEarlierVisitBase); });
}

const std::vector<PathCase>& pathCases() {
    static const std::vector<PathCase> cases{
        {"Registration",
         [](DayRun& run) { road::registerPatient(run.road, kOperationPatient); },
         {}},
        {"LiveSave",
         [](DayRun& run) {
             walkOperationTest(run, {{200, 230},
                                     250,
                                     QStringLiteral("7"),
                                     {{QStringLiteral("3"), QStringLiteral("5")}}});
         },
         kLiveClockFields},
        {"LiveSaveAfterAutomaticScale",
         [](DayRun& run) {
             walkOperationTest(run, {{200, 230},
                                     250,
                                     QStringLiteral("7"),
                                     {{QStringLiteral("3"), QStringLiteral("5")}}});
         },
         kLiveClockFields,
         [](DayRun& run) {
             road::makeAndSaveGraph(run.road, 200);
             run.road.then("自動 スケール", [] { road::press(Forms::Form2().SSCommand6[0]); });
             run.road.pause(1000);
         }},
        {"LiveSaveWithoutLaps",
         [](DayRun& run) {
             walkOperationTest(run, {{}, 250, {}});
         },
         kLiveClockFields},
        {"HistoryListAfterLiveSave",
         [](DayRun& run) {
             walkOperationTest(run, {{200, 230},
                                     250,
                                     QStringLiteral("7"),
                                     {{QStringLiteral("3"), QStringLiteral("5")}}});
             road::enterMainWindow(run.road);
         },
         kLiveClockFields},
        {"DownloadSave", downloadOperation, kDownloadFields},
        {"DownloadAfterWholeSpanView", downloadOperation, kDownloadFields,
         [](DayRun& run) {
             road::makeAndSaveGraph(run.road, 200);
             run.road.then("全スパン グラフ", [] { road::press(Forms::Form2().SSCommand6[4]); });
             run.road.pause(1000);
         }},
        {"DownloadWholeSpanView",
         [](DayRun& run) {
             downloadOperation(run);
             makeGraph(run.road, 300);
             run.road.then("全スパン グラフ", [] { road::press(Forms::Form2().SSCommand6[4]); });
             run.road.pause(1000);
         },
         kDownloadFields},
        {"DownloadSavedAgain", downloadSavedAgainOperation, kDownloadFields},
        {"DownloadGraphAfterCommentedTest",
         [](DayRun& run) {
             downloadOperation(run);
             road::makeAndSaveGraph(run.road, 300);
         },
         kDownloadFields,
         [](DayRun& run) {
             road::openFromHistory(run.road, [] { return historyRowOf(kEarlierVisitBase); });
         }},
        {"MainWindowSave",
         [](DayRun& run) {
             downloadOperation(run);
             road::makeAndSaveGraph(run.road, 300);
         },
         kDownloadFields},
        {"OpenFromHistoryList",
         [](DayRun& run) {
             downloadOperation(run);
             road::makeAndSaveGraph(run.road, 300);
             road::leaveMainWindow(run.road);
             run.road.then("navigator", road::launcherIdle,
                           [] { road::press(Forms::Form11().SSPanel11[road::kNavigatorHistory]); });
             run.road.then(
                 "main window", [] { return Forms::Form2().isModalShown(); }, [] {});
             road::openFromHistory(run.road, newestHistoryRow);
         },
         kDownloadFields},
        {"OpenFromHistoryListAfterCursorRead",
         [](DayRun& run) {
             run.road.then("navigator", road::launcherIdle,
                           [] { road::press(Forms::Form11().SSPanel11[road::kNavigatorHistory]); });
             run.road.then(
                 "main window", [] { return Forms::Form2().isModalShown(); }, [] {});
             road::openFromHistory(run.road, [] { return historyRowOf(kEarlierVisitBase); });
         },
         {},
         [](DayRun& run) {
             road::makeAndSaveGraph(run.road, 200);
             run.road.then("cursor step", [] { road::press(Forms::Form2().graph().Command12[2]); });
             run.road.pause(1000);
         }},
        {"HistoryListAfterRtSave",
         [](DayRun& run) {
             road::rtCaptureRun(run.road, run.clock, kOperationPatient, {190, 230, 270}, 300,
                                QStringLiteral("12"));
             road::closeRtWindow(run.road);
             road::enterMainWindow(run.road);
         },
         kRtClockFields,
         [](DayRun& run) {
             road::openFromHistory(run.road, [] { return historyRowOf(kEarlierVisitBase); });
         }},
        {"RecoveryEdit",
         [](DayRun& run) {
             run.road.then("navigator", road::launcherIdle,
                           [] { road::press(Forms::Form11().SSPanel11[road::kNavigatorHistory]); });
             run.road.then(
                 "main window", [] { return Forms::Form2().isModalShown(); }, [] {});
             road::openFromHistory(run.road, [] { return historyRowOf(kEarlierVisitBase); });
             road::editRecoveryTime(run.road, QStringLiteral("130"));
         },
         {}},
        {"EachSave", eachSaveOperation, {}},
        {"RtSave",
         [](DayRun& run) {
             road::rtCaptureRun(run.road, run.clock, kOperationPatient, {190, 230, 270}, 300,
                                QStringLiteral("12"));
         },
         kRtClockFields},
        {"OpenFromLongRecordingList",
         [](DayRun& run) {
             road::enterLongRecording(run.road);
             road::openLongRecRow(run.road, 1);
         },
         {}},
        {"LongRecordingSave",
         [](DayRun& run) {
             memoryOn(run, kOperationRecording, 900, 88);
             road::enterLongRecording(run.road);
             road::downloadIntoLongRecording(run.road, run.memory, kOperationPatient);
         },
         {}},
        {"OpenAnotherLongRecording", earlierVisitInLongRecording, {}, {}, nightInLongRecording},
        {"LongRecordingHourlyStrips",
         [](DayRun& run) {
             earlierVisitInLongRecording(run);
             road::showHourlyStrips(run.road);
         },
         {},
         {},
         nightInLongRecording},
    };
    return cases;
}

// The day's patient's test of an earlier visit, stored with its walk-test graph: 3-6-3 at 1 s
// from 10:00:00, the walk from sample 180.
void writeEarlierVisit() {
    road::StoredWalkTest visit = road::storedWalkTest(
        kDayPatient.name, kDayPatient.id, kEarlierVisitKey, QStringLiteral("2026/04/15"));
    visit.record.Sex = 1;
    visit.record.Walk_Distance = QStringLiteral("380");
    visit.record.Comment = QStringLiteral("階段で息切れ");
    ASSERT_TRUE(road::writeStoredWalkTest(visit, kEarlierVisitKey));
}

// The day's other operations: a registration of a patient of the other sex and era, a live test
// with laps, a remainder and Borg values, that test opened and compared with the patient's
// earlier visit, the long-recording window opened and closed, a download saved, and what the
// case adds on the main window before it is left.
void dayPrelude(DayRun& run, const PathCase& c) {
    road::registerPatient(run.road, kDayPatient);
    run.road.then("oximeter on", [&run] {
        run.stream = std::make_unique<road::LiveStream>(run.link, run.road, dayShape);
    });
    road::liveWalk(run.road, run.clock, kDayPatient.name,
                   {{190, 205, 220}, 260, "35", {{QStringLiteral("4"), QStringLiteral("6")}}});
    run.road.then("navigator", road::launcherIdle,
                  [] { road::press(Forms::Form11().SSPanel11[road::kNavigatorHistory]); });
    run.road.then(
        "main window", [] { return Forms::Form2().isModalShown(); }, [] {});
    road::openFromHistory(run.road, newestHistoryRow);
    road::compareWithFirstPastTest(run.road);
    road::leaveMainWindow(run.road);
    road::visitLongRecording(run.road);
    memoryOn(run, kDayRecording, 600, 90);
    road::downloadFirstRecording(run.road, run.memory);
    if (c.dayEnd) {
        c.dayEnd(run);
    }
    road::leaveMainWindow(run.road);
    run.road.then("memory off", [&run] { run.memory.reset(); });
}

// What names a run's own save: the download's number and a test's key (its save time).
QString runNamesMasked(QString text) {
    static const QRegularExpression number(QStringLiteral("No_\\d+"));
    static const QRegularExpression key(QStringLiteral("\\b20\\d{12}\\b"));
    return text.replace(number, QStringLiteral("No_<n>")).replace(key, QStringLiteral("<key>"));
}

// A file name with its test's key masked: "name-20260601090000.KPF" reads "name-<key>.KPF".
QString maskedName(const QString& path) {
    static const QRegularExpression key(QStringLiteral("-\\d{14}(\\.|$)"));
    QString masked = path;
    return runNamesMasked(masked.replace(key, QStringLiteral("-<key>\\1")));
}

const QStringList kKeyFields{"File_Key", "Past_File_Key", "RT_File_Key", "Reception_Date"};

// The first difference of two runs' copies of one file, read by its record layout.
QString firstFileDifference(const QString& name, const QByteArray& a, const QByteArray& b,
                            const QStringList& clockFields) {
    QList<testsupport::FieldDifference> differences;
    if (name.endsWith(QStringLiteral(".KPF"), Qt::CaseInsensitive)) {
        differences = testsupport::testRecordDifferences(
            store::decodeTestRecord(a), store::decodeTestRecord(b), kKeyFields + clockFields);
    } else if (name.endsWith(QStringLiteral(".KDF"), Qt::CaseInsensitive)) {
        differences = testsupport::sampleDifferences(
            store::decodeSampleFile(a), store::decodeSampleFile(b), !clockFields.isEmpty());
    } else {
        // Another file (the RT capture's summary) byte by byte, its times of day masked.
        static const QRegularExpression clock(QStringLiteral("\\d\\d:\\d\\d:\\d\\d"));
        const QString x = QString::fromLatin1(a).replace(clock, QStringLiteral("hh:mm:ss"));
        const QString y = QString::fromLatin1(b).replace(clock, QStringLiteral("hh:mm:ss"));
        qsizetype at = 0;
        while (at < x.size() && at < y.size() && x[at] == y[at]) {
            ++at;
        }
        if (x != y) {
            differences.append({QStringLiteral("byte %1").arg(at), x.mid(at, 40).toLatin1(),
                                y.mid(at, 40).toLatin1()});
        }
    }
    if (differences.isEmpty()) {
        return {};
    }
    const testsupport::FieldDifference& d = differences.front();
    return QStringLiteral("%1: %2 fresh %3, after the day %4 (%5 fields differ)")
        .arg(name, d.field, d.first, d.second)
        .arg(differences.size());
}

// The lines of the widgets that hold line `at` of a dump, outermost first.
QString enclosingLines(const QStringList& tree, qsizetype at) {
    const auto depth = [](const QString& line) {
        qsizetype n = 0;
        while (n < line.size() && line[n] == u' ') {
            ++n;
        }
        return n;
    };
    QStringList outer;
    qsizetype inside = depth(tree.value(at));
    for (qsizetype i = at - 1; i >= 0 && inside > 0; --i) {
        if (depth(tree[i]) < inside) {
            outer.prepend(tree[i]);
            inside = depth(tree[i]);
        }
    }
    return outer.join(u'\n');
}

const PathCase* caseNamed(const QString& name) {
    for (const PathCase& c : pathCases()) {
        if (name == QLatin1String(c.name)) {
            return &c;
        }
    }
    return nullptr;
}

// One run, in the process the test below starts: the program's start-up, the day when asked,
// the operation; then the shown windows' widget tree and the files the operation changed.
TEST(PathRun, DISABLED_One) {
    const PathCase* c = caseNamed(qEnvironmentVariable(kRunCase.toLatin1()));
    ASSERT_NE(c, nullptr);
    const bool prelude = qEnvironmentVariable(kRunPrelude.toLatin1()) == QStringLiteral("1");
    const QString out = qEnvironmentVariable(kRunOut.toLatin1());
    const QString seed = qEnvironmentVariable(kRunSeed.toLatin1());
    QDateTime start(QDate(2026, 6, 1), QTime(8, 30, 0));
    if (!seed.isEmpty()) {
        for (const auto& [name, bytes] : testsupport::folderFiles(seed + kSeedFiles)) {
            testsupport::writeProgramFile(name, bytes);
        }
        // The operation starts when the day's did, after the program's start-up.
        start = QDateTime::fromString(QString::fromLatin1(testsupport::readFile(seed + kSeedClock)),
                                      Qt::ISODateWithMs)
                    .addMSecs(-road::kStartUpMs);
        ASSERT_TRUE(start.isValid());
    }
    oxisim::PtyPair link;
    testsupport::writeProgramFile("ComPorts.ini", ("COM3=" + link.devicePath() + "\n").toUtf8());
    // The clinic asks for the legs' Borg rating in every walk minute as well as the chest's.
    testsupport::chooseParameters([](store::Param_Record& p) { p.Borg_Legs_Mode = 0; });
    platform::VirtualClock& clock = road::startProgram(start);
    road::Driver driver(clock);
    // The day goes by at five times the usual pace, so that each case keeps well under a minute;
    // the live stream still holds the clock until the program has read each frame.
    driver.msPerTick = 100;
    DayRun run{clock, link, driver, nullptr, nullptr, nullptr};
    if (prelude) {
        writeEarlierVisit();
        dayPrelude(run, *c);
        if (c->afterDay) {
            c->afterDay(run);
        }
    }
    testsupport::FolderFiles before;
    QDateTime started;
    driver.then("operation", [&] {
        // The PC's master volume, which each of the program's prompts sets to its own volume
        // and the RT-capture window shows, as the clinic left it, in both runs.
        platform::Sound::setMasterVolume(kClinicMasterVolume);
        before = testsupport::folderFiles(QStringLiteral("."));
        started = clock.now();
        if (prelude) {
            for (const auto& [name, bytes] : before) {
                testsupport::writeFile(out + kSeedFiles + u'/' + name, bytes);
            }
            testsupport::writeFile(out + kSeedClock,
                                   started.toString(Qt::ISODateWithMs).toLatin1());
        }
    });
    c->operation(run);
    driver.pause(1000);
    driver.then("end state", [&] {
        const QString tree =
            reach::dumpWidgetTrees(reach::DumpDetail::Values, {started, clock.now()});
        testsupport::writeFile(out + QStringLiteral("/tree.txt"), tree.toUtf8());
        const testsupport::FolderFiles after = testsupport::folderFiles(QStringLiteral("."));
        for (const QString& changed : testsupport::changedFiles(before, after)) {
            const auto now = after.find(changed);
            testsupport::writeFile(out + QStringLiteral("/files/") + maskedName(changed),
                                   now == after.end() ? QByteArray("<removed>") : now->second);
        }
    });
    const bool walked = driver.run(120000);
    QStringList seen;
    for (const road::Seen& box : driver.seen) {
        seen << box.window + u'|' + box.caption + u'|' + box.text;
    }
    ASSERT_TRUE(walked) << driver.stuckAt().toStdString() << "\n" << seen.join(u'\n').toStdString();
}

// Starts one run of the case and returns its output folder's path; the run's own failure ends
// the test.
class PathIndependence : public testing::TestWithParam<PathCase> {
protected:
    std::unique_ptr<QProcess> startRun(bool prelude, const QString& out, const QString& seed) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kRunCase, QLatin1String(GetParam().name));
        env.insert(kRunPrelude, prelude ? QStringLiteral("1") : QStringLiteral("0"));
        env.insert(kRunOut, out);
        env.insert(kRunSeed, seed);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_also_run_disabled_tests"),
                        QStringLiteral("--gtest_filter=PathRun.DISABLED_One")});
        return process;
    }
    static QStringList filesOf(const QString& out) {
        QStringList names;
        for (const auto& [name, bytes] : testsupport::folderFiles(out + QStringLiteral("/files"))) {
            names << name;
        }
        return names;
    }
};

TEST_P(PathIndependence, TheSameOperationAfterADayShowsAndStoresTheSame) {
    const PathCase& c = GetParam();
    QTemporaryDir fresh;
    QTemporaryDir day;
    // The day first: the fresh program starts on the files the day left, so that only what the
    // day left in the running program can tell the two apart.
    for (const auto& [out, prelude, what] : {std::tuple{day.path(), true, "after the day"},
                                             std::tuple{fresh.path(), false, "fresh"}}) {
        std::unique_ptr<QProcess> run = startRun(prelude, out, prelude ? QString() : day.path());
        if (!run->waitForFinished(240000)) {
            run->kill();
            run->waitForFinished();
            FAIL() << what << " run did not end:\n" << run->readAll().toStdString();
        }
        ASSERT_EQ(run->exitCode(), 0) << what << " run failed:\n" << run->readAll().toStdString();
    }

    // The widget trees: the first line that differs, with the widgets it lies in.
    const QStringList treeA =
        runNamesMasked(QString::fromUtf8(testsupport::readFile(fresh.path() + "/tree.txt")))
            .split(u'\n');
    const QStringList treeB =
        runNamesMasked(QString::fromUtf8(testsupport::readFile(day.path() + "/tree.txt")))
            .split(u'\n');
    ASSERT_GT(treeA.size(), 1);
    for (qsizetype i = 0; i < std::max(treeA.size(), treeB.size()); ++i) {
        if (treeA.value(i) != treeB.value(i)) {
            ADD_FAILURE() << "widget tree line " << i << " in\n"
                          << enclosingLines(treeA, i).toStdString()
                          << "\n fresh:     " << treeA.value(i).toStdString()
                          << "\n after day: " << treeB.value(i).toStdString();
            break;
        }
    }

    // The files the operation changed, field by field.
    const QStringList filesA = filesOf(fresh.path());
    EXPECT_EQ(filesA, filesOf(day.path()));
    for (const QString& name : filesA) {
        const QString difference = firstFileDifference(
            name, testsupport::readFile(fresh.path() + "/files/" + name),
            testsupport::readFile(day.path() + "/files/" + name), c.clockFields);
        EXPECT_TRUE(difference.isEmpty()) << difference.toStdString();
    }
}

// CTest runs each case as a test of its own, side by side (tests/SuiteList.cmake).
INSTANTIATE_TEST_SUITE_P(Day, PathIndependence, testing::ValuesIn(pathCases()),
                         [](const testing::TestParamInfo<PathCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
