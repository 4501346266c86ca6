#pragma once

#include <gtest/gtest.h>

#include "EvaluationPress.h"
#include "GridPress.h"
#include "HistoryFolder.h"
#include "ScreenPress.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/Module1_TestList.h"

// The walk history's newest test opened and earlier ones compared, pressed on the screen as the
// clinician does.
namespace testsupport {

// The newest test opened on its saved walk-test graph by a double click on its graph cell.
inline void openNewestWalk(Form2& main) {
    constexpr int kSavedGraphColumn = 10;
    Module1::kensa_File_Show();
    showHistoryPage(main);
    EXPECT_TRUE(openGridRow(*main.history().vsFlexGrid2, 1, kSavedGraphColumn));
}

// Ticks the first `count` earlier tests in multiple selection on the evaluation screen's
// past-test page, newest first.
inline void compareEarlierWalks(Form2& main, int count) {
    constexpr int kPastListPage = 2;
    constexpr int kMultipleButton = 1;
    ASSERT_TRUE(showEvaluationPage(main, kPastListPage));
    if (!main.compare().vsFlexGrid1->visible()) {
        ASSERT_TRUE(click(main.Label65[0]));
    }
    if (main.compare().Command9[kMultipleButton].caption() != QStringLiteral("複数選択")) {
        ASSERT_TRUE(click(main.compare().Command9[kMultipleButton]));
    }
    for (int row = 1; row <= count; ++row) {
        EXPECT_TRUE(scrollGridToRow(*main.compare().vsFlexGrid1, row)) << "row " << row;
        EXPECT_TRUE(pressGridRow(*main.compare().vsFlexGrid1, row)) << "row " << row;
    }
}

}  // namespace testsupport
