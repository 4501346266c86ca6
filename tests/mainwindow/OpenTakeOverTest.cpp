/*
 * Exercises Row_Open_Take_Over, which asks whether a stored recording should be taken in under the
 * patient already shown. The fixture writes a record and sample file, sets the globals and form
 * fields the opening reads, and then calls the opening directly. That call waits in a modal box,
 * so an answerer built beforehand presses a button from a timer. The outcome is read back from the
 * return value, Data_Taken_In, the sample globals, Test_Record and the widgets.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTimer>

#include "MainWindowSupport.h"
#include "NoticeAnswerer.h"
#include "ScreenPress.h"
#include "StoredPair.h"

#include "common/MS_Form5.h"
#include "common/ProgramFolders.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "mainwindow/TestOpening.h"
#include "shell/Form11.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"

namespace {

// The digits after the name equal g_File_Key in showPatient; change both together, so that the key
// and the stored file name keep naming one test.
const QString kTakeOverBase = QStringLiteral("鈴木-20200501100000");
const QString kTakeOverPretest = QStringLiteral("〔 検査前登録 ・ 患者情報 File 〕");
const QString kTakeOverRt = QStringLiteral("〔 RT_ｷｬﾌﾟﾁｬ ・ 患者情報 File 〕");

// Presses `answer` on the three-answer box (1 はい, 2 いいえ, 0 キャンセル), keeping its lines.
class OpenBThreeAnswerer {
public:
    // Build this before the call that opens the box: the call does not return until the box is
    // answered, and the timer fires from the event loop running meanwhile.
    explicit OpenBThreeAnswerer(int answer) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
            // The loaded check comes first, so the short circuit keeps a tick from asking for the
            // box before it exists.
            if (!Forms::MS_Form5_Loaded() || !Forms::MS_Form5().isModalShown()) {
                return;
            }
            MS_Form5& box = Forms::MS_Form5();
            // The texts are copied before the press, while the box is still shown.
            caption = box.caption();
            for (int i = 0; i < 3; ++i) {
                lines << box.Ms_bun[i].caption();
            }
            testsupport::click(answer == 1   ? *box.はい
                               : answer == 2 ? *box.いいえ
                                             : *box.キャンセル);
        });
        m_timer.start(5);
    }
    QString caption;
    QStringList lines;

private:
    // The lambda captures this, and its connection ends with the timer. Declared last, the timer
    // is destroyed first, before the strings the lambda writes to.
    QTimer m_timer;
};

// A pre-registered patient "田中" shown with 50 samples of its own; row 7 of the history list
// names the stored test of 鈴木, 30 samples at SpO2 90 + i, recorded with no interval.
class OpenTakeOver : public ::testing::Test {
protected:
    void SetUp() override {
        form = &testsupport::startedMainWindow();
        QDir().mkpath(QStringLiteral("data"));
        g_Data_Folder = QStringLiteral("data/");
        showPatient();
    }

    // Puts back all that a take-over changes, so it can run again between cases. The shown values
    // differ from the stored ones on purpose: last index 49 against 29, SpO2 80 against 90 to 99.
    void showPatient() {
        form->Label23[5].setCaption(kTakeOverPretest);
        form->opening().Import_Patient_Name = QStringLiteral("田中");
        form->testData().Text2[0].setText(QStringLiteral("田中"));
        form->opening().Opened_Pre_Rest_Minutes.clear();
        form->opening().Opened_Walk_Minutes.clear();
        form->opening().Opened_Post_Rest_Minutes.clear();
        form->history().vsFlexGrid2->setRows(8);
        form->history().vsFlexGrid2->setRow(7);
        // The list starts disabled, so finding it enabled afterwards proves that the opening gave
        // it back.
        form->history().vsFlexGrid2->setEnabled(false);
        g_File_Patient_Name = QStringLiteral("鈴木");
        g_File_Key = 20200501100000.0;
        // This holds the last sample's index, not the number of samples: 50 samples give 49.
        g_Sample_Count = 49;
        g_Sample_Spo2.assign(500, 80);
        g_Sample_Interval = 2;
        Test_Record = {};
        Test_Record.Patient_Name = QStringLiteral("田中");
        Test_Record.Comment = QStringLiteral("事前登録");
        form->opening().Data_Taken_In = 0;
    }

    // The sample arrays are globals that outlive the fixture; pulse and time are cleared too,
    // since showPatient does not reset them.
    void TearDown() override {
        g_Sample_Spo2.clear();
        g_Sample_Pulse.clear();
        g_Sample_Time.clear();
    }

    // Writes the pair first, then reads the record back to change three fields, so the rest stays
    // as the helper stored it. A failed ASSERT here leaves this function but not the calling test.
    static void writeStored(int samples) {
        testsupport::writeStoredPair(
            kTakeOverBase, samples, [](int i) { return 90 + i % 10; }, [](int) { return 70; });
        const QString path = store::recordFilePath(g_Data_Folder, kTakeOverBase);
        store::Test_Record r;
        ASSERT_TRUE(store::readTestRecordFile(path, r));
        r.Interval_Sec = 0;
        r.Sample_Count = samples - 1;
        r.Start_Time = QStringLiteral("9:05:03");
        ASSERT_TRUE(store::writeTestRecordFile(path, r));
    }

    Form2* form = nullptr;
};

struct OpenBAnswerCase {
    int answer;
    bool dataTaken;
    bool gridEnabled;
};

// Only はい takes the data in; いいえ lets the opening go on with the chosen test's patient;
// キャンセル gives the list back with nothing taken.
TEST_F(OpenTakeOver, TheThreeAnswers) {
    writeStored(30);
    const OpenBAnswerCase cases[] = {{1, true, true}, {2, false, false}, {0, false, true}};
    for (const OpenBAnswerCase& c : cases) {
        // Without this reset the second case would start from the 29 and the enabled list that はい
        // left behind.
        showPatient();
        // Scoped to one pass, so its timer is gone before the next case opens a box with another
        // answer.
        OpenBThreeAnswerer answerer(c.answer);
        EXPECT_EQ(form->opening().Row_Open_Take_Over(), c.answer) << c.answer;
        EXPECT_EQ(form->opening().Data_Taken_In, c.dataTaken ? 1 : 0) << c.answer;
        EXPECT_EQ(g_Sample_Count, c.dataTaken ? 29 : 49) << c.answer;
        EXPECT_EQ(form->history().vsFlexGrid2->enabled(), c.gridEnabled) << c.answer;
        EXPECT_EQ(answerer.caption, QStringLiteral(" 測定データの取込")) << c.answer;
    }
}

TEST_F(OpenTakeOver, YesTakesTheSamplesAndHeaderUnderTheShownPatient) {
    writeStored(30);
    OpenBThreeAnswerer answerer(1);
    testsupport::NoticeAnswerer notices;
    ASSERT_EQ(form->opening().Row_Open_Take_Over(), 1);

    EXPECT_EQ(
        answerer.lines,
        QStringList({QStringLiteral("【 はい 】：検査前ﾌｧｲﾙ 、名前[田中］に番号_7 、名前[鈴木］の"
                                    "測定ﾃﾞｰﾀを取込みます。"),
                     QStringLiteral("【いいえ】：検査前ﾌｧｲﾙの患者情報を破棄して、番号_7 、名前["
                                    "鈴木］の患者情報と測定ﾃﾞｰﾀを取込みます。"),
                     QStringLiteral("【キャンセル】：中止します。 ")}));
    // Sample 13 was stored as 90 + 13 % 10 = 93; the shown patient's own samples are all 80.
    EXPECT_EQ(g_Sample_Spo2[13], 93);
    // The stored interval is 0 and the shown one was 2, so the expected 4 is neither of them
    // carried over.
    EXPECT_EQ(g_Sample_Interval, 4);
    // The box shows the hour padded to two digits, while the record below keeps "9:05:03" as
    // stored.
    EXPECT_EQ(form->testData().Combo2->text(), QStringLiteral("09:05:03"));
    EXPECT_EQ(form->testData().Combo3->text(), QStringLiteral("2020/05/01"));
    // The shown patient's record keeps its own fields and takes the recording's header.
    EXPECT_EQ(Test_Record.Patient_Name, QStringLiteral("田中"));
    EXPECT_EQ(Test_Record.Comment, QStringLiteral("事前登録"));
    EXPECT_EQ(Test_Record.Start_Time.trimmed(), QStringLiteral("9:05:03"));
    EXPECT_EQ(Test_Record.Sample_Count, 29);
    EXPECT_EQ(form->Label23[5].caption(), kTakeOverPretest);
    EXPECT_EQ(form->testData().Text2[0].text(), QStringLiteral("田中"));
    EXPECT_EQ(form->SSTab1->tab(), 1);
    EXPECT_EQ(form->SSPanel10[1].foreColor(), 0x8080FFu);
}

TEST_F(OpenTakeOver, RtCapturePatientIsAskedAboutItsOwnFile) {
    writeStored(30);
    // The leading blanks check that the caption is recognised without an exact match from its
    // first character.
    form->Label23[5].setCaption(QStringLiteral("  ") + kTakeOverRt);
    OpenBThreeAnswerer answerer(0);
    ASSERT_EQ(form->opening().Row_Open_Take_Over(), 0);
    ASSERT_EQ(answerer.lines.size(), 3);
    EXPECT_TRUE(answerer.lines[0].startsWith(QStringLiteral("【 はい 】：RT_ｷｬﾌﾟﾁｬﾌｨｧｲﾙ 、名前[")));
    EXPECT_TRUE(answerer.lines[1].contains(QStringLiteral("検査前ﾌｧｲﾙ")));
}

// Ten samples hold no test: the shown patient keeps nothing of it and is told so.
TEST_F(OpenTakeOver, TenSamplesAreInvalidData) {
    // Eleven samples are stored with a Sample_Count of 10, the last index.
    writeStored(11);
    OpenBThreeAnswerer answerer(1);
    testsupport::NoticeAnswerer notices;
    // The return value reports the button pressed, not success: it is 1 even though the data is
    // refused, and Data_Taken_In tells the two apart.
    ASSERT_EQ(form->opening().Row_Open_Take_Over(), 1);
    EXPECT_EQ(notices.captions, QStringList({QStringLiteral(" 選択データファイル")}));
    EXPECT_EQ(notices.lines, QStringList({QStringLiteral("無効データファイル ")}));
    EXPECT_EQ(form->opening().Data_Taken_In, 0);
    // The count already comes from the refused file, no longer the shown patient's 49.
    EXPECT_EQ(g_Sample_Count, 10);
    EXPECT_TRUE(form->history().vsFlexGrid2->enabled());
}

// Any other shown data, an ordinary opened test among them, asks nothing.
TEST_F(OpenTakeOver, NoQuestionWithoutAShownPatientFile) {
    writeStored(30);
    form->Label23[5].setCaption(QStringLiteral("〔 患者情報 ・ 測定データ保存 File 〕"));
    OpenBThreeAnswerer answerer(1);
    // The result is the same 2 as for いいえ, so a caller goes on with the opening either way. The
    // empty lines below prove that no box was shown, as the answerer would have recorded its
    // texts.
    EXPECT_EQ(form->opening().Row_Open_Take_Over(), 2);
    EXPECT_TRUE(answerer.lines.isEmpty());
    EXPECT_EQ(g_Sample_Count, 49);
}

}  // namespace
