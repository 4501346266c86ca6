#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTimer>

#include "mainwindow/Form2.h"
#include "mainwindow/Module1_TestList.h"
#include "platform/Beep.h"
#include "shell/Globals.h"
#include "shell/MS_Form2.h"
#include "shell/MS_Form3.h"
#include "store/Globals.h"
#include "store/SampleFile.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace {

void writeTest(const QString& base, const QString& name, const QString& testDate, double key,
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
    g_Loading_Settings = 1;
    Form2& f = Forms::Form2();
    g_Loading_Settings = 0;
    return f;
}

// Answers the next yes/no box with はい (1) or キャンセル (0) once it is shown.
void answerNextQuestion(int answer) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (Forms::MS_Form2_Loaded() && Forms::MS_Form2().isModalShown()) {
            timer->stop();
            timer->deleteLater();
            answer == 1 ? Forms::MS_Form2().はい_Click() : Forms::MS_Form2().キャンセル_Click();
        }
    });
    timer->start(10);
}

}  // namespace

TEST(StoreWindow, HistoryGridRows) {
    g_Data_Folder = "data/";
    writeTest("a-20160105093000", "A", "2016/01/05", 20160105093000.0, "2016/01/06");
    writeTest("p-20160201080000", "P", "yyyy/mm/dd", 20160201080000.0);
    writeTest("r-20160501101010", "R", "2016-05-01", 20160501101010.0);
    QFile("data/empty-1.KPF").open(QIODevice::WriteOnly);
    mainWindow();
    for (const int mode : {0, 1}) {
        g_Screen_Mode = mode;
        Module1::kensa_File_Show();
        platform::VSFlexGrid& grid = *mainWindow().vsFlexGrid2;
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
        EXPECT_EQ(mainWindow().Label59[0].caption(), QString::fromUtf8("ファイル数 〔　3  〕"));
        EXPECT_TRUE(
            mainWindow().Label59[1].caption().contains(QString::fromUtf8("Drive_残容量 ：")));
        EXPECT_EQ(Test_Record.Patient_Name.trimmed(), "");
        EXPECT_EQ(Test_Record.Patient_ID.trimmed(), "42");
    }
}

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

TEST(StoreWindow, StartTimeChangeMovesTheEnd) {
    Form2& f = mainWindow();
    f.Combo2->clear();
    for (const char* t : {"10:00:00", "10:20:00"}) {
        f.Combo2->addItem(t);
    }
    f.Combo2->setText("10:00:00");
    f.Label24[2].setCaption("10:30:00");
    f.Label24[1].setCaption("2014/06/10");
    g_Start_Time_Changed = 0;
    f.Combo2_GotFocus();
    answerNextQuestion(0);
    f.Combo2->setListIndex(1);
    EXPECT_EQ(f.Label24[2].caption(), "10:30:00");
    EXPECT_EQ(g_Start_Time_Changed, 0);
    f.Combo2_LostFocus();
    EXPECT_EQ(f.Combo2->text(), "10:00:00");

    f.Combo2_GotFocus();
    answerNextQuestion(1);
    f.Combo2->setListIndex(1);
    EXPECT_EQ(f.Label24[2].caption(), "10:50:00");
    EXPECT_EQ(f.Label24[1].caption(), "2014/06/10");
    EXPECT_EQ(g_Start_Time_Changed, 1);
    EXPECT_EQ(g_Focus_Text, "*");
}

TEST(StoreWindow, TestDateChangeMovesTheEndDate) {
    Form2& f = mainWindow();
    f.Combo3->clear();
    for (const char* d : {"2014/06/10", "2014/06/08"}) {
        f.Combo3->addItem(d);
    }
    f.Combo3->setText("2014/06/10");
    f.Label24[1].setCaption("2014/06/10");
    f.Combo3_GotFocus();
    answerNextQuestion(1);
    f.Combo3->setListIndex(1);
    EXPECT_EQ(f.Label24[1].caption(), "2014/06/08");
}

TEST(StoreWindow, SavingDownloadedDataWritesANewPair) {
    g_Data_Folder = "data/";
    QDir().mkpath("data");
    Form2& f = mainWindow();
    f.Label23[5].setCaption(QString::fromUtf8("〔 ダウンロード ・ データ File 〕"));
    f.Text2[1].setText("");
    f.Label27->setCaption("12  2016/03/01 09:15:00");
    f.Combo2->setText("09:15:00");
    f.Combo3->setText("2016/03/01");
    f.Label24[0].setCaption("2016/03/01");
    f.Label24[1].setCaption("2016/03/01");
    f.Label24[2].setCaption("09:15:10");
    g_Window_Samples = 10;
    g_Sample_Interval = 1;
    g_Sample_Count = 10;
    g_Sample_Spo2.assign(11, 97);
    g_Sample_Pulse.assign(11, 70);
    g_Sample_Time.assign(11, "09:15:05");
    g_DL_Count = 100;
    g_Start_Time_Changed = 0;
    answerNextQuestion(1);
    f.Command6_Click();
    const QStringList files = QDir("data").entryList({"No_12-*.KPF"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    store::Test_Record r;
    ASSERT_TRUE(store::readTestRecordFile("data/" + files[0], r));
    EXPECT_EQ(r.Patient_Name.trimmed(), "No_12");
    EXPECT_EQ(f.Text2[1].text(), "No_12");
    EXPECT_EQ(f.Label23[5].caption(), QString::fromUtf8("〔 患者情報 ・ 測定データ保存 File 〕"));
    const QString kdf = "data/" + files[0].chopped(4) + ".KDF";
    EXPECT_EQ(store::readSampleFile(kdf).samples.size(), 11u);
}

TEST(StoreWindow, NothingLoadedSavesNothing) {
    g_Data_Folder = "data/";
    QDir().mkpath("data");
    g_Window_Samples = 0;
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer] {
        if (Forms::MS_Form3_Loaded() && Forms::MS_Form3().isModalShown()) {
            timer->stop();
            timer->deleteLater();
            Forms::MS_Form3().はい_Click();
        }
    });
    timer->start(10);
    mainWindow().Command6_Click();
    EXPECT_TRUE(QDir("data").entryList(QDir::Files).isEmpty());
}
