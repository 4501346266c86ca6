#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cmath>
#include <vector>

#include "DisplayList.h"
#include "EvaluationPress.h"
#include "MainWindowSupport.h"
#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/LiveGlobals.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "graphs/EvaluationPages.h"
#include "graphs/LapGlobals.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"

namespace {

using platform::DrawShape;

// The lap page of a 6-minute walk with 100 m laps, the lap-time graph shown, no test compared.
class LapPageWindow : public ::testing::Test {
protected:
    void SetUp() override {
        form = &testsupport::startedMainWindow();
        g_Cmp_Count = 0;
        g_Lap_Cmp_Index = 0;
        g_Lap_Ref_Mode = 0;
        g_Lap_Dual_Display = 0;
        g_Lap_Display_Mode = 1;
        g_Std_Speed_Unit = 1;
        g_Lap_Speed_Unit = 1;
        g_Lap_Length = QStringLiteral("100");
        g_Walk_Minutes = QStringLiteral("6");
        g_Walk_Remainder.clear();
        g_Lap_Axis_Step_No = 0;
        g_Lap_Axis_Sec = 0;
        g_Lap_Max_Sec = 0;
        g_Print_Mono = 0;
        ::Test_Record.Walk_Distance.clear();
        form->testData().Text9[3].setText(QString());
        for (int i = 0; i <= 29; ++i) {
            form->testData().Combo13[i].setText(QString());
            form->evaluation().Label76[i].setCaption(QStringLiteral("/  100 m"));
        }
        for (auto& slot : g_Lap_Time_Table) {
            slot.fill(QString());
        }
        form->SSTab1->setTab(0);
        form->evaluation().SSTab2->setVisible(true);
        form->evaluation().SSTab2->setTab(1);
        form->evaluation().SSTab5->setTab(0);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    void TearDown() override {
        g_Cmp_Count = 0;
        for (auto& slot : g_Lap_Time_Table) {
            slot.fill(QString());
        }
    }

    // Types a lap as minutes.seconds and presses Enter, as the clinician does.
    void enterLap(int i, const char* typed) {
        form->testData().Combo13[i].setFocus();
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    void press(int index) {
        ASSERT_TRUE(testsupport::pressOnEvaluationPage(*form, form->evaluation().Command17[index]));
    }

    std::vector<DrawShape> shapes(DrawShape::Kind kind) const {
        return testsupport::shapesOf(form->evaluation().VSDraw6[3], kind);
    }

    // The x of the marker centres on the lap graph, left to right.
    std::vector<double> markerXs(DrawShape::Kind kind) const {
        std::vector<double> xs;
        for (const DrawShape& s : shapes(kind)) {
            xs.push_back(std::round((s.x1 + s.x2) / 2 * 100) / 100);
        }
        return xs;
    }

    Form2* form = nullptr;
    platform::BeepRecorder beeps;
};

TEST_F(LapPageWindow, EnteredLapsAndTheButtonsRedrawTheShownTest) {
    enterLap(0, "1.4");
    enterLap(1, "2.0");
    enterLap(2, "1.5");
    EXPECT_EQ(form->testData().Combo13[1].text(), QStringLiteral("02分00秒"));
    // 330 s over three laps (kept in the average line of the shown test alone); 300 m from the
    // laps; lap 1 of 100 s is 60 m/min and 3.60 km/h.
    EXPECT_EQ(form->Label25[11].caption(), QStringLiteral("平均ラップタイム：01分50秒"));
    EXPECT_EQ(form->testData().Text9[3].text(), QStringLiteral("300"));
    EXPECT_EQ(form->evaluation().Label76[30].caption(), QStringLiteral("60.0 m"));
    EXPECT_EQ(form->evaluation().Label76[60].caption(), QStringLiteral("3.60 km"));
    // Laps of 100, 120 and 110 s end at 1:40, 3:40 and 5:30 of the 6-minute walk.
    EXPECT_EQ(markerXs(DrawShape::Kind::Rectangle), (std::vector<double>{408.89, 875.56, 1303.33}));

    // "AUTO" picks the axis from the longest lap: 120 s takes 20 s a division.
    press(0);
    EXPECT_EQ(g_Lap_Axis_Sec, 20);
    EXPECT_EQ(form->evaluation().Label18[11].caption(), QStringLiteral("3:00"));
    EXPECT_EQ(form->evaluation().VSDraw6[3].scaleHeight(), 180);
    const double lap2Top = shapes(DrawShape::Kind::Rectangle)[1].y1;
    // "↓" one coarser: 30 s a division, the lap drawn lower on the taller axis.
    press(2);
    EXPECT_EQ(form->evaluation().Label18[11].caption(), QStringLiteral("4:30"));
    EXPECT_EQ(form->evaluation().VSDraw6[3].scaleHeight(), 270);
    EXPECT_GT(shapes(DrawShape::Kind::Rectangle)[1].y1, lap2Top);
    // "↑" back.
    press(1);
    EXPECT_EQ(form->evaluation().Label18[11].caption(), QStringLiteral("3:00"));

    // "ラップタイム" cycles the display: both graphs, lap time, speed (the speeds as ovals).
    press(25);
    EXPECT_EQ(form->evaluation().Command17[25].caption(), QStringLiteral("ﾗｯﾌﾟﾀｲﾑと速度"));
    EXPECT_EQ(shapes(DrawShape::Kind::Rectangle).size(), 3u);
    EXPECT_EQ(shapes(DrawShape::Kind::RoundedRectangle).size(), 3u);
    press(25);
    press(25);
    EXPECT_EQ(form->evaluation().Command17[25].caption(), QStringLiteral("速 度"));
    EXPECT_TRUE(shapes(DrawShape::Kind::Rectangle).empty());
    EXPECT_EQ(shapes(DrawShape::Kind::RoundedRectangle).size(), 3u);
    // "分速 ・ 時速" switches the speed axis to km/h; "AUTO" returns to the setting.
    press(22);
    EXPECT_EQ(g_Lap_Speed_Unit, 0);
    EXPECT_EQ(form->evaluation().Label18[81].caption(), QStringLiteral("時速 (Km)"));
    press(0);
    EXPECT_EQ(g_Lap_Speed_Unit, 1);
    EXPECT_EQ(form->evaluation().Label18[81].caption(), QStringLiteral("分速 (m)"));
}

TEST_F(LapPageWindow, ThreeComparedTestsAreSteppedWithoutTouchingTheShownLaps) {
    const char* own[] = {"01分40秒", "02分00秒", "01分50秒"};
    for (int i = 0; i < 3; ++i) {
        form->testData().Combo13[i].setText(QString::fromUtf8(own[i]));
    }
    const char* dates[] = {"2026/11/30", "2026/08/24", "2026/05/18", "2026/02/09"};
    for (std::size_t t = 0; t <= 3; ++t) {
        g_Hist_Test_Date[t] = QString::fromLatin1(dates[t]);
    }
    for (std::size_t t = 1; t <= 3; ++t) {
        for (std::size_t lap = 1; lap <= 3; ++lap) {
            g_Lap_Time_Table[t][lap] =
                QStringLiteral("02分%1秒").arg(10 * t + lap, 2, 10, QLatin1Char('0'));
        }
    }
    g_Cmp_Count = 3;
    g_Lap_Cmp_Index = 11;

    const int expected[] = {1, 2, 3, 11};
    for (const int index : expected) {
        press(3);
        EXPECT_EQ(g_Lap_Cmp_Index, index);
        const QString title = form->Label25[30].caption();
        EXPECT_TRUE(title.startsWith(QStringLiteral("ラップタイム推移グラフ")))
            << title.toStdString();
        EXPECT_TRUE(title.endsWith(QStringLiteral("/ 4 )"))) << title.toStdString();
        // The shown test's own laps stay in its entries whichever test is marked.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(form->testData().Combo13[i].text(), QString::fromUtf8(own[i]));
        }
        EXPECT_FALSE(shapes(DrawShape::Kind::Line).empty());
    }
    EXPECT_EQ(g_Lap_Ref_Mode, 0);
    press(4);
    EXPECT_EQ(g_Lap_Ref_Mode, 1);
    EXPECT_EQ(g_Lap_Cmp_Index, 1);
    EXPECT_EQ(form->Label25[30].caption(), QStringLiteral("ラップタイム推移グラフ ( 1 / 4 )"));
}

}  // namespace
