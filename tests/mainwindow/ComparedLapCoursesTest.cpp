#include <gtest/gtest.h>

#include <vector>

#include "DisplayList.h"
#include "FolderSnapshot.h"
#include "MixedCourses.h"
#include "NoticeAnswerer.h"
#include "ScreenPress.h"
#include "TabPress.h"
#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/FieldNumbers.h"
#include "common/MainWindowGlobals.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"

namespace {

constexpr int kGraphDateColumn = 10;
constexpr int kEvaluationScreen = 0;
constexpr int kLapPage = 1;
constexpr int kPastListPage = 2;
constexpr int kMultipleButton = 1;
constexpr int kNextComparedTest = 4;

struct ComparedCourse {
    int index;  // the lap page's choice: No_(index + 1)
    double metres;
    int firstDrop;  // the test's drop: lap k lasts 24 + drop + k / 3 + k % 2 seconds
    const char* lapTime;
    const char* perHour;
};

// The speeds the lap graph shows for the marked test's laps, read off its axis as the clinician
// reads it: the top caption at the graph's top edge, 0 at its foot. The marked test's markers are
// drawn last.
std::vector<double> markedSpeeds(Form2& main, int laps) {
    const platform::VSDraw& graph = main.evaluation().VSDraw6[3];
    const std::vector<platform::DrawShape> markers =
        testsupport::shapesOf(graph, platform::DrawShape::Kind::RoundedRectangle);
    EXPECT_GE(int(markers.size()), laps);
    const double top =
        mainwindow::readNumber(main.evaluation().Label18[71].caption().trimmed()).value_or(0);
    const double height = graph.scaleHeight();
    std::vector<double> speeds;
    for (std::size_t i = markers.size() - std::size_t(laps); i < markers.size(); ++i) {
        const double y = (markers[i].y1 + markers[i].y2) / 2;
        speeds.push_back(top * (height - y) / height);
    }
    return speeds;
}

class ComparedLapCourses : public testing::Test {
protected:
    void TearDown() override { g_Test_File_Loaded = 0; }
};

}  // namespace

// The newest test (30 m laps) shown, the 25 m and the 40 m test ticked in the past-test list.
// Each choice on the lap page names the chosen test's averages at once and draws its laps on
// its own course: on 25 m a lap of s seconds is 25 / s x 3.6 = 90 / s km/h (30 s: 3.00, 31 s:
// 2.90), on 40 m 144 / s (32 s: 4.50, 33 s: 4.36). The averages by hand: 384 s / 12 = 32 s and
// the mean of 90 / s over the laps 2.82 km/h; 408 s / 12 = 34 s and 4.24 km/h. The choices
// write no file, and the same figures follow once the test is opened again and compared anew.
TEST_F(ComparedLapCourses, EachChosenTestIsMeasuredOnItsOwnCourse) {
    Form2& main = testsupport::mixedCoursesOnScreen(2);
    ASSERT_TRUE(testsupport::pressTab(*main.evaluation().SSTab2, kLapPage));
    const testsupport::FolderFiles before = testsupport::folderFiles(QDir::currentPath());
    const ComparedCourse courses[] = {
        {1, 25, 6, "平均ラップタイム：00分32秒", "平均 時速 ：2.82(km)"},
        {2, 40, 8, "平均ラップタイム：00分34秒", "平均 時速 ：4.24(km)"}};
    const auto chooseEach = [&](const char* state) {
        for (const ComparedCourse& c : courses) {
            for (int press = 0; press < 4 && g_Lap_Cmp_Index != c.index; ++press) {
                ASSERT_TRUE(testsupport::click(main.evaluation().Command17[kNextComparedTest]));
            }
            ASSERT_EQ(g_Lap_Cmp_Index, c.index) << state;
            EXPECT_EQ(main.Label25[0].caption().toStdString(), c.lapTime) << state;
            EXPECT_EQ(main.Label25[4].caption().toStdString(), c.perHour) << state;
            EXPECT_EQ(main.evaluation().Label39->caption().toStdString(), c.perHour) << state;
            EXPECT_EQ(main.Label25[10].caption().toStdString(), "平均 時速 ：3.61(km)") << state;

            const std::vector<double> speeds = markedSpeeds(main, testsupport::kWalkHistoryLaps);
            ASSERT_EQ(int(speeds.size()), testsupport::kWalkHistoryLaps);
            for (int lap = 0; lap < testsupport::kWalkHistoryLaps; ++lap) {
                const int seconds = 24 + c.firstDrop + lap / 3 + lap % 2;
                EXPECT_NEAR(speeds[std::size_t(lap)], c.metres / seconds * 3.6, 0.01)
                    << state << " No_" << c.index + 1 << " lap " << lap + 1;
            }
        }
    };
    chooseEach("first comparison");

    // The shown test opened again from the history list and both past tests ticked anew.
    testsupport::NoticeAnswerer notices;
    testsupport::QuestionAnswerer no(0);
    testsupport::showHistoryPage(main);
    ASSERT_TRUE(testsupport::openGridRow(
        *main.history().vsFlexGrid2,
        testsupport::historyRow(main,
                                testsupport::walkHistoryBase(testsupport::kMixedCourses[0].test)),
        kGraphDateColumn));
    ASSERT_TRUE(testsupport::click(main.SSPanel10[kEvaluationScreen]));
    ASSERT_TRUE(testsupport::pressTab(*main.evaluation().SSTab2, kPastListPage));
    if (main.compare().Command9[kMultipleButton].caption() != QStringLiteral("複数選択")) {
        ASSERT_TRUE(testsupport::click(main.compare().Command9[kMultipleButton]));
    }
    for (int row = 1; row <= 2; ++row) {
        ASSERT_TRUE(testsupport::pressGridRow(*main.compare().vsFlexGrid1, row));
    }
    ASSERT_EQ(g_Cmp_Count, 2);
    ASSERT_TRUE(testsupport::pressTab(*main.evaluation().SSTab2, kLapPage));
    chooseEach("reopened");
    EXPECT_EQ(testsupport::changedFiles(before, testsupport::folderFiles(QDir::currentPath())),
              QStringList());
}
