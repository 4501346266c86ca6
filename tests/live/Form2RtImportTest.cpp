/*
 * Opens patient files from the history list of the main window and checks how they are imported.
 * The fixture writes records into the data folder, fills the list and opens a row at a fixed
 * virtual time, which becomes the key in the imported file's new name. Helper objects poll for
 * modal boxes and answer them, so they must be alive before a row is opened. The tests then
 * compare three places that have to agree: the files on disk, the globals and the window's
 * controls. They also cover taking over a stored test's recording, cancelling that, refused names
 * and a vanished file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTimer>

#include "GraphPagePress.h"
#include "HistoryFolder.h"
#include "NoticeAnswerer.h"
#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/MS_Form2.h"
#include "common/MS_Form3.h"
#include "common/MS_Form5.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/ProtocolGlobals.h"
#include "common/RtLogGlobals.h"
#include "graphs/GraphPanel.h"
#include "live/RtImportPanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "mainwindow/TestOpening.h"
#include "patients/Form9.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"

namespace {

// The two kind captions tell the tests which import ran: the first for a pre-registered patient,
// the second for an RT-capture file.
const QString kRtImportPretestKind = QStringLiteral("〔 検査前登録 ・ 患者情報 File 〕");
const QString kRtImportRtKind = QStringLiteral("〔 RT_ｷｬﾌﾟﾁｬ ・ 患者情報 File 〕");
const QDateTime kRtImportNow(QDate(2015, 10, 20), QTime(14, 3, 5));
// A name and an ID that fill their 24-byte fields.
const QString kRtImportName = QStringLiteral("山田太郎山田花子山田次郎");
// 24 letters of one byte each; the name gets to the same 24 bytes with 12 characters of two bytes.
// A field cut short by one character would show in the comparisons.
const QString kRtImportId = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX");

// Presses the first button of every two-line box and OK of every notice on the screen, keeping
// what the boxes and notices showed; the take-over question of a stored test's data is answered
// with はい, or with キャンセル when the data are not to be taken.
class RtImportBoxAnswerer {
public:
    // A modal box blocks the code that opened it but keeps processing events, so a repeating timer
    // can still press its buttons. Each tick answers at most one box. The loaded check comes
    // before the form is asked for its modal state.
    explicit RtImportBoxAnswerer(bool takeOver = true) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, takeOver] {
            if (Forms::MS_Form3_Loaded() && Forms::MS_Form3().isModalShown()) {
                notices << Forms::MS_Form3().Ms_bun->caption();
                testsupport::click(*Forms::MS_Form3().はい);
                return;
            }
            if (Forms::MS_Form5_Loaded() && Forms::MS_Form5().isModalShown()) {
                // The text of this question is not recorded, so it never appears in captions,
                // lines or notices.
                testsupport::click(takeOver ? *Forms::MS_Form5().はい
                                            : *Forms::MS_Form5().キャンセル);
                return;
            }
            if (!Forms::MS_Form2_Loaded() || !Forms::MS_Form2().isModalShown()) {
                return;
            }
            MS_Form2& box = Forms::MS_Form2();
            // Texts are read before the click, because the click closes the box.
            captions << box.caption();
            // Both text lines go into one entry joined by '|', as in "first|second", so one entry
            // stands for one box.
            lines << box.Ms_bun[0].caption() + u'|' + box.Ms_bun[1].caption();
            // A trailing "+" tells that a cancel button was visible too; a plain "OK" means the
            // box offered no cancel.
            buttons << box.はい->caption() + (box.キャンセル->visible() ? QStringLiteral("+") : "");
            testsupport::click(*box.はい);
        });
        m_timer.start(5);
    }
    QStringList captions;
    QStringList lines;
    QStringList buttons;
    QStringList notices;

private:
    QTimer m_timer;
};

// The data folder with patient files written as the registration and RT-capture windows leave
// them, and the main window listing them on the virtual clock of 2015/10/20 14:03:05.
class Form2RtImport : public ::testing::Test {
protected:
    // The source flags and sample count are globals that outlive a test, so they are put back to 0
    // here before a window is made.
    void SetUp() override {
        clock = &testsupport::useVirtualClock(kRtImportNow);
        g_Data_Folder = QStringLiteral("data/");
        g_Test_Samples = 0;
        g_RT_Capture_Source = 0;
        g_Walk_Graph_Source = 0;
        QDir().mkpath(g_Data_Folder);
    }

    // Writes one record file and returns its base name. The file name comes from the name and key
    // arguments, while edit changes the record just before it is written, so a test can make the
    // two disagree. The tests use the date text "yyyy/mm/dd" for a pre-registered patient and a
    // hyphenated date such as "2015-10-18" for an RT-capture file.
    static QString writePatientFile(const QString& name, const QString& key,
                                    const QString& testDate,
                                    const std::function<void(store::Test_Record&)>& edit = {}) {
        store::Test_Record r;
        r.Patient_Name = name;
        r.Patient_ID = kRtImportId;
        r.Test_Date = testDate;
        r.File_Key = store::fileKeyNumber(key);
        // Zero on purpose: the import has to replace it with an interval of its own.
        r.Interval_Sec = 0;
        r.Pre_Rest_Minutes = QStringLiteral("3");
        r.Walk_Minutes = QStringLiteral("6");
        r.Post_Rest_Minutes = QStringLiteral("3");
        r.Break_1_Time = QStringLiteral("00:01:00");
        r.Break_5_Time = QStringLiteral("00:05:00");
        r.Break_5_Length = QStringLiteral("00:00:20");
        if (edit) {
            edit(r);
        }
        const QString base = store::testBaseName(name, key);
        EXPECT_TRUE(store::writeTestRecordFile(store::recordFilePath(g_Data_Folder, base), r));
        return base;
    }

    // Brings up the main window with its history list and sets the phase steps to 3, 6 and 3. It
    // also sets the window's sample count to 0, so a test that wants a recording on the screen
    // must set g_Window_Samples after this call.
    Form2& window() {
        Form2& f = testsupport::historyWindow();
        g_Window_Samples = 0;
        g_Pre_Rest_Steps = 3;
        g_Walk_Steps = 6;
        g_Post_Rest_Steps = 3;
        return f;
    }

    // Opens a row at the import time. The clock is set again right here because the new key is
    // taken to the second, and time may have moved while the window was being made. A failed row
    // check leaves only this helper; the calling test goes on.
    void open(Form2& f, int row) {
        ASSERT_GT(row, 0);
        clock->setNow(kRtImportNow);
        testsupport::openHistoryRow(f, row);
    }

    // Lists the plain files of the data folder, which lets a test compare the whole folder and so
    // notice a stray file as well as a missing one.
    static QStringList dataFiles() { return QDir(g_Data_Folder).entryList(QDir::Files); }

    platform::VirtualClock* clock = nullptr;
};

TEST_F(Form2RtImport, PreRegisteredFileTakesTheNameAndKeyOfTheImport) {
    const QString oldBase = writePatientFile(kRtImportName, "20151001090000", "yyyy/mm/dd");
    Form2& f = window();
    const int row = testsupport::historyRow(f, oldBase);
    RtImportBoxAnswerer boxes;
    open(f, row);

    // Built from the name in the record and the clock: 2015/10/20 14:03:05 gives 20151020140305.
    const QString newBase = kRtImportName + QStringLiteral("-20151020140305");
    // Exactly one file is left, so the old one was renamed and not copied, and no sample file was
    // made beside it.
    EXPECT_EQ(dataFiles(), QStringList{newBase + QStringLiteral(".KPF")});
    store::Test_Record stored;
    ASSERT_TRUE(store::readTestRecordFile(store::recordFilePath(g_Data_Folder, newBase), stored));
    // The key is compared as a floating-point number. Its 14 digits lie far below 2^53, so the
    // value is held exactly.
    EXPECT_EQ(stored.File_Key, 20151020140305.0);
    EXPECT_EQ(stored.Test_Date, QStringLiteral("yyyy/mm/dd"));
    // The list row has to follow the rename, or a later opening of the same row would look for the
    // old file name.
    EXPECT_EQ(f.history().vsFlexGrid2->textMatrix(row, 11), QStringLiteral("20151020140305"));
    EXPECT_EQ(g_Import_File, newBase);
    EXPECT_EQ(g_Import_Patient_Name, kRtImportName);
    EXPECT_EQ(g_Import_Key_Text, QStringLiteral("20151020140305"));
    EXPECT_EQ(g_Import_Test_Date, QStringLiteral("yyyy/mm/dd"));
    EXPECT_EQ(f.opening().Import_Patient_Name, kRtImportName);
    EXPECT_EQ(g_Test_File_Loaded, 1);

    EXPECT_EQ(boxes.captions, QStringList{QStringLiteral(" 患者情報")});
    EXPECT_EQ(boxes.lines,
              QStringList{QStringLiteral("検査前ﾌｧｲﾙ ： 名前[") + kRtImportName +
                          QStringLiteral(" ]の患者情報を取込みました。|"
                                         "ﾀﾞｳﾝﾛｰﾄﾞOR 検査履歴ﾌｧｲﾙ から測定ﾃﾞｰﾀを取込み "
                                         "歩行グラフを作成します。")});
    EXPECT_EQ(boxes.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(f.Label23[5].caption(), kRtImportPretestKind);
    EXPECT_EQ(f.Label23[5].foreColor(), 0xC0u);
    const QString rowCaption = QStringLiteral("〔  番号_") + QString::number(row) +
                               QStringLiteral("   ") + kRtImportName + QStringLiteral("  〕");
    // Both labels carry the row number and the name, in the same colour as the kind caption.
    for (const int i : {7, 8}) {
        EXPECT_EQ(f.Label59[i].caption(), rowCaption) << i;
        EXPECT_EQ(f.Label59[i].foreColor(), 0xC0u) << i;
    }
    for (const int i : {0, 1, 2}) {
        EXPECT_FALSE(f.SSPanel10[i].enabled()) << i;
    }
    EXPECT_TRUE(f.SSPanel10[3].enabled());

    // The ID and the name that fill their fields are shown, and kept for the check, whole.
    EXPECT_EQ(f.testData().Text2[0].text(), kRtImportId);
    EXPECT_EQ(f.testData().Text2[1].text(), kRtImportName);
    EXPECT_EQ(g_Saved_Test_Fields.Text2[0], kRtImportId);
    EXPECT_EQ(g_Saved_Test_Fields.Text2[1], kRtImportName);
    EXPECT_EQ(f.Label11[2].caption(), QStringLiteral("ID    ：  ") + kRtImportId);

    // The record's interval 0 is read as 4 seconds.
    EXPECT_EQ(g_Sample_Interval, 4);
    EXPECT_EQ(f.Label17[24].caption(), QStringLiteral(" 4秒"));
    EXPECT_EQ(f.Label15[1].caption(), QStringLiteral("〔  6 分  〕"));
    // Breaks 1 to 4 are cleared, break 5 stays.
    EXPECT_EQ(f.testData().Label38[0].caption(), QString());
    // Times and lengths alternate in Label38: break 5 has its time at 2 * (5 - 1) = 8 and its
    // length at 9. Break 1 would be at 0, and it was written as 00:01:00, so the empty caption
    // there shows that it was cleared.
    EXPECT_EQ(f.testData().Label38[8].caption(), QStringLiteral("00:05:00"));
    EXPECT_EQ(f.testData().Label38[9].caption(), QStringLiteral("00:00:20"));
}

// Phase steps 3, 6 and 3 open the Borg boxes 0..3, 25..30 and 50..52 with 0.
TEST_F(Form2RtImport, BorgBoxesFollowThePhaseSteps) {
    const QString base = writePatientFile(QStringLiteral("鈴木"), "20151001090000", "yyyy/mm/dd");
    Form2& f = window();
    RtImportBoxAnswerer boxes;
    open(f, testsupport::historyRow(f, base));
    // Hides the fixture's open() from here on, so the row has to be opened before this line.
    int open = 0;
    for (int i = 0; i <= 74; ++i) {
        // The first phase has one box more than its steps, 0 to 3, for the start; the other two
        // have one box for each step, 25 to 30 and 50 to 52.
        const bool expected = i <= 3 || (i >= 25 && i <= 30) || (i >= 50 && i <= 52);
        for (platform::TextBox* box : {&f.testData().Text10[i], &f.testData().Text14[i]}) {
            EXPECT_EQ(box->enabled(), expected) << i;
            EXPECT_EQ(box->text(), expected ? QStringLiteral("0") : QString()) << i;
            if (!expected) {
                EXPECT_EQ(box->backColor(), 0xE0E0E0u) << i;
            }
        }
        open += expected ? 1 : 0;
        EXPECT_EQ(g_Borg_Chest_Values[std::size_t(i)], 0.0);
    }
    // 4 + 6 + 3 boxes.
    EXPECT_EQ(open, 13);
}

TEST_F(Form2RtImport, RtCaptureFileAfterARecordingIsAskedAndChoosesItsLog) {
    const QString base =
        writePatientFile(QStringLiteral("佐藤"), "20151018100000", "2015-10-18", [](auto& r) {
            r.RT_Walk_Start_Time = QStringLiteral("10:05:00");
            r.RT_Lap_Text[1] = QStringLiteral("01分40秒");
        });
    Form2& f = window();
    // Stands for a recording on the screen; this is what brings up the question before the import.
    // It comes after window(), which sets the count to 0.
    g_Window_Samples = 300;
    RtImportBoxAnswerer boxes;
    open(f, testsupport::historyRow(f, base));

    EXPECT_EQ(boxes.captions,
              QStringList({QStringLiteral(" RT_キャプチャファイル"), QStringLiteral(" 患者情報")}));
    // Stops the test here if a box is missing, since the checks below index both entries. Lines
    // and buttons are added together, so buttons[1] exists too.
    ASSERT_EQ(boxes.lines.size(), 2);
    EXPECT_EQ(boxes.lines[0],
              QStringLiteral("RT_ｷｬﾌﾟﾁｬ_患者情報ﾌｧｲﾙ を呼び込みます。|"
                             "グラフ上 の 患者情報 と 測定データ は消去されます。"));
    EXPECT_EQ(boxes.lines[1], QStringLiteral("RT_ｷｬﾌﾟﾁｬﾌｧｲﾙ ：名前[佐藤]の歩行ﾃﾞｰﾀと患者情報を"
                                             "取込みました。|ﾀﾞｳﾝﾛｰﾄﾞ or 検査履歴ﾌｧｲﾙから"
                                             "測定ﾃﾞｰﾀを取込み 歩行ｸﾞﾗﾌを作成します。"));
    EXPECT_EQ(boxes.buttons[1], QStringLiteral("OK"));
    EXPECT_EQ(f.Label23[5].caption(), kRtImportRtKind);
    EXPECT_EQ(f.Label23[5].foreColor(), 0x8000u);
    EXPECT_EQ(f.Label59[7].foreColor(), 0x8000u);
    EXPECT_EQ(g_Import_Test_Date, QStringLiteral("2015-10-18"));
    // The key becomes the time of the import, while the test date of 2015-10-18 is kept.
    EXPECT_EQ(dataFiles(), QStringList{QStringLiteral("佐藤-20151020140305.KPF")});
    EXPECT_EQ(g_RT_Lap_Text[1], QStringLiteral("01分40秒"));
    EXPECT_TRUE(f.graph().Option1[3].value());
    EXPECT_EQ(g_RT_Capture_Source, 2);
    EXPECT_EQ(f.Tab_Item_Code, QStringLiteral("0001"));
    // The answer はい clears the recording, so the 300 samples set above are gone.
    EXPECT_EQ(g_Window_Samples, 0);
}

// The imported patient takes a stored test's data and is saved under the name and key of the
// import, its ID and name whole; the question names the stored test the data came from.
TEST_F(Form2RtImport, SaveAfterTakingOverAStoredTestKeepsTheImportedFile) {
    const QString oldBase = writePatientFile(kRtImportName, "20151001090000", "yyyy/mm/dd");
    testsupport::writeHistoryTest({"Walk", "20200501100000", 800});
    Form2& f = window();
    RtImportBoxAnswerer boxes;
    // The order matters: the patient file is brought in first, and opening the stored test
    // afterwards is what raises the take-over question.
    open(f, testsupport::historyRow(f, oldBase));
    testsupport::openHistoryRow(
        f, testsupport::historyRow(f, testsupport::historyBase("Walk", "20200501100000")));
    ASSERT_EQ(f.opening().Data_Taken_In, 1);
    // Drops the text of the import notice, so that the first entry below is the question asked on
    // saving.
    boxes.lines.clear();
    ASSERT_TRUE(testsupport::showGraphPage(f));
    ASSERT_TRUE(testsupport::click(*f.graph().Command6));

    const QString newBase = kRtImportName + QStringLiteral("-20151020140305");
    ASSERT_FALSE(boxes.lines.isEmpty());
    EXPECT_EQ(boxes.lines[0], QStringLiteral("検査前登録 ・患者情報 File 　 名前 ［　") +
                                  kRtImportName +
                                  QStringLiteral("　］  に|検査履歴リストの　名前 [　Walk  ］ の "
                                                 "ファイルデータ を取り込み 保存します。"));
    store::Test_Record saved;
    ASSERT_TRUE(store::readTestRecordFile(store::recordFilePath(g_Data_Folder, newBase), saved));
    EXPECT_EQ(saved.Patient_ID, kRtImportId);
    EXPECT_EQ(saved.Patient_Name, kRtImportName);
    // The recording is now stored under the imported patient's base name, next to the record.
    EXPECT_TRUE(QFile::exists(store::sampleFilePath(g_Data_Folder, newBase)));
    EXPECT_TRUE(boxes.notices.isEmpty());
}

// A take-over answered キャンセル leaves the brought-in patient file the shown one: the
// registration window's delete empties the main window's header for that file, never for the
// stored test whose opening was cancelled.
TEST_F(Form2RtImport, CancelledTakeOverLeavesTheBroughtInFileShown) {
    const QString newBase = kRtImportName + QStringLiteral("-20151020140305");
    const struct {
        const char* deleted;
        QString base;
        bool emptied;
    } cases[] = {
        {"the stored test", testsupport::historyBase("Walk", "20200501100000"), false},
        {"the brought-in file", newBase, true},
    };
    // Both cases run the same steps and differ in the file deleted in the registration window.
    // Each round builds its files and windows anew.
    for (const auto& c : cases) {
        const QString oldBase = writePatientFile(kRtImportName, "20151001090000", "yyyy/mm/dd");
        testsupport::writeHistoryTest({"Walk", "20200501100000", 800});
        Form2& f = window();
        RtImportBoxAnswerer boxes(false);
        // openListedTest is called here in place of open(), so the clock has to be set by hand for
        // newBase to come out right.
        clock->setNow(kRtImportNow);
        testsupport::openListedTest(f, testsupport::historyRow(f, oldBase));
        ASSERT_EQ(f.Label23[5].caption(), kRtImportPretestKind) << c.deleted;
        testsupport::openListedTest(
            f, testsupport::historyRow(f, testsupport::historyBase("Walk", "20200501100000")));
        // The kind caption and the ID still belong to the patient file, which shows that the
        // cancelled opening changed neither.
        ASSERT_EQ(f.Label23[5].caption(), kRtImportPretestKind) << c.deleted;
        ASSERT_EQ(f.testData().Text2[0].text(), kRtImportId) << c.deleted;

        Form9& registration = Forms::Form9();
        registration.show();
        registration.activateWindow();
        // The window has to be active before its buttons and grid are pressed.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&registration));
        ASSERT_TRUE(testsupport::click(registration.Command16[3]));
        platform::VSFlexGrid& list = *registration.vsFlexGrid3;
        // The part before the first hyphen is the name: "Walk-20200501100000" gives "Walk".
        const QString name = c.base.section(u'-', 0, 0);
        int row = 0;
        // Starts below row 0 and stops at the first match. Row 0 stays as the sign for "not found"
        // and fails the check that follows.
        for (int r = 1; r < list.rows() && row == 0; ++r) {
            row = list.textMatrix(r, 2).trimmed() == name ? r : 0;
        }
        ASSERT_GT(row, 0) << c.deleted;
        ASSERT_TRUE(testsupport::pressGridRow(list, row)) << c.deleted;
        ASSERT_TRUE(testsupport::click(registration.Command16[5])) << c.deleted;
        // Without this a delete that did nothing would pass the first case, where the header is
        // expected to stay.
        ASSERT_FALSE(QFile::exists(store::recordFilePath(g_Data_Folder, c.base))) << c.deleted;

        EXPECT_EQ(f.Label11[1].caption(), c.emptied ? QStringLiteral("名前 ：")
                                                    : QStringLiteral("名前 ：  ") + kRtImportName)
            << c.deleted;
        // References to both windows end here, so f and registration must not be used past this
        // line. The files go too, or the next round would list them again.
        platform::forms::unloadAll();
        for (const QString& file : dataFiles()) {
            QFile::remove(g_Data_Folder + file);
        }
    }
}

// A take-over answered はい joins the stored test's recording to the brought-in patient's record:
// the record the window keeps is still that patient's.
TEST_F(Form2RtImport, TakeOverKeepsTheBroughtInPatientsRecord) {
    const QString oldBase = writePatientFile(kRtImportName, "20151001090000", "yyyy/mm/dd");
    testsupport::writeHistoryTest({"Walk", "20200501100000", 800});
    Form2& f = window();
    RtImportBoxAnswerer boxes;
    clock->setNow(kRtImportNow);
    testsupport::openListedTest(f, testsupport::historyRow(f, oldBase));
    testsupport::openListedTest(
        f, testsupport::historyRow(f, testsupport::historyBase("Walk", "20200501100000")));
    ASSERT_EQ(f.Label23[5].caption(), kRtImportPretestKind);
    // Test_Record here is the global record the window keeps, not the type of the same name in
    // store.
    EXPECT_EQ(Test_Record.Patient_Name.trimmed(), kRtImportName);
    EXPECT_EQ(Test_Record.Patient_ID.trimmed(), kRtImportId);
}

// "いいえ" to the question after a recording keeps the file and the window as they were.
TEST_F(Form2RtImport, DeclinedQuestionImportsNothing) {
    const QString base = writePatientFile(QStringLiteral("佐藤"), "20151018100000", "2015-10-18");
    Form2& f = window();
    g_Window_Samples = 300;
    // Answers the question with いいえ.
    testsupport::QuestionAnswerer no(0);
    open(f, testsupport::historyRow(f, base));
    // A single entry: after the refusal no completion notice follows.
    EXPECT_EQ(no.asked, QStringList{QStringLiteral(" RT_キャプチャファイル")});
    EXPECT_EQ(dataFiles(), QStringList{base + QStringLiteral(".KPF")});
    EXPECT_NE(f.Label23[5].caption(), kRtImportRtKind);
    EXPECT_EQ(g_Window_Samples, 300);
}

// One refused import: a label for failure messages, the name put into the record and the full
// notice expected. The file itself is named 池田 in each case, so the refusal depends on the name
// inside the record.
struct RtImportRefusalCase {
    const char* what;
    QString recordName;
    QString notice;
};

// A record name that would leave the data folder or names nothing, or a new name that another
// test holds, is refused with a notice: no file is renamed, replaced or created.
TEST_F(Form2RtImport, UnsafeBlankOrTakenNamesAreRefused) {
    // Its key equals the import time, so a record named 田中 would be renamed to exactly this file.
    const QString takenBase =
        writePatientFile(QStringLiteral("田中"), "20151020140305", "2015/10/20");
    // Keeps the content as well, since a list of names would not show that the file had been
    // overwritten.
    const QByteArray takenBytes =
        testsupport::readFile(store::recordFilePath(g_Data_Folder, takenBase));
    const RtImportRefusalCase cases[] = {
        {"folder part", QStringLiteral("../外"),
         QStringLiteral(
             "名前[ ../外 ] に ファイル名に使えない文字 が含まれるため 取込みできません。")},
        {"blank", QStringLiteral("   "), QStringLiteral("患者名 が 空白のため 取込みできません。")},
        {"taken", QStringLiteral("田中"),
         QStringLiteral(
             "ファイル[ 田中-20151020140305.KPF ] が既に存在するため 取込みできません。")},
    };
    for (const RtImportRefusalCase& c : cases) {
        const QString base =
            writePatientFile(QStringLiteral("池田"), "20151001090000", "yyyy/mm/dd",
                             [&c](auto& r) { r.Patient_Name = c.recordName; });
        // Taken after the case's file is written and before the row is opened, so a rename, a new
        // file or a lost one changes the list.
        const QStringList before = dataFiles();
        Form2& f = window();
        testsupport::NoticeAnswerer notices;
        open(f, testsupport::historyRow(f, base));
        EXPECT_EQ(notices.captions, QStringList{QStringLiteral(" 患者情報")}) << c.what;
        EXPECT_EQ(notices.lines, QStringList{c.notice}) << c.what;
        EXPECT_EQ(dataFiles(), before) << c.what;
        EXPECT_FALSE(f.rtImport().Import_Done) << c.what;
        EXPECT_NE(f.Label23[5].caption(), kRtImportPretestKind) << c.what;
        EXPECT_EQ(testsupport::readFile(store::recordFilePath(g_Data_Folder, takenBase)),
                  takenBytes);
        // The next case writes the same file name with another record, and its folder check should
        // start from the taken file alone.
        QFile::remove(store::recordFilePath(g_Data_Folder, base));
    }
}

// A file removed after its press is reported, not made again empty.
TEST_F(Form2RtImport, FileGoneSincePressIsReportedAndNotCreated) {
    const QString base = writePatientFile(QStringLiteral("池田"), "20151001090000", "yyyy/mm/dd");
    Form2& f = window();
    const int row = testsupport::historyRow(f, base);
    // Press and opening are done separately here so that the file can be removed between them,
    // after the row was chosen.
    testsupport::pressHistoryRow(f, row);
    QFile::remove(store::recordFilePath(g_Data_Folder, base));
    testsupport::NoticeAnswerer notices;
    clock->setNow(kRtImportNow);
    f.opening().vsFlexGrid2_Row_Open();
    EXPECT_EQ(notices.lines, QStringList{QStringLiteral("選択したファイルが見つかりません。 ")});
    EXPECT_TRUE(dataFiles().isEmpty());
}

// A stored test brings its own RT-capture log along; one without a log clears the last one's.
TEST_F(Form2RtImport, OpeningAStoredTestLoadsItsLog) {
    testsupport::writeHistoryTest({"Rt", "20200501100000", 40, 1, [](store::Test_Record& r) {
                                       r.RT_Walk_Start_Time = QStringLiteral("10:00:10");
                                       r.RT_Lap_Text[1] = QStringLiteral("01分30秒");
                                       r.RT_Summary_Text = QStringLiteral("一覧");
                                   }});
    testsupport::writeHistoryTest({"Plain", "20200502100000"});
    Form2& f = window();
    testsupport::openHistoryRow(
        f, testsupport::historyRow(f, testsupport::historyBase("Rt", "20200501100000")));
    EXPECT_EQ(g_Walk_Start_Time_Text, QStringLiteral("10:00:10"));
    EXPECT_EQ(g_RT_Lap_Text[1], QStringLiteral("01分30秒"));
    EXPECT_EQ(g_RT_Summary_Text, QStringLiteral("一覧"));
    EXPECT_TRUE(f.graph().Option1[3].value());

    // Opened second on purpose: the log of the first test is still in the globals, so the empty
    // values below show that it was cleared. The graph option also goes back from 3 to 0.
    testsupport::openHistoryRow(
        f, testsupport::historyRow(f, testsupport::historyBase("Plain", "20200502100000")));
    EXPECT_TRUE(g_Walk_Start_Time_Text.isEmpty());
    EXPECT_EQ(g_RT_Stop_Sec, 0);
    EXPECT_TRUE(g_RT_Summary_Text.isEmpty());
    EXPECT_TRUE(f.graph().Option1[0].value());
}

}  // namespace
