#include <gtest/gtest.h>

#include <QDir>
#include <QTime>
#include <algorithm>
#include <memory>

#include "ClinicParameters.h"
#include "DayLongRecRoads.h"
#include "DayRoads.h"
#include "DayRtRoads.h"
#include "HistoryFolder.h"
#include "MemoryDevice.h"
#include "NoninDump.h"
#include "StoredFields.h"
#include "TestFolder.h"
#include "graphs/GraphPanel.h"
#include "platform/CredentialStore.h"
#include "store/BorgLayout.h"
#include "store/BorgUnrated.h"
#include "store/SampleFile.h"
#include "store/TestRecord.h"

// One program run from a fresh program folder, as a clinic's day goes: two patients of other sex
// and era registered, a live walk test of each with the long-recording window between them, the
// first test's graph made again and saved, an RT-capture run merged with the oximeter's memory.
// Every stored field is checked against what the clinician chose and what the oximeter sent.
namespace onerunday {

const road::Patient kWoman{"W31", "春野 桜子", "昭和", "25", "3", "4", "155", "48", true};
const road::Patient kMan{"M07", "冬木 健一", "平成", "5", "8", "20", "172", "70", false};
// The RT-capture window registers a patient by the name alone.
const road::Patient kRtPatient{"", "秋山 実", "", "", "", "", "", "", false};
const QDate kDay(2026, 6, 2);
constexpr int kLapMetres = 50;
constexpr int kWalkStart = 180;
// The walk start the graph made again takes.
constexpr int kPickedWalkStart = 190;

// A rest at 96/72, then from the walk start (3 minutes of rest) 91 to 93 at 104.
std::pair<int, int> walkShape(int n) {
    return n < kWalkStart ? std::pair{96, 72} : std::pair{91 + n % 3, 104};
}

// The RT run's recording on the oximeter's memory, 2 s a sample from a minute before the run:
// 95/80 until the walk, then 90/110.
constexpr int kRecordingLead = 60;
std::pair<int, int> memoryShape(int i) {
    return 2 * i < kRecordingLead + kWalkStart ? std::pair{95, 80} : std::pair{90, 110};
}

// The minute slots of a 3-6-3 test: the rest's 0..3, the walk's 25..30, the recovery's 50..52.
bool protocolSlot(int slot) {
    return slot <= 3 || (slot >= 25 && slot <= 30) || (slot >= 50 && slot <= 52);
}

struct Rating {
    int slot;
    double chest;
    double legs;
};

// The patient's stored files, by the name the registration gave them.
QStringList recordsOf(const road::Patient& p) {
    return QDir(QStringLiteral("data"))
        .entryList({p.name + QStringLiteral("-*.KPF")}, QDir::Files, QDir::Name);
}

store::Test_Record readRecord(const QString& file) {
    store::Test_Record r;
    EXPECT_TRUE(store::readTestRecordFile(QStringLiteral("data/") + file, r)) << file.toStdString();
    return r;
}

// What the clock and the file names make: a save's time and key.
const QStringList kStamps{"File_Key",           "Start_Time",         "End_Time",
                          "Walk_Start_Clock",   "RT_File_Key",        "RT_Patient_File",
                          "RT_Rest_Start_Time", "RT_Walk_Start_Time", "RT_Walk_End_Time",
                          "RT_Last_Tick_Time",  "RT_Summary_Text",    "Walk_Start_Text"};
// The marks of the unrated minutes are read through the store, slot by slot.
const QStringList kBorgMarks{"Borg_Chest(76)", "Borg_Chest(77)", "Borg_Chest(78)",
                             "Borg_Legs(76)",  "Borg_Legs(77)",  "Borg_Legs(78)"};

// Every field of a stored record that is not as expected, blanks around a text ignored.
void expectStored(const store::Test_Record& saved, const store::Test_Record& expected,
                  const char* what) {
    SCOPED_TRACE(what);
    for (const testsupport::FieldDifference& d :
         testsupport::testRecordDifferences(saved, expected, kStamps)) {
        if (kBorgMarks.contains(d.field)) {
            continue;
        }
        const auto bare = [](QString v) { return v.remove(u'"').trimmed(); };
        EXPECT_EQ(bare(d.first).toStdString(), bare(d.second).toStdString())
            << d.field.toStdString();
    }
}

// Every minute of the protocol is rated as chosen or stored as unrated.
void expectBorg(const store::Test_Record& saved, const QList<Rating>& ratings, const char* what) {
    SCOPED_TRACE(what);
    for (int slot = 0; slot < 75; ++slot) {
        if (!protocolSlot(slot)) {
            continue;
        }
        const bool rated = std::any_of(ratings.begin(), ratings.end(),
                                       [slot](const Rating& r) { return r.slot == slot; });
        EXPECT_EQ(store::unratedBorg(saved.Borg_Chest, slot), !rated) << "chest " << slot;
        EXPECT_EQ(store::unratedBorg(saved.Borg_Legs, slot), !rated) << "legs " << slot;
    }
}

void expectRatings(store::Test_Record& r, const QList<Rating>& ratings) {
    for (const Rating& rating : ratings) {
        r.Borg_Chest[std::size_t(rating.slot)] = rating.chest;
        r.Borg_Legs[std::size_t(rating.slot)] = rating.legs;
    }
    r.Borg_Chest[75] = store::kBorgSlotLayoutMarker;
}

// The patient's fields as the registration window stores what the clinician typed, on the
// 3-6-3 protocol of the clinic.
store::Test_Record registeredRecord(const road::Patient& p, int birthYear) {
    store::Test_Record r;
    r.Patient_Name = p.name;
    r.Patient_ID = p.id;
    r.Height = p.height + QStringLiteral(".00");
    r.Weight = p.weight + QStringLiteral(".00");
    r.Sex = p.woman ? 1 : 0;
    r.Birth_Era = p.era == QStringLiteral("平成") ? 1 : 2;
    r.Birth_Year = p.year;
    r.Birth_Month = p.month;
    r.Birth_Day = p.day;
    const QDate born(birthYear, p.month.toInt(), p.day.toInt());
    const int age =
        kDay.year() - born.year() - (QDate(kDay.year(), born.month(), born.day()) > kDay ? 1 : 0);
    r.Age = QString::number(age);
    r.Reception_Date = kDay.toString(QStringLiteral("yyyy/MM/dd"));
    r.Test_Date = r.End_Date = QStringLiteral("yyyy/mm/dd");
    r.Measure_Time = QStringLiteral("hh:mm:ss");
    r.Sample_Count = 1;
    r.Interval_Sec = 1;
    r.Pre_Rest_Minutes = QStringLiteral("3");
    r.Walk_Minutes = QStringLiteral("6");
    r.Post_Rest_Minutes = QStringLiteral("3");
    r.Protocol_Code = QStringLiteral("363");
    // A pre-registered patient's chest rating of every minute starts at 2.
    for (std::size_t m = 0; m < 75; ++m) {
        r.Borg_Chest[m] = 2;
    }
    return r;
}

// The axes and the base line of a fresh folder's graph.
void expectGraph(store::Test_Record& r) {
    r.Spo2_Base_Line = 90;
    r.Axis_Spo2_Top = r.View_Spo2_Top = 100;
    r.Axis_Pulse_Top = r.View_Pulse_Top = 150;
    r.Axis_Spo2_Bottom = r.View_Spo2_Bottom = 80;
    r.Axis_Pulse_Bottom = r.View_Pulse_Bottom = 50;
    r.Graph_Kind = 1;
    r.Graph_Date = kDay.toString(QStringLiteral("yyyy/MM/dd"));
}

// A live test of the registered patient: `samples` at 1 s, the laps of `lapSeconds`, the distance
// of the finished laps and the remainder.
store::Test_Record liveRecord(const store::Test_Record& registered, int samples,
                              const QList<int>& lapSeconds, int remainder,
                              const QList<Rating>& ratings) {
    store::Test_Record r = registered;
    r.Borg_Chest.fill(0);
    r.Test_Date = r.End_Date = kDay.toString(QStringLiteral("yyyy/MM/dd"));
    r.Sample_Count = samples - 1;
    r.Measure_Time = QTime(0, 0).addSecs(samples - 1).toString(QStringLiteral("hh:mm:ss"));
    expectGraph(r);
    r.Walk_Distance = QString::number(int(lapSeconds.size()) * kLapMetres + remainder);
    r.Lap_Length = QString::number(kLapMetres);
    r.RT_Walk_Remainder = QString::number(remainder);
    r.Pre_Rest_Samples = 180;
    r.Post_Rest_Samples = 180;
    r.Walk_Start_Offset = QStringLiteral("00:03:00");
    r.Live_Start_Flag = 1;
    const std::array<QString*, 30> laps = store::lapTimeTexts(r);
    for (int i = 0; i < lapSeconds.size(); ++i) {
        *laps[std::size_t(i)] = QStringLiteral("00分%1秒").arg(lapSeconds[i], 2, 10, QChar(u'0'));
    }
    expectRatings(r, ratings);
    return r;
}

// The walk start's caption of a sample `offset` seconds after the record's start.
QString walkStartText(const store::Test_Record& r, int offset) {
    const QTime at = QTime::fromString(r.Start_Time.trimmed(), QStringLiteral("hh:mm:ss"));
    return QStringLiteral("歩行開始時刻 ：") +
           at.addSecs(offset).toString(QStringLiteral("hh時mm分ss秒"));
}

// The stored samples are the frames the oximeter sent, one a second from the record's start.
void expectLiveSamples(const QString& file, const store::Test_Record& r, int samples) {
    SCOPED_TRACE(file.toStdString());
    const store::SampleFileContent kdf =
        store::readSampleFile(QStringLiteral("data/") + file.chopped(4) + QStringLiteral(".KDF"));
    ASSERT_EQ(int(kdf.samples.size()), samples);
    const QTime start = QTime::fromString(r.Start_Time.trimmed(), QStringLiteral("hh:mm:ss"));
    for (int i = 0; i < samples; ++i) {
        const store::Sample_Record& s = kdf.samples[std::size_t(i)];
        EXPECT_EQ(std::pair(int(s.Spo2), int(s.Pulse)), walkShape(i)) << i;
        EXPECT_EQ(s.Time, start.addSecs(i).toString(QStringLiteral("hh:mm:ss"))) << i;
    }
}

TEST(OneRunDay, EveryStoredFieldIsWhatTheClinicianChose) {
    platform::CredentialStore::install(std::make_unique<platform::MemoryCredentialStore>());
    oxisim::PtyPair link;
    testsupport::writeProgramFile("ComPorts.ini", ("COM3=" + link.devicePath() + "\n").toUtf8());
    // The clinic asks the legs' rating beside the chest's and walks a 50 m course.
    testsupport::chooseParameters([](store::Param_Record& p) {
        p.Borg_Legs_Mode = 0;
        p.Lap_Length = QString::number(kLapMetres);
    });
    platform::VirtualClock& clock = road::startProgram(QDateTime(kDay, QTime(8, 30, 0)));
    road::Driver road(clock);
    road.msPerTick = 100;
    std::unique_ptr<road::LiveStream> stream;

    store::Test_Record womanRegistered;
    store::Test_Record manRegistered;
    road::registerPatient(road, kWoman);
    road.then("woman's file", [&] { womanRegistered = readRecord(recordsOf(kWoman).value(0)); });
    road.then("oximeter on",
              [&] { stream = std::make_unique<road::LiveStream>(link, road, walkShape); });
    // The lap button's first press starts the lap timing, each further press ends a lap; the
    // walk minutes' prompts come at the minute.
    road::liveWalk(
        road, clock, kWoman.name,
        {{185, 215, 245},
         310,
         QStringLiteral("7"),
         {{QStringLiteral("3"), QStringLiteral("4")}, {QStringLiteral("5"), QStringLiteral("6")}}});
    QString womanTest;
    store::Test_Record womanLive;
    road.then("woman's test", [&] {
        womanTest = recordsOf(kWoman).value(0);
        womanLive = readRecord(womanTest);
    });
    road::visitLongRecording(road);
    road::registerPatient(road, kMan);
    road.then("man's file", [&] { manRegistered = readRecord(recordsOf(kMan).value(0)); });
    road::liveWalk(road, clock, kMan.name,
                   {{190, 210, 230, 250},
                    270,
                    QStringLiteral("0"),
                    {{QStringLiteral("0.5"), QStringLiteral("1")}}});

    // The woman's test opened from the history list, its graph made again by "作 成" with the walk
    // start pressed on the whole recording, every walk datum taken in, and saved.
    road::enterMainWindow(road);
    road::openFromHistory(
        road, [&] { return testsupport::historyRow(Forms::Form2(), womanTest.chopped(4)); });
    road.then(
        "作 成",
        [] {
            return Forms::Form2().graph().SSCommand11->caption().trimmed() ==
                   QStringLiteral("作 成");
        },
        [] { road::press(*Forms::Form2().graph().SSCommand11); });
    road.then(
        "whole recording",
        [] {
            return Forms::Form2().graph().SSCommand11->caption().trimmed() ==
                   QStringLiteral("選 択");
        },
        [] {});
    road.pause(500);
    // Ten seconds after the live test's walk start, within the pixel of that sample.
    road.then("walk start", [] { road::pressGraphAt(kPickedWalkStart + 0.4); });
    road.pause(1000);
    road.then("save", [] { road::press(*Forms::Form2().graph().Command6); });
    road.pause(1000);
    road::leaveMainWindow(road);

    // An RT-capture run of a patient typed in its window while the oximeter records on its own
    // memory: the lap timing started at 190 s, laps ended at 215 s and 255 s, the third lap
    // still running at the end; the pad's ratings at the walk's first two minute prompts.
    road.then("RT capture", [&] { stream.reset(); });
    road::rtCaptureRun(road, clock, kRtPatient, {190, 215, 255}, 330, QStringLiteral("12"),
                       {{240, QStringLiteral("2"), QStringLiteral("3")},
                        {300, QStringLiteral("4"), QStringLiteral("5")}});
    road::closeRtWindow(road);
    QString rtFile;
    store::Test_Record rtCaptured;
    oxisim::DumpRecording recording;
    std::unique_ptr<oxisim::MemoryDevice> memory;
    road.then("memory on", [&] {
        rtFile = recordsOf(kRtPatient).value(0);
        rtCaptured = readRecord(rtFile);
        const QTime restStart =
            QTime::fromString(rtCaptured.RT_Rest_Start_Time.trimmed(), QStringLiteral("hh:mm:ss"));
        recording.start = QDateTime(kDay, restStart.addSecs(-kRecordingLead));
        for (int i = 0; recording.start.addSecs(2 * i) < clock.now(); ++i) {
            const auto [spo2, pulse] = memoryShape(i);
            recording.samples.append({spo2, pulse});
        }
        memory = std::make_unique<oxisim::MemoryDevice>(link, oxisim::wristOxDump({recording}),
                                                        oxisim::MemoryDevice::Trigger::Nonin);
        memory->setChunks(2048, 0);
    });
    // The run's patient file opened from the history list and the memory's recording downloaded
    // into it, which makes the graph from the run's log; then saved.
    road::enterMainWindow(road);
    road::openFromHistory(
        road, [&] { return testsupport::historyRow(Forms::Form2(), rtFile.chopped(4)); });
    road::pressDownloadItem(road);
    road::downloadMemory(road, memory, 1, [] { road::openListedRecording(0); });
    // The opening into the patient file puts the download window away by itself.
    road.then(
        "download window away", [] { return !Forms::Form12().isVisible(); }, [] {});
    road.then(
        "graph from the log",
        [] {
            return Forms::Form2().graph().SSCommand11->caption().trimmed() ==
                   QStringLiteral("作 成");
        },
        [] { road::press(*Forms::Form2().graph().Command6); });
    road.pause(1000);
    road::leaveMainWindow(road);
    const bool walked = road.run(110000);
    QStringList seen;
    for (const road::Seen& box : road.seen) {
        seen << box.window + u'|' + box.caption + u'|' + box.text;
    }
    ASSERT_TRUE(walked) << road.stuckAt().toStdString() << "\n" << seen.join(u'\n').toStdString();

    // The registrations: 昭和 25 is 1950, 平成 5 is 1993.
    const store::Test_Record woman = registeredRecord(kWoman, 1950);
    const store::Test_Record man = registeredRecord(kMan, 1993);
    expectStored(womanRegistered, woman, "woman registered");
    expectStored(manRegistered, man, "man registered");

    // The live tests replaced the registrations.
    ASSERT_EQ(recordsOf(kWoman), QStringList{womanTest});
    ASSERT_EQ(recordsOf(kMan).size(), 1);
    const QList<Rating> womanRatings{{25, 3, 4}, {26, 5, 6}};
    const store::Test_Record womanExpected = liveRecord(woman, 310, {30, 30}, 7, womanRatings);
    expectStored(womanLive, womanExpected, "woman's live test");
    expectBorg(womanLive, womanRatings, "woman's live test");
    EXPECT_TRUE(womanLive.Walk_Start_Text.trimmed().isEmpty());

    const QString manTest = recordsOf(kMan).value(0);
    const store::Test_Record manLive = readRecord(manTest);
    const QList<Rating> manRatings{{25, 0.5, 1}};
    expectStored(manLive, liveRecord(man, 270, {20, 20, 20}, 0, manRatings), "man's live test");
    expectBorg(manLive, manRatings, "man's live test");
    expectLiveSamples(manTest, manLive, 270);

    // The graph made again keeps the test's data; its walk window of the protocol starts the
    // rest before the walk start picked, whose clock the caption and the walk's clock both give.
    const store::Test_Record remade = readRecord(womanTest);
    store::Test_Record remadeExpected = womanExpected;
    remadeExpected.Saved_Window_First = kPickedWalkStart - kWalkStart;
    remadeExpected.Saved_Window_Samples = 720;
    expectStored(remade, remadeExpected, "woman's graph made again");
    expectBorg(remade, womanRatings, "woman's graph made again");
    EXPECT_EQ(remade.Walk_Start_Text.trimmed().toStdString(),
              walkStartText(remade, kPickedWalkStart).toStdString());
    const QTime start = QTime::fromString(remade.Start_Time.trimmed(), QStringLiteral("hh:mm:ss"));
    EXPECT_EQ(remade.Walk_Start_Clock.trimmed().toStdString(),
              start.addSecs(kPickedWalkStart).toString(QStringLiteral("hh:mm:ss")).toStdString());
    expectLiveSamples(womanTest, remade, 310);

    // The RT capture's log in the patient file: finished laps only, each lap as the lap clock
    // read it at the press (its label changes every half second), the minutes nobody rated
    // coded as the log codes them.
    const QList<Rating> rtRatings{{25, 2, 3}, {26, 4, 5}};
    const QList<int> rtLaps{215 - 190, 255 - 215};
    for (int lap = 1; lap <= 2; ++lap) {
        const QString stored = rtCaptured.RT_Lap_Text[std::size_t(lap)].trimmed();
        const int seconds = stored.left(2).toInt() * 60 + stored.mid(3, 2).toInt();
        EXPECT_LE(seconds, rtLaps[lap - 1]) << lap;
        EXPECT_GE(seconds, rtLaps[lap - 1] - 1) << lap;
    }
    EXPECT_TRUE(rtCaptured.RT_Lap_Text[3].trimmed().isEmpty());
    store::Test_Record rt;
    rt.Patient_Name = kRtPatient.name;
    rt.Reception_Date = rt.RT_Test_Date = kDay.toString(QStringLiteral("yyyy/MM/dd"));
    rt.Test_Date = kDay.toString(QStringLiteral("yyyy-MM-dd"));
    rt.End_Date = QStringLiteral("yyyy/mm/dd");
    rt.Measure_Time = QTime(0, 0).addSecs(330).toString(QStringLiteral("hh:mm:ss"));
    rt.Sample_Count = 1;
    rt.Interval_Sec = 1;
    rt.Pre_Rest_Minutes = rt.Post_Rest_Minutes = QStringLiteral("3");
    rt.Walk_Minutes = QStringLiteral("6");
    rt.Protocol_Code = QStringLiteral("363");
    rt.RT_Pre_Rest_Min = rt.RT_Post_Rest_Min = 3;
    rt.RT_Walk_Min = 6;
    rt.RT_Interval_Sec = 1;
    rt.RT_Walk_Time_Code = QStringLiteral("030603");
    rt.RT_Elapsed_Sec = 330;
    rt.RT_Lap_Text[1] = rtCaptured.RT_Lap_Text[1];
    rt.RT_Lap_Text[2] = rtCaptured.RT_Lap_Text[2];
    rt.RT_Walk_Distance = QString::number(2 * kLapMetres);
    rt.RT_Walk_Remainder = QStringLiteral("12");
    // The log codes a minute of the protocol nobody rated "100", one outside it "200", in its
    // texts and its numbers alike.
    for (std::size_t slot = 0; slot < 75; ++slot) {
        const int code = protocolSlot(int(slot)) ? 100 : 200;
        rt.RT_Borg_Chest[slot] = rt.RT_Borg_Legs[slot] = QString::number(code);
        rt.Borg_Chest[slot] = rt.Borg_Legs[slot] = code;
    }
    for (const Rating& r : rtRatings) {
        rt.RT_Borg_Chest[std::size_t(r.slot)] = QString::number(r.chest);
        rt.RT_Borg_Legs[std::size_t(r.slot)] = QString::number(r.legs);
        rt.Borg_Chest[std::size_t(r.slot)] = r.chest;
        rt.Borg_Legs[std::size_t(r.slot)] = r.legs;
    }
    expectStored(rtCaptured, rt, "RT capture");
    // Its summary: the distance of the finished laps with the remainder, those laps alone, the
    // ratings at their minutes.
    const QString summary = rtCaptured.RT_Summary_Text;
    EXPECT_TRUE(summary.contains(QStringLiteral(" 100 m ( 端数 = 12 m )")))
        << summary.toStdString();
    for (int lap = 1; lap <= 2; ++lap) {
        EXPECT_TRUE(summary.contains(QStringLiteral("ラップタイム %1 ：  %2 / 50 m")
                                         .arg(lap)
                                         .arg(rtCaptured.RT_Lap_Text[std::size_t(lap)].trimmed())))
            << lap;
    }
    EXPECT_FALSE(summary.contains(QStringLiteral("ラップタイム 3")));
    for (const QString& line :
         {QStringLiteral("胸部 ボルグ値 1：   2               下肢部 ボルグ値 1：   3"),
          QStringLiteral("胸部 ボルグ値 2：   4               下肢部 ボルグ値 2：   5")}) {
        EXPECT_TRUE(summary.contains(line)) << line.toStdString();
    }

    // Merged with the recording: the recording's clock and samples, the walk from the log's
    // walk start, the distance of the finished laps and the remainder.
    // The save stores the merged test under a key of its own, in place of the patient file.
    ASSERT_EQ(recordsOf(kRtPatient).size(), 1);
    const QString mergedFile = recordsOf(kRtPatient).value(0);
    const store::Test_Record merged = readRecord(mergedFile);
    const int n = int(recording.samples.size());
    store::Test_Record mergedExpected = rt;
    mergedExpected.Test_Date = mergedExpected.End_Date = mergedExpected.RT_Test_Date;
    mergedExpected.Borg_Chest.fill(0);
    mergedExpected.Borg_Legs.fill(0);
    expectRatings(mergedExpected, rtRatings);
    mergedExpected.Lap_Time_1 = rt.RT_Lap_Text[1];
    mergedExpected.Lap_Time_2 = rt.RT_Lap_Text[2];
    mergedExpected.Sample_Count = n - 1;
    mergedExpected.View_Sample_Count = n - 1;
    mergedExpected.Measure_Time =
        QTime(0, 0).addSecs(2 * (n - 1)).toString(QStringLiteral("hh:mm:ss"));
    mergedExpected.Interval_Sec = 2;
    expectGraph(mergedExpected);
    mergedExpected.Saved_Window_First = kRecordingLead / 2;
    mergedExpected.Saved_Window_Samples = 360;
    mergedExpected.Pre_Rest_Samples = 90;
    mergedExpected.Post_Rest_Samples = 90;
    mergedExpected.Walk_Distance = QString::number(2 * kLapMetres + 12);
    mergedExpected.Lap_Length = QString::number(kLapMetres);
    mergedExpected.Walk_Graph_Source = 3;
    expectStored(merged, mergedExpected, "RT capture merged");
    expectBorg(merged, rtRatings, "RT capture merged");
    EXPECT_EQ(merged.Start_Time.trimmed(),
              recording.start.time().toString(QStringLiteral("hh:mm:ss")));
    EXPECT_EQ(merged.Walk_Start_Text.trimmed().toStdString(),
              walkStartText(merged, kRecordingLead + kWalkStart).toStdString());
    const store::SampleFileContent kdf = store::readSampleFile(
        QStringLiteral("data/") + mergedFile.chopped(4) + QStringLiteral(".KDF"));
    ASSERT_EQ(int(kdf.samples.size()), n);
    for (int i = 0; i < n; ++i) {
        const store::Sample_Record& s = kdf.samples[std::size_t(i)];
        EXPECT_EQ(std::pair(int(s.Spo2), int(s.Pulse)), memoryShape(i)) << i;
        EXPECT_EQ(s.Time, recording.start.addSecs(2 * i).toString(QStringLiteral("hh:mm:ss"))) << i;
    }
    platform::CredentialStore::install(nullptr);
}

}  // namespace onerunday
