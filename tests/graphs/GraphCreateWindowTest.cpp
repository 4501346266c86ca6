#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <QTime>
#include <QTimer>
#include <cmath>

#include "GraphCreateSupport.h"
#include "GraphPageShown.h"
#include "ListPress.h"
#include "MainWindowSupport.h"
#include "NoticeAnswerer.h"
#include "ScreenPress.h"
#include "StoredPair.h"
#include "analysis/AnalysisGlobals.h"
#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/MS_Form2.h"
#include "common/MS_Form4.h"
#include "common/ProgramFolders.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/RestRangeGlobals.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "mainwindow/TestOpening.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

using CreateWindowAnswerer = testsupport::QuestionAnswerer;

// Answers the four-line box of the minutes check with OK (1) or キャンセル (0).
class CreateWindowMinutesAnswerer {
public:
    explicit CreateWindowMinutesAnswerer(int answer) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
            if (Forms::MS_Form4_Loaded() && Forms::MS_Form4().isModalShown()) {
                MS_Form4& box = Forms::MS_Form4();
                lines << box.Label1[0].caption() << box.Label1[1].caption();
                testsupport::click(answer == 1 ? *box.はい : *box.キャンセル);
            }
        });
        m_timer.start(5);
    }
    QStringList lines;

private:
    QTimer m_timer;
};

// A stored recording of 1000 samples at 1 s from 10:00:00 shown whole on the trend graphs, the
// settings at 3, 6 and 3 minutes, the graph chosen as the walk-start source and "開 始" showing.
// Graph_Mouse_Down(x) takes a press at plot position x: the cases name positions between two
// pixels (179.4, 450.7) and exact samples of the cut, which a pointer does not land on; the
// presses of the pointer are clickGraphAt.
class GraphCreateWindow : public testing::Test {
protected:
    void SetUp() override {
        // On screen first: the window's first showing redraws its graphs.
        ASSERT_TRUE(testsupport::showGraphPage(f));
        testsupport::restGraphCreation(f);
        g_Data_File_Invalid = 0;
        g_Borg_Chest_Display = 100;
        g_Borg_Leg_Display = 100;
        f.Label23[5].setCaption(QStringLiteral("〔 ダウンロード ・ データ File 〕"));
        showRecording("create-20200501100000", 1000);
    }

    // A stored recording of the given samples at 1 s from 10:00:00, opened and shown whole with
    // the graph chosen as the walk-start source and "開 始" showing.
    void showRecording(const QString& name, int samples) {
        testsupport::writeStoredPair(
            name, samples, [](int i) { return 90 + i % 8; }, [](int i) { return 60 + i % 30; });
        testsupport::openStoredPair(name, QString());
        g_Window_First = 0;
        g_Window_Samples = g_Sample_Count;
        Module1::Trend_Graph_Draw();
        for (int i = 0; i < 75; ++i) {
            f.testData().Text10[i].setText("5");
        }
        f.graph().Option1[0].setValue(false);
        ASSERT_TRUE(testsupport::click(f.graph().Option1[0]));
        f.graph().SSCommand11->setCaption(QStringLiteral("開 始"));
        f.graph().SSCommand11->setForeColor(platform::syscolor::kButtonText);
        f.graph().SSCommand11->setEnabled(true);
    }

    // Presses the graph where plot position `p` lies; the position the press reported.
    int clickGraphAt(int p) {
        double reported = -1;
        const QMetaObject::Connection c =
            QObject::connect(f.graph().VSDraw1, &platform::VSDraw::MouseDown,
                             [&reported](int, int, double x, double) { reported = x; });
        const double px = double(p) * f.graph().VSDraw1->width() / g_Window_Samples;
        EXPECT_TRUE(testsupport::clickAt(*f.graph().VSDraw1, QPoint(int(std::lround(px)), 150)));
        QObject::disconnect(c);
        // The sample under the pointer, as the read-out names it.
        return int(reported > 1 ? std::floor(reported) : std::nearbyint(reported));
    }

    // Double-clicks a row of the walk-start list, brought into view by the list's scroll bar.
    bool doubleClickRow(int row) {
        return testsupport::scrollListToRow(*f.graph().List4, row) &&
               testsupport::openListRow(*f.graph().List4, row);
    }

    Form2& f = testsupport::loadMainWindow();
};

}  // namespace

TEST_F(GraphCreateWindow, StartThenGraphClickCutsTheWindow) {
    QTest::mouseClick(f.graph().SSCommand11, Qt::LeftButton);
    EXPECT_EQ(f.graph().SSCommand11->caption(), "選 択");
    EXPECT_EQ(f.graph().SSCommand11->foreColor(), 255u);
    EXPECT_EQ(f.graph().VSDraw1->backColor(), 12640511u);
    EXPECT_EQ(f.graph().Pick_By_Hand, 1);
    EXPECT_FALSE(f.graph().Command6->isEnabled());
    EXPECT_FALSE(f.graph().Option1[3].isEnabled());

    const int p = clickGraphAt(240);
    ASSERT_NEAR(p, 240, 2);
    EXPECT_EQ(g_Window_First, p - 180);
    EXPECT_EQ(g_Window_Samples, 720);
    EXPECT_EQ(g_Pre_Rest_Samples, 180);
    EXPECT_EQ(g_Post_Rest_Samples, 180);
    EXPECT_EQ(g_Window_Pad_Kind, 0);
    EXPECT_EQ((std::array{g_Band_Rest_Start, g_Band_Walk_Start, g_Band_Walk_End, g_Band_Rest_End}),
              (std::array{0, 180, 540, 720}));
    EXPECT_EQ(g_Walk_Graph_Made, 1);
    EXPECT_EQ(f.graph().SSCommand11->caption(), "作 成");
    EXPECT_EQ(f.graph().SSCommand11->foreColor(), platform::syscolor::kButtonText);
    EXPECT_EQ(f.graph().VSDraw1->backColor(), platform::colour::kWhite);
    const int s = 36000 + p;
    EXPECT_EQ(f.Label50[45].caption(), QStringLiteral("歩行開始時刻 ：10時%1分%2秒")
                                           .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
                                           .arg(s % 60, 2, 10, QLatin1Char('0')));
    EXPECT_TRUE(f.graph().Command6->isEnabled());
    EXPECT_EQ(g_Saved_Window_First, g_Window_First);
    EXPECT_EQ(g_Saved_Window_Samples, 720);
}

TEST_F(GraphCreateWindow, ShortRestIsAskedAndKeptAsShortfall) {
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
    const CreateWindowAnswerer yes(1);
    const int p = clickGraphAt(60);
    ASSERT_NEAR(p, 60, 2);
    EXPECT_EQ(yes.asked, QStringList{" 歩行開始前安静時間"});
    EXPECT_EQ(g_Window_First, 0);
    EXPECT_EQ(g_Pre_Rest_Samples, 180);
    EXPECT_EQ(g_Pre_Rest_Shortfall + g_Pre_Rest_Shortfall_Keep, 180 - p);
    EXPECT_EQ(f.graph().SSCommand11->caption(), "作 成");
}

TEST_F(GraphCreateWindow, DeclinedShortRestLeavesAPlainTrend) {
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
    const int shown = g_Window_Samples;
    const CreateWindowAnswerer no(0);
    clickGraphAt(60);
    EXPECT_EQ(no.asked, QStringList{" 歩行開始前安静時間"});
    EXPECT_EQ(g_Walk_Graph_Made, 0);
    EXPECT_EQ(g_Window_Abandoned, 0) << "the click takes the abandon flag back";
    EXPECT_EQ(g_Window_Samples, shown);
    EXPECT_NE(f.graph().SSCommand11->caption(), "作 成");
    EXPECT_TRUE(f.graph().VSDraw1->isEnabled());
}

TEST_F(GraphCreateWindow, SecondPressCancelsThePick) {
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
    EXPECT_EQ(f.graph().SSCommand11->caption(), "開 始");
    EXPECT_EQ(f.graph().SSCommand11->foreColor(), platform::syscolor::kButtonText);
    EXPECT_EQ(f.graph().VSDraw1->backColor(), platform::colour::kWhite);
    EXPECT_TRUE(f.graph().Command6->isEnabled());
    clickGraphAt(240);
    EXPECT_EQ(g_Walk_Graph_Made, 0) << "no pick is armed";
}

TEST_F(GraphCreateWindow, ListSourceFillsTheWalkStartList) {
    ASSERT_TRUE(testsupport::click(f.graph().Option1[1]));
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
    ASSERT_EQ(f.graph().List4->listCount(), 3 + g_Window_Samples);
    EXPECT_EQ(f.graph().List4->list(3 + 11), "   12   10:00:11");
    EXPECT_NE(f.graph().VSDraw1->backColor(), 12640511u) << "no tint for the list";
    clickGraphAt(240);
    EXPECT_EQ(g_Walk_Graph_Made, 0) << "the graph does not take the walk start";

    for (const int heading : {0, 1, 2}) {
        ASSERT_TRUE(doubleClickRow(heading));
        EXPECT_EQ(g_Walk_Graph_Made, 0) << "a heading row holds no time";
    }
    ASSERT_TRUE(doubleClickRow(3 + 240));
    EXPECT_EQ(g_Window_First, 60);
    EXPECT_EQ(g_Window_Samples, 720);
    EXPECT_EQ(f.graph().SSCommand11->caption(), "作 成");
    EXPECT_EQ(f.graph().SSCommand11->foreColor(), platform::syscolor::kButtonText);
    EXPECT_FALSE(f.graph().List4->visible());
    // The list is no graph click: the Borg boxes are laid out for 3, 6 and 3 minutes.
    for (int i = 0; i < 75; ++i) {
        const bool open = i <= 3 || (i >= 25 && i <= 30) || (i >= 50 && i <= 52);
        EXPECT_EQ(f.testData().Text10[i].enabled(), open) << i;
        EXPECT_EQ(f.testData().Text14[i].enabled(), open) << i;
        if (!open) {
            EXPECT_EQ(f.testData().Text10[i].text(), "") << i;
            EXPECT_EQ(f.testData().Text10[i].backColor(), 14737632u) << i;
        }
    }
}

namespace {

// The screen mode, and whether the clinician scrolls the walk-start list by its keys rather than
// by its scroll bar.
struct LongListCase {
    int mode;
    bool byKeys;
};

void PrintTo(const LongListCase& c, std::ostream* out) {
    *out << "mode " << c.mode << (c.byKeys ? " by keys" : " by scroll bar");
}

class GraphCreateLongList : public GraphCreateWindow,
                            public testing::WithParamInterface<LongListCase> {};

// A press on a shown row gives the list the focus (the first two samples' rows hand it on to the
// read-out, the third steps the cursor); End goes to the last row and Page Up back a page at a
// time until the row stands in view.
bool keysToRow(platform::ListBox& list, int row) {
    if (!testsupport::pressListRow(list, 5) || !testsupport::hasFocus(list)) {
        return false;
    }
    testsupport::pressKey(Qt::Key_End);
    for (int page = 0; page < list.listCount() && !testsupport::listRowInView(list, row); ++page) {
        testsupport::pressKey(Qt::Key_PageUp);
    }
    return testsupport::listRowInView(list, row);
}

}  // namespace

// The walk-start list opens over the graphs down to the foot of the page and no further, so its
// scroll bar and its rows stay on the screen: a row near the end of an hour's recording is brought
// into view by the list's own scroll bar or keys and double-clicked.
TEST_P(GraphCreateLongList, RowNearTheEndIsReachedInsideTheWindow) {
    const LongListCase c = GetParam();
    ASSERT_TRUE(testsupport::showGraphPage(f, c.mode));
    showRecording("hour-20200501100000", 3600);
    ASSERT_TRUE(testsupport::click(f.graph().Option1[1]));
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
    platform::ListBox& list = *f.graph().List4;
    ASSERT_TRUE(list.isVisible());
    const QRect inWindow(list.mapTo(&f, QPoint(0, 0)), list.size());
    QWidget& page = *list.parentWidget();
    const QRect pageInWindow(page.mapTo(&f, QPoint(0, 0)), page.size());
    EXPECT_TRUE(f.rect().contains(inWindow));
    EXPECT_EQ(inWindow.bottom(), pageInWindow.bottom()) << "the list takes the room there is";

    // The walk at 10:50:00 with its rest after it ends inside the recording.
    const int row = 3 + 3000;
    ASSERT_TRUE(c.byKeys ? keysToRow(list, row) : testsupport::scrollListToRow(list, row));
    ASSERT_TRUE(testsupport::openListRow(list, row));
    EXPECT_EQ(g_Window_First, 3000 - 180);
    EXPECT_EQ(g_Window_Samples, 720);
    EXPECT_EQ(f.graph().SSCommand11->caption(), "作 成");
    EXPECT_FALSE(list.isVisible());
}

INSTANTIATE_TEST_SUITE_P(BothModes, GraphCreateLongList,
                         testing::Values(LongListCase{0, false}, LongListCase{0, true},
                                         LongListCase{1, false}, LongListCase{1, true}));

TEST_F(GraphCreateWindow, WalkStopClickTakesItsTimeFromTheWalkPhase) {
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
    f.graph().Graph_Mouse_Down(240);
    ASSERT_EQ(g_Window_First, 60);
    f.graph().SSCommand7->setCaption(QStringLiteral("設 定"));
    f.Label42[1].setCaption(QString());

    f.graph().Graph_Mouse_Down(100);
    EXPECT_EQ(g_Walk_Stop_Sample, 0) << "a stop before the walk is refused";
    f.graph().Graph_Mouse_Down(179.4);
    EXPECT_EQ(g_Walk_Stop_Sample, 0) << "the last second of the rest";
    f.graph().Graph_Mouse_Down(450.4);
    EXPECT_EQ(g_Walk_Stop_Sample, 60 + 450);
    EXPECT_EQ(f.Label42[1].caption(), "歩行中止タイム ： 04分30秒");
    // Past the middle of a sample the read-out still names that sample (270 s into the walk)
    // and the stored stop is that sample, not the next one.
    f.graph().Graph_Mouse_Down(450.7);
    EXPECT_EQ(f.Label42[1].caption(), "歩行中止タイム ： 04分30秒");
    EXPECT_EQ(g_Walk_Stop_Sample, 60 + 450);
    EXPECT_EQ(f.graph().SSCommand11->caption(), "作 成") << "the walk stop leaves the graph";
}

TEST_F(GraphCreateWindow, RestPointMustLieInsideTheWalk) {
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
    f.graph().Graph_Mouse_Down(240);
    f.graph().SSCommand4->setForeColor(255);
    g_Pre_Rest_Steps = 3;
    g_Walk_Steps = 6;
    g_Plot_Spo2[300] = 254;
    const struct {
        double x;
        int handed;
        // The sample without a value first: the points that are handed over redraw the graphs.
    } cases[] = {{300, 0}, {180, 0}, {540, 0}, {181, 181}, {539.4, 539}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        g_Marker_Click = 0;
        g_Marker_Click_Pos = 0;
        f.graph().Graph_Mouse_Down(c.x);
        EXPECT_EQ(g_Marker_Click, c.handed ? 1 : 0);
        EXPECT_EQ(g_Marker_Click_Pos, c.handed);
    }
}

TEST_F(GraphCreateWindow, MinutesOfAnotherProtocolAreCheckedFirst) {
    f.opening().Opened_Pre_Rest_Minutes.clear();
    f.opening().Opened_Walk_Minutes.clear();
    f.opening().Opened_Post_Rest_Minutes.clear();
    {
        const CreateWindowMinutesAnswerer none(1);
        ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
        EXPECT_TRUE(none.lines.isEmpty()) << "no test opened from the list: nothing to compare";
        EXPECT_EQ(f.graph().SSCommand11->caption(), "選 択");
        ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
    }
    f.opening().Opened_Pre_Rest_Minutes = "3";
    f.opening().Opened_Walk_Minutes = "2";
    f.opening().Opened_Post_Rest_Minutes = "3";
    {
        const CreateWindowMinutesAnswerer ok(1);
        ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
        EXPECT_EQ(ok.lines, (QStringList{"システムの歩行時間：3-6-3 分が設定されています。",
                                         "歩行テスト時間：3-2-3 分での作成は患者履歴リストの"}));
        EXPECT_EQ(f.graph().SSCommand11->caption(), "開 始") << "OK stops the press";
    }
    const CreateWindowMinutesAnswerer cancel(0);
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
    EXPECT_EQ(f.graph().SSCommand11->caption(), "選 択") << "キャンセル goes on";
}

TEST_F(GraphCreateWindow, RemakeShowsTheWholeRecordingAndPicksAgain) {
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
    f.graph().Graph_Mouse_Down(240);
    ASSERT_EQ(f.graph().SSCommand11->caption(), "作 成");
    {
        const CreateWindowAnswerer no(0);
        ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
        EXPECT_EQ(no.asked, QStringList{"  歩行テストグラフ作成"});
        EXPECT_EQ(f.graph().SSCommand11->caption(), "作 成");
        EXPECT_EQ(f.graph().Remake_Confirmed, 0);
        EXPECT_EQ(g_Window_Samples, 720);
    }
    const CreateWindowAnswerer yes(1);
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
    EXPECT_EQ(f.graph().Remake_Confirmed, 1);
    EXPECT_EQ(g_Walk_Graph_Made, 0);
    EXPECT_EQ(g_Window_First, 0);
    EXPECT_EQ(g_Window_Samples, g_Sample_Count);
    EXPECT_EQ(g_Pre_Rest_Samples, 0);
    EXPECT_EQ(f.graph().SSCommand11->caption(), "選 択") << "a new pick begins at once";
    EXPECT_EQ(f.graph().SSCommand11->foreColor(), 255u);
    f.graph().Graph_Mouse_Down(300);
    EXPECT_EQ(g_Window_First, 120);
    EXPECT_EQ(f.graph().SSCommand11->caption(), "作 成");
}

// A walk start picked on the graph or in the walk-start list moves the walk's clock with it where
// the test knows that clock (a live test's), as the whole recording's view places the phases by
// it; a recording without one is given none.
TEST_F(GraphCreateWindow, APickedWalkStartMovesTheWalksKnownClock) {
    const struct {
        const char* name;
        bool list;
        const char* clock;
    } cases[] = {
        {"list, live test's clock", true, "10:03:00"},
        {"graph, live test's clock", false, "10:03:00"},
        {"graph, no clock", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showRecording("create-20200501100000", 1000);
        g_Walk_Start_Clock = QString::fromLatin1(c.clock);
        if (c.list) {
            ASSERT_TRUE(testsupport::click(f.graph().Option1[1]));
        }
        ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
        int picked = 300;
        if (c.list) {
            ASSERT_TRUE(doubleClickRow(3 + picked));
        } else {
            picked = clickGraphAt(picked);
            ASSERT_NEAR(picked, 300, 2);
        }
        ASSERT_EQ(f.graph().SSCommand11->caption(), "作 成");
        const QString expected =
            *c.clock == 0 ? QString() : QTime(10, 0).addSecs(picked).toString("hh:mm:ss");
        EXPECT_EQ(g_Walk_Start_Clock.toStdString(), expected.toStdString());
    }
    g_Walk_Start_Clock.clear();
}

// The re-pick view of the whole recording after "作 成" and "はい" shows no phase band of the
// window it dropped: the bands of a walk start at 10:04:00 stood at 180 and 540 of that window.
TEST_F(GraphCreateWindow, RemakeViewKeepsNoBandOfTheDroppedWindow) {
    constexpr std::uint32_t kPhaseBandFill = 0xC0FFFF;
    const auto bandEdges = [](const platform::VSDraw& g) {
        std::vector<std::pair<double, double>> edges;
        for (const platform::DrawShape& s : g.displayList()) {
            if (s.kind == platform::DrawShape::Kind::Rectangle && s.brushColor == kPhaseBandFill) {
                edges.emplace_back(s.x1, s.x2);
            }
        }
        return edges;
    };
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
    ASSERT_NEAR(clickGraphAt(240), 240, 2);
    ASSERT_EQ(f.graph().SSCommand11->caption(), "作 成");
    const std::vector<std::pair<double, double>> made{{0, 180}, {540, 720}};
    ASSERT_EQ(bandEdges(*f.graph().VSDraw1), made);

    const CreateWindowAnswerer yes(1);
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
    ASSERT_EQ(f.graph().SSCommand11->caption(), "選 択");
    ASSERT_EQ(g_Window_Samples, g_Sample_Count);
    for (const platform::VSDraw* g : {f.graph().VSDraw1, f.graph().VSDraw2}) {
        for (const auto& [from, to] : bandEdges(*g)) {
            EXPECT_EQ(from, to) << "a band from " << from << " to " << to;
        }
    }
}

TEST_F(GraphCreateWindow, RtCaptureWalkStopIsFilledInTheCut) {
    f.graph().SSCommand11->setCaption(QStringLiteral("選 択"));
    f.graph().SSCommand11->setForeColor(255);
    f.graph().Pick_By_Hand = 0;
    g_Walk_Stop_Mode = 1;
    g_Walk_Stop_Sample = 480;
    g_Walk_Stop_Time = "00:04:00";
    g_Walk_Steps = 6;
    g_Orig_Copied = 0;
    g_RT_Capture_Source = 0;
    g_Walk_Start_Sample = 240;
    const CreateWindowAnswerer answers(1);
    // The RT-capture merge runs the cut itself; no control of the window starts it.
    f.graph().WT_6mw_Graph();
    EXPECT_TRUE(answers.asked.isEmpty());
    EXPECT_EQ(g_Stop_Fill_Done, 1);
    EXPECT_EQ(g_Stop_Fill_Count, 121);
    EXPECT_EQ(g_Walk_Remaining_Time, "00:02:00");
    EXPECT_EQ(g_Orig_Copied, 1);
    EXPECT_EQ(g_Sample_Spo2[480], 254) << "10:08:00, the stop, lies inside the fill";
    EXPECT_EQ(f.graph().SSCommand11->caption(), "作 成");
}

TEST_F(GraphCreateWindow, OutsideAPickOnlyTheClosingStepsRun) {
    g_Walk_Start_Sample = 240;
    // As the RT-capture merge runs it, outside a pick.
    f.graph().WT_6mw_Graph();
    EXPECT_EQ(g_Walk_Graph_Made, 0);
    EXPECT_EQ(g_Window_First, 0);
    EXPECT_EQ(f.graph().SSCommand11->caption(), "作 成");
}

TEST_F(GraphCreateWindow, WalkDataOfTheFileAreKeptBySetting) {
    const struct {
        const char* name;
        int mode, answer;
        bool rests, stop, borg74;
        QString comment;
        QStringList asked;
        int restsAfter, stopAfter;
        QString borgAfter, commentAfter;
    } cases[] = {
        {"asks nothing without data", 2, 0, false, false, false, "", {}, 0, 0, "0", ""},
        {"Borg only in slot 74 is asked",
         2,
         0,
         false,
         false,
         true,
         "",
         {" ボルグデータ 取込"},
         0,
         0,
         "",
         ""},
        {"all kept on はい",
         2,
         1,
         true,
         true,
         true,
         "memo",
         {" 休憩マーカー取込", " ボルグデータ 取込", " 歩行中止マーカー取込", " コメント文 取込"},
         2,
         500,
         "5",
         "memo"},
        {"all dropped on いいえ",
         2,
         0,
         true,
         true,
         true,
         "memo",
         {" 休憩マーカー取込", " ボルグデータ 取込", " 歩行中止マーカー取込", " コメント文 取込"},
         0,
         0,
         "",
         ""},
        {"setting 0 drops without asking and keeps the comment",
         0,
         0,
         true,
         true,
         true,
         "memo",
         {},
         0,
         0,
         "",
         "shown"},
        {"setting 1 keeps without asking",
         1,
         0,
         true,
         true,
         true,
         "memo",
         {},
         2,
         500,
         "5",
         "shown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g_Walk_Data_Import_Mode = c.mode;
        g_Rest_Marker_Count = c.rests ? 2 : 0;
        g_Walk_Stop_Sample = c.stop ? 500 : 0;
        for (int i = 0; i < 75; ++i) {
            f.testData().Text10[i].setText("0");
            f.testData().Text14[i].setText("");
        }
        f.testData().Text14[74].setText(c.borg74 ? "5" : "0");
        f.Label42[1].setCaption(c.stop ? "歩行中止タイム ： 04分30秒" : "");
        f.testData().Label38[0].setCaption(c.rests ? "( 04:10 )" : "");
        f.testData().Label38[1].setCaption(c.rests ? "00分20秒" : "");
        Test_Record.Comment = c.comment;
        f.testData().Text3[0].setText("shown");
        ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
        const CreateWindowAnswerer answers(c.answer);
        f.graph().Graph_Mouse_Down(240);
        EXPECT_EQ(answers.asked, c.asked);
        EXPECT_EQ(g_Rest_Marker_Count, c.restsAfter);
        EXPECT_EQ(g_Walk_Stop_Sample, c.stopAfter);
        EXPECT_EQ(f.testData().Text14[74].text(), c.borgAfter);
        EXPECT_EQ(f.testData().Text3[0].text(), c.commentAfter);
        // A dropped marker takes its text along, so that no report prints it.
        if (c.stopAfter == 0) {
            EXPECT_EQ(f.Label42[1].caption(), QString());
        }
        EXPECT_EQ(f.testData().Label38[0].caption().isEmpty(), c.restsAfter == 0);
        EXPECT_EQ(f.testData().Label38[1].caption().isEmpty(), c.restsAfter == 0);
    }
}

// The setting that takes no walk data leaves every minute unrated: the result table shows no
// Borg value and no Borg recovery, where ratings of 0 would show a walk maximum of 0.
TEST_F(GraphCreateWindow, AGraphMadeWithoutTheWalkDataShowsNoBorgResults) {
    g_Walk_Data_Import_Mode = 0;
    for (int i = 0; i < 75; ++i) {
        f.testData().Text14[i].setText("4");
    }
    QTest::mouseClick(f.graph().SSCommand11, Qt::LeftButton);
    ASSERT_EQ(f.graph().SSCommand11->caption(), "選 択");
    ASSERT_NEAR(clickGraphAt(240), 240, 2);
    ASSERT_EQ(g_Walk_Graph_Made, 1);
    for (int i = 0; i < 75; ++i) {
        if (f.testData().Text10[i].enabled()) {
            EXPECT_EQ(f.testData().Text10[i].text(), "") << i;
            EXPECT_EQ(f.testData().Text14[i].text(), "") << i;
        }
    }
    // Chest and legs: rest, walk and recovery maximum and minimum, recovery time and pair.
    for (const int cell :
         {33, 32, 17, 18, 31, 30, 21, 39, 111, 112, 115, 117, 119, 121, 110, 109}) {
        EXPECT_EQ(f.Label17[cell].caption(), "---") << cell;
    }
}

TEST_F(GraphCreateWindow, AMadeGraphIsSavedAndComesBackWhenTheTestIsOpenedAgain) {
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
    ASSERT_NEAR(clickGraphAt(240), 240, 2);
    const int first = g_Window_First;
    ASSERT_EQ(f.graph().SSCommand11->caption(), "作 成");
    // A rest from walk position 300 to 330 and a stop at walk minute 4:30.
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand4));
    f.graph().Graph_Mouse_Down(300);
    f.graph().Graph_Mouse_Down(330);
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand4));
    ASSERT_EQ(g_Rest_Marker_Count, 1);
    const int restStart = g_Rest_Marker_Start[1];
    const int restEnd = g_Rest_Marker_End[1];
    EXPECT_EQ(restEnd - restStart, 30);
    const QString restTexts =
        f.testData().Label38[0].caption().trimmed() + f.testData().Label38[1].caption().trimmed();
    ASSERT_FALSE(restTexts.isEmpty());
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand7));
    f.graph().Graph_Mouse_Down(450);
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand7));
    const int stop = g_Walk_Stop_Sample;
    ASSERT_NE(stop, 0);

    f.Label27->setCaption("12  2020/05/01 10:00:00");
    f.testData().Combo3->setText("2020/05/01");
    f.testData().Combo2->setText("10:00:00");
    f.testData().Label24[0].setCaption("2020/05/01");
    f.testData().Label24[1].setCaption("2020/05/01");
    f.testData().Label24[2].setCaption(platform::dora::Num2Time(36000 + 999));
    auto* yes = new QTimer(&f);
    QObject::connect(yes, &QTimer::timeout, [yes] {
        if (Forms::MS_Form2_Loaded() && Forms::MS_Form2().isModalShown()) {
            yes->stop();
            testsupport::click(*Forms::MS_Form2().はい);
        }
    });
    yes->start(5);
    // The program keeps its data folder with a closing separator.
    g_Data_Folder += u'/';
    ASSERT_TRUE(testsupport::click(*f.graph().Command6));
    QStringList saved = QDir(g_Data_Folder).entryList({"*.KPF"}, QDir::Files);
    saved.removeAll("create-20200501100000.KPF");
    ASSERT_EQ(saved.size(), 1) << saved.join(' ').toStdString();

    g_Rest_Marker_Count = 0;
    g_Rest_Marker_Start.fill(0);
    g_Rest_Marker_End.fill(0);
    g_Walk_Stop_Sample = 0;
    f.testData().Label38[0].setCaption(QString());
    f.testData().Label38[1].setCaption(QString());
    testsupport::openStoredPair(saved[0].chopped(4), QString());
    EXPECT_EQ(Test_Record.Saved_Window_First, first);
    EXPECT_EQ(Test_Record.Saved_Window_Samples, 720);
    EXPECT_EQ(Test_Record.Walk_Stop_Sample, stop);
    f.graph().Break_Data_Get();
    EXPECT_EQ(g_Rest_Marker_Count, 1);
    EXPECT_EQ(g_Rest_Marker_Start[1], restStart);
    EXPECT_EQ(g_Rest_Marker_End[1], restEnd);
    EXPECT_EQ(g_Sample_Spo2_Marked[restStart + 1], 355);
    // The record keeps the texts in fixed-length fields.
    EXPECT_EQ(
        f.testData().Label38[0].caption().trimmed() + f.testData().Label38[1].caption().trimmed(),
        restTexts);
}

// A 30-minute recording at 2 s (900 samples from 10:00:00) under a 3/6/2 protocol, the graph
// made at 10:07:30 (sample 225): the window starts 90 samples before, the walk ends at sample
// 405 and the 2-minute recovery is the 60 samples 406 to 465, 330 samples in all. The SpO2 is 90
// but 98 at sample 412 (the 7th recovery sample: 00:14) and 100 at sample 502 (03:14 after the
// walk, outside the recovery): the recovery column shows 98 at 00:14.
TEST_F(GraphCreateWindow, ATwoSecondRecordingKeepsTheProtocolsRecovery) {
    testsupport::writeStoredPair(
        "two-20200501100000", 900, [](int i) { return i == 412 ? 98 : (i == 502 ? 100 : 90); },
        [](int) { return 70; }, 2);
    testsupport::openStoredPair("two-20200501100000", QString());
    g_Post_Rest_Minutes = "2";
    f.opening().Opened_Post_Rest_Minutes = "2";
    g_Window_First = 0;
    g_Window_Samples = g_Sample_Count;
    Module1::Trend_Graph_Draw();
    QTest::mouseClick(f.graph().SSCommand11, Qt::LeftButton);
    ASSERT_EQ(f.graph().SSCommand11->caption(), "選 択");
    ASSERT_EQ(clickGraphAt(225), 225);
    EXPECT_EQ(g_Window_First, 135);
    EXPECT_EQ(g_Window_Samples, 330);
    EXPECT_EQ(g_Post_Rest_Samples, 60);
    EXPECT_EQ((std::array{g_Band_Rest_Start, g_Band_Walk_Start, g_Band_Walk_End, g_Band_Rest_End}),
              (std::array{0, 90, 270, 330}));
    EXPECT_EQ(f.Label17[25].caption(), "98");
    EXPECT_EQ(f.Label17[26].caption(), "( 00:14 )");
    EXPECT_EQ(f.Label17[27].caption(), "90");
}
