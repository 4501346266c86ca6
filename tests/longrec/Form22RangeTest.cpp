#include <gtest/gtest.h>

#include <QTest>

#include "Form22FilesSupport.h"
#include "Form22ListSupport.h"
#include "NoticeAnswerer.h"
#include "TestFolder.h"
#include "common/GraphCreateGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/Module1_Time.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "longrec/Form22.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/LongRecGraphGlobals.h"
#include "longrec/OverviewPage.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Dora.h"
#include "platform/MsgBox.h"
#include "store/ShownSeries.h"

namespace {

constexpr std::uint32_t kRangeTestYellow = 0x00FFFF;

// 1 s a sample from 10:00:00, 1200 samples, with 30 s missing after sample 599. SpO2 85 at
// 100..109, pulse rate 40 at 200..209 and 130 at 300..309, no value (254) at 400..404.
int rangeTestSeconds(int i) {
    return 36000 + i + (i >= 600 ? 30 : 0);
}

void rangeTestSample(int i, store::Sample_Record& s) {
    s.Time = platform::dora::Num2Time(rangeTestSeconds(i));
    if (i >= 100 && i <= 109) {
        s.Spo2 = 85;
    }
    if (i >= 200 && i <= 209) {
        s.Pulse = 40;
    }
    if (i >= 300 && i <= 309) {
        s.Pulse = 130;
    }
    if (i >= 400 && i <= 404) {
        s.Spo2 = 254;
    }
}

class Form22Range : public ::testing::Test {
protected:
    void SetUp() override {
        clock = &testsupport::useVirtualClock(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
        f = &f22files::listWindow();
        f->SSTab1->setTab(2);
        f22files::writeRecording(1199, 1, {}, rangeTestSample);
        f22files::fillGrid(*f);
        testsupport::NoticeAnswerer notices;
        ASSERT_TRUE(testsupport::openF22Row(*f, 1));
        ASSERT_TRUE(notices.lines.isEmpty());
        ASSERT_EQ(g_Test_File_Loaded, 1);
        g_Spo2_Lower_Line = 90;
        g_Pulse_Lower_Line = 50;
        g_Pulse_Upper_Line = 120;
        g_Plot_Window_Offset = 0;
        // The graphs drawn again to a scale of their own, whole recording shown.
        f->overviewPage().Label2->setCaption(QStringLiteral("100"));
        f->overviewPage().Label1->setCaption(QStringLiteral("70"));
        f->overviewPage().Label9->setCaption(QStringLiteral("150"));
        f->overviewPage().Label10->setCaption(QStringLiteral("30"));
        ASSERT_TRUE(f22files::pressShown(f->overviewPage().SSPanel5[4]));
        // Only the test moves time on, so a held button's repeats can be counted.
        clock->setAdvanceOnDoEvents(false);
    }
    void TearDown() override { clock->setAdvanceOnDoEvents(true); }
    // A press at a position of the graph's scale, where the marks must fall on whole samples: a
    // pixel spans more than one sample, so the handler takes the position (a press on the
    // screen is APressOnTheGraphSetsTheStartMarkThere).
    void press(double x) { f->overviewPage().VSDraw6_MouseDown(8, 1, 0, x, 0); }
    // A key typed into the window, which sees it before its controls.
    static void typeKey(Qt::Key key) { testsupport::pressKey(key); }
    void move(int index, double x) { f->overviewPage().VSDraw6_MouseMove(index, 0, 0, x, 0); }
    QString line(int i) const { return f->overviewPage().Label37[i].caption(); }

    platform::VirtualClock* clock = nullptr;
    Form22* f = nullptr;
};

TEST_F(Form22Range, OpeningShowsTheWholeRecording) {
    EXPECT_EQ(g_F22_View_Start, 1);
    EXPECT_EQ(g_F22_View_Count, 1199);
    EXPECT_EQ(g_F22_Sel_Start, 0);
    EXPECT_EQ(g_F22_Sel_End, 0);
    // Position p of the range graphs is sample 1 + p.
    EXPECT_EQ(g_Plot_Time[0], "10:00:01");
    EXPECT_EQ(g_Plot_Time[99], "10:01:40");
    for (int i = 0; i <= 3; ++i) {
        EXPECT_FALSE(f->overviewPage().SSPanel5[i].isEnabled()) << i;
    }
    EXPECT_TRUE(f->overviewPage().SSPanel5[4].isEnabled());
    EXPECT_FALSE(f->overviewPage().Label37[4].isVisible());
}

bool rangeTestHasMark(const platform::VSDraw& d, double x, std::uint32_t colour) {
    for (const platform::DrawShape& s : d.displayList()) {
        if (s.kind == platform::DrawShape::Kind::Line && s.penColor == colour && s.x1 == x &&
            s.x2 == x) {
            return true;
        }
    }
    return false;
}

bool rangeTestHasBox(const platform::VSDraw& d, double left, double right) {
    for (const platform::DrawShape& s : d.displayList()) {
        if (s.kind == platform::DrawShape::Kind::Rectangle && s.brushColor == 0xE0E0E0 &&
            s.x1 == left && s.x2 == right) {
            return true;
        }
    }
    return false;
}

// Start mark at position 100 (10:01:41), end mark at 400, widened to 404 (304 s), then a press
// inside the box zooms to the 304 samples from sample 101.
TEST_F(Form22Range, ThreePressesSelectAndZoom) {
    platform::BeepRecorder beeps;
    press(610);  // in the 30-s gap: no time there
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(g_Range_State, 0);

    press(100);
    EXPECT_EQ(g_Range_State, 1);
    EXPECT_EQ(g_Range_Start_Index, 100);
    EXPECT_TRUE(rangeTestHasMark(f->overviewPage().VSDraw6[8], 100, platform::colour::kBlack));
    EXPECT_TRUE(rangeTestHasMark(f->overviewPage().VSDraw6[10], 100, platform::colour::kBlack));

    // The live width while the end is open: 60 s is too narrow (yellow), 300 s is not.
    move(8, 40);
    EXPECT_EQ(line(4), QStringLiteral("[ 選択範囲_ 00：01：00 ]"));
    EXPECT_EQ(f->overviewPage().Label37[4].foreColor(), kRangeTestYellow);
    EXPECT_EQ(g_Sel_Left, 40);
    EXPECT_EQ(g_Sel_Right, 100);
    move(8, 400);
    EXPECT_EQ(line(4), QStringLiteral("[ 選択範囲_ 00：05：00 ]"));
    EXPECT_EQ(f->overviewPage().Label37[4].foreColor(), platform::colour::kBlack);

    press(400);
    EXPECT_EQ(g_Range_State, 2);
    EXPECT_EQ(g_Range_End_Index, 404);
    EXPECT_EQ(g_F22_Sel_Preview, 0);
    EXPECT_EQ(line(4), QStringLiteral("[ 選択範囲_ 00：05：04 ]"));
    // The traces are redrawn over the box and the marks, which stay.
    EXPECT_TRUE(rangeTestHasBox(f->overviewPage().VSDraw6[8], 100, 404));
    EXPECT_TRUE(rangeTestHasMark(f->overviewPage().VSDraw6[8], 400, 0xC0C0C0));

    press(404);  // on the end mark: inside
    EXPECT_EQ(g_Range_State, 0);
    EXPECT_EQ(g_F22_View_Start, 101);
    EXPECT_EQ(g_F22_View_Count, 304);
    EXPECT_EQ(g_F22_Sel_Start, 101);
    EXPECT_EQ(g_F22_Sel_End, 405);
    EXPECT_EQ(g_Plot_Time[0], "10:01:41");
    EXPECT_FALSE(rangeTestHasBox(f->overviewPage().VSDraw6[8], 100, 404));
    for (int i = 0; i <= 4; ++i) {
        EXPECT_TRUE(f->overviewPage().SSPanel5[i].isEnabled()) << i;
    }
    EXPECT_EQ(line(4), QStringLiteral("[ 選択範囲_ 00：05：04 ]"));
    EXPECT_EQ(beeps.count(), 1);
}

// A real press reaches the handler with x in the graph's scale: a quarter of the width is a
// quarter of the shown range.
TEST_F(Form22Range, APressOnTheGraphSetsTheStartMarkThere) {
    platform::VSDraw& spo2 = f->overviewPage().VSDraw6[8];
    QTest::mousePress(&spo2, Qt::LeftButton, {}, QPoint(spo2.width() / 4, spo2.height() / 2));
    EXPECT_EQ(g_Range_State, 1);
    EXPECT_NEAR(g_Range_Start_Index, 1199 / 4, 1199.0 / spo2.width() + 1);
    QTest::mouseRelease(&spo2, Qt::LeftButton, {}, QPoint(spo2.width() / 4, spo2.height() / 2));
    EXPECT_EQ(g_Range_State, 1);
}

TEST_F(Form22Range, ANarrowSelectionIsRefusedAndAPressOutsideCancels) {
    platform::MsgBoxResponder answers(platform::vbOK);
    press(100);
    press(150);  // 50 positions, widened to 56 s: not more than 3 minutes
    ASSERT_EQ(answers.requests().size(), 1u);
    EXPECT_EQ(answers.requests()[0].title, QStringLiteral("拡大範囲"));
    EXPECT_EQ(answers.requests()[0].prompt,
              QStringLiteral("拡大幅 > 24時間     OR     3分 > 拡大幅    \r\r"
                             "選択範囲内に再設定して下さい。"));
    EXPECT_EQ(g_Range_State, 0);
    EXPECT_FALSE(f->overviewPage().Label37[4].isVisible());
    EXPECT_FALSE(rangeTestHasMark(f->overviewPage().VSDraw6[8], 100, platform::colour::kBlack));
    EXPECT_FALSE(f->overviewPage().SSPanel5[0].isEnabled());

    // Marks pressed right to left give the mirrored selection.
    press(404);
    press(100);
    EXPECT_EQ(g_Range_State, 2);
    EXPECT_EQ(g_Range_Start_Index, 100);
    EXPECT_EQ(g_Range_End_Index, 404);
    press(50);
    EXPECT_EQ(g_Range_State, 0);
    EXPECT_EQ(g_F22_Sel_Start, 0);
    EXPECT_EQ(g_F22_Sel_End, 0);
    EXPECT_EQ(g_F22_View_Start, 1);
    EXPECT_EQ(g_F22_View_Count, 1199);
    EXPECT_FALSE(f->overviewPage().Label37[4].isVisible());
    EXPECT_FALSE(rangeTestHasBox(f->overviewPage().VSDraw6[8], 100, 404));
    EXPECT_EQ(answers.requests().size(), 1u);
}

// Start 100, end 597: 497 positions widen to 504, position 604, inside the 30-s gap. The zoom
// could take no clock time there: the press says why, the marks go, and the next press starts a
// new selection rather than zooming.
TEST_F(Form22Range, AnEndWidenedIntoNoSampleIsRefusedWithItsReason) {
    platform::MsgBoxResponder answers(platform::vbOK);
    press(100);
    press(597);
    ASSERT_EQ(answers.requests().size(), 1u);
    EXPECT_EQ(answers.requests()[0].title, QStringLiteral("範囲設定"));
    EXPECT_TRUE(answers.requests()[0].prompt.contains(QStringLiteral("測定データがありません")));
    EXPECT_EQ(g_Range_State, 0);
    EXPECT_FALSE(f->overviewPage().Label37[4].isVisible());
    EXPECT_FALSE(rangeTestHasMark(f->overviewPage().VSDraw6[8], 100, platform::colour::kBlack));
    EXPECT_FALSE(f->overviewPage().SSPanel5[0].isEnabled());
    EXPECT_EQ(g_F22_View_Start, 1);
    EXPECT_EQ(g_F22_View_Count, 1199);

    press(300);
    EXPECT_EQ(g_Range_State, 1);
    EXPECT_EQ(g_F22_View_Count, 1199);
}

// A 24-hour recording at 1 s from 10:00:00: marks at 50000 (23:53:21) and 50181, widened to
// 50184 (23:56:25), zoom to the 184 samples from sample 50001.
TEST_F(Form22Range, TheZoomWorksLateInADayAtOneSecond) {
    f22files::writeRecording(86399, 1, {}, [](int i, store::Sample_Record& s) {
        s.Time = platform::dora::Num2Time((36000 + i) % 86400);
    });
    f22files::fillGrid(*f);
    f->SSTab1->setTab(2);
    testsupport::NoticeAnswerer notices;
    ASSERT_TRUE(testsupport::openF22Row(*f, 1));
    ASSERT_TRUE(f22files::pressShown(f->overviewPage().SSPanel5[4]));
    ASSERT_EQ(g_F22_View_Count, 86399);
    platform::MsgBoxResponder answers(platform::vbOK);
    press(50000);
    press(50181);
    EXPECT_TRUE(answers.requests().empty());
    EXPECT_EQ(g_Range_State, 2);
    EXPECT_EQ(g_Range_End_Index, 50184);
    EXPECT_EQ(line(4), QStringLiteral("[ 選択範囲_ 00：03：04 ]"));
    press(50100);
    EXPECT_EQ(g_Range_State, 0);
    EXPECT_EQ(g_F22_View_Start, 50001);
    EXPECT_EQ(g_F22_View_Count, 184);
    EXPECT_EQ(g_Plot_Time[0], "23:53:21");
}

// Position p holds sample p + 1.
TEST_F(Form22Range, TheEventStripNamesTheClassUnderThePointer) {
    const struct {
        double x;
        const char* caption;
    } cases[] = {
        {100, "SpO2 低異常"},
        {200, "PR 低異常"},
        {300, "PR 高異常"},
        {400, " アーテイファクト"},
        {-1, " アーテイファクト"},
        {610, "SPO2 低 / PR 低 異常"},
        {50, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        move(10, c.x);
        EXPECT_EQ(f->overviewPage().Label8->caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(f->overviewPage().Label8->isVisibleTo(&f->overviewPage().VSDraw6[8]),
                  *c.caption != '\0');
    }
    move(10, 100);
    // Placed in whole pixels of 15 twips.
    EXPECT_NEAR(f->overviewPage().Label8->leftTwips(),
                f->overviewPage().VSDraw6[8].widthTwips() * 100.0 / 1199 + 200, 15);
    move(8, 100);
    EXPECT_FALSE(f->overviewPage().Label8->isVisibleTo(&f->overviewPage().VSDraw6[8]));
}

TEST_F(Form22Range, TheReadOutShowsTheSampleUnderThePointer) {
    move(8, 100.7);
    EXPECT_EQ(g_Mouse_Plot_Pos, 101);
    EXPECT_EQ(line(0), QStringLiteral("測定時刻 _ 10：01：41"));
    EXPECT_EQ(line(1), QStringLiteral("経過時間 _ 01：40"));
    EXPECT_EQ(line(2), QStringLiteral("SpO2 _ 85"));
    EXPECT_EQ(line(3), QStringLiteral("PR _ 72"));
    EXPECT_TRUE(f->overviewPage().Line31[0].isVisibleTo(&f->overviewPage().VSDraw6[8]));
    EXPECT_EQ(f->overviewPage().Line31[3].x1(),
              qRound(f->overviewPage().VSDraw6[8].widthTwips() * 100.7 / 1199));
    EXPECT_EQ(f->overviewPage().Line31[1].x1(), f->overviewPage().Line31[3].x1());

    move(7, 400);
    EXPECT_EQ(line(2), QStringLiteral("SpO2 _ ---"));
    EXPECT_EQ(line(3), QStringLiteral("PR _ ---"));

    move(8, 610);  // the gap: every line blank
    for (int i = 0; i <= 4; ++i) {
        EXPECT_TRUE(line(i).isEmpty()) << i;
    }
    const int before = g_Mouse_Plot_Pos;
    move(13, 100);
    EXPECT_EQ(g_Mouse_Plot_Pos, before);
}

// The cursor 3 positions before the end of the shown range, "→" held: 1 at the press, 2 at
// 1.1 s lands on the end, 3 at 1.2 s runs past it and stops the repeat.
TEST_F(Form22Range, AHeldStepButtonRepeatsUntilItRunsPastTheEnd) {
    platform::BeepRecorder beeps;
    move(8, 1196);
    QTest::mousePress(&f->overviewPage().SSPanel9[1], Qt::LeftButton);
    EXPECT_EQ(g_Mouse_Plot_Pos, 1197);
    EXPECT_EQ(f->overviewPage().SSPanel9[1].backColor(), 0xC0C0C0u);
    EXPECT_TRUE(f->overviewPage().Timer32[0].enabled());
    clock->advance(999);
    EXPECT_EQ(g_Mouse_Plot_Pos, 1197);
    clock->advance(101);
    EXPECT_EQ(g_Mouse_Plot_Pos, 1199);
    EXPECT_EQ(beeps.count(), 0);
    clock->advance(100);
    EXPECT_EQ(g_Mouse_Plot_Pos, 1199);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(f->overviewPage().SSPanel9[1].backColor(), kRangeTestYellow);
    EXPECT_FALSE(f->overviewPage().Timer32[1].enabled());
    EXPECT_EQ(f->overviewPage().Step_Width, 1);
    QTest::mouseRelease(&f->overviewPage().SSPanel9[1], Qt::LeftButton);
    EXPECT_EQ(f->overviewPage().SSPanel9[1].backColor(), platform::syscolor::kButtonFace);
    EXPECT_EQ(f->overviewPage().SSPanel9[1].bevelOuter(), 2);
    EXPECT_FALSE(f->overviewPage().Timer32[0].enabled());

    // The keys step on the graph page only. Past the gap position p holds sample p - 29.
    f->SSTab1->setTab(1);
    typeKey(Qt::Key_Left);
    EXPECT_EQ(g_Mouse_Plot_Pos, 1198);
    EXPECT_EQ(line(0), QStringLiteral("測定時刻 _ 10：19：59"));
    EXPECT_EQ(line(1), QStringLiteral("経過時間 _ 19：58"));
    typeKey(Qt::Key_Return);
    EXPECT_EQ(g_Mouse_Plot_Pos, 1199);
    f->SSTab1->setTab(0);
    typeKey(Qt::Key_Left);
    EXPECT_EQ(g_Mouse_Plot_Pos, 1199);

    // With a start mark the fifth line shows the width to it, by the clock.
    f->SSTab1->setTab(1);
    press(100);
    g_Mouse_Plot_Pos = 20;
    ASSERT_TRUE(f22files::pressShown(f->overviewPage().SSPanel9[0]));
    EXPECT_EQ(line(4), QStringLiteral("[ 選択範囲_ 00:01:21 ]"));
    ASSERT_TRUE(f22files::pressShown(f->overviewPage().SSPanel5[4]));
}

TEST_F(Form22Range, TheRangeButtonsMoveWidenAndNarrowTheShownRange) {
    platform::BeepRecorder beeps;
    press(100);
    press(400);
    press(200);
    ASSERT_EQ(g_F22_View_Start, 101);
    ASSERT_EQ(g_F22_View_Count, 304);

    f->overviewPage().Step_Width = 0;
    ASSERT_TRUE(f22files::pressShown(f->overviewPage().SSPanel5[1]));
    EXPECT_EQ(g_F22_View_Start, 102);
    EXPECT_EQ(g_F22_Sel_Start, 102);
    EXPECT_EQ(g_F22_Sel_End, 406);
    EXPECT_EQ(g_Plot_Time[0], "10:01:42");
    EXPECT_EQ(line(4), QStringLiteral("[ 選択範囲_ 00：05：04 ]"));
    ASSERT_TRUE(f22files::pressShown(f->overviewPage().SSPanel5[3]));
    EXPECT_EQ(g_F22_View_Count, 296);

    // "＋" held for 3 s: 20 repeats with steps 2 to 21, each rounded up to a multiple of 8.
    testsupport::dragIntoView(f->overviewPage().SSPanel5[2]);
    ASSERT_TRUE(testsupport::pressDown(f->overviewPage().SSPanel5[2]));
    clock->advance(1000);
    EXPECT_EQ(g_F22_View_Count, 296);
    clock->advance(2000);
    EXPECT_EQ(g_F22_View_Count, 600);
    EXPECT_EQ(f->overviewPage().Step_Width, 21);
    // The release is a click of its own, one step of 1 rounded up to 8.
    ASSERT_TRUE(testsupport::releaseUp(f->overviewPage().SSPanel5[2]));
    EXPECT_EQ(g_F22_View_Count, 608);
    EXPECT_EQ(f->overviewPage().Step_Width, 1);
    EXPECT_FALSE(f->overviewPage().Timer1[0].enabled());
    EXPECT_FALSE(f->overviewPage().Timer1[1].enabled());

    // Past the first sample: the start becomes 1 but nothing is redrawn.
    // A step this wide comes only deep in a hold, whose release brings the step back to 1
    // before the click: the step is set and the button's handler called.
    f->overviewPage().Step_Width = 200;
    f->overviewPage().SSPanel5_Click(0);
    EXPECT_EQ(g_F22_View_Start, 1);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(f->overviewPage().SSPanel5[0].backColor(), kRangeTestYellow);
    EXPECT_EQ(g_Plot_Time[0], "10:01:42");
    f->overviewPage().SSPanel5_MouseLeave(0);
    EXPECT_EQ(f->overviewPage().SSPanel5[0].backColor(), platform::syscolor::kButtonFace);

    // A press on the whole-recording graph starts the range there; one that would reach the
    // end of the recording is refused.
    // At positions of the graph's scale, as the range graphs' presses are: a pixel spans more than
    // one sample, so no press on the screen lands on a whole sample.
    f->overviewPage().VSDraw1_MouseDown(0, 1, 0, 200.4, 0);
    EXPECT_EQ(g_F22_View_Start, 200);
    EXPECT_EQ(g_F22_Sel_Start, 200);
    EXPECT_EQ(g_F22_Sel_End, 808);
    EXPECT_EQ(g_Plot_Time[0], "10:03:20");
    f->overviewPage().VSDraw1_MouseDown(0, 1, 0, 599, 0);
    EXPECT_EQ(beeps.count(), 2);
    EXPECT_EQ(g_F22_View_Start, 200);

    // A plain click on a button acts once with step 1.
    QTest::mouseClick(&f->overviewPage().SSPanel5[1], Qt::LeftButton);
    EXPECT_EQ(g_F22_View_Start, 201);

    // Holding a button and leaving it stops the repeat.
    // The test's pointer sends no leave while a button is held, so the leave is the handler's.
    ASSERT_TRUE(testsupport::pressDown(f->overviewPage().SSPanel5[1]));
    clock->advance(1200);
    EXPECT_EQ(g_F22_View_Start, 201 + 2 + 3);
    f->overviewPage().SSPanel5_MouseLeave(1);
    clock->advance(1000);
    EXPECT_EQ(g_F22_View_Start, 206);
    EXPECT_EQ(f->overviewPage().Step_Width, 1);

    QTest::mouseClick(&f->overviewPage().SSPanel5[4], Qt::LeftButton);
    EXPECT_EQ(g_F22_View_Start, 1);
    EXPECT_EQ(g_F22_View_Count, 1199);
    EXPECT_EQ(g_F22_Sel_Start, 0);
    EXPECT_EQ(g_F22_Sel_End, 0);
    EXPECT_FALSE(f->overviewPage().SSPanel5[1].isEnabled());
    EXPECT_FALSE(f->overviewPage().Label37[4].isVisible());
}

TEST_F(Form22Range, ThePointerOverTheTrendGraphsShowsTheClockTime) {
    move(8, 100);
    f->overviewPage().VSDraw1_MouseMove(1, 0, 0, 10, 0);
    EXPECT_EQ(line(0), QStringLiteral("測定時刻 _ 10：00：10"));
    EXPECT_TRUE(line(2).isEmpty());
    EXPECT_TRUE(line(3).isEmpty());
    EXPECT_EQ(line(1), QStringLiteral("経過時間 _ 01：40"));
    EXPECT_TRUE(f->overviewPage().Line17[0].isVisibleTo(&f->overviewPage().VSDraw1[0]));
}

// Over the statistics frame the pointer lines hide and a held step button lets go, keeping its
// step width.
TEST_F(Form22Range, ThePointerOverTheStatisticsEndsAHeldStep) {
    move(8, 100);
    f->overviewPage().VSDraw1_MouseMove(1, 0, 0, 10, 0);
    QTest::mousePress(&f->overviewPage().SSPanel9[0], Qt::LeftButton);
    clock->advance(1100);
    const int width = f->overviewPage().Step_Width;
    ASSERT_TRUE(f->overviewPage().Timer32[1].enabled());
    f->overviewPage().Frame45_MouseMove();
    EXPECT_FALSE(f->overviewPage().Timer32[0].enabled());
    EXPECT_FALSE(f->overviewPage().Timer32[1].enabled());
    EXPECT_EQ(f->overviewPage().SSPanel9[0].backColor(), platform::syscolor::kButtonFace);
    EXPECT_EQ(f->overviewPage().SSPanel9[0].bevelOuter(), 2);
    EXPECT_EQ(f->overviewPage().Step_Width, width);
    EXPECT_FALSE(f->overviewPage().Line17[0].isVisibleTo(&f->overviewPage().VSDraw1[0]));
    EXPECT_FALSE(f->overviewPage().Label8->isVisibleTo(f));
    const int at = g_Mouse_Plot_Pos;
    clock->advance(500);
    EXPECT_EQ(g_Mouse_Plot_Pos, at);
}

}  // namespace
