#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

#include "GridPress.h"
#include "MainWindowSupport.h"
#include "NoticeAnswerer.h"
#include "ScreenPress.h"
#include "TabPress.h"
#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/EventFlags.h"
#include "common/MS_Form4.h"
#include "common/ProgramFolders.h"
#include "common/ScreenModeWindow.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Dora.h"
#include "platform/KeyCodes.h"
#include "shell/Form11.h"
#include "store/CompareSeries.h"
#include "store/ParamGlobals.h"
#include "store/SampleFile.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace {

constexpr std::uint32_t kPastListTickColour = 0xC0E0FF;

struct PastListStored {
    QString name = QStringLiteral("山田");
    QString date;
    qint64 key = 0;
    int interval = 1;
    int borgScaleMax = 0;
    QString protocol = QStringLiteral("363");
    QString graphDate = QStringLiteral("2020/01/01");
    int samples = 40;
    std::array<const char*, 3> laps{"", "", ""};
    const char* lapLength = "";
};

void pastListWrite(const PastListStored& t) {
    std::vector<store::Sample_Record> rows;
    for (int i = 0; i < t.samples; ++i) {
        store::Sample_Record s;
        s.Spo2 = qint16(90 + i % 7);
        s.Pulse = qint16(80 + i % 5);
        s.Time = platform::dora::Num2Time(36000 + i * t.interval);
        s.Last_Index = t.samples - 1;
        rows.push_back(s);
    }
    store::Test_Record r;
    r.Patient_Name = t.name;
    r.Patient_ID = QStringLiteral("7");
    r.Test_Date = t.date;
    r.End_Date = t.date;
    r.Start_Time = QStringLiteral("10:00:00");
    r.End_Time = rows.back().Time;
    r.Interval_Sec = qint16(t.interval);
    r.Borg_Scale_Max = qint16(t.borgScaleMax);
    r.Protocol_Code = t.protocol;
    r.Graph_Date = t.graphDate;
    r.File_Key = double(t.key);
    r.Walk_Distance = QStringLiteral("420");
    r.Lap_Length = QString::fromUtf8(t.lapLength);
    r.Lap_Time_1 = QString::fromUtf8(t.laps[0]);
    r.Lap_Time_2 = QString::fromUtf8(t.laps[1]);
    r.Lap_Time_3 = QString::fromUtf8(t.laps[2]);
    r.Pre_Rest_Minutes = QStringLiteral("3");
    r.Walk_Minutes = QStringLiteral("6");
    r.Post_Rest_Minutes = QStringLiteral("3");
    const QString base = store::testBaseName(t.name, QString::number(t.key));
    ASSERT_TRUE(store::writeTestPair(
        store::sampleFilePath(g_Data_Folder, base), store::encodeSampleFile(rows),
        store::recordFilePath(g_Data_Folder, base), store::encodeTestRecord(r)));
}

// A test of the shown patient on that day, 10:00, with a saved graph.
PastListStored pastListOn(const char* date) {
    PastListStored t;
    t.date = QString::fromUtf8(date);
    t.key = QString::fromUtf8(date).remove(u'/').toLongLong() * 1000000 + 100000;
    return t;
}

// The main window on screen in the maximum display mode, as the launcher shows it, with the
// evaluation screen's past-test page in front. The evaluation screen's button hides the list by
// design, so the page comes forward first and the tests fill and show the list afterwards; the
// page is brought forward alone, without the comparison the page change prepares.
void pastListPageShown(Form2& f) {
    shell::screen::applyScreenMode(f, *f.vsElasticLight1, QStringLiteral("Form2"), 0);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ASSERT_TRUE(testsupport::click(f.SSPanel10[0]));
    f.Tab1_Click_Skip = 1;
    f.SSTab1->setTab(0);
    g_Tab_Click_Skip = 1;
    f.evaluation().SSTab2->setTab(2);
}

// The clinician fills the list by choosing the comparison page with the shown test's graph
// made: the page change presses the page's hidden list label, which fills the list and shows it.
void pastListFill(Form2& f) {
    g_Walk_Graph_Made = 1;
    f.compare().vsFlexGrid1->setVisible(false);
    // Another page in front first, brought there alone, so that the press changes the page.
    g_Tab_Click_Skip = 1;
    f.evaluation().SSTab2->setTab(0);
    ASSERT_TRUE(testsupport::pressTab(*f.evaluation().SSTab2, 2));
    ASSERT_EQ(f.evaluation().SSTab2->tab(), 2);
}

// The shown test of 山田 (3-6-3 at 1 s, Borg up to 10) in a fresh data folder, and the main
// window with the comparison's state as a fresh start leaves it.
Form2& pastListShownTest() {
    g_Data_Folder = QDir::currentPath() + QStringLiteral("/data/");
    QDir().mkpath(g_Data_Folder);
    g_Sample_Interval = 1;
    g_Borg_Scale_Max = 0;
    g_Test_Protocol_Code = QStringLiteral("363");
    g_Pre_Rest_Minutes = QStringLiteral("3");
    g_Walk_Minutes = QStringLiteral("6");
    g_Post_Rest_Minutes = QStringLiteral("3");
    g_Opened_Key_Text = QStringLiteral("20200601100000");
    g_Cmp_Count = 0;
    g_Past_Test_State = 0;
    g_Multi_Select = 0;
    g_Cmp_Loading = 0;
    g_Cmp_Selection.clear();
    g_Cmp_Row_Selected.fill(0);
    g_Cmp_Ticked_Files.clear();
    g_Lap_Cmp_Index = 11;
    Test_Record = {};
    Test_Record.Patient_Name = QStringLiteral("山田");
    Test_Record.File_Key = 20200601100000.0;
    // The launcher is up before the main window, as at a start.
    Forms::Form11();
    Form2& f = testsupport::loadMainWindow();
    f.testData().Text2[1].setText(QStringLiteral("山田"));
    f.compare().Command9[1].setCaption(QStringLiteral("単数選択"));
    pastListPageShown(f);
    return f;
}

// Presses a row of the past-test list at its name, as the clinician chooses a test, the list
// scrolled to the row first.
void pastListPress(Form2& f, int row) {
    ASSERT_TRUE(testsupport::scrollGridToRow(*f.compare().vsFlexGrid1, row)) << "row " << row;
    EXPECT_TRUE(testsupport::pressGridRow(*f.compare().vsFlexGrid1, row)) << "row " << row;
}

bool pastListTicked(Form2& f, int row) {
    return f.compare().vsFlexGrid1->cellBackColorAt(row, 1) == kPastListTickColour;
}

// Presses OK on the no-match box (MS_Form4), keeping its lines.
class PastListFourLineAnswerer {
public:
    PastListFourLineAnswerer() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (Forms::MS_Form4_Loaded() && Forms::MS_Form4().isModalShown()) {
                MS_Form4& box = Forms::MS_Form4();
                caption = box.caption();
                for (int i = 0; i < 4; ++i) {
                    lines << box.Label1[i].caption();
                }
                testsupport::click(*box.はい);
            }
        });
        m_timer.start(5);
    }
    QString caption;
    QStringList lines;

private:
    QTimer m_timer;
};

TEST(PastListWindow, ListsExactlyTheShownPatientsMatchingTestsNewestFirst) {
    Form2& f = pastListShownTest();
    pastListWrite(pastListOn("2020/03/10"));
    pastListWrite(pastListOn("2020/05/20"));
    pastListWrite(pastListOn("2019/11/02"));
    PastListStored other = pastListOn("2020/04/01");
    other.protocol = QStringLiteral("262");
    pastListWrite(other);
    PastListStored slow = pastListOn("2020/04/02");
    slow.interval = 4;
    pastListWrite(slow);
    PastListStored borg20 = pastListOn("2020/04/03");
    borg20.borgScaleMax = 1;
    pastListWrite(borg20);
    PastListStored noGraph = pastListOn("2020/04/04");
    noGraph.graphDate.clear();
    pastListWrite(noGraph);
    PastListStored longer = pastListOn("2020/04/05");
    longer.name = QStringLiteral("山田花子");
    pastListWrite(longer);
    PastListStored shown = pastListOn("2020/06/01");
    pastListWrite(shown);

    pastListFill(f);

    ASSERT_EQ(f.compare().vsFlexGrid1->rows(), 4);
    EXPECT_EQ(f.compare().vsFlexGrid1->textMatrix(1, 5), "2020/05/20");
    EXPECT_EQ(f.compare().vsFlexGrid1->textMatrix(2, 5), "2020/03/10");
    EXPECT_EQ(f.compare().vsFlexGrid1->textMatrix(3, 5), "2019/11/02");
    EXPECT_EQ(f.compare().vsFlexGrid1->textMatrix(1, 7), "20200520100000");
    EXPECT_EQ(f.compare().vsFlexGrid1->textMatrix(3, 0), " 3");
    EXPECT_EQ(f.Label65[2].caption(), "総数 [  3　]");
    EXPECT_TRUE(f.Label65[2].visible());
    EXPECT_EQ(f.compare().Command9[3].caption(), "リスト（大）");
    // The scan reads each file into a record of its own: the shown test's record stays.
    EXPECT_EQ(Test_Record.File_Key, 20200601100000.0);
}

TEST(PastListWindow, WithoutAMatchTheConditionsAreShownAndTheListIsLeftDisabled) {
    Form2& f = pastListShownTest();
    pastListWrite(pastListOn("2020/06/01"));
    g_Past_Test_State = 1;
    PastListFourLineAnswerer box;
    pastListFill(f);

    EXPECT_EQ(box.caption, " 過去検査履歴");
    EXPECT_EQ(box.lines,
              QStringList({"下記の条件で一致する検査履歴はありません。", "1) 名前：山田",
                           "2) 歩行設定時間：3 分 - 6 分 - 3 分", "3) 測定間隔： 1 秒"}));
    EXPECT_FALSE(f.compare().vsFlexGrid1->enabled());
    EXPECT_FALSE(f.compare().Command9[0].enabled());
    EXPECT_EQ(g_Past_Test_State, 0);
    EXPECT_EQ(f.Label65[2].caption(), "総数 [  0　]");
}

TEST(PastListWindow, SingleModeMovesTheTickAndLoadsThatTestAlone) {
    Form2& f = pastListShownTest();
    PastListStored newer = pastListOn("2020/05/20");
    newer.laps = {"01分30秒", "01分20秒", ""};
    pastListWrite(newer);
    pastListWrite(pastListOn("2020/03/10"));
    pastListFill(f);

    testsupport::NoticeAnswerer notices;
    pastListPress(f, 2);
    pastListPress(f, 1);

    EXPECT_TRUE(notices.lines.isEmpty());
    EXPECT_TRUE(pastListTicked(f, 1));
    EXPECT_FALSE(pastListTicked(f, 2));
    EXPECT_EQ(g_Cmp_Count, 1);
    EXPECT_EQ(g_Cmp_Selection, "@0002@0001");
    EXPECT_EQ(g_Cmp_Token, "@0001");
    EXPECT_EQ(f.Label65[5].caption(), "選択数 [  2 / 10　]");
    EXPECT_EQ(g_Past_File_Name, "山田");
    EXPECT_EQ(g_Past_File_Key, 20200520100000.0);
    EXPECT_EQ(g_Lap_Time_Table[1][2], "01分20秒");
    EXPECT_EQ(g_Hist_Test_Date[1], "2020/05/20");
    EXPECT_EQ(g_Cmp_Walk_Dist_Text, "420");
    EXPECT_EQ(g_Cmp_Speed_Mmin, "70.0");
    ASSERT_GE(g_Cmp_Spo2.size(), 40u);
    EXPECT_EQ(g_Cmp_Spo2[8], 91);
    EXPECT_EQ(g_Cmp_Loading, 0);
    EXPECT_EQ(g_Past_Test_State, 1);
    // The loads leave the shown test's record where a save would take it from.
    EXPECT_EQ(Test_Record.File_Key, 20200601100000.0);
}

TEST(PastListWindow, MultipleModeTakesUpToNineAndRefusesTheTenth) {
    Form2& f = pastListShownTest();
    for (int day = 1; day <= 12; ++day) {
        const QByteArray date = QStringLiteral("2020/05/%1").arg(day, 2, 10, QChar(u'0')).toUtf8();
        pastListWrite(pastListOn(date.constData()));
    }
    pastListFill(f);
    ASSERT_EQ(f.compare().vsFlexGrid1->rows(), 13);
    ASSERT_TRUE(testsupport::click(f.compare().Command9[1]));
    ASSERT_EQ(f.compare().Command9[1].caption(), "複数選択");

    testsupport::NoticeAnswerer notices;
    for (int row = 1; row <= 9; ++row) {
        pastListPress(f, row);
    }
    EXPECT_EQ(g_Cmp_Count, 9);
    EXPECT_EQ(f.Label65[5].caption(), "選択数 [  10 / 10　]");
    pastListPress(f, 12);

    EXPECT_EQ(notices.captions, QStringList({" 選択数"}));
    EXPECT_EQ(notices.lines, QStringList({"選択数は 10 までです。  "}));
    EXPECT_EQ(g_Cmp_Token, "@0012");
    EXPECT_FALSE(pastListTicked(f, 12));
    EXPECT_FALSE(g_Cmp_Selection.contains("@0012"));
    EXPECT_EQ(g_Cmp_Row_Selected[12], 0);
    EXPECT_EQ(g_Cmp_Count, 9);
    EXPECT_TRUE(f.compare().vsFlexGrid1->enabled());

    // A second press on a ticked row takes it out while others stay.
    pastListPress(f, 3);
    EXPECT_FALSE(pastListTicked(f, 3));
    EXPECT_EQ(g_Cmp_Count, 8);
}

// With past tests chosen the lap page's title counts "n / m", so a click on the list moves the
// page on to the first chosen test as "REF / 個" does.
TEST(PastListWindow, AClickOnTheListMovesTheLapPageToTheFirstChosenTest) {
    Form2& f = pastListShownTest();
    g_Lap_Dual_Display = 0;
    g_Lap_Display_Mode = 1;
    pastListWrite(pastListOn("2020/03/10"));
    pastListWrite(pastListOn("2020/02/10"));
    pastListFill(f);
    ASSERT_TRUE(testsupport::click(f.compare().Command9[1]));
    g_Lap_Ref_Mode = 0;

    pastListPress(f, 1);
    pastListPress(f, 2);

    ASSERT_EQ(g_Cmp_Count, 2);
    EXPECT_EQ(g_Lap_Cmp_Index, 1);
    EXPECT_EQ(g_Lap_Ref_Mode, 1);
    EXPECT_EQ(f.Label25[30].caption(), "ラップタイム推移グラフ ( 1 / 3 )");
    EXPECT_EQ(f.compare().Cmp_List_Pressed, 0);
}

TEST(PastListWindow, ARefusedLoadEndsTheLoadingState) {
    Form2& f = pastListShownTest();
    for (int day = 1; day <= 10; ++day) {
        const QByteArray date = QStringLiteral("2020/05/%1").arg(day, 2, 10, QChar(u'0')).toUtf8();
        pastListWrite(pastListOn(date.constData()));
    }
    PastListStored shortOne = pastListOn("2019/01/01");
    shortOne.samples = 11;
    pastListWrite(shortOne);
    pastListFill(f);
    // The pointer comes onto the list's rows, below its header band.
    ASSERT_TRUE(testsupport::comeOntoCell(
        *f.compare().vsFlexGrid1, testsupport::gridCellCentre(*f.compare().vsFlexGrid1, 1, 2)));
    testsupport::NoticeAnswerer notices;

    // Ten ticked rows, which a press cannot make, so the list's opening is called directly: a
    // double click would first take the ticks off by its own press. The tenth is refused.
    for (int row = 1; row <= 10; ++row) {
        for (int c = 1; c <= 7; ++c) {
            f.compare().vsFlexGrid1->setCellBackColorAt(row, c, kPastListTickColour);
        }
    }
    f.compare().vsFlexGrid1_Row_Open();
    EXPECT_EQ(notices.lines, QStringList({"選択数は 10 までです。  "}));
    EXPECT_EQ(g_Cmp_Count, 9);
    EXPECT_EQ(g_Cmp_Loading, 0);

    // A ticked test of ten samples after the first index is refused as invalid.
    ASSERT_TRUE(f.compare().Command9[0].isEnabled());
    ASSERT_TRUE(testsupport::click(f.compare().Command9[0]));
    for (int c = 1; c <= 7; ++c) {
        f.compare().vsFlexGrid1->setCellBackColorAt(11, c, kPastListTickColour);
    }
    f.compare().vsFlexGrid1_Row_Open();
    EXPECT_EQ(notices.captions.last(), " 無効");
    EXPECT_EQ(notices.lines.last(), "無効データファイル  ");
    EXPECT_EQ(g_Cmp_Loading, 0);
}

TEST(PastListWindow, TicksFollowTheirTestsWhenTheListIsRefilled) {
    Form2& f = pastListShownTest();
    pastListWrite(pastListOn("2020/03/10"));
    pastListWrite(pastListOn("2020/02/10"));
    pastListFill(f);
    pastListPress(f, 1);
    ASSERT_TRUE(pastListTicked(f, 1));

    pastListWrite(pastListOn("2020/05/20"));
    f.compare().Compare_Patient_Old_data();

    EXPECT_EQ(f.compare().vsFlexGrid1->textMatrix(2, 5), "2020/03/10");
    EXPECT_FALSE(pastListTicked(f, 1));
    EXPECT_TRUE(pastListTicked(f, 2));
    EXPECT_EQ(g_Cmp_Row_Selected[1], 0);
    EXPECT_EQ(g_Cmp_Row_Selected[2], 1);

    // Opening another test resets the row flags: the next fill ticks nothing.
    g_Cmp_Row_Selected.fill(0);
    f.compare().Compare_Patient_Old_data();
    EXPECT_FALSE(pastListTicked(f, 2));
}

TEST(PastListWindow, ClearingOrReturningToSingleModeTakesEveryTestOut) {
    // "クリア" (button 0) and the mode button back to single selection (button 1) clear alike;
    // the lap-time display is left with no test marked.
    for (const int button : {0, 1}) {
        SCOPED_TRACE(button);
        Form2& f = pastListShownTest();
        g_Lap_Dual_Display = 0;
        g_Lap_Display_Mode = 1;
        pastListWrite(pastListOn("2020/03/10"));
        pastListWrite(pastListOn("2020/02/10"));
        pastListFill(f);
        ASSERT_TRUE(testsupport::click(f.compare().Command9[1]));
        pastListPress(f, 1);
        pastListPress(f, 2);
        ASSERT_EQ(g_Cmp_Count, 2);

        ASSERT_TRUE(testsupport::click(f.compare().Command9[button]));

        EXPECT_FALSE(pastListTicked(f, 1));
        EXPECT_FALSE(pastListTicked(f, 2));
        EXPECT_EQ(g_Cmp_Count, 0);
        EXPECT_TRUE(g_Cmp_Selection.isEmpty());
        EXPECT_EQ(g_Cmp_Row_Selected[1], 0);
        EXPECT_EQ(g_Past_Test_State, 0);
        EXPECT_EQ(g_Lap_Cmp_Index, 11);
        EXPECT_EQ(g_Multi_Select, 0);
        EXPECT_EQ(f.compare().Command9[1].caption(), "単数選択");
        EXPECT_EQ(f.Label65[5].caption(), "選択数 [  1 / 10　]");
        EXPECT_FALSE(f.compare().Command9[0].enabled());
        EXPECT_TRUE(f.compare().vsFlexGrid1->enabled());

        // A refill after the clear ticks nothing again.
        f.compare().Compare_Patient_Old_data();
        EXPECT_FALSE(pastListTicked(f, 1));
    }
}

TEST(PastListWindow, TheListSizeButtonTogglesBetweenTheTwoSizes) {
    Form2& f = pastListShownTest();
    const int small = f.compare().Frame6[1].heightTwips();
    f.compare().Frame6[0].setHeightTwips(small);
    ASSERT_TRUE(testsupport::click(f.compare().Command9[3]));
    EXPECT_EQ(f.compare().Command9[3].caption(), "リスト（大）");
    EXPECT_NE(f.compare().Frame6[0].heightTwips(), small);
    ASSERT_TRUE(testsupport::click(f.compare().Command9[3]));
    EXPECT_EQ(f.compare().Command9[3].caption(), "リスト（小）");
    EXPECT_EQ(f.compare().Frame6[0].heightTwips(), small);
}

TEST(PastListWindow, ThePrintRunReloadsTheTestTheLapPageShowsWithItsLapAverages) {
    Form2& f = pastListShownTest();
    PastListStored first = pastListOn("2020/05/20");
    first.laps = {"01分30秒", "01分20秒", "01分40秒"};
    first.lapLength = "100";
    pastListWrite(first);
    pastListWrite(pastListOn("2020/03/10"));
    pastListFill(f);
    ASSERT_TRUE(testsupport::click(f.compare().Command9[1]));
    pastListPress(f, 1);
    pastListPress(f, 2);
    ASSERT_EQ(g_Past_File_Key, 20200310100000.0);
    // The shown test lies on a 30 m course; the past test's averages are on its own 100 m.
    for (int i = 0; i < 30; ++i) {
        f.evaluation().Label76[i].setCaption(QStringLiteral("/   30 m"));
    }

    g_Lap_Cmp_Index = 1;
    f.compare().WDSP();

    EXPECT_EQ(g_Past_File_Key, 20200520100000.0);
    EXPECT_EQ(f.Label25[9].caption(), "平均ラップタイム：01分30秒");
    EXPECT_EQ(f.Label25[8].caption(), "平均 分速 ：67.2(m)");
    EXPECT_EQ(f.Label25[7].caption(), "平均 時速 ：4.03(km)");
    EXPECT_EQ(g_Cmp_Lap_Time[3], "01分40秒");
    EXPECT_EQ(g_Past_Test_State, 1);
    EXPECT_EQ(Test_Record.File_Key, 20200601100000.0);

    // Without a choice among the ticked tests (11) the test loaded last, of 2020/03/10 without
    // laps, is taken in again, not the one the reload before named.
    g_Lap_Cmp_Index = 11;
    f.compare().WDSP();
    EXPECT_EQ(g_Past_File_Key, 20200310100000.0);
    EXPECT_EQ(f.Label25[9].caption(), "平均ラップタイム：");
}

TEST(PastListWindow, OnlyAnAgreedSaveClearsTheComparisonFirst) {
    Form2& f = pastListShownTest();
    pastListWrite(pastListOn("2020/06/01"));
    pastListWrite(pastListOn("2020/03/10"));
    pastListFill(f);
    pastListPress(f, 1);
    ASSERT_EQ(g_Cmp_Count, 1);
    g_Window_Samples = 40;
    f.Label23[5].setCaption(QStringLiteral("〔 患者情報 ・ 測定データ保存 File 〕"));
    g_Opened_Patient_Name = QStringLiteral("山田");
    g_Opened_Test_File = QStringLiteral("山田-20200601100000");
    // The save of the test data page, whose main tab leaves the comparison ticked.
    ASSERT_TRUE(testsupport::click(f.SSPanel10[2]));
    {
        testsupport::QuestionAnswerer no(0);
        ASSERT_TRUE(testsupport::click(f.testData().Command4[1]));
        ASSERT_EQ(no.asked.size(), 1);
    }
    EXPECT_EQ(g_Cmp_Count, 1);
    EXPECT_TRUE(pastListTicked(f, 1));

    testsupport::QuestionAnswerer yes(1);
    ASSERT_TRUE(testsupport::click(f.testData().Command4[1]));
    EXPECT_FALSE(pastListTicked(f, 1));
    EXPECT_TRUE(g_Cmp_Selection.isEmpty());
}

TEST(PastListWindow, ArrowKeysMoveTheTickWithinTheListWithoutChoosingATest) {
    Form2& f = pastListShownTest();
    for (const char* date : {"2020/05/03", "2020/05/02", "2020/05/01"}) {
        pastListWrite(pastListOn(date));
    }
    pastListFill(f);
    struct Case {
        int row;
        Qt::Key key;
        int tickedAfter;
    };
    const Case cases[] = {
        {2, Qt::Key_Down, 3}, {2, Qt::Key_Up, 1}, {1, Qt::Key_Up, 1}, {3, Qt::Key_Down, 3}};
    // The keys go to the list when it holds the focus; a press would choose a test as well.
    f.compare().vsFlexGrid1->setFocus();
    for (const Case& c : cases) {
        f.compare().vsFlexGrid1->setRow(c.row);
        ASSERT_EQ(QApplication::focusWidget(), f.compare().vsFlexGrid1);
        testsupport::pressKey(c.key);
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(pastListTicked(f, r), r == c.tickedAfter) << c.row << " " << c.key;
        }
        // The list's current row goes with the tick, so Enter takes the ticked test.
        EXPECT_EQ(f.compare().vsFlexGrid1->row(), c.tickedAfter);
    }
    EXPECT_EQ(g_Cmp_Count, 0);
    EXPECT_TRUE(g_Cmp_Selection.isEmpty());
}

TEST(PastListWindow, APressOnTheHeaderBandDoesNothing) {
    Form2& f = pastListShownTest();
    pastListWrite(pastListOn("2020/05/03"));
    pastListFill(f);
    ASSERT_TRUE(testsupport::pressGridHeader(*f.compare().vsFlexGrid1, 2));
    EXPECT_FALSE(pastListTicked(f, 1));
    EXPECT_TRUE(g_Cmp_Selection.isEmpty());
    EXPECT_EQ(g_Cmp_Count, 0);
}

}  // namespace
