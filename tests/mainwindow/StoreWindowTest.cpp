/*
 * Drives the main window through its stored-test list, its date and time fields and the save
 * button of the graph page, then checks captions, globals and the files under data/. The helpers
 * either write records to disk or put a recording into the globals the window reads. Question and
 * notice boxes are modal, so a polling timer has to be armed before the action that opens one; the
 * action returns only after the timer has pressed a button. The globals outlive a test, so
 * whatever a check depends on is set again beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/HistoryGlobals.h"
#include "common/MS_Form2.h"
#include "common/MS_Form3.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/ScreenModeState.h"
#include "common/SettingsGlobals.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/VSDraw.h"
#include "shell/Form11.h"
#include "store/SampleFile.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace {

// Stores one record as data/<base>.KPF. A placeholder date brings the placeholder start time with
// it, while any other date gets 09:30:00. The key is passed apart from the date, so a record
// without a test date can still have its place in time. The ASSERT leaves only this helper, not
// the calling test.
void writeStoredTest(const QString& base, const QString& name, const QString& testDate, double key,
                     const QString& graphDate = {}) {
    store::Test_Record r;
    r.Patient_Name = name;
    r.Patient_ID = "42";
    r.Test_Date = testDate;
    r.Start_Time = testDate == "yyyy/mm/dd" ? "hh:mm:ss" : "09:30:00";
    r.Graph_Date = graphDate;
    r.File_Key = key;
    QDir().mkpath("data");
    ASSERT_TRUE(store::writeTestRecordFile("data/" + base + ".KPF", r));
}

// The main window without its start-up work (folders, parameter file, other windows).
Form2& mainWindow() {
    // The launcher is up whenever the main window is: the distance graph reads its store.
    Forms::Form11();
    // Raised only around the fetch of the window, so just the work done inside Forms::Form2() sees
    // it and later handlers run as in normal use.
    g_Loading_Settings = 1;
    Form2& f = Forms::Form2();
    g_Loading_Settings = 0;
    return f;
}

// Answers the next yes/no box with はい (1) or キャンセル (0) once it is shown.
void answerNextQuestion(int answer) {
    // The timer has no parent because it must outlive this call; it deletes itself after one
    // answer. Arm one timer for each expected question.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        // The loaded check comes first, so the short circuit keeps the poll from touching the box
        // before it exists.
        if (Forms::MS_Form2_Loaded() && Forms::MS_Form2().isModalShown()) {
            // Stopped before the click, because closing the box handles events and another tick
            // could otherwise press the button twice. deleteLater is needed since the timer's own
            // signal is still running.
            timer->stop();
            timer->deleteLater();
            testsupport::click(answer == 1 ? *Forms::MS_Form2().はい
                                           : *Forms::MS_Form2().キャンセル);
        }
    });
    timer->start(10);
}

// Answers the next notice with OK and returns its caption and text through the pointers; a
// question asked instead is declined and reported as the caption "question".
void answerNextNotice(QString* caption, QString* text) {
    // Both strings must stay alive until the timer has fired, so callers keep them in scope across
    // the action that opens the notice.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, caption, text] {
        if (Forms::MS_Form3_Loaded() && Forms::MS_Form3().isModalShown()) {
            timer->stop();
            timer->deleteLater();
            *caption = Forms::MS_Form3().windowTitle();
            *text = Forms::MS_Form3().Ms_bun->caption();
            // Caption and text are copied before this click, which closes the box.
            testsupport::click(*Forms::MS_Form3().はい);
        } else if (Forms::MS_Form2_Loaded() && Forms::MS_Form2().isModalShown()) {
            // Declining an unexpected question lets the blocked action return, so the test fails
            // on the caption instead of hanging.
            timer->stop();
            timer->deleteLater();
            *caption = QStringLiteral("question");
            testsupport::click(*Forms::MS_Form2().キャンセル);
        }
    });
    timer->start(10);
}

// The window on the screen; a closed box leaves it to be taken back first.
void showWindow(Form2& f) {
    // Key presses and focus changes need an active window, hence the wait and not just show().
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
}

// The graph page with its save button "保 存", reached without the page switch's checks.
void pressSave(Form2& f) {
    // The flag is up only while the tab is set, so the page changes without its checks and later
    // switches are checked again.
    f.Tab1_Click_Skip = 1;
    f.SSTab1->setTab(1);
    f.Tab1_Click_Skip = 0;
    showWindow(f);
    // The save asks its question inside this click. Callers therefore arm the answer before
    // pressSave and can look at the files as soon as it returns.
    ASSERT_TRUE(testsupport::click(*f.graph().Command6));
}

// The test-data sheet, opened with its main tab without the page switch's checks, with the date
// and time fields a shown recording enables.
void showDateFields(Form2& f) {
    showWindow(f);
    f.Tab1_Click_Skip = 1;
    ASSERT_TRUE(testsupport::click(f.SSPanel10[2]));
    f.Tab1_Click_Skip = 0;
    // Enabled by hand, as a disabled field would take neither the click nor the focus the tests
    // rely on.
    f.testData().Combo2->setEnabled(true);
    f.testData().Combo3->setEnabled(true);
}

// Recording number 12 from the oximeter shown for saving: 11 samples from 09:15:00 at one
// second on 2016/03/01.
Form2& downloadShown() {
    g_Data_Folder = "data/";
    QDir().mkpath("data");
    Form2& f = mainWindow();
    f.Label23[5].setCaption(QString::fromUtf8("〔 ダウンロード ・ データ File 〕"));
    // Left empty so that a name can only come from the number at the start of Label27: 12 gives
    // "No_12".
    f.testData().Text2[1].setText("");
    f.Label27->setCaption("12  2016/03/01 09:15:00");
    f.testData().Combo2->setText("09:15:00");
    f.testData().Combo3->setText("2016/03/01");
    f.testData().Label24[0].setCaption("2016/03/01");
    f.testData().Label24[1].setCaption("2016/03/01");
    // The end is the start plus 10 steps of 1 second: 09:15:00 becomes 09:15:10.
    f.testData().Label24[2].setCaption("09:15:10");
    g_Window_Samples = 10;
    g_Sample_Interval = 1;
    // Holds the last index, not the number of entries: samples 0 to 10 are 11 values, which is why
    // the vectors get 11 elements and the saved sample file is expected to hold 11.
    g_Sample_Count = 10;
    g_Sample_Spo2.assign(11, 97);
    g_Sample_Pulse.assign(11, 70);
    g_Sample_Time.clear();
    for (int i = 0; i <= 10; ++i) {
        // Pads the second to two digits, so i = 7 gives 09:15:07 and i = 10 gives 09:15:10.
        g_Sample_Time.push_back(QStringLiteral("09:15:%1").arg(i, 2, 10, QChar('0')));
    }
    g_DL_Count = 100;
    g_Start_Time_Changed = 0;
    g_Walk_Stop_Sample = 0;
    g_Search_Item_Chosen = 0;
    return f;
}

// The record of the one pair saved from recording 12.
store::Test_Record savedRecord() {
    // EXPECT is used in this helper because ASSERT cannot leave a function that returns a value.
    const QStringList files = QDir("data").entryList({"No_12-*.KPF"}, QDir::Files);
    EXPECT_EQ(files.size(), 1);
    store::Test_Record r;
    // The empty check guards files[0]; with no file the test fails here and a default record is
    // returned.
    EXPECT_TRUE(!files.isEmpty() && store::readTestRecordFile("data/" + files[0], r));
    return r;
}

}  // namespace

// Four files give three data rows plus the heading row, since the file without content gets no
// row. The rows run from the highest key down: R (May), P (February), A (January). P keeps its
// place although its test date is only the placeholder.
TEST(StoreWindow, HistoryGridRows) {
    g_Data_Folder = "data/";
    writeStoredTest("a-20160105093000", "A", "2016/01/05", 20160105093000.0, "2016/01/06");
    writeStoredTest("p-20160201080000", "P", "yyyy/mm/dd", 20160201080000.0);
    writeStoredTest("r-20160501101010", "R", "2016-05-01", 20160501101010.0);
    // Opening for writing creates the file, and the temporary QFile closes it at the end of the
    // statement, leaving a file of zero length.
    QFile("data/empty-1.KPF").open(QIODevice::WriteOnly);
    mainWindow();
    // Marks the shown test, so the last two checks notice if reading the listed files overwrote
    // it.
    Test_Record.Patient_Name = "Shown";
    Test_Record.Patient_ID = "7";
    // Both screen modes must give the same cells and colours; only the row height differs, 900
    // against 495.
    for (const int mode : {0, 1}) {
        g_Screen_Mode = mode;
        Module1::kensa_File_Show();
        platform::VSFlexGrid& grid = *mainWindow().history().vsFlexGrid2;
        ASSERT_EQ(grid.rows(), 4);
        EXPECT_EQ(grid.cols(), 12);
        EXPECT_EQ(grid.textMatrix(0, 6), QString::fromUtf8("検査日          "));
        EXPECT_EQ(grid.textMatrix(1, 2), "R");
        EXPECT_EQ(grid.textMatrix(2, 2), "P");
        EXPECT_EQ(grid.textMatrix(3, 0), " 3");
        EXPECT_EQ(grid.cellForeColorAt(1, 5), 32768u);
        EXPECT_EQ(grid.cellForeColorAt(2, 7), 255u);
        EXPECT_EQ(grid.cellForeColorAt(3, 9), 0u);
        EXPECT_EQ(grid.cellForeColorAt(3, 10), 16711680u);
        EXPECT_EQ(grid.cellBackColorAt(2, 4), 14737632u);
        EXPECT_EQ(grid.rowHeight(1), mode == 0 ? 900 : 495);
        EXPECT_EQ(g_List_File_Count, 4);
        // The label counts the listed records, 3, and not the 4 held in g_List_File_Count.
        EXPECT_EQ(mainWindow().Label59[0].caption(), QString::fromUtf8("ファイル数 〔　3  〕"));
        EXPECT_TRUE(
            mainWindow().Label59[1].caption().contains(QString::fromUtf8("Drive_残容量 ：")));
        // The listed files' records do not replace the shown test's.
        EXPECT_EQ(Test_Record.Patient_Name, "Shown");
        EXPECT_EQ(Test_Record.Patient_ID, "7");
    }
}

// With no file to list, the count goes to 0 but the count label is not written, so the text set
// beforehand stays. The shown test's record is left alone too.
TEST(StoreWindow, EmptyFolderOnlyClearsTheGrid) {
    g_Data_Folder = "data/";
    QDir().mkpath("data");
    Form2& f = mainWindow();
    f.Label59[0].setCaption("before");
    Test_Record.Patient_ID = "kept";
    Module1::kensa_File_Show();
    EXPECT_EQ(g_List_File_Count, 0);
    EXPECT_EQ(f.Label59[0].caption(), "before");
    EXPECT_EQ(Test_Record.Patient_ID, "kept");
}

// Moving the start from 10:00 to 10:20 shifts the end by the same 20 minutes, from 10:30 to 10:50,
// with the end date unchanged. The declined round comes first and must leave the end and the
// change flag as they were.
TEST(StoreWindow, StartTimeChangeMovesTheEnd) {
    Form2& f = mainWindow();
    f.testData().Combo2->clear();
    for (const char* t : {"10:00:00", "10:20:00"}) {
        f.testData().Combo2->addItem(t);
    }
    f.testData().Combo2->setText("10:00:00");
    f.testData().Label24[2].setCaption("10:30:00");
    f.testData().Label24[1].setCaption("2014/06/10");
    g_Start_Time_Changed = 0;
    showDateFields(f);
    // The click puts the focus in the field before an entry is chosen, the order in which a user
    // would do it.
    ASSERT_TRUE(testsupport::click(*f.testData().Combo2));
    answerNextQuestion(0);
    f.testData().Combo2->setListIndex(1);
    EXPECT_EQ(f.testData().Label24[2].caption(), "10:30:00");
    EXPECT_EQ(g_Start_Time_Changed, 0);
    showWindow(f);
    // The old start time is checked only after the focus has moved to the other field.
    ASSERT_TRUE(testsupport::click(*f.testData().Combo3));
    EXPECT_EQ(f.testData().Combo2->text(), "10:00:00");

    ASSERT_TRUE(testsupport::click(*f.testData().Combo2));
    // The first timer removed itself after its answer, so the second question needs its own.
    answerNextQuestion(1);
    f.testData().Combo2->setListIndex(1);
    EXPECT_EQ(f.testData().Label24[2].caption(), "10:50:00");
    EXPECT_EQ(f.testData().Label24[1].caption(), "2014/06/10");
    EXPECT_EQ(g_Start_Time_Changed, 1);
    EXPECT_EQ(g_Focus_Text, "*");
}

// The test date goes two days back, from 06/10 to 06/08, and once the question is accepted the end
// date follows to 06/08.
TEST(StoreWindow, TestDateChangeMovesTheEndDate) {
    Form2& f = mainWindow();
    f.testData().Combo3->clear();
    for (const char* d : {"2014/06/10", "2014/06/08"}) {
        f.testData().Combo3->addItem(d);
    }
    f.testData().Combo3->setText("2014/06/10");
    f.testData().Label24[1].setCaption("2014/06/10");
    showDateFields(f);
    ASSERT_TRUE(testsupport::click(*f.testData().Combo3));
    answerNextQuestion(1);
    f.testData().Combo3->setListIndex(1);
    EXPECT_EQ(f.testData().Label24[1].caption(), "2014/06/08");
}

// A save of downloaded data creates a .KPF record and a .KDF sample file with the same base name,
// and the window then shows the new name and the caption for stored data.
TEST(StoreWindow, SavingDownloadedDataWritesANewPair) {
    Form2& f = downloadShown();
    answerNextQuestion(1);
    pressSave(f);
    const QStringList files = QDir("data").entryList({"No_12-*.KPF"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    store::Test_Record r;
    ASSERT_TRUE(store::readTestRecordFile("data/" + files[0], r));
    // Compared without surrounding blanks, so padding in the stored field does not matter.
    EXPECT_EQ(r.Patient_Name.trimmed(), "No_12");
    EXPECT_EQ(f.testData().Text2[1].text(), "No_12");
    EXPECT_EQ(f.Label23[5].caption(), QString::fromUtf8("〔 患者情報 ・ 測定データ保存 File 〕"));
    // Cutting 4 characters takes off ".KPF", which leaves the base name shared by both files.
    const QString kdf = "data/" + files[0].chopped(4) + ".KDF";
    EXPECT_EQ(store::readSampleFile(kdf).samples.size(), 11u);
}

// With this caption on SSCommand11 the save also stores axes, rest markers, comment times and the
// saved window in the record, on top of what the pair's own write put there.
TEST(StoreWindow, SavingWithTheGraphMadeStoresItsState) {
    // The clock is fixed before the save because Graph_Date takes the current day, here
    // 2026/04/10.
    testsupport::useVirtualClock(QDateTime(QDate(2026, 4, 10), QTime(11, 0)));
    Form2& f = downloadShown();
    f.graph().SSCommand11->setCaption(QString::fromUtf8("作 成"));
    g_Axis_Spo2_Top = 100;
    g_Axis_Spo2_Bottom = 80;
    g_Axis_Pulse_Top = 150;
    g_Axis_Pulse_Bottom = 40;
    g_Saved_Window_First = 0;
    g_Saved_Window_Samples = 10;
    g_Run_Mode = 0;
    g_Rest_Marker_Count = 1;
    // Cleared in full so nothing from an earlier test gets into the record. Entries are used from
    // index 1, so a count of 1 means element 1.
    g_Rest_Marker_Start.fill(0);
    g_Rest_Marker_End.fill(0);
    g_Comment_Time.fill(0);
    g_Rest_Marker_Start[1] = 3;
    g_Rest_Marker_End[1] = 6;
    g_Comment_Time[1] = 8;
    answerNextQuestion(1);
    pressSave(f);
    const store::Test_Record r = savedRecord();
    EXPECT_EQ(r.Graph_Kind, 1);
    EXPECT_EQ(r.Graph_Date, "2026/04/10");
    EXPECT_EQ(r.Axis_Spo2_Top, 100);
    EXPECT_EQ(r.Axis_Spo2_Bottom, 80);
    EXPECT_EQ(r.Axis_Pulse_Top, 150);
    EXPECT_EQ(r.Axis_Pulse_Bottom, 40);
    EXPECT_EQ(r.Rest_Marker_Count, 1);
    EXPECT_EQ(r.Rest_Marker_Start[1], 3);
    EXPECT_EQ(r.Rest_Marker_End[1], 6);
    // The comment times come back under another name: g_Comment_Time[1] is stored as
    // Mark_Samples[1].
    EXPECT_EQ(r.Mark_Samples[1], 8);
    EXPECT_EQ(r.Saved_Window_First, 0);
    EXPECT_EQ(r.Saved_Window_Samples, 10);
    // What the pair's own write set stays.
    EXPECT_EQ(r.Patient_Name.trimmed(), "No_12");
    EXPECT_EQ(r.Test_Date, "2016/03/01");
}

// The pair is still written with its name, but in this caption state the graph kind stays 0 and
// the graph date blank.
TEST(StoreWindow, SavingWhileTheWalkStartIsPickedStoresNoGraphState) {
    testsupport::useVirtualClock(QDateTime(QDate(2026, 4, 10), QTime(11, 0)));
    Form2& f = downloadShown();
    f.graph().SSCommand11->setCaption(QString::fromUtf8("選 択"));
    answerNextQuestion(1);
    pressSave(f);
    const store::Test_Record r = savedRecord();
    EXPECT_EQ(r.Graph_Kind, 0);
    EXPECT_EQ(r.Graph_Date.trimmed(), "");
    EXPECT_EQ(r.Patient_Name.trimmed(), "No_12");
}

// Each text has the right shape but names no real time or day: hour 24, 30 February in a leap
// year, 29 February in a common year and 31 April. A refusal empties the field and leaves the end
// time, the end date and the change flag untouched.
TEST(StoreWindow, EnterRefusesATimeOrDateThatIsNot) {
    Form2& f = mainWindow();
    f.testData().Label24[2].setCaption("10:30:00");
    f.testData().Label24[1].setCaption("2016/03/01");
    g_Start_Time_Changed = 0;
    const struct {
        platform::ComboBox* field;
        const char *text, *caption, *message;
    } cases[] = {
        {f.testData().Combo2, "24:00:00", " 開始時間", "HH:MM:SS の形式で入力します。"},
        {f.testData().Combo3, "2016/02/30", " 検査日", "YYYY/MM/DD の形式で入力します。"},
        {f.testData().Combo3, "2015/02/29", " 検査日", "YYYY/MM/DD の形式で入力します。"},
        {f.testData().Combo3, "2016/04/31", " 検査日", "YYYY/MM/DD の形式で入力します。"},
    };
    showDateFields(f);
    for (const auto& c : cases) {
        // The notice of the round before took the activation, so the window is brought back before
        // the next click.
        showWindow(f);
        ASSERT_TRUE(testsupport::click(*c.field));
        c.field->setText(c.text);
        // Fresh strings in each round: if no notice appears they stay empty and the comparison
        // fails.
        QString caption;
        QString message;
        answerNextNotice(&caption, &message);
        testsupport::pressKey(Qt::Key_Return);
        EXPECT_EQ(caption, QString::fromUtf8(c.caption)) << c.text;
        EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.text;
        EXPECT_EQ(c.field->text(), "") << c.text;
    }
    EXPECT_EQ(f.testData().Label24[2].caption(), "10:30:00");
    EXPECT_EQ(f.testData().Label24[1].caption(), "2016/03/01");
    EXPECT_EQ(g_Start_Time_Changed, 0);
}

// A window of 0 samples makes the save end in a notice, and no file may appear in the folder.
TEST(StoreWindow, NothingLoadedSavesNothing) {
    g_Data_Folder = "data/";
    QDir().mkpath("data");
    g_Window_Samples = 0;
    auto* timer = new QTimer;
    // This poll closes a notice only; it does not answer a question.
    QObject::connect(timer, &QTimer::timeout, [timer] {
        if (Forms::MS_Form3_Loaded() && Forms::MS_Form3().isModalShown()) {
            timer->stop();
            timer->deleteLater();
            testsupport::click(*Forms::MS_Form3().はい);
        }
    });
    timer->start(10);
    pressSave(mainWindow());
    EXPECT_TRUE(QDir("data").entryList(QDir::Files).isEmpty());
}

// A save ends by wiping the evaluation graphs 1 to 5 and pressing the pages' buttons, the lap
// page's "AUTO" first. A page may draw itself again: only the line of the test before must go.
TEST(StoreWindow, TheSaveEndsByRedrawingTheEvaluationPages) {
    Form2& f = downloadShown();
    for (int k = 1; k <= 5; ++k) {
        // Added only where the index is still free, so a graph that already exists is kept.
        if (!f.evaluation().VSDraw6.at(k)) {
            f.evaluation().VSDraw6.add(k, new platform::VSDraw(f.evaluation().SSTab2->page(0)));
        }
        // A line at negative coordinates serves as the mark of the test before, one that a page's
        // own drawing is not expected to repeat.
        f.evaluation().VSDraw6[k].drawLine(-7, -7, -3, -3);
    }
    g_Std_Speed_Unit = 1;
    // Starts at 0 so that the 1 checked at the end can only come from the save pressing the lap
    // page's button.
    g_Lap_Speed_Unit = 0;
    answerNextQuestion(1);
    pressSave(f);
    for (int k = 1; k <= 5; ++k) {
        const auto& shapes = f.evaluation().VSDraw6[k].displayList();
        // All four coordinates must match to count as the mark. An empty list passes too, so a
        // page may be wiped without being drawn again.
        EXPECT_TRUE(std::none_of(shapes.begin(), shapes.end(), [](const platform::DrawShape& s) {
            return s.x1 == -7 && s.y1 == -7 && s.x2 == -3 && s.y2 == -3;
        })) << k;
    }
    EXPECT_EQ(g_Lap_Speed_Unit, 1);
}
