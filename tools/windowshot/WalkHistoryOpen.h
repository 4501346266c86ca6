#pragma once

#include "graphs/EvaluationPages.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/TestOpening.h"

// The walk history's newest test opened and earlier ones compared for a picture. The tool has no
// pointer of its own to press with, so it runs the handlers the presses run; the tests press.
namespace windowshot {

// The newest test opened on its saved walk-test graph, as a double click on its graph cell does.
inline void openNewestWalk(Form2& main) {
    constexpr int kSavedGraphColumn = 10;
    Module1::kensa_File_Show();
    main.Grid_Mouse_Y = main.history().vsFlexGrid2->rowHeight(0) + 1;
    main.history().vsFlexGrid2->setRow(1);
    main.history().vsFlexGrid2->setCol(kSavedGraphColumn);
    main.history().vsFlexGrid2_Row_Press(1, 0, 0, 0);
    main.opening().vsFlexGrid2_Row_Open();
}

// Ticks the first `count` earlier tests on the evaluation screen's past-test page, newest first.
inline void compareEarlierWalks(Form2& main, int count) {
    constexpr int kEvaluationScreen = 0;
    constexpr int kPastListPage = 2;
    main.SSPanel10_Click(kEvaluationScreen);
    main.evaluation().SSTab2->setTab(kPastListPage);
    main.compare().Command9_Click(1);
    for (int row = 1; row <= count; ++row) {
        main.compare().vsFlexGrid1_MouseMove(0, 0, 100,
                                             main.compare().vsFlexGrid1->rowHeight(0) + 100);
        main.compare().vsFlexGrid1->setRow(row);
        main.compare().vsFlexGrid1_Row_Click();
    }
}

}  // namespace windowshot
