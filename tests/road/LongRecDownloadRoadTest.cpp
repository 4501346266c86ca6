#include <gtest/gtest.h>

#include <QRegularExpression>

#include "../longrec/Form22ListSupport.h"
#include "FolderSnapshot.h"
#include "GridPress.h"
#include "LongRecFigures.h"
#include "MemoryDevice.h"
#include "MemoryDownload.h"
#include "NoninDump.h"
#include "PtyPair.h"
#include "RoadDriver.h"
#include "ScreenPress.h"
#include "StoredPair.h"
#include "TestFolder.h"
#include "UbixDump.h"
#include "device/Form12.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "shell/Form11.h"
#include "store/SampleFile.h"
#include "store/ShownSeries.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

// A namespace of its own: the road tests are compiled together and share names.
namespace longrec_download_road {

constexpr int kNavigatorHistory = 4;
constexpr int kMenuOtherItems = 2;
// "メインメニュー" in the menu group of each page of the walk-test window.
constexpr int kWalkMainMenu[] = {0, 10, 16};
constexpr int kLongRecListDownload = 13;
constexpr int kViewTestData = 2;
constexpr int kViewList = 3;
constexpr int kSave = 1;

// The night recording the oximeter holds: 30 minutes every 2 s from 09:00:00, a dip and a
// pulse run that the statistics must find.
constexpr int kSamples = 900;
constexpr int kInterval = 2;
const QDate kDay(2026, 4, 30);
const QTime kStart(9, 0, 0);

int sentSpo2(int i) {
    return i >= 300 && i < 330 ? 85 : i >= 600 && i < 615 ? 90 : 96;
}

int sentPulse(int i) {
    return i >= 400 && i < 420 ? 110 : 70 + i % 3;
}

QList<oxisim::DumpSample> sentSamples() {
    QList<oxisim::DumpSample> samples;
    for (int i = 0; i < kSamples; ++i) {
        samples.append({sentSpo2(i), sentPulse(i)});
    }
    return samples;
}

// The previous patient's stored test, which the walk-test window and then the long-recording
// window show before the download.
const QString kPreviousBase = QStringLiteral("前回-20200501100000");

void writePreviousPatient() {
    testsupport::writeStoredPair(
        kPreviousBase, 1200, [](int) { return 93; }, [](int) { return 80; });
    const QString path = store::recordFilePath(QStringLiteral("data/"), kPreviousBase);
    store::Test_Record r;
    ASSERT_TRUE(store::readTestRecordFile(path, r));
    r.Patient_Name = QStringLiteral("前回");
    r.Patient_ID = QStringLiteral("P-1");
    r.Weight = QStringLiteral("61");
    r.Height = QStringLiteral("158");
    r.Age = QStringLiteral("70");
    r.Walk_Distance = QStringLiteral("420");
    r.Comment = QStringLiteral("前回の検査");
    r.File_Key = 20200501100000.0;
    ASSERT_TRUE(store::writeTestRecordFile(path, r));
}

// A double click on the first row's name, the pointer come onto the list first: a window shown
// over the launcher gets no pointer move of its own on the test screen.
void openListRow(platform::VSFlexGrid& grid) {
    const QPoint at = testsupport::gridCellCentre(grid, 1, 2);
    testsupport::f22ListInView(*grid.viewport(), at);
    EXPECT_TRUE(road::pointAt(*grid.viewport(), at + QPoint(1, 0)));
    EXPECT_TRUE(testsupport::doubleClickAt(*grid.viewport(), at));
}

testsupport::FolderFiles dataFolders() {
    testsupport::FolderFiles all;
    for (const QString& folder :
         {QStringLiteral("data"), QStringLiteral("data0"), QStringLiteral("data2")}) {
        for (const auto& [path, bytes] : testsupport::folderFiles(folder)) {
            all[folder + u'/' + path] = bytes;
        }
    }
    return all;
}

// The patient and test fields of the long-recording window that must start empty.
QStringList longRecPatientFields() {
    Form22& f = Forms::Form22();
    return {f.dataPage().Text2[0].text(),    f.dataPage().Text2[1].text(),
            f.dataPage().Text2[2].text(),    f.dataPage().Text2[3].text(),
            f.dataPage().Text2[4].text(),    f.dataPage().Text2[5].text(),
            f.dataPage().Text2[6].text(),    f.dataPage().Text2[7].text(),
            f.dataPage().Text2[8].text(),    f.dataPage().Text8->text(),
            f.dataPage().Text9[3].text(),    f.dataPage().Text3[0].text(),
            f.dataPage().Label58->caption(), f.dataPage().Combo4->text(),
            f.dataPage().Combo15->text()};
}

// One memory format: the oximeter, its memory holding the recording, the download list's row
// of it, and the measuring time the window shows, the length the list gives.
struct Format {
    QString maker;
    QString model;
    QByteArray memory;
    oxisim::MemoryDevice::Trigger trigger;
    QString listedRow;
    QString measuringCaption;
};

// One suite per format: each runs in a process of its own, as the program runs once per
// session. From a fresh program folder: a previous patient's test opened in the walk-test window
// and in the long-recording window, then the oximeter's memory downloaded from the long-recording
// window's menu, a recording opened, given a new patient there and saved.
void downloadIntoLongRecording(const Format& format) {
    oxisim::PtyPair link;
    testsupport::writeProgramFile("ComPorts.ini", ("COM3=" + link.devicePath() + "\n").toUtf8());
    // The clinic chose its oximeter before this session: the start-up reads the registry.
    road::chooseOximeter(format.maker, format.model);
    platform::VirtualClock& clock =
        road::startProgram(QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)));
    writePreviousPatient();
    oxisim::MemoryDevice device(link, format.memory, format.trigger);
    device.setChunks(2048, 0);

    Form11& launcher = Forms::Form11();
    const auto walkWindow = [] { return std::ref(Forms::Form2()); };
    const auto window = [] { return std::ref(Forms::Form22()); };
    road::Driver road(clock);
    QString walkName;
    QStringList previousShown;
    QStringList keptFields;
    QString keptCaption;
    testsupport::FolderFiles afterDeclining;
    testsupport::FolderFiles beforeDownload;
    testsupport::FolderFiles afterOpening;
    testsupport::FolderFiles afterSave;
    testsupport::FolderFiles afterSecondSave;
    QStringList fieldsShown;
    QStringList statistics;
    QStringList header;
    QString fileCaption;
    QString walkCaptionBefore;
    QString walkCaptionAfter;
    std::vector<int> shownSpo2;
    std::vector<int> shownPulse;

    road.then(
        "navigator", [&] { return launcher.Label2->caption() == "4"; },
        [&] { road::press(launcher.SSPanel11[kNavigatorHistory]); });
    road.then(
        "walk-test window", [] { return Forms::Form2().isModalShown(); }, [] {});
    road.pause(1000);
    road.then("open the previous test",
              [&] { openListRow(*walkWindow().get().history().vsFlexGrid2); });
    road.pause(1000);
    road.then("back to the launcher", [&] {
        walkName = walkWindow().get().testData().Text2[1].text();
        road::press(walkWindow().get().SSPanel2[kMenuOtherItems]);
    });
    road.pause(500);
    road.then("メインメニュー", [&] {
        Form2& f = walkWindow().get();
        road::press(f.SSPanel2[kWalkMainMenu[f.SSTab1->tab()]]);
    });
    road::longRecordingFromNavigator(road, [] { return !Forms::Form2().isVisible(); });
    road.then("open the previous recording",
              [&] { openListRow(*window().get().listPage().vsFlexGrid2); });
    road.pause(1000);
    road.then("list page", [&] {
        previousShown = longRecPatientFields();
        road::pressInView(window().get().SSPanel10[kViewList]);
    });
    road.pause(500);
    road.then("その他項目", [&] { road::pressInView(window().get().SSPanel2[kMenuOtherItems]); });
    road.pause(500);
    road.then("ダウンロード", [&] {
        beforeDownload = dataFolders();
        walkCaptionBefore = walkWindow().get().Label23[5].caption();
        road::pressInView(window().get().SSPanel2[kLongRecListDownload]);
    });
    // The first time the clinician keeps the recording shown; the second time lets it go.
    int clearQuestions = 0;
    road.answerYes = [&clearQuestions](const road::Seen& s) {
        return !s.text.startsWith(QStringLiteral("現在表示中のグラフデータ")) ||
               ++clearQuestions > 1;
    };
    road::downloadAndOpen(road, device, 0, format.listedRow);
    road.pause(1000);
    road.then("kept", [&] {
        keptFields = longRecPatientFields();
        keptCaption = window().get().listPage().Label23[5].caption();
        afterDeclining = dataFolders();
        platform::ListBox& list = *Forms::Form12().List1;
        EXPECT_TRUE(testsupport::doubleClickAt(*list.viewport(),
                                               list.visualItemRect(list.item(0)).center()));
    });
    road.pause(1000);
    road.then("recording shown", [&] {
        Form22& f = window().get();
        afterOpening = dataFolders();
        fieldsShown = longRecPatientFields();
        statistics = road::shownLongRecStatistics();
        for (const int i : {1, 2, 7, 8, 10, 4, 5, 6}) {
            header << f.dataPage().Label11[i].caption();
        }
        fileCaption = f.listPage().Label23[5].caption();
        walkCaptionAfter = walkWindow().get().Label23[5].caption();
        for (int i = 0; i < kSamples; ++i) {
            shownSpo2.push_back(g_Sample_Spo2[std::size_t(i)]);
            shownPulse.push_back(g_Sample_Pulse[std::size_t(i)]);
        }
        road::press(Forms::Form12().Command1[1]);
    });
    road.pause(1000);
    road.then("検査データ", [&] { road::pressInView(window().get().SSPanel10[kViewTestData]); });
    road.pause(500);
    road.then("ID", [&] {
        // Closing the download window gives the keyboard back to the window under it, as the
        // window system does; the test platform leaves no window active.
        QApplication::setActiveWindow(&window().get());
        EXPECT_TRUE(testsupport::typeInView(window().get().dataPage().Text2[0], "N-7"));
    });
    road.then("name", [&] {
        testsupport::dragIntoView(window().get().dataPage().Text2[1]);
        testsupport::typeByInputMethod(window().get().dataPage().Text2[1], QStringLiteral("新井"));
    });
    road.pause(300);
    road.then("保 存", [&] { road::pressInView(window().get().dataPage().Command4[kSave]); });
    road.pause(1000);
    road.then("saved again", [&] {
        afterSave = dataFolders();
        road::press(window().get().dataPage().Command4[kSave]);
    });
    road.pause(1000);
    road.then("saved twice", [&] { afterSecondSave = dataFolders(); });
    ASSERT_TRUE(road.run(60000)) << road.stuckAt().toStdString();

    // Both windows held the previous patient before the download.
    EXPECT_EQ(walkName, QStringLiteral("前回"));
    ASSERT_GE(previousShown.size(), 2);
    EXPECT_EQ(previousShown[1], QStringLiteral("前回"));
    // "いいえ" kept the recording shown, with its patient, and changed no file.
    EXPECT_EQ(keptFields, previousShown);
    EXPECT_EQ(keptCaption, QStringLiteral("〔 患者情報 ・ 測定データ保存 File 〕"));
    EXPECT_TRUE(testsupport::changedFiles(beforeDownload, afterDeclining).isEmpty());

    // The recording shows in the long-recording window, as no patient's yet; the walk-test
    // window has not taken it (its fields are emptied by the download's start), and no file
    // changed.
    EXPECT_EQ(fileCaption, QStringLiteral("〔 ダウンロード ・ データ File 〕"));
    for (const QString& field : fieldsShown) {
        EXPECT_EQ(field.trimmed(), QString()) << field.toStdString();
    }
    EXPECT_EQ(header, (QStringList{QStringLiteral("名前 ：  "), QStringLiteral("ID    ：  "),
                                   QStringLiteral("身長 ：  "), QStringLiteral("体重 ：  "),
                                   QStringLiteral("年齢 ：  "),
                                   QStringLiteral("検査日  ：  2026年04月30日"),
                                   QStringLiteral("開始時刻 ：  09時00分00秒"),
                                   QStringLiteral("終了時刻 ：  09時29分58秒")}));
    const QStringList hand =
        road::handLongRecStatistics(sentSpo2, sentPulse, kSamples, kStart, kInterval);
    ASSERT_EQ(statistics.size(), hand.size());
    EXPECT_EQ(statistics[0], format.measuringCaption);
    EXPECT_EQ(statistics.mid(1), hand.mid(1));
    for (int i = 0; i < kSamples; ++i) {
        ASSERT_EQ(shownSpo2[std::size_t(i)], sentSpo2(i)) << i;
        ASSERT_EQ(shownPulse[std::size_t(i)], sentPulse(i)) << i;
    }
    EXPECT_EQ(walkCaptionBefore, QStringLiteral("〔 患者情報 ・ 測定データ保存 File 〕"));
    EXPECT_EQ(walkCaptionAfter, walkCaptionBefore) << "the walk-test window has not taken it";
    EXPECT_TRUE(testsupport::changedFiles(beforeDownload, afterOpening).isEmpty());

    // The save wrote one new pair under the typed name and nothing else.
    const QStringList changed = testsupport::changedFiles(beforeDownload, afterSave);
    ASSERT_EQ(changed.size(), 2) << changed.join(u' ').toStdString();
    const QRegularExpression pair(QStringLiteral("^data/新井-(\\d{14})\\.(KDF|KPF)$"));
    const QRegularExpressionMatch kdf = pair.match(changed[0]);
    const QRegularExpressionMatch kpf = pair.match(changed[1]);
    ASSERT_TRUE(kdf.hasMatch() && kpf.hasMatch()) << changed.join(u' ').toStdString();
    EXPECT_EQ(kdf.captured(1), kpf.captured(1));
    EXPECT_EQ(kdf.captured(2), QStringLiteral("KDF"));
    EXPECT_EQ(beforeDownload.count(changed[0]), 0u);
    EXPECT_EQ(beforeDownload.count(changed[1]), 0u);

    const QString base = QStringLiteral("新井-") + kdf.captured(1);
    store::Test_Record r;
    ASSERT_TRUE(store::readTestRecordFile(store::recordFilePath("data/", base), r));
    EXPECT_EQ(r.Patient_Name.trimmed(), QStringLiteral("新井"));
    EXPECT_EQ(r.Patient_ID.trimmed(), QStringLiteral("N-7"));
    for (const QString* field : {&r.Weight, &r.Height, &r.Age, &r.Walk_Distance, &r.Comment}) {
        EXPECT_EQ(field->trimmed(), QString());
    }
    EXPECT_EQ(r.Test_Date.trimmed(), QStringLiteral("2026/04/30"));
    EXPECT_EQ(r.End_Date.trimmed(), QStringLiteral("2026/04/30"));
    EXPECT_EQ(r.Reception_Date.trimmed(), QStringLiteral("2026/05/01"));
    EXPECT_EQ(r.Start_Time.trimmed(), QStringLiteral("09:00:00"));
    EXPECT_EQ(r.End_Time.trimmed(), QStringLiteral("09:29:58"));
    EXPECT_EQ(r.Measure_Time.trimmed(), QStringLiteral("00:29:58"));
    EXPECT_EQ(r.Sample_Count, kSamples - 1);
    EXPECT_EQ(r.Interval_Sec, kInterval);
    EXPECT_EQ(r.File_Key, kdf.captured(1).toDouble());

    const store::SampleFileContent stored =
        store::readSampleFile(store::sampleFilePath("data/", base));
    ASSERT_EQ(stored.lastIndex, kSamples - 1);
    ASSERT_EQ(int(stored.samples.size()), kSamples);
    for (int i = 0; i < kSamples; ++i) {
        const store::Sample_Record& s = stored.samples[std::size_t(i)];
        ASSERT_EQ(s.Spo2, sentSpo2(i)) << i;
        ASSERT_EQ(s.Pulse, sentPulse(i)) << i;
        ASSERT_EQ(s.Time.trimmed(), kStart.addSecs(i * kInterval).toString("hh:mm:ss")) << i;
    }

    // A second save rewrites that pair: its record in place, its samples as they were.
    EXPECT_EQ(testsupport::changedFiles(beforeDownload, afterSecondSave), changed);
    EXPECT_EQ(afterSecondSave.at(changed[0]), afterSave.at(changed[0]));

    // The boxes the clinician met: the download's question about the shown recording, declined
    // and then accepted, the save's question naming the typed patient, and the second save's
    // naming the file saved.
    QStringList texts;
    for (const road::Seen& s : road.seen) {
        texts << s.caption + u':' + s.text;
    }
    EXPECT_EQ(
        texts,
        (QStringList{
            QStringLiteral("患者情報:現在表示中のグラフデータがクリアされます。続行しますか？|"),
            QStringLiteral("患者情報:現在表示中のグラフデータがクリアされます。続行しますか？|"),
            QStringLiteral(" 保存・登録:新規に 　名前 ：　新井　　を 保存、登録します。|"),
            QStringLiteral(" 保存・登録:患者情報 ・測定データ保存 File 　名前［新井］を "
                           "上書き、保存します。|")}));
    EXPECT_TRUE(road.systemBoxes().empty());
}

TEST(RoadLongRecordingDownloadWristOx, ARecordingDownloadedThereIsSavedUnderThePatientTypedThere) {
    downloadIntoLongRecording(
        {"Nonin", "3150",
         oxisim::wristOxDump({{kInterval, QDateTime(kDay, kStart), sentSamples()}}),
         oxisim::MemoryDevice::Trigger::Nonin,
         "   1  2026/04/30  09:00:00 ～ 09:29:58  00:29:58  2 Sec", "00時間29分58秒"});
}

// A Ubix header holds the end of the recording, one interval after its last sample.
TEST(RoadLongRecordingDownloadUbix, ARecordingDownloadedThereIsSavedUnderThePatientTypedThere) {
    downloadIntoLongRecording(
        {"Ubix", "UB-1",
         oxisim::ubixImage(
             {{0, QDateTime(kDay, kStart).addSecs(kSamples * kInterval), sentSamples()}}),
         oxisim::MemoryDevice::Trigger::Ubix,
         "   1  2026/04/30  09:00:00 ～ 09:30:00  00:30:00  2 Sec", "00時間30分00秒"});
}

}  // namespace longrec_download_road
