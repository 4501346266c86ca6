#pragma once

#include <array>

#include "GridPress.h"
#include "HistoryFolder.h"
#include "ScreenPress.h"
#include "TabPress.h"
#include "WalkHistory.h"
#include "WalkHistoryPress.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"

// Three walk tests of one patient walked on three courses, on three dates, over three distances,
// as a clinic that moved its course keeps them: the newest shown, the others ticked in the real
// past-test list.
namespace testsupport {

struct MixedCourseTest {
    WalkHistoryTest test;
    const char* lapLength;
};

// Newest first. Lap 1 lasts 24 + drop seconds (walkHistoryLapSeconds): 28 s on 30 m, 30 s on
// 25 m, 32 s on 40 m.
inline constexpr std::array<MixedCourseTest, 3> kMixedCourses = {{
    {{"2026/11/30", 20261130100000, 4, "455"}, "30"},
    {{"2026/08/24", 20260824100000, 6, "250"}, "25"},
    {{"2026/05/18", 20260518100000, 8, "200"}, "40"},
}};

// The newest opened from the history list, with the first `compared` earlier tests ticked on the
// evaluation screen's past-test page. The patient's name and whether references show are given.
inline Form2& mixedCoursesWindow(int compared, bool references = true,
                                 const char* patient = "山田 太郎") {
    Form2& main = historyWindow();
    QDir().mkpath(g_Data_Folder);
    for (const MixedCourseTest& t : kMixedCourses) {
        writeWalkHistoryTest(t.test, {t.lapLength, patient});
    }
    walkHistorySettings(main);
    if (!references) {
        g_Show_Ref_Distance = 0;
        Module1::Settings_File_Put();
    }
    openNewestWalk(main);
    if (compared > 0) {
        compareEarlierWalks(main, compared);
    }
    return main;
}

// The three tests written and the newest opened by a double click on its graph-date cell in the
// history list, then the first `ticked` earlier tests pressed in the evaluation screen's
// past-test list in multiple selection, all on the screen. The list's press leaves the lap page
// on the first ticked test.
inline Form2& mixedCoursesOnScreen(int ticked) {
    constexpr int kGraphDateColumn = 10;
    constexpr int kEvaluationScreen = 0;
    constexpr int kPastListPage = 2;
    constexpr int kMultipleButton = 1;
    Form2& main = historyWindow();
    QDir().mkpath(g_Data_Folder);
    for (const MixedCourseTest& t : kMixedCourses) {
        writeWalkHistoryTest(t.test, {t.lapLength});
    }
    walkHistorySettings(main);
    Module1::kensa_File_Show();
    showHistoryPage(main);
    const int newest = historyRow(main, walkHistoryBase(kMixedCourses[0].test));
    EXPECT_GT(newest, 0);
    EXPECT_TRUE(openGridRow(*main.history().vsFlexGrid2, newest, kGraphDateColumn));
    EXPECT_TRUE(click(main.SSPanel10[kEvaluationScreen]));
    EXPECT_TRUE(pressTab(*main.evaluation().SSTab2, kPastListPage));
    if (!main.compare().vsFlexGrid1->visible()) {
        EXPECT_TRUE(click(main.Label65[0]));
    }
    if (main.compare().Command9[kMultipleButton].caption() != QStringLiteral("複数選択")) {
        EXPECT_TRUE(click(main.compare().Command9[kMultipleButton]));
    }
    for (int row = 1; row <= ticked; ++row) {
        EXPECT_TRUE(scrollGridToRow(*main.compare().vsFlexGrid1, row)) << "row " << row;
        EXPECT_TRUE(pressGridRow(*main.compare().vsFlexGrid1, row)) << "row " << row;
    }
    return main;
}

}  // namespace testsupport
