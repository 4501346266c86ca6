/*
 * Fills the list of Form12 with simulated WristOx recordings, marks rows there, and checks what
 * saving the marked recordings as tests of their own writes to the data folder. The fixture fixes
 * the clock and the patient; a test then calls download, mark and the save, either directly
 * through Each_Save or by the save button, and reads the file pairs back. Download has to come
 * before mark, because marking rewrites rows that are already listed. The steps pass their state
 * on through globals and the two windows. Two tests need no download: one checks the name part
 * built from a list entry, the other the length of a recording.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "FullDisk.h"
#include "GraphPageShown.h"
#include "MainWindowSupport.h"
#include "NoninDump.h"
#include "NoticeAnswerer.h"
#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/HistoryGlobals.h"
#include "common/ProgramFolders.h"
#include "device/DigitText.h"
#include "device/DownloadGlobals.h"
#include "device/DownloadRows.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "device/NoninReception.h"
#include "device/RegistryGlobals.h"
#include "device/WristOxScan.h"
#include "graphs/EachSave.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/MsgBox.h"
#include "store/SampleFile.h"
#include "store/ShownSeries.h"
#include "store/TestPairFile.h"

namespace {

// The moment SetUp puts on the virtual clock, 2024-05-20 10:00:00, written without separators. The
// expected file names, File_Key and Reception_Date follow from that clock, so change them
// together.
const QString kEachSaveKey = QStringLiteral("20240520100000");

// Samples whose SpO2 and pulse tell them apart: SpO2 80..99, pulse from `pulseFrom` up.
QList<oxisim::DumpSample> eachSaveSamples(int count, int pulseFrom) {
    // Index 59 with pulseFrom 60, for example, gives SpO2 80 + 59 % 20 = 99 and pulse 60 + 59 % 50
    // = 69.
    QList<oxisim::DumpSample> samples;
    for (int i = 0; i < count; ++i) {
        samples.append({80 + i % 20, pulseFrom + i % 50});
    }
    return samples;
}

// One saved test as read back from disk: the record comes from the .KPF file and the samples from
// the .KDF file of the same base name.
struct EachSavePair {
    store::Test_Record record;
    store::SampleFileContent samples;
};

// A WristOx memory downloaded and listed, the patient ABC entered in the main window.
class EachSaveWindow : public testing::Test {
protected:
    void SetUp() override {
        // The members main and window are initialised before SetUp runs, so the fields filled
        // below belong to windows that already exist.
        testsupport::useVirtualClock(QDateTime(QDate(2024, 5, 20), QTime(10, 0, 0)));
        QDir().mkpath(QStringLiteral("data"));
        g_Data_Folder = QStringLiteral("data/");
        g_Dev_Maker = QStringLiteral("Nonin");
        g_Dev_Slot_Auto = 0;
        // The tests expect the start times of the recordings unshifted, so no clock offset may be
        // left over from another test.
        g_Clock_Offset_Sec.fill(0);
        g_Clock_Offset_Sign.fill(QString());
        g_Search_Item_Chosen = 0;
        clearDownloadSlots();
        main.testData().Text2[1].setText(QStringLiteral("ABC"));
        main.testData().Text2[0].setText(QStringLiteral(" ID7 "));
        main.testData().Label14->setCaption(QStringLiteral("Wristox"));
    }

    // Takes the simulated dump through digit text and scan, and leaves the list, its
    // row-to-recording table and the dump text in agreement. A second call replaces all three.
    void download(const QList<oxisim::DumpRecording>& recordings) {
        const QByteArray raw = oxisim::wristOxDump(recordings);
        QByteArray text = device::toDigitText(raw, qint64(1) << 40);
        // The offset counts raw bytes while the text spends three characters on each, hence the
        // factor 3. The optional offset is dereferenced unchecked, so the dump must contain
        // recordings.
        text.remove(0, 3 * *device::recordingsOffset(raw, true));
        const device::RecordingScan scan =
            device::scanRecordings(text, true, QDate(2024, 5, 20), qint64(1) << 40);
        // The cut text goes into the global, not the full one: the rows and rowSession were
        // scanned from it.
        g_DL_Dump_Text = text;
        window.List1->clear();
        window.List1->addItems(scan.rows);
        // Has to be replaced together with the rows. A recording can go without a row, so the
        // position in the list alone does not tell which recording a row shows.
        window.Row_Session = scan.rowSession;
    }

    // Rows are counted from 1, as the recording numbers in the saved names are, while the list
    // counts from 0; each row must already be listed.
    void mark(std::initializer_list<int> rows) {
        for (const int row : rows) {
            window.List1->setList(row - 1, device::markRow(window.List1->list(row - 1)));
        }
        // Set to the size of this call's list, not added up, so all rows to be marked belong in
        // one call.
        g_DL_Marked_Count = int(rows.size());
    }

    static EachSavePair pair(const QString& baseName) {
        EachSavePair p;
        // An ASSERT cannot be used in a function that returns a value. After a failed read the
        // caller therefore goes on with the record as it stands, and its own checks fail too.
        EXPECT_TRUE(store::readTestRecordFile("data/" + baseName + ".KPF", p.record))
            << baseName.toStdString();
        p.samples = store::readSampleFile("data/" + baseName + ".KDF");
        return p;
    }

    static QStringList savedNames() {
        // QDir sorts by name unless told otherwise, which lets the tests compare the result with a
        // list in fixed order. Each test counts once, by its .KPF file.
        return QDir(QStringLiteral("data")).entryList({QStringLiteral("*.KPF")}, QDir::Files);
    }

    Form2& main = testsupport::loadMainWindow();
    Form12& window = Forms::Form12();
};

TEST_F(EachSaveWindow, ThreeMarkedRecordingsBecomeThreeTestsWithTheirOwnSamplesAndClock) {
    QList<oxisim::DumpSample> night = eachSaveSamples(120, 60);
    night[10].pulse = 227;
    night[20].pulse = 228;
    download({{2, QDateTime(QDate(2024, 5, 17), QTime(23, 58, 0)), night},
              {1, QDateTime(QDate(2024, 5, 18), QTime(9, 0, 0)), eachSaveSamples(60, 70)},
              {4, QDateTime(QDate(2024, 5, 18), QTime(13, 0, 0)), eachSaveSamples(30, 90)}});
    mark({1, 2, 3});
    main.graph().Each_Save();

    // Saved in the same second: one key, names told apart by the recording number.
    struct Expected {
        QString name, testDate, endDate, start, end, length;
        int interval, lastIndex;
    };
    // The length is the last index times the interval: 119 * 2 s = 238 s, or 00:03:58, which takes
    // 23:58:00 to 00:01:58 on the next day. For the third, 29 * 4 s = 116 s, or 00:01:56.
    const Expected expected[] = {
        {"ABC-1", "2024/05/17", "2024/05/18", "23:58:00", "00:01:58", "00:03:58", 2, 119},
        {"ABC-2", "2024/05/18", "2024/05/18", "09:00:00", "09:00:59", "00:00:59", 1, 59},
        {"ABC-3", "2024/05/18", "2024/05/18", "13:00:00", "13:01:56", "00:01:56", 4, 29},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name.toStdString());
        const EachSavePair p = pair(e.name + u'-' + kEachSaveKey);
        EXPECT_EQ(p.record.Patient_Name.trimmed(), e.name);
        EXPECT_EQ(p.record.Patient_ID.trimmed(), "ID7");
        EXPECT_EQ(p.record.Device_Model.trimmed(), "Wristox");
        EXPECT_EQ(p.record.File_Key, 20240520100000.0);
        EXPECT_EQ(p.record.Reception_Date, "2024/05/20");
        EXPECT_EQ(p.record.Test_Date, e.testDate);
        EXPECT_EQ(p.record.End_Date, e.endDate);
        EXPECT_EQ(p.record.Start_Time, e.start);
        EXPECT_EQ(p.record.End_Time, e.end);
        EXPECT_EQ(p.record.Measure_Time, e.length);
        EXPECT_EQ(p.record.Interval_Sec, e.interval);
        // The field holds the index of the last sample, not the number of samples: 119 for a
        // recording of 120. The sample list is therefore one longer.
        EXPECT_EQ(p.record.Sample_Count, e.lastIndex);
        EXPECT_EQ(p.record.Graph_Kind, 0);
        ASSERT_EQ(int(p.samples.samples.size()), e.lastIndex + 1);
        EXPECT_EQ(p.samples.lastIndex, e.lastIndex);
    }
    EXPECT_EQ(savedNames().size(), 3);

    // The night recording in time order across midnight; SpO2 as downloaded. Pulse byte 227
    // reads 254, no value, and empties the start of the run before it; 228 is 256 bpm.
    const store::SampleRecords s = pair("ABC-1-" + kEachSaveKey).samples.samples;
    struct Row {
        int k, spo2, pulse;
        const char* time;
    };
    // Times are the index times 2 s after 23:58:00, so index 59 is 23:59:58 and index 60 is
    // midnight, where a clock that did not wrap would show.
    const Row rows[] = {{0, 80, 254, "23:58:00"},  {1, 81, 61, "23:58:02"},
                        {10, 90, 254, "23:58:20"}, {20, 80, 256, "23:58:40"},
                        {59, 99, 69, "23:59:58"},  {60, 80, 70, "00:00:00"},
                        {119, 99, 79, "00:01:58"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.k);
        EXPECT_EQ(s[r.k].Spo2, r.spo2);
        EXPECT_EQ(s[r.k].Pulse, r.pulse);
        EXPECT_EQ(s[r.k].Time, r.time);
    }
}

TEST_F(EachSaveWindow, AMarkedRowAfterADroppedRowSavesTheRecordingItShows) {
    // The first recording holds one sample: it lasts no time and gets no row.
    download({{2, QDateTime(QDate(2024, 5, 18), QTime(8, 0, 0)), eachSaveSamples(1, 50)},
              {2, QDateTime(QDate(2024, 5, 18), QTime(9, 0, 0)), eachSaveSamples(10, 60)},
              {2, QDateTime(QDate(2024, 5, 18), QTime(10, 0, 0)), eachSaveSamples(10, 110)}});
    ASSERT_EQ(window.List1->listCount(), 2);
    mark({2});
    main.graph().Each_Save();

    // The number in the name is that of the list row, 2, although the row shows the third
    // recording of the dump.
    ASSERT_EQ(savedNames(), QStringList{"ABC-2-" + kEachSaveKey + ".KPF"});
    const EachSavePair p = pair("ABC-2-" + kEachSaveKey);
    EXPECT_EQ(p.record.Start_Time, "10:00:00");
    ASSERT_FALSE(p.samples.samples.empty());
    // Sample 1 of the 10:00 recording has pulse 110 + 1 = 111. Taking the second recording of the
    // dump instead would give 61.
    EXPECT_EQ(p.samples.samples[1].Pulse, 111);
}

TEST_F(EachSaveWindow, ATakenNameGetsTheNextFreeKeyAndTheOtherFilesStay) {
    download({{1, QDateTime(QDate(2024, 5, 18), QTime(9, 0, 0)), eachSaveSamples(10, 60)}});
    mark({1});
    const QByteArray foreign("not ours");
    // Only the .KDF name is taken and the .KPF name is free, yet the save has to move on: a key
    // counts as free only when neither file exists.
    testsupport::writeFile("data/ABC-1-" + kEachSaveKey + ".KDF", foreign);
    main.graph().Each_Save();

    EXPECT_EQ(testsupport::readFile("data/ABC-1-" + kEachSaveKey + ".KDF"), foreign);
    const EachSavePair p = pair("ABC-1-20240520100001");
    // The key moves on by one, and the record carries the key of the name that was really used.
    EXPECT_EQ(p.record.File_Key, 20240520100001.0);
    EXPECT_EQ(p.samples.samples.size(), 10u);
}

TEST_F(EachSaveWindow,
       OnlyEntriesMarkedInTheirFirstCharacterAreSavedUnderANameThatStaysInTheFolder) {
    download({{1, QDateTime(QDate(2024, 5, 18), QTime(9, 0, 0)), eachSaveSamples(10, 60)},
              {1, QDateTime(QDate(2024, 5, 18), QTime(9, 30, 0)), eachSaveSamples(10, 70)}});
    mark({1});
    // Puts the asterisk in the second character. The entry still contains a mark, but not where a
    // marked row has it.
    window.List1->setList(1, u' ' + device::markRow(window.List1->list(1)).trimmed());
    // Each of the three characters "../" becomes an underscore in the file name, while the record
    // keeps the name as entered.
    main.testData().Text2[1].setText(QStringLiteral("../up"));
    main.graph().Each_Save();

    EXPECT_EQ(savedNames(), QStringList{"___up-1-" + kEachSaveKey + ".KPF"});
    EXPECT_EQ(pair("___up-1-" + kEachSaveKey).record.Patient_Name.trimmed(), "../up-1");
    // Used unchanged, "data/../up" would have put the files into the working directory, which is
    // the folder searched here.
    EXPECT_TRUE(QDir(QStringLiteral(".")).entryList({QStringLiteral("*.KPF")}).isEmpty());
}

TEST_F(EachSaveWindow, PulsesAbove200AreExpandedAndKeptUpTo300) {
    // Bytes up to 200 are the pulse itself; above that each step counts 2 bpm, so a byte b reads
    // 200 + 2 * (b - 200). Byte 201 gives 202, 228 gives 256 and 250 gives 300. The rising values
    // reach 227 by themselves at index 37, which the table leaves out.
    QList<oxisim::DumpSample> samples = eachSaveSamples(40, 190);
    samples[12].pulse = 227;
    samples[30].pulse = 250;
    download({{2, QDateTime(QDate(2024, 5, 18), QTime(9, 0, 0)), samples}});
    mark({1});
    main.graph().Each_Save();

    const store::SampleRecords saved = pair("ABC-1-" + kEachSaveKey).samples.samples;
    // Byte 227 is 254 bpm, the code of no value: it reads as a gap, as on opening, and empties
    // the first sample of the run before it.
    const std::pair<int, int> pulses[] = {{0, 254},  {10, 200}, {11, 202}, {12, 254},
                                          {30, 300}, {38, 256}, {39, 258}};
    for (const auto& [k, pulse] : pulses) {
        SCOPED_TRACE(k);
        EXPECT_EQ(saved[std::size_t(k)].Pulse, pulse);
    }
}

TEST(EachSaveNames, NumberAfterTheMarkAndTheNamePart) {
    struct Case {
        const char *entry, *name, *namePart;
    };
    // The number stands right-aligned in the three characters after the asterisk, so the cases
    // cover one, two and three digits. Spaces around the name are dropped, and an empty name is
    // replaced by "No".
    const Case cases[] = {
        {"*  1  2024/05/18", "ABC", "ABC-1"},
        {"* 12  2024/05/18", " ABC ", "ABC-12"},
        {"*123  2024/05/18", "", "No-123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(graphs::eachSaveNamePart(c.name, graphs::eachSaveRecordingNumber(c.entry)),
                  c.namePart);
    }
}

TEST_F(EachSaveWindow, TheMainSaveOffersEachRecordingForSeveralLinkedOnes) {
    ASSERT_TRUE(testsupport::showGraphPage(main));
    download({{1, QDateTime(QDate(2024, 5, 18), QTime(9, 0, 0)), eachSaveSamples(10, 60)},
              {1, QDateTime(QDate(2024, 5, 18), QTime(9, 30, 0)), eachSaveSamples(10, 70)}});
    mark({1, 2});
    window.Check3->setValue(1);
    g_DL_Marked_Count = 2;
    main.Label23[5].setCaption(QStringLiteral("〔 ダウンロード ・ データ File 〕"));
    g_Window_Samples = 9;

    struct Case {
        int choice, confirm;
        int saved;
    };
    // The order matters: the first two cases must leave the folder empty, and the files of the
    // last would be counted in any case after it.
    for (const Case c : {Case{platform::vbCancel, 0, 0}, Case{platform::vbNo, platform::vbNo, 0},
                         Case{platform::vbNo, platform::vbYes, 2}}) {
        // Packs both answers into one number, the choice times ten plus the confirmation, to tell
        // the cases apart in a failure.
        SCOPED_TRACE(c.choice * 10 + c.confirm);
        const std::vector<int> answers{c.choice, c.confirm};
        std::size_t asked = 0;
        platform::MsgBoxResponder boxes(
            [&](const platform::MsgBoxRequest&) { return answers.at(asked++); });
        // The answers are used up in order, and at() throws on a third question, so an additional
        // box cannot pass unnoticed.
        ASSERT_TRUE(testsupport::click(*main.graph().Command6));
        EXPECT_EQ(savedNames().size(), c.saved);
        ASSERT_GE(boxes.requests().size(), 1u);
        EXPECT_EQ(boxes.requests()[0].title, "保存・登録");
        EXPECT_EQ(boxes.requests()[0].buttons, platform::vbYesNoCancel);
        if (c.choice == platform::vbNo) {
            ASSERT_EQ(boxes.requests().size(), 2u);
            EXPECT_EQ(
                boxes.requests()[1].prompt,
                "ダウンロード ・データ File  名前　：　ABC　より それぞれに 保存します。　　");
        }
    }
}

// Recordings that cannot be written (a full disk) are named in one notice and leave no file;
// the marks stay, and the same save then writes them.
TEST_F(EachSaveWindow, RecordingsNotWrittenAreNamedAndTheSameSaveWritesThemLater) {
    ASSERT_TRUE(testsupport::showGraphPage(main));
    download({{1, QDateTime(QDate(2024, 5, 18), QTime(9, 0, 0)), eachSaveSamples(10, 60)},
              {1, QDateTime(QDate(2024, 5, 18), QTime(9, 30, 0)), eachSaveSamples(10, 70)}});
    mark({1, 2});
    window.Check3->setValue(1);
    g_DL_Marked_Count = 2;
    main.Label23[5].setCaption(QStringLiteral("〔 ダウンロード ・ データ File 〕"));
    g_Window_Samples = 9;
    // Each recording a test of its own, and yes to that.
    platform::MsgBoxResponder boxes([](const platform::MsgBoxRequest& r) {
        // Answers by the kind of box rather than by a counter, because the save is pressed twice
        // and asks its questions again each time.
        return r.buttons == platform::vbYesNoCancel ? platform::vbNo : platform::vbYes;
    });
    testsupport::NoticeAnswerer notices;
    {
        // The disk is full only within this block; the second save below needs it writable again.
        testsupport::FullDisk full;
        ASSERT_TRUE(testsupport::click(*main.graph().Command6));
    }
    EXPECT_EQ(notices.lines,
              QStringList{QStringLiteral("No_1、No_2 を保存できませんでした。　保存先 "
                                         "data/ を確認し、保存し直して下さい。")});
    // Hidden entries are listed as well, so a partly written or temporary file left behind would
    // also fail the test.
    EXPECT_TRUE(QDir(QStringLiteral("data"))
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
    EXPECT_TRUE(window.List1->list(0).startsWith(u'*'));
    EXPECT_TRUE(window.List1->list(1).startsWith(u'*'));

    ASSERT_TRUE(testsupport::click(*main.graph().Command6));
    // Still the one notice of the first attempt: the successful save adds none.
    EXPECT_EQ(notices.lines.size(), 1);
    // The names carry the first key again, since the failed attempt left no file that would occupy
    // it.
    EXPECT_EQ(savedNames(),
              (QStringList{"ABC-1-" + kEachSaveKey + ".KPF", "ABC-2-" + kEachSaveKey + ".KPF"}));
    EXPECT_EQ(pair("ABC-2-" + kEachSaveKey).samples.samples.size(), 10u);
}

}  // namespace

namespace {

// Time_Calculation takes its input from the g_Rec_ globals and leaves the length in three places:
// as seconds in g_Window_Samples, and as text in g_Rec_Length_Text and in the entry of the chosen
// session.
TEST(TimeCalculation, DurationOfTheRecordingInSecondsAndAsClockText) {
    Form2& main = testsupport::loadMainWindow();
    struct Case {
        const char *startDate, *startTime, *endDate, *endTime;
        int seconds;
        const char* text;
    };
    // Hours run on past a day: 47 * 3600 = 169200 s reads 47:00:00. An end time before the start
    // on the same date counts as the next day, so 23:00 to 01:00 is 7200 s.
    const Case cases[] = {
        {"2024/05/17", "03:00:00", "2024/05/19", "02:00:00", 169200, "47:00:00"},
        {"2024/05/17", "23:00:00", "2024/05/17", "01:00:00", 7200, "02:00:00"},
        {"2024/05/17", "10:00:00", "2024/05/17", "10:30:05", 1805, "00:30:05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        g_Rec_Start_Date = c.startDate;
        g_Rec_Start_Time = c.startTime;
        g_Rec_End_Date = c.endDate;
        g_Rec_End_Time = c.endTime;
        // Selects the entry of g_DL_Session_Length that is checked below.
        g_DL_Session_Index = 3;
        main.graph().Time_Calculation();
        EXPECT_EQ(g_Window_Samples, c.seconds);
        EXPECT_EQ(g_Rec_Length_Text, c.text);
        EXPECT_EQ(g_DL_Session_Length[3], c.text);
    }
}

}  // namespace
